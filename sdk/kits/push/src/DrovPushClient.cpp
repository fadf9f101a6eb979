// DrovPushClient.cpp — the second marketing-push recorder.
#include <sdk/push/DrovPushClient.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URL.h>

namespace sdk::push {
namespace {

// A missing key and a value that isn't a string both come back as an empty string, so configure
// needs only one emptiness check per field.
std::string text(const PropertyDictionary& map, std::string_view key) {
    auto it = map.find(std::string(key));
    return it != map.end() && it->second.string() ? *it->second.string() : std::string();
}

}  // namespace

using B = DrovPushConfigurationBuilder;
// The setters write straight into the map: calling one twice keeps the last value, and a key never
// set stays absent instead of getting a default. Nothing is checked until configure reads the map.
B& B::setApplicationId(const std::string& v) { map_[std::string(applicationIdKey)] = v; return *this; }
B& B::setAccessToken(const std::string& v) { map_[std::string(accessTokenKey)] = v; return *this; }
B& B::setServerURL(const std::string& v) { map_[std::string(serverURLKey)] = v; return *this; }
B& B::setMid(const std::string& v) { map_[std::string(midKey)] = v; return *this; }
B& B::setInboxEnabled(bool v) { map_[std::string(inboxKey)] = v; return *this; }
B& B::setLocationEnabled(bool v) { map_[std::string(locationKey)] = v; return *this; }
B& B::setAnalyticsEnabled(bool v) { map_[std::string(analyticsKey)] = v; return *this; }
B& B::setPredictiveAnalyticsEnabled(bool v) { map_[std::string(predictiveAnalyticsKey)] = v; return *this; }
B& B::setUseLegacyPredictiveIdentifier(bool v) { map_[std::string(legacyPredictiveIdentifierKey)] = v; return *this; }

DrovPushClient& DrovPushClient::shared() {
    // Allocated once and never deleted, so the client can still be used while other static objects
    // are being destroyed at exit.
    static auto* client = new DrovPushClient();
    return *client;
}

void DrovPushClient::setDebugLoggingEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    debug_ = enabled;
}

bool DrovPushClient::debugLoggingEnabled() const {
    std::lock_guard lock(mutex_);
    return debug_;
}


// Checks run in order (application id, access token, server address) and the first failure returns
// before any state is touched, so an earlier configuration stays in force. Success replaces the
// whole map rather than merging into it. The other keys aren't checked here.
Result<Unit, Error> DrovPushClient::configure(const PropertyDictionary& configuration,
                                              const std::vector<std::string>& plainHTTPHosts) {
    // All failures share one domain and code; only the message tells them apart.
    auto fail = [](const std::string& what) {
        return failure(Error{std::string(errorDomain), configurationError, "Invalid configuration: " + what, {}});
    };
    if (text(configuration, B::applicationIdKey).empty()) return fail("missing application id");
    if (text(configuration, B::accessTokenKey).empty()) return fail("missing access token");
    std::string server = text(configuration, B::serverURLKey);
    if (server.empty()) return fail("missing server address");
    // https, or plain http only to a host the run lets plain http reach.
    if (const auto url = URL::fromString(server); !url || !isSecureTransport(*url, plainHTTPHosts))
        return fail("the server address must be https");
    PropertyDictionary kept = configuration;
    // Only the copy is changed, so the caller's map keeps its token while configuration() can
    // return nothing but the placeholder.
    kept[std::string(B::accessTokenKey)] = "<redacted>";
    std::lock_guard lock(mutex_);
    configuration_ = std::move(kept);
    return Unit{};
}

bool DrovPushClient::isConfigured() const {
    std::lock_guard lock(mutex_);
    return configuration_.has_value();
}

void DrovPushClient::setURLHandlingDelegate(std::weak_ptr<DrovURLHandlingDelegate> delegate) {
    std::lock_guard lock(mutex_);
    // Held weakly: the client doesn't keep its delegate alive, so the owner must hold it for as
    // long as calls are wanted.
    urlDelegate_ = std::move(delegate);
}

void DrovPushClient::setLocationMessageDelegate(std::weak_ptr<DrovLocationMessageDelegate> delegate) {
    std::lock_guard lock(mutex_);
    locationDelegate_ = std::move(delegate);
}

void DrovPushClient::setDeviceToken(const Data& token) {
    std::lock_guard lock(mutex_);
    token_ = token;
}

void DrovPushClient::handleNotificationUserInfo(const PropertyDictionary& userInfo) {
    std::lock_guard lock(mutex_);
    // Recorded without asking isOwnPush or isConfigured; telling pushes apart is left to the
    // caller.
    pushes_.push_back(userInfo);
}

void DrovPushClient::handleNotificationRequest(const std::string& identifier, const PropertyDictionary& userInfo) {
    PropertyDictionary entry = userInfo;
    // Overwrites an entry of the same name in the payload. Both handlers append to one list in
    // arrival order, and this key marks the entries that came as a request.
    entry["request.identifier"] = identifier;
    std::lock_guard lock(mutex_);
    pushes_.push_back(std::move(entry));
}

std::optional<std::map<std::string, std::string>> DrovPushClient::attributes() const {
    std::lock_guard lock(mutex_);
    // No attributes reads as nothing, so a returned map has at least one entry.
    if (attributes_.empty()) return std::nullopt;
    return attributes_;
}

bool DrovPushClient::setContactKey(const std::string& key) {
    // A refused empty key leaves the previous contact key in place.
    if (key.empty()) return false;
    std::lock_guard lock(mutex_);
    contactKey_ = key;
    return true;
}

bool DrovPushClient::setAttribute(const std::string& name, const std::string& value) {
    // Only the name must be non-empty; an empty value is stored, and a repeated name replaces its
    // value.
    if (name.empty()) return false;
    std::lock_guard lock(mutex_);
    attributes_[name] = value;
    return true;
}

void DrovPushClient::startWatchingLocation() {
    std::lock_guard lock(mutex_);
    watchingLocation_ = true;
}

bool DrovPushClient::refresh(std::function<void(BackgroundFetchResult)> completion) {
    BackgroundFetchResult result;
    {
        std::lock_guard lock(mutex_);
        // The result is fixed now, not when the completion runs: a setRefreshResult made after
        // this call affects only later refreshes.
        result = refreshResult_;
    }
    // The completion is queued on the main queue, so it doesn't run under this client's lock and
    // may call back into it. Without a completion nothing is queued, and the call still returns
    // true.
    if (completion) DispatchQueue::main().async([completion = std::move(completion), result] { completion(result); });
    return true;
}

bool DrovPushClient::setPredictiveAnalyticsIdentifier(const std::optional<std::string>& identifier) {
    std::lock_guard lock(mutex_);
    // Passing nothing clears the stored identifier.
    predictiveId_ = identifier;
    return true;
}

bool DrovPushClient::isOwnPush(const PropertyDictionary& userInfo) {
    auto it = userInfo.find(std::string(sourceKey));
    // An exact, case-sensitive match; a missing marker or one that isn't a string means the push
    // belongs to someone else.
    return it != userInfo.end() && it->second.string() && *it->second.string() == sourceMarker;
}

void DrovPushClient::openURLFromMessage(const std::string& url, const std::string& type) {
    std::shared_ptr<DrovURLHandlingDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        // Taking a strong reference under the lock keeps the delegate alive for the call below,
        // even if its owner lets go meanwhile.
        delegate = urlDelegate_.lock();
    }
    // Called after the lock is released, because the mutex isn't recursive and a delegate calling
    // back into the client would deadlock. It runs on the caller's thread, and with no living
    // delegate the URL is dropped.
    if (delegate) delegate->handleURL(url, type);
}

bool DrovPushClient::deliverLocationMessage(const PropertyDictionary& message, const PropertyDictionary& region) {
    std::shared_ptr<DrovLocationMessageDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        delegate = locationDelegate_.lock();
    }
    // No delegate, or one already gone, counts as "don't show".
    return delegate && delegate->shouldShowLocationMessage(message, region);
}

void DrovPushClient::addInboxMessage(const PropertyDictionary& message) {
    std::lock_guard lock(mutex_);
    // Stored whether or not the inbox is enabled; the setting is applied on reading, so earlier
    // messages appear once a configuration turns it on.
    inbox_.push_back(message);
}

std::vector<PropertyDictionary> DrovPushClient::inboxMessages() const {
    std::lock_guard lock(mutex_);
    if (!configuration_) return {};
    auto it = configuration_->find(std::string(B::inboxKey));
    // The inbox is off unless configured: an absent key, or a value that gives no boolean, reads
    // as false.
    if (it == configuration_->end() || !it->second.boolValue().value_or(false)) return {};
    return inbox_;
}

void DrovPushClient::setRefreshResult(BackgroundFetchResult result) {
    std::lock_guard lock(mutex_);
    refreshResult_ = result;
}

std::optional<PropertyDictionary> DrovPushClient::configuration() const {
    std::lock_guard lock(mutex_);
    // Like the other getters, this returns a copy taken under the lock, so the caller's snapshot
    // doesn't follow later changes.
    return configuration_;
}
std::optional<Data> DrovPushClient::deviceToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}
std::optional<std::string> DrovPushClient::contactKey() const {
    std::lock_guard lock(mutex_);
    return contactKey_;
}
std::optional<std::string> DrovPushClient::predictiveAnalyticsIdentifier() const {
    std::lock_guard lock(mutex_);
    return predictiveId_;
}
std::vector<PropertyDictionary> DrovPushClient::handledPushes() const {
    std::lock_guard lock(mutex_);
    return pushes_;
}
bool DrovPushClient::isWatchingLocation() const {
    std::lock_guard lock(mutex_);
    return watchingLocation_;
}

// The shared client outlives each test, so state carries over unless it is cleared here. The
// values must match the header's initial ones, and a new field needs its line too. Completions
// already queued by refresh still run.
void DrovPushClient::resetForTesting() {
    std::lock_guard lock(mutex_);
    debug_ = false;
    configuration_.reset();
    urlDelegate_.reset();
    locationDelegate_.reset();
    token_.reset();
    attributes_.clear();
    contactKey_.reset();
    predictiveId_.reset();
    pushes_.clear();
    inbox_.clear();
    watchingLocation_ = false;
    refreshResult_ = BackgroundFetchResult::noData;
}

}  // namespace sdk::push
