// ZVLocalization.h — the application's per-country texts: the country's own strings table
// first, then its language, then the bundle's main localisation, else the key itself.
//
// Tables live in the main bundle as countries/<CODE>.lproj/<CODE>.strings (CL, PE, ...); the
// language tables are the bundle's <language>.lproj/Localizable.strings.
#pragma once

#include <string>
#include <string_view>

#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

inline constexpr std::string_view kCountryTablesDirectory = "countries";

std::string localized(std::string_view key, ZVCountryType country);
// For the stored country ("country" preference upper-cased; none when it names no country).
std::string localizedForStoredCountry(std::string_view key);

}  // namespace Zadovov
