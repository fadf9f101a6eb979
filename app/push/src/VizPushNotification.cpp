// VizPushNotification.cpp — the wrapper's operations over the marketing-push client.
#include <VizPushNotification/VizPushNotification.h>

#include <iostream>

namespace VizPushNotification {

using Builder = VizPushNotificationParametersBuilder;

// Puts the application's push operations on top of an injected client and stands between that
// client and the application's delegates. Downward, calls become client calls, with attributes
// from a builder spread over contact key, predictive identifier and single entries. Upward, the
// client calls the wrapper, which looks up the application's delegate at that moment and falls
// back when it is gone. The wrapper must be owned by a shared_ptr, since it registers itself with
// the client through a weak pointer to itself.
VizPushNotification& VizPushNotification::shared() {
    // Created on the first call, once even with several threads. The object is held by a
    // shared_ptr rather than being a plain static because the delegate setters depend on
    // weak_from_this().
    static std::shared_ptr<VizPushNotification> instance =
        std::make_shared<VizPushNotification>(std::make_shared<DrovMarketingPushClient>());
    return *instance;
}

// The client must not be null, as the operations dereference it unchecked. Nothing is registered
// with it here: weak_from_this() is still empty during construction, so that waits for the
// delegate setters.
VizPushNotification::VizPushNotification(std::shared_ptr<MarketingPushClientProtocol> marketingPushClient)
    : marketingPushClient(std::move(marketingPushClient)) {}

bool VizPushNotification::isLoggingEnabled() const { return marketingPushClient->debugLoggingEnabled(); }

void VizPushNotification::setLoggingEnabled(bool enabled) { marketingPushClient->setDebugLoggingEnabled(enabled); }

void VizPushNotification::configure(const std::string& appID, const std::string& accessToken,
                                    const std::string& appEndpoint, const std::string& mid, bool enableInbox,
                                    bool enableLocation, bool enableAnalytics, bool enablePredictiveAnalytics) {
    sdk::push::DrovPushConfigurationBuilder configuration;
    // enableAnalytics feeds two settings: the legacy predictive identifier follows it, not
    // enablePredictiveAnalytics. With analytics true and predictive analytics false, the legacy
    // setting is true.
    configuration.setApplicationId(appID)
        .setAccessToken(accessToken)
        .setServerURL(appEndpoint)
        .setMid(mid)
        .setInboxEnabled(enableInbox)
        .setLocationEnabled(enableLocation)
        .setAnalyticsEnabled(enableAnalytics)
        .setPredictiveAnalyticsEnabled(enablePredictiveAnalytics)
        .setUseLegacyPredictiveIdentifier(enableAnalytics);
    auto result = marketingPushClient->configure(configuration.build());
    if (result.isFailure()) {
        std::cout << "Configuring the marketing-push client failed: " << result.error().localizedDescription << std::endl;
    }
}

void VizPushNotification::setURLHandlingDelegate(std::weak_ptr<VizPushNotificationURLHandlingDelegate> delegate) {
    // Stored before the wrapper registers itself, so a callback that arrives at once already finds
    // the new delegate.
    urlDelegate = std::move(delegate);
    // The client gets the wrapper, not the application's delegate. lock() turns the pointer to the
    // wrapper into one that converts to the client's interface; for a wrapper not owned by a
    // shared_ptr it gives null, and the client would receive an empty delegate.
    marketingPushClient->setURLHandlingDelegate(std::weak_ptr<sdk::push::DrovURLHandlingDelegate>(weak_from_this().lock()));
}

void VizPushNotification::setLocationDelegate(std::weak_ptr<VizPushNotificationLocationDelegate> delegate) {
    locationDelegate = std::move(delegate);
    marketingPushClient->setLocationMessageDelegate(
        std::weak_ptr<sdk::push::DrovLocationMessageDelegate>(weak_from_this().lock()));
}

void VizPushNotification::subscribe(const sdk::Data& deviceToken) { marketingPushClient->setDeviceToken(deviceToken); }

void VizPushNotification::unsubscribe() {
    Builder blank;
    // These setters do not derive a contact key, so the builder holds no "CONTACT_KEY" and
    // setAttributes skips that call. Empty text is still an entry, so the predictive identifier is
    // blanked too.
    blank.setUserCode("").setUserEmail("").setCountryId("");
    setAttributes(blank);
}

void VizPushNotification::handleContent(const sdk::PropertyDictionary& userInfo) {
    marketingPushClient->handleNotificationUserInfo(userInfo);
}

void VizPushNotification::handleNotificationRequest(const sdk::NotificationRequest& request) {
    marketingPushClient->handleNotificationRequest(request);
}

bool VizPushNotification::isMarketingPush(const sdk::PropertyDictionary& userInfo) const {
    auto it = userInfo.find(std::string(sdk::push::DrovPushClient::sourceKey));
    // The order matters: the iterator is checked before use, and the text before it is
    // dereferenced. A number under the key has no text and gives false.
    return it != userInfo.end() && it->second.string() && *it->second.string() == sdk::push::DrovPushClient::sourceMarker;
}

std::optional<ContactAttributes> VizPushNotification::getAttributes() const { return marketingPushClient->attributes(); }

void VizPushNotification::setAttributes(const Builder& builder) {
    const auto attributes = builder.attributes;
    // When present, this entry is sent twice: here as the contact key and again below as an
    // ordinary attribute.
    if (auto key = attributes.find(std::string(Builder::contactKeyKey)); key != attributes.end()) {
        (void)marketingPushClient->setContactKey(key->second);
    }
    // Presence counts, not content: an empty code is passed on, which is how unsubscribe clears
    // the identifier.
    if (auto code = attributes.find(std::string(Builder::userCodeKey)); code != attributes.end()) {
        (void)marketingPushClient->setPredictiveAnalyticsIdentifier(code->second);
    }
    // The map runs in key order, not in the order of the setters. Answers are dropped, so one
    // refused attribute does not hold back the rest.
    for (const auto& [name, value] : attributes) (void)marketingPushClient->setAttribute(name, value);
}

// Changes the identifier alone; the "CD_PESSOA" attribute keeps its earlier value.
void VizPushNotification::setUserIdentifierForTracking(const std::string& userAttribute) {
    (void)marketingPushClient->setPredictiveAnalyticsIdentifier(userAttribute);
}

void VizPushNotification::startWatchingLocation() { marketingPushClient->startWatchingLocation(); }

void VizPushNotification::refresh(std::function<void(BackgroundFetchResult)> completionHandler) {
    (void)marketingPushClient->refresh(std::move(completionHandler));
}

void VizPushNotification::handleURL(const std::string& url, const std::string& type) {
    // The locked pointer keeps the delegate alive for the length of the call. Without a delegate
    // the URL is dropped.
    if (auto delegate = urlDelegate.lock()) delegate->handleUrl(url, type);
}

bool VizPushNotification::shouldShowLocationMessage(const sdk::PropertyDictionary& message,
                                                    const sdk::PropertyDictionary& region) {
    auto delegate = locationDelegate.lock();
    // With nobody to ask, the answer is no.
    return delegate ? delegate->shouldShowLocation(message, region) : false;
}

}  // namespace VizPushNotification
