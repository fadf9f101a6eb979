// Localized.h — the framework's texts in the language of the stored country, with the
// built-in Spanish text when the table has none.
#pragma once

#include <string>
#include <string_view>

namespace ZKDevelopment {

// "pt-BR" for Brazil, "en" for Malaysia, "es" otherwise.
std::string_view textLanguage();
// The text of a key without placeholders: looked up on its first use and kept from then on, so a
// later change of the stored country leaves a text already used as it was.
std::string localized(std::string_view key, std::string_view fallback);
// The text of the key in the stored country's language folder (the framework bundle's own table
// when there is no such folder), else the fallback; looked up at each call.
std::string lookUpLocalized(std::string_view key, std::string_view fallback);
// Forgets the kept texts (tests that change the stored country between cases).
void forgetLocalizedTextsForTesting();

}  // namespace ZKDevelopment

#include <vector>

namespace ZKDevelopment {

// The text of the key, looked up at each call, with each "%@" filled, in order, by the arguments.
std::string localizedFormat(std::string_view key, std::string_view fallback, const std::vector<std::string>& args);
// Fills each "%@" of the format, in order (extra placeholders stay as they are).
std::string fillPlaceholders(std::string format, const std::vector<std::string>& args);
// The number, one blank and "punto" (exactly 1) or "puntos" in the stored language.
std::string pointsText(long long points);

}  // namespace ZKDevelopment
