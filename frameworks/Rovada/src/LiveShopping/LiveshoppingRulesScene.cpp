// LiveshoppingRulesScene.cpp — the rules screen, its scene and its way back to the invitation.
#include "LiveShopping/LiveshoppingRulesScene.h"

#include <sdk/ui/Navigation.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {

namespace {
// The rules exist in Portuguese only: every other market shows them empty.
std::string portugueseOnly(const char* text) {
    // The language is read at the time of the call, so a text already given to a label does not
    // follow a later change of language.
    return RovadaServices::language == RovadaCore::Language::brazil ? text : "";
}
}  // namespace

// The argument is ignored because the enumeration has a single value; a second event needs a real
// choice here.
std::string_view rawValue(LiveshoppingRulesToShareTransactionalEvent) { return "MD_LIVESHOPPING_VIEW_ONBOARDING"; }

// Built from the far end: the screen owns the interactor, which owns the presenter, which owns the
// coordinator. The two weak links back can be set only once the screen exists.
std::shared_ptr<sdk::ViewController> LiveshoppingRulesToShareFactory::make(LiveshoppingModel liveInformation) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<LiveshoppingRulesToShareCoordinator>();
    auto presenter = std::make_shared<LiveshoppingRulesToSharePresenter>(coordinator);
    auto interactor = std::make_shared<LiveshoppingRulesToShareInteractor>(dependencies, presenter, std::move(liveInformation));
    auto screen = std::make_shared<LiveshoppingRulesToShareViewController>(interactor);
    // Until these two links are set, present shows nothing and navigate goes nowhere, so both come
    // before the screen is handed out.
    presenter->setView(screen);
    coordinator->setViewController(screen);
    return screen;
}

// MARK: Interactor

std::vector<LiveshoppingRulesToShareModel> LiveshoppingRulesToShareInteractor::rules() {
    // The icon names must match PNG files among the framework's images, where setup looks them up.
    // The list has three entries in every market, so outside Portuguese the icons still appear
    // over empty texts.
    return {{"icon_share", portugueseOnly("Envie seu convite exclusivo\npara clientes e amigos")},
            {"icon_shopcart", portugueseOnly("Quem entrar na live pelo seu convite\ncomprará no seu Espaço Digital")},
            {"icon_dolar", portugueseOnly("Quanto mais gente na live,\nmais chance de vender")}};
}

void LiveshoppingRulesToShareInteractor::fetchRules() {
    // Display comes first and runs straight through the presenter to the screen; tracking follows
    // and has no part in what the user sees.
    presenter_->present(rules());
    sendTransactionalEvent(dependencies_->transactionalDataTracker(), dependencies_->performanceTracker(),
                           RovadaCore::ActionTransactionalDataEvent(
                               std::string(rawValue(LiveshoppingRulesToShareTransactionalEvent::viewOnboarding))),
                           std::nullopt);
}

void LiveshoppingRulesToShareInteractor::openLive() {
    presenter_->navigate(LiveshoppingRulesToShareGate::openLive(liveInformation_));
}

void LiveshoppingRulesToShareInteractor::close() { presenter_->navigate(LiveshoppingRulesToShareGate::exit()); }

// MARK: Presenter

void LiveshoppingRulesToSharePresenter::present(const std::vector<LiveshoppingRulesToShareModel>& rules) {
    // Once the screen is gone the rules are dropped silently.
    if (auto screen = view()) screen->display(rules);
}

void LiveshoppingRulesToSharePresenter::navigate(const LiveshoppingRulesToShareGate& gate) { coordinator_->navigate(gate); }

// MARK: Coordinator

void LiveshoppingRulesToShareCoordinator::navigate(const LiveshoppingRulesToShareGate& gate) {
    auto screen = viewController();
    if (!screen) return;
    if (gate.kind == LiveshoppingRulesToShareGate::Kind::exit) {
        screen->dismiss(true);
        return;
    }
    // Made in each openLive case, even when the invitation below turns out to be on top and this
    // one is discarded. A gate without an event falls back to an empty model.
    auto invitation = LiveshoppingFactory::make(gate.liveInformation.value_or(LiveshoppingModel{}));
    // Opened over the invitation (its navigation presents the rules), the user is simply back on it.
    auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(screen->presentingViewController());
    // Decided before the dismissal, while the screen still knows its presenter. A presenter that
    // is no navigation makes the cast null, and the answer is then false.
    const bool invitationOnTop =
        navigation && std::dynamic_pointer_cast<LiveshoppingViewController>(navigation->topViewController()) != nullptr;
    std::weak_ptr<sdk::NavigationController> weakNavigation = navigation;
    // The push waits for the end of the dismissal, so the two transitions do not overlap. The
    // closure holds the navigation weakly but the invitation strongly, because nothing else owns
    // the new screen until it is shown.
    screen->dismiss(true, [weakNavigation, invitationOnTop, invitation] {
        if (invitationOnTop || !invitation) return;
        if (auto nav = weakNavigation.lock()) nav->show(invitation);
    });
}

// MARK: One rule

void LiveshoppingRulesToShareView::buildViewHierarchy() {
    stackView->addArrangedSubview(iconView);
    stackView->addArrangedSubview(textLabel);
    addSubview(stackView);
}

void LiveshoppingRulesToShareView::setupConstraints() {
    stackView->translatesAutoresizingMaskIntoConstraints = false;
    // With all four edges pinned, the stack's content gives this view its height, which the
    // surrounding stack needs to place one rule under another.
    sdk::Constraint::activate({stackView->topAnchor().constraintEqualTo(topAnchor()),
                               stackView->leadingAnchor().constraintEqualTo(leadingAnchor()),
                               stackView->trailingAnchor().constraintEqualTo(trailingAnchor()),
                               stackView->bottomAnchor().constraintEqualTo(bottomAnchor())});
}

void LiveshoppingRulesToShareView::setupAdditionalConfiguration() {
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->alignment = sdk::StackView::Alignment::center;
    stackView->spacing = VizDS::VizSpacing::micro;
    iconView->contentMode = sdk::ContentMode::scaleAspectFit;
    textLabel->textColor = VizDS::VizColors::highEmphasis();
    // Zero means no limit on lines: the texts carry their own line breaks and may wrap further on
    // narrow screens.
    textLabel->numberOfLines = 0;
    textLabel->textAlignment = sdk::TextAlignment::center;
    textLabel->font = VizDS::VizFonts::font(8, 0);
}

void LiveshoppingRulesToShareView::setup(const LiveshoppingRulesToShareModel& model) {
    textLabel->setText(model.ruleText);
    iconView->setImage(image::resource(model.iconName, "png"));
}

// MARK: Screen

void LiveshoppingRulesToShareViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    // This ends in display before it returns, and display appends to the rules stack. The close
    // button and the title must therefore be in that stack already, or the rules would come out
    // above them.
    interactor()->fetchRules();
}

void LiveshoppingRulesToShareViewController::buildViewHierarchy() {
    // The container takes the full row in the stack, so the button can keep its own width at the
    // trailing edge rather than being stretched.
    closeButtonContainer->addSubview(closeButton);
    rulesStackView->addArrangedSubview(closeButtonContainer);
    rulesStackView->addArrangedSubview(titleLabel);
    rootStackView->addArrangedSubview(rulesStackView);
    rootStackView->addArrangedSubview(shareInviteButton);
    scrollView->addSubview(rootStackView);
    view()->addSubview(scrollView);
}

void LiveshoppingRulesToShareViewController::setupConstraints() {
    auto root = view();
    // Only views placed by hand are listed; the stacks take care of their arranged views.
    for (const auto& placed : std::vector<std::shared_ptr<sdk::View>>{closeButton, scrollView, rootStackView})
        placed->translatesAutoresizingMaskIntoConstraints = false;
    // The content is as wide as the screen, so it scrolls only vertically, and at least as tall.
    // With 600 points of content on an 800-point screen the stack still fills 800, and equal
    // spacing puts the spare room between the rules and the share button, which thus sits at the
    // bottom. Longer content grows and scrolls.
    sdk::Constraint::activate({
        closeButton->topAnchor().constraintEqualTo(closeButtonContainer->topAnchor(), VizDS::VizSpacing::tiny),
        closeButton->trailingAnchor().constraintEqualTo(closeButtonContainer->trailingAnchor()),
        closeButton->bottomAnchor().constraintEqualTo(closeButtonContainer->bottomAnchor()),
        scrollView->topAnchor().constraintEqualTo(root->topAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        rootStackView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        rootStackView->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor()),
        rootStackView->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor()),
        rootStackView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        rootStackView->widthAnchor().constraintEqualTo(root->widthAnchor()),
        rootStackView->heightAnchor().constraintGreaterThanOrEqualTo(root->heightAnchor()),
    });
}

void LiveshoppingRulesToShareViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(VizDS::VizColors::background());
    closeButton->configure(VizDSIcons::getIcon(241));
    closeButton->accessibilityIdentifier = "closeButton";
    titleLabel->setText(portugueseOnly("Na nossa Live quem vende é você.\nVeja como é fácil participar!"));
    titleLabel->textColor = VizDS::VizColors::highEmphasis();
    titleLabel->numberOfLines = 0;
    titleLabel->textAlignment = sdk::TextAlignment::center;
    titleLabel->font = VizDS::VizFonts::font(5, 2);
    shareInviteButton->configure(portugueseOnly("Compartilhar Convite"));
    shareInviteButton->accessibilityIdentifier = "shareInviteButton";

    rulesStackView->axis = sdk::StackView::Axis::vertical;
    rulesStackView->spacing = VizDS::VizSpacing::standard;
    rootStackView->axis = sdk::StackView::Axis::vertical;
    rootStackView->alignment = sdk::StackView::Alignment::fill;
    rootStackView->distribution = sdk::StackView::Distribution::equalSpacing;
    rootStackView->spacing = VizDS::VizSpacing::standard;
    rootStackView->isLayoutMarginsRelativeArrangement = true;
    rootStackView->preservesSuperviewLayoutMargins = true;
    scrollView->preservesSuperviewLayoutMargins = true;

    // The screen owns the buttons and they own their handlers, so the handlers hold the screen
    // weakly. shared_from_this needs a shared_ptr owner, which the factory provides; this must not
    // run from a constructor.
    std::weak_ptr<LiveshoppingRulesToShareViewController> weak =
        std::static_pointer_cast<LiveshoppingRulesToShareViewController>(shared_from_this());
    closeButton->configure([weak] {
        if (auto self = weak.lock()) self->closeButtonTapped();
    });
    shareInviteButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->openLiveButtonTapped();
        },
        sdk::ControlEvent::touchUpInside);
}

void LiveshoppingRulesToShareViewController::display(const std::vector<LiveshoppingRulesToShareModel>& rules) {
    // Adds to what is there and clears nothing, so a second call would show the rules twice. In
    // this scene it is called once, from viewDidLoad.
    for (const auto& rule : rules) {
        auto ruleView = makeView<LiveshoppingRulesToShareView>();
        ruleView->setup(rule);
        rulesStackView->addArrangedSubview(ruleView);
    }
}

}  // namespace Rovada
