// AnalyticsProvider.cpp — impersonation parameters and the hand-over to the event-analytics client.
#include <VirazEdad/AnalyticsProvider.h>

#include <sdk/analytics/AnalyticsLog.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/foundation/JSON.h>

#include <VirazEdad/Logger.h>

namespace VirazEdad {

// The client gets the parameters as given, while the log gets a redacted copy. The event goes out
// before the mute check, so muting silences the log line and skips building its JSON, but does not
// stop the event.
void EventAnalyticsService::logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) {
    sdk::analytics::EventAnalytics::shared().logEvent(name, parameters);
    if (Logger::isMuted()) return;
    Logger::info("Analytics event: " + name + ", with parameters: " +
                 sdk::json::dump(sdk::analytics::AnalyticsLog::redact(
                     sdk::json::fromPropertyValue(sdk::PropertyValue(parameters)))));
}

AnalyticsProviderInput& AnalyticsProvider::shared() {
    static AnalyticsProvider instance;
    return instance;
}

AnalyticsProvider::AnalyticsProvider(std::shared_ptr<AnalyticsProtocol> service)
    : service(service ? std::move(service) : std::make_shared<EventAnalyticsService>()) {}

void AnalyticsProvider::logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) {
    auto marker = parameters.find(std::string(impersonatedKey));
    // The marker counts only as the text "true"; a Boolean true or the text "TRUE" leaves the
    // event as it was.
    bool impersonating = marker != parameters.end() && marker->second.string() && *marker->second.string() == "true";
    if (!service) return;
    if (!impersonating) {
        service->logEvent(name, parameters);
        return;
    }
    // Works on a copy so the stored set stays unchanged. The event's own values are written last
    // and win: stored {a:1, b:2} with event {b:3} sends {a:1, b:3}.
    sdk::PropertyDictionary merged = impersonatedParameters;
    for (const auto& [key, value] : parameters) merged[key] = value;
    service->logEvent(name, merged);
}

// Replaces the whole stored set instead of adding to it, so an empty map clears it. A key without
// a value is kept with an empty PropertyValue.
void AnalyticsProvider::setImpersonatedParameters(
    const std::map<std::string, std::optional<sdk::PropertyValue>>& parameters) {
    sdk::PropertyDictionary replacement;
    for (const auto& [key, value] : parameters) replacement[key] = value.value_or(sdk::PropertyValue());
    impersonatedParameters = std::move(replacement);
}

}  // namespace VirazEdad
