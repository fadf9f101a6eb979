// Tests of PNG encoding and decoding, QR codes and Code 128 bar codes.
#include <gtest/gtest.h>

#include <sdk/media/CodeGenerator.h>
#include <sdk/media/ImageCodec.h>

#include <limits>
#include <vector>

namespace sdk::image_codes_test {
namespace {

bool isBlack(const Image& image, int x, int y) {
    const auto* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.pixelWidth + x) * 4;
    return p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255;
}

bool onlyBlackAndWhite(const Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        bool black = image.rgba[i] == 0 && image.rgba[i + 1] == 0 && image.rgba[i + 2] == 0;
        bool white = image.rgba[i] == 255 && image.rgba[i + 1] == 255 && image.rgba[i + 2] == 255;
        if (!(black || white) || image.rgba[i + 3] != 255) return false;
    }
    return true;
}

TEST(ImageCodec, RoundTripsPixelsThroughPNG) {
    Image image;
    image.pixelWidth = 3;
    image.pixelHeight = 2;
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 255, 255, 255, 255, 0, 0, 0, 255};
    auto png = ImageCodec::pngData(image);
    ASSERT_TRUE(png.has_value());
    ASSERT_GE(png->size(), 8u);
    EXPECT_EQ((*png)[1], 'P');
    auto back = ImageCodec::image(*png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, image);

    EXPECT_FALSE(ImageCodec::pngData(Image{}).has_value());
    Image inconsistent = image;
    inconsistent.rgba.pop_back();
    EXPECT_FALSE(ImageCodec::pngData(inconsistent).has_value());
    EXPECT_FALSE(ImageCodec::image(Data{'<', 'h', 't', 'm', 'l', '>'}).has_value());
    Data truncated(png->begin(), png->begin() + static_cast<std::ptrdiff_t>(png->size() / 2));
    EXPECT_FALSE(ImageCodec::image(truncated).has_value());
}

TEST(ImageCodec, ScalingLeavesAnImageWhosePixelsDoNotFitItsSizeAsItIs) {
    Image small;
    small.pixelWidth = 2;
    small.pixelHeight = 1;
    small.rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    Image short_ = small;
    short_.pixelWidth = 1000;
    short_.pixelHeight = 1000;
    Image negative = small;
    negative.pixelWidth = -2;
    negative.pixelHeight = -1;
    struct Case {
        Image image;
        int sx, sy;
    };
    for (const auto& c : {Case{short_, 2, 2}, Case{negative, 2, 2}, Case{small, std::numeric_limits<int>::max(), 1},
                          Case{small, std::numeric_limits<int>::max() / 2 + 1, 1}}) {
        EXPECT_EQ(ImageCodec::scaled(c.image, c.sx, c.sy), c.image);
    }
    auto doubled = ImageCodec::scaled(small, 2, 1);
    EXPECT_EQ(doubled.pixelWidth, 4);
    EXPECT_EQ(doubled.rgba, (std::vector<std::uint8_t>{1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8}));
}

TEST(CodeGenerator, QRCodesHaveTheirVersionsSizeAtEachLevel) {
    struct Case {
        QRCorrectionLevel level;
        int modules;  // without the quiet zone
    };
    // 40 bytes: version 3 (29 modules) at L and M, 4 (33) at Q, 5 (37) at H.
    const std::string message = "https://zadovov.example/qr/1234567890abc";
    const Case cases[] = {{QRCorrectionLevel::L, 29}, {QRCorrectionLevel::M, 29}, {QRCorrectionLevel::Q, 33}, {QRCorrectionLevel::H, 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.level)));
        auto qr = CodeGenerator::qrCode(message, c.level);
        ASSERT_TRUE(qr.has_value());
        EXPECT_EQ(qr->pixelWidth, c.modules + 2);
        EXPECT_EQ(qr->pixelHeight, c.modules + 2);
        EXPECT_TRUE(onlyBlackAndWhite(*qr));
        EXPECT_FALSE(isBlack(*qr, 0, 0));  // quiet zone
        EXPECT_TRUE(isBlack(*qr, 1, 1));   // finder pattern corner
    }
    auto scaled = CodeGenerator::qrCode("HELLO", QRCorrectionLevel::M, 10);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->pixelWidth, (21 + 2) * 10);
    EXPECT_TRUE(isBlack(*scaled, 10, 10));
    EXPECT_TRUE(isBlack(*scaled, 19, 19));
    EXPECT_FALSE(isBlack(*scaled, 9, 9));
}

TEST(CodeGenerator, Code128BarsScaleByWholeModules) {
    auto bars = CodeGenerator::code128("1234567890");
    ASSERT_TRUE(bars.has_value());
    // Start C, five digit pairs, check symbol (11 modules each) and the 13-module stop.
    EXPECT_EQ(bars->pixelWidth, 7 * 11 + 13 + 2 * CodeGenerator::code128QuietSpace);
    EXPECT_EQ(bars->pixelHeight, CodeGenerator::code128BarcodeHeight);
    EXPECT_TRUE(onlyBlackAndWhite(*bars));
    EXPECT_FALSE(isBlack(*bars, 6, 0));
    EXPECT_TRUE(isBlack(*bars, 7, 0));  // the start symbol begins with a bar
    auto scaled = CodeGenerator::code128("1234567890", 10, 20);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->pixelWidth, bars->pixelWidth * 10);
    EXPECT_EQ(scaled->pixelHeight, bars->pixelHeight * 20);
    EXPECT_EQ(scaled->rgba.size(), static_cast<std::size_t>(scaled->pixelWidth) * scaled->pixelHeight * 4);
}

// A QR code holds any bytes (UTF-8 texts among them); Code 128 bars hold ASCII only; neither an
// empty message.
TEST(CodeGenerator, QRCodesHoldAnyBytesAndCode128BarsOnlyASCII) {
    EXPECT_FALSE(CodeGenerator::qrCode("").has_value());
    EXPECT_FALSE(CodeGenerator::code128("").has_value());
    for (const char* message : {"Peña", "caf\xc3\xa9", "\xf0\x9f\x92\x84", "\x80"}) {
        SCOPED_TRACE(message);
        auto qr = CodeGenerator::qrCode(message);
        ASSERT_TRUE(qr.has_value());
        EXPECT_EQ(qr->pixelWidth, 21 + 2);  // a few bytes: version 1
        EXPECT_TRUE(onlyBlackAndWhite(*qr));
        EXPECT_FALSE(CodeGenerator::code128(message).has_value());
    }
}

TEST(CIFilter, GeneratesThroughTheNamedFilters) {
    EXPECT_FALSE(CIFilter::named("CIGaussianBlur").has_value());
    auto qr = CIFilter::named(CIFilter::qrCodeGenerator);
    ASSERT_TRUE(qr.has_value());
    EXPECT_FALSE(qr->outputImage().has_value());  // no message yet
    const std::string text = "https://zadovov.example/qr/1234567890abc";
    qr->setValue(Data(text.begin(), text.end()), "inputMessage");
    EXPECT_EQ(qr->outputImage()->pixelWidth, 29 + 2);  // level M by default
    qr->setValue(std::string_view("H"), "inputCorrectionLevel");
    EXPECT_EQ(qr->outputImage()->pixelWidth, 37 + 2);
    qr->setValue(std::string_view("X"), "inputCorrectionLevel");  // unknown levels are ignored
    EXPECT_EQ(qr->outputImage()->pixelWidth, 37 + 2);

    auto bars = CIFilter::named(CIFilter::code128BarcodeGenerator);
    ASSERT_TRUE(bars.has_value());
    const std::string reference = "40012345";
    bars->setValue(Data(reference.begin(), reference.end()), "inputMessage");
    bars->setValue(0.0, "inputQuietSpace");
    bars->setValue(10.0, "inputBarcodeHeight");
    auto image = bars->outputImage();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixelHeight, 10);
    EXPECT_TRUE(isBlack(*image, 0, 0));
    const std::string accented = "Pe\xc3\xb1" "a";
    bars->setValue(Data(accented.begin(), accented.end()), "inputMessage");
    EXPECT_FALSE(bars->outputImage().has_value());
}

}  // namespace
}  // namespace sdk::image_codes_test
