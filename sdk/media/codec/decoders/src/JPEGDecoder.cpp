// JPEGDecoder.cpp — JPEG pictures through libjpeg-turbo, with errors that return instead of exiting.
#include "Decoders.h"
#include "JPEGErrors.h"

namespace sdk::codec {
namespace {

using jpeg::ErrorManager;

// A warning (level -1) means the data are damaged, for instance cut short: not a picture.
void onMessage(j_common_ptr info, int level) {
    if (level < 0) jpeg::jumpBack(info);
}

// Holds no object with a destructor, so a jump out of libjpeg leaves nothing behind; the
// pixels go into the caller's image, which lives outside this frame.
bool decodeInto(const Data& data, std::size_t maxPixels, Image* image) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpeg::jumpBack;
    errors.base.emit_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // The size the header declares, told before the decompressor allocates anything for it.
    if (!fitsPixelLimit(info.image_width, info.image_height, maxPixels)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image->pixelWidth = static_cast<int>(info.output_width);
    image->pixelHeight = static_cast<int>(info.output_height);
    image->rgba.resize(static_cast<std::size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->rgba.data() + static_cast<std::size_t>(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<Image> decodeJPEG(const Data& data, std::size_t maxPixels) {
    Image image;
    if (!decodeInto(data, maxPixels, &image)) return std::nullopt;
    return image;
}

}  // namespace sdk::codec
