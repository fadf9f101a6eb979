// PhotoLibraryTest.cpp — the recordable photo library and the JPEG encoder.
#include <sdk/media/ImageDecoder.h>
#include <sdk/media/ImageEncoder.h>
#include <sdk/media/PhotoLibrary.h>

#include <gtest/gtest.h>

#include <atomic>

#include <sdk/testing/Testing.h>

namespace photo_library_test {

namespace {

TEST(PhotoLibraryModel, PromptsAnswerAsScriptedAndChangesAreRecordedOrFail) {
    sdk::PHPhotoLibrary library;
    EXPECT_EQ(library.authorizationStatus(sdk::PHAccessLevel::addOnly), sdk::PHAuthorizationStatus::notDetermined);
    library.setPromptAnswer(sdk::PHAuthorizationStatus::authorized);
    std::atomic<int> answer{-1};
    library.requestAuthorization(sdk::PHAccessLevel::addOnly, [&](sdk::PHAuthorizationStatus s) { answer = static_cast<int>(s); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return answer.load() >= 0; }));
    EXPECT_EQ(answer.load(), 3);
    EXPECT_EQ(library.authorizationStatus(sdk::PHAccessLevel::addOnly), sdk::PHAuthorizationStatus::authorized);

    std::atomic<int> done{0};
    library.performChanges([](auto& request) { request.addPhoto({1, 2, 3}); }, [&](bool ok, auto error) {
        EXPECT_TRUE(ok);
        EXPECT_FALSE(error);
        ++done;
    });
    library.failNextChange(sdk::Error{"test", 1, "disk full", {}});
    library.performChanges([](auto& request) { request.addVideo("file:///tmp/v.mp4"); }, [&](bool ok, auto error) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error);
        ++done;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load() == 2; }));
    ASSERT_EQ(library.assets().size(), 1u);
    EXPECT_EQ(library.assets()[0].bytes, (sdk::Data{1, 2, 3}));
    EXPECT_EQ(library.promptCount(), 1);
}

TEST(PhotoLibraryModel, JpegDataDecodesBackToTheSameSize) {
    sdk::Image image;
    image.pixelWidth = 8;
    image.pixelHeight = 4;
    image.rgba.assign(8 * 4 * 4, 200);
    auto jpeg = sdk::ImageEncoder::jpegData(image, 1.0);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(sdk::ImageDecoder::format(*jpeg), sdk::ImageFormat::jpeg);
    auto decoded = sdk::ImageDecoder::decode(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth, 8);
    EXPECT_EQ(decoded->pixelHeight, 4);
    EXPECT_FALSE(sdk::ImageEncoder::jpegData(sdk::Image{}, 1.0));
}

}  // namespace

}  // namespace photo_library_test
