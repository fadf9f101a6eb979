// ViewExtensionsTest.cpp — hexadecimal colours both ways, JPEG files, constraint shortcuts, and
// images loaded over the real URL session from a loopback server, through the shared cache,
// into an image view and by the cancellable image loader.
#include <Rovada/ImageLoader.h>
#include <Rovada/ViewExtensions.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "PictureTestSupport.h"
#include <sdk/ui/Application.h>
#include <sdk/ui/Gestures.h>

namespace view_extensions_test {

using namespace Rovada;

namespace {

// Checks the view helpers and both ways of loading an image, with the shared image cache emptied
// around each test of this fixture. The loading tests serve small PNGs from a local server and run
// the main queue until the callback has come. The server's request count then tells a cached
// answer from a download. Tests of colours and of the cache's own limits use plain TEST, since
// they need no shared cache; the latter build their own.
class KitTest : public ::testing::Test {
protected:
    // The shared cache outlives a single test, and exact counts such as one entry after one load
    // hold only from an empty start.
    void SetUp() override { imageCache().removeAllObjects(); }
    void TearDown() override { imageCache().removeAllObjects(); }
};

TEST(HexColor, TextsReadAsTheirLastSixDigitsWithoutShortForms) {
    struct Case {
        const char* text;
        int r, g, b;
    };
    // Short texts are read as plain numbers, not expanded: "#FFF" is 0x000FFF, which gives 0, 15,
    // 255. Longer ones lose their leading digits, so "#11223344" reads as 223344. Surrounding
    // blanks are dropped, and text that is no number gives black.
    const Case cases[] = {
        {"#FF0000", 255, 0, 0}, {"FF0000", 255, 0, 0}, {"  #ff0000\n", 255, 0, 0}, {"#0A0B0C", 10, 11, 12},
        {"#FFF", 0, 15, 255},   {"#11223344", 0x22, 0x33, 0x44}, {"xyz", 0, 0, 0}, {"0x00FF00", 0, 255, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = color::fromHexString(c.text, 0.5);
        EXPECT_EQ(value, (sdk::Color{c.r / 255.0, c.g / 255.0, c.b / 255.0, 0.5}));
    }
    EXPECT_EQ(color::hexString(sdk::Color{1, 0, 0, 1}), "#FF0000");
    // Alpha is written last and only when the colour is not opaque: 0.5 * 255 = 127.5, rounded up
    // to 128, is 80 in hexadecimal. Reading this text back would take the last six digits and so
    // not return the same colour.
    EXPECT_EQ(color::hexString(sdk::Color{1, 0, 0, 0.5}), "#FF000080");
}

TEST_F(KitTest, AnImageIsSavedAsJPEGOnlyWhereItsFolderExistsOrMayBeMade) {
    const auto root = sdk::test::makeTempDir("save");
    const auto target = sdk::URL::fileURLWithPath(root + "/new/dir/picture.jpg");
    // Neither "new" nor "dir" exists yet, so without leave to create folders the save is refused;
    // the next call creates both levels.
    EXPECT_FALSE(image::save(RovadaTest::solid(8, 8, 10, 200, 30), target, false, 0.8));
    auto saved = image::save(RovadaTest::solid(8, 8, 10, 200, 30), target, true, 0.8);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(root + "/new/dir/picture.jpg"));
    std::ifstream file(root + "/new/dir/picture.jpg", std::ios::binary);
    sdk::Data bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The format is recognised from the bytes written, as the .jpg in the name proves nothing.
    EXPECT_EQ(sdk::ImageDecoder::format(bytes), sdk::ImageFormat::jpeg);
    // The folder exists by now, so it is the empty image alone that makes this fail.
    EXPECT_FALSE(image::save(sdk::Image{}, target, true, 0.8));
}

TEST_F(KitTest, ConstraintShortcutsMakeWhatTheyAreGiven) {
    auto parent = std::make_shared<sdk::View>();
    auto child = std::make_shared<sdk::View>();
    // Without a superview there is nothing to bind to, and the answer is an empty list. The child
    // must be added to its parent first.
    EXPECT_TRUE(bindFrameToSuperviewBounds(*child).empty());
    parent->addSubview(child);
    auto sizes = anchor(*child, 20.0, 30.0);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0]->firstAttribute(), sdk::LayoutAttribute::width);
    EXPECT_EQ(sizes[1]->firstAttribute(), sdk::LayoutAttribute::height);
    auto edges = bindFrameToSuperviewBounds(*child, sdk::EdgeInsets{1, 2, 3, 4});
    ASSERT_EQ(edges.size(), 4u);
    // The last two insets come back negated, 3 as -3 and 4 as -4, because moving those edges
    // inwards means a negative offset from the superview's edge.
    EXPECT_EQ(edges[2]->constant, -3);
    EXPECT_EQ(edges[3]->constant, -4);
    // Left on, the constraints derived from the autoresizing mask would conflict with the ones
    // made here.
    EXPECT_FALSE(child->translatesAutoresizingMaskIntoConstraints);

    sdk::Label label;
    setLineSpacing(label, 4);
    // With no text there is nothing to carry the spacing, so the call has no effect; it has to be
    // repeated after the text is set.
    EXPECT_FALSE(label.attributedText().has_value());
    label.setText("Olá");
    setLineSpacing(label, 4);
    ASSERT_TRUE(label.attributedText());
    EXPECT_EQ(label.attributedText()->attributes(0).lineSpacing, 4);
}

TEST_F(KitTest, ATapOnTheScreenEndsEditingWithoutSwallowingTheTouch) {
    auto controller = std::make_shared<sdk::ViewController>();
    setupHideKeyboardOnTap(*controller);
    ASSERT_EQ(controller->view()->gestureRecognizers().size(), 1u);
    // With this off, the touched view still receives its touch, so a button under the finger keeps
    // working while the keyboard goes away.
    EXPECT_FALSE(controller->view()->gestureRecognizers()[0]->cancelsTouchesInView);
    auto strip = setStatusBarBackgroundColor(*controller, sdk::Color{1, 0, 0, 1});
    EXPECT_EQ(strip->backgroundColor(), (sdk::Color{1, 0, 0, 1}));
}

TEST_F(KitTest, AnImageViewShowsTheCachedImageAtOnceAndAgainAfterTheDownload) {
    sdk::test::LocalServer server;
    server.route("GET", "/red.png", RovadaTest::pngResponse(RovadaTest::solid(4, 4, 255, 0, 0)));
    server.route("GET", "/page", sdk::test::CannedResponse::text("not a picture", 404));
    const auto url = *sdk::URL::fromString(server.url("/red.png"));
    auto view = std::make_shared<sdk::ImageView>();
    std::vector<std::optional<RovadaCore::HttpAdapterError>> calls;
    // The cache is empty, so the callback comes once, after the download.
    loadFrom(view, url, 0, [&](auto error) { calls.push_back(error); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return calls.size() == 1; }));
    EXPECT_FALSE(calls[0].has_value());
    ASSERT_TRUE(view->image());
    EXPECT_EQ(imageCache().count(), 1u);

    auto second = std::make_shared<sdk::ImageView>();
    calls.clear();
    loadFrom(second, url, 0, [&](auto error) { calls.push_back(error); });
    EXPECT_EQ(calls.size(), 1u);  // the cache answered before the call returned
    EXPECT_TRUE(second->image());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return calls.size() == 2; }));
    // A cached picture does not spare the download: the second view is answered at once and then
    // again by a fresh request, which makes two.
    EXPECT_EQ(server.requestCount(), 2u);

    std::optional<RovadaCore::HttpAdapterError> failure;
    std::atomic<bool> failed{false};
    // The test keeps no reference to this view, yet the callback must still report the failure.
    loadFrom(std::make_shared<sdk::ImageView>(), *sdk::URL::fromString(server.url("/page")), 0, [&](auto error) {
        failure = error;
        failed = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return failed.load(); }));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), RovadaCore::HttpAdapterError::Case::unavailable);
}

TEST_F(KitTest, TheLoaderAnswersFromTheCacheDownloadsOtherwiseAndCancelsSilently) {
    sdk::test::LocalServer server;
    server.route("GET", "/blue.png", RovadaTest::pngResponse(RovadaTest::solid(4, 4, 0, 0, 255)));
    server.route("GET", "/slow.png", RovadaTest::pngResponse(RovadaTest::solid(4, 4, 0, 255, 0), 0.5));
    server.route("GET", "/missing", sdk::test::CannedResponse::text("gone", 404));
    auto loader = ImageLoader::makeDefault();

    std::atomic<int> results{0};
    std::optional<sdk::Image> loaded;
    // A token is returned only when a download was started; it is the handle for cancelling.
    auto token = loader->loadImage(*sdk::URL::fromString(server.url("/blue.png")), [&](auto result) {
        if (result) loaded = result.value();
        ++results;
    });
    ASSERT_TRUE(token);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return results.load() == 1; }));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loader->runningCount(), 0u);
    loader->cancelLoad(*token);  // finished: nothing happens

    bool answered = false;
    // On a cache hit the callback runs inside the call and no token comes back. Unlike loadFrom,
    // the loader makes no further request, so the count stays at one.
    EXPECT_FALSE(loader->loadImage(*sdk::URL::fromString(server.url("/blue.png")), [&](auto result) {
        answered = result.isSuccess();
    }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(server.requestCount(), 1u);

    bool cancelledCalled = false;
    auto slow = loader->loadImage(*sdk::URL::fromString(server.url("/slow.png")), [&](auto) { cancelledCalled = true; });
    ASSERT_TRUE(slow);
    // Cancelling takes the load off the running list at once and must not call back. The flag is
    // checked only at the end of the test, so that a late callback during the next wait would be
    // noticed.
    loader->cancelLoad(*slow);
    EXPECT_EQ(loader->runningCount(), 0u);
    // An unknown token is ignored, just like that of a finished load.
    loader->cancelLoad("never-issued");

    std::optional<RovadaCore::HttpAdapterError> missing;
    std::atomic<bool> done{false};
    loader->loadImage(*sdk::URL::fromString(server.url("/missing")), [&](auto result) {
        if (!result) missing = result.error();
        done = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->kind(), RovadaCore::HttpAdapterError::Case::unavailable);
    EXPECT_FALSE(cancelledCalled);
}

TEST(ImageCacheTest, KeepsAtMostItsCostLimitTheLeastRecentlyUsedGoingFirst) {
    // Room for two pictures of 16 x 16 (1 KiB of pixels each) and not for three.
    const std::size_t tile = 16 * 16 * 4;
    // The limit is 2 * 1024 + 400 = 2448 bytes, while three pictures need at least 3072. The spare
    // 400 leaves room for whatever an entry costs beyond its pixels.
    ImageCache cache(2 * tile + 400);
    for (int i = 0; i < 3; ++i) cache.setObject(RovadaTest::solid(16, 16, 10, 20, 30), "tile" + std::to_string(i));
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_LE(cache.totalCost(), cache.costLimit());
    EXPECT_GE(cache.totalCost(), 2 * tile);
    EXPECT_FALSE(cache.object("tile0").has_value());
    // tile1 read last: tile2 makes room for the next.
    ASSERT_TRUE(cache.object("tile1").has_value());
    // Reading counts as use: the read above moved tile1 ahead of tile2, so tile2 goes although it
    // was stored later.
    cache.setObject(RovadaTest::solid(16, 16, 1, 2, 3), "tile3");
    EXPECT_TRUE(cache.object("tile1").has_value());
    EXPECT_FALSE(cache.object("tile2").has_value());
    EXPECT_EQ(cache.object("tile3")->rgba, RovadaTest::solid(16, 16, 1, 2, 3).rgba);

    // The same address again replaces its picture and its cost.
    const std::size_t before = cache.totalCost();
    cache.setObject(RovadaTest::solid(16, 16, 9, 9, 9), "tile3");
    // The old cost is taken off before the new one counts; otherwise repeated stores under one key
    // would fill the limit.
    EXPECT_EQ(cache.totalCost(), before);
    EXPECT_EQ(cache.object("tile3")->rgba, RovadaTest::solid(16, 16, 9, 9, 9).rgba);

    // A picture larger than the whole cache is not kept; the others stay.
    cache.setObject(RovadaTest::solid(64, 64, 0, 0, 0), "large");
    // 64 * 64 * 4 = 16384 bytes can never fit in 2448, so the picture is turned away without first
    // evicting the others.
    EXPECT_FALSE(cache.object("large").has_value());
    EXPECT_EQ(cache.count(), 2u);

    cache.removeAllObjects();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.totalCost(), 0u);
}

TEST(ImageCacheTest, AMemoryWarningEmptiesIt) {
    ImageCache cache;
    cache.setObject(RovadaTest::solid(4, 4, 255, 0, 0), "https://pictures.example/red.png");
    ASSERT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.costLimit(), ImageCache::defaultCostLimit);
    // The test never hands its cache to the application: the cache listens for the warning by
    // itself and is already empty when this call returns.
    sdk::Application::shared().receiveMemoryWarning();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_FALSE(cache.object("https://pictures.example/red.png").has_value());
}

}  // namespace

}  // namespace view_extensions_test
