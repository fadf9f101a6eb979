// FeatureToggle.cpp — remote reads, the bounded fetch, Boolean texts and the beta-tester list.
#include <VirazEdad/FeatureToggle.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/remoteconfig/RemoteConfig.h>

#include <VirazEdad/Logger.h>
#include <VirazEdad/VizSessionManager.h>

namespace VirazEdad {
namespace {

using sdk::remoteconfig::RemoteConfig;
using sdk::remoteconfig::RemoteConfigFetchStatus;
using sdk::remoteconfig::RemoteConfigSource;
using sdk::remoteconfig::RemoteConfigValue;

// The server-fetched value of `key`, when there is one.
std::optional<RemoteConfigValue> remoteValue(const std::shared_ptr<RemoteConfig>& client, const std::string& key) {
    if (!client) return std::nullopt;
    // Looks among the fetched keys first, so that a value the client holds from another source
    // does not take precedence over the caller's default.
    auto keys = client->allKeys(RemoteConfigSource::remote);
    if (keys.find(key) == keys.end()) return std::nullopt;
    return client->configValue(key);
}

// Accepts a text only if the number reaches its very end: "12.5" gives 12.5, while "12px" and "12
// " give nothing. Leading blanks are skipped by the stream.
std::optional<double> numberForm(const RemoteConfigValue& value) {
    auto text = value.stringValue();
    if (!text || text->empty()) return std::nullopt;
    std::istringstream in(*text);
    // Fixes the decimal point as '.', whatever the process locale is.
    in.imbue(std::locale::classic());
    double number = 0;
    in >> number;
    if (in.fail() || !in.eof() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The result is a view into the caller's text and lives no longer than that text.
std::string_view trimmed(std::string_view text, std::string_view characters) {
    while (!text.empty() && characters.find(text.front()) != std::string_view::npos) text.remove_prefix(1);
    while (!text.empty() && characters.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
    return text;
}

// What a fetch's completion and its waiting caller share.
struct FetchWait {
    std::mutex mutex;
    std::condition_variable done;
    bool completed = false;
    bool isCompleted() {
        std::lock_guard lock(mutex);
        return completed;
    }
};

}  // namespace

VizRemoteConfigService::VizRemoteConfigService(std::shared_ptr<RemoteConfig> client) : client_(std::move(client)) {}

// Reads answer the default until setup has chosen a client. A fetched empty text is a value and is
// returned as it is.
std::string VizRemoteConfigService::getValue(const std::string& key, const std::string& defaultValue) const {
    auto value = remoteValue(remoteConfig, key);
    if (!value) return defaultValue;
    auto text = value->stringValue();
    return text ? *text : defaultValue;
}

double VizRemoteConfigService::getValue(const std::string& key, double defaultValue) const {
    auto value = remoteValue(remoteConfig, key);
    if (!value) return defaultValue;
    return numberForm(*value).value_or(defaultValue);
}

std::int64_t VizRemoteConfigService::getValue(const std::string& key, std::int64_t defaultValue) const {
    auto value = remoteValue(remoteConfig, key);
    if (!value) return defaultValue;
    auto number = numberForm(*value);
    // Whole numbers only: "1e3" gives 1000, "3.5" the default. Below 9.0e15 a double holds every
    // integer exactly (the limit is 2^53, about 9.007e15), so the cast loses nothing.
    if (!number || std::trunc(*number) != *number || std::fabs(*number) > 9.0e15) return defaultValue;
    return static_cast<std::int64_t>(*number);
}

bool VizRemoteConfigService::getValue(const std::string& key, bool defaultValue) const {
    auto value = remoteValue(remoteConfig, key);
    if (!value) return defaultValue;
    // Uses the client's own reading of Boolean texts, not FeatureToggle::textBoolValue.
    return value->boolValue();
}

void VizRemoteConfigService::setup() {
    if (client_) {
        remoteConfig = client_;
    } else {
        // The shared client is not owned here, so the deleter does nothing.
        remoteConfig = std::shared_ptr<RemoteConfig>(&RemoteConfig::shared(), [](RemoteConfig*) {});
    }
    fetch();
}

void VizRemoteConfigService::fetch() {
    // Shared ownership, because the completion may run after the caller has stopped waiting and
    // returned.
    auto wait = std::make_shared<FetchWait>();
    if (!remoteConfig) return;
    std::weak_ptr<RemoteConfig> weakClient = remoteConfig;
    remoteConfig->fetch(0, [weakClient, wait](RemoteConfigFetchStatus status, std::optional<sdk::Error> error) {
        if (status == RemoteConfigFetchStatus::success) {
            // Activation comes before completed is set, so a caller released by the wait already
            // reads the new values. After a timeout, a late success is still activated.
            if (auto client = weakClient.lock()) client->activate();
            Logger::info("Remote config fetched");
        } else {
            Logger::error("Config not fetched. Error: " +
                          (error ? error->localizedDescription : std::string("No error available.")));
        }
        std::lock_guard lock(wait->mutex);
        wait->completed = true;
        wait->done.notify_all();
    });
    // With this variable set the fetch still runs, but the caller does not wait for it.
    if (std::getenv(std::string(FeatureToggle::testHarnessVariable).c_str()) != nullptr) return;

    // The wait gives up after the limit (10 s unless set): a fetch that never answers would
    // otherwise hold the launch for ever.
    bool completed = false;
    // On the main thread the run loop keeps turning, so work queued there, a completion included,
    // can still run; blocking would hold it up. Other threads sleep on the condition, whose
    // predicate also covers a completion that came before the wait.
    if (sdk::DispatchQueue::isMainThread()) {
        completed = sdk::RunLoop::runMainUntil([&] { return wait->isCompleted(); }, fetchWaitLimit);
    } else {
        std::unique_lock lock(wait->mutex);
        completed = wait->done.wait_for(lock, std::chrono::duration<double>(fetchWaitLimit), [&] { return wait->completed; });
    }
    if (!completed) {
        std::ostringstream limit;
        limit << fetchWaitLimit;
        Logger::error("Config not fetched. Error: no answer within " + limit.str() + " seconds; going on without it.");
    }
}

VizRemoteConfigProvider::VizRemoteConfigProvider(std::shared_ptr<VizRemoteConfigProtocol> service)
    : service(service ? std::move(service) : std::make_shared<VizRemoteConfigService>()) {}

FeatureToggle::FeatureToggle() : remoteConfig(std::make_shared<VizRemoteConfigService>()) {}

FeatureToggle::FeatureToggle(std::shared_ptr<VizRemoteConfigProtocol> remoteConfig)
    : remoteConfig(remoteConfig ? std::move(remoteConfig) : std::make_shared<VizRemoteConfigService>()) {}

FeatureToggle& FeatureToggle::shared() {
    static FeatureToggle instance;
    return instance;
}

void FeatureToggle::setup() { remoteConfig->setup(); }

// The value picks the rule: betaTesterValue defers to the tester list, anything else is read as a
// Boolean text. The caller's default takes the same path, so it may itself be betaTesterValue.
bool FeatureToggle::isEnabled(const std::string& key, const std::string& defaultValue) const {
    std::string value = remoteConfig->getValue(key, defaultValue);
    if (value == betaTesterValue) return isBetaTester();
    return textBoolValue(value);
}

std::string FeatureToggle::getConfigValue(const std::string& key, const std::string& defaultValue) const {
    return remoteConfig->getValue(key, defaultValue);
}

bool FeatureToggle::isBetaTester() const {
    std::string list = remoteConfig->getValue(betaTesterListKey, betaTesterDefaultValue);
    // Without a stored code this is empty, and listContainsCode answers false for it.
    std::string code = VizSessionManager::shared().getZKCode();
    bool result = listContainsCode(list, code);
    Logger::info("ZKCode: " + code + " - Beta: " + (result ? "true" : "false"));
    return result;
}

// Skips blanks, one sign and leading zeros, then judges by the next character alone: " +007" stops
// at 7 and is true, "yes" is true, "000" and "no" are false.
bool FeatureToggle::textBoolValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    if (i >= text.size()) return false;
    char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// The code must equal a whole element of the list: a code found inside another (12 in 123)
// would give a consultant the features of another.
bool FeatureToggle::listContainsCode(std::string_view list, std::string_view code) {
    if (code.empty()) return false;
    // A JSON array settles the answer by itself. Texts are trimmed and integers compared by their
    // digits, so both ["12"] and [12] contain 12, while [123] does not.
    if (auto parsed = sdk::json::parse(list); parsed && parsed.value().is_array()) {
        for (const auto& element : parsed.value()) {
            if (element.is_string() && trimmed(element.get_ref<const std::string&>(), " \t\r\n") == code) return true;
            if (element.is_number_integer() && element.dump() == code) return true;
        }
        return false;
    }
    // Not JSON ("[123, 456]" with codes that are not numbers, say): the pieces between commas.
    std::size_t start = 0;
    // With "[ab1, ab2]" the pieces "[ab1" and " ab2]" trim to ab1 and ab2. After the last piece
    // start is one past the size, which ends the loop.
    while (start <= list.size()) {
        auto end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        if (trimmed(list.substr(start, end - start), " \t\r\n[]\"'") == code) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace VirazEdad
