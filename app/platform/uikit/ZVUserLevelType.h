// ZVUserLevelType.h — the career levels (bronze to diamond, or undetermined) with their growth
// service identifiers, colours and localised titles, and whose growth a growth view shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Color.h>

namespace Zadovov {

enum class ZVUserLevelType { undetermined = -1, bronze = 0, silver = 1, gold = 2, platinum = 3, sapphire = 4, diamond = 5 };

namespace userLevel {
int rawValue(ZVUserLevelType level);
// -1 to 5; nothing for any other integer.
std::optional<ZVUserLevelType> fromRawValue(int raw);
// The level the growth service names: the identifier lower-cased and matched exactly against
// the six identifiers ("bronce" ... "diamante"); undetermined when absent or unmatched.
ZVUserLevelType fromLevelId(const std::optional<std::string>& levelId);
// "bronce", "plata", "oro", "platino", "zafiro", "diamante"; empty for undetermined.
std::string_view levelId(ZVUserLevelType level);
// The key of the localised title; empty for undetermined.
std::string_view titleKey(ZVUserLevelType level);
// The title in the stored country's strings, as written there; empty for undetermined.
std::string title(ZVUserLevelType level);
sdk::Color color(ZVUserLevelType level);
sdk::Color textColor(ZVUserLevelType level);
sdk::Color onlinePointsTextColor(ZVUserLevelType level);
sdk::Color offlinePointsTextColor(ZVUserLevelType level);
// The six determined levels, bronze first.
const std::vector<ZVUserLevelType>& allLevels();
}  // namespace userLevel

// Whose growth a growth view shows.
enum class UserGrowthType { reseller, leader };

}  // namespace Zadovov
