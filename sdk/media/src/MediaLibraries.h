// MediaLibraries.h — the libraries the media library loads the first time they are needed (movies
// through FFmpeg, drawing through cairo and pango: together over a hundred system libraries a
// launch would otherwise load and link), and the table of functions each one hands back.
#pragma once

#include <string>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Text.h>

namespace sdk::detail {

struct MovieBackend {
    Result<video::MovieInfo, Error> (*probe)(const std::string& path);
    Result<Unit, Error> (*exportMovie)(const video::ExportRequest& request);
    Result<Unit, Error> (*writeTestMovie)(const std::string& path, int width, int height, int frames,
                                          int framesPerSecond, int rotationDegrees, video::LaterFrames later);
    Result<Image, Error> (*readFrame)(const std::string& path, int index);
};

struct DrawingBackend {
    Image (*renderScreen)(const View& root, const ScreenRenderOptions& options);
    std::optional<Image> (*renderGlyph)(const std::string& text, const std::string& fontFamily, Size size,
                                        double scale, Color color);
    Size (*measureText)(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                        double lineSpacing);
    Size (*measureAttributedText)(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                                  double lineSpacing);
};

// A loaded library's table, or why there is none.
template <typename Table>
struct LoadedLibrary {
    const Table* table = nullptr;
    std::string why;
};

// Loads `file` (beside the media library, else from the loader's search path) once for the
// process and asks its `symbol` for the table; safe from any thread.
const LoadedLibrary<MovieBackend>& movieLibrary();
const LoadedLibrary<DrawingBackend>& drawingLibrary();

}  // namespace sdk::detail

// What the drawing library defines behind its table.
namespace sdk::drawing {
Image renderScreen(const View& root, const ScreenRenderOptions& options);
std::optional<Image> renderGlyph(const std::string& text, const std::string& fontFamily, Size size, double scale,
                                 Color color);
Size measureText(const std::string& text, const Font& font, double maxWidth, int numberOfLines, double lineSpacing);
Size measureAttributedText(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                           double lineSpacing);
}  // namespace sdk::drawing

extern "C" const sdk::detail::MovieBackend* sdk_movie_backend();
extern "C" const sdk::detail::DrawingBackend* sdk_drawing_backend();
