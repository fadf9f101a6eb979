// JPEGEncoder.cpp — JPEG bytes through libjpeg-turbo, with errors that return instead of exiting.
#include <sdk/media/ImageEncoder.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "../codec/src/JPEGErrors.h"

namespace sdk {
namespace {

using jpeg::ErrorManager;

// Holds no object with a destructor across the jump: the row buffer and output are the caller's.
bool encodeInto(const Image& image, int quality, const std::vector<unsigned char>& rgb, unsigned char** out,
                unsigned long* size) {
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpeg::jumpBack;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(image.pixelWidth);
    info.image_height = static_cast<JDIMENSION>(image.pixelHeight);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const auto stride = static_cast<std::size_t>(image.pixelWidth) * 3;
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<unsigned char*>(rgb.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<Data> ImageEncoder::jpegData(const Image& image, double compressionQuality) {
    if (image.pixelWidth <= 0 || image.pixelHeight <= 0) return std::nullopt;
    const auto pixels = static_cast<std::size_t>(image.pixelWidth) * static_cast<std::size_t>(image.pixelHeight);
    if (image.rgba.size() != pixels * 4) return std::nullopt;
    std::vector<unsigned char> rgb(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        rgb[i * 3] = image.rgba[i * 4];
        rgb[i * 3 + 1] = image.rgba[i * 4 + 1];
        rgb[i * 3 + 2] = image.rgba[i * 4 + 2];
    }
    const double clamped = std::isnan(compressionQuality) ? 1.0 : std::clamp(compressionQuality, 0.0, 1.0);
    const int quality = std::max(1, static_cast<int>(std::lround(clamped * 100.0)));
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool encoded = encodeInto(image, quality, rgb, &out, &size);
    std::optional<Data> result;
    if (encoded && out && size > 0) result = Data(out, out + size);
    std::free(out);
    return result;
}

}  // namespace sdk
