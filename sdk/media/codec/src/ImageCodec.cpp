// ImageCodec.cpp — PNG bytes through the decoders' library, and whole-pixel scaling.
#include <sdk/media/ImageCodec.h>

#include <cstring>
#include <limits>

#include "CodecBackend.h"

namespace sdk {

// Returns nothing both when the decoders' library cannot be loaded and when the encoder refuses
// the image, so a caller cannot tell the two apart.
std::optional<Data> ImageCodec::pngData(const Image& image) {
    const auto* codec = codec::backend();
    return codec ? codec->encodePNG(image) : std::nullopt;
}

std::optional<Image> ImageCodec::image(const Data& bytes, double scale, std::size_t maxPixelCount) {
    // Empty input returns before backend() is called, so it does not cause the library to load.
    if (bytes.empty()) return std::nullopt;
    const auto* codec = codec::backend();
    return codec ? codec->decodePNG(bytes, scale, maxPixelCount) : std::nullopt;
}

// Enlarges by repeating pixels, without blending: each source pixel becomes a block sx wide and sy
// high. Factors below 1 and images without usable pixels give back an unchanged copy.
Image ImageCodec::scaled(const Image& image, int sx, int sy) {
    if (sx < 1 || sy < 1 || image.rgba.empty() || image.pixelWidth <= 0 || image.pixelHeight <= 0) return image;
    // Pixels that do not fill the stated size, or a result too large to count, are left as they are.
    if (image.rgba.size() != static_cast<std::size_t>(image.pixelWidth) * static_cast<std::size_t>(image.pixelHeight) * 4 ||
        image.pixelWidth > std::numeric_limits<int>::max() / sx || image.pixelHeight > std::numeric_limits<int>::max() / sy)
        return image;
    Image out;
    out.pixelWidth = image.pixelWidth * sx;
    out.pixelHeight = image.pixelHeight * sy;
    out.scale = image.scale;
    // Widened to size_t before multiplying: each side fits an int by the checks above, but their
    // product may not.
    out.rgba.resize(static_cast<std::size_t>(out.pixelWidth) * static_cast<std::size_t>(out.pixelHeight) * 4);
    for (int y = 0; y < out.pixelHeight; ++y) {
        // Integer division picks the source row: with sy = 3, output rows 0 to 2 read row 0 and
        // row 3 reads row 1. Columns work the same way through x / sx.
        const std::uint8_t* src = image.rgba.data() + static_cast<std::size_t>(y / sy) * static_cast<std::size_t>(image.pixelWidth) * 4;
        std::uint8_t* dst = out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.pixelWidth) * 4;
        for (int x = 0; x < out.pixelWidth; ++x) std::memcpy(dst + x * 4, src + (x / sx) * 4, 4);
    }
    return out;
}

}  // namespace sdk
