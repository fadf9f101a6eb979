// UserNotificationCenter.cpp — authorisation answers, scheduling and delivery of user notifications.
#include <sdk/system/UserNotificationCenter.h>

#include <algorithm>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

#include "DataRootScoped.h"

namespace sdk {

// Runs the life of user notifications: permission, scheduling, delivery and the delegate's
// answers. add() puts a request in the pending list and sets a timer on the main queue; when it
// fires, deliver() either lists the notification as delivered or asks the delegate how to present
// it. Everything is kept in one CenterState per data root under its mutex, and of that only the
// permission answer is written to disk. Delegate calls and completion handlers run outside the
// lock, since they may call back into the centre.
void UserNotificationCenterDelegate::willPresent(UserNotificationCenter&, const UserNotification&,
                                                 std::function<void(PresentationOptions)> completionHandler) {
    // A delegate that doesn't override this keeps foreground notifications out of the delivered
    // list, though the presentation is still recorded.
    if (completionHandler) completionHandler(PresentationOptions::none);
}
void UserNotificationCenterDelegate::didReceive(UserNotificationCenter&, const NotificationResponse&,
                                                std::function<void()> completionHandler) {
    // Completing at once lets the response be counted even when the delegate does nothing with it.
    if (completionHandler) completionHandler();
}
void UserNotificationCenterDelegate::openSettingsFor(UserNotificationCenter&, const std::optional<UserNotification>&) {}

int rawValue(AuthorizationStatus s) { return static_cast<int>(s); }

// Guards the cast for numbers from outside, such as the saved file: 0 to 4 are accepted, while -1
// and 5 give nothing.
std::optional<AuthorizationStatus> authorizationStatusFromRawValue(int raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<AuthorizationStatus>(raw);
}

namespace {

constexpr const char* kAuthorizationFile = "notification-authorization.json";
constexpr const char* kErrorDomain = "UNErrorDomain";

// The generation tells apart requests that share an identifier. A timer remembers the generation
// it was set for and does nothing once that one has left the pending list.
struct PendingRequest {
    NotificationRequest request;
    long generation = 0;
};

struct CenterState {
    mutable std::mutex mutex;
    // Weak, so the centre doesn't keep the delegate alive; once its owner lets go, the centre acts
    // as if none were set.
    std::weak_ptr<UserNotificationCenterDelegate> delegate;
    UserNotificationCenter::AuthorizationPolicy policy;
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    AuthorizationOptions grantedOptions = AuthorizationOptions::none;
    // Holds the options of every call to requestAuthorization(), while prompts counts only those
    // calls that had to ask.
    std::vector<AuthorizationOptions> requests;
    int prompts = 0;
    std::vector<NotificationCategory> categories;
    std::vector<PendingRequest> pending;
    long nextGeneration = 1;
    // Delivered holds what was shown or arrived in the background; presentations holds each answer
    // of the delegate, including those that show nothing.
    std::vector<UserNotification> delivered;
    std::vector<UserNotificationCenter::Presentation> presentations;
    int badge = 0;
    bool inForeground = true;
    int completedResponses = 0;

    // Restores the status and options saved for this data root. It runs while
    // DataRootScoped::get() holds its own mutex, so it must not call state(), which would lock
    // that mutex again.
    CenterState() {
        auto text = FileManager::stringContents(detail::systemStatePath(kAuthorizationFile));
        if (!text) return;
        auto parsed = json::parse(*text);
        // An unreadable record counts as no answer yet; it is replaced by the next answer.
        if (!parsed || !parsed.value().is_object()) return;
        const auto& j = parsed.value();
        if (j.contains("status") && j["status"].is_number_integer()) {
            // A number outside the known range leaves the status at notDetermined.
            if (auto s = authorizationStatusFromRawValue(j["status"].get<int>())) status = *s;
        }
        // Options are read only from a non-negative whole number; anything else leaves them at
        // none.
        if (j.contains("options") && j["options"].is_number_unsigned()) {
            grantedOptions = static_cast<AuthorizationOptions>(j["options"].get<unsigned>());
        }
    }

    // Called with the mutex held.
    void save() const {
        json::Json j = {{"status", rawValue(status)}, {"options", rawValue(grantedOptions)}};
        // The directory is the path up to its last slash and is created first, as a fresh data
        // root may not have it. Failures are ignored, and the answer then holds in memory only.
        auto path = detail::systemStatePath(kAuthorizationFile);
        (void)FileManager::createDirectory(path.substr(0, path.rfind('/')));
        (void)FileManager::writeAtomically(path, json::dump(j));
    }

    // Provisional and ephemeral permission count as much as a full one, both for delivery and for
    // the settings.
    bool isAuthorized() const {
        return status == AuthorizationStatus::authorized || status == AuthorizationStatus::provisional ||
               status == AuthorizationStatus::ephemeral;
    }
};

detail::DataRootScoped<CenterState>& scoped() {
    static auto* s = new detail::DataRootScoped<CenterState>();
    return *s;
}
std::shared_ptr<CenterState> state() { return scoped().get(); }

// An option is enabled only if notifications are allowed at all and it was among the granted
// options.
NotificationSetting setting(const CenterState& s, AuthorizationOptions option) {
    return s.isAuthorized() && contains(s.grantedOptions, option) ? NotificationSetting::enabled
                                                                  : NotificationSetting::disabled;
}

// Options that include none of these three, such as none, leave the notification out of the
// delivered list.
bool isShown(PresentationOptions o) {
    return contains(o, PresentationOptions::alert) || contains(o, PresentationOptions::banner) ||
           contains(o, PresentationOptions::list);
}

// Delivery happens on the main queue, where the delegate is called.
void deliver(const std::shared_ptr<CenterState>& s, const NotificationRequest& request) {
    UserNotification notification{Date::now(), request};
    std::shared_ptr<UserNotificationCenterDelegate> delegate;
    bool inForeground = false;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        // Permission is checked at delivery, not when the request is added. Without it the
        // notification is dropped and the badge stays as it was.
        if (!s->isAuthorized()) return;
        // The badge is set before the foreground test, so it changes even when the notification is
        // not shown. The test is for presence, so a badge of 0 clears the count.
        if (request.content.badge && contains(s->grantedOptions, AuthorizationOptions::badge)) {
            s->badge = *request.content.badge;
        }
        inForeground = s->inForeground;
        delegate = s->delegate.lock();
        // In the background the notification is listed directly, without asking the delegate.
        if (!inForeground) {
            s->delivered.push_back(notification);
            return;
        }
    }
    if (!delegate) return;  // in front without a delegate: not shown
    // Shared by all copies of the completion, so a second call changes nothing.
    auto called = std::make_shared<bool>(false);
    std::weak_ptr<CenterState> weak = s;
    // Called after the lock is released: the delegate may complete at once, as the default one
    // does, and the completion takes the same mutex.
    delegate->willPresent(UserNotificationCenter::current(), notification,
                          [weak, notification, called](PresentationOptions options) {
                              if (*called) return;
                              *called = true;
                              auto st = weak.lock();
                              if (!st) return;
                              std::lock_guard<std::mutex> lock(st->mutex);
                              st->presentations.push_back({notification, options});
                              if (isShown(options)) st->delivered.push_back(notification);
                          });
}

// Sets one timer for one generation. A request without a trigger goes out with a delay of 0, still
// through the main queue and not inside add().
void schedule(const std::shared_ptr<CenterState>& s, const NotificationRequest& request, long generation) {
    std::weak_ptr<CenterState> weak = s;
    double delay = request.trigger ? request.trigger->timeInterval : 0;
    DispatchQueue::main().asyncAfter(delay, [weak, request, generation] {
        auto st = weak.lock();
        if (!st) return;
        bool repeats = false;
        {
            std::lock_guard<std::mutex> lock(st->mutex);
            auto it = std::find_if(st->pending.begin(), st->pending.end(), [&](const PendingRequest& p) {
                return p.generation == generation;
            });
            // Timers are not cancelled. If "a" is added twice, the first timer holds generation 1,
            // finds only generation 2 in the list and ends here.
            if (it == st->pending.end()) return;  // removed or replaced meanwhile
            repeats = request.trigger && request.trigger->repeats;
            // A repeating request stays pending under the same generation, so removing it also
            // ends the repetition at the next firing.
            if (!repeats) st->pending.erase(it);
        }
        // Outside the lock, because deliver() takes it itself.
        deliver(st, request);
        // The next interval is counted from this delivery, not from the time the request was
        // added.
        if (repeats) schedule(st, request, generation);
    });
}

template <class F>
void onBackground(F&& f) {
    DispatchQueue::global().async(std::forward<F>(f));
}

}  // namespace

UserNotificationCenter& UserNotificationCenter::current() {
    static auto* center = new UserNotificationCenter();
    return *center;
}

std::weak_ptr<UserNotificationCenterDelegate> UserNotificationCenter::delegate() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->delegate;
}

void UserNotificationCenter::setDelegate(const std::shared_ptr<UserNotificationCenterDelegate>& delegate) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    // Delivery reads the delegate when the timer fires, so a change also affects requests that are
    // already pending.
    s->delegate = delegate;
}

// Asks only while the status is undetermined. A provisional request is granted without asking; any
// other goes to the policy, and a decision is saved so that later calls and later starts with this
// data root don't ask again.
void UserNotificationCenter::requestAuthorization(
    AuthorizationOptions options, std::function<void(bool granted, const std::optional<Error>& error)> completionHandler) {
    auto s = state();
    bool granted = false;
    std::optional<Error> error;
    AuthorizationPolicy policy;
    bool ask = false;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        s->requests.push_back(options);
        if (s->status == AuthorizationStatus::notDetermined) {
            if (contains(options, AuthorizationOptions::provisional)) {
                s->status = AuthorizationStatus::provisional;
                s->grantedOptions = options;
                s->save();
            } else {
                ask = true;
                ++s->prompts;
                // Copied under the lock so that it can be called outside it, even if
                // setAuthorizationPolicy() replaces it meanwhile.
                policy = s->policy;
            }
        }
    }
    if (ask) {
        // The policy stands for the person: it runs outside the lock, on the caller's thread.
        AuthorizationAnswer answer = policy ? policy(options) : AuthorizationAnswer{};
        std::lock_guard<std::mutex> lock(s->mutex);
        if (answer.error) {
            error = answer.error;  // no decision was made; the next request asks again
        } else if (s->status == AuthorizationStatus::notDetermined) {
            s->status = answer.granted ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
            s->grantedOptions = answer.granted ? options : AuthorizationOptions::none;
            s->save();
        }
    }
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        // Reports whether notifications are allowed, not whether these options were granted. After
        // a grant for alerts, a request for sound answers true but leaves the granted options
        // unchanged.
        granted = !error && s->isAuthorized();
    }
    if (!completionHandler) return;
    // The completion runs on the global queue, not on the caller's thread, so it must not count on
    // being on the main queue.
    onBackground([completionHandler, granted, error] { completionHandler(granted, error); });
}

void UserNotificationCenter::getNotificationSettings(std::function<void(const NotificationSettings&)> completionHandler) {
    auto s = state();
    NotificationSettings settings;
    {
        // All settings come from one locked section, so they describe the same moment. Alert,
        // badge and sound depend on the granted options, the other two just on being authorised.
        std::lock_guard<std::mutex> lock(s->mutex);
        settings.authorizationStatus = s->status;
        settings.alertSetting = setting(*s, AuthorizationOptions::alert);
        settings.badgeSetting = setting(*s, AuthorizationOptions::badge);
        settings.soundSetting = setting(*s, AuthorizationOptions::sound);
        settings.notificationCenterSetting =
            s->isAuthorized() ? NotificationSetting::enabled : NotificationSetting::disabled;
        settings.lockScreenSetting = settings.notificationCenterSetting;
        settings.alertStyle = settings.alertSetting == NotificationSetting::enabled ? AlertStyle::banner : AlertStyle::none;
    }
    if (!completionHandler) return;
    onBackground([completionHandler, settings] { completionHandler(settings); });
}

void UserNotificationCenter::setNotificationCategories(const std::vector<NotificationCategory>& categories) {
    auto s = state();
    std::vector<NotificationCategory> set;
    for (const auto& c : categories) {
        // For a repeated identifier the last category wins but keeps the place of the first: A1,
        // B, A2 becomes A2, B.
        auto it = std::find_if(set.begin(), set.end(), [&](const auto& e) { return e.identifier == c.identifier; });
        if (it != set.end()) {
            *it = c;
        } else {
            set.push_back(c);
        }
    }
    std::lock_guard<std::mutex> lock(s->mutex);
    s->categories = std::move(set);
}

void UserNotificationCenter::getNotificationCategories(
    std::function<void(const std::vector<NotificationCategory>&)> completionHandler) {
    auto categories = notificationCategories();
    if (!completionHandler) return;
    onBackground([completionHandler, categories] { completionHandler(categories); });
}

void UserNotificationCenter::add(const NotificationRequest& request,
                                 std::function<void(const std::optional<Error>&)> completionHandler) {
    auto s = state();
    std::optional<Error> error;
    // Refusals are reported through the completion, and nothing is scheduled. A repeating interval
    // of 30 seconds is refused and one of 60 accepted; without repetition 30 is fine, but a
    // negative interval is not.
    if (request.identifier.empty()) {
        error = Error{kErrorDomain, 1, "The notification request has no identifier.", {}};
    } else if (request.trigger && request.trigger->kind == NotificationTrigger::Kind::timeInterval &&
               ((request.trigger->repeats && request.trigger->timeInterval < 60) || request.trigger->timeInterval < 0)) {
        error = Error{kErrorDomain, 2, "The time interval must be at least 60 seconds when repeating.", {}};
    }
    if (!error) {
        long generation = 0;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            // A new request replaces a pending one with the same identifier and goes to the end of
            // the list.
            std::erase_if(s->pending, [&](const PendingRequest& p) { return p.request.identifier == request.identifier; });
            generation = s->nextGeneration++;
            s->pending.push_back({request, generation});
        }
        // The request has to be pending before the timer is set, or a timer without delay could
        // fire first, find nothing and drop it.
        schedule(s, request, generation);
    }
    if (!completionHandler) return;
    // No error means that the request was accepted; it says nothing about delivery.
    onBackground([completionHandler, error] { completionHandler(error); });
}

void UserNotificationCenter::getPendingNotificationRequests(
    std::function<void(const std::vector<NotificationRequest>&)> completionHandler) {
    auto pending = pendingRequests();
    if (!completionHandler) return;
    onBackground([completionHandler, pending] { completionHandler(pending); });
}

// Taking a request off the list is enough to stop it, since its timer looks for the generation
// there. Unknown identifiers are ignored.
void UserNotificationCenter::removePendingNotificationRequests(const std::vector<std::string>& identifiers) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    std::erase_if(s->pending, [&](const PendingRequest& p) {
        return std::find(identifiers.begin(), identifiers.end(), p.request.identifier) != identifiers.end();
    });
}

void UserNotificationCenter::removeAllPendingNotificationRequests() {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->pending.clear();
}

void UserNotificationCenter::getDeliveredNotifications(
    std::function<void(const std::vector<UserNotification>&)> completionHandler) {
    auto delivered = deliveredNotifications();
    if (!completionHandler) return;
    onBackground([completionHandler, delivered] { completionHandler(delivered); });
}

// Removes every delivered notification with one of these identifiers, as a repeating request can
// leave several.
void UserNotificationCenter::removeDeliveredNotifications(const std::vector<std::string>& identifiers) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    std::erase_if(s->delivered, [&](const UserNotification& n) {
        return std::find(identifiers.begin(), identifiers.end(), n.request.identifier) != identifiers.end();
    });
}

void UserNotificationCenter::removeAllDeliveredNotifications() {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->delivered.clear();
}

void UserNotificationCenter::setBadgeCount(int count, std::function<void(const std::optional<Error>&)> completionHandler) {
    auto s = state();
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        // Negative counts become 0. Unlike the badge of a delivered notification, this one needs
        // no permission.
        s->badge = std::max(0, count);
    }
    if (!completionHandler) return;
    onBackground([completionHandler] { completionHandler(std::nullopt); });
}

int UserNotificationCenter::badgeCount() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->badge;
}

void UserNotificationCenter::setAuthorizationPolicy(AuthorizationPolicy policy) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->policy = std::move(policy);
}

// Sets the answer directly, without the policy or a prompt. Denied and notDetermined drop the
// given options, so no granted options outlive a refusal, and the result is saved like a real
// answer.
void UserNotificationCenter::setAuthorizationStatus(AuthorizationStatus status, AuthorizationOptions options) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->status = status;
    s->grantedOptions = status == AuthorizationStatus::denied || status == AuthorizationStatus::notDetermined
                            ? AuthorizationOptions::none
                            : options;
    s->save();
}

AuthorizationStatus UserNotificationCenter::authorizationStatus() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->status;
}

std::vector<AuthorizationOptions> UserNotificationCenter::authorizationRequests() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->requests;
}

int UserNotificationCenter::authorizationPrompts() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->prompts;
}

// Read when a notification is delivered, so a request scheduled in front and due in the background
// is treated as a background one.
void UserNotificationCenter::setApplicationInForeground(bool inForeground) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->inForeground = inForeground;
}

// Skips the pending list and the trigger but not the permission check in deliver(). The queued
// block holds the state itself, so the delivery goes to the data root that was current at this
// call.
void UserNotificationCenter::simulateDelivery(const NotificationRequest& request) {
    auto s = state();
    DispatchQueue::main().async([s, request] { deliver(s, request); });
}

// Returns false if there is no delegate; true means that the response was queued for it.
bool UserNotificationCenter::simulateResponse(const NotificationResponse& response) {
    auto s = state();
    std::shared_ptr<UserNotificationCenterDelegate> delegate;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        delegate = s->delegate.lock();
    }
    if (!delegate) return false;
    std::weak_ptr<CenterState> weak = s;
    // The block owns the delegate, so it lives until it has been called. The state is held weakly,
    // since the delegate may keep the completion for long.
    DispatchQueue::main().async([delegate, response, weak] {
        auto called = std::make_shared<bool>(false);
        delegate->didReceive(UserNotificationCenter::current(), response, [weak, called] {
            if (*called) return;
            *called = true;
            if (auto st = weak.lock()) {
                std::lock_guard<std::mutex> lock(st->mutex);
                ++st->completedResponses;
            }
        });
    });
    return true;
}

// Grows when the delegate calls its completion, not when the response is handed over.
int UserNotificationCenter::completedResponses() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->completedResponses;
}

std::vector<NotificationCategory> UserNotificationCenter::notificationCategories() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->categories;
}

// Returns the requests without their generations, in the order they were added. A repeating one
// stays listed between its deliveries.
std::vector<NotificationRequest> UserNotificationCenter::pendingRequests() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    std::vector<NotificationRequest> out;
    for (const auto& p : s->pending) out.push_back(p.request);
    return out;
}

std::vector<UserNotification> UserNotificationCenter::deliveredNotifications() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->delivered;
}

std::vector<UserNotificationCenter::Presentation> UserNotificationCenter::presentations() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->presentations;
}

}  // namespace sdk
