// ColorExtensions.cpp — the hexadecimal colour rule every fixed colour of the application uses.
#include "platform/uikit/ColorExtensions.h"

#include <cstdint>
#include <string>

namespace Zadovov {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

sdk::Color colorFromHex(std::string_view hex) {
    const sdk::Color black{0, 0, 0, 1};
    // A "#" is put in front when missing; the digit text is everything after the first character.
    std::string text = (!hex.empty() && hex.front() == '#') ? std::string(hex) : "#" + std::string(hex);
    const std::string digits = text.substr(1);
    // The scanner's hexadecimal read: white space, an optional 0x, then digits up to another character.
    std::size_t i = 0;
    while (i < digits.size() && (digits[i] == ' ' || digits[i] == '\t' || digits[i] == '\n')) ++i;
    if (i + 1 < digits.size() && digits[i] == '0' && (digits[i + 1] == 'x' || digits[i + 1] == 'X') &&
        i + 2 < digits.size() && hexDigit(digits[i + 2]) >= 0) {
        i += 2;
    }
    std::uint64_t value = 0;
    std::size_t read = 0;
    for (; i < digits.size() && hexDigit(digits[i]) >= 0; ++i, ++read) {
        value = value * 16 + static_cast<std::uint64_t>(hexDigit(digits[i]));
    }
    if (read == 0) return black;
    auto bits = [&](int shift, int width) { return static_cast<double>((value >> shift) & ((1u << width) - 1)); };
    switch (digits.size()) {
        case 3: return {bits(8, 4) / 15, bits(4, 4) / 15, bits(0, 4) / 15, 1};
        case 4: return {bits(12, 4) / 15, bits(8, 4) / 15, bits(4, 4) / 15, bits(0, 4) / 15};
        case 6: return {bits(16, 8) / 255, bits(8, 8) / 255, bits(0, 8) / 255, 1};
        case 8: return {bits(24, 8) / 255, bits(16, 8) / 255, bits(8, 8) / 255, bits(0, 8) / 255};
        default: return black;
    }
}

}  // namespace Zadovov
