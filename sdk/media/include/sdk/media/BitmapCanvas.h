// BitmapCanvas.h — a bitmap canvas that images are drawn into, smoothly scaled and laid over each other, without the drawing library;
// and a picture mirrored.
#pragma once

#include <sdk/foundation/Image.h>
#include <sdk/ui/Geometry.h>

namespace sdk {

class BitmapCanvas {
public:
    // A canvas of `size` points at `scale` pixels a point (at most 4), clear unless `opaque`
    // (then black).
    BitmapCanvas(Size size, bool opaque, double scale);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }

    // Draws `image` stretched to `rect` (in points) over what is drawn, with normal blending at
    // `alpha`: smoothly interpolated where it is enlarged, averaged where it is reduced, its edge
    // pixels held out to the rectangle's edges. A named image with no pixels draws nothing.
    void draw(const Image& image, const Rect& rect, double alpha = 1);

    // The drawn picture, at the canvas's scale; the canvas's own pixels become it (no copy).
    Image image() &&;

private:
    int width_ = 0;
    int height_ = 0;
    double scale_ = 1;
    PixelBuffer premultiplied_;  // RGBA, each colour multiplied by its alpha
};

// The picture mirrored left to right (a selfie as the camera's preview showed it), at its scale;
// a named image without pixels comes back as it is.
Image mirrored(const Image& image);

}  // namespace sdk
