// GIFDecoder.cpp — the first frame of a GIF through giflib.
#include "Decoders.h"

#include <algorithm>

#include <cstring>

#include <gif_lib.h>

namespace sdk::codec {
namespace {

struct Reader {
    const Data* data;
    std::size_t offset = 0;
};

int readBytes(GifFileType* file, GifByteType* out, int length) {
    auto* reader = static_cast<Reader*>(file->UserData);
    std::size_t left = reader->data->size() - reader->offset;
    std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(length));
    std::memcpy(out, reader->data->data() + reader->offset, n);
    reader->offset += n;
    return static_cast<int>(n);
}

}  // namespace

std::optional<Image> decodeGIF(const Data& data) {
    Reader reader{&data};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, readBytes, &error);
    if (!file) return std::nullopt;
    std::optional<Image> out;
    if (DGifSlurp(file) == GIF_OK && file->ImageCount > 0 && file->SWidth > 0 && file->SHeight > 0) {
        const SavedImage& frame = file->SavedImages[0];
        const ColorMapObject* colors = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : file->SColorMap;
        if (colors) {
            int transparent = -1;
            GraphicsControlBlock control;
            if (DGifSavedExtensionToGCB(file, 0, &control) == GIF_OK) transparent = control.TransparentColor;
            Image image;
            image.pixelWidth = file->SWidth;
            image.pixelHeight = file->SHeight;
            image.rgba.assign(static_cast<std::size_t>(file->SWidth) * file->SHeight * 4, 0);
            const auto& d = frame.ImageDesc;
            for (int y = 0; y < d.Height; ++y) {
                for (int x = 0; x < d.Width; ++x) {
                    int px = d.Left + x, py = d.Top + y;
                    if (px < 0 || py < 0 || px >= file->SWidth || py >= file->SHeight) continue;
                    int index = frame.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
                    if (index == transparent || index >= colors->ColorCount) continue;
                    auto* p = &image.rgba[(static_cast<std::size_t>(py) * file->SWidth + px) * 4];
                    p[0] = colors->Colors[index].Red;
                    p[1] = colors->Colors[index].Green;
                    p[2] = colors->Colors[index].Blue;
                    p[3] = 255;
                }
            }
            out = std::move(image);
        }
    }
    DGifCloseFile(file, &error);
    return out;
}

}  // namespace sdk::codec
