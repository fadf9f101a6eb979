// VizPushNotification.h — the wrapper of the second marketing-push service: configuration,
// device token, recognition and hand-over of its pushes, contact attributes, and the client's
// URL and location-message callbacks forwarded to the application's delegates.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizPushNotification/MarketingPushClientProtocol.h>
#include <VizPushNotification/VizPushNotificationParametersBuilder.h>

namespace VizPushNotification {

class VizPushNotificationURLHandlingDelegate {
public:
    virtual ~VizPushNotificationURLHandlingDelegate() = default;
    virtual void handleUrl(const std::string& url, const std::string& type) = 0;
};

class VizPushNotificationLocationDelegate {
public:
    virtual ~VizPushNotificationLocationDelegate() = default;
    virtual bool shouldShowLocation(const sdk::PropertyDictionary& withMessage, const sdk::PropertyDictionary& forRegion) = 0;
};

class VizPushNotificationProtocol {
public:
    virtual ~VizPushNotificationProtocol() = default;
    virtual bool isLoggingEnabled() const = 0;
    virtual void setLoggingEnabled(bool enabled) = 0;
    virtual void configure(const std::string& appID, const std::string& accessToken, const std::string& appEndpoint,
                           const std::string& mid, bool enableInbox, bool enableLocation, bool enableAnalytics,
                           bool enablePredictiveAnalytics) = 0;
    virtual void setURLHandlingDelegate(std::weak_ptr<VizPushNotificationURLHandlingDelegate> delegate) = 0;
    virtual void setLocationDelegate(std::weak_ptr<VizPushNotificationLocationDelegate> delegate) = 0;
    virtual void subscribe(const sdk::Data& deviceToken) = 0;
    virtual void unsubscribe() = 0;
    virtual void handleContent(const sdk::PropertyDictionary& userInfo) = 0;
    virtual void handleNotificationRequest(const sdk::NotificationRequest& request) = 0;
    virtual bool isMarketingPush(const sdk::PropertyDictionary& userInfo) const = 0;
    virtual std::optional<ContactAttributes> getAttributes() const = 0;
    virtual void setAttributes(const VizPushNotificationParametersBuilder& builder) = 0;
    virtual void startWatchingLocation() = 0;
    virtual void refresh(std::function<void(BackgroundFetchResult)> completionHandler) = 0;
    // Optional for implementers: nothing by default.
    virtual void setUserIdentifierForTracking(const std::string& /*userAttribute*/) {}
};

class VizPushNotification final : public VizPushNotificationProtocol,
                                  public sdk::push::DrovURLHandlingDelegate,
                                  public sdk::push::DrovLocationMessageDelegate,
                                  public std::enable_shared_from_this<VizPushNotification> {
public:
    // The process-wide wrapper over the client's shared instance.
    static VizPushNotification& shared();

    // Create it with std::make_shared (it registers itself with the client as its delegate).
    explicit VizPushNotification(std::shared_ptr<MarketingPushClientProtocol> marketingPushClient);

    bool isLoggingEnabled() const override;
    void setLoggingEnabled(bool enabled) override;
    // Configures the client; a failure is printed and changes nothing else.
    void configure(const std::string& appID, const std::string& accessToken, const std::string& appEndpoint,
                   const std::string& mid, bool enableInbox, bool enableLocation, bool enableAnalytics,
                   bool enablePredictiveAnalytics) override;
    void setURLHandlingDelegate(std::weak_ptr<VizPushNotificationURLHandlingDelegate> delegate) override;
    void setLocationDelegate(std::weak_ptr<VizPushNotificationLocationDelegate> delegate) override;
    void subscribe(const sdk::Data& deviceToken) override;
    // Blanks "CD_PESSOA", "Email" and "CD_PAIS"; the contact key stays.
    void unsubscribe() override;
    void handleContent(const sdk::PropertyDictionary& userInfo) override;
    void handleNotificationRequest(const sdk::NotificationRequest& request) override;
    // True when "_sid" holds the service's source marker as text, compared exactly.
    bool isMarketingPush(const sdk::PropertyDictionary& userInfo) const override;
    std::optional<ContactAttributes> getAttributes() const override;
    // Sets the contact key from "CONTACT_KEY", the predictive identifier from "CD_PESSOA", then
    // every entry as an attribute.
    void setAttributes(const VizPushNotificationParametersBuilder& builder) override;
    void setUserIdentifierForTracking(const std::string& userAttribute) override;
    void startWatchingLocation() override;
    void refresh(std::function<void(BackgroundFetchResult)> completionHandler) override;

    // The client's callbacks.
    void handleURL(const std::string& url, const std::string& type) override;
    bool shouldShowLocationMessage(const sdk::PropertyDictionary& message, const sdk::PropertyDictionary& region) override;

    std::shared_ptr<MarketingPushClientProtocol> marketingPushClient;
    std::weak_ptr<VizPushNotificationURLHandlingDelegate> urlDelegate;
    std::weak_ptr<VizPushNotificationLocationDelegate> locationDelegate;
};

}  // namespace VizPushNotification
