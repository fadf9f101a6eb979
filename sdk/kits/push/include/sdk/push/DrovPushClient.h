// DrovPushClient.h — the second outside marketing-push and messaging client: configured from a
// configuration map, it takes the device token, contact key and contact attributes, an inbox,
// location watching and refresh, recognises its own pushes and takes them over, and calls its
// URL-handling and location-message delegates. A recorder that tests can drive.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/foundation/Result.h>

namespace sdk::push {

enum class BackgroundFetchResult { newData = 0, noData = 1, failed = 2 };

class DrovURLHandlingDelegate {
public:
    virtual ~DrovURLHandlingDelegate() = default;
    virtual void handleURL(const std::string& url, const std::string& type) = 0;
};

class DrovLocationMessageDelegate {
public:
    virtual ~DrovLocationMessageDelegate() = default;
    virtual bool shouldShowLocationMessage(const PropertyDictionary& message, const PropertyDictionary& region) = 0;
};

// Builds the client's configuration map.
class DrovPushConfigurationBuilder {
public:
    static constexpr std::string_view applicationIdKey = "applicationId";
    static constexpr std::string_view accessTokenKey = "accessToken";
    static constexpr std::string_view serverURLKey = "serverUrl";
    static constexpr std::string_view midKey = "mid";
    static constexpr std::string_view inboxKey = "inboxEnabled";
    static constexpr std::string_view locationKey = "locationEnabled";
    static constexpr std::string_view analyticsKey = "analyticsEnabled";
    static constexpr std::string_view predictiveAnalyticsKey = "predictiveAnalyticsEnabled";
    static constexpr std::string_view legacyPredictiveIdentifierKey = "useLegacyPredictiveIdentifier";

    DrovPushConfigurationBuilder& setApplicationId(const std::string& v);
    DrovPushConfigurationBuilder& setAccessToken(const std::string& v);
    DrovPushConfigurationBuilder& setServerURL(const std::string& v);
    DrovPushConfigurationBuilder& setMid(const std::string& v);
    DrovPushConfigurationBuilder& setInboxEnabled(bool v);
    DrovPushConfigurationBuilder& setLocationEnabled(bool v);
    DrovPushConfigurationBuilder& setAnalyticsEnabled(bool v);
    DrovPushConfigurationBuilder& setPredictiveAnalyticsEnabled(bool v);
    DrovPushConfigurationBuilder& setUseLegacyPredictiveIdentifier(bool v);
    PropertyDictionary build() const { return map_; }

private:
    PropertyDictionary map_;
};

class DrovPushClient {
public:
    // Every push of this service carries this marker under "_sid".
    static constexpr std::string_view sourceKey = "_sid";
    static constexpr std::string_view sourceMarker = "DROV";
    static constexpr std::string_view errorDomain = "com.zadovov.drovpush";
    static constexpr long configurationError = 1;

    static DrovPushClient& shared();

    void setDebugLoggingEnabled(bool enabled);
    bool debugLoggingEnabled() const;
    // Fails when the application id, access token or server address is empty or the server
    // address is not https (plain http only to a host of `plainHTTPHosts`, the run's setting).
    Result<Unit, Error> configure(const PropertyDictionary& configuration,
                                  const std::vector<std::string>& plainHTTPHosts = sdk::plainHTTPHosts());
    bool isConfigured() const;
    void setURLHandlingDelegate(std::weak_ptr<DrovURLHandlingDelegate> delegate);
    void setLocationMessageDelegate(std::weak_ptr<DrovLocationMessageDelegate> delegate);
    void setDeviceToken(const Data& token);
    void handleNotificationUserInfo(const PropertyDictionary& userInfo);
    void handleNotificationRequest(const std::string& identifier, const PropertyDictionary& userInfo);
    std::optional<std::map<std::string, std::string>> attributes() const;
    bool setContactKey(const std::string& key);
    bool setAttribute(const std::string& name, const std::string& value);
    void startWatchingLocation();
    bool refresh(std::function<void(BackgroundFetchResult)> completion);
    bool setPredictiveAnalyticsIdentifier(const std::optional<std::string>& identifier);

    static bool isOwnPush(const PropertyDictionary& userInfo);

    // The service's side, for tests: a message opens a URL, a location message arrives,
    // messages reach the inbox.
    void openURLFromMessage(const std::string& url, const std::string& type);
    bool deliverLocationMessage(const PropertyDictionary& message, const PropertyDictionary& region);
    void addInboxMessage(const PropertyDictionary& message);
    std::vector<PropertyDictionary> inboxMessages() const;
    void setRefreshResult(BackgroundFetchResult result);

    // What it was given.
    std::optional<PropertyDictionary> configuration() const;  // the access token redacted
    std::optional<Data> deviceToken() const;
    std::optional<std::string> contactKey() const;
    std::optional<std::string> predictiveAnalyticsIdentifier() const;
    std::vector<PropertyDictionary> handledPushes() const;
    bool isWatchingLocation() const;
    void resetForTesting();

private:
    mutable std::mutex mutex_;
    bool debug_ = false;
    std::optional<PropertyDictionary> configuration_;
    std::weak_ptr<DrovURLHandlingDelegate> urlDelegate_;
    std::weak_ptr<DrovLocationMessageDelegate> locationDelegate_;
    std::optional<Data> token_;
    std::map<std::string, std::string> attributes_;
    std::optional<std::string> contactKey_;
    std::optional<std::string> predictiveId_;
    std::vector<PropertyDictionary> pushes_;
    std::vector<PropertyDictionary> inbox_;
    bool watchingLocation_ = false;
    BackgroundFetchResult refreshResult_ = BackgroundFetchResult::noData;
};

}  // namespace sdk::push
