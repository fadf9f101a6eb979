// CodecBackend.h — the picture decoders and the PNG encoder, which live in a library of their
// own (with libpng, libjpeg-turbo and giflib) that is loaded the first time a picture is read
// or written, so a process that never handles one never maps them.
#pragma once

#include <cstddef>
#include <optional>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk::codec {

// Each decoder refuses, before allocating for it, a picture of more than `maxPixels` pixels.
struct Backend {
    std::optional<Image> (*decodePNG)(const Data& data, double scale, std::size_t maxPixels);
    std::optional<Image> (*decodeJPEG)(const Data& data, std::size_t maxPixels);
    std::optional<Image> (*decodeGIF)(const Data& data, std::size_t maxPixels);
    std::optional<Data> (*encodePNG)(const Image& image);
};

// The library, beside the one that loads it, and its one entry point (returning the Backend).
constexpr const char* backendLibrary = "libsdk_imagecodec_decoders.so";
constexpr const char* backendEntry = "zv_image_codec_backend";

// The decoders, loaded on first use; nothing when their library cannot be loaded (said once on
// stderr), and every picture then counts as one that does not decode.
const Backend* backend();

}  // namespace sdk::codec
