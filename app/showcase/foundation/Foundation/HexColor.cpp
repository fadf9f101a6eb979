// HexColor.cpp — reading a hexadecimal colour text.
#include "Foundation/HexColor.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace VizShowcase {

// Trims and uppercases the text, widens the short forms to eight digits and splits the number into
// four channels. "#F80" becomes "F80", "FF8800", then "FF8800FF": red 1, green about 0.53, blue 0,
// alpha 1.
std::optional<sdk::Color> colorFromHexString(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string hex;
    for (std::size_t i = begin; i < end; ++i) hex += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (!hex.empty() && hex.front() == '#') hex.erase(0, 1);
    // Has to come before the six-digit step, which then gives the doubled form its opaque alpha.
    if (hex.size() == 3) hex = std::string{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() == 6) hex += "FF";
    if (hex.size() != 8) return std::nullopt;
    // As a text scanner reads it: an optional "0X", then digits up to the first other character.
    std::size_t at = hex.compare(0, 2, "0X") == 0 ? 2 : 0;
    // At most eight digits are read, which is 32 bits, so the sum cannot overflow.
    std::uint64_t value = 0;
    for (; at < hex.size(); ++at) {
        const char c = hex[at];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) break;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    // Alpha sits in the lowest byte and red in bits 24 to 31.
    auto channel = [value](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; };
    return sdk::Color::rgba(channel(24), channel(16), channel(8), channel(0));
}

}  // namespace VizShowcase
