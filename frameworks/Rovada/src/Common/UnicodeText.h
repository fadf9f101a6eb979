// UnicodeText.h — texts compared as Unicode text: two texts are equal when they are canonically
// equivalent (the same characters, whether written precomposed or as a letter and its marks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Rovada::unicodeText {

bool canonicallyEqual(std::string_view a, std::string_view b);
inline bool canonicallyEqual(const std::string& a, const std::string& b) {
    return canonicallyEqual(std::string_view(a), std::string_view(b));
}
// Two absent texts are equal; an absent text differs from any present one, the empty one too.
bool canonicallyEqual(const std::optional<std::string>& a, const std::optional<std::string>& b);

}  // namespace Rovada::unicodeText
