// Localization.h — every showcase text, looked up by key in the module bundle's tables
// "Showcase" and "ShowcaseAccessibility" in the language of the consultant's session.
#pragma once

#include <string>
#include <string_view>

namespace VizShowcase {

inline constexpr std::string_view showcaseTable = "Showcase";
inline constexpr std::string_view accessibilityTable = "ShowcaseAccessibility";

// The text of `key` in `table` of the language folder "<language>.lproj"; without such a folder,
// in the module bundle's preferred language. A key missing from the table is its own text.
std::string localized(std::string_view key, std::string_view table, std::string_view language);
// The same in the table "Showcase" for the session's language, read now.
std::string localizedShowcase(std::string_view key);

}  // namespace VizShowcase
