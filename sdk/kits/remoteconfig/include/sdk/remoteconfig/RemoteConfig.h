// RemoteConfig.h — the remote-configuration client: registered defaults, values fetched from
// the configuration document on the server, activation, typed reads and fetch throttling.
//
// The server document is JSON: {"entries": {"<key>": "<value text>", ...}, "state": "UPDATE"}.
// "state" may be "EMPTY_CONFIG" or "NO_TEMPLATE" without entries, meaning no remote values.
// Activated values are kept under the data root, so a later run starts with them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>

namespace sdk::remoteconfig {

// Where a value comes from: the activated server values, the registered defaults, or neither.
enum class RemoteConfigSource { remote, default_, static_ };

// One configuration value: its text and where it came from, with typed readings.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteConfigSource source) : text_(std::move(text)), source_(source) {}

    // The text; nothing for a static value (no remote value and no default).
    std::optional<std::string> stringValue() const;
    // True for "true", "1", "yes", "y", "t" and "on" in any letter case; false otherwise.
    bool boolValue() const;
    // The text read as a decimal number; 0 when it is not one.
    double numberValue() const;
    // The raw bytes of the text (for a JSON value, its UTF-8 text).
    std::string dataValue() const { return text_; }
    // The text parsed as JSON; nothing when it is not JSON.
    std::optional<nlohmann::json> jsonValue() const;
    RemoteConfigSource source() const { return source_; }

    bool operator==(const RemoteConfigValue&) const = default;

private:
    std::string text_;
    RemoteConfigSource source_ = RemoteConfigSource::static_;
};

enum class RemoteConfigFetchStatus { noFetchYet, success, failure, throttled };
enum class RemoteConfigFetchAndActivateStatus { successFetchedFromRemote, successUsingPreFetchedData, error };

struct RemoteConfigSettings {
    double minimumFetchInterval = 43200;  // seconds a successful fetch is reused by fetchAndActivate
    double fetchTimeout = 60;             // seconds
    bool operator==(const RemoteConfigSettings&) const = default;
};

// Error domain of the client; the codes below.
inline constexpr std::string_view errorDomain = "sdk.remoteconfig.RemoteConfigError";
namespace ErrorCode {
inline constexpr long notConfigured = 8001;     // no server address set
inline constexpr long internalError = 8003;     // transport failure, HTTP error or malformed document
inline constexpr long throttled = 8002;         // the server asked the client to slow down (HTTP 429)
}  // namespace ErrorCode

class RemoteConfig : public std::enable_shared_from_this<RemoteConfig> {
public:
    // The document's default path on a server (the local back end serves it there).
    static constexpr std::string_view defaultDocumentPath = "/remote-config/v1/config";
    static constexpr double defaultExpirationDuration = 3600;

    using FetchCompletion = std::function<void(RemoteConfigFetchStatus, std::optional<Error>)>;
    using ActivateCompletion = std::function<void(bool changed, std::optional<Error>)>;
    using FetchAndActivateCompletion = std::function<void(RemoteConfigFetchAndActivateStatus, std::optional<Error>)>;

    // The process-wide client; its state is kept under the data root's remote-config folder.
    static RemoteConfig& shared();
    // A separate client keeping its state in `storageDirectory` (tests, other namespaces).
    static std::shared_ptr<RemoteConfig> make(std::string storageDirectory);
    // The folder the shared client keeps its state in.
    static std::string defaultStorageDirectory();

    // The full address of the configuration document ("http://127.0.0.1:8080/remote-config/v1/config").
    void configure(std::string documentURL);
    std::optional<std::string> documentURL() const;

    RemoteConfigSettings configSettings() const;
    void setConfigSettings(RemoteConfigSettings settings);

    // Registers the in-process defaults, replacing earlier ones. Texts stay texts, Booleans
    // become "true"/"false", numbers their decimal text, bytes their text, arrays and
    // dictionaries their JSON text.
    void setDefaults(const PropertyDictionary& defaults);
    // Reads the defaults from a JSON object file; false (and no change) when it cannot be read.
    bool setDefaults(const std::string& fromFilePath);
    std::optional<RemoteConfigValue> defaultValue(const std::string& key) const;

    // Fetches the document unless the last successful fetch is younger than
    // `expirationDuration` seconds, in which case the values of that fetch are kept and no
    // request is made. Fetched values take effect on activate(). Completion on the main queue.
    void fetch(double expirationDuration = defaultExpirationDuration, FetchCompletion completion = {});
    // Makes the last fetched values the active ones (and stores them). Completion on the main queue.
    void activate(ActivateCompletion completion = {});
    // Fetches with the settings' minimum fetch interval as expiration, then activates.
    void fetchAndActivate(FetchAndActivateCompletion completion = {});
    // Sends the document's request now, ahead of a fetch known to follow (a launch sends it while
    // its splash shows). The next fetch that would send a request to the same address takes this
    // one's answer instead, waiting for it when it has not come yet, if it was sent no more than
    // `maximumAge` seconds (on the sdk clock) before that fetch; a failed one is not taken (that
    // fetch sends its own). Until a fetch takes it nothing changes: no values, status or time.
    // Does nothing without a server address or while an earlier one waits to be taken.
    void prefetch(double maximumAge = defaultPrefetchMaximumAge);
    static constexpr double defaultPrefetchMaximumAge = 10;

    RemoteConfigValue configValue(const std::string& key) const;
    // Keys of the active remote values, or of the defaults.
    std::set<std::string> allKeys(RemoteConfigSource source) const;

    RemoteConfigFetchStatus lastFetchStatus() const;
    std::optional<Date> lastFetchTime() const;  // of the last successful fetch

    explicit RemoteConfig(std::string storageDirectory);  // use make() or shared()
    ~RemoteConfig();

private:
    struct State;
    // Also says whether the values came from a request (false: the last fetch's were kept).
    using SourcedFetchCompletion = std::function<void(RemoteConfigFetchStatus, std::optional<Error>, bool fromRemote)>;
    void load();
    void save() const;  // with mutex_ held
    void fetchReportingSource(double expirationDuration, SourcedFetchCompletion completion);
    void finishFetch(Result<std::map<std::string, std::string>, Error> result, SourcedFetchCompletion completion);

    struct PendingDocument;
    std::string storageDirectory_;
    mutable std::mutex mutex_;
    std::unique_ptr<State> state_;
};

}  // namespace sdk::remoteconfig
