// ColorExtensions.cpp — the hexadecimal colour rule every fixed colour of the application uses.
#include "platform/uikit/ColorExtensions.h"

#include <string>
#include <vector>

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
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    std::vector<int> digits;
    for (char c : hex) {
        const int d = hexDigit(c);
        if (d < 0) return black;
        digits.push_back(d);
    }
    auto one = [&](std::size_t i) { return digits[i] / 15.0; };
    auto two = [&](std::size_t i) { return (digits[i] * 16 + digits[i + 1]) / 255.0; };
    switch (digits.size()) {
        case 3: return {one(0), one(1), one(2), 1};
        case 4: return {one(0), one(1), one(2), one(3)};
        case 6: return {two(0), two(2), two(4), 1};
        case 8: return {two(0), two(2), two(4), two(6)};
        default: return black;
    }
}

}  // namespace Zadovov
