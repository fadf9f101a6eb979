// AsciiCase.h — the framework's texts in capitals or small letters, letter by ASCII letter, as
// the back ends and settings keys write brands, segments and kinds.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Rovada::ascii {

inline std::string upper(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

inline std::string lower(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace Rovada::ascii
