// Decoders.h — the decoders and the PNG encoder over libpng, libjpeg-turbo and giflib.
#pragma once

#include <cstddef>
#include <optional>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk::codec {

// Each returns nothing for bytes that do not decode (or an image that cannot be written), and
// for a picture whose header declares more than `maxPixels` pixels, told before any pixel
// memory is allocated.
std::optional<Image> decodePNG(const Data& bytes, double scale, std::size_t maxPixels);
std::optional<Image> decodeJPEG(const Data& data, std::size_t maxPixels);
std::optional<Image> decodeGIF(const Data& data, std::size_t maxPixels);

// Whether a picture of `width` × `height` may be decoded under `maxPixels`.
inline bool fitsPixelLimit(std::size_t width, std::size_t height, std::size_t maxPixels) {
    return width > 0 && height > 0 && width <= maxPixels / height;
}
std::optional<Data> encodePNG(const Image& image);

}  // namespace sdk::codec
