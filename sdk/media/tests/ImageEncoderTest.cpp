// ImageEncoderTest.cpp — JPEG bytes that decode back to the picture, and refused images.
#include <sdk/media/ImageEncoder.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/media/ImageDecoder.h>

namespace image_encoder_test {

namespace {

sdk::Image solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    sdk::Image image;
    image.pixelWidth = width;
    image.pixelHeight = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}

// A picture with a clear middle (a frame) keeps no black block: JPEG has no alpha, so what is
// clear comes out as white and what is half clear as its colour over white.
TEST(ImageEncoder, ClearPixelsAreWrittenAsTheyShowOverWhite) {
    struct Case {
        std::uint8_t alpha;
        int expected;  // the red channel of a pixel whose colour is (0, 0, 0)
    };
    for (const auto& c : {Case{0, 255}, Case{128, 127}, Case{255, 0}}) {
        SCOPED_TRACE(int(c.alpha));
        sdk::Image frame = solid(16, 16, 0, 0, 0);
        for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = c.alpha;
        auto data = sdk::ImageEncoder::jpegData(frame, 1.0);
        ASSERT_TRUE(data);
        auto back = sdk::ImageDecoder::decode(*data);
        ASSERT_TRUE(back);
        EXPECT_LE(std::abs(int(back->rgba[0]) - c.expected), 4);
        EXPECT_EQ(back->rgba[3], 255);
    }
}

TEST(ImageEncoder, AJPEGDecodesBackToThePictureWithinTheCompressionLoss) {
    auto data = sdk::ImageEncoder::jpegData(solid(16, 8, 200, 30, 90), 0.9);
    ASSERT_TRUE(data);
    EXPECT_EQ(sdk::ImageDecoder::format(*data), sdk::ImageFormat::jpeg);
    auto back = sdk::ImageDecoder::decode(*data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelWidth, 16);
    EXPECT_EQ(back->pixelHeight, 8);
    EXPECT_LE(std::abs(int(back->rgba[0]) - 200), 6);
    EXPECT_LE(std::abs(int(back->rgba[1]) - 30), 6);
    EXPECT_LE(std::abs(int(back->rgba[2]) - 90), 6);
}

TEST(ImageEncoder, LowerQualityGivesFewerBytesAndBadImagesGiveNothing) {
    sdk::Image noisy = solid(64, 64, 0, 0, 0);
    for (std::size_t i = 0; i < noisy.rgba.size(); ++i) noisy.rgba[i] = static_cast<std::uint8_t>((i * 7919) % 251);
    auto best = sdk::ImageEncoder::jpegData(noisy, 1.0);
    auto small = sdk::ImageEncoder::jpegData(noisy, 0.1);
    ASSERT_TRUE(best && small);
    EXPECT_LT(small->size(), best->size());
    EXPECT_TRUE(sdk::ImageEncoder::jpegData(noisy, -3));  // clamped
    EXPECT_FALSE(sdk::ImageEncoder::jpegData(sdk::Image{}, 0.5));
    sdk::Image broken = solid(4, 4, 1, 2, 3);
    broken.rgba.pop_back();
    EXPECT_FALSE(sdk::ImageEncoder::jpegData(broken, 0.5));
}

}  // namespace

}  // namespace image_encoder_test
