// AsciiCase.h — the framework's texts in capitals or small letters, letter by ASCII letter, as
// the back ends and settings keys write brands, segments and kinds.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <sdk/foundation/AsciiCase.h>

namespace Rovada::ascii {

inline std::string upper(std::string_view text) { return sdk::ascii::uppercased(text); }
inline std::string lower(std::string_view text) { return sdk::ascii::lowercased(text); }

}  // namespace Rovada::ascii
