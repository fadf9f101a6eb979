// Country.h — the countries served, their codes and language directories.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Image.h>

namespace VizCommon {

enum class Country { none, argentina, chile, colombia, mexico, peru, malaysia, brazil, ecuador };

namespace country {

// Every case, `none` first, in declaration order.
inline constexpr std::array<Country, 9> allCases{Country::none,     Country::argentina, Country::chile,
                                                 Country::colombia, Country::mexico,    Country::peru,
                                                 Country::malaysia, Country::brazil,    Country::ecuador};

std::string_view rawValue(Country c);
// Exact, case-sensitive match of the nine raw values.
std::optional<Country> fromRawValue(std::string_view raw);
// The two-letter code ("" for none); abbreviation and localizedFileName are the same code.
std::string_view abbreviation(Country c);
std::string_view localizedFileName(Country c);
int phoneCountryCode(Country c);
// The language directory name; none has no language.
std::optional<std::string_view> language(Country c);
inline std::string description(Country c) { return std::string(rawValue(c)); }
inline std::string debugDescription(Country c) { return std::string(rawValue(c)); }

// The title in the language of the selected country, from VizCommon's own bundle ("" for none).
std::string title(Country c);
// The flag image of VizCommon's own bundle; absent for none or when the bundle has none.
std::optional<sdk::Image> image(Country c);

}  // namespace country
}  // namespace VizCommon
