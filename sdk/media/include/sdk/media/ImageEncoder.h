// ImageEncoder.h — JPEG bytes of an in-memory image, and writing them to a file.
#pragma once

#include <optional>
#include <string>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

class ImageEncoder {
public:
    // Baseline JPEG of the RGBA image (alpha dropped); quality 0 to 1. Nothing for an empty image.
    static std::optional<Data> jpegData(const Image& image, double compressionQuality);
};

}  // namespace sdk
