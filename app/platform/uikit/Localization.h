// Localization.h — the one way to a user-visible text: a text key looked up for a country in the
// country's own table, then its language's table, then the application's default table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <VizCommon/Country.h>

namespace Zadovov {

// The application's countries (the same cases and raw values as the shell's country type).
using ZVCountry = VizCommon::Country;

// The preference that holds the selected country's raw value.
inline constexpr std::string_view kCountryPreferenceKey = "country";
// The preference that holds the signed-in user's profile raw value.
inline constexpr std::string_view kProfilePreferenceKey = "profile";

// The stored country, upper-cased and read as a country; none when missing or unknown. Read
// afresh on every call.
ZVCountry currentCountry();

// The text of `key` for `country` (the current country when none is given). Never fails: at
// worst the key itself. Nothing is cached between calls.
std::string localized(std::string_view key, std::optional<ZVCountry> country = std::nullopt);

// The language the content service is asked in for `country` (the current country when none is
// given): the text of the key "language" in the country's tables ("es-ar", "en-my", "pt-br").
std::string contentLanguage(std::optional<ZVCountry> country = std::nullopt);

// The text in capitals, by the Unicode rules of Spanish ("miércoles" → "MIÉRCOLES").
std::string uppercased(std::string_view text);
// The text in lower case, by the same rules.
std::string lowercased(std::string_view text);

}  // namespace Zadovov
