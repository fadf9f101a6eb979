// IconStandIns.h — which icon a text stands for, and the character of a face this machine has
// that draws each icon where the icon font's own face is not installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <VizDS/VizDS.h>

namespace VizDSIcons {

// The icon a text stands for: its glyph (as getIcon gives it) or its name.
std::optional<Icon> iconForText(std::string_view glyphOrName);

// The face the stand-ins are drawn in, and the stand-in of an icon (UTF-8): a shape close to the
// icon's, chosen by the last word of its name; a dot for an icon with no shape of its own.
inline constexpr std::string_view standInFontFamily = "DejaVu Sans";
std::string standInGlyph(Icon icon);
// The shape the screen draws as a path for an icon whose stand-in character would not read as
// it ("bell" for the notification bell, "bell.fill" filled, "checkmark.circle" for the outlined
// check of confirmations, "bag" for the basket's bag, "lipstick" for make-up, "storefront" for a store); empty for
// the others.
std::string standInShape(Icon icon);
// How many times the icon's size its stand-in character is set at, so that a character whose ink
// is a small part of the face's square (the back chevron's "‹") fills the icon's box as the
// icon would; 1 for the others.
double standInScale(Icon icon);

}  // namespace VizDSIcons
