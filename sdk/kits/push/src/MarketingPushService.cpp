// MarketingPushService.cpp — the principal marketing-push recorder.
#include <sdk/push/MarketingPushService.h>

namespace sdk::push {

// Records what the app hands to the marketing-push service and plays it back on request. Calls
// append to in-memory lists in arrival order, and the matching getters return copies, so a caller
// holds no reference into guarded state. The members are read and written under one mutex.
// performAction is where outside code runs, through handlers stored earlier by
// registerActionHandler. The shared instance is allocated once and not deleted, so it stays usable
// until the process ends.
MarketingPushService& MarketingPushService::shared() {
    static auto* service = new MarketingPushService();
    return *service;
}

void MarketingPushService::handleApplicationLaunch() {
    std::lock_guard lock(mutex_);
    launched_ = true;
}

bool MarketingPushService::hasLaunched() const {
    std::lock_guard lock(mutex_);
    return launched_;
}

void MarketingPushService::registerDeviceToken(const Data& token) {
    std::lock_guard lock(mutex_);
    token_ = token;
}

std::optional<Data> MarketingPushService::deviceToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}

void MarketingPushService::presentDynamicCategory(const PropertyDictionary& payload) {
    std::lock_guard lock(mutex_);
    categories_.push_back(payload);
}

void MarketingPushService::presentOrPerformNotification(const PropertyDictionary& payload) {
    std::lock_guard lock(mutex_);
    notifications_.push_back(payload);
}

void MarketingPushService::updateUserAttributes(const Attributes& attributes) {
    std::lock_guard lock(mutex_);
    updates_.push_back(attributes);
}

void MarketingPushService::processPushForInAppMessages(const PropertyDictionary& payload) {
    std::lock_guard lock(mutex_);
    inApp_.push_back(payload);
}

void MarketingPushService::sendPushEnabledEvent() {
    std::lock_guard lock(mutex_);
    ++pushEnabledEvents_;
}

void MarketingPushService::registerActionHandler(const std::string& name, ActionHandler handler) {
    std::lock_guard lock(mutex_);
    // A later handler under the same name replaces the earlier one.
    actions_[name] = std::move(handler);
}

bool MarketingPushService::performAction(const std::string& name, const std::optional<PropertyDictionary>& action) {
    // The handler is copied under the lock and called after it is released, so it may call back
    // into this service without locking mutex_ a second time.
    ActionHandler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = actions_.find(name);
        // An empty handler counts as none; calling an empty std::function would throw.
        if (it == actions_.end() || !it->second) return false;
        handler = it->second;
    }
    handler(action);
    return true;
}

bool MarketingPushService::isOwnPush(const PropertyDictionary& payload) {
    auto it = payload.find(std::string(sourceKey));
    // A missing key, a value that is not a string, or different letter case gives false.
    return it != payload.end() && it->second.string() && *it->second.string() == sourceMarker;
}

std::vector<MarketingPushService::Attributes> MarketingPushService::attributeUpdates() const {
    std::lock_guard lock(mutex_);
    return updates_;
}
std::vector<PropertyDictionary> MarketingPushService::presentedCategories() const {
    std::lock_guard lock(mutex_);
    return categories_;
}
std::vector<PropertyDictionary> MarketingPushService::presentedNotifications() const {
    std::lock_guard lock(mutex_);
    return notifications_;
}
std::vector<PropertyDictionary> MarketingPushService::inAppPayloads() const {
    std::lock_guard lock(mutex_);
    return inApp_;
}
int MarketingPushService::pushEnabledEvents() const {
    std::lock_guard lock(mutex_);
    return pushEnabledEvents_;
}

void MarketingPushService::resetForTesting() {
    std::lock_guard lock(mutex_);
    launched_ = false;
    token_.reset();
    updates_.clear();
    categories_.clear();
    notifications_.clear();
    inApp_.clear();
    pushEnabledEvents_ = 0;
    // Handlers may capture a finished test's locals by reference, so they go too.
    actions_.clear();
}

}  // namespace sdk::push
