// ZVVisorPainter.cpp — the picture resampled onto the canvas, then its texts drawn over it by the
// screens' own text drawing, as the editor shows them.
#include "features/content/visor/ZVVisorPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include <sdk/foundation/UTF8.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

namespace Zadovov::zv_visor_painter {

namespace {

constexpr double kMaxPixels = 4096;  // a side longer than this is cut, as the screen's pictures cut it

bool finite(const sdk::Rect& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

struct Canvas {
    std::uint8_t* pixels;
    int width;
    int height;
};

// The texts drawn as the editor's screen draws them: each a label of its text, face, colour and
// alignment in its box, laid out and drawn by the screens' own text drawing (the same faces, the
// fallback faces for what a face lacks, such as emoji, and each paragraph in its own direction,
// Arabic and Hebrew from the right), on a clear layer laid over the picture by its alpha.
void drawTexts(Canvas& canvas, const std::vector<PaintedText>& texts, double scale) {
    auto layer = std::make_shared<sdk::View>(sdk::Rect{0, 0, canvas.width / scale, canvas.height / scale});
    bool any = false;
    for (const auto& text : texts) {
        if (text.text.empty() || !finite(text.frame) || text.frame.width() <= 0 || text.frame.height() <= 0) continue;
        auto label = std::make_shared<sdk::Label>();
        label->setText(sdk::utf8::replacingInvalid(text.text));
        label->font = text.font;
        if (!std::isfinite(label->font.pointSize) || label->font.pointSize < 1) label->font.pointSize = 1;
        label->textColor = text.color;
        label->numberOfLines = 0;
        label->textAlignment = text.alignment;
        // A text that needs more lines than its box holds runs on below it, whole, rather than
        // ending in an ellipsis: the shared picture keeps every word the consultant wrote.
        sdk::Rect frame = text.frame;
        const double needed = label->sizeThatFits(sdk::Size{frame.width(), 1e6}).height;
        if (std::isfinite(needed) && needed > frame.height()) frame = sdk::Rect{frame.x(), frame.y(), frame.width(), needed};
        label->setFrame(frame);
        layer->addSubview(label);
        any = true;
    }
    if (!any) return;
    sdk::ScreenRenderOptions options;
    options.scale = scale;
    options.clearBackground = true;
    const sdk::Image drawn = sdk::ScreenRenderer::render(*layer, options);
    const int width = std::min(canvas.width, drawn.pixelWidth), height = std::min(canvas.height, drawn.pixelHeight);
    if (width <= 0 || height <= 0 || drawn.rgba.size() < static_cast<std::size_t>(drawn.pixelWidth) * drawn.pixelHeight * 4)
        return;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = drawn.rgba.data() + static_cast<std::size_t>(y) * drawn.pixelWidth * 4;
        std::uint8_t* to = canvas.pixels + static_cast<std::size_t>(y) * canvas.width * 4;
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            const unsigned a = from[3];
            if (a == 0) continue;
            // Straight alpha over the opaque canvas.
            for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>((from[c] * a + to[c] * (255 - a) + 127) / 255);
        }
    }
}

// A picture's pixel laid over white (the canvas's ground), by its straight alpha.
void overWhite(std::uint8_t* out, const std::uint8_t* in) {
    const unsigned a = in[3];
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * a + 255 * (255 - a) + 127) / 255);
    out[3] = 255;
}

// The picture stretched over the canvas (bilinear; its own pixels when the sizes agree), laid
// over the white the canvas starts as.
void drawPicture(Canvas& canvas, const sdk::Image& picture) {
    const int sw = picture.pixelWidth, sh = picture.pixelHeight;
    if (sw <= 0 || sh <= 0 || picture.rgba.size() < static_cast<std::size_t>(sw) * sh * 4) return;
    const std::uint8_t* source = picture.rgba.data();
    if (sw == canvas.width && sh == canvas.height) {
        const std::size_t count = static_cast<std::size_t>(sw) * sh;
        for (std::size_t i = 0; i < count; ++i) overWhite(canvas.pixels + i * 4, source + i * 4);
        return;
    }
    // Where each column and row of the canvas samples the picture, and how much of the next one
    // it takes (in 256ths).
    struct Tap {
        int first, second;
        unsigned share;
    };
    auto taps = [](int to, int from) {
        std::vector<Tap> out(static_cast<std::size_t>(to));
        const double step = static_cast<double>(from) / to;
        for (int i = 0; i < to; ++i) {
            const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, from - 1.0);
            const int first = static_cast<int>(at);
            out[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                                static_cast<unsigned>(std::lround((at - first) * 256))};
        }
        return out;
    };
    const auto columns = taps(canvas.width, sw), rows = taps(canvas.height, sh);
    for (int y = 0; y < canvas.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const std::uint8_t* upper = source + static_cast<std::size_t>(row.first) * sw * 4;
        const std::uint8_t* lower = source + static_cast<std::size_t>(row.second) * sw * 4;
        for (int x = 0; x < canvas.width; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            const std::uint8_t* q[4] = {upper + column.first * 4, upper + column.second * 4, lower + column.first * 4,
                                        lower + column.second * 4};
            const unsigned w[4] = {(256 - column.share) * (256 - row.share), column.share * (256 - row.share),
                                   (256 - column.share) * row.share, column.share * row.share};
            // Premultiplied while mixed, so that clear pixels lend no colour to their neighbours.
            std::uint64_t alpha = 0, rgb[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const std::uint64_t a = std::uint64_t{q[k][3]} * w[k];
                alpha += a;
                for (int c = 0; c < 3; ++c) rgb[c] += q[k][c] * a;
            }
            // Sums are in 255 * 65536ths.
            auto* p = canvas.pixels + (static_cast<std::size_t>(y) * canvas.width + x) * 4;
            const std::uint64_t whole = std::uint64_t{255} * 65536;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(
                    std::min<std::uint64_t>(255, (rgb[c] + 255 * (whole - alpha) + whole / 2) / whole));
            p[3] = 255;
        }
    }
}

}  // namespace

sdk::Image paint(const sdk::Image& picture, sdk::Size size, double scale, const std::vector<PaintedText>& texts) {
    sdk::Image image;
    if (!(scale > 0) || !std::isfinite(scale) || !(size.width > 0) || !(size.height > 0) || !std::isfinite(size.width) ||
        !std::isfinite(size.height))
        return image;
    scale = std::min(scale, 4.0);
    const int width = static_cast<int>(std::lround(std::clamp(size.width * scale, 1.0, kMaxPixels)));
    const int height = static_cast<int>(std::lround(std::clamp(size.height * scale, 1.0, kMaxPixels)));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 255);
    Canvas canvas{pixels.data(), width, height};
    drawPicture(canvas, picture);
    drawTexts(canvas, texts, scale);
    image.pixelWidth = width;
    image.pixelHeight = height;
    image.scale = scale;
    image.rgba = std::move(pixels);
    return image;
}

}  // namespace Zadovov::zv_visor_painter
