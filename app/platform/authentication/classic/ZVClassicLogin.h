// ZVClassicLogin.h — the sign-in screen of the classic login navigation: code, password, the
// remember switch and help; after the password sign-in the terms check, the current user's
// configuration and the way on to the version news or the home screen. And its view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "platform/authentication/login/LoginLogoLayout.h"
#include "platform/authentication/login/LoginMetrivoManager.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVRouter.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/TextFields.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVLoginViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVLoginViewModel> {
public:
    struct Dependencies {
        std::shared_ptr<ZVService> service;                         // the shared service when empty
        std::shared_ptr<ZVDocumentStoreClientProtocol> documents;   // the document database when empty
        std::shared_ptr<ZVRouter> router;                           // the shared root router when empty
        // The menu of the signed-in user, loaded before she goes on; the completion gets the
        // failure's text. Empty: the installed loader, or without one the home loads it.
        std::function<void(std::function<void(std::optional<std::string>)>)> loadMenu;
        std::shared_ptr<LoginMetrivoManager> metrivoManager;      // over the application's tracker when empty
        sdk::NotificationCenter* notificationCenter = nullptr;    // the default centre when empty
    };

    ZVLoginViewModel();
    explicit ZVLoginViewModel(Dependencies dependencies);
    ~ZVLoginViewModel() override;

    std::optional<std::string> userNameInformation;
    std::optional<std::string> passwordInformation;
    std::optional<std::string> forgotPasswordLink;
    std::optional<std::string> signUpLink;
    std::string tagType = "login";

    // The keyboard's end frame and animation duration; its animation duration.
    std::function<void(const sdk::Rect& keyboardFrame, double duration)> onKeyboardWillShow;
    std::function<void(double duration)> onKeyboardWillHide;
    std::function<void(const ZVUser&)> showTermsAndConditions;
    std::function<void(const ZVUser&)> onLoginFinished;
    std::function<void(const std::optional<std::string>&)> onLoginFailed;

    // The keyboard's notifications, observed from creation on; one without its frame or its
    // duration is ignored.
    void handleKeyboardWillShow(const sdk::Notification& notification);
    void handleKeyboardWillHide(const sdk::Notification& notification);

    // The password sign-in through the session service; the outcome reaches the callbacks.
    void login(const std::string& user, const std::string& password);
    // After the sign-in: the terms, then the current user's configuration (which ends in one of
    // the configurator's two hooks) and her growth level.
    void continueLogin(const std::optional<ZVUser>& user);
    // The terms were accepted: records it and reads them again.
    void termsAccepted(const ZVUser& user);
    // The terms could not be loaded: nothing is recorded, and the session the password sign-in
    // kept is dropped.
    void termsUnavailable();
    // The end of a configured sign-in: the country event, the remembered switch, and the version
    // news or the home screen.
    void finishLogin(const ZVUser& user, bool saveInformation);
    // Whether the content service has news for the running version.
    void checkVersionNews(std::function<void(bool)> completion);

    const Dependencies& dependencies() const { return dependencies_; }

private:
    void checkTerms(const ZVUser& user);
    // The analytics user properties, unless the session acts as another consultant.
    void setUserProperties();
    Dependencies dependencies_;
    sdk::NotificationCenter::ObserverToken keyboardWillShow_;
    sdk::NotificationCenter::ObserverToken keyboardWillHide_;
};

class ZVLoginViewController final : public ZVViewController, public sdk::TextFieldDelegate {
public:
    explicit ZVLoginViewController(std::shared_ptr<ZVLoginViewModel> viewModel = nullptr);

    std::optional<std::string> tagType() const override { return viewModel_->tagType; }
    const std::shared_ptr<ZVLoginViewModel>& loginViewModel() const { return viewModel_; }
    // The terms screen of the profile area; it calls `accepted` once she accepts. Without one
    // a consultant who has not accepted them cannot go on: her sign-in fails.
    std::function<void(const ZVUser&, std::function<void()> accepted)> presentTermsAndConditions;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Places the logo and the form from the constraints' constants, above the keyboard.
    void viewDidLayoutSubviews() override;

    // The logo and the form; its bottom rises above the keyboard while it is shown.
    std::shared_ptr<sdk::View> contentView;             // "loginContent"
    std::shared_ptr<sdk::ImageView> imgLogo;            // "imgLogo"
    std::shared_ptr<sdk::Constraint> codeHeightConstaint;
    std::shared_ptr<sdk::Constraint> passwordHeightConstraint;
    LoginLogoLayout logoLayout;
    bool isKeyboardOnScreen() const { return logoLayout.isKeyboardOnScreen(); }

    std::shared_ptr<JXTextField> codeJXTextField;       // "codeJXTextField", field "codeTextField"
    std::shared_ptr<JXTextField> passwordJXTextField;   // "passwordJXTextField", field "passwordTextField"
    std::shared_ptr<sdk::Label> savePasswordLabel;      // "savePasswordLabel"
    std::shared_ptr<sdk::Button> buttonSavePassword;    // "buttonSavePassword"
    std::shared_ptr<sdk::Button> buttonHelp;            // "buttonHelp"
    std::shared_ptr<sdk::Button> buttonBack;            // "buttonBack"
    std::shared_ptr<sdk::Label> appVersionLabel;        // "appVersionLabel"
    std::shared_ptr<ZVLoaderButton> buttonLogin;        // "buttonLogin"

    void buttonLoginPressed();
    // A tap on the background ("classicLoginScreen"): the editing ends.
    void viewLoginDidTap();
    // The terms could not be loaded: nothing is recorded and she stays on the sign-in.
    void termsUnavailable();
    void helpButtonPressed();
    void buttonBackPressed();
    void buttonSavePasswordPressed();
    bool textFieldShouldReturn(sdk::TextField& field) override;

private:
    void setupConstraints();
    void setBugReportingAttribute();
    void bindViewModel();
    void clearErrors();
    void login();
    void setControlsEnabled(bool enabled);
    void showLoginFailure(const std::optional<std::string>& text);

    std::shared_ptr<ZVLoginViewModel> viewModel_;
};

// What the classic sign-in runs once the password is accepted and before it goes on: the menu
// of the signed-in user, which the executable loads (this area cannot reach the menu's). The
// completion gets the failure's text. A view model given no loader of its own takes this one.
using ZVLoginMenuLoader = std::function<void(std::function<void(std::optional<std::string>)>)>;
void setClassicLoginMenuLoader(ZVLoginMenuLoader loader);
const ZVLoginMenuLoader& classicLoginMenuLoader();

// The classic login navigation of the root router's login state: the country screen, and the
// login screen after it. Registered as the scene "ZVLoginNavigationController" of "Main".
// The terms screen the classic login shows before a consultant who has not accepted them goes on:
// `accepted` once she accepts (the login records it), `closed` when the text cannot be shown.
using ZVClassicTermsPresenter =
    std::function<void(const ZVUser&, std::function<void()> accepted, std::function<void()> closed)>;
void setClassicLoginTermsPresenter(ZVClassicTermsPresenter presenter);
void registerClassicLoginScenes();

}  // namespace Zadovov
