// ImageCodec.h — PNG bytes of an in-memory image and back, and whole-pixel scaling.
#pragma once

#include <cstddef>
#include <optional>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/media/ImageDecoder.h>

namespace sdk {

class ImageCodec {
public:
    // The image as PNG (RGBA, 8 bits a channel); nothing for an empty or inconsistent image.
    static std::optional<Data> pngData(const Image& image);
    // The image a PNG holds (any PNG colour type, read as RGBA); nothing for bytes that are not
    // one, or for a PNG that declares more than `maxPixelCount` pixels.
    static std::optional<Image> image(const Data& fromPNG, double scale = 1,
                                      std::size_t maxPixelCount = defaultMaxPixelCount);
    // Every pixel repeated `sx` times across and `sy` times down (sharp edges, as codes need).
    static Image scaled(const Image& image, int sx, int sy);
};

}  // namespace sdk
