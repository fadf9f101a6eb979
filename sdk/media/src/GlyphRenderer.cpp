// GlyphRenderer.cpp — glyphs drawn by the drawing library (loaded the first time one is drawn).
#include <sdk/media/GlyphRenderer.h>

#include "MediaLibraries.h"

namespace sdk::media {

std::optional<Image> renderGlyph(const std::string& text, const std::string& fontFamily, Size size, double scale,
                                 Color color) {
    if (auto* b = detail::drawingLibrary().table) return b->renderGlyph(text, fontFamily, size, scale, color);
    return std::nullopt;
}

}  // namespace sdk::media
