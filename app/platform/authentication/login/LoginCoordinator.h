// LoginCoordinator.h — the navigation of the signed-out application: the country screen or the
// login screen first, the browser sign-on and its callback, and what follows a sign-in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "platform/authentication/login/LoginViewController.h"
#include "platform/authentication/login/SelectCountryViewController.h"
#include <VizCommon/VizCoordinator.h>

#include "platform/shell/ZVAppCoordinator.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov {

class LoginCoordinator final : public ZVLoginFlow,
                               public VizCommon::VizCoordinator,
                               public SelectCountryViewControllerDelegate,
                               public LoginViewControllerDelegate,
                               public sdk::SafariViewControllerDelegate,
                               public std::enable_shared_from_this<LoginCoordinator> {
public:
    struct Services {
        std::shared_ptr<LoginServiceType> loginService;
        std::shared_ptr<LoginCognitoServiceType> loginCognitoService;
        std::shared_ptr<LoginWebServiceProtocol> loginWebService;
    };

    LoginCoordinator(std::shared_ptr<LoginSettingsType> settings, sdk::NotificationCenter& notificationCenter,
                     std::shared_ptr<ZVRouter> router, std::function<std::shared_ptr<sdk::Window>()> window,
                     Services services = {});
    ~LoginCoordinator() override;

    static constexpr std::string_view cognitoSsoTokenName = "sso_token";
    // The in-app browser the sign-in screen opens (the forgot-password page).
    static constexpr std::string_view browserIdentifier = "login.browser";

    void start() override;
    std::shared_ptr<LoginViewController> makeLoginViewController(bool hideBackButton);
    std::shared_ptr<SelectCountryViewController> makeSelectCountryViewController();

    void showLogin() override;
    void openSingleSignOn(const std::string& url) override;
    void didFinishSingleSignOn() override;
    void didFinishLogin() override;
    // The signature screen handed control back: it is closed and the loading gate follows. May
    // be called from any queue.
    void digitalFirmLoadingDidFinish();
    void showBrowser(const std::string& url) override;
    // The browser's callback: accepted only while a sign-on waits and with its state.
    void handleAuthenticateFromURL(const sdk::Notification& notification);

    std::shared_ptr<LoginGatesPresenter> gates;
    // Where the sign-on browser's screen view is logged.
    std::shared_ptr<LoginMetrivoManager> metrivoManager = std::make_shared<LoginMetrivoManager>();
    std::shared_ptr<sdk::NavigationController> navigationController() const override { return navigationController_; }
    std::shared_ptr<sdk::ViewController> currentViewController() const override { return currentViewController_; }
    void setCurrentViewController(std::shared_ptr<sdk::ViewController> controller) override {
        currentViewController_ = std::move(controller);
    }
    std::shared_ptr<SelectCountryViewController> selectCountryViewController() const { return selectCountryViewController_; }

private:
    void saveCountry(VizCommon::Country country);
    void goHome();
    void stopObserving();
    bool isDigitalSignatureEnabled() const;
    // The signature screen, full screen and at once; it hands control back through
    // digitalFirmLoadingDidFinish.
    void presentDigitalSignature();
    void presentLoadingGate();

    std::shared_ptr<LoginSettingsType> settings_;
    sdk::NotificationCenter& notificationCenter_;
    std::shared_ptr<ZVRouter> router_;
    std::function<std::shared_ptr<sdk::Window>()> window_;
    Services services_;
    std::shared_ptr<sdk::NavigationController> navigationController_;
    std::shared_ptr<sdk::ViewController> currentViewController_;
    std::shared_ptr<SelectCountryViewController> selectCountryViewController_;
    // The signature screen this coordinator presented, while it is the current screen.
    std::weak_ptr<sdk::ViewController> digitalSignatureScreen_;
    sdk::NotificationCenter::ObserverToken callbackObserver_;
};

// What the executable hands the application coordinator: the login module's flow.
// `gates`: the screens of the sign-in road the login screens show (none: they are skipped).
ZVAppCoordinator::LoginFlowFactory makeLoginFlowFactory(std::shared_ptr<LoginGatesPresenter> gates = nullptr);

}  // namespace Zadovov
