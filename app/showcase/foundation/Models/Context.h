// Context.h — the brand context of a card, a cart and the showcase's operations.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>

namespace VizShowcase {

enum class Context { zodod, vivozi };

inline std::string_view rawValue(Context context) { return context == Context::vivozi ? "VIVOZI" : "ZODOD"; }

inline std::optional<Context> contextFromRawValue(std::string_view text) {
    if (text == "ZODOD") return Context::zodod;
    if (text == "VIVOZI") return Context::vivozi;
    return std::nullopt;
}

inline void to_json(nlohmann::json& j, Context context) { j = std::string(rawValue(context)); }

// Strict: a text other than the two raw values fails the enclosing record.
inline void from_json(const nlohmann::json& j, Context& context) {
    sdk::json::detail::checkString(j);
    const auto parsed = contextFromRawValue(j.get<std::string>());
    if (!parsed)
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {},
                                "Cannot initialize Context from invalid String value " + j.get<std::string>());
    context = *parsed;
}

}  // namespace VizShowcase
