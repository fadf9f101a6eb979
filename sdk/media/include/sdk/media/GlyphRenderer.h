// GlyphRenderer.h — draws a text (an icon font's glyph) into an image with pango and cairo.
#pragma once

#include <optional>
#include <string>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Color.h>

namespace sdk::media {

// The text drawn centred in a size × size box of points at `scale` pixels a point, in the
// face registered under `fontFamily` (sdk::Font::registerFont); nothing when that face is not
// registered, the text is empty or the size is not positive.
std::optional<Image> renderGlyph(const std::string& text, const std::string& fontFamily, Size size, double scale = 3,
                                 Color color = Color::black());

}  // namespace sdk::media
