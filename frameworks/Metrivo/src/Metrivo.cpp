// Metrivo.cpp — the factory's distinct kinds, the tracker's fan-out and the adapter's back end.
#include <Metrivo/Metrivo.h>

namespace Metrivo {

// Turns a list of back-end kinds into a tracker and carries each call down to the adapter's
// functions. The factory builds one provider per kind it holds, the tracker calls its providers in
// order, and a provider calls the adapter through function pointers. A null pointer makes that
// call do nothing.
void EventAnalyticsProvider::track(const std::string& eventName, const MetrivoParams& params) {
    if (eventAnalytics_.logEvent) eventAnalytics_.logEvent(eventName, std::optional<MetrivoParams>(params));
}

void EventAnalyticsProvider::setUserProperties(const std::string& with, const std::optional<std::string>& value) {
    // The order flips here: trackers take the name first, adapters the value first.
    if (eventAnalytics_.setUserProperty) eventAnalytics_.setUserProperty(value, with);
}

void MetrivoTracker::track(const std::string& eventName, const MetrivoParams& params) {
    for (const auto& provider : providers_) provider->track(eventName, params);
}

void MetrivoTracker::setUserProperties(const std::string& with, const std::optional<std::string>& value) {
    for (const auto& provider : providers_) provider->setUserProperties(with, value);
}

// getDistinctElements reads no member, so it can run while analyticsTypes_ is still being
// initialised.
MetrivoFactory::MetrivoFactory(const std::vector<MetrivoType>& providers)
    : analyticsTypes_(getDistinctElements(providers)) {}

std::shared_ptr<MetrivoTrackerProtocol> MetrivoFactory::create() {
    std::vector<std::shared_ptr<MetrivoProviderProtocol>> providers;
    providers.reserve(analyticsTypes_.size());
    for (const auto& type : analyticsTypes_) {
        providers.push_back(std::make_shared<EventAnalyticsProvider>(type.eventAnalyticsType()));
    }
    return std::make_shared<MetrivoTracker>(std::move(providers));
}

std::vector<MetrivoType> MetrivoFactory::getDistinctElements(const std::vector<MetrivoType>& with) const {
    std::vector<MetrivoType> kept;
    for (const auto& type : with) {
        // Since all kinds compare equal, {First, Second} is reduced to {First}.
        if (!contains(type, kept)) kept.push_back(type);
    }
    return kept;
}

bool MetrivoFactory::contains(const MetrivoType& metrivoType, const std::vector<MetrivoType>& providers) const {
    for (const auto& p : providers) {
        if (p == metrivoType) return true;
    }
    return false;
}

}  // namespace Metrivo
