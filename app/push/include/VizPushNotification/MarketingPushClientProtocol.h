// MarketingPushClientProtocol.h — what the wrapper needs of the second marketing-push client,
// and the implementation of it over that client's shared instance.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>
#include <sdk/push/DrovPushClient.h>
#include <sdk/system/UserNotificationCenter.h>

namespace VizPushNotification {

using BackgroundFetchResult = sdk::push::BackgroundFetchResult;
using ContactAttributes = std::map<std::string, std::string>;

// Separates the push wrapper from the client it drives, so that the wrapper can run over the
// process-wide client or over a recording one in tests. Results come back as return values or
// through a completion, and the caller decides what to do with them. Callbacks travel the other
// way, through delegates that are handed over as weak pointers, so whoever registers one must keep
// it alive.
class MarketingPushClientProtocol {
public:
    virtual ~MarketingPushClientProtocol() = default;
    virtual void setDebugLoggingEnabled(bool enabled) = 0;
    virtual bool debugLoggingEnabled() const = 0;
    // A failure comes back as a value, so it goes unnoticed unless the caller looks at the result.
    virtual sdk::Result<sdk::Unit, sdk::Error> configure(const sdk::PropertyDictionary& configuration) = 0;
    virtual void setURLHandlingDelegate(std::weak_ptr<sdk::push::DrovURLHandlingDelegate> delegate) = 0;
    virtual void setLocationMessageDelegate(std::weak_ptr<sdk::push::DrovLocationMessageDelegate> delegate) = 0;
    virtual void setDeviceToken(const sdk::Data& token) = 0;
    virtual void handleNotificationUserInfo(const sdk::PropertyDictionary& userInfo) = 0;
    virtual void handleNotificationRequest(const sdk::NotificationRequest& request) = 0;
    // No value and an empty map are different answers, so test the optional before reading from
    // it.
    virtual std::optional<ContactAttributes> attributes() const = 0;
    // Separate from the attributes: setting an attribute named "CONTACT_KEY" is another call, and
    // the wrapper makes both.
    virtual bool setContactKey(const std::string& key) = 0;
    virtual bool setAttribute(const std::string& name, const std::string& value) = 0;
    virtual void startWatchingLocation() = 0;
    // There are two answers here: the returned bool and the result given to the completion. The
    // wrapper passes on only the second.
    virtual bool refresh(std::function<void(BackgroundFetchResult)> completion) = 0;
    // An absent identifier and an empty one are different arguments; unsubscribing through the
    // wrapper sends the empty text.
    virtual bool setPredictiveAnalyticsIdentifier(const std::optional<std::string>& identifier) = 0;
};

// The client's shared instance behind the protocol.
class DrovMarketingPushClient final : public MarketingPushClientProtocol {
public:
    void setDebugLoggingEnabled(bool enabled) override;
    bool debugLoggingEnabled() const override;
    sdk::Result<sdk::Unit, sdk::Error> configure(const sdk::PropertyDictionary& configuration) override;
    void setURLHandlingDelegate(std::weak_ptr<sdk::push::DrovURLHandlingDelegate> delegate) override;
    void setLocationMessageDelegate(std::weak_ptr<sdk::push::DrovLocationMessageDelegate> delegate) override;
    void setDeviceToken(const sdk::Data& token) override;
    void handleNotificationUserInfo(const sdk::PropertyDictionary& userInfo) override;
    // Takes the whole request, though only its identifier and user info are handed on.
    void handleNotificationRequest(const sdk::NotificationRequest& request) override;
    std::optional<ContactAttributes> attributes() const override;
    bool setContactKey(const std::string& key) override;
    bool setAttribute(const std::string& name, const std::string& value) override;
    void startWatchingLocation() override;
    bool refresh(std::function<void(BackgroundFetchResult)> completion) override;
    bool setPredictiveAnalyticsIdentifier(const std::optional<std::string>& identifier) override;
};

}  // namespace VizPushNotification
