// ZVImpersonationViewController.cpp — the impersonation screen and the base screens' session actions.
#include "platform/authentication/impersonation/ZVImpersonationViewController.h"

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include <VirazEdad/ZododSecureStore.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Lets a leader act as a consultant and return to her own profile, from a screen of its own and
// from the prompts of the base screens. Both ways end in a PersonateInteractor built over the
// shared service, so separate interactors still see one impersonation state. The screen keeps no
// copy of that state: it reads the service and the stored user again whenever it refreshes, and
// its buttons hand over to menu item actions. registerImpersonation has to run before the menu
// opens the screen or a base screen asks for the session actions.
std::shared_ptr<PersonateInteractor> makePersonateInteractor() {
    auto service = ZVService::shared();
    return std::make_shared<PersonateInteractor>(
        service, ZVRouter::sharedPointer(), nullptr,
        std::make_shared<GraphQLUserSessionManager>(std::make_shared<VirazEdad::ZododKeychainService>(), service->client()));
}

// A null interactor is replaced by the default one, which is how the storyboard factory below
// creates the screen; passing one in replaces the shared service and router for this screen.
ZVImpersonationViewController::ZVImpersonationViewController(std::shared_ptr<PersonateInteractor> interactor)
    : interactor_(interactor ? std::move(interactor) : makePersonateInteractor()) {}

void ZVImpersonationViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(authText("impersonate.title"));
    auto root = view();
    root->accessibilityIdentifier = "impersonationScreen";
    root->setBackgroundColor(sdk::Color::whiteColor());
    statusLabel = std::make_shared<sdk::Label>();
    statusLabel->accessibilityIdentifier = "impersonationStatus";
    statusLabel->numberOfLines = 0;
    statusLabel->setFrame({{24, 120}, {327, 60}});
    root->addSubview(statusLabel);

    // The buttons' handlers hold the screen weakly: the screen owns the buttons, so a strong
    // reference would form a cycle and keep it alive. shared_from_this also requires that a
    // shared_ptr already owns the screen.
    std::weak_ptr<ZVImpersonationViewController> weak =
        std::static_pointer_cast<ZVImpersonationViewController>(shared_from_this());
    // Builds one full-width button at height y and adds it to the root view. The lambda captures
    // locals by reference and is used only inside this method, while the touch handler copies the
    // weak pointer and the member pointer because it outlives the call.
    auto makeButton = [&](const char* identifier, const char* titleKey, double y, void (ZVImpersonationViewController::*action)()) {
        auto button = std::make_shared<sdk::Button>();
        button->accessibilityIdentifier = identifier;
        button->setTitle(authText(titleKey));
        button->setFrame({{24, y}, {327, 48}});
        button->addAction([weak, action](sdk::Control&) {
            if (auto self = weak.lock()) ((*self).*action)();
        }, sdk::ControlEvent::touchUpInside);
        root->addSubview(button);
        return button;
    };
    // This button and the change button share one frame at y 200 and one handler. update() shows
    // at most one of them, since one is hidden while impersonating and the other while not.
    impersonateButton = makeButton("impersonate", "impersonate.action", 200, &ZVImpersonationViewController::startImpersonation);
    changeImpersonationButton =
        makeButton("changeImpersonation", "impersonate.change", 200, &ZVImpersonationViewController::startImpersonation);
    leaveImpersonationButton =
        makeButton("leaveImpersonation", "impersonate.leave", 264, &ZVImpersonationViewController::leaveImpersonation);

    personate_ = std::make_shared<PersonateMenuItemAction>("impersonate", interactor_, nullptr);
    leave_ = std::make_shared<LeaveImpersonationMenuItemAction>("leaveImpersonation", interactor_);
    // Needs the label and all three buttons, so it comes after they are created.
    update();
}

// Refreshes on each appearance, because the impersonation state or the stored user may have
// changed while another screen was in front.
void ZVImpersonationViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // Opened over the home, whose bar is coloured: this screen's bar is the white one of the
    // screens pushed over it.
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
    update();
}

void ZVImpersonationViewController::update() {
    // The label is null until viewDidLoad has run. The buttons are created in that same method, so
    // this one test covers them too.
    if (!statusLabel) return;
    const bool impersonated = interactor_->service && interactor_->service->isImpersonated();
    const auto user = loadStoredUser();
    // A user without a name is shown by her code, so code 1234 gives "1234"; with no stored user
    // the name is empty.
    const std::string name = user ? user->name.value_or(std::to_string(user->code)) : std::string();
    statusLabel->setText(impersonated ? authText("impersonate.acting_as") + " " + name
                                      : authText("impersonate.own_profile") + " " + name);
    // A consultant who may not act as anyone sees no button to do it.
    impersonateButton->setHidden(impersonated || !interactor_->mayImpersonate());
    changeImpersonationButton->setHidden(!impersonated);
    leaveImpersonationButton->setHidden(!impersonated);
}

// Reads the state at the moment of the tap rather than when the button was drawn, so the action is
// told whether this is a first impersonation or a change of consultant.
void ZVImpersonationViewController::startImpersonation() {
    const bool impersonated = interactor_->service && interactor_->service->isImpersonated();
    personate_->impersonate(navigationController(), impersonated);
}

void ZVImpersonationViewController::leaveImpersonation() { leave_->impersonate(navigationController(), false); }

ZVImpersonationSessionActions::ZVImpersonationSessionActions(std::shared_ptr<PersonateInteractor> interactor)
    : interactor_(std::move(interactor)) {}

bool ZVImpersonationSessionActions::canImpersonate() const { return interactor_ && interactor_->mayImpersonate(); }

void ZVImpersonationSessionActions::impersonate(std::int64_t code, std::function<void(bool succeeded)> completion) {
    if (!interactor_) {
        // The completion is called before this method returns, so the base screen gets an answer
        // even without an interactor.
        if (completion) completion(false);
        return;
    }
    // Whatever code she types is loaded as the consultant she acts as; going back to her own
    // profile is the leave action's. The base screen shows a failure itself.
    interactor_->impersonate(std::to_string(code), true, nullptr, std::move(completion));
}

void ZVImpersonationSessionActions::logout() {
    if (!interactor_ || !interactor_->service) return;
    // The impersonation flag is cleared first, so logout runs with the service already back on her
    // own profile. Without a service neither step happens.
    interactor_->service->setImpersonated(false);
    interactor_->service->logout();
}

void registerImpersonation() {
    // The menu opens the same screen for acting as a consultant and for going back.
    for (std::string_view key : {ZVImpersonationViewController::kSceneKey, ZVImpersonationViewController::kLeaveSceneKey}) {
        // Each opening creates a new screen with its own default interactor; nothing is kept from
        // an earlier opening.
        sdk::Storyboard::registerFactory(std::string(ZVImpersonationViewController::kStoryboardName), std::string(key),
                                         [] { return std::make_shared<ZVImpersonationViewController>(); });
    }
    // This interactor is created once here and serves the base screens from then on, apart from
    // those the screens create for themselves.
    ZVSessionActions::setShared(std::make_shared<ZVImpersonationSessionActions>(makePersonateInteractor()));
}

}  // namespace Zadovov
