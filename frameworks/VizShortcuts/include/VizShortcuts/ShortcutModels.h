// ShortcutModels.h — shortcuts and their groups, the two favourites profiles and the edit shortcut.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace VizShortcuts {

struct ShortcutModel {
    std::string id;
    std::string title;
    std::optional<std::string> icon;  // a glyph of the icon set
    bool disabled = false;

    ShortcutModel() = default;
    ShortcutModel(std::string id, std::string title, std::optional<std::string> icon, bool disabled)
        : id(std::move(id)), title(std::move(title)), icon(std::move(icon)), disabled(disabled) {}
    // Identity is the id alone.
    bool operator==(const ShortcutModel& other) const { return id == other.id; }
};
void to_json(nlohmann::json& j, const ShortcutModel& s);
void from_json(const nlohmann::json& j, ShortcutModel& s);

struct ShortcutGroupModel {
    std::string id;
    std::string title;
    std::vector<ShortcutModel> shortcuts;
    bool operator==(const ShortcutGroupModel&) const = default;
};

enum class ShortcutProfileType { regular, selfImpersonated };
namespace shortcutProfileType {
std::string_view rawValue(ShortcutProfileType t);
std::optional<ShortcutProfileType> fromRawValue(std::string_view raw);
// "favoriteShortcutsKey" + the raw value capitalised: "favoriteShortcutsKeyRegular",
// "favoriteShortcutsKeySelfimpersonated".
std::string callAsFunction(ShortcutProfileType t);
}  // namespace shortcutProfileType

enum class ShortcutsError { userDefaultPersistanceError };

namespace EditShortcutConstants {
inline constexpr std::string_view editShortcutId = "editShortcut";
// Made on first use: the localised "shortcut.edit" with the edit icon.
const ShortcutModel& editShortcut();
}  // namespace EditShortcutConstants

}  // namespace VizShortcuts
