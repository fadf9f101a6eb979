// VizAnalyticsManager.cpp — registration order, dimensions passed by value.
#include <VizCommon/VizAnalyticsManager.h>

namespace VizCommon {

// Passes screens and events on to a list of analytics back ends, together with a shared set of
// user dimensions. Back ends are called in the order they were added, and each call gets the
// dimensions held at that moment. The shared manager is created on first use and never destroyed.
VizAnalyticsManagerType& VizAnalyticsManager::shared() {
    static VizAnalyticsManager* manager = new VizAnalyticsManager();
    return *manager;
}

std::unique_ptr<VizAnalyticsManager> VizAnalyticsManager::make() {
    return std::unique_ptr<VizAnalyticsManager>(new VizAnalyticsManager());
}

// Null is ignored, but a back end added twice is called twice.
void VizAnalyticsManager::add(std::shared_ptr<VizAnalyticsProviderType> provider) {
    if (provider) providers_.push_back(std::move(provider));
}

void VizAnalyticsManager::setup() {
    for (const auto& p : providers_) p->setup();
}

void VizAnalyticsManager::track(const VizAnalyticsScreenType& screen) {
    for (const auto& p : providers_) {
        const std::string name = screen.name();  // read once per back end
        const VizAnalyticsUserDimensions copy = userDimensions_;
        p->track(name, copy);
    }
}

void VizAnalyticsManager::track(const VizAnalyticsEventType& event) {
    for (const auto& p : providers_) {
        // Copied anew for each back end, so none is handed the manager's own map.
        const VizAnalyticsUserDimensions copy = userDimensions_;
        p->track(event, copy);
    }
}

// Merges into the present map: {a: 1, b: 2} with {b: 3} added becomes {a: 1, b: 3}.
void VizAnalyticsManager::addUserDimensions(const VizAnalyticsUserDimensions& map) {
    for (const auto& [key, value] : map) userDimensions_[key] = value;
}

void VizAnalyticsManager::addUserDimension(const VizAnalyticsDimensionKey& key, std::any value) {
    userDimensions_[key] = std::move(value);
}

void VizAnalyticsManager::clearUserDimensions() { userDimensions_.clear(); }

}  // namespace VizCommon
