// GIFDecoder.cpp — the first frame of a GIF through giflib, read record by record so that the
// sizes its header declares are checked before anything is allocated for them.
#include "Decoders.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gif_lib.h>

namespace sdk::codec {
namespace {

// Bytes in memory are turned into one RGBA image the size of the GIF's logical screen. decodeGIF
// opens giflib on a Reader, which readBytes advances, and firstFrame walks the records until it
// has painted one image; later frames are not read. The Reader must outlive the giflib handle, and
// the handle is closed in decodeGIF, so firstFrame can return early at any point.
struct Reader {
    const Data* data;
    std::size_t offset = 0;
};

int readBytes(GifFileType* file, GifByteType* out, int length) {
    auto* reader = static_cast<Reader*>(file->UserData);
    // At the end of the data fewer bytes are copied than asked: with 4 left and 10 wanted it
    // returns 4, which giflib treats as a failed read.
    std::size_t left = reader->data->size() - reader->offset;
    std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(length));
    std::memcpy(out, reader->data->data() + reader->offset, n);
    reader->offset += n;
    return static_cast<int>(n);
}

// The frame's rows in the order they are stored: top to bottom, or in the four passes of an
// interlaced frame.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    // For a height of 10 the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9, so each row
    // appears exactly once.
    static constexpr int offsets[] = {0, 4, 2, 1};
    static constexpr int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = offsets[pass]; y < height; y += steps[pass]) rows.push_back(y);
    return rows;
}

// The first frame drawn on the logical screen (transparent where the frame does not cover it).
std::optional<Image> firstFrame(GifFileType* file, std::size_t maxPixels) {
    // A negative size becomes 0 and is refused; cast directly, it would turn into a huge unsigned
    // number.
    if (!fitsPixelLimit(static_cast<std::size_t>(std::max(file->SWidth, 0)),
                        static_cast<std::size_t>(std::max(file->SHeight, 0)), maxPixels))
        return std::nullopt;
    // No colour index equals -1, so a frame without a graphics control block has no transparent
    // colour.
    int transparent = -1;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(file, &record) != GIF_OK) return std::nullopt;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(file, &code, &block) != GIF_OK) return std::nullopt;
            if (code == GRAPHICS_EXT_FUNC_CODE && block) {
                GraphicsControlBlock control;
                // The first byte of a block is its length and the contents follow it.
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
            }
            // The remaining sub-blocks have to be consumed, or the next record type would be read
            // from the middle of this extension.
            while (block)
                if (DGifGetExtensionNext(file, &block) != GIF_OK) return std::nullopt;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(file) != GIF_OK) return std::nullopt;
            const GifImageDesc& d = file->Image;
            if (!fitsPixelLimit(static_cast<std::size_t>(std::max(d.Width, 0)), static_cast<std::size_t>(std::max(d.Height, 0)),
                                maxPixels))
                return std::nullopt;
            // The frame's own colours take precedence over the screen's.
            const ColorMapObject* colors = d.ColorMap ? d.ColorMap : file->SColorMap;
            if (!colors) return std::nullopt;
            Image image;
            image.pixelWidth = file->SWidth;
            image.pixelHeight = file->SHeight;
            // Zeroed pixels have alpha 0, so what the frame does not paint stays transparent.
            image.rgba.assign(static_cast<std::size_t>(file->SWidth) * static_cast<std::size_t>(file->SHeight) * 4, 0);
            std::vector<GifPixelType> line(static_cast<std::size_t>(d.Width));
            for (int y : rowOrder(d.Height, d.Interlace)) {
                // Read even when the row lies outside the screen, because the compressed rows
                // follow one another and skipping one would shift the rest.
                if (DGifGetLine(file, line.data(), d.Width) != GIF_OK) return std::nullopt;
                const int py = d.Top + y;
                if (py < 0 || py >= file->SHeight) continue;
                for (int x = 0; x < d.Width; ++x) {
                    const int px = d.Left + x;
                    if (px < 0 || px >= file->SWidth) continue;
                    const int index = line[static_cast<std::size_t>(x)];
                    // An index past the colour table is left transparent instead of reading beyond
                    // the table.
                    if (index == transparent || index >= colors->ColorCount) continue;
                    // On a screen 10 wide, column 3 of row 2 starts at byte (2 * 10 + 3) * 4 = 92.
                    auto* p = &image.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(file->SWidth) +
                                           static_cast<std::size_t>(px)) * 4];
                    p[0] = colors->Colors[index].Red;
                    p[1] = colors->Colors[index].Green;
                    p[2] = colors->Colors[index].Blue;
                    p[3] = 255;
                }
            }
            return image;
        }
    } while (record != TERMINATE_RECORD_TYPE);
    // The terminator came before any image.
    return std::nullopt;
}

}  // namespace

std::optional<Image> decodeGIF(const Data& data, std::size_t maxPixels) {
    Reader reader{&data};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, readBytes, &error);
    if (!file) return std::nullopt;
    std::optional<Image> out = firstFrame(file, maxPixels);
    DGifCloseFile(file, &error);
    return out;
}

}  // namespace sdk::codec
