// ShortcutModels.cpp — shortcut records, their stored form and the profile keys.
#include <VizShortcuts/ShortcutModels.h>

#include <cctype>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/JSON.h>

#include <VizCommon/Localization.h>
#include <VizDS/VizDS.h>

namespace VizShortcuts {

// Converts shortcuts to JSON and back, names the preference key of each profile type and supplies
// the edit entry. The repository stores lists with these functions under these keys, so changing a
// field name or a key's spelling cuts users off from favourites already stored.
void to_json(nlohmann::json& j, const ShortcutModel& s) {
    j = nlohmann::json{{"id", s.id}, {"title", s.title}, {"disabled", s.disabled}};
    if (s.icon) j["icon"] = *s.icon;
}

// Only icon may be missing, matching to_json, which leaves it out when empty.
void from_json(const nlohmann::json& j, ShortcutModel& s) {
    sdk::json::require(j, "id", s.id);
    sdk::json::require(j, "title", s.title);
    sdk::json::optional(j, "icon", s.icon);
    sdk::json::require(j, "disabled", s.disabled);
}

namespace shortcutProfileType {
std::string_view rawValue(ShortcutProfileType t) { return t == ShortcutProfileType::regular ? "regular" : "selfImpersonated"; }
std::optional<ShortcutProfileType> fromRawValue(std::string_view raw) {
    if (raw == "regular") return ShortcutProfileType::regular;
    if (raw == "selfImpersonated") return ShortcutProfileType::selfImpersonated;
    return std::nullopt;
}
// Lowers the whole name before raising its first letter, so selfImpersonated gives
// "favoriteShortcutsKeySelfimpersonated" with a small i. Writing to raw[0] relies on rawValue
// never returning empty text.
std::string callAsFunction(ShortcutProfileType t) {
    std::string raw(rawValue(t));
    for (auto& c : raw) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    raw[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(raw[0])));
    return "favoriteShortcutsKey" + raw;
}
}  // namespace shortcutProfileType

namespace EditShortcutConstants {
const ShortcutModel& editShortcut() {
    // Built on first use and then shared, so the title keeps the language it was localized in at
    // that moment.
    static const ShortcutModel edit(std::string(editShortcutId),
                                    VizCommon::localized("shortcut.edit", sdk::Bundle::forModule("VizShortcuts")),
                                    VizDSIcons::getIcon("outlined-action-edit"), false);
    return edit;
}
}  // namespace EditShortcutConstants

}  // namespace VizShortcuts
