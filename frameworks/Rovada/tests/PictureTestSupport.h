// PictureTestSupport.h — plain pictures for the image tests: a picture of one colour, its PNG
// bytes, and a local server's answer serving it.
#pragma once

#include <cstdint>
#include <string>

#include <sdk/media/ImageCodec.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/foundation/Image.h>

namespace RovadaTest {

inline sdk::Image solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    sdk::Image image;
    image.pixelWidth = width;
    image.pixelHeight = height;
    image.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}

inline std::string pngBytes(const sdk::Image& image) {
    auto png = sdk::ImageCodec::pngData(image);
    return png ? std::string(png->begin(), png->end()) : std::string();
}

// The picture as a PNG answer, after the given delay in seconds.
inline sdk::test::CannedResponse pngResponse(const sdk::Image& image, double delaySeconds = 0) {
    sdk::test::CannedResponse response;
    response.body = pngBytes(image);
    response.contentType = "image/png";
    response.delaySeconds = delaySeconds;
    return response;
}

}  // namespace RovadaTest
