// ImageDecoder.h — decoding downloaded pictures (PNG, JPEG, GIF) into in-memory images, and
// telling which kind a file is by its first bytes.
#pragma once

#include <cstddef>
#include <optional>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

enum class ImageFormat { png, jpeg, gif };

// The most pixels a decoded picture may have unless its caller asks for fewer: the largest
// screen at its scale (1290 × 2796) with room for a photo to be zoomed and cropped, 4096 × 4096
// (64 MiB as RGBA). A picture that declares more is refused from its header, before anything is
// allocated for it, as one that does not decode.
inline constexpr std::size_t defaultMaxPixelCount = std::size_t{4096} * 4096;

class ImageDecoder {
public:
    // By signature; nothing for bytes of another kind.
    static std::optional<ImageFormat> format(const Data& data);
    // The picture (a GIF's first frame), as RGBA; nothing for bytes that do not decode or that
    // declare more than `maxPixelCount` pixels.
    static std::optional<Image> decode(const Data& data, std::size_t maxPixelCount = defaultMaxPixelCount);
    static std::optional<Image> decodePNG(const Data& data, std::size_t maxPixelCount = defaultMaxPixelCount);
    static std::optional<Image> decodeJPEG(const Data& data, std::size_t maxPixelCount = defaultMaxPixelCount);
    static std::optional<Image> decodeGIF(const Data& data, std::size_t maxPixelCount = defaultMaxPixelCount);
};

}  // namespace sdk
