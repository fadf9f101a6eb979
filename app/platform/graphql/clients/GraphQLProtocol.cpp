// GraphQLProtocol.cpp — the failure logger, the failure texts and the answer readers.
#include "platform/graphql/clients/GraphQLProtocol.h"

#include "platform/shell/ZVFeature.h"
#include "platform/uikit/Localization.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <mutex>

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/graphql/GraphQLClientError.h>

#include <VizCommon/VizCommon.h>
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/JSON.h>

namespace Zadovov {
namespace {

// Turns failures into log lines and bug reports, picks failure texts by the stored country, and
// reads typed values out of JSON answer maps. Two replaceable hooks, the log sink and the text
// lookup, sit in function-local statics behind one mutex; code that uses a hook copies it under
// the lock and calls the copy after the lock is released. The answer readers keep no state and
// share one convention: a value that is absent or of another kind comes back as a null pointer or
// nullopt, so the caller picks the default.
std::mutex& hooksMutex() {
    static std::mutex m;
    return m;
}
// An empty function here means that logError writes to std::clog instead.
std::function<void(const std::string&)>& systemLogSlot() {
    static std::function<void(const std::string&)> slot;
    return slot;
}
GraphQLTexts::Lookup& lookupSlot() {
    static GraphQLTexts::Lookup slot;
    return slot;
}

}  // namespace

// Only request-building errors keep their code, moved up by 1000: code 3 of that domain gives
// 1003, while code 3 of another domain gives 0.
long GraphQLFailureLog::reportCode(const sdk::Error& error) {
    if (error.domain == sdk::graphql::requestErrorDomain) return 1000 + error.code;
    return 0;
}

std::string GraphQLFailureLog::line(const std::string& domain, const sdk::Error& error) {
    return "------- 🚫 Error with domain: " + domain + ", Description: " + error.localizedDescription +
           " 🚫 --------";
}

void GraphQLFailureLog::setSystemLog(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(hooksMutex());
    systemLogSlot() = std::move(sink);
}

void GraphQLProtocol::logError(const std::string& domain, const sdk::Error& error, const GraphQLLogContext& userInfo) {
    // The bug-reporting service's own remote switch, read with the default on: switching
    // reporting off remotely silences these failures too.
    if (!VizCommon::VizConfigWrapper::shared().isOn(ZVFeature::bugReporter, true)) return;
    // The sink must run outside the lock: the mutex is not recursive, so a sink that called
    // setSystemLog would otherwise lock it twice on one thread.
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(hooksMutex());
        sink = systemLogSlot();
    }
    const std::string text = GraphQLFailureLog::line(domain, error);
    if (sink) {
        sink(text);
    } else {
        std::clog << text << '\n';
    }
    // The report goes out whether or not a sink took the line. A context that is not a JSON
    // object, such as null or an array, is replaced by an empty object.
    sdk::analytics::BugReporter::shared().reportNonFatal(domain, GraphQLFailureLog::reportCode(error),
                                                         userInfo.is_object() ? userInfo : nlohmann::json::object());
}

void GraphQLTexts::setLookup(Lookup lookup) {
    std::lock_guard lock(hooksMutex());
    lookupSlot() = std::move(lookup);
}

VizCommon::Country GraphQLTexts::storedCountry() {
    std::string raw = sdk::UserDefaults::standard().string(VizCommon::VizCommon::countryKey).value_or("");
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(raw.begin(), raw.end(), raw.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return VizCommon::country::fromRawValue(raw).value_or(VizCommon::Country::none);
}

std::string GraphQLTexts::localized(std::string_view key) {
    Lookup lookup;
    {
        std::lock_guard lock(hooksMutex());
        lookup = lookupSlot();
    }
    // The country is read again on each call, so a changed preference shows in the next text
    // without a restart.
    const auto country = storedCountry();
    if (lookup) return lookup(std::string(key), country);
    // The application's own lookup: the country's table, then its language's, then the default.
    return Zadovov::localized(key, country);
}

std::optional<int64_t> storedUserCode() {
    const auto stored = sdk::UserDefaults::standard().string(kStoredUserKey);
    if (!stored) return std::nullopt;
    // Stored text that is not a JSON object counts as no user, and so does an object whose "code"
    // is text, such as "42", since only integer numbers are read.
    const auto user = sdk::json::parseOrDiscarded(*stored);
    if (!user.is_object()) return std::nullopt;
    return answer::integer(user, "code");
}

namespace answer {

// The returned pointer leads into `map`, so it must not outlive the map or be kept across a change
// to it; the same holds for list().
const Json* object(const Json& map, std::string_view key) {
    if (!map.is_object()) return nullptr;
    auto it = map.find(key);
    if (it == map.end() || !it->is_object()) return nullptr;
    return &*it;
}

const Json* list(const Json& map, std::string_view key) {
    if (!map.is_object()) return nullptr;
    auto it = map.find(key);
    if (it == map.end() || !it->is_array()) return nullptr;
    return &*it;
}

std::optional<std::string> text(const Json& map, std::string_view key) {
    if (!map.is_object()) return std::nullopt;
    auto it = map.find(key);
    if (it == map.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int64_t> integer(const Json& map, std::string_view key) {
    if (!map.is_object()) return std::nullopt;
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    // The unsigned case has to come first, because is_number_integer() is true for unsigned values
    // too. 9223372036854775808, one above INT64_MAX, gives nothing here instead of wrapping to a
    // negative number.
    if (it->is_number_unsigned()) {
        const auto u = it->get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (it->is_number_integer()) return it->get<int64_t>();
    return std::nullopt;
}

std::optional<double> number(const Json& map, std::string_view key) {
    if (!map.is_object()) return std::nullopt;
    auto it = map.find(key);
    if (it == map.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

std::optional<bool> flag(const Json& map, std::string_view key) {
    if (!map.is_object()) return std::nullopt;
    auto it = map.find(key);
    if (it == map.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

}  // namespace answer

nlohmann::json errorValue(const sdk::Error& error) {
    return {{"domain", error.domain}, {"code", error.code}, {"description", error.localizedDescription}};
}

}  // namespace Zadovov
