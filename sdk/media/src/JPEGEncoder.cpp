// JPEGEncoder.cpp — RGBA images to JPEG with libjpeg, failures caught by a long jump.
#include <sdk/media/ImageEncoder.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace sdk {

namespace {
struct EncoderErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* errors = reinterpret_cast<EncoderErrors*>(info->err);
    std::longjmp(errors->jump, 1);
}
}  // namespace

std::optional<Data> ImageEncoder::jpegData(const Image& image, double compressionQuality) {
    if (image.pixelWidth <= 0 || image.pixelHeight <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.pixelWidth) * image.pixelHeight * 4) {
        return std::nullopt;
    }
    jpeg_compress_struct info{};
    EncoderErrors errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<unsigned char> row(static_cast<std::size_t>(image.pixelWidth) * 3);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return std::nullopt;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.pixelWidth);
    info.image_height = static_cast<JDIMENSION>(image.pixelHeight);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    const int quality = static_cast<int>(std::clamp(compressionQuality, 0.0, 1.0) * 100.0 + 0.5);
    jpeg_set_quality(&info, std::max(quality, 1), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const auto* source = image.rgba.data() + static_cast<std::size_t>(info.next_scanline) * image.pixelWidth * 4;
        for (int x = 0; x < image.pixelWidth; ++x) {
            row[x * 3] = source[x * 4];
            row[x * 3 + 1] = source[x * 4 + 1];
            row[x * 3 + 2] = source[x * 4 + 2];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Data out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace sdk
