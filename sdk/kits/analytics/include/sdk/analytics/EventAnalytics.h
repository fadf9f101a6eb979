// EventAnalytics.h — the outside event-analytics client: named events with parameters, user
// properties, the user id and screen views.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/PropertyValue.h>

namespace sdk::analytics {

// The one configuration call of the outside services (remote configuration, event analytics,
// crash reporting, push-token messaging), made once at launch before any of them is used.
class ServicesPlatform {
public:
    static void configure();
    static bool isConfigured();
    static void resetForTesting();
};

struct LoggedEvent {
    std::string name;
    PropertyDictionary parameters;
    bool operator==(const LoggedEvent&) const = default;
};

class EventAnalytics {
public:
    static constexpr std::string_view screenViewEvent = "screen_view";
    static constexpr std::string_view screenNameParameter = "screen_name";
    static constexpr std::string_view screenClassParameter = "screen_class";

    static EventAnalytics& shared();

    void logEvent(const std::string& name, const PropertyDictionary& parameters = {});
    void setUserProperty(const std::optional<std::string>& value, const std::string& forName);
    void setUserID(const std::optional<std::string>& userID);
    // Logged as the event "screen_view" with "screen_name" and "screen_class".
    void logScreenView(const std::string& screenName, const std::string& screenClass = {});

    // What it was given (secrets redacted), for tests.
    std::vector<LoggedEvent> events() const;
    std::map<std::string, std::optional<std::string>> userProperties() const;
    std::optional<std::string> userID() const;
    void resetForTesting();

private:
    mutable std::mutex mutex_;
    std::vector<LoggedEvent> events_;
    std::map<std::string, std::optional<std::string>> userProperties_;
    std::optional<std::string> userID_;
};

}  // namespace sdk::analytics
