// Pixels.h — reading a picture's pixels in tests: the red, green, blue and alpha of one point.
#pragma once

#include <cstddef>

#include <sdk/foundation/Image.h>

namespace sdk::test {

struct Pixel {
    int r, g, b, a;
};

// The pixel at column `x` and row `y` of an RGBA picture.
inline Pixel pixelAt(const Image& image, int x, int y) {
    const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.pixelWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace sdk::test
