// ZVUserLevelType.cpp — the table of the career levels.
#include "platform/uikit/ZVUserLevelType.h"

#include <array>

#include "platform/uikit/Localization.h"

namespace Zadovov::userLevel {
namespace {

struct Row {
    std::string_view levelId, titleKey, color, textColor, onlinePoints, offlinePoints;  // "" = black, "w" = white
};
// Indexed by raw value + 1.
constexpr std::array<Row, 7> kRows{{
    {"", "", "#ae6c4a", "", "", ""},
    {"bronce", "carreer.bronze", "#c47f5b", "#ef7b10", "w", "w"},
    {"plata", "carreer.silver", "#525251", "#939196", "w", "w"},
    {"oro", "carreer.gold", "#d8b75e", "#b29241", "#777777", "w"},
    {"platino", "carreer.platinum", "#e1e1e1", "#b5b6b5", "#777777", "w"},
    {"zafiro", "carreer.sapphire", "#0f4d82", "#788ab4", "w", "w"},
    {"diamante", "carreer.diamond", "#aec2ce", "#758486", "w", "w"},
}};

const Row& row(ZVUserLevelType level) { return kRows.at(static_cast<std::size_t>(rawValue(level) + 1)); }

sdk::Color colorOf(std::string_view text) {
    if (text.empty()) return sdk::Color::black();
    if (text == "w") return sdk::Color::whiteColor();
    return sdk::Color::hex(text);
}

}  // namespace

int rawValue(ZVUserLevelType level) { return static_cast<int>(level); }

std::optional<ZVUserLevelType> fromRawValue(int raw) {
    if (raw < -1 || raw > 5) return std::nullopt;
    return static_cast<ZVUserLevelType>(raw);
}

ZVUserLevelType fromLevelId(const std::optional<std::string>& levelId) {
    if (!levelId) return ZVUserLevelType::undetermined;
    const std::string lower = lowercased(*levelId);
    for (auto level : allLevels()) {
        if (row(level).levelId == lower) return level;
    }
    return ZVUserLevelType::undetermined;
}

std::string_view levelId(ZVUserLevelType level) { return row(level).levelId; }
std::string_view titleKey(ZVUserLevelType level) { return row(level).titleKey; }

std::string title(ZVUserLevelType level) {
    if (level == ZVUserLevelType::undetermined) return {};
    return localized(row(level).titleKey, currentCountry());
}

sdk::Color color(ZVUserLevelType level) { return colorOf(row(level).color); }
sdk::Color textColor(ZVUserLevelType level) { return colorOf(row(level).textColor); }
sdk::Color onlinePointsTextColor(ZVUserLevelType level) { return colorOf(row(level).onlinePoints); }
sdk::Color offlinePointsTextColor(ZVUserLevelType level) { return colorOf(row(level).offlinePoints); }

const std::vector<ZVUserLevelType>& allLevels() {
    using L = ZVUserLevelType;
    static const std::vector<L> levels{L::bronze, L::silver, L::gold, L::platinum, L::sapphire, L::diamond};
    return levels;
}

}  // namespace Zadovov::userLevel
