// TextCase.h — texts with every word capitalised, as the analytics events name items, brands
// and stock states.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace VizShowcase {

// The first letter of each word raised, the rest lowered; words are separated by blanks, tabs
// and line ends.
std::string capitalizedWords(std::string_view text);
// The first `count` characters (code points) of the text.
std::string prefixCharacters(std::string_view text, std::size_t count);
// The raw text lowered with its first letter raised ("ZODOD" → "Zodod").
std::string capitalizedInitial(std::string_view text);

}  // namespace VizShowcase
