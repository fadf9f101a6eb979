// Localization.h — per-country text lookup in a caller's bundle.
#pragma once

#include <string>
#include <vector>

#include <sdk/foundation/StringFormat.h>

#include <VizCommon/Country.h>

namespace sdk {
class Bundle;
}

namespace VizCommon {

// The text for `key` in the language directory of the selected country inside `bundle`,
// read anew on every call; falls back to the bundle's own localisation, then to the key.
std::string localized(const std::string& key, const sdk::Bundle& bundle);
// The same lookup for a given country.
std::string localized(const std::string& key, Country country, const sdk::Bundle& bundle);
// The looked-up text used as a format, filled with `arguments`.
std::string localizedWithFormat(const std::string& key, const std::vector<sdk::FormatArgument>& arguments,
                                const sdk::Bundle& bundle);

// The selected country as stored in the standard preferences.
Country selectedCountry();

}  // namespace VizCommon
