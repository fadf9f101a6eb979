// JPEGEncoder.cpp — JPEG bytes of an in-memory image through libjpeg-turbo, with errors that
// return instead of exiting.
#include <sdk/media/ImageCodec.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace sdk {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

// The rows are prepared by the caller, so nothing with a destructor lives across the jump.
bool encodeInto(const std::vector<unsigned char>& rgb, int width, int height, int quality, unsigned char** out,
                unsigned long* size) {
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(rgb.data() + static_cast<std::size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<Data> ImageCodec::jpegData(const Image& image, double compressionQuality) {
    const int w = image.pixelWidth, h = image.pixelHeight;
    if (w <= 0 || h <= 0 || image.rgba.size() != static_cast<std::size_t>(w) * h * 4) return std::nullopt;
    const double q = std::isnan(compressionQuality) ? 1.0 : std::clamp(compressionQuality, 0.0, 1.0);
    const int quality = std::max(1, static_cast<int>(std::lround(q * 100)));
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) {
        const unsigned a = image.rgba[i * 4 + 3];
        for (int c = 0; c < 3; ++c) {
            const unsigned v = image.rgba[i * 4 + c];
            rgb[i * 3 + c] = static_cast<unsigned char>((v * a + 255u * (255u - a) + 127u) / 255u);
        }
    }
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok = encodeInto(rgb, w, h, quality, &out, &size);
    std::optional<Data> result;
    if (ok && out && size > 0) result = Data(out, out + size);
    std::free(out);
    return result;
}

}  // namespace sdk
