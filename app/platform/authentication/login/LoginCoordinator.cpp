// LoginCoordinator.cpp — the signed-out navigation of the login module.
#include "platform/authentication/login/LoginCoordinator.h"

#include <charconv>

#include "platform/authentication/session/ZVService.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZQLoadingCondition.h"

#include <VizCommon/Reusable.h>
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/net/URL.h>

#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

using VizCommon::Country;

// Drives the signed-out screens from the first one to the hand-over to home or the loading gate.
// Screens report back through the delegate interfaces implemented here, and each step either
// pushes on the one navigation controller or presents over the current screen. A browser sign-on
// leaves through openSingleSignOn and returns as a notification, whose token goes to the view
// model of the country screen kept here. The object must be owned by a shared_ptr before start(),
// because the screens receive it through shared_from_this and the callbacks hold it weakly.
// Services left null are replaced by default ones as the screens are built.
LoginCoordinator::LoginCoordinator(std::shared_ptr<LoginSettingsType> settings, sdk::NotificationCenter& notificationCenter,
                                   std::shared_ptr<ZVRouter> router, std::function<std::shared_ptr<sdk::Window>()> window,
                                   Services services)
    : settings_(std::move(settings)), notificationCenter_(notificationCenter), router_(std::move(router)),
      window_(std::move(window)), services_(std::move(services)) {
    navigationController_ = std::make_shared<sdk::NavigationController>();
    navigationController_->setNavigationBarHidden(true);
}

LoginCoordinator::~LoginCoordinator() { stopObserving(); }

// Can be called at any time, even twice: the token is reset after removal, so the next call finds
// nothing to remove.
void LoginCoordinator::stopObserving() {
    if (callbackObserver_) notificationCenter_.removeObserver(callbackObserver_);
    callbackObserver_.reset();
}

// The country is stored before the language is applied, so code that reads the stored country
// during the switch finds the new one.
void LoginCoordinator::saveCountry(Country country) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(VizCommon::country::rawValue(country))), "country");
    sdk::UserDefaults::standard().synchronize();
    applyApplicationLanguage(country);
}

void LoginCoordinator::start() {
    std::shared_ptr<sdk::ViewController> first;
    const auto& countries = settings_->countries();
    // A single country other than Brazil leaves nothing to choose, so its login screen comes
    // first, without a back button. Brazil alone, several countries or an empty list lead to the
    // country screen. The size test also protects front() from an empty list.
    if (countries.size() == 1 && countries.front() != Country::brazil) {
        saveCountry(countries.front());
        first = makeLoginViewController(true);
    } else {
        first = makeSelectCountryViewController();
    }
    navigationController_->setViewControllers({first}, false);
    currentViewController_ = navigationController_;
    // Without a window the navigation controller is still set up, but nothing is shown.
    if (auto window = window_ ? window_() : nullptr) {
        show(navigationController_, VizCommon::VizNavigationType::root(window), true);
        if (!window->isVisible()) window->makeKeyAndVisible();
    }
}

std::shared_ptr<LoginViewController> LoginCoordinator::makeLoginViewController(bool hideBackButton) {
    auto service = services_.loginService ? services_.loginService : std::make_shared<LoginService>();
    auto screen = std::make_shared<LoginViewController>(std::make_shared<LoginViewModel>(service), settings_, hideBackButton);
    screen->delegate = shared_from_this();
    // The screen gets the gates as they are now, so the coordinator's gates must be set before
    // start() or showLogin() builds a login screen.
    screen->gates = gates;
    screen->alert = std::make_shared<Alert>();
    return screen;
}

std::shared_ptr<SelectCountryViewController> LoginCoordinator::makeSelectCountryViewController() {
    // Malaysia is offered only when its toggle is on; a missing toggle counts as off.
    const bool malaysia = settings_->featureToggle().isOn(std::string_view("app_enable_malaysia"), false);
    auto model = std::make_shared<SelectCountryViewModel>(
        malaysia, settings_->countries(), settings_,
        services_.loginWebService ? services_.loginWebService : std::make_shared<LoginWebService>(),
        services_.loginService ? services_.loginService : std::make_shared<LoginService>(),
        std::make_shared<SSOConfig>(settings_),
        services_.loginCognitoService ? services_.loginCognitoService : std::make_shared<LoginCognitoService>());
    auto screen = std::make_shared<SelectCountryViewController>(model);
    screen->delegate = shared_from_this();
    // Kept because the sign-on callback has to reach this screen's view model later, when the
    // notification arrives.
    selectCountryViewController_ = screen;
    return screen;
}

void LoginCoordinator::showLogin() { navigationController_->pushViewController(makeLoginViewController(false), true); }

void LoginCoordinator::openSingleSignOn(const std::string& url) {
    // Drops the observer of an earlier sign-on, so opening the browser twice leaves one observer
    // and a callback is handled once.
    stopObserving();
    std::weak_ptr<LoginCoordinator> weak = weak_from_this();
    // Registered before the browser is shown, so a quick callback is not missed. The handler holds
    // the coordinator weakly and does nothing once it is gone.
    callbackObserver_ = notificationCenter_.addObserver(std::string(SignOnKeys::callbackNotification), nullptr, nullptr,
                                                        [weak](const sdk::Notification& n) {
                                                            if (auto self = weak.lock()) self->handleAuthenticateFromURL(n);
                                                        });
    auto browser = std::make_shared<sdk::SafariViewController>(url);
    browser->delegate = shared_from_this();
    if (metrivoManager) metrivoManager->logScreenView("Login", VizCommon::unqualifiedTypeName(typeid(*browser)));
    show(browser, VizCommon::VizNavigationType::present(), true);
}

void LoginCoordinator::handleAuthenticateFromURL(const sdk::Notification& notification) {
    auto address = notification.value<std::string>(std::string(SignOnKeys::callbackURLKey));
    // A notification without an address ends the wait, unlike an address that is not accepted,
    // which leaves the observer in place.
    if (!address) return stopObserving();
    // A callback without the state this sign-on sent is ignored and the wait goes on: another
    // page or application cannot sign her into a session it chose.
    if (!ZVPendingSignOn::shared().accept(*address)) return;
    // The callback is accepted, so a repeated notification must not start a second authentication.
    stopObserving();
    std::optional<std::string> token;
    if (auto components = sdk::URLComponents::fromString(*address)) {
        for (const auto& item : components->queryItems().value_or(std::vector<sdk::URLQueryItem>{})) {
            // The first matching item wins: a query of sso_token=a&sso_token=b gives "a". An
            // address that cannot be parsed, or has no such item, leaves the token empty.
            if (item.name == cognitoSsoTokenName) {
                token = item.value;
                break;
            }
        }
    }
    // Saved even when empty, so the storage is given this callback's result rather than left with
    // an earlier token. The view model is then called with the same optional and has to deal with
    // a missing token itself.
    ZVAuthSessionStorage().save(token ? std::optional<sdk::PropertyValue>(*token) : std::nullopt, SessionKeys::ssoToken);
    if (selectCountryViewController_) selectCountryViewController_->viewModel()->authenticate(token);
    // Closes what was presented over the navigation controller and makes that controller current
    // again, so the next screen is not presented from one that is leaving.
    if (currentViewController_ && currentViewController_ != navigationController_) {
        currentViewController_->dismiss(true);
        currentViewController_ = navigationController_;
    }
}

// The state is set before the root screen is replaced, so the home scene starts with the router
// already in the home state. Without a router nothing happens.
void LoginCoordinator::goHome() {
    if (!router_) return;
    router_->currentState = ZVAppState::home;
    router_->setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
}

bool LoginCoordinator::isDigitalSignatureEnabled() const {
    return settings_->featureToggle().isOn(std::string_view("digital_firm_enabled"), false);
}

void LoginCoordinator::presentLoadingGate() {
    // The loading gate loads the consultant's record, configures her services, announces the
    // login and leads home.
    show(std::make_shared<ZQLoadingConditionViewController>(), VizCommon::VizNavigationType::present(), true);
}

// After a browser sign-on the loading gate always follows, directly or after the signature step.
// didFinishLogin differs: with the signature switched off it goes straight home.
void LoginCoordinator::didFinishSingleSignOn() {
    if (!isDigitalSignatureEnabled()) return presentLoadingGate();
    presentDigitalSignature();
}

void LoginCoordinator::presentDigitalSignature() {
    std::weak_ptr<LoginCoordinator> weak = weak_from_this();
    std::shared_ptr<sdk::ViewController> screen;
    if (gates) {
        // The signature screen may keep this callback for as long as it lives, so the callback
        // holds the coordinator weakly.
        screen = gates->makeDigitalSignature([weak] {
            if (auto self = weak.lock()) self->digitalFirmLoadingDidFinish();
        });
    }
    // Without a signature screen of its own the step ends at once.
    if (!screen) return digitalFirmLoadingDidFinish();
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    // Remembered before it is shown, so digitalFirmLoadingDidFinish can recognise the screen even
    // if it finishes at once. The reference is weak and does not extend the screen's life.
    digitalSignatureScreen_ = screen;
    show(screen, VizCommon::VizNavigationType::present(), false);
}

void LoginCoordinator::digitalFirmLoadingDidFinish() {
    std::weak_ptr<LoginCoordinator> weak = weak_from_this();
    // Moves to the main queue, where screens may be touched. The coordinator can be released
    // before the block runs, hence the second lock.
    sdk::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        auto signature = self->digitalSignatureScreen_.lock();
        self->digitalSignatureScreen_.reset();
        // Dismisses only a signature screen that is still alive, still current and actually
        // presented. In other cases, such as a step that had no screen, there is no dismissal to
        // wait for and the gate is presented directly.
        if (signature && self->currentViewController_ == signature && signature->presentingViewController()) {
            // The gate is presented once the signature screen has gone: while that screen is still
            // on its way out, the navigation controller presents nothing and the gate would never show.
            signature->dismiss(true, [weak] {
                if (auto me = weak.lock()) me->presentLoadingGate();
            });
            return;
        }
        self->presentLoadingGate();
    });
}

// With the signature switched on, this path also ends in the loading gate and not in goHome(),
// because digitalFirmLoadingDidFinish serves both kinds of sign-in.
void LoginCoordinator::didFinishLogin() {
    if (!isDigitalSignatureEnabled()) return goHome();
    presentDigitalSignature();
}

// A plain page: unlike openSingleSignOn it sets no delegate and leaves a waiting sign-on's
// observer untouched.
void LoginCoordinator::showBrowser(const std::string& url) {
    auto browser = std::make_shared<sdk::SafariViewController>(url);
    browser->view()->accessibilityIdentifier = std::string(browserIdentifier);
    show(browser, VizCommon::VizNavigationType::present(), true);
}

ZVAppCoordinator::LoginFlowFactory makeLoginFlowFactory(std::shared_ptr<LoginGatesPresenter> gates) {
    // Each call creates a new coordinator, while the gates captured here are shared by all of
    // them.
    return [gates](ZVAppCoordinator&) -> std::shared_ptr<ZVLoginFlow> {
        auto router = ZVRouter::sharedPointer();
        // The window is looked up when start() asks for it, not when the flow is created, so a
        // provider set on the router in between is used. The key window serves only when there is
        // no router or no provider.
        std::function<std::shared_ptr<sdk::Window>()> window = [router]() -> std::shared_ptr<sdk::Window> {
            if (router && router->windowProvider) return router->windowProvider();
            return sdk::Window::keyWindow();
        };
        auto coordinator = std::make_shared<LoginCoordinator>(std::make_shared<ZVLoginSettingsZodod>(),
                                                              sdk::NotificationCenter::defaultCenter(), router, window);
        // Set before the coordinator is returned, and so before start() can build a login screen
        // that needs the gates.
        coordinator->gates = gates;
        return coordinator;
    };
}

}  // namespace Zadovov
