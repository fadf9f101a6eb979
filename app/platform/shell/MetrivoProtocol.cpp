// MetrivoProtocol.cpp — the event-analytics back end as Metrivo's adapter type, and its tracker.
#include "platform/shell/MetrivoProtocol.h"

#include <sdk/analytics/EventAnalytics.h>

#include "platform/shell/ZVFeature.h"

namespace Zadovov {

namespace {

// The event-analytics client as Metrivo's adapter type.
struct EventAnalyticsAdapter {
    // Passes Metrivo's events and user properties on to the shared event-analytics client, through
    // one tracker built around this adapter. Parameters are converted one by one on the way.
    static void logEvent(const std::string& name, const std::optional<Metrivo::MetrivoParams>& parameters) {
        sdk::PropertyDictionary out;
        if (parameters) {
            for (const auto& [key, value] : *parameters) {
                // A value with no property equivalent is left out; the event still goes, with an
                // empty dictionary if nothing remains.
                if (auto p = propertyValueFromAny(value)) out.emplace(key, std::move(*p));
            }
        }
        sdk::analytics::EventAnalytics::shared().logEvent(name, out);
    }
    static void setUserProperty(const std::optional<std::string>& value, const std::string& forName) {
        sdk::analytics::EventAnalytics::shared().setUserProperty(value, forName);
    }
};

}  // namespace

const std::shared_ptr<Metrivo::MetrivoTrackerProtocol>& eventAnalyticsTracker() {
    // Built on the first call, once even with concurrent callers; later calls return a reference
    // to the same pointer.
    static const std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker =
        Metrivo::MetrivoFactory({Metrivo::MetrivoType::eventAnalytics<EventAnalyticsAdapter>()}).create();
    return tracker;
}

}  // namespace Zadovov
