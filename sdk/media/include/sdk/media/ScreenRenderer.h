// ScreenRenderer.h — a picture of a view tree, drawn with cairo and pango, so a person can look at a screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/TextInput.h>

namespace sdk {

class View;

struct ScreenRenderOptions {
    // Pixels a point (1 keeps pictures small; the device's own scale gives its real pixels).
    double scale = 1;
    // Where the on-screen keyboard stands, in the root's coordinates, when it is shown.
    std::optional<Rect> keyboardFrame;
    // Whether what the views leave undrawn stays clear, as in a view's picture made into an image;
    // a screen's picture stands on white.
    bool clearBackground = false;
    // The kind of keys it shows and of its return key, the decimal pad's separator (the device
    // locale's), and the
    // language of its keys' words (empty: the language the application is shown in).
    KeyboardType keyboardType = KeyboardType::defaultType;
    ReturnKeyType returnKeyType = ReturnKeyType::defaultKey;
    std::string decimalSeparator = ".";
    std::string keyboardLanguage;
    // The picture a movie kept at `path` opens on, standing as it plays (nothing when the file is
    // no movie): the share sheet previews a shared movie by it. Left empty, the renderer reads it
    // with the movie library.
    std::function<std::optional<Image>(const std::string& path)> movieFrame;
};

class ScreenRenderer {
public:
    // The visible tree under `root`: frames, background colours, borders and corner radii, texts in
    // their font, size and colour, images, controls' titles and states; an alert presented over
    // the screen as the alert box. Hidden and transparent subtrees are left out.
    static Image render(const View& root, const ScreenRenderOptions& options = {});
    // The same picture as PNG bytes written to `path`.
    static Result<Unit, Error> writePNG(const View& root, const std::string& path,
                                        const ScreenRenderOptions& options = {});
    // Lays texts out with the same shaping the pictures draw them with, attributed texts with
    // their ranges' fonts (loads the drawing library). False when it cannot be loaded: the
    // estimate stays.
    static bool installTextMeasurement();
    // The share of pixels whose channels differ by more than `channelTolerance` (0...255), in 0...1;
    // 1 when the sizes differ.
    static double differingFraction(const Image& a, const Image& b, int channelTolerance = 16);
};

}  // namespace sdk
