// LoginViewController.h — the sign-in screen of the login module: consultant code, password,
// the remember switch, help with the forgot-password page, and the sign-in sequence after a
// successful answer (the gates, the login handler, the final report); and its view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include "platform/authentication/login/LoginLogoLayout.h"
#include "platform/authentication/login/LoginMetrivoManager.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/AppStartup.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/Composer.h"
#include "platform/uikit/TextFields.h"
#include "platform/uikit/ZVErrorView.h"

namespace Zadovov {

// What comes between a successful answer and the login handler: the terms and the selling
// guidelines screens of the profile area. Each calls `accepted` once the consultant accepts.
class LoginGatesPresenter {
public:
    virtual ~LoginGatesPresenter() = default;
    // `closed` runs instead when the terms' text cannot be loaded and the screen closed itself:
    // nothing was accepted, and the sign-in does not go on.
    virtual void presentTermsAndConditions(const AppStartup& appStartup, std::function<void()> accepted,
                                           std::function<void()> closed) = 0;
    virtual void presentSellingGuidelines(const AppStartup& appStartup, std::function<void()> accepted) = 0;
    // The signature step after a sign-in: the screen the login coordinator presents and closes
    // itself; it calls `finished` once, when it hands control back. Nothing when there is no step
    // of its own (the road then goes on at once).
    virtual std::shared_ptr<sdk::ViewController> makeDigitalSignature(std::function<void()> finished) {
        (void)finished;
        return nullptr;
    }
};

class LoginViewModel : public std::enable_shared_from_this<LoginViewModel> {
public:
    explicit LoginViewModel(std::shared_ptr<LoginServiceType> loginService,
                            std::shared_ptr<ZVSessionStorage> storage = nullptr);

    std::shared_ptr<LoginServiceType> loginService;
    std::shared_ptr<LoginMetrivoManager> metrivoManager;
    // The session service: its growth client gives the signed-in consultant's level, kept on it.
    std::shared_ptr<ZVService> service;
    std::optional<AppStartup> appStartup;
    std::optional<std::string> userNameInformation;
    std::optional<std::string> passwordInformation;
    bool savePassword = false;

    std::function<void(const AppStartup&)> showTermsAndConditions;
    std::function<void()> onLoginFinished;
    std::function<void(const std::optional<std::string>&)> onLoginFailed;
    std::function<void(const std::optional<std::string>&)> onAppStartupFailed;

    // Sends the code and password; the outcome reaches the callbacks.
    void login(const std::string& user, const std::string& password);
    // The login handler's end: a text fails the sign-in; nothing loads her growth level (kept
    // when the answer has a current level, left as it was otherwise) and then ends it.
    void handleLoginResult(const std::optional<std::string>& failure);

private:
    // The country event, the user properties, the remembered switch and the final report.
    void finishLogin();
    // The "login" event with the outcome of the answer.
    void logLoginOutcome(bool succeeded);
    std::shared_ptr<ZVSessionStorage> storage_;
};

class LoginViewControllerDelegate {
public:
    virtual ~LoginViewControllerDelegate() = default;
    virtual void didFinishLogin() = 0;
    // The forgot-password page in the in-app browser.
    virtual void showBrowser(const std::string& url) = 0;
};

class LoginViewController final : public sdk::ViewController,
                                  public sdk::TextFieldDelegate,
                                  public DoubleButtonErrorViewDelegate {
public:
    LoginViewController(std::shared_ptr<LoginViewModel> viewModel, std::shared_ptr<LoginSettingsType> settings,
                        bool hideBackButton);
    ~LoginViewController() override;

    std::weak_ptr<LoginViewControllerDelegate> delegate;
    std::shared_ptr<LoginGatesPresenter> gates;
    // The alert-presenting type the help dialog is shown through (the coordinator gives `Alert`).
    std::shared_ptr<const AlertableType> alert = std::make_shared<Alert>();
    const std::shared_ptr<LoginViewModel>& viewModel() const { return viewModel_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // Places the logo and the form from the constraints' constants.
    void viewDidLayoutSubviews() override;

    // The logo and its spacing, and the form's bottom inset; they make room for the keyboard.
    std::shared_ptr<sdk::ImageView> imgLogo;  // "imgLogo"
    LoginLogoLayout logoLayout;
    bool isKeyboardOnScreen() const { return logoLayout.isKeyboardOnScreen(); }

    // Controls, with their accessibility identifiers.
    // The two titled fields; `codeField` and `passwordField` are their inner text fields and the
    // error labels their error lines.
    std::shared_ptr<DefaultTextField> codeJXTextField;      // "codeJXTextField"
    std::shared_ptr<DefaultTextField> passwordJXTextField;  // "passwordJXTextField"
    std::shared_ptr<sdk::TextField> codeField;       // "codeTextField"
    std::shared_ptr<sdk::TextField> passwordField;   // "passwordTextField"
    std::shared_ptr<sdk::Label> codeErrorLabel;      // "codeErrorLabel"
    std::shared_ptr<sdk::Label> passwordErrorLabel;  // "passwordErrorLabel"
    std::shared_ptr<sdk::Label> savePasswordLabel;   // "savePasswordLabel", the remember switch's caption
    std::shared_ptr<sdk::Button> buttonSavePassword; // "buttonSavePassword"
    std::shared_ptr<sdk::Button> backButton;         // "buttonBack"
    std::shared_ptr<sdk::Button> buttonHelp;         // "buttonHelp"
    std::shared_ptr<LoaderButton> buttonLogin;       // "buttonLogin"
    std::shared_ptr<sdk::Label> appVersionLabel;     // "appVersionLabel"
    std::shared_ptr<DoubleButtonErrorView> errorView;
    bool codeBorderError = false;
    bool passwordBorderError = false;

    // The actions of the screen.
    void buttonLoginPressed();
    // A tap on the background ("loginScreen"): the editing ends.
    void viewLoginDidTap();
    void helpButtonPressed();
    void buttonBackPressed();
    void buttonSavePasswordPressed();
    bool textFieldShouldReturn(sdk::TextField& field) override;
    void didPressPrimaryErrorButton() override;
    void didPressSecondaryErrorButton() override;

    // Leaving the application from the error view (tests replace it).
    std::function<void()> exitApplication;

private:
    void bindViewModel();
    void clearErrors();
    void login();
    bool validateFields();
    void setControlsEnabled(bool enabled);
    void showLoginFailure(const std::optional<std::string>& text);
    void showStartupFailure(const std::optional<std::string>& text);
    void runGates(const AppStartup& appStartup);
    void checkSellingGuidelines(const AppStartup& appStartup);
    void openForgotPassword();

    void keyboardWillShow(const sdk::Notification& notification);
    void keyboardWillHide(const sdk::Notification& notification);

    std::shared_ptr<LoginViewModel> viewModel_;
    std::shared_ptr<LoginSettingsType> settings_;
    bool hideBackButton_;
    sdk::NotificationCenter::ObserverToken keyboardWillShow_;
    sdk::NotificationCenter::ObserverToken keyboardWillHide_;
};

}  // namespace Zadovov
