#include <sdk/media/ImageDecoder.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <jpeglib.h>

#include <sdk/media/ImageCodec.h>

namespace sdk {
namespace {

Image checker(int w, int h) {
    Image image;
    image.pixelWidth = w;
    image.pixelHeight = h;
    for (int i = 0; i < w * h; ++i) {
        std::uint8_t v = (i % 2) ? 255 : 0;
        image.rgba.insert(image.rgba.end(), {v, v, v, 255});
    }
    return image;
}

Data jpegOf(const Image& image) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.pixelWidth);
    info.image_height = static_cast<JDIMENSION>(image.pixelHeight);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(image.rgba.data()) + info.next_scanline * image.pixelWidth * 4;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    Data out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// A 1×1 GIF whose one pixel is red.
const Data kRedPixelGIF = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                           0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};

TEST(ImageDecoder, DecodesEachFormat) {
    auto png = ImageCodec::pngData(checker(4, 3));
    ASSERT_TRUE(png);
    EXPECT_EQ(ImageDecoder::format(*png), ImageFormat::png);
    EXPECT_EQ(ImageDecoder::decode(*png), checker(4, 3));

    auto jpeg = jpegOf(checker(8, 8));
    EXPECT_EQ(ImageDecoder::format(jpeg), ImageFormat::jpeg);
    auto decodedJPEG = ImageDecoder::decode(jpeg);
    ASSERT_TRUE(decodedJPEG);
    EXPECT_EQ(decodedJPEG->pixelWidth, 8);
    EXPECT_EQ(decodedJPEG->rgba.size(), 8u * 8 * 4);

    EXPECT_EQ(ImageDecoder::format(kRedPixelGIF), ImageFormat::gif);
    auto gif = ImageDecoder::decode(kRedPixelGIF);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255}));
}

TEST(ImageDecoder, RefusesBytesThatAreNotAWholePicture) {
    auto jpeg = jpegOf(checker(8, 8));
    auto png = *ImageCodec::pngData(checker(4, 3));
    const std::string html = "<html>not found</html>";
    struct Case { const char* name; Data data; };
    const Case cases[] = {
        {"empty", {}},
        {"html page", Data(html.begin(), html.end())},
        {"cut jpeg", Data(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2))},
        {"cut png", Data(png.begin(), png.begin() + 20)},
        {"cut gif", Data(kRedPixelGIF.begin(), kRedPixelGIF.begin() + 15)},
        {"signature only", Data{0xFF, 0xD8, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageDecoder::decode(c.data), std::nullopt);
    }
}

}  // namespace
namespace {
bool decodersMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libsdk_imagecodec_decoders.so") != std::string::npos) return true;
    return false;
}

// In a process of its own: 0 when the decoders' library is mapped only once a picture is read.
int decodersLoadOnFirstUse() {
    if (decodersMapped()) return 2;
    if (ImageDecoder::format(Data{'G', 'I', 'F', '8', '9', 'a'}) != ImageFormat::gif) return 3;
    if (decodersMapped()) return 4;
    auto png = ImageCodec::pngData(checker(2, 2));
    if (!png || !decodersMapped()) return 5;
    return ImageDecoder::decode(*png) == checker(2, 2) ? 0 : 6;
}
}  // namespace

TEST(ImageDecoder, LoadsTheDecodersOnlyWhenAPictureIsFirstHandled) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(decodersLoadOnFirstUse()), ::testing::ExitedWithCode(0), "");
}

}  // namespace sdk
