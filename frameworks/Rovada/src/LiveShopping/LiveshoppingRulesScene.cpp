// LiveshoppingRulesScene.cpp — the rules screen and its way back to the invitation.
#include "LiveShopping/LiveshoppingRulesScene.h"

#include <sdk/ui/Navigation.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {

namespace {
std::string pt(const char* text) { return RovadaServices::language == RovadaCore::Language::brazil ? text : ""; }
}  // namespace

std::shared_ptr<LiveshoppingRulesToShareViewController> LiveshoppingRulesToShareViewController::make(
    LiveshoppingModel liveInformation, LiveshoppingDependencies dependencies,
    std::function<std::shared_ptr<sdk::ViewController>(const LiveshoppingModel&)> invitationFactory) {
    std::shared_ptr<LiveshoppingRulesToShareViewController> screen(new LiveshoppingRulesToShareViewController());
    screen->liveInformation_ = std::move(liveInformation);
    screen->d_ = dependencies;
    if (!invitationFactory) {
        invitationFactory = [dependencies](const LiveshoppingModel& model) {
            return std::static_pointer_cast<sdk::ViewController>(LiveshoppingViewController::make(model, dependencies));
        };
    }
    screen->invitationFactory_ = std::move(invitationFactory);
    return screen;
}

std::vector<LiveshoppingRulesToShareModel> LiveshoppingRulesToShareViewController::rules() {
    return {{"icon_share", pt("Envie seu convite exclusivo\npara clientes e amigos")},
            {"icon_shopcart", pt("Quem entrar na live pelo seu convite\ncomprará no seu Espaço Digital")},
            {"icon_dolar", pt("Quanto mais gente na live,\nmais chance de vender")}};
}

void LiveshoppingRulesToShareView::buildViewHierarchy() {
    stackView->addArrangedSubview(iconView);
    stackView->addArrangedSubview(textLabel);
    addSubview(stackView);
}

void LiveshoppingRulesToShareView::setupConstraints() {
    stackView->translatesAutoresizingMaskIntoConstraints = false;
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
    textLabel->numberOfLines = 0;
    textLabel->textAlignment = sdk::TextAlignment::center;
    textLabel->font = VizDS::VizFonts::font(8, 0);
}

void LiveshoppingRulesToShareView::setup(const LiveshoppingRulesToShareModel& model) {
    textLabel->setText(model.ruleText);
    iconView->setImage(image::resource(model.iconName, "png"));
}

void LiveshoppingRulesToShareViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    root->setBackgroundColor(VizDS::VizColors::background());
    closeButton->configure(VizDSIcons::getIcon(241));
    closeButton->accessibilityIdentifier = "closeButton";
    titleLabel->setText(pt("Na nossa Live quem vende é você.\nVeja como é fácil participar!"));
    titleLabel->textColor = VizDS::VizColors::highEmphasis();
    titleLabel->numberOfLines = 0;
    titleLabel->textAlignment = sdk::TextAlignment::center;
    titleLabel->font = VizDS::VizFonts::font(5, 2);
    shareInviteButton->configure(pt("Compartilhar Convite"));
    shareInviteButton->accessibilityIdentifier = "shareInviteButton";

    closeButtonContainer->addSubview(closeButton);
    rulesStackView->addArrangedSubview(closeButtonContainer);
    rulesStackView->addArrangedSubview(titleLabel);
    rulesStackView->axis = sdk::StackView::Axis::vertical;
    rulesStackView->spacing = VizDS::VizSpacing::standard;
    rootStackView->addArrangedSubview(rulesStackView);
    rootStackView->addArrangedSubview(shareInviteButton);
    rootStackView->axis = sdk::StackView::Axis::vertical;
    rootStackView->alignment = sdk::StackView::Alignment::fill;
    rootStackView->distribution = sdk::StackView::Distribution::equalSpacing;
    rootStackView->spacing = VizDS::VizSpacing::standard;
    rootStackView->isLayoutMarginsRelativeArrangement = true;
    rootStackView->preservesSuperviewLayoutMargins = true;
    scrollView->preservesSuperviewLayoutMargins = true;
    scrollView->addSubview(rootStackView);
    root->addSubview(scrollView);

    for (const auto& placed : std::vector<std::shared_ptr<sdk::View>>{closeButton, scrollView, rootStackView})
        placed->translatesAutoresizingMaskIntoConstraints = false;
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

    std::weak_ptr<LiveshoppingRulesToShareViewController> weak =
        std::static_pointer_cast<LiveshoppingRulesToShareViewController>(shared_from_this());
    closeButton->configure([weak] { if (auto s = weak.lock()) s->close(); });
    shareInviteButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->openLive(); },
                                 sdk::ControlEvent::touchUpInside);
    setView(root);
}

void LiveshoppingRulesToShareViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    display(rules());
    sendTransactionalEvent(d_.transactionalDataTracker, d_.performanceTracker,
                           RovadaCore::ActionTransactionalDataEvent("MD_LIVESHOPPING_VIEW_ONBOARDING"), std::nullopt);
}

void LiveshoppingRulesToShareViewController::display(const std::vector<LiveshoppingRulesToShareModel>& models) {
    for (const auto& rule : models) {
        auto ruleView = makeView<LiveshoppingRulesToShareView>();
        ruleView->setup(rule);
        rulesStackView->addArrangedSubview(ruleView);
        displayed.push_back(rule);
    }
}

void LiveshoppingRulesToShareViewController::close() { dismiss(true); }

void LiveshoppingRulesToShareViewController::openLive() {
    auto invitation = invitationFactory_ ? invitationFactory_(liveInformation_) : nullptr;
    auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(presentingViewController());
    const bool invitationOnTop =
        navigation && std::dynamic_pointer_cast<LiveshoppingViewController>(navigation->topViewController()) != nullptr;
    std::weak_ptr<sdk::NavigationController> weakNavigation = navigation;
    dismiss(true, [weakNavigation, invitationOnTop, invitation] {
        if (invitationOnTop || !invitation) return;
        if (auto nav = weakNavigation.lock()) nav->show(invitation);
    });
}

}  // namespace Rovada
