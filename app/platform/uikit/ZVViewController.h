// ZVViewController.h — the base screen: its view model and completion slots, the analytics tag
// reported on appearing, the light style and bar font, scenes by class name, and three prompts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/ViewController.h>

#include <VizCommon/Reusable.h>

#include "platform/uikit/ZVViewModel.h"
#include "platform/uikit/filters/ZVFilterForSector.h"

namespace Zadovov {

class ZVViewController : public sdk::ViewController {
public:
    // The storyboard a screen class is instantiated from; a subclass in another one hides it.
    static constexpr std::string_view kStoryboardName = "Main";
    // The notification a failed token renewal posts (observed once, by ZVSessionExpiryObserver).
    static constexpr std::string_view kFailedRefreshTokenNotification = "failedRefreshTokenNotification";

    ZVViewController();

    std::shared_ptr<ZVViewModel> baseViewModel;
    ZVCompletion completion;
    // The analytics screen tag; a subclass may compute its own.
    virtual std::optional<std::string> tagType() const { return tagType_; }
    void setTagType(std::optional<std::string> tag) { tagType_ = std::move(tag); }
    const std::shared_ptr<ZVFilterForSector>& filterForSector() const { return filterForSector_; }

    // The view model cast to the screen's own class (nullptr when it is of another one).
    template <class VM>
    std::shared_ptr<VM> viewModel() const {
        return std::dynamic_pointer_cast<VM>(baseViewModel);
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    virtual void setupNavigationBarFont();
    // An alert with one number-pad field; "accept" hands the typed text to `handler`.
    virtual void showTextFieldAlert(std::optional<std::string> title, std::optional<std::string> message,
                                    std::optional<std::string> placeholder,
                                    std::function<void(std::optional<std::string>)> handler);
    // An action sheet of the actions and "cancel"; nothing for no actions.
    virtual void showOptions(std::vector<std::shared_ptr<sdk::AlertAction>> actions, std::optional<std::string> title);
    // The session-expired alert; its one action ends the session.
    virtual void showSessionExpiredAlert();

    // Account prompts of the menu. Impersonation first checks the leader's right, reads the code,
    // and changes nothing stored unless the session switches successfully.
    void showImpersonateAlert();
    void impersonate(const std::string& code);
    void showSimulatedAccessError();
    void showLogoutAlert();

    // The screen's class name without its namespace: its scene identifier.
    std::string className() const { return VizCommon::unqualifiedTypeName(typeid(*this)); }

    // The scene of `T` (identifier: its class name) from `T::kStoryboardName`.
    template <class T>
    static std::shared_ptr<T> instantiate() {
        sdk::Storyboard storyboard{std::string(T::kStoryboardName)};
        return storyboard.instantiateViewController<T>(VizCommon::unqualifiedTypeName(typeid(T)));
    }
    // Registers the scene of `T`, built in code, under its class name in its storyboard.
    template <class T>
    static void registerScene() {
        sdk::Storyboard::registerFactory(std::string(T::kStoryboardName), VizCommon::unqualifiedTypeName(typeid(T)),
                                         [] { return std::make_shared<T>(); });
    }

    // The font the navigation bar's title takes.
    static constexpr std::string_view kNavigationBarFontName = "ZododSans-Regular";
    static constexpr double kNavigationBarFontSize = 18;

private:
    std::optional<std::string> tagType_;
    std::shared_ptr<ZVFilterForSector> filterForSector_;
};

// An alert with the failure's message (or the generic error text) and "accept".
void showNetworkErrorAlert(sdk::ViewController& on, const std::optional<std::string>& message);
// What a web page the session built becomes: an error alert without an address, the handler's
// call when one is given, else the in-app browser. Nothing when the presenter is gone.
void presentSafari(const std::optional<std::string>& url, const std::optional<std::string>& errorMessage,
                   std::weak_ptr<sdk::ViewController> presenter, bool animated,
                   std::function<void(const std::string& url, bool animated)> handler = nullptr);

// The single observer of failed token renewals: however many screens are loaded, one
// session-expired alert shows, on the top-most screen, presented on the main queue.
class ZVSessionExpiryObserver {
public:
    // `topScreen` finds the screen to present on (by default the key window's top controller).
    explicit ZVSessionExpiryObserver(std::function<std::shared_ptr<sdk::ViewController>()> topScreen = nullptr);
    ~ZVSessionExpiryObserver();
    ZVSessionExpiryObserver(const ZVSessionExpiryObserver&) = delete;
    ZVSessionExpiryObserver& operator=(const ZVSessionExpiryObserver&) = delete;

    bool isShowingAlert() const { return showing_->value; }

    // The alert every screen shows for an ended session (title and one action).
    static std::shared_ptr<sdk::AlertController> makeSessionExpiredAlert(std::function<void()> onDismissed = nullptr);

private:
    struct Flag {
        bool value = false;
    };
    std::function<std::shared_ptr<sdk::ViewController>()> topScreen_;
    std::shared_ptr<Flag> showing_ = std::make_shared<Flag>();
    std::shared_ptr<void> token_;
};

}  // namespace Zadovov
