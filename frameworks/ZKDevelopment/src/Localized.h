// Localized.h — the framework's texts in the language of the stored country, with the
// built-in Spanish text when the table has none.
#pragma once

#include <string>
#include <string_view>

namespace ZKDevelopment {

// "pt-BR" for Brazil, "en" for Malaysia, "es" otherwise.
std::string_view textLanguage();
std::string localized(std::string_view key, std::string_view fallback);

}  // namespace ZKDevelopment
