// Context.h — the brand context of a card, a cart, a brand tab and the showcase's operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>

namespace VizShowcase {

enum class Context { zodod, vivozi };

inline std::string_view rawValue(Context context) { return context == Context::vivozi ? "VIVOZI" : "ZODOD"; }

// Exact and case-sensitive: "vivozi" is no context.
inline std::optional<Context> contextFromRawValue(std::string_view text) {
    if (text == "ZODOD") return Context::zodod;
    if (text == "VIVOZI") return Context::vivozi;
    return std::nullopt;
}

// The session's brand number: 0 the main brand, any other the second brand.
inline Context contextFromSessionBrand(std::int64_t brand) { return brand == 0 ? Context::zodod : Context::vivozi; }
inline std::int64_t sessionBrand(Context context) { return context == Context::vivozi ? 1 : 0; }

// The text upper-cased with the full Unicode rules, whatever the user's locale.
std::string contextUppercased(std::string_view text);

inline void to_json(nlohmann::json& j, Context context) { j = std::string(rawValue(context)); }

// A text is read upper-cased: "VIVOZI" is the second brand, any other text the main brand. A
// value that is not a text fails the enclosing record.
inline void from_json(const nlohmann::json& j, Context& context) {
    sdk::json::detail::checkString(j);
    context = contextUppercased(j.get<std::string>()) == "VIVOZI" ? Context::vivozi : Context::zodod;
}

}  // namespace VizShowcase
