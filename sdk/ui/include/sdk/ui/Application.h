// Application.h — the process host: the application object, its delegate, the delegate registry and the main entry.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>

namespace sdk {

class Window;
class Application;

// Work continued from another device or from a web link.
struct UserActivity {
    std::string activityType;
    std::optional<std::string> webpageURL;
    nlohmann::json userInfo;
    bool operator==(const UserActivity&) const = default;
    static constexpr std::string_view browsingWeb = "NSUserActivityTypeBrowsingWeb";
};

struct LaunchOptions {
    std::optional<std::string> url;
    std::optional<nlohmann::json> remoteNotification;
    std::optional<UserActivity> userActivity;
    std::optional<std::string> sourceApplication;
    bool empty() const { return !url && !remoteNotification && !userActivity && !sourceApplication; }
};

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // The delegate's window (created in didFinishLaunching by most applications).
    std::shared_ptr<Window> window;

    virtual bool willFinishLaunching(Application&, const LaunchOptions&) { return true; }
    virtual bool didFinishLaunching(Application&, const LaunchOptions&) { return true; }
    virtual void willResignActive(Application&) {}
    virtual void didEnterBackground(Application&) {}
    virtual void willEnterForeground(Application&) {}
    virtual void didBecomeActive(Application&) {}
    virtual void willTerminate(Application&) {}
    virtual void didReceiveMemoryWarning(Application&) {}
    virtual bool open(Application&, const std::string& /*url*/, const std::map<std::string, std::string>& /*options*/) {
        return false;
    }
    virtual bool continueUserActivity(Application&, const UserActivity&) { return false; }
    virtual void didRegisterForRemoteNotifications(Application&, const std::vector<std::uint8_t>& /*deviceToken*/) {}
    virtual void didFailToRegisterForRemoteNotifications(Application&, const Error&) {}
    // `completion` takes the fetch result: 0 new data, 1 no data, 2 failed.
    virtual void didReceiveRemoteNotification(Application&, const nlohmann::json& /*userInfo*/,
                                              std::function<void(int)> completion) {
        if (completion) completion(1);
    }
};

class Application {
public:
    enum class State { active, inactive, background };

    // Notification names posted on the default centre as the state changes.
    static constexpr std::string_view didFinishLaunchingNotification = "UIApplicationDidFinishLaunchingNotification";
    static constexpr std::string_view didBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
    static constexpr std::string_view willResignActiveNotification = "UIApplicationWillResignActiveNotification";
    static constexpr std::string_view didEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
    static constexpr std::string_view willEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
    static constexpr std::string_view willTerminateNotification = "UIApplicationWillTerminateNotification";
    // Posted when the system runs short of memory: caches let go of what they can rebuild.
    static constexpr std::string_view didReceiveMemoryWarningNotification =
        "UIApplicationDidReceiveMemoryWarningNotification";
    static constexpr std::string_view openSettingsURLString = "app-settings:";

    static Application& shared();

    std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<ApplicationDelegate> d) { delegate_ = std::move(d); }
    State applicationState() const { return state_; }
    std::vector<std::shared_ptr<Window>> windows() const;
    std::shared_ptr<Window> keyWindow() const;
    int applicationIconBadgeNumber = 0;
    bool isIdleTimerDisabled = false;

    // Opening URLs: recorded; an installed opener (the system layer) decides whether it opens.
    void open(const std::string& url, std::function<void(bool success)> completion = nullptr);
    bool canOpenURL(const std::string& url) const;
    void setURLOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
    void setCanOpenURLHandler(std::function<bool(const std::string&)> handler) { canOpen_ = std::move(handler); }
    const std::vector<std::string>& openedURLs() const { return opened_; }

    // Remote notifications: the request is recorded and handed to the installed registrar (the
    // system layer); the push service (or a test) answers it.
    void registerForRemoteNotifications();
    void unregisterForRemoteNotifications();
    void setRemoteNotificationRegistrar(std::function<void()> registrar, std::function<void()> unregistrar) {
        registrar_ = std::move(registrar);
        unregistrar_ = std::move(unregistrar);
    }
    bool isRegisteredForRemoteNotifications() const { return registered_; }
    void deliverDeviceToken(const std::vector<std::uint8_t>& token);
    void deliverRegistrationFailure(const Error& error);
    void deliverRemoteNotification(const nlohmann::json& userInfo, std::function<void(int)> completion = nullptr);

    // Moves through the life cycle, telling the delegate and posting the notifications.
    void finishLaunching(const LaunchOptions& options = {});
    void resignActive();
    void enterBackground();
    void enterForeground();
    void becomeActive();
    void terminate();
    // The application asks the system to send it to the background, as the home button does: it
    // resigns active and enters the background. Counted, so that a walk or a test sees it.
    void suspend();
    int suspendCount() const { return suspendCount_; }
    // The system is short of memory: tells the delegate, then posts the memory-warning notification.
    void receiveMemoryWarning();
    // An incoming URL or user activity while running.
    bool openIncomingURL(const std::string& url);
    bool continueUserActivity(const UserActivity& activity);

    // Delegate classes by name, as the entry point looks them up.
    using DelegateFactory = std::function<std::shared_ptr<ApplicationDelegate>()>;
    static void registerDelegateClass(const std::string& className, DelegateFactory factory);
    static std::shared_ptr<ApplicationDelegate> makeDelegate(const std::string& className);

    // Back to the state of a fresh process (tests).
    void resetForTesting();

private:
    Application() = default;
    void setState(State s) { state_ = s; }

    std::shared_ptr<ApplicationDelegate> delegate_;
    State state_ = State::inactive;
    std::function<bool(const std::string&)> opener_;
    std::function<void()> registrar_;
    std::function<void()> unregistrar_;
    std::function<bool(const std::string&)> canOpen_;
    std::vector<std::string> opened_;
    bool registered_ = false;
    int suspendCount_ = 0;
};

// Options of the headless run, read from the arguments: "--settle <seconds>" (how long the
// main queue must stay quiet before the run ends, default 0.5), "--max-run <seconds>" (default 30),
// "--run-forever" (until stopMain), "--no-describe" (don't print the key window).
struct ApplicationRunOptions {
    double settleSeconds = 0.5;
    double maxRunSeconds = 30;
    bool runForever = false;
    bool describeKeyWindow = true;
    static ApplicationRunOptions fromArguments(int argc, char** argv);
};

// The process entry: creates the registered delegate class, launches, becomes active, runs the
// main run loop (until quiet, or until stopped), prints the key window and returns the exit code
// (1 when the delegate class is unknown).
int ApplicationMain(int argc, char** argv, const std::string& delegateClassName);

}  // namespace sdk
