// BitmapCanvas.cpp — images drawn into a bitmap with separable resampling and normal blending, in plain C++.
#include <sdk/media/BitmapCanvas.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sdk::zv_bitmap_canvas {
namespace {

// The largest side of a canvas, in pixels (as the screen pictures allow).
constexpr double kMaxSide = 16384;

// The index is already clamped to the source, so draw reads it without a bounds check. The weights
// of one canvas pixel add up to 1, apart from rounding.
struct Tap {
    int index;
    float weight;
};

// For each canvas pixel along one axis whose centre lies in [start, start + length) (pixels),
// the source pixels it takes and their weights: two neighbours interpolated where the source is
// enlarged, the pixels under its footprint averaged where it is reduced.
struct Taps {
    int first = 0;                    // the first canvas pixel drawn
    std::vector<std::size_t> offsets; // where each drawn pixel's taps start in `taps` (one more at the end)
    std::vector<Tap> taps;

    // A default Taps has no offsets and counts 0, which draw takes as nothing to paint.
    int count() const { return offsets.empty() ? 0 : static_cast<int>(offsets.size()) - 1; }
};

// Bad or empty input gives an empty Taps; the negated test on length also catches NaN. For start
// 1, length 4 and 2 source pixels, canvas pixels 1 to 4 are drawn, and pixel 2 has its centre at
// 0.75 in the source, so it takes 0.75 of source pixel 0 and 0.25 of pixel 1.
Taps tapsFor(double start, double length, int canvasPixels, int sourcePixels) {
    Taps out;
    if (!(length > 0) || sourcePixels <= 0 || canvasPixels <= 0 || !std::isfinite(start) || !std::isfinite(length)) return out;
    // Pixel i is drawn when i + 0.5 is at or past the start and before the end. A centre exactly
    // on an edge shared by two rectangles thus belongs to the second one only, and neither a gap
    // nor a double blend appears there.
    const int first = std::max(0, static_cast<int>(std::ceil(start - 0.5)));
    const int last = std::min(canvasPixels - 1, static_cast<int>(std::ceil(start + length - 0.5)) - 1);
    if (last < first) return out;
    out.first = first;
    const double ratio = sourcePixels / length;  // source pixels a canvas pixel
    auto clampIndex = [sourcePixels](long j) { return static_cast<int>(std::clamp<long>(j, 0, sourcePixels - 1)); };
    for (int i = first; i <= last; ++i) {
        out.offsets.push_back(out.taps.size());
        const double s = (i + 0.5 - start) * ratio;  // the pixel's centre in the source
        if (ratio <= 1) {
            const double x = s - 0.5;
            const double j0 = std::floor(x);
            const auto f = static_cast<float>(x - j0);
            // The fraction is taken before clamping, so at the border both taps may name the same
            // edge pixel and still add up to 1.
            out.taps.push_back({clampIndex(static_cast<long>(j0)), 1 - f});
            out.taps.push_back({clampIndex(static_cast<long>(j0) + 1), f});
        } else {
            // With 5 source pixels over 2 canvas pixels the ratio is 2.5. The first footprint is 0
            // to 2.5 and overlaps pixels 0, 1 and 2 by 1, 1 and 0.5, which gives the weights 0.4,
            // 0.4 and 0.2.
            const double a = s - ratio / 2, b = s + ratio / 2;
            for (long j = static_cast<long>(std::floor(a)); j < static_cast<long>(std::ceil(b)); ++j) {
                const double overlap = std::min<double>(b, j + 1) - std::max<double>(a, j);
                if (overlap > 0) out.taps.push_back({clampIndex(j), static_cast<float>(overlap / ratio)});
            }
        }
    }
    // This closing offset lets the last pixel's taps be bounded by offsets[i + 1] like the others.
    out.offsets.push_back(out.taps.size());
    return out;
}

// The cap comes before the rounding, so the result fits an int. Non-finite and non-positive sizes
// give 0, and so does anything below half a pixel.
int side(double points, double scale) {
    const double pixels = points * scale;
    if (!std::isfinite(pixels) || pixels <= 0) return 0;
    return static_cast<int>(std::lround(std::min(pixels, kMaxSide)));
}

}  // namespace
}  // namespace sdk::zv_bitmap_canvas

namespace sdk {

// A scale that is zero, negative or not finite becomes 1, and one above 4 becomes 4. The sides are
// computed from this corrected value, not from the argument.
BitmapCanvas::BitmapCanvas(Size size, bool opaque, double scale)
    : scale_(scale > 0 && std::isfinite(scale) ? std::min(scale, 4.0) : 1) {
    width_ = zv_bitmap_canvas::side(size.width, scale_);
    height_ = zv_bitmap_canvas::side(size.height, scale_);
    premultiplied_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    if (opaque)
        for (std::size_t i = 3; i < premultiplied_.size(); i += 4) premultiplied_[i] = 255;
}

// The rectangle is in points and the image holds straight colours. An image whose buffer is
// shorter than its stated size draws nothing.
void BitmapCanvas::draw(const Image& image, const Rect& rect, double alpha) {
    const int iw = image.pixelWidth, ih = image.pixelHeight;
    if (iw <= 0 || ih <= 0 || image.rgba.size() < static_cast<std::size_t>(iw) * static_cast<std::size_t>(ih) * 4) return;
    if (!(alpha > 0)) return;
    const auto opacity = static_cast<float>(std::min(alpha, 1.0));
    // The taps are worked out once per axis and multiplied per pixel. They also do the clipping:
    // the rows and columns they list lie inside the canvas.
    const auto columns = zv_bitmap_canvas::tapsFor(rect.x() * scale_, rect.width() * scale_, width_, iw);
    const auto rows = zv_bitmap_canvas::tapsFor(rect.y() * scale_, rect.height() * scale_, height_, ih);
    if (columns.count() == 0 || rows.count() == 0) return;
    const std::uint8_t* source = image.rgba.data();
    std::uint8_t* canvas = premultiplied_.data();
    constexpr float kToUnit = 1.0f / 255;
    for (int r = 0; r < rows.count(); ++r) {
        const int y = rows.first + r;
        std::uint8_t* line = canvas + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4;
        for (int c = 0; c < columns.count(); ++c) {
            const int x = columns.first + c;
            float sum[4] = {0, 0, 0, 0};
            for (auto ry = rows.offsets[r]; ry < rows.offsets[r + 1]; ++ry) {
                const auto& rowTap = rows.taps[ry];
                const std::uint8_t* sourceLine = source + static_cast<std::size_t>(rowTap.index) * static_cast<std::size_t>(iw) * 4;
                for (auto cx = columns.offsets[c]; cx < columns.offsets[c + 1]; ++cx) {
                    const auto& columnTap = columns.taps[cx];
                    const std::uint8_t* p = sourceLine + static_cast<std::size_t>(columnTap.index) * 4;
                    const float w = rowTap.weight * columnTap.weight;
                    // Colours are weighted by their alpha before they are summed, so the hidden
                    // colour of a transparent pixel does not bleed in. Opaque red and transparent
                    // green at half each give red 127.5, green 0, alpha 127.5.
                    const float a = p[3] * w;
                    sum[0] += p[0] * a * kToUnit;
                    sum[1] += p[1] * a * kToUnit;
                    sum[2] += p[2] * a * kToUnit;
                    sum[3] += a;
                }
            }
            // Normal blending of premultiplied colours: the drawn colour over what lies under it.
            std::uint8_t* out = line + static_cast<std::size_t>(x) * 4;
            const float sourceAlpha = std::clamp(sum[3] * opacity, 0.0f, 255.0f);
            // Alpha goes through the same formula as the colours, so an opaque canvas stays
            // opaque: a source alpha of 127.5 keeps half, and 127.5 + 255 * 0.5 is 255.
            const float keep = 1 - sourceAlpha * kToUnit;
            for (int k = 0; k < 4; ++k) {
                const float value = std::clamp(sum[k] * opacity, 0.0f, 255.0f) + out[k] * keep;
                out[k] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
}

// Gives the pixels away without a copy, hence only on an rvalue. The sides are set to 0
// afterwards, so a later draw on this canvas finds no pixels and returns.
Image BitmapCanvas::image() && {
    Image picture;
    picture.pixelWidth = width_;
    picture.pixelHeight = height_;
    picture.scale = scale_;
    picture.rgba = std::move(premultiplied_);
    // Straight colours again, where they stand.
    std::uint8_t* p = picture.rgba.data();
    const std::size_t bytes = picture.rgba.size();
    for (std::size_t i = 0; i < bytes; i += 4) {
        const unsigned a = p[i + 3];
        // Divides the alpha out with rounding: 64 at alpha 128 becomes (16320 + 64) / 128 = 128.
        // The cap at 255 covers a colour that rounding left above its alpha, and alpha 0 gives
        // black instead of a division by zero.
        for (int k = 0; k < 3; ++k)
            p[i + k] = static_cast<std::uint8_t>(a ? std::min(255u, (p[i + k] * 255u + a / 2) / a) : 0);
    }
    width_ = height_ = 0;
    return picture;
}

Image mirrored(const Image& image) {
    // Negative sides count as 0 here, as the cast would otherwise turn them into huge sizes. An
    // image with no pixels or too short a buffer comes back unchanged.
    const auto needed = static_cast<std::size_t>(std::max(0, image.pixelWidth)) * static_cast<std::size_t>(std::max(0, image.pixelHeight)) * 4;
    if (image.pixelWidth <= 0 || image.pixelHeight <= 0 || image.rgba.size() < needed) return image;
    Image out = image;
    std::uint8_t* to = out.rgba.data();
    const std::uint8_t* from = image.rgba.data();
    for (int y = 0; y < image.pixelHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * image.pixelWidth;
        // Whole pixels of four bytes change places within their row: in a row of 3, pixel 0 goes
        // to 2 and pixel 1 stays.
        for (int x = 0; x < image.pixelWidth; ++x)
            std::copy_n(from + (row + x) * 4, 4, to + (row + (image.pixelWidth - 1 - x)) * 4);
    }
    return out;
}

}  // namespace sdk
