// ImageExtensionsTest.cpp — codes decoded back with a reader, and the image download through the
// real transport against a local server.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/CodeGenerator.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageEncoder.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "platform/uikit/ImageExtensions.h"

namespace Zadovov::image_extensions_test {
namespace {

// Checks generated codes by reading them back from their pixels, and downloads by serving known
// bytes and looking at what the completion receives. The reader accepts a single format and gives
// an empty text when it finds nothing, so a failed read shows up as a mismatch with the expected
// text. The download tests record each completion in a Downloaded and run the main queue until it
// has been called. The QR generator also supplies the picture for one of the downloads, which is
// then decoded again.
std::string decode(const sdk::Image& image, ZXing::BarcodeFormat format) {
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    // The view borrows the pixel buffer without copying it, so the image must outlive the read.
    // RGBX makes the reader skip the fourth byte of each pixel.
    ZXing::ImageView view(image.rgba.data(), image.pixelWidth, image.pixelHeight, ZXing::ImageFormat::RGBX);
    auto result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
}

TEST(Codes, ABarCodeReadsBackAndIsTheGeneratorsImageScaledTenByTwenty) {
    auto image = barcode("0012 3456 7890");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(decode(*image, ZXing::BarcodeFormat::Code128), "0012 3456 7890");
    auto plain = sdk::CodeGenerator::code128("0012 3456 7890");
    ASSERT_TRUE(plain.has_value());
    // Bars are stretched by whole factors, 10 across and 20 down: a plain image 100 by 1 would
    // become 1000 by 20.
    EXPECT_EQ(image->pixelWidth, plain->pixelWidth * 10);
    EXPECT_EQ(image->pixelHeight, plain->pixelHeight * 20);
}

TEST(Codes, AQRCodeReadsBackAndIsTheGeneratorsImageScaledTen) {
    auto image = qrCode("https://zadovov.example/c/100001");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(decode(*image, ZXing::BarcodeFormat::QRCode), "https://zadovov.example/c/100001");
    auto plain = sdk::CodeGenerator::qrCode("https://zadovov.example/c/100001");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(image->pixelWidth, plain->pixelWidth * 10);
    EXPECT_EQ(image->pixelHeight, plain->pixelHeight * 10);
}

TEST(Codes, TextsThatAreNotASCIIGiveNoImage) {
    // The accented letter takes two bytes in UTF-8, both outside ASCII; the text is refused whole,
    // not cut or replaced.
    EXPECT_FALSE(barcode("Pagá 123").has_value());
    EXPECT_FALSE(qrCode("canción").has_value());
    EXPECT_FALSE(qrCode("").has_value());
}

// What one download handed over. The call count tells a completion that never ran from one that
// ran with neither image nor error.
struct Downloaded {
    int calls = 0;
    std::optional<sdk::Image> image;
    std::optional<sdk::Error> error;
};

TEST(DownloadImage, AnImageArrivesOnTheMainQueueAndAnythingElseGivesNoImage) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    auto png = sdk::ImageCodec::pngData(*qrCode("hola"));
    ASSERT_TRUE(png.has_value());
    sdk::test::CannedResponse image;
    image.body.assign(png->begin(), png->end());
    image.contentType = "image/png";
    server.route("GET", "/qr.png", image);
    server.route("GET", "/page", sdk::test::CannedResponse::text("<html>hola</html>"));

    Downloaded ok, page, failed;
    // Builds a completion that writes into the given record by reference. The records must
    // therefore live until the downloads have finished, which the wait below ensures.
    auto record = [](Downloaded& d) {
        return [&d](std::optional<sdk::Image> i, std::optional<sdk::Error> e) {
            EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
            ++d.calls;
            d.image = std::move(i);
            d.error = std::move(e);
        };
    };
    downloadImage(server.url("/qr.png"), record(ok));
    downloadImage(server.url("/page"), record(page));
    // Nothing is expected to listen on this port, so the connection itself fails and no response
    // arrives.
    downloadImage("http://127.0.0.1:1/none.png", record(failed));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return ok.calls && page.calls && failed.calls; }));
    ASSERT_TRUE(ok.image.has_value());
    EXPECT_EQ(decode(*ok.image, ZXing::BarcodeFormat::QRCode), "hola");
    EXPECT_FALSE(ok.error.has_value());
    EXPECT_FALSE(page.image.has_value());
    // A response that is not a picture gives neither image nor error, so a caller has to look at
    // the image and not take a missing error for success.
    EXPECT_FALSE(page.error.has_value());
    EXPECT_FALSE(failed.image.has_value());
    EXPECT_TRUE(failed.error.has_value());
    // Lets anything still queued run before counting; a completion called twice would make the sum
    // 4.
    sdk::test::drainMainQueue();
    EXPECT_EQ(ok.calls + page.calls + failed.calls, 3);
}

// A body longer than a picture's limit (32 MB) is refused as it is announced, over the default
// session (a document's limit) or one given.
TEST(DownloadImage, ABodyPastAPicturesLimitIsRefused) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    sdk::test::CannedResponse huge;
    // One byte over the limit is the shortest body that has to be refused.
    huge.streamedBodyLength = sdk::URLBodyLimit::picture + 1;
    huge.announceStreamedLength = true;
    server.route("GET", "/huge.png", huge);
    const std::vector<std::shared_ptr<sdk::URLSession>> sessions = {nullptr, sdk::URLSession::sharedPointer()};
    for (const auto& session : sessions) {
        SCOPED_TRACE(session ? "the shared session" : "the default session");
        // A fresh record for each session; inside the loop it hides the canned response of the
        // same name.
        Downloaded huge;
        downloadImage(server.url("/huge.png"), [&huge](std::optional<sdk::Image> i, std::optional<sdk::Error> e) {
            ++huge.calls;
            huge.image = std::move(i);
            huge.error = std::move(e);
        }, session);
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return huge.calls > 0; }));
        EXPECT_FALSE(huge.image.has_value());
        ASSERT_TRUE(huge.error.has_value());
        EXPECT_EQ(huge.error->code, sdk::URLError::dataLengthExceedsMaximum);
    }
}

// A downloaded JPEG is decoded into its pixels, as a PNG is: the picture is there to draw.
TEST(DownloadImage, AJpegArrivesAsItsPixels) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    sdk::Image red;
    red.pixelWidth = 8;
    red.pixelHeight = 4;
    // 8 x 4 = 32 pixels of four bytes each, 128 bytes in all.
    for (int i = 0; i < 32; ++i) red.rgba.insert(red.rgba.end(), {220, 20, 20, 255});
    auto jpeg = sdk::ImageEncoder::jpegData(red, 0.9);
    ASSERT_TRUE(jpeg.has_value());
    sdk::test::CannedResponse picture;
    picture.body.assign(jpeg->begin(), jpeg->end());
    picture.contentType = "image/jpeg";
    server.route("GET", "/photo.jpg", picture);
    Downloaded photo;
    downloadImage(server.url("/photo.jpg"), [&photo](std::optional<sdk::Image> i, std::optional<sdk::Error> e) {
        ++photo.calls;
        photo.image = std::move(i);
        photo.error = std::move(e);
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return photo.calls > 0; }));
    ASSERT_TRUE(photo.image.has_value());
    EXPECT_EQ(photo.image->pixelWidth, 8);
    EXPECT_EQ(photo.image->pixelHeight, 4);
    ASSERT_EQ(photo.image->rgba.size(), 8u * 4u * 4u) << "its pixels, not only its size";
    // JPEG is lossy, so the channels are held to bounds instead of exact values: red went in as
    // 220 and green as 20.
    EXPECT_GT(photo.image->rgba[0], 180);
    EXPECT_LT(photo.image->rgba[1], 70);
}

}  // namespace
}  // namespace Zadovov::image_extensions_test
