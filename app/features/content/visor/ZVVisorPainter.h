// ZVVisorPainter.h — the visor's picture with its texts drawn over it, as the consultant shares it.
// The texts are laid out and drawn by the screens' own text drawing, so the shared picture holds
// them as the editor showed them: the same faces and fallback faces (emoji), each paragraph in its
// own direction.
#pragma once

#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/Text.h>

namespace Zadovov::zv_visor_painter {

struct PaintedText {
    std::string text;
    sdk::Font font;
    sdk::Color color;
    sdk::TextAlignment alignment = sdk::TextAlignment::natural;
    // Where the text stands, in points of the canvas: its lines wrap at the box's width and stand
    // centred in it from top to bottom, as a label's do.
    sdk::Rect frame;
};

// The picture stretched over a canvas `size` points large at `scale` pixels a point, on white,
// with the texts over it. An empty image when the canvas has no pixels.
sdk::Image paint(const sdk::Image& picture, sdk::Size size, double scale, const std::vector<PaintedText>& texts);

}  // namespace Zadovov::zv_visor_painter
