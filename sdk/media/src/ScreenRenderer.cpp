// ScreenRenderer.cpp — pictures of view trees: drawn by the drawing library (loaded the first time
// a screen is pictured), encoded and compared here.
#include <sdk/media/ScreenRenderer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <fstream>
#include <utility>

#include <sdk/media/ImageCodec.h>
#include <sdk/ui/TextMeasurement.h>

#include <sdk/media/VideoComposer.h>

#include "MediaLibraries.h"

namespace sdk {

namespace {

// The movie's first frame turned by its display matrix (a quarter turn for a portrait recording),
// as the movie shows it.
std::optional<Image> readFirstMovieFrame(const std::string& path) {
    auto info = video::probe(path);
    if (!info || !info.value().hasVideo || info.value().frameCount <= 0) return std::nullopt;
    auto frame = video::readFrame(path, 0);
    if (!frame) return std::nullopt;
    const Image& stored = frame.value();
    const int w = stored.pixelWidth, h = stored.pixelHeight;
    // The byte count is checked here because the copy loop below reads four bytes for each of the
    // w by h pixels. The width is widened before multiplying so that a large frame doesn't
    // overflow int.
    if (w <= 0 || h <= 0 || stored.rgba.size() < static_cast<std::size_t>(w) * h * 4) return std::nullopt;
    const auto& t = info.value().preferredTransform;
    // Only turns and mirrors by quarter turns stand a picture on whole pixels.
    const auto whole = [](double v) { return v == 0 || v == 1 || v == -1; };
    // A matrix with a fraction in it, or with a zero row, gives back the stored frame unturned.
    // The matrix's translation isn't read at all, as the corners below supply the shift.
    if (!whole(t.a) || !whole(t.b) || !whole(t.c) || !whole(t.d) || (t.a == 0 && t.b == 0) || (t.c == 0 && t.d == 0)) return stored;
    // With a at 0, x moves along the vertical axis, so a 4 by 2 frame becomes 2 by 4.
    const bool swaps = t.a == 0;
    Image upright;
    upright.pixelWidth = swaps ? h : w;
    upright.pixelHeight = swaps ? w : h;
    upright.rgba.assign(stored.rgba.size(), 0);
    // Pixel centres through the matrix, then moved back into the picture's rectangle.
    const auto place = [&](double x, double y) { return std::pair{t.a * x + t.c * y, t.b * x + t.d * y}; };
    double minX = 0, minY = 0;
    // The turned corners give the shift back to zero. For a=0, b=1, c=-1, d=0 and a 4 by 2 frame,
    // place gives (-y, x), so minX is -2 and minY is 0.
    for (auto [cx, cy] : {place(0, 0), place(w, 0), place(0, h), place(w, h)}) {
        minX = std::min(minX, cx);
        minY = std::min(minY, cy);
    }
    auto* to = upright.rgba.data();
    const auto* from = stored.rgba.data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // In that example pixel (0, 0) has its centre at (-0.5, 0.5), shifted to (1.5, 0.5),
            // and lands in column 1, row 0. Without the half, it would come to 2, be clamped to 1
            // and share a column with the row below it.
            const auto [px, py] = place(x + 0.5, y + 0.5);
            const int ux = std::clamp(static_cast<int>(std::floor(px - minX)), 0, upright.pixelWidth - 1);
            const int uy = std::clamp(static_cast<int>(std::floor(py - minY)), 0, upright.pixelHeight - 1);
            std::copy_n(from + (static_cast<std::size_t>(y) * w + x) * 4, 4, to + (static_cast<std::size_t>(uy) * upright.pixelWidth + ux) * 4);
        }
    }
    return upright;
}

// The last movie read, kept while its file stays as it was: a sheet drawn again reads it once.
std::optional<Image> firstMovieFrame(const std::string& path) {
    // Never destroyed: a screen may be drawn while the process ends.
    struct Kept {
        std::mutex mutex;
        std::string path;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::optional<Image> frame;
    };
    static auto* kept = new Kept();
    std::error_code error;
    // Time and size are taken before the frame is read. If the file is replaced during the read,
    // the older stamp is kept and the next call sees a mismatch and reads again.
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    {
        std::lock_guard lock(kept->mutex);
        if (path == kept->path && time == kept->time && size == kept->size) return kept->frame;
    }
    // The lock isn't held while decoding, so two threads may read the same movie at once, and the
    // last to finish stays kept. A failed read is kept too, and answers with nullopt until the
    // path, time or size differs.
    auto frame = readFirstMovieFrame(path);
    std::lock_guard lock(kept->mutex);
    kept->path = path;
    kept->time = time;
    kept->size = size;
    kept->frame = frame;
    return frame;
}

}  // namespace

Image ScreenRenderer::render(const View& root, const ScreenRenderOptions& options) {
    auto* b = detail::drawingLibrary().table;
    if (!b) return Image{};
    // A movieFrame set by the caller wins. Otherwise the options are copied, being const, and the
    // copy gets the cached reader above.
    if (options.movieFrame) return b->renderScreen(root, options);
    ScreenRenderOptions withMovies = options;
    withMovies.movieFrame = firstMovieFrame;
    return b->renderScreen(root, withMovies);
}

Result<Unit, Error> ScreenRenderer::writePNG(const View& root, const std::string& path,
                                             const ScreenRenderOptions& options) {
    // Asked before rendering, since render answers a missing library with an empty image and the
    // reason in why would be lost.
    if (!detail::drawingLibrary().table) {
        return Result<Unit, Error>::fail(
            Error{"sdk.media", 3, "The drawing library could not be loaded: " + detail::drawingLibrary().why, {}});
    }
    auto png = ImageCodec::pngData(render(root, options));
    if (!png) return Result<Unit, Error>::fail(Error{"sdk.media", 1, "The screen could not be encoded as PNG.", {}});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    // Closing flushes what is still buffered, so the test after it also catches a late write
    // failure. A file that couldn't be opened ends there too.
    out.close();
    if (!out) return Result<Unit, Error>::fail(Error{"sdk.media", 2, "The picture could not be written to " + path + ".", {}});
    return Unit{};
}

bool ScreenRenderer::installTextMeasurement() {
    const auto* table = detail::drawingLibrary().table;
    // Returning here leaves the current measurer in place.
    if (!table || !table->measureText) return false;
    auto* measure = table->measureText;
    auto* measureAttributed = table->measureAttributedText;
    TextMeasurement::AttributedMeasurer attributed;
    // The attributed function is optional in the table: without it, attributed stays empty and is
    // handed on that way.
    if (measureAttributed) {
        attributed = [measureAttributed](const AttributedString& text, const Font& font, double maxWidth, int lines,
                                         double lineSpacing) {
            return measureAttributed(text, font, maxWidth, lines, lineSpacing);
        };
    }
    TextMeasurement::setMeasurer(
        [measure](const std::string& text, const Font& font, double maxWidth, int lines, double lineSpacing) {
            return measure(text, font, maxWidth, lines, lineSpacing);
        },
        std::move(attributed));
    return true;
}

double ScreenRenderer::differingFraction(const Image& a, const Image& b, int channelTolerance) {
    // Pictures of different sizes count as wholly different, and so do two empty ones, which also
    // keeps the division below from having zero pixels.
    if (a.pixelWidth != b.pixelWidth || a.pixelHeight != b.pixelHeight || a.rgba.size() != b.rgba.size() ||
        a.rgba.empty()) {
        return 1;
    }
    std::size_t differing = 0, pixels = a.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < 4; ++c) {
            // The tolerance itself still counts as equal: with 2, values 10 and 12 match while 10
            // and 13 differ. The break counts a pixel once however many channels differ, so 3 such
            // pixels in 100 give 0.03.
            if (std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])) > channelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(pixels);
}

}  // namespace sdk
