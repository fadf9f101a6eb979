// PNGCodec.cpp — PNG through libpng's in-memory interface.
#include "Decoders.h"

#include <cstring>

#include <png.h>

namespace sdk::codec {

std::optional<Data> encodePNG(const Image& image) {
    // The pixels must be tightly packed RGBA, 4 bytes each: a 2 by 3 image holds exactly 24. Any
    // other size is refused, as libpng reads by width and height alone.
    if (image.pixelWidth <= 0 || image.pixelHeight <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.pixelWidth) * static_cast<std::size_t>(image.pixelHeight) * 4)
        return std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.pixelWidth);
    png.height = static_cast<png_uint_32>(image.pixelHeight);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A null buffer makes libpng only count the encoded bytes; the second call then writes into a
    // buffer of that size.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return std::nullopt;
    Data out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) return std::nullopt;
    out.resize(size);
    return out;
}

std::optional<Image> decodePNG(const Data& bytes, double scale, std::size_t maxPixels) {
    if (bytes.empty()) return std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // The header has given width and height, so the limit is checked before any pixels are
    // allocated. libpng holds read state by now, which an early return has to free.
    if (!fitsPixelLimit(png.width, png.height, maxPixels)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Set after the header is read, since that step stores the file's own format here;
    // PNG_IMAGE_SIZE and the final read both go by this field.
    png.format = PNG_FORMAT_RGBA;
    Image out;
    out.pixelWidth = static_cast<int>(png.width);
    out.pixelHeight = static_cast<int>(png.height);
    out.scale = scale > 0 ? scale : 1;
    out.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return out;
}

}  // namespace sdk::codec
