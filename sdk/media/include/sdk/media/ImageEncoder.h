// ImageEncoder.h — JPEG bytes of an in-memory image, through libjpeg-turbo.
#pragma once

#include <optional>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

class ImageEncoder {
public:
    // The image as a baseline JPEG (alpha dropped); `compressionQuality` from 0 (smallest) to 1
    // (best), clamped. Nothing for an empty or inconsistent image.
    static std::optional<Data> jpegData(const Image& image, double compressionQuality);
};

}  // namespace sdk
