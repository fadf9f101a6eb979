// MarketingPushService.h — the outside marketing-push and in-app messaging service whose
// application delegate is the principal one: launch announcement, device token, contact
// attribute queue, in-app messages, push-enabled event, notification presentation and custom
// actions. A recorder that tests can drive.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/PropertyValue.h>

namespace sdk::push {

class MarketingPushService {
public:
    using Attributes = std::map<std::string, std::string>;
    using ActionHandler = std::function<void(const std::optional<PropertyDictionary>& action)>;

    // The payload key and value that mark a push of this service.
    static constexpr std::string_view sourceKey = "_mkp";
    static constexpr std::string_view sourceMarker = "MKP";

    static MarketingPushService& shared();

    // The shared SDK object.
    void handleApplicationLaunch();
    bool hasLaunched() const;
    void registerDeviceToken(const Data& token);
    std::optional<Data> deviceToken() const;
    void presentDynamicCategory(const PropertyDictionary& payload);
    void presentOrPerformNotification(const PropertyDictionary& payload);
    // The attribute queue: updates are queued and sent by the service.
    void updateUserAttributes(const Attributes& attributes);
    // The in-app message manager.
    void processPushForInAppMessages(const PropertyDictionary& payload);
    // The event service.
    void sendPushEnabledEvent();
    // Custom actions: handlers bound by name; the service calls them when a message's action runs.
    void registerActionHandler(const std::string& name, ActionHandler handler);
    bool performAction(const std::string& name, const std::optional<PropertyDictionary>& action);

    static bool isOwnPush(const PropertyDictionary& payload);

    // What it was given, for tests.
    std::vector<Attributes> attributeUpdates() const;
    std::vector<PropertyDictionary> presentedCategories() const;
    std::vector<PropertyDictionary> presentedNotifications() const;
    std::vector<PropertyDictionary> inAppPayloads() const;
    int pushEnabledEvents() const;
    void resetForTesting();

private:
    mutable std::mutex mutex_;
    bool launched_ = false;
    std::optional<Data> token_;
    std::vector<Attributes> updates_;
    std::vector<PropertyDictionary> categories_;
    std::vector<PropertyDictionary> notifications_;
    std::vector<PropertyDictionary> inApp_;
    int pushEnabledEvents_ = 0;
    std::map<std::string, ActionHandler> actions_;
};

}  // namespace sdk::push
