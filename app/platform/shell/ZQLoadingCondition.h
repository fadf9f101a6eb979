// ZQLoadingCondition.h — the loading gate shown after a sign-in: it loads the menu and the
// signed-in consultant, makes sure she accepted the terms (and the pending agreements when
// switched on), configures the services for her, then hands over to the root router, through
// the version news when the stored version differs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/ui/ViewController.h>

#include "platform/shell/ZVDocumentStoreClient.h"

#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"

namespace Zadovov {

class ZVConfig;
class ZVRouter;

// The signed-in consultant as the gate carries her: her code and the login answer's record.
struct ZVLoadedUser {
    std::int64_t code = 0;
    nlohmann::json record = nlohmann::json::object();
    bool operator==(const ZVLoadedUser&) const = default;
};

// The menu of the signed-in profile (loaded into the menu cache).
class ZVMenuLoading {
public:
    virtual ~ZVMenuLoading() = default;
    // The error's message on failure, nothing on success.
    virtual void getMenu(std::function<void(std::optional<std::string> errorMessage)> completion) = 0;
};

// The login user query of the consultant with that id.
class ZVLoginUserLoading {
public:
    virtual ~ZVLoginUserLoading() = default;
    // `failed` when the query failed; otherwise the user (nothing when the answer held none).
    virtual void loadLoginUser(const std::string& userId,
                               std::function<void(bool failed, std::optional<ZVLoadedUser> user)> completion) = 0;
};

// The registration service's pending agreements.
class ZVPendingAgreements {
public:
    virtual ~ZVPendingAgreements() = default;
    // True when some are pending; nothing when the list cannot be read.
    virtual void hasPendingAgreements(const ZVLoadedUser& user, std::function<void(std::optional<bool>)> completion) = 0;
};

// Configures the application's services for the consultant; ends with exactly one of its hooks.
class ZVCurrentUserConfiguring {
public:
    virtual ~ZVCurrentUserConfiguring() = default;
    std::function<void(const ZVLoadedUser&)> onConfigurationFinished;
    std::function<void(const std::optional<std::string>& message)> onConfigurationFailed;
    virtual void configure(const ZVLoadedUser& user) = 0;
    // Asks the session service's growth client for the consultant's growth (her code as text).
    virtual void loadGrowth(const std::string& userCode) = 0;
};

// The screens the gate presents: the content-managed terms (which call `accepted` once the
// consultant accepted them) and the agreements (which end in `finished` when accepted).
class ZVLoadingGateScreens {
public:
    virtual ~ZVLoadingGateScreens() = default;
    virtual std::shared_ptr<sdk::ViewController> makeTermsAndConditions(const ZVLoadedUser& user,
                                                                         std::function<void()> accepted) = 0;
    virtual std::shared_ptr<sdk::ViewController> makeAgreements(const ZVLoadedUser& user,
                                                                std::function<void()> finished) = 0;
    // The terms screen that may also close without an acceptance (its text could not be
    // loaded): `closed` then tells the gate, which records nothing.
    virtual std::shared_ptr<sdk::ViewController> makeTermsAndConditions(const ZVLoadedUser& user, std::function<void()> accepted,
                                                                         std::function<void()> closed) {
        (void)closed;
        return makeTermsAndConditions(user, std::move(accepted));
    }
};

// What the gate is built over; the executable fills in what the areas above the shell provide.
struct ZQLoadingConditionDependencies {
    std::shared_ptr<ZVDocumentStoreClientProtocol> documentStoreClient;
    std::shared_ptr<ZVMenuLoading> menuRepository;
    std::shared_ptr<ZVLoginUserLoading> graphQLProtocol;
    std::shared_ptr<ZVPendingAgreements> termsViewModel;
    std::shared_ptr<ZVCurrentUserConfiguring> configurator;
    std::shared_ptr<ZVLoadingGateScreens> screens;
    std::shared_ptr<ZVRouter> router;   // the shared router when empty
    ZVConfig* config = nullptr;         // the shared configuration when empty
};

// The process-wide collaborators the gate is made with (set once by the executable).
void setLoadingGateDependencies(ZQLoadingConditionDependencies dependencies);
ZQLoadingConditionDependencies loadingGateDependencies();

class ZQLoadingConditionViewModel : public std::enable_shared_from_this<ZQLoadingConditionViewModel> {
public:
    static constexpr std::string_view newTermsSwitch = "ENABLE_NEW_TERMS_AND_CONDITIONS_IOS";
    static constexpr std::string_view errorLoadGeneric = "error_load_generic";

    explicit ZQLoadingConditionViewModel(ZQLoadingConditionDependencies dependencies);
    virtual ~ZQLoadingConditionViewModel() = default;

    // Loads the menu, then the user (start of the gate).
    void start();
    virtual void loadUser();
    virtual void handleLoadedUser(const std::optional<ZVLoadedUser>& user);
    virtual void saveLoggedUserAndLoadGrowth(const ZVLoadedUser& user);
    virtual void loadNewsReference(std::function<void(std::optional<std::string>)> completion);
    virtual void checkVersionNews(std::function<void(bool)> completion);

    // The content-managed terms were accepted: store it, then read and decide again.
    void termsAccepted(const ZVLoadedUser& user);
    // The agreements screen ended with her acceptance.
    void agreementsAccepted();
    // The terms screen closed without an acceptance (its text could not be loaded): the failure's
    // alert with the generic text; the gate stays.
    void termsUnavailable();
    // After the configuration: the country event, then the version check and the hand-over.
    void finishLogin(const ZVLoadedUser& user);

    std::optional<ZVLoadedUser> loggedUser;
    std::function<void()> showTerms;
    std::function<void(const ZVLoadedUser&)> showPrismicTermsAndConditions;
    std::function<void(const ZVLoadedUser&)> onLoginFinished;
    std::function<void(const std::optional<std::string>&)> onLoginFailed;
    // A failed menu load (its message).
    std::function<void(const std::string&)> onMenuFailed;

    const ZQLoadingConditionDependencies& dependencies() const { return deps_; }

private:
    void decideAfterTerms(const ZVLoadedUser& user, std::optional<bool> accepted);
    void failGeneric();
    ZVConfig& config() const;
    ZVRouter& router() const;

    ZQLoadingConditionDependencies deps_;
};


class ZQLoadingConditionViewController : public sdk::ViewController,
                                          public LoadingState,
                                          public DoubleButtonErrorViewDelegate {
public:
    static constexpr std::string_view identifier = "ZQLoadingConditionViewController";
    static constexpr std::string_view storyboardName = "LoadingCondition";
    static constexpr double errorFadeDuration = 0.3;
    static constexpr double exitDelay = 2.0;
    // The error view's captions: closing it, and leaving the application.
    static constexpr std::string_view errorCloseKey = "error_close";
    static constexpr std::string_view errorExitKey = "error_exit";

    // Over the process-wide collaborators.
    ZQLoadingConditionViewController();
    explicit ZQLoadingConditionViewController(ZQLoadingConditionDependencies dependencies);

    void viewDidLoad() override;
    virtual void bindViewModel();
    // The failure's alert; once she accepts it, the error view with its two ways out.
    virtual void showAlert(const std::optional<std::string>& message);
    // Lays the error view over the screen (once), with the message and its captions, and fades it in.
    void showErrorView(const std::string& message);

    // The error view's buttons: the first fades it out, the second ends the application.
    void didPressPrimaryErrorButton() override;
    void didPressSecondaryErrorButton() override;

    const std::shared_ptr<ZQLoadingConditionViewModel>& viewModel() const { return viewModel_; }
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    const std::shared_ptr<DoubleButtonErrorView>& errorView() const { return errorView_; }
    bool isKeyboardOnScreen = false;

    // How the application is sent to the background and the process ended (replaceable in tests).
    std::function<void()> suspendApplication = [] {};
    std::function<void(int)> exitProcess;

private:
    std::shared_ptr<ZQLoadingConditionViewModel> viewModel_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<DoubleButtonErrorView> errorView_ = DoubleButtonErrorView::make();
};

// Registers the gate's scene ("ZQLoadingConditionViewController" of "LoadingCondition").
void registerLoadingGateScene();

}  // namespace Zadovov
