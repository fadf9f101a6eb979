#include <sdk/media/ImageDecoder.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <jpeglib.h>

#include <sdk/media/ImageCodec.h>

namespace sdk::image_decoder_test {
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

// Pictures whose headers declare far more pixels than their few bytes hold.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian16(Data& data, std::size_t at, std::uint16_t value) {
    data[at] = static_cast<std::uint8_t>(value >> 8);
    data[at + 1] = static_cast<std::uint8_t>(value);
}

void putBigEndian32(Data& data, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) data[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// An 8×8 JPEG whose frame header says 65000 × 65000 (16.9 GB as RGBA).
Data hugeDeclaredJPEG() {
    Data jpeg = jpegOf(checker(8, 8));
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: length, precision, height, width
            putBigEndian16(jpeg, i + 5, 65000);
            putBigEndian16(jpeg, i + 7, 65000);
            break;
        }
    }
    return jpeg;
}

// A 1×1 frame on a logical screen of 32768 × 32768 (4.1 GB as RGBA), in 36 bytes.
const Data kHugeScreenGIF = {'G', 'I', 'F', '8', '9', 'a', 0x00, 0x80, 0x00, 0x80, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                             0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0, 0x3B};

// A 1×1 PNG whose header says 16384 × 16384 (1 GiB as RGBA).
Data hugeDeclaredPNG() {
    Image pixel;
    pixel.pixelWidth = 1;
    pixel.pixelHeight = 1;
    pixel.rgba = {1, 2, 3, 255};
    Data png = *ImageCodec::pngData(pixel);
    // IHDR: length at 8, type at 12, width at 16, height at 20, its CRC (type and data) at 29.
    putBigEndian32(png, 16, 16384);
    putBigEndian32(png, 20, 16384);
    putBigEndian32(png, 29, crc32(png.data() + 12, 17));
    return png;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// In a process of its own whose address space may grow by 256 MiB at most: 0 when each
// crafted picture is refused (an allocation for what it declares would end the process).
int craftedPicturesRefusedWithinLittleMemory() {
    if (!kAddressSanitizer) {  // the address sanitizer reserves terabytes of its own
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
        const rlimit cap{limit, limit};
        if (setrlimit(RLIMIT_AS, &cap) != 0) return 2;
    }
    try {
        if (ImageDecoder::decode(hugeDeclaredJPEG())) return 3;
        if (ImageDecoder::decode(kHugeScreenGIF)) return 4;
        if (ImageDecoder::decode(hugeDeclaredPNG())) return 5;
        if (ImageCodec::image(hugeDeclaredPNG())) return 6;
    } catch (const std::bad_alloc&) {
        return 7;
    }
    return 0;
}

TEST(ImageDecoder, RefusesPicturesThatDeclareMorePixelsThanTheLimitBeforeAllocating) {
    EXPECT_EQ(kHugeScreenGIF.size(), 36u);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(craftedPicturesRefusedWithinLittleMemory()), ::testing::ExitedWithCode(0), "");
}

TEST(ImageDecoder, EachDecoderTakesTheCallersPixelLimit) {
    const auto png = *ImageCodec::pngData(checker(4, 3));
    const auto jpeg = jpegOf(checker(8, 8));
    struct Case { const char* name; Data data; std::size_t pixels; };
    const Case cases[] = {{"png", png, 12}, {"jpeg", jpeg, 64}, {"gif", kRedPixelGIF, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ImageDecoder::decode(c.data, c.pixels));
        EXPECT_EQ(ImageDecoder::decode(c.data, c.pixels - 1), std::nullopt);
    }
    EXPECT_EQ(ImageCodec::image(png, 1, 11), std::nullopt);
    EXPECT_EQ(ImageDecoder::decodeJPEG(jpeg, 63), std::nullopt);
    EXPECT_EQ(ImageDecoder::decodeGIF(kRedPixelGIF, 0), std::nullopt);
}

TEST(ImageDecoder, DecodesAnInterlacedGIFInItsRowOrder) {
    // 1×3 with colours red, green, blue, interlaced: its rows are stored 0, 2, 1.
    const Data gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 3, 0, 0x81, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0,
                      0x2C, 0, 0, 0, 0, 1, 0, 3, 0, 0x40, 2, 2, 0x84, 0x52, 0, 0x3B};
    auto image = ImageDecoder::decodeGIF(gif);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}));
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

}  // namespace sdk::image_decoder_test
