// AsciiCase.h — texts in small letters or capitals, ASCII letter by ASCII letter (every other
// byte kept), as keys, codes, brands and schemes are compared and written.
#pragma once

#include <string>
#include <string_view>

namespace sdk::ascii {

inline char lowercased(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char uppercased(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string lowercased(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = lowercased(c);
    return result;
}

inline std::string uppercased(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = uppercased(c);
    return result;
}

}  // namespace sdk::ascii
