// PhotoLibraryTest.cpp — the recordable photo library, the share sheet's save-to-camera-roll
// activity over it (its permission roads and what it adds), and the JPEG encoder.
#include <sdk/media/ImageDecoder.h>
#include <sdk/media/ImageEncoder.h>
#include <sdk/media/PhotoLibrary.h>

#include <gtest/gtest.h>

#include <atomic>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>

#include <fstream>

namespace photo_library_test {

namespace {

// Exercises the photo library directly, then through the share sheet, with one separate check of
// the JPEG encoder. A test scripts the prompt's answer or the next failure first, makes its call,
// and runs the main queue until the callback has been heard. The sheet tests register the save
// activity for as long as they need it, perform it through a helper that collects the outcome, and
// compare that with the assets and prompts the library has counted. Each test, and each case of
// the refusals, has a library of its own, so counts start at zero.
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
    // 8 × 4 pixels of 4 bytes make 128 bytes. Only the size is compared after decoding, since JPEG
    // is lossy and keeps no alpha.
    image.rgba.assign(8 * 4 * 4, 200);
    auto jpeg = sdk::ImageEncoder::jpegData(image, 1.0);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(sdk::ImageDecoder::format(*jpeg), sdk::ImageFormat::jpeg);
    auto decoded = sdk::ImageDecoder::decode(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth, 8);
    EXPECT_EQ(decoded->pixelHeight, 4);
    // An image without pixels gives no data at all, rather than an empty file.
    EXPECT_FALSE(sdk::ImageEncoder::jpegData(sdk::Image{}, 1.0));
}

// A picture with real pixels, 4 × 4 × 4 = 64 bytes, because an empty image has no JPEG and could
// not be saved.
sdk::Image picture() {
    sdk::Image image;
    image.pixelWidth = 4;
    image.pixelHeight = 4;
    image.rgba.assign(4 * 4 * 4, 120);
    return image;
}

// What the completion handler was last told. A second call would overwrite the other fields, so
// `calls` counts them; at 0 the rest are only defaults.
struct SheetOutcome {
    std::optional<std::string> activity;
    bool completed = false;
    std::optional<sdk::Error> error;
    int calls = 0;
};

// Opens a sheet over `items`, picks saving to the camera roll and waits for its answer.
SheetOutcome saveThroughSheet(std::vector<sdk::ActivityItem> items, bool expectOffered = true) {
    auto sheet = std::make_shared<sdk::ActivityViewController>(std::move(items));
    SheetOutcome outcome;
    sheet->completionWithItemsHandler = [&outcome](std::optional<std::string> a, bool c, std::optional<sdk::Error> e) {
        outcome.activity = a;
        outcome.completed = c;
        outcome.error = e;
        ++outcome.calls;
    };
    const std::string type(sdk::ActivityType::saveToCameraRoll);
    // The result tells whether the sheet offered the activity. If it did not, no completion is
    // expected, and waiting for one would only run into the time limit.
    EXPECT_EQ(sheet->perform(type), expectOffered);
    if (expectOffered) {
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.calls > 0; }));
    }
    // Lets queued work finish, so that a second completion would still be counted and would not be
    // left to write to the local `outcome` after the return.
    sdk::test::drainMainQueue();
    return outcome;
}

// Keeps the activity registered for one scope. The registration belongs to the class and so
// reaches every sheet; left in place, it would carry over into the next test. Declare it after its
// library: locals are destroyed in reverse order, so the activity goes before the library it was
// given.
struct Installed {
    explicit Installed(sdk::PHPhotoLibrary& library) { sdk::installSaveToCameraRollActivity(library); }
    ~Installed() { sdk::ActivityViewController::unregisterSystemActivity(std::string(sdk::ActivityType::saveToCameraRoll)); }
};

TEST(SaveToCameraRoll, AsksOnceForAddingThenSavesPicturesAndVideos) {
    sdk::PHPhotoLibrary library;
    Installed installed(library);
    const auto movie = sdk::test::makeTempDir("photos") + "/clip.mp4";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // sheet opens. Its five bytes are no real movie; the test looks only at the URL recorded for
    // it.
    std::ofstream(movie, std::ios::binary) << "movie";
    library.setPromptAnswer(sdk::PHAuthorizationStatus::authorized);
    // Two items in one sheet still make one prompt and one completion.
    auto outcome = saveThroughSheet({sdk::ActivityItem::makeImage(picture()), sdk::ActivityItem::makeFile(movie)});
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.activity, std::string(sdk::ActivityType::saveToCameraRoll));
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.error);
    ASSERT_EQ(library.assets().size(), 2u);
    // The assets keep the order of the sheet's items. The picture arrives as encoded JPEG bytes,
    // the movie as a file URL.
    EXPECT_EQ(library.assets()[0].kind, sdk::PHAssetCreation::Kind::photo);
    EXPECT_EQ(sdk::ImageDecoder::format(library.assets()[0].bytes), sdk::ImageFormat::jpeg);
    EXPECT_EQ(library.assets()[1].kind, sdk::PHAssetCreation::Kind::video);
    EXPECT_EQ(library.assets()[1].fileURL, "file://" + movie);
    EXPECT_EQ(library.authorizationStatus(sdk::PHAccessLevel::addOnly), sdk::PHAuthorizationStatus::authorized);
    // Once allowed, the next save asks nothing.
    saveThroughSheet({sdk::ActivityItem::makeImage(picture())});
    EXPECT_EQ(library.promptCount(), 1);
    // Two from the first sheet and one from the second.
    EXPECT_EQ(library.assets().size(), 3u);
}

TEST(SaveToCameraRoll, ARefusalOrAFailedChangeIsTheActivitysErrorAndAddsNothing) {
    // `status` is the permission held before the sheet opens, and without one it stays undecided.
    // `answer` is what the prompt gives, none meaning that it closes without a decision. `prompts`
    // is 1 just where the status was undecided: a decided one is never asked about again.
    struct Case {
        const char* name;
        std::optional<sdk::PHAuthorizationStatus> status;
        std::optional<sdk::PHAuthorizationStatus> answer;
        bool failChange;
        int prompts;
    };
    const Case cases[] = {
        {"refused at the prompt", std::nullopt, sdk::PHAuthorizationStatus::denied, false, 1},
        {"prompt left undecided", std::nullopt, std::nullopt, false, 1},
        {"refused before", sdk::PHAuthorizationStatus::denied, std::nullopt, false, 0},
        {"restricted", sdk::PHAuthorizationStatus::restricted, std::nullopt, false, 0},
        {"the change fails", sdk::PHAuthorizationStatus::authorized, std::nullopt, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::PHPhotoLibrary library;
        // Renewed for every case, so that no scripted answer, failure or prompt count carries
        // over.
        Installed installed(library);
        if (c.status) library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, *c.status);
        library.setPromptAnswer(c.answer);
        if (c.failChange) library.failNextChange(sdk::Error{"test", 9, "disk full", {}});
        auto outcome = saveThroughSheet({sdk::ActivityItem::makeImage(picture())});
        EXPECT_EQ(outcome.calls, 1);
        // Completed is true even here: the activity ran to its end, and the error alone says that
        // nothing was saved. Code that looks only at `completed` would take a refusal for a save.
        EXPECT_TRUE(outcome.completed);
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.error->localizedDescription.empty());
        EXPECT_TRUE(library.assets().empty());
        EXPECT_EQ(library.promptCount(), c.prompts);
    }
}

TEST(SaveToCameraRoll, IsOfferedOnlyForPicturesAndMovieFiles) {
    sdk::PHPhotoLibrary library;
    Installed installed(library);
    const std::string type(sdk::ActivityType::saveToCameraRoll);
    EXPECT_EQ(sdk::ActivityViewController({sdk::ActivityItem::makeImage(picture())}).availableActivityTypes(), std::vector<std::string>{type});
    // The capital extension counts as a movie too, and the test creates no such file: the name is
    // enough for the offer.
    EXPECT_EQ(sdk::ActivityViewController({sdk::ActivityItem::makeFile("/tmp/a.MOV")}).availableActivityTypes(), std::vector<std::string>{type});
    EXPECT_TRUE(sdk::ActivityViewController({sdk::ActivityItem::makeText("hola")}).availableActivityTypes().empty());
    EXPECT_TRUE(sdk::ActivityViewController({sdk::ActivityItem::makeFile("/tmp/a.pdf")}).availableActivityTypes().empty());
    sdk::ActivityViewController excluded({sdk::ActivityItem::makeImage(picture())});
    // An exclusion wins over a fitting item: the same picture was offered above.
    excluded.excludedActivityTypes = {type};
    EXPECT_TRUE(excluded.availableActivityTypes().empty());
    // A sheet that offers nothing to save does nothing when asked to.
    saveThroughSheet({sdk::ActivityItem::makeText("hola")}, false);
    EXPECT_TRUE(library.assets().empty());
    // The permission is still undecided here, so a zero shows that the sheet turned the request
    // down before asking the user.
    EXPECT_EQ(library.promptCount(), 0);
}

}  // namespace

}  // namespace photo_library_test
