// Image.h — an image: a named asset of the bundle, or pixels in memory (RGBA, 8 bits a channel).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/PixelBuffer.h>

namespace sdk {

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Image {
    std::string assetName;            // set for an image named in a bundle's assets
    int pixelWidth = 0;
    int pixelHeight = 0;
    double scale = 1;                 // pixels per point
    // pixelWidth * pixelHeight * 4 bytes, row by row; a copy of the image shares them until one of
    // the two changes them.
    PixelBuffer rgba;
    // How the pixels stand when drawn: as they are, turned half a turn, or mirrored across the
    // vertical axis (upMirrored) or the horizontal one (downMirrored). The size stays the same.
    enum class Orientation { up, down, upMirrored, downMirrored };
    Orientation orientation = Orientation::up;
    // A template image is drawn as a shape in the tint colour of the view showing it, whatever
    // colours its pixels hold; the others as their pixels are.
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };
    RenderingMode renderingMode = RenderingMode::automatic;

    Size size() const { return Size{pixelWidth / scale, pixelHeight / scale}; }
    bool isEmpty() const { return assetName.empty() && rgba.empty(); }
    bool operator==(const Image&) const = default;

    static Image named(std::string name) {
        Image i;
        i.assetName = std::move(name);
        return i;
    }
    // A copy drawn in another orientation, or rendered in another mode; the pixels are shared.
    Image withOrientation(Orientation o) const {
        Image i = *this;
        i.orientation = o;
        return i;
    }
    Image withRenderingMode(RenderingMode mode) const {
        Image i = *this;
        i.renderingMode = mode;
        return i;
    }
};

}  // namespace sdk
