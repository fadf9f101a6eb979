// UTF8.h — checking and repairing UTF-8 text by the rules of RFC 3629 (no overlongs, no surrogates).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk::utf8 {

// Length of the valid sequence starting at `i`, 0 when the bytes there are not one.
std::size_t validSequenceLength(std::string_view text, std::size_t i);
bool isValid(std::string_view text);
// Every invalid sequence becomes U+FFFD.
std::string replacingInvalid(std::string_view text);

}  // namespace sdk::utf8
