// HexColor.h — a colour from a hexadecimal text (RGB, RRGGBB or RRGGBBAA, alpha last, with or
// without "#"), as the showcase keeps its brand, context and component colours.
#pragma once

#include <optional>
#include <string_view>

#include <sdk/ui/Color.h>

namespace VizShowcase {

// Nothing for a text of another length; the digits read up to the first one that is not
// hexadecimal are used.
std::optional<sdk::Color> colorFromHexString(std::string_view text);

}  // namespace VizShowcase
