// ZVClassicLogin.h — the sign-in screen of the classic login navigation: code, password, the
// remember switch and help; after the password sign-in the terms check, the current user's
// configuration and the way on to the version news or the home screen. And its view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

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
        // failure's text. Without it the menu is left to the home screen.
        std::function<void(std::function<void(std::optional<std::string>)>)> loadMenu;
    };

    explicit ZVLoginViewModel(Dependencies dependencies = {});

    std::optional<std::string> userNameInformation;
    std::optional<std::string> passwordInformation;
    std::optional<std::string> forgotPasswordLink;
    std::optional<std::string> signUpLink;
    std::string tagType = "login";

    std::function<void(const ZVUser&)> showTermsAndConditions;
    std::function<void(const ZVUser&)> onLoginFinished;
    std::function<void(const std::optional<std::string>&)> onLoginFailed;

    // The password sign-in through the session service; the outcome reaches the callbacks.
    void login(const std::string& user, const std::string& password);
    // After the sign-in: the terms, then the current user's configuration (which ends in one of
    // the configurator's two hooks) and her growth level.
    void continueLogin(const std::optional<ZVUser>& user);
    // The terms were accepted: records it and reads them again.
    void termsAccepted(const ZVUser& user);
    // The end of a configured sign-in: the country event, the remembered switch, and the version
    // news or the home screen.
    void finishLogin(const ZVUser& user, bool saveInformation);
    // Whether the content service has news for the running version.
    void checkVersionNews(std::function<void(bool)> completion);

    const Dependencies& dependencies() const { return dependencies_; }

private:
    void checkTerms(const ZVUser& user);
    Dependencies dependencies_;
};

class ZVLoginViewController final : public ZVViewController, public sdk::TextFieldDelegate {
public:
    explicit ZVLoginViewController(std::shared_ptr<ZVLoginViewModel> viewModel = nullptr);

    std::optional<std::string> tagType() const override { return viewModel_->tagType; }
    const std::shared_ptr<ZVLoginViewModel>& loginViewModel() const { return viewModel_; }
    // The terms screen of the profile area; it calls `accepted` once she accepts. Without one
    // the sign-in goes on.
    std::function<void(const ZVUser&, std::function<void()> accepted)> presentTermsAndConditions;

    void viewDidLoad() override;

    std::shared_ptr<JXTextField> codeJXTextField;       // "codeJXTextField", field "codeTextField"
    std::shared_ptr<JXTextField> passwordJXTextField;   // "passwordJXTextField", field "passwordTextField"
    std::shared_ptr<sdk::Label> savePasswordLabel;      // "savePasswordLabel"
    std::shared_ptr<sdk::Button> buttonSavePassword;    // "buttonSavePassword"
    std::shared_ptr<sdk::Button> buttonHelp;            // "buttonHelp"
    std::shared_ptr<sdk::Button> buttonBack;            // "buttonBack"
    std::shared_ptr<sdk::Label> appVersionLabel;        // "appVersionLabel"
    std::shared_ptr<ZVLoaderButton> buttonLogin;        // "buttonLogin"

    void buttonLoginPressed();
    void helpButtonPressed();
    void buttonBackPressed();
    void buttonSavePasswordPressed();
    bool textFieldShouldReturn(sdk::TextField& field) override;

private:
    void bindViewModel();
    void clearErrors();
    void login();
    void setControlsEnabled(bool enabled);
    void showLoginFailure(const std::optional<std::string>& text);

    std::shared_ptr<ZVLoginViewModel> viewModel_;
};

// The classic login navigation of the root router's login state: the country screen, and the
// login screen after it. Registered as the scene "ZVLoginNavigationController" of "Main".
void registerClassicLoginScenes();

}  // namespace Zadovov
