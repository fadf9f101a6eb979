// JPEGEncoderTest.cpp — JPEG bytes of an image decode back to its size and, within the codec's
// loss, its colours; empty and inconsistent images give nothing.
#include <gtest/gtest.h>

#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>

namespace {

sdk::Image halves(int w, int h) {
    sdk::Image image;
    image.pixelWidth = w;
    image.pixelHeight = h;
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            const bool left = x < w / 2;
            p[0] = left ? 220 : 20;
            p[1] = left ? 40 : 30;
            p[2] = left ? 30 : 200;
            p[3] = 255;
        }
    return image;
}

TEST(JPEGEncoder, BytesDecodeBackToTheSizeAndColours) {
    const auto image = halves(64, 32);
    auto bytes = sdk::ImageCodec::jpegData(image, 1.0);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(sdk::ImageDecoder::format(*bytes), sdk::ImageFormat::jpeg);
    auto decoded = sdk::ImageDecoder::decode(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth, 64);
    EXPECT_EQ(decoded->pixelHeight, 32);
    auto at = [&](int x, int y, int c) { return int(decoded->rgba[(static_cast<std::size_t>(y) * 64 + x) * 4 + c]); };
    EXPECT_NEAR(at(8, 16, 0), 220, 12);
    EXPECT_NEAR(at(56, 16, 2), 200, 12);
    // A lower quality gives fewer bytes.
    EXPECT_LT(sdk::ImageCodec::jpegData(image, 0.1)->size(), bytes->size());
}

TEST(JPEGEncoder, TransparencyLiesOverWhiteAndBadImagesGiveNothing) {
    sdk::Image clear;
    clear.pixelWidth = clear.pixelHeight = 8;
    clear.rgba.assign(8 * 8 * 4, 0);
    auto decoded = sdk::ImageDecoder::decode(*sdk::ImageCodec::jpegData(clear, 0.9));
    ASSERT_TRUE(decoded);
    EXPECT_GT(decoded->rgba[0], 245);

    EXPECT_FALSE(sdk::ImageCodec::jpegData(sdk::Image{}, 1));
    auto broken = halves(4, 4);
    broken.rgba.pop_back();
    EXPECT_FALSE(sdk::ImageCodec::jpegData(broken, 1));
}

}  // namespace
