// UserNotificationCenter.h — the user-notification centre: authorisation, settings, categories,
// pending and delivered notifications, the badge, and the delegate that presents and answers them.
//
// There is no person to ask: the answer to the first authorisation request comes from a policy
// that a test (or the run command) sets; without one the request is granted. The answer is kept
// under the data root, so a later run is not asked again. Completions of the centre's requests run
// on a background queue, as the platform's do (callers return to the main queue themselves); the
// delegate is called on the main queue. A test drives the outside: it delivers notifications
// (`simulateDelivery`) and the user's answers to them (`simulateResponse`).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

// What the application asks to be allowed to do (a bit set).
enum class AuthorizationOptions : unsigned {
    none = 0,
    badge = 1,
    sound = 2,
    alert = 4,
    carPlay = 8,
    criticalAlert = 16,
    providesAppNotificationSettings = 32,
    provisional = 64,
};
constexpr AuthorizationOptions operator|(AuthorizationOptions a, AuthorizationOptions b) {
    return static_cast<AuthorizationOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contains(AuthorizationOptions set, AuthorizationOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) == static_cast<unsigned>(option);
}
constexpr unsigned rawValue(AuthorizationOptions o) { return static_cast<unsigned>(o); }

// How a notification that arrives while the application is in front is shown (a bit set).
enum class PresentationOptions : unsigned { none = 0, badge = 1, sound = 2, alert = 4, list = 8, banner = 16 };
constexpr PresentationOptions operator|(PresentationOptions a, PresentationOptions b) {
    return static_cast<PresentationOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contains(PresentationOptions set, PresentationOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) == static_cast<unsigned>(option);
}
constexpr unsigned rawValue(PresentationOptions o) { return static_cast<unsigned>(o); }

enum class AuthorizationStatus { notDetermined = 0, denied = 1, authorized = 2, provisional = 3, ephemeral = 4 };
int rawValue(AuthorizationStatus s);
std::optional<AuthorizationStatus> authorizationStatusFromRawValue(int raw);

enum class NotificationSetting { notSupported = 0, disabled = 1, enabled = 2 };
enum class AlertStyle { none = 0, banner = 1, alert = 2 };

struct NotificationSettings {
    AuthorizationStatus authorizationStatus = AuthorizationStatus::notDetermined;
    NotificationSetting alertSetting = NotificationSetting::disabled;
    NotificationSetting badgeSetting = NotificationSetting::disabled;
    NotificationSetting soundSetting = NotificationSetting::disabled;
    NotificationSetting notificationCenterSetting = NotificationSetting::disabled;
    NotificationSetting lockScreenSetting = NotificationSetting::disabled;
    AlertStyle alertStyle = AlertStyle::none;
    bool operator==(const NotificationSettings&) const = default;
};

// A button of a notification (options: 1 authentication required, 2 destructive, 4 foreground).
struct NotificationAction {
    std::string identifier;
    std::string title;
    unsigned options = 0;
    bool operator==(const NotificationAction&) const = default;
};

struct NotificationCategory {
    std::string identifier;
    std::vector<NotificationAction> actions;
    std::vector<std::string> intentIdentifiers;
    unsigned options = 0;
    bool operator==(const NotificationCategory&) const = default;
};

struct NotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    std::optional<int> badge;
    std::optional<std::string> sound;  // "default" for the default sound
    PropertyDictionary userInfo;
    std::string categoryIdentifier;
    std::string threadIdentifier;
    bool operator==(const NotificationContent&) const = default;
};

// When a request is delivered: after a time interval on the shared clock, or (push) as the
// system delivers it. A request without a trigger is delivered at once.
struct NotificationTrigger {
    enum class Kind { timeInterval, push };
    Kind kind = Kind::timeInterval;
    double timeInterval = 0;
    bool repeats = false;
    bool operator==(const NotificationTrigger&) const = default;

    static NotificationTrigger after(double seconds, bool repeats = false) {
        return {Kind::timeInterval, seconds, repeats};
    }
    static NotificationTrigger push() { return {Kind::push, 0, false}; }
};

struct NotificationRequest {
    std::string identifier;
    NotificationContent content;
    std::optional<NotificationTrigger> trigger;
    bool operator==(const NotificationRequest&) const = default;
};

// A delivered notification.
struct UserNotification {
    Date date;
    NotificationRequest request;
    bool operator==(const UserNotification&) const = default;
};

struct NotificationResponse {
    static constexpr std::string_view defaultActionIdentifier = "NotificationDefaultActionIdentifier";
    static constexpr std::string_view dismissActionIdentifier = "NotificationDismissActionIdentifier";

    UserNotification notification;
    std::string actionIdentifier = std::string(defaultActionIdentifier);
    std::optional<std::string> userText;  // the text typed into a text-input action
    bool operator==(const NotificationResponse&) const = default;
};

class UserNotificationCenter;

// Told, on the main queue, about notifications that arrive in front and about the user's answers.
// Each completion handler must be called once; the defaults call it at once.
class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual void willPresent(UserNotificationCenter& center, const UserNotification& notification,
                             std::function<void(PresentationOptions)> completionHandler);
    virtual void didReceive(UserNotificationCenter& center, const NotificationResponse& response,
                            std::function<void()> completionHandler);
    virtual void openSettingsFor(UserNotificationCenter& center, const std::optional<UserNotification>& notification);
};

class UserNotificationCenter {
public:
    // The person's answer to the first authorisation request.
    struct AuthorizationAnswer {
        bool granted = true;
        std::optional<Error> error;
    };
    using AuthorizationPolicy = std::function<AuthorizationAnswer(AuthorizationOptions)>;

    // One presentation of a notification that arrived while the application was in front.
    struct Presentation {
        UserNotification notification;
        PresentationOptions options = PresentationOptions::none;
        bool operator==(const Presentation&) const = default;
    };

    static UserNotificationCenter& current();

    // --- The application's side ---

    std::weak_ptr<UserNotificationCenterDelegate> delegate() const;
    void setDelegate(const std::shared_ptr<UserNotificationCenterDelegate>& delegate);

    // The first request asks the policy; later ones answer with the stored decision (granted when
    // authorised). Options with `provisional` are granted quietly without asking.
    void requestAuthorization(AuthorizationOptions options,
                              std::function<void(bool granted, const std::optional<Error>& error)> completionHandler);
    void getNotificationSettings(std::function<void(const NotificationSettings&)> completionHandler);

    // Categories are a set by identifier: a later category of the same identifier replaces the earlier.
    void setNotificationCategories(const std::vector<NotificationCategory>& categories);
    void getNotificationCategories(std::function<void(const std::vector<NotificationCategory>&)> completionHandler);

    // Schedules a request; a request with the identifier of a pending one replaces it. An empty
    // identifier or a repeating trigger under 60 seconds is refused with an error.
    void add(const NotificationRequest& request,
             std::function<void(const std::optional<Error>&)> completionHandler = nullptr);
    void getPendingNotificationRequests(std::function<void(const std::vector<NotificationRequest>&)> completionHandler);
    void removePendingNotificationRequests(const std::vector<std::string>& identifiers);
    void removeAllPendingNotificationRequests();
    void getDeliveredNotifications(std::function<void(const std::vector<UserNotification>&)> completionHandler);
    void removeDeliveredNotifications(const std::vector<std::string>& identifiers);
    void removeAllDeliveredNotifications();

    // The application icon's badge (0 hides it).
    void setBadgeCount(int count, std::function<void(const std::optional<Error>&)> completionHandler = nullptr);
    int badgeCount() const;

    // --- The system's side (tests and the run command) ---

    void setAuthorizationPolicy(AuthorizationPolicy policy);
    // Sets the stored decision directly (as if the person had answered in an earlier run).
    void setAuthorizationStatus(AuthorizationStatus status,
                                AuthorizationOptions options = AuthorizationOptions::alert | AuthorizationOptions::sound |
                                                               AuthorizationOptions::badge);
    AuthorizationStatus authorizationStatus() const;
    // Every authorisation request in order, and how many of them asked the policy.
    std::vector<AuthorizationOptions> authorizationRequests() const;
    int authorizationPrompts() const;

    // Whether the application is in front (then the delegate decides how a notification shows).
    void setApplicationInForeground(bool inForeground);

    // Delivers a notification now, as the system does with a push or a fired trigger: dropped
    // unless authorised; in front, the delegate's willPresent decides whether it is shown.
    void simulateDelivery(const NotificationRequest& request);
    // The person taps a delivered (or any) notification, or one of its actions; the delegate's
    // didReceive is called on the main queue. Returns false when there is no delegate.
    bool simulateResponse(const NotificationResponse& response);
    // Responses whose completion handler the delegate has called.
    int completedResponses() const;

    std::vector<NotificationCategory> notificationCategories() const;
    std::vector<NotificationRequest> pendingRequests() const;
    std::vector<UserNotification> deliveredNotifications() const;
    std::vector<Presentation> presentations() const;

private:
    UserNotificationCenter() = default;
};

}  // namespace sdk
