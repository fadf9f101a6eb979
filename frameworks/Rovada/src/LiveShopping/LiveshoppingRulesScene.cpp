// LiveshoppingRulesScene.cpp — the rules screen and its way back to the invitation.
#include "LiveShopping/LiveshoppingRulesScene.h"

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Navigation.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>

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

void LiveshoppingRulesToShareViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    closeButton->accessibilityIdentifier = "closeButton";
    titleLabel->setText(pt("Na nossa Live quem vende é você.\nVeja como é fácil participar!"));
    shareInviteButton->setTitle(pt("Compartilhar Convite"));
    shareInviteButton->accessibilityIdentifier = "shareInviteButton";
    root->addSubview(closeButton);
    root->addSubview(titleLabel);
    root->addSubview(rulesStackView);
    root->addSubview(shareInviteButton);
    std::weak_ptr<LiveshoppingRulesToShareViewController> weak =
        std::static_pointer_cast<LiveshoppingRulesToShareViewController>(shared_from_this());
    closeButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->close(); }, sdk::ControlEvent::touchUpInside);
    shareInviteButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->openLive(); },
                                 sdk::ControlEvent::touchUpInside);
    setView(root);
}

void LiveshoppingRulesToShareViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    displayed = rules();
    for (const auto& rule : displayed) {
        auto ruleView = std::make_shared<sdk::View>();
        auto icon = std::make_shared<sdk::ImageView>();
        icon->setImageNamed(rule.iconName);
        auto text = std::make_shared<sdk::Label>();
        text->setText(rule.ruleText);
        ruleView->addSubview(icon);
        ruleView->addSubview(text);
        rulesStackView->addSubview(ruleView);
    }
    sendTransactionalEvent(d_.transactionalDataTracker, d_.performanceTracker,
                           RovadaCore::ActionTransactionalDataEvent("MD_LIVESHOPPING_VIEW_ONBOARDING"), std::nullopt);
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
