// ScreenRenderer.cpp — pictures of view trees: drawn by the drawing library (loaded the first time
// a screen is pictured), encoded and compared here.
#include <sdk/media/ScreenRenderer.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include <sdk/media/ImageCodec.h>
#include <sdk/ui/TextMeasurement.h>

#include "MediaLibraries.h"

namespace sdk {

Image ScreenRenderer::render(const View& root, const ScreenRenderOptions& options) {
    if (auto* b = detail::drawingLibrary().table) return b->renderScreen(root, options);
    return Image{};
}

Result<Unit, Error> ScreenRenderer::writePNG(const View& root, const std::string& path,
                                             const ScreenRenderOptions& options) {
    if (!detail::drawingLibrary().table) {
        return Result<Unit, Error>::fail(
            Error{"sdk.media", 3, "The drawing library could not be loaded: " + detail::drawingLibrary().why, {}});
    }
    auto png = ImageCodec::pngData(render(root, options));
    if (!png) return Result<Unit, Error>::fail(Error{"sdk.media", 1, "The screen could not be encoded as PNG.", {}});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    out.close();
    if (!out) return Result<Unit, Error>::fail(Error{"sdk.media", 2, "The picture could not be written to " + path + ".", {}});
    return Unit{};
}

bool ScreenRenderer::installTextMeasurement() {
    const auto* table = detail::drawingLibrary().table;
    if (!table || !table->measureText) return false;
    auto* measure = table->measureText;
    auto* measureAttributed = table->measureAttributedText;
    TextMeasurement::AttributedMeasurer attributed;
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
    if (a.pixelWidth != b.pixelWidth || a.pixelHeight != b.pixelHeight || a.rgba.size() != b.rgba.size() ||
        a.rgba.empty()) {
        return 1;
    }
    std::size_t differing = 0, pixels = a.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < 4; ++c) {
            if (std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])) > channelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(pixels);
}

}  // namespace sdk
