// VizMenuConfig.h — the menu's environment, brands, application variants and configuration
// (the last two shared with its profile header).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/AsciiCase.h>

#include <VizProfile/VizProfileConfig.h>

namespace VizMenu {

// Which back end the menu calls; a mock names its own address and key. The menu and its
// profile header always call the same one.
using Environment = VizProfile::Environment;

// The application's property-list value "ENVIRONMENT" read the same way by every framework:
// "QA" development, "HML" homologation, "PRD" production, "MOCKS" the local back end at
// `mockURL` with an empty key. Anything else (missing included) selects development in a
// development build and production otherwise.
Environment environmentFromProperty(const std::optional<std::string>& value, bool developmentBuild,
                                    const std::string& mockURL);

// The menu's configuration is its profile header's: one environment for both, so configuring
// the menu configures the header.
using VizMenuConfig = VizProfile::VizProfileConfig;

// The menu's brands are the profile header's.
using Brand = VizProfile::Brand;
namespace brand {
using VizProfile::brand::fromBrand;
using VizProfile::brand::fromRawValue;
using VizProfile::brand::rawValue;
}  // namespace brand

// The application variant that hosts the menu.
enum class MenuType { appZk, zadovov };

// Replaces every key by its lower-cased form; of keys that differ only in case one value stays.
template <class V>
void lowercaseKeys(std::map<std::string, V>& dictionary) {
    std::map<std::string, V> out;
    for (auto& [key, value] : dictionary) {
        out.insert_or_assign(sdk::ascii::lowercased(key), std::move(value));
    }
    dictionary = std::move(out);
}

}  // namespace VizMenu
