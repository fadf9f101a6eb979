// Secret.h — header values built at run time: the XOR routine over a stored byte sequence and
// the settings that hold gateway addresses and keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VizCommon::Secret {

// Byte i of the result is byte i of the first half XOR byte i of the second half, read as
// UTF-8 (invalid sequences become U+FFFD). An odd last byte is ignored.
std::string decode(const std::vector<std::uint8_t>& stored);
// The setting's text from the application's property list (ZV_INFO_<name> overrides it);
// "xor:<hex>" is decoded with decode(). Empty when not set.
std::string setting(std::string_view name);
// The same with a default for a missing or empty setting.
std::string setting(std::string_view name, std::string_view fallback);

}  // namespace VizCommon::Secret
