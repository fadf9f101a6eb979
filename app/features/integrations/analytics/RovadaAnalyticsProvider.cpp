// RovadaAnalyticsProvider.cpp — framework records as event-analytics calls.
#include "features/integrations/analytics/RovadaAnalyticsProvider.h"

#include "platform/authentication/login/LoginMetrivoManager.h"
#include "platform/shell/ZVConfig.h"

namespace Zadovov {

// Turns the records of two frameworks into calls on the event-analytics tracker. The two event
// overloads of track end in event(), which picks the facade constant and builds the parameters;
// the two screen view overloads end in screenView(), which hands over to LoginMetrivoManager. The
// shared instance is built without a tracker, so its events look one up at each call.
std::shared_ptr<RovadaAnalyticsProvider> RovadaAnalyticsProvider::shared() {
    static auto provider = std::make_shared<RovadaAnalyticsProvider>(nullptr);
    return provider;
}

// A raw value of 9 goes straight to selectContent. A value up to 8 is looked up, and one the
// facade does not know ends there too.
Metrivo::MetrivoEventsConstants RovadaAnalyticsProvider::eventConstant(
    std::optional<RovadaCore::AnalyticEvent::AnalyticsEventsConstantType> type) {
    if (!type) return Metrivo::MetrivoEventsConstants::selectContent;
    const auto raw = static_cast<int>(RovadaCore::AnalyticEvent::rawValue(*type));
    if (raw > 8) return Metrivo::MetrivoEventsConstants::selectContent;
    return Metrivo::metrivoEventsConstants::fromRawValue(raw).value_or(Metrivo::MetrivoEventsConstants::selectContent);
}

// Category, action and label come from the event itself. Content type, item id and status come
// from its optional parameters, so they are empty when the whole block or just the one field is
// absent.
Metrivo::MetrivoParams RovadaAnalyticsProvider::parameters(const RovadaCore::AnalyticEvent& event) {
    using K = Metrivo::MetrivoParamsKeysConstants;
    auto key = [](K k) { return std::string(Metrivo::metrivoParamsKeysConstants::rawValue(k)); };
    auto optional = [](const std::optional<std::string>& value) { return value ? std::any(*value) : std::any(); };
    const auto& p = event.parameters;
    Metrivo::MetrivoParams params;
    params[key(K::contentType)] = p ? optional(p->contentType) : std::any();
    params[key(K::category)] = event.category;
    params[key(K::action)] = event.action;
    params[key(K::label)] = event.label;
    params[key(K::itemId)] = p ? optional(p->itemID) : std::any();
    params[std::string(statusParam)] = p ? optional(p->status) : std::any();
    // Keeps the number's kind: an integer 3 goes out as an integer, 3.5 as a double.
    params[std::string(valueParam)] = event.value.isInteger() ? std::any(event.value.integerValue())
                                                              : std::any(event.value.doubleValue());
    return params;
}

// Passes on the tracker given at construction, which is null for the shared instance. A missing
// class name becomes an empty string.
void RovadaAnalyticsProvider::screenView(const std::string& name, const std::optional<std::string>& className) {
    LoginMetrivoManager(tracker_).logScreenView(name, className.value_or(""));
}

std::shared_ptr<Metrivo::MetrivoTrackerProtocol> RovadaAnalyticsProvider::tracker() const {
    return tracker_ ? tracker_ : eventAnalyticsTracker();
}

void RovadaAnalyticsProvider::event(const RovadaCore::AnalyticEvent& event) {
    // Resolved once into a local, so the null check and the call concern the same tracker.
    const auto tracker = this->tracker();
    if (!tracker) return;
    tracker->track(std::string(Metrivo::metrivoEventsConstants::event(eventConstant(event.constantType))), parameters(event));
}

void RovadaAnalyticsProvider::track(const RovadaCore::AnalyticScreenView& view) { screenView(view.name(), view.className); }
void RovadaAnalyticsProvider::track(const RovadaCore::AnalyticEventConvertible& e) { event(e.asAnalyticEvent()); }
void RovadaAnalyticsProvider::track(const Rovada::RovadaAnalyticScreenView& view) { screenView(view.name(), view.className); }
void RovadaAnalyticsProvider::track(const Rovada::RovadaAnalyticEvent& e) { event(e.getAnalyticEvent()); }

}  // namespace Zadovov
