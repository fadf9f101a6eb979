// AppDelegate.h — the application's delegate: the launch sequence, orientation, the sign-in
// and sign-out notifications, pushes, opened URLs and continued web links; and the principal
// delegate that the process entry starts, which hands every call on to it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/Signpost.h>
#include <sdk/push/Messaging.h>
#include <sdk/ui/Application.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVAppCoordinator.h"
#include "platform/shell/ZVFeature.h"

namespace sdk {
class UserNotificationCenter;
class Window;
}

namespace Zadovov {

class AppDelegate;

// What the areas above the shell hand in when the executable starts (all optional).
struct ZVLaunchHooks {
    ZVAppCoordinator::SessionRestorer restoreSession;
    ZVAppCoordinator::LoginFlowFactory loginFlowFactory;
    // The home bar and notebook frameworks' environments.
    std::function<void(ZVFrameworkEnvironment)> configureHomeBarEnvironment;
    std::function<void(ZVFrameworkEnvironment)> configureNotebookEnvironment;
    // The selling framework's initial properties, with the application's delegate as its delegate.
    std::function<void(AppDelegate&)> configureSellingFramework;
    // The push controller as the notification centre's delegate, its categories and the
    // authorisation request (without it the shell asks for alert, sound and badge itself).
    std::function<void(sdk::UserNotificationCenter&)> configureNotificationCenter;
    // The marketing-push coordinator sends its application attributes (after the wrapper's set-up).
    std::function<void()> updateMarketingPushAttributes;
    // The cart router's factory in the router registry.
    std::function<void()> registerCartRouter;
    // The side menu's environment and the data-deletion framework.
    std::function<void()> configureMenuEnvironment;
    std::function<void()> configureDataDeletion;
    // The push controller: the current push token (may be none) and its record as active or
    // inactive for the stored user.
    std::function<void(const std::optional<std::string>&)> setPushToken;
    std::function<void(bool active)> recordPushToken;
    // The principal marketing-push service: the device token's registration, and its
    // push-enabled event (also after a failed registration).
    std::function<void(const std::vector<std::uint8_t>&)> registerDeviceToken;
    std::function<void()> sendPushEnabledEvent;
    // Further set-up steps of the areas, run in order just before the root coordinator starts.
    std::vector<std::function<void()>> configureServices;
};

class AppDelegate final : public sdk::ApplicationDelegate,
                          public sdk::push::MessagingDelegate,
                          public std::enable_shared_from_this<AppDelegate> {
public:
    static constexpr int landscapeMask = 24;
    static constexpr int allOrientationsMask = 30;
    static constexpr int portraitMask = 2;
    static constexpr std::string_view systemBrowserSheet = "com.apple.SafariViewService";

    explicit AppDelegate(ZVLaunchHooks hooks = {});
    ~AppDelegate() override;

    bool didFinishLaunching(sdk::Application& application, const sdk::LaunchOptions& options) override;
    void didEnterBackground(sdk::Application&) override { whatToDoWhenEnterBackGround(); }
    bool open(sdk::Application&, const std::string& url, const std::map<std::string, std::string>& options) override;
    bool continueUserActivity(sdk::Application&, const sdk::UserActivity& activity) override;
    void didReceiveRemoteNotification(sdk::Application&, const nlohmann::json& userInfo,
                                      std::function<void(int)> completion) override;
    void didRegisterForRemoteNotifications(sdk::Application&, const std::vector<std::uint8_t>& deviceToken) override;
    void didFailToRegisterForRemoteNotifications(sdk::Application&, const sdk::Error& error) override;
    void messagingDidReceiveRegistrationToken(sdk::push::Messaging& messaging, const std::optional<std::string>& token) override;
    int supportedInterfaceOrientations() const;

    void handleLogin();
    void handleLogout();

    std::shared_ptr<sdk::Window> window;
    std::optional<std::string> analyticsID;
    std::shared_ptr<RemoteConfigUpdateType> remoteConfigUpdate;
    std::shared_ptr<ZVAppCoordinator> rootCoordinator;
    // Set by the selling framework.
    bool shouldRotate = false;
    bool allOrientationsAllowed = false;
    std::function<void()> whatToDoWhenEnterBackGround = [] {};
    // Pushes the shell does not consume itself go here (the push controller).
    std::function<void(const nlohmann::json&, std::function<void(int)>)> pushHandler;
    // Opens a deep link from the window's root (defaults to the shell's deep-link handling).
    std::function<bool(const std::string& url)> deepLinkHandler;

    // The marketing push's property-list values.
    struct MarketingPushSettings {
        std::string appID, accessToken, endpoint, mid, applicationId, applicationCode;
        static MarketingPushSettings fromInfo();
        bool operator==(const MarketingPushSettings&) const = default;
    };

    // The order the launch ran its steps in ("window", "platform", ...), for the record.
    const std::vector<std::string>& launchSteps() const { return launchSteps_; }

private:
    void configureServices();
    void configureNotifications();
    void configureHitAnalytics();
    void configureAudioSession();
    void step(std::string name) {
        sdk::signpost::mark("launch step " + name);
        launchSteps_.push_back(std::move(name));
    }
    bool openDeepLink(const std::string& url);

    ZVLaunchHooks hooks_;
    sdk::NotificationCenter::ObserverToken loginObserver_;
    sdk::NotificationCenter::ObserverToken logoutObserver_;
    std::vector<std::string> launchSteps_;
};

// The principal delegate class the process starts with: it keeps the application's delegate
// and hands every call on to it.
class ZVPrincipalDelegate final : public sdk::ApplicationDelegate {
public:
    static constexpr std::string_view className = "ZVPrincipalDelegate";
    explicit ZVPrincipalDelegate(std::shared_ptr<AppDelegate> target) : target_(std::move(target)) {}

    bool willFinishLaunching(sdk::Application& a, const sdk::LaunchOptions& o) override { return target_->willFinishLaunching(a, o); }
    bool didFinishLaunching(sdk::Application& a, const sdk::LaunchOptions& o) override { return target_->didFinishLaunching(a, o); }
    void willResignActive(sdk::Application& a) override { target_->willResignActive(a); }
    void didEnterBackground(sdk::Application& a) override { target_->didEnterBackground(a); }
    void willEnterForeground(sdk::Application& a) override { target_->willEnterForeground(a); }
    void didBecomeActive(sdk::Application& a) override { target_->didBecomeActive(a); }
    void willTerminate(sdk::Application& a) override { target_->willTerminate(a); }
    void didReceiveMemoryWarning(sdk::Application& a) override { target_->didReceiveMemoryWarning(a); }
    bool open(sdk::Application& a, const std::string& url, const std::map<std::string, std::string>& o) override {
        return target_->open(a, url, o);
    }
    bool continueUserActivity(sdk::Application& a, const sdk::UserActivity& u) override { return target_->continueUserActivity(a, u); }
    void didRegisterForRemoteNotifications(sdk::Application& a, const std::vector<std::uint8_t>& t) override {
        target_->didRegisterForRemoteNotifications(a, t);
    }
    void didFailToRegisterForRemoteNotifications(sdk::Application& a, const sdk::Error& e) override {
        target_->didFailToRegisterForRemoteNotifications(a, e);
    }
    void didReceiveRemoteNotification(sdk::Application& a, const nlohmann::json& u, std::function<void(int)> c) override {
        target_->didReceiveRemoteNotification(a, u, std::move(c));
    }
    const std::shared_ptr<AppDelegate>& target() const { return target_; }

private:
    std::shared_ptr<AppDelegate> target_;
};

// Registers the shell's least root screens under the root storyboards where no area has
// registered its own yet: the splash, a sign-in placeholder, the home and the news.
void registerRootScenes();

}  // namespace Zadovov
