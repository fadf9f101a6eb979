// VideoComposerTest.cpp — tiny movies written, read back, turned upright and drawn over.
#include <sdk/testing/Pixels.h>
#include <sdk/media/VideoComposer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>

namespace video_composer_test {

namespace {

using sdk::test::Pixel;
// A reference to the function itself, so at(image, x, y) calls pixelAt directly. The auto& can
// only be deduced while pixelAt has a single overload.
constexpr auto& at = sdk::test::pixelAt;

TEST(VideoComposer, TheLibraryLoadedAheadOnOtherThreadsServesTheMovieOperations) {
    // Loaded from two threads at once, then used: one load, and the operations read as ever.
    bool first = false, second = false;
    // Each thread writes its own flag, and the flags are read only after both joins, so the test
    // itself adds no data race to the loading it exercises.
    std::thread a([&] { first = sdk::video::loadLibraryAhead(); });
    std::thread b([&] { second = sdk::video::loadLibraryAhead(); });
    a.join();
    b.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // A call made after the load is done must report success too, not just the calls that took
    // part in it.
    EXPECT_TRUE(sdk::video::loadLibraryAhead());
    const auto dir = sdk::test::makeTempDir("movies-ahead");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/ahead.mov", 16, 8, 2, 10));
    auto info = sdk::video::probe(dir + "/ahead.mov");
    ASSERT_TRUE(info) << info.error().localizedDescription;
    EXPECT_EQ(info.value().frameCount, 2);
}

TEST(VideoComposer, ATestMovieReadsBackItsSizeTurnDurationAndFrames) {
    const auto dir = sdk::test::makeTempDir("movies");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/portrait.mov", 16, 8, 5, 10, 90));
    auto info = sdk::video::probe(dir + "/portrait.mov");
    ASSERT_TRUE(info) << info.error().localizedDescription;
    // The size is that of the stored pictures, before any turn: 16 by 8 even though the movie was
    // written with a turn of 90. The turn shows up only in preferredTransform.
    EXPECT_EQ(info.value().width, 16);
    EXPECT_EQ(info.value().height, 8);
    // Five frames at 10 a second last 0.5 s; the tolerance is half a frame, so one frame more or
    // less would fail.
    EXPECT_NEAR(info.value().durationSeconds, 0.5, 0.05);
    EXPECT_EQ(info.value().frameCount, 5);
    EXPECT_FALSE(info.value().hasAudio);
    const auto t = info.value().preferredTransform;
    // A quarter turn sends (1, 0) to (0, 1) and (0, 1) to (-1, 0). The translation is left out of
    // the comparison. The outer parentheses keep the macro from splitting its arguments at the
    // commas inside the braces.
    EXPECT_EQ((std::vector<double>{t.a, t.b, t.c, t.d}), (std::vector<double>{0, 1, -1, 0}));

    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/landscape.mov", 16, 8, 3, 10));
    EXPECT_TRUE(sdk::video::probe(dir + "/landscape.mov").value().preferredTransform.isIdentity());
    EXPECT_FALSE(sdk::video::probe(dir + "/missing.mov"));
    // Unlike the missing file above, this one exists and opens, so the failure has to come from
    // its contents.
    ASSERT_TRUE(sdk::FileManager::writeAtomically(dir + "/text.mov", "not a movie"));
    EXPECT_FALSE(sdk::video::probe(dir + "/text.mov"));
}

// A camera's portrait recording, 540 pixels wide: rows whose bytes are no multiple of the
// picture converter's vectors are written, read and composed whole (they once ran past their
// buffers and stopped the movie service).
TEST(VideoComposer, APortraitRecordingOfUnalignedWidthExportsWithItsFrame) {
    const auto dir = sdk::test::makeTempDir("movies");
    // At four bytes a pixel, a row of 540 takes 2160 bytes, which neither 32 nor 64 divides. A
    // rounder width would no longer exercise the case.
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/camera.mov", 540, 960, 4, 30, 90));
    sdk::Image frame;
    frame.pixelWidth = 540;
    frame.pixelHeight = 960;
    // Every byte is 128, alpha included, so the overlay is half transparent. The cast makes the
    // whole product a size_t: 2,073,600 bytes.
    frame.rgba.assign(static_cast<std::size_t>(540) * 960 * 4, 128);
    sdk::video::ExportRequest request;
    request.sourcePath = dir + "/camera.mov";
    request.outputPath = dir + "/framed.mov";
    request.renderWidth = 960;
    request.renderHeight = 540;
    request.framesPerSecond = 30;
    request.transform = sdk::AffineTransform::scale(1, 1).translatedBy(540, 0).rotatedBy(M_PI / 2);
    request.overlays = {{sdk::Rect(0, 0, 960, 540), frame}};
    auto exported = sdk::video::exportMovie(request);
    ASSERT_TRUE(exported) << exported.error().localizedDescription;
    auto info = sdk::video::probe(request.outputPath);
    ASSERT_TRUE(info);
    EXPECT_EQ(info.value().width, 960);
    EXPECT_EQ(info.value().height, 540);
    EXPECT_EQ(info.value().frameCount, 4);
    auto read = sdk::video::readFrame(dir + "/camera.mov", 2);
    ASSERT_TRUE(read) << read.error().localizedDescription;
    EXPECT_EQ(read.value().pixelWidth, 540);
    // Exactly four bytes a pixel: rows come back packed, with no padding left at their ends.
    EXPECT_EQ(read.value().rgba.size(), static_cast<std::size_t>(540) * 960 * 4);
}

TEST(VideoComposer, ExportTurnsThePictureUprightAndDrawsTheOverlayOnTop) {
    const auto dir = sdk::test::makeTempDir("movies");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/portrait.mov", 32, 16, 4, 10, 90));
    sdk::Image white;
    white.pixelWidth = 1;
    white.pixelHeight = 1;
    // One pixel is enough, since the overlay is stretched over its whole rectangle.
    white.rgba = {255, 255, 255, 255};
    sdk::video::ExportRequest request;
    request.sourcePath = dir + "/portrait.mov";
    request.outputPath = dir + "/out.mov";
    request.renderWidth = 16;
    request.renderHeight = 32;
    // The last call applies to a point first: the turn takes (x, y) to (-y, x), then the shift
    // gives (16 - y, x). The 32 by 16 source thus lands exactly on the 16 by 32 canvas, its corner
    // (32, 16) at (0, 32). Without the shift it would lie left of the canvas.
    request.transform = sdk::AffineTransform::scale(1, 1).translatedBy(16, 0).rotatedBy(M_PI / 2);
    request.overlays = {{sdk::Rect(0, 24, 16, 8), white}};
    ASSERT_TRUE(sdk::video::exportMovie(request));

    auto info = sdk::video::probe(request.outputPath);
    ASSERT_TRUE(info);
    EXPECT_EQ(info.value().width, 16);
    EXPECT_EQ(info.value().height, 32);
    EXPECT_EQ(info.value().frameCount, 4);
    auto frame = sdk::video::readFrame(request.outputPath, 1);
    ASSERT_TRUE(frame) << frame.error().localizedDescription;
    // The source's left (red) half is now on top, its right (blue) half below, then the overlay.
    const auto top = at(frame.value(), 8, 4);
    // The blue half covers rows 16 to 31 and the overlay hides it from row 24, so row 18 is blue
    // that is still visible.
    const auto middle = at(frame.value(), 8, 18);
    const auto bottom = at(frame.value(), 8, 28);
    // Channels are compared with a margin, not as exact values, which leaves room for colours
    // shifted by encoding.
    EXPECT_GT(top.r, top.b + 60);
    EXPECT_GT(middle.b, middle.r + 60);
    EXPECT_GT(bottom.r, 200);
    EXPECT_GT(bottom.g, 200);
    EXPECT_GT(bottom.b, 200);
}

TEST(VideoComposer, AFailedExportLeavesNoFile) {
    const auto dir = sdk::test::makeTempDir("movies");
    sdk::video::ExportRequest request;
    request.sourcePath = dir + "/missing.mov";
    request.outputPath = dir + "/out.mov";
    request.renderWidth = 16;
    request.renderHeight = 16;
    EXPECT_FALSE(sdk::video::exportMovie(request));
    EXPECT_FALSE(sdk::FileManager::fileExists(request.outputPath));
}

// A movie whose track names small pictures and whose fourth picture is past the cap: the frames
// before it read, and reading or exporting up to it says the pictures are too large, with its size.
TEST(VideoComposer, APictureThatPassesTheCapMidMovieIsTooLarge) {
    const auto dir = sdk::test::makeTempDir("movies");
    const auto path = dir + "/grows.mov";
    // Three pictures of 64 by 64 at one a second, unturned, then one of 4100 by 4100, which makes
    // the four frames counted below.
    ASSERT_TRUE(sdk::video::writeTestMovie(path, 64, 64, 3, 1, 0, {4100, 4100, 1}));
    auto info = sdk::video::probe(path);
    ASSERT_TRUE(info) << info.error().localizedDescription;
    EXPECT_EQ(info.value().width, 64);
    EXPECT_EQ(info.value().frameCount, 4);
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        auto frame = sdk::video::readFrame(path, index);
        ASSERT_TRUE(frame) << frame.error().localizedDescription;
        EXPECT_EQ(frame.value().pixelWidth, 64);
        EXPECT_EQ(frame.value().pixelHeight, 64);
    }
    // Shared by the reads and the export, so both must fail alike. The size is matched with the ×
    // sign, not the letter x.
    const auto tooLarge = [](const sdk::Error& error) {
        EXPECT_EQ(error.domain, sdk::video::errorDomain);
        EXPECT_EQ(error.code, 12) << error.localizedDescription;
        EXPECT_NE(error.localizedDescription.find("4100 × 4100"), std::string::npos) << error.localizedDescription;
    };
    // Index 3 is the large picture itself. Index 4 is past the last frame, yet it must give the
    // same error, because the large picture is met on the way there.
    for (int index : {3, 4}) {
        SCOPED_TRACE(index);
        auto frame = sdk::video::readFrame(path, index);
        ASSERT_FALSE(frame);
        tooLarge(frame.error());
    }
    sdk::video::ExportRequest request;
    request.sourcePath = path;
    request.outputPath = dir + "/out.mov";
    request.renderWidth = 64;
    request.renderHeight = 64;
    auto exported = sdk::video::exportMovie(request);
    ASSERT_FALSE(exported);
    tooLarge(exported.error());
    // Here the source opens and its first three frames are good, so the failure comes midway, and
    // still nothing may remain at the output path.
    EXPECT_FALSE(sdk::FileManager::fileExists(request.outputPath));
}

}  // namespace

}  // namespace video_composer_test
