// UTF8.h — checking and repairing UTF-8 text (module-private).
#pragma once

#include <string>
#include <string_view>

namespace VirazEdad::detail {

// Length of the valid sequence starting at `i`, 0 when the bytes there are not one.
std::size_t validSequenceLength(std::string_view text, std::size_t i);
bool isValidUTF8(std::string_view text);
// Every invalid sequence becomes U+FFFD.
std::string replacingInvalidUTF8(std::string_view text);

}  // namespace VirazEdad::detail
