// EventAnalytics.cpp — the event-analytics recorder.
#include <sdk/analytics/EventAnalytics.h>

#include <sdk/analytics/AnalyticsLog.h>
#include <sdk/foundation/JSON.h>

#include <atomic>

namespace sdk::analytics {
namespace {

// Keeps named events, user properties and the user id in memory and mirrors each call to
// AnalyticsLog. Values of parameters and properties are redacted before they are kept; screen
// views are turned into ordinary events and take the same path. The log is written before mutex_
// is taken, so the lock covers just the change to the kept state. The platform's configured flag
// is separate process-wide state that EventAnalytics does not read.
constexpr const char* kService = "eventAnalytics";
std::atomic<bool> configured{false};

// The parameters as kept: secrets replaced, as in the log.
PropertyDictionary redacted(const PropertyDictionary& parameters) {
    // Redaction works on JSON, so the dictionary goes there and back. If the result is not a
    // dictionary, the event is kept with no parameters.
    auto value = json::toPropertyValue(AnalyticsLog::redact(toJson(parameters)));
    if (value && value->dictionary()) return *value->dictionary();
    return {};
}

std::optional<std::string> redactedValue(const std::string& key, const std::optional<std::string>& value) {
    // An absent value stays absent, even under a secret key, so clearing a property is not
    // mistaken for setting one.
    if (!value) return value;
    if (AnalyticsLog::isSecretKey(key)) return std::string(AnalyticsLog::redacted);
    return AnalyticsLog::redactText(*value);
}

}  // namespace

void ServicesPlatform::configure() {
    // exchange returns the previous value, so of several calls, even simultaneous ones, just the
    // first writes the entry.
    if (!configured.exchange(true)) AnalyticsLog::shared().record("platform", "configure", nlohmann::json::object());
}
bool ServicesPlatform::isConfigured() { return configured.load(); }
void ServicesPlatform::resetForTesting() { configured = false; }

EventAnalytics& EventAnalytics::shared() {
    // Kept for the whole process: screens torn down at exit still report to it.
    static EventAnalytics* analytics = new EventAnalytics;
    return *analytics;
}

void EventAnalytics::logEvent(const std::string& name, const PropertyDictionary& parameters) {
    LoggedEvent e{name, redacted(parameters)};
    AnalyticsLog::shared().record(kService, "event", {{"name", name}, {"parameters", toJson(parameters)}});
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(e));
}

void EventAnalytics::setUserProperty(const std::optional<std::string>& value, const std::string& forName) {
    auto kept = redactedValue(forName, value);
    AnalyticsLog::shared().record(kService, "userProperty",
                                  {{"name", forName}, {"value", kept ? nlohmann::json(*kept) : nlohmann::json(nullptr)}});
    std::lock_guard lock(mutex_);
    // Clearing a property keeps its name with an empty value instead of erasing it, so
    // userProperties() shows that it was cleared.
    userProperties_[forName] = kept;
}

void EventAnalytics::setUserID(const std::optional<std::string>& userID) {
    AnalyticsLog::shared().record(kService, "userID", {{"userID", userID ? nlohmann::json(*userID) : nlohmann::json(nullptr)}});
    std::lock_guard lock(mutex_);
    userID_ = userID;
}

// Takes no lock itself, since logEvent does. For "Home" without a class the parameters are
// {"screen_name": "Home"}; the class key is left out rather than sent empty.
void EventAnalytics::logScreenView(const std::string& screenName, const std::string& screenClass) {
    PropertyDictionary parameters{{std::string(screenNameParameter), screenName}};
    if (!screenClass.empty()) parameters[std::string(screenClassParameter)] = screenClass;
    logEvent(std::string(screenViewEvent), parameters);
}

std::vector<LoggedEvent> EventAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::map<std::string, std::optional<std::string>> EventAnalytics::userProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

std::optional<std::string> EventAnalytics::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

void EventAnalytics::resetForTesting() {
    std::lock_guard lock(mutex_);
    events_.clear();
    userProperties_.clear();
    userID_.reset();
}

}  // namespace sdk::analytics
