// RemoteConfigDocument.cpp — the configuration document's format.
#include "RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>
#include <sdk/remoteconfig/RemoteConfig.h>

namespace sdk::remoteconfig {

// Turns the body of a server answer into a map from key to text, checking the shape of the
// document before it copies an entry. A null "entries" counts as absent, so "state" then decides
// between an empty map and a failure.
Result<ConfigEntries, Error> parseDocument(std::string_view body) {
    using nlohmann::json;
    auto bad = [](std::string what) {
        return failure(Error{std::string(errorDomain), ErrorCode::internalError,
                             "The remote configuration document " + what + ".", {}});
    };
    json parsed = sdk::json::parseOrDiscarded(body);
    if (parsed.is_discarded() || !parsed.is_object()) return bad("is not a JSON object");
    auto entries = parsed.find("entries");
    if (entries == parsed.end() || entries->is_null()) {
        auto state = parsed.find("state");
        if (state != parsed.end() && state->is_string() &&
            (*state == "EMPTY_CONFIG" || *state == "NO_TEMPLATE")) {
            return ConfigEntries{};
        }
        return bad("has no \"entries\"");
    }
    if (!entries->is_object()) return bad("has \"entries\" that are not an object");
    ConfigEntries out;
    for (const auto& [key, value] : entries->items()) {
        if (value.is_null()) continue;
        // A string is taken without its JSON quotes, while true becomes "true" and [1, 2] becomes
        // "[1,2]". The replace handler matters because dump otherwise throws on invalid UTF-8.
        out[key] = value.is_string() ? value.get<std::string>()
                                     : value.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return out;
}

}  // namespace sdk::remoteconfig
