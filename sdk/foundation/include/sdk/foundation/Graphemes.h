// Graphemes.h — splitting UTF-8 text into user-perceived characters (grapheme clusters) and
// the white-space classes of a character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk::graphemes {

// The grapheme clusters of the text, in order; invalid UTF-8 is repaired first.
std::vector<std::string> split(std::string_view text);
// How many grapheme clusters the text holds.
std::size_t count(std::string_view text);
// True when every code point of the character has the White_Space property (spaces, tabs,
// line breaks and the other white-space characters of the character database).
bool isWhitespaceOrNewline(std::string_view character);
// True when every code point is a tab or a space separator (general category Zs): no line breaks.
bool isSpaceOrTab(std::string_view character);

}  // namespace sdk::graphemes
