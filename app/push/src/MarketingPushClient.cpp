// MarketingPushClient.cpp — the protocol over the second marketing-push client's shared instance.
#include <VizPushNotification/MarketingPushClientProtocol.h>

namespace VizPushNotification {
namespace {

// Passes each protocol call to the shared push client, which is looked up anew every time, so the
// adapter holds no state and several adapters would all act on the same client. Arguments and
// answers go through unchanged, except that a notification request is split into its parts.
// Nothing is checked or interpreted here; failures and refusals are left to the caller.
sdk::push::DrovPushClient& client() { return sdk::push::DrovPushClient::shared(); }

}  // namespace

void DrovMarketingPushClient::setDebugLoggingEnabled(bool enabled) { client().setDebugLoggingEnabled(enabled); }
bool DrovMarketingPushClient::debugLoggingEnabled() const { return client().debugLoggingEnabled(); }
sdk::Result<sdk::Unit, sdk::Error> DrovMarketingPushClient::configure(const sdk::PropertyDictionary& configuration) {
    return client().configure(configuration);
}
void DrovMarketingPushClient::setURLHandlingDelegate(std::weak_ptr<sdk::push::DrovURLHandlingDelegate> delegate) {
    // Moving hands over the weak pointer without touching its counts. It stays weak, so
    // registering does not prolong the delegate's life.
    client().setURLHandlingDelegate(std::move(delegate));
}
void DrovMarketingPushClient::setLocationMessageDelegate(std::weak_ptr<sdk::push::DrovLocationMessageDelegate> delegate) {
    client().setLocationMessageDelegate(std::move(delegate));
}
void DrovMarketingPushClient::setDeviceToken(const sdk::Data& token) { client().setDeviceToken(token); }
void DrovMarketingPushClient::handleNotificationUserInfo(const sdk::PropertyDictionary& userInfo) {
    client().handleNotificationUserInfo(userInfo);
}
void DrovMarketingPushClient::handleNotificationRequest(const sdk::NotificationRequest& request) {
    // Only these two parts of the request reach the client; anything else in its content is left
    // behind.
    client().handleNotificationRequest(request.identifier, request.content.userInfo);
}
std::optional<ContactAttributes> DrovMarketingPushClient::attributes() const { return client().attributes(); }
bool DrovMarketingPushClient::setContactKey(const std::string& key) { return client().setContactKey(key); }
bool DrovMarketingPushClient::setAttribute(const std::string& name, const std::string& value) {
    return client().setAttribute(name, value);
}
void DrovMarketingPushClient::startWatchingLocation() { client().startWatchingLocation(); }
bool DrovMarketingPushClient::refresh(std::function<void(BackgroundFetchResult)> completion) {
    // The completion is moved on as it is, even when it is empty.
    return client().refresh(std::move(completion));
}
bool DrovMarketingPushClient::setPredictiveAnalyticsIdentifier(const std::optional<std::string>& identifier) {
    // The optional is forwarded whole, so "no identifier" does not turn into empty text on the
    // way.
    return client().setPredictiveAnalyticsIdentifier(identifier);
}

}  // namespace VizPushNotification
