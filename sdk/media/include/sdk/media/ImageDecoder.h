// ImageDecoder.h — decoding downloaded pictures (PNG, JPEG, GIF) into in-memory images, and
// telling which kind a file is by its first bytes.
#pragma once

#include <optional>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

enum class ImageFormat { png, jpeg, gif };

class ImageDecoder {
public:
    // By signature; nothing for bytes of another kind.
    static std::optional<ImageFormat> format(const Data& data);
    // The picture (a GIF's first frame), as RGBA; nothing for bytes that do not decode.
    static std::optional<Image> decode(const Data& data);
    static std::optional<Image> decodePNG(const Data& data);
    static std::optional<Image> decodeJPEG(const Data& data);
    static std::optional<Image> decodeGIF(const Data& data);
};

}  // namespace sdk
