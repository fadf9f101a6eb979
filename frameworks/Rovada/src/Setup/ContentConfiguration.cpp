// ContentConfiguration.cpp — decoding of the content configuration reply.
#include <Rovada/ContentConfiguration.h>

#include <sdk/foundation/JSON.h>

namespace Rovada {

// Decodes the content configuration reply from the outer settings object down to the tab headers
// and theme color. Every key is required at its level, so no part of the reply is optional, and
// nlohmann finds the nested converters by argument type.
void from_json(const nlohmann::json& json, TabConfiguration& out) { sdk::json::require(json, "header", out.header); }
void from_json(const nlohmann::json& json, ThemeConfiguration& out) { sdk::json::require(json, "color", out.color); }
void from_json(const nlohmann::json& json, ContentConfiguration& out) {
    sdk::json::require(json, "brand", out.brand);
    sdk::json::require(json, "tabs", out.tabs);
    sdk::json::require(json, "theme", out.theme);
}
void from_json(const nlohmann::json& json, ContentSettings& out) {
    sdk::json::require(json, "configurations", out.configurations);
}
void from_json(const nlohmann::json& json, ContentResponse& out) { sdk::json::require(json, "settings", out.settings); }

}  // namespace Rovada
