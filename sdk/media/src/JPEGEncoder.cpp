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

// Holds no object with a destructor across the jump: the output is the caller's. The rows are
// read straight from the image's RGBA pixels, their fourth byte left out (no RGB copy of the
// whole picture).
// `flattened` is a row's room for a picture with see-through pixels (nothing for an opaque one).
bool encodeInto(const Image& image, int quality, unsigned char** out, unsigned long* size, unsigned char* flattened) {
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
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const auto stride = static_cast<std::size_t>(image.pixelWidth) * 4;
    while (info.next_scanline < info.image_height) {
        // The encoder only reads the row it is given.
        auto* row = const_cast<unsigned char*>(image.rgba.data() + info.next_scanline * stride);
        if (flattened) {
            for (std::size_t i = 0; i < stride; i += 4) {
                const unsigned a = row[i + 3];
                for (int k = 0; k < 3; ++k) flattened[i + k] = static_cast<unsigned char>((row[i + k] * a + 255 * (255 - a) + 127) / 255);
                flattened[i + 3] = 255;
            }
            row = flattened;
        }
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
    const double clamped = std::isnan(compressionQuality) ? 1.0 : std::clamp(compressionQuality, 0.0, 1.0);
    const int quality = std::max(1, static_cast<int>(std::lround(clamped * 100.0)));
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // JPEG keeps no alpha: a clear or see-through pixel is written as it shows over white (a
    // frame's clear middle would otherwise come out as a black block).
    bool opaque = true;
    for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba.data()[i] == 255;
    std::vector<unsigned char> flattened(opaque ? 0 : static_cast<std::size_t>(image.pixelWidth) * 4);
    const bool encoded = encodeInto(image, quality, &out, &size, opaque ? nullptr : flattened.data());
    std::optional<Data> result;
    if (encoded && out && size > 0) result = Data(out, out + size);
    std::free(out);
    return result;
}

}  // namespace sdk
