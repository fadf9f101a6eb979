// ConsultantLevel.h — the career levels: the gateway's level texts per country group, key and
// display names, badges and colours.
#pragma once

#include <string>
#include <string_view>

#include <sdk/ui/Color.h>

namespace ZKDevelopment {

enum class ConsultantLevel { seed, brass, silver, gold, platinum, saphire, diamond, undetermined };

// The level palette: one opaque colour per level, light and dark alike.
namespace LevelColors {
inline const sdk::Color darkSeed = sdk::Color::rgb255(183, 0, 60), lightSeed = darkSeed;
inline const sdk::Color darkHispanicBrass = sdk::Color::rgb255(188, 82, 20), lightHispanicBrass = darkHispanicBrass;
inline const sdk::Color darkHispanicSilver = sdk::Color::rgb255(158, 151, 148), lightHispanicSilver = darkHispanicSilver;
inline const sdk::Color darkHispanicGold = sdk::Color::rgb255(221, 171, 0), lightHispanicGold = darkHispanicGold;
inline const sdk::Color darkHispanicPlatinum = sdk::Color::rgb255(138, 138, 138),
                        lightHispanicPlatinum = darkHispanicPlatinum;
inline const sdk::Color darkHispanicSapphire = darkSeed, lightHispanicSapphire = darkSeed;
inline const sdk::Color darkHispanicDiamond = sdk::Color::rgb255(143, 116, 227), lightHispanicDiamond = darkHispanicDiamond;
}  // namespace LevelColors

namespace consultantLevel {

// Lower-cases the text and matches it exactly against the group's key names; anything else
// is undetermined.
ConsultantLevel getLevelFromStringBrasil(std::string_view text);
ConsultantLevel getLevelFromStringHispana(std::string_view text);
// The parser of the stored country's group.
ConsultantLevel fromStoredCountry(std::string_view text);

std::string_view getLevelKeyName(ConsultantLevel level, bool brazil);
// The key name for the stored country's group.
std::string_view getLevelKeyName(ConsultantLevel level);
// The localisation key of the display name ("" for undetermined) and its fallback.
std::string_view displayNameKey(ConsultantLevel level);
std::string_view displayNameFallback(ConsultantLevel level);
// The display name, each word's first letter upper-cased; undetermined is "Indeterminado".
std::string getLevelName(ConsultantLevel level);
// The badge image asset's name.
std::string_view getLevelIcon(ConsultantLevel level);

sdk::Color lightColor(ConsultantLevel level);
sdk::Color darkColor(ConsultantLevel level);
sdk::Color textColor(ConsultantLevel level);

}  // namespace consultantLevel
}  // namespace ZKDevelopment
