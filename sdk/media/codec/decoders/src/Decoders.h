// Decoders.h — the decoders and the PNG encoder over libpng, libjpeg-turbo and giflib.
#pragma once

#include <optional>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk::codec {

// Each returns nothing for bytes that do not decode (or an image that cannot be written).
std::optional<Image> decodePNG(const Data& bytes, double scale);
std::optional<Image> decodeJPEG(const Data& data);
std::optional<Image> decodeGIF(const Data& data);
std::optional<Data> encodePNG(const Image& image);

}  // namespace sdk::codec
