// ShortcutsRepository.cpp — favourites as one JSON text per profile type in the preferences.
#include <VizShortcuts/ShortcutsRepository.h>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/UTF8.h>
#include <sdk/foundation/UserDefaults.h>

namespace VizShortcuts {

std::optional<std::vector<ShortcutModel>> UserDefaultsDataSource::getFavoriteShortcuts(ShortcutProfileType type) {
    auto stored = userDefaults_.string(shortcutProfileType::callAsFunction(type));
    if (!stored || !sdk::utf8::isValid(*stored)) return std::nullopt;
    auto decoded = sdk::json::decodeText<std::vector<ShortcutModel>>(*stored);
    if (!decoded) return std::nullopt;
    return std::move(decoded).value();
}

UpdateResult UserDefaultsDataSource::updateShortcuts(const std::vector<ShortcutModel>& shortcuts, ShortcutProfileType type) {
    const std::string key = shortcutProfileType::callAsFunction(type);
    // A list that cannot be written leaves the one stored before in place.
    for (const auto& s : shortcuts) {
        if (!sdk::utf8::isValid(s.id) || !sdk::utf8::isValid(s.title) || (s.icon && !sdk::utf8::isValid(*s.icon))) {
            return sdk::failure(ShortcutsError::userDefaultPersistanceError);
        }
    }
    userDefaults_.removeObject(key);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : shortcuts) list.push_back(s);
    userDefaults_.set(sdk::PropertyValue(sdk::json::dump(list)), key);
    return sdk::Unit{};
}

}  // namespace VizShortcuts
