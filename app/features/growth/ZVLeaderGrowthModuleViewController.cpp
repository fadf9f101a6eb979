// ZVLeaderGrowthModuleViewController.cpp — the leader's growth card, its states and know-more row.
#include "features/growth/ZVLeaderGrowthModuleViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/Borders.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Shows the leader's growth as a card that starts with a spinner and ends either filled or hidden.
// The constructor starts the load when the progress is visible, viewDidLoad puts the view in its
// waiting state and binds the two result handlers, and these move to the main queue before
// touching views. Success colours and fills the card from the view model; failure hides it and
// tells the host through hideModule and isErrorView. A tap on the know-more row pushes the rules
// screen.
sdk::AttributedString ZVLeaderGrowthModuleViewModel::pointsLeftText() const {
    if (levelType() == ZVUserLevelType::diamond) return sdk::AttributedString(growthText("profile.user-growth.max-level-text"));
    sdk::AttributedString text(growthText("profile.user-growth.next-rank"));
    std::string next = lowercased(userGrowth ? userGrowth->nextRank : std::string());
    // The guard is needed because first starts at 1: for an empty name substr(1) would lie past
    // the end and throw std::out_of_range.
    if (!next.empty()) {
        std::size_t first = 1;
        while (first < next.size() && (static_cast<unsigned char>(next[first]) & 0xC0) == 0x80) ++first;
        next = uppercased(next.substr(0, first)) + next.substr(first);
    }
    sdk::TextAttributes bold;
    bold.font = sdk::Font::boldSystemFont(15);
    text.append(sdk::AttributedString(next + "!", bold));
    return text;
}

// The subviews are created in build(), and layoutSubviews and applyLevel dereference them, so a
// view should come from here and not from a bare constructor.
std::shared_ptr<ZVLeaderGrowthModuleView> ZVLeaderGrowthModuleView::make() {
    auto view = std::make_shared<ZVLeaderGrowthModuleView>();
    view->build();
    return view;
}

void ZVLeaderGrowthModuleView::build() {
    accessibilityIdentifier = "leaderGrowth";
    setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    mainViewContainer = std::make_shared<sdk::View>();
    mainViewContainer->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*mainViewContainer, 5);
    addSubview(mainViewContainer);
    // Two nested containers share the card: the outer one carries the shadow, the inner one the
    // rounded corners and the content. Hiding the inner one alone leaves the empty white card in
    // place during loading.
    subContainer = std::make_shared<sdk::View>();
    Zadovov::setCornerRadius(*subContainer, 5);
    mainViewContainer->addSubview(subContainer);
    headerGradientView = std::make_shared<PWXGradientView>();
    subContainer->addSubview(headerGradientView);
    // Adds each label to subContainer, which must therefore exist before the first call.
    auto label = [this](double size, bool bold, const char* color, const char* id) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex(color);
        l->accessibilityIdentifier = id;
        subContainer->addSubview(l);
        return l;
    };
    consultantLevel = label(12, false, "#777777", "leaderGrowth.title");
    consultantLevel->setText(growthText("profile.user-growth.leader-level"));
    colorLabel = label(22, true, "#333333", "leaderGrowth.rank");
    periodLabel = label(12, false, "#777777", "leaderGrowth.period");
    pointsLeftLabel = label(14, false, "#333333", "leaderGrowth.next");
    knowMoreView = std::make_shared<sdk::View>();
    knowMoreView->accessibilityIdentifier = "leaderGrowth.knowMore";
    addTopBorder(*knowMoreView, BorderViewProperties{0.5f, sdk::Color::hex("c2c2c2"), false}, LayoutMode::constraints);
    subContainer->addSubview(knowMoreView);
    knowMoreLabel = std::make_shared<sdk::Label>();
    knowMoreLabel->font = sdk::Font::boldSystemFont(14);
    knowMoreLabel->textColor = sdk::Color::hex("#F3971F");
    knowMoreLabel->setText(growthText("growth-path-benefits.know-more"));
    knowMoreView->addSubview(knowMoreLabel);
    activityIndicator = std::make_shared<sdk::ActivityIndicatorView>();
    // Child of the module itself and not of subContainer, so it stays visible while the content is
    // hidden.
    addSubview(activityIndicator);
    // Set last, when the subviews that layoutSubviews positions exist. The height is fixed by the
    // layout: 12 above the card, 186 for the card and 12 below make 210.
    setFrame(sdk::Rect(0, 0, 390, 210));
}

void ZVLeaderGrowthModuleView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double w = bounds().width();
    mainViewContainer->setFrame(sdk::Rect(14, 12, std::max(0.0, w - 28), 186));
    subContainer->setFrame(mainViewContainer->bounds());
    // Takes off the card's side margins (2 × 14) and the labels' padding (2 × 16). At a width of
    // 390 the card is 362 wide and the labels 330; the lower bound of 0 keeps a view without a
    // size yet from getting negative widths.
    const double inner = std::max(0.0, w - 28 - 32);
    headerGradientView->setFrame(sdk::Rect(0, 0, w - 28, 8));
    consultantLevel->setFrame(sdk::Rect(16, 20, inner, 16));
    colorLabel->setFrame(sdk::Rect(16, 38, inner, 28));
    periodLabel->setFrame(sdk::Rect(16, 68, inner, 16));
    pointsLeftLabel->setFrame(sdk::Rect(16, 96, inner, 36));
    // Starts at 142 and is 44 high, so it ends exactly at the card's bottom edge of 186. A change
    // to the card's height has to move this row too.
    knowMoreView->setFrame(sdk::Rect(0, 142, w - 28, 44));
    knowMoreLabel->setFrame(sdk::Rect(16, 0, inner, 44));
    // Centred on the card: 87 + 18 = 105, the same as 12 + 186 / 2.
    activityIndicator->setFrame(sdk::Rect(w / 2 - 18, 87, 36, 36));
}

void ZVLeaderGrowthModuleView::applyLevel(ZVUserLevelType level) {
    headerGradientView->setBackgroundColor(levelLightColor(level));
    setGradient(*headerGradientView, levelGradient(level));
    colorLabel->textColor = levelDarkColor(level);
}

ZVLeaderGrowthModuleViewController::ZVLeaderGrowthModuleViewController(std::optional<ZVUser> user,
                                                                       std::shared_ptr<GraphQLUserGrowthClientProtocol> client)
    : viewModel(std::make_shared<ZVLeaderGrowthModuleViewModel>(UserGrowthType::leader, std::move(user), countryType::current(),
                                                                std::move(client))) {
    // The module never asks for a load: its view model does when its progress is visible.
    if (viewModel->isProgressVisible()) viewModel->loadUserGrowth();
}

// The prebuilt module view becomes the controller's root view, so the states set through
// moduleView are what the host displays.
void ZVLeaderGrowthModuleViewController::loadView() { setView(moduleView); }

// The controller owns the view model, which stores these handlers; a strong capture would keep
// both alive forever. The weak pointer is locked only inside the main-queue block, because the
// controller can go away between the answer and that block.
void ZVLeaderGrowthModuleViewController::viewDidLoad() {
    setupInitialState();
    std::weak_ptr<ZVLeaderGrowthModuleViewController> weak =
        std::static_pointer_cast<ZVLeaderGrowthModuleViewController>(shared_from_this());
    viewModel->onUserGrowthInformationLoaded = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->showGrowthInformation();
            if (self->isErrorView) self->isErrorView(false);
        });
    };
    viewModel->onUserGrowthInformationFailed = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->showError();
            if (self->isErrorView) self->isErrorView(true);
        });
    };
}

void ZVLeaderGrowthModuleViewController::setupInitialState() {
    moduleView->subContainer->setHidden(true);
    moduleView->activityIndicator->startAnimating();
    std::weak_ptr<ZVLeaderGrowthModuleViewController> weak =
        std::static_pointer_cast<ZVLeaderGrowthModuleViewController>(shared_from_this());
    // Held weakly for the same reason: the recognizer belongs to a view that this controller
    // keeps.
    auto tap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->showIndicatorsRulesViewController();
    });
    moduleView->knowMoreView->addGestureRecognizer(tap);
}

void ZVLeaderGrowthModuleViewController::showGrowthInformation() {
    auto& v = *moduleView;
    v.subContainer->setHidden(false);
    v.activityIndicator->stopAnimating();
    v.applyLevel(viewModel->levelType());
    v.pointsLeftLabel->setAttributedText(viewModel->pointsLeftText());
    const auto rank = viewModel->currentRankName();
    // The current rank gets a capital on every word ("Diamante Azul"), unlike the next rank in
    // pointsLeftText, where only the first letter is raised ("Diamante azul"). A missing rank
    // clears the label.
    v.colorLabel->setText(rank ? capitalizedWords(lowercased(*rank)) : std::string());
    v.periodLabel->setText(viewModel->userGrowth ? uppercased(viewModel->userGrowth->period) : std::string());
}

// The outer card is hidden here, not just its content, so no empty white box remains. hideModule
// runs after that and is optional, as is isErrorView, which the failure handler calls next.
void ZVLeaderGrowthModuleViewController::showError() {
    moduleView->activityIndicator->stopAnimating();
    moduleView->activityIndicator->setHidden(true);
    moduleView->mainViewContainer->setHidden(true);
    if (hideModule) hideModule();
}

void ZVLeaderGrowthModuleViewController::showIndicatorsRulesViewController() {
    // The rules screen is the indicators area's, opened by its scene.
    if (!sdk::Storyboard::hasScene("IndicatorsV2", "ZVIndicatorsRulesViewController")) return;
    auto rules = sdk::Storyboard{"IndicatorsV2"}.instantiateViewController("ZVIndicatorsRulesViewController");
    if (auto screen = std::dynamic_pointer_cast<ZVViewController>(rules)) screen->completion = nullptr;
    // Without a navigation controller, or when the scene yields no screen, the tap has no effect.
    if (auto navigation = navigationController(); navigation && rules) navigation->pushViewController(rules, true);
}

}  // namespace Zadovov
