// ZVLocalization.h — the application's per-country texts: the country's own strings table
// first, then its language, then the bundle's main localisation, else the key itself.
//
// Tables live in the main bundle as countries/<CODE>.lproj/<CODE>.strings (CL, PE, ...); the
// language tables are the bundle's <language>.lproj/Localizable.strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <VizCommon/Country.h>

#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

inline constexpr std::string_view kCountryTablesDirectory = "countries";

std::string localized(std::string_view key, ZVCountryType country);
// For the stored country ("country" preference upper-cased; none when it names no country).
std::string localizedForStoredCountry(std::string_view key);

// Tells the platform the language the application is shown in, so that its own texts (the back
// button's "Back", its alerts' buttons, its error messages) read as the application's: the
// country's language ahead of the device's languages, as a per-application language setting does.
// A device whose first language is already the country's keeps its own list. Called at launch
// and whenever the country is stored.
void applyApplicationLanguage(std::optional<VizCommon::Country> country = std::nullopt);

}  // namespace Zadovov
