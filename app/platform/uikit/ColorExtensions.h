// ColorExtensions.h — colours from hexadecimal texts and the application's named colours.
#pragma once

#include <string_view>

#include <sdk/ui/Color.h>

namespace Zadovov {

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", with or without "#"; opaque black for anything else.
sdk::Color colorFromHex(std::string_view hex);

inline sdk::Color orangeRed() { return colorFromHex("#e74627"); }
inline sdk::Color mint() { return colorFromHex("#86DDD4"); }

}  // namespace Zadovov
