// ZVCountryType.h — the markets the application serves, as the selected country is stored
// ("country" preference, upper-case names), with their titles, flags and two-letter codes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Image.h>

namespace Zadovov {

enum class ZVCountryType { none, argentina, chile, colombia, mexico, peru, malaysia, brazil, ecuador };

namespace countryType {

inline constexpr std::array<ZVCountryType, 9> allCases{
    ZVCountryType::none,   ZVCountryType::argentina, ZVCountryType::chile,  ZVCountryType::colombia,
    ZVCountryType::mexico, ZVCountryType::peru,      ZVCountryType::malaysia, ZVCountryType::brazil,
    ZVCountryType::ecuador};

// "none", "ARGENTINA", "CHILE", ... (the description is the raw value).
std::string_view rawValue(ZVCountryType country);
// Exact, case-sensitive: "none" in lower case, the others in capitals.
std::optional<ZVCountryType> fromRawValue(std::string_view raw);
// A stored text upper-cased ("chile" and "CHILE" alike), `none` when it names no country.
ZVCountryType fromStoredText(std::optional<std::string> text);
// The country named by the stored "country" preference (upper-cased; `none` otherwise).
ZVCountryType current();

// "AR", "CL", "CO", "MX", "PE", "MY", "BR", "EC"; empty for none.
std::string_view code(ZVCountryType country);
// "title.argentina", ...; empty for none.
std::string_view titleKey(ZVCountryType country);
// "argentina_flag", ...; nothing for none and brazil.
std::optional<std::string_view> flagImageName(ZVCountryType country);

// The title translated for the stored country (the language country); empty for none.
std::string title(ZVCountryType country);
// The flag from the application's images; nothing for none and brazil, or a missing asset.
std::optional<sdk::Image> flagImage(ZVCountryType country);

// The countries offered for selection, sorted by raw value: ARGENTINA, CHILE, COLOMBIA,
// ECUADOR, (MALAYSIA when the "app_enable_malaysia" switch is on,) MEXICO, PERU. Built once per
// process on first use.
const std::vector<ZVCountryType>& allCountries();
// The same list for a given switch value (what allCountries() is built from).
std::vector<ZVCountryType> makeCountryList(bool malaysiaEnabled);

}  // namespace countryType

// ASCII upper-casing of stored texts (country and profile names).
std::string zvUppercased(std::string_view text);

}  // namespace Zadovov
