// SharePhotoLibraryTest.cpp — saving pictures and movies to the photo library: the allowed
// places a picture is read from, authorisation answers and the library's errors.
#include <Rovada/PhotoLibrary.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/testing/Testing.h>

namespace share_photo_library_test {

using namespace Rovada;

namespace {

// Encodes a picture, writes it to the temporary folder and returns a file URL string instead of a
// bare path, because that is the form save() is given. The name also decides the file, so two
// calls with one name share it.
std::string writePicture(const std::string& name) {
    sdk::Image image;
    image.pixelWidth = 2;
    image.pixelHeight = 2;
    // Four bytes for each pixel: 2 x 2 x 4 = 16, all 255, so opaque white.
    image.rgba.assign(16, 255);
    const auto png = sdk::ImageCodec::pngData(image).value();
    const auto path = sdk::FileManager::temporaryDirectory() + "/" + name;
    EXPECT_TRUE(sdk::FileManager::writeAtomically(path, std::string(png.begin(), png.end())));
    return sdk::URL::fileURLWithPath(path).absoluteString();
}

class SharePhotoLibrary : public ::testing::Test {
protected:
    void SetUp() override { library.reset(); }

    // Turns the callback of save() into a return value. The lambda writes to locals by reference,
    // so the main queue is run until it has fired. The thread is noted inside the callback, the
    // one place where it can be observed. The fallback "none" equals none of the codes the tests
    // expect.
    sdk::Result<bool, RovadaBridgeError> saveImage(const std::string& path) {
        std::optional<sdk::Result<bool, RovadaBridgeError>> outcome;
        bool onMain = false;
        service->save(path, [&](sdk::Result<bool, RovadaBridgeError> r) {
            onMain = sdk::DispatchQueue::isMainThread();
            outcome = std::move(r);
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        EXPECT_TRUE(onMain);
        return outcome.value_or(sdk::failure(RovadaBridgeError{"none"}));
    }

    // Declared before the service, which is made from it: members are initialised in this order.
    sdk::PHPhotoLibrary library;
    std::shared_ptr<PhotoLibrary> service = PhotoLibrary::make(library);
};

TEST_F(SharePhotoLibrary, APictureOfTheTemporaryFolderIsSavedWithItsOwnBytesOnceAllowed) {
    const auto path = writePicture("photo.png");
    // Sets just the answer to the prompt, not the current status, so the first save still has to
    // ask.
    library.setPromptAnswer(sdk::PHAuthorizationStatus::authorized);
    auto result = saveImage(path);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result.value());
    ASSERT_EQ(library.assets().size(), 1u);
    EXPECT_EQ(library.assets()[0].kind, sdk::PHAssetCreation::Kind::photo);
    EXPECT_EQ(library.assets()[0].bytes, sdk::FileManager::contents(sdk::URL::fromString(path)->path()).value());
    EXPECT_EQ(library.promptCount(), 1);
    ASSERT_TRUE(saveImage(path));  // twice gives two assets, no second prompt
    EXPECT_EQ(library.assets().size(), 2u);
    EXPECT_EQ(library.promptCount(), 1);
}

TEST_F(SharePhotoLibrary, BadAddressesAndBytesAreGenericErrorsWithoutAPrompt) {
    const auto text = sdk::FileManager::temporaryDirectory() + "/note.png";
    ASSERT_TRUE(sdk::FileManager::writeAtomically(text, "not a picture"));
    // In order: empty, not a URL, a readable .png file whose bytes are no picture, a file outside
    // the temporary folder, an http address, and a path that begins in the temporary folder but
    // leaves it through "..", which a plain prefix comparison would accept.
    const std::string cases[] = {"", "no url at all", sdk::URL::fileURLWithPath(text).absoluteString(),
                                 "file:///etc/hostname", "http://127.0.0.1:1/picture.png",
                                 sdk::URL::fileURLWithPath(sdk::FileManager::temporaryDirectory() + "/../Documents/x.png").absoluteString()};
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        auto result = saveImage(path);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().description, "GENERIC_ERROR");
    }
    // Zero prompts show that the address and the bytes are checked before the user is asked for
    // access.
    EXPECT_EQ(library.promptCount(), 0);
}

TEST_F(SharePhotoLibrary, AuthorisationAnswersAndLibraryErrorsBecomeTheirCodes) {
    const auto path = writePicture("photo.png");
    // An access already denied is final: the error comes back without a prompt.
    library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::denied);
    EXPECT_EQ(saveImage(path).error().description, "NOT_AUTHORIZED");
    EXPECT_EQ(library.promptCount(), 0);

    // A limited status does lead to a prompt, and a limited answer is still refused.
    library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::limited);
    library.setPromptAnswer(sdk::PHAuthorizationStatus::limited);
    EXPECT_EQ(saveImage(path).error().description, "NOT_AUTHORIZED");
    EXPECT_EQ(library.promptCount(), 1);

    library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::authorized);
    // Fails a single change. The movie below is therefore saved without any further setup, and is
    // the first asset.
    library.failNextChange(sdk::Error{"library", 3, "something else", {}});
    EXPECT_EQ(saveImage(path).error().description, "FILE_ERROR");
    EXPECT_TRUE(library.assets().empty());

    std::optional<sdk::Result<bool, RovadaBridgeError>> video;
    // Movies go through the overload that takes a URL, pictures through the one that takes a
    // string.
    service->save(sdk::URL::fileURLWithPath("/tmp/v.mp4"), [&](auto r) { video = std::move(r); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return video.has_value(); }));
    ASSERT_TRUE(*video);
    ASSERT_EQ(library.assets().size(), 1u);
    EXPECT_EQ(library.assets()[0].kind, sdk::PHAssetCreation::Kind::video);
}

}  // namespace

}  // namespace share_photo_library_test
