// Language.h — the markets of the selling frameworks, by locale identifier, and their country codes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace RovadaCore {

enum class Language { argentina, brazil, chile, ecuador, colombia, malaysia, mexico, peru };

namespace language {
inline constexpr std::array<Language, 8> allCases = {Language::argentina, Language::brazil, Language::chile,
                                                     Language::ecuador,   Language::colombia, Language::malaysia,
                                                     Language::mexico,    Language::peru};
// "es-ar", "pt-br", "es-cl", "es-ec", "es-co", "en-my", "es-mx", "es-pe".
std::string_view rawValue(Language language);
// Exact, case-sensitive match ("ES-AR" gives nothing).
std::optional<Language> fromRawValue(std::string_view text);
// The region of the locale with that identifier ("AR", "BR", ...); empty when it has none.
std::string countryCode(Language language);
}  // namespace language

}  // namespace RovadaCore
