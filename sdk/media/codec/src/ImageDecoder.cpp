// ImageDecoder.cpp — choosing the decoder by the file's signature; the decoders themselves are
// in the library CodecBackend.h loads.
#include <sdk/media/ImageDecoder.h>

#include <cstring>

#include <sdk/media/ImageCodec.h>

#include "CodecBackend.h"

namespace sdk {

// Looks only at the leading bytes, so a match does not mean the rest decodes. Each size check
// comes before its comparison, which keeps short or empty data from being read past its end.
std::optional<ImageFormat> ImageDecoder::format(const Data& data) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() >= sizeof png && std::memcmp(data.data(), png, sizeof png) == 0) return ImageFormat::png;
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::jpeg;
    if (data.size() >= 6 && (std::memcmp(data.data(), "GIF87a", 6) == 0 || std::memcmp(data.data(), "GIF89a", 6) == 0))
        return ImageFormat::gif;
    return std::nullopt;
}

std::optional<Image> ImageDecoder::decodePNG(const Data& data, std::size_t maxPixelCount) {
    // An empty optional equals no format, so unrecognised data is refused here too, before the
    // decoders' library is needed.
    if (format(data) != ImageFormat::png) return std::nullopt;
    // PNG goes through ImageCodec, which takes a scale; 1 makes one pixel one point.
    return ImageCodec::image(data, 1, maxPixelCount);
}

std::optional<Image> ImageDecoder::decodeJPEG(const Data& data, std::size_t maxPixelCount) {
    if (format(data) != ImageFormat::jpeg) return std::nullopt;
    const auto* codec = codec::backend();
    return codec ? codec->decodeJPEG(data, maxPixelCount) : std::nullopt;
}

std::optional<Image> ImageDecoder::decodeGIF(const Data& data, std::size_t maxPixelCount) {
    if (format(data) != ImageFormat::gif) return std::nullopt;
    const auto* codec = codec::backend();
    return codec ? codec->decodeGIF(data, maxPixelCount) : std::nullopt;
}

std::optional<Image> ImageDecoder::decode(const Data& data, std::size_t maxPixelCount) {
    // Data with no known signature is sent down the PNG path, where decodePNG checks the signature
    // again and returns nothing. The fallback therefore never decodes unknown bytes as PNG.
    switch (format(data).value_or(ImageFormat::png)) {
        case ImageFormat::png: return decodePNG(data, maxPixelCount);
        case ImageFormat::jpeg: return decodeJPEG(data, maxPixelCount);
        case ImageFormat::gif: return decodeGIF(data, maxPixelCount);
    }
    // Reached only if format() gives a value the switch has no case for; a new format needs its
    // own case above.
    return std::nullopt;
}

}  // namespace sdk
