// ImageLoaderTest.cpp — images from a local server, the memory and disk caches and the errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/ImageView.h>

namespace image_loader_test {

namespace {

// The start of a PNG of 4 x 2 pixels: signature and header chunk, and nothing after them.
std::string pngHeader() {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0, 0, 0, 4, 0, 0, 0, 2, 8, 6, 0, 0, 0};
    // The length is passed explicitly because the bytes contain zeros. Built from the pointer
    // alone, the string would end at the first zero, after 8 bytes.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A whole PNG of `w` x `h` pixels, each (x * 10, y * 20, 200, 255).
std::string png(int w, int h) {
    sdk::Image image;
    image.pixelWidth = w;
    image.pixelHeight = h;
    // Rows are the outer loop, so the pixels are stored row by row and pixel (x, y) starts at byte
    // (y * w + x) * 4. The checks on single pixels below count on this order.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The casts keep only the low eight bits, so red repeats its range from x = 26 (260
            // becomes 4) and green from y = 13. The 16 and 64 pixel pictures wrap in this way, but
            // the tests check only their sizes.
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 20),
                                                 200, 255});
        }
    }
    auto bytes = sdk::ImageCodec::pngData(image);
    // An ASSERT cannot be used in a function that returns a value, so a failed encoding is
    // recorded here and the caller goes on with an empty string.
    EXPECT_TRUE(bytes.has_value());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
}

// A GIF of one pixel, red, from its palette.
std::string redPixelGIF() {
    const unsigned char bytes[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                                   ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, ';'};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Starts from a text response and replaces its content type, so the body travels as given and only
// the declared type differs.
sdk::test::CannedResponse picture(std::string body, const char* type) {
    auto r = sdk::test::CannedResponse::text(std::move(body));
    r.contentType = type;
    return r;
}

// GoogleTest builds a new fixture for each test, so the server, its request count and the disk
// folder start afresh. A test that gives two loaders the same `disk` does so to let the second
// read what the first stored.
struct ImageLoaderFixture : ::testing::Test {
    sdk::test::LocalServer server;
    std::string disk = sdk::test::makeTempDir("images");
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test waits for answers from a server
        // that did not start.
        ASSERT_TRUE(server.isRunning());
        server.route("GET", "/avatar.png", picture(png(4, 2), "image/png"));
        server.route("GET", "/cut.png", picture(pngHeader(), "image/png"));
        server.route("GET", "/red.gif", picture(redPixelGIF(), "image/gif"));
        for (int i = 0; i < 4; ++i) server.route("GET", "/tile" + std::to_string(i) + ".png", picture(png(16, 16), "image/png"));
        server.route("GET", "/large.png", picture(png(64, 64), "image/png"));
        server.route("GET", "/missing.png", sdk::test::CannedResponse::empty(404));
        server.route("GET", "/page.html", sdk::test::CannedResponse::text("<html></html>"));
    }
    // Makes an asynchronous load look like a call that returns its result: it starts the load,
    // then runs the main queue until the completion has filled `out`. It must therefore be called
    // from the test's own thread, with the main queue free to run.
    sdk::Result<sdk::Image, sdk::Error> loadWith(sdk::ImageLoader& loader, const std::string& url) {
        std::optional<sdk::Result<sdk::Image, sdk::Error>> out;
        loader.load(url, [&](const sdk::Result<sdk::Image, sdk::Error>& r) { out = r; });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return out.has_value(); }));
        // If the wait ends without an answer, the caller gets a failure with the domain "test",
        // which cannot be mistaken for an error of the loader.
        return out.value_or(sdk::failure(sdk::Error{"test", 0, "no answer", {}}));
    }
};

// The server's request count is the evidence here: it must still be 1 after three loads through
// two loaders, so the second and third answers came from a cache.
TEST_F(ImageLoaderFixture, DownloadsOnceThenAnswersFromMemoryAndDisk) {
    sdk::ImageLoader loader(nullptr, disk);
    auto url = server.url("/avatar.png");
    auto first = loadWith(loader, url);
    ASSERT_TRUE(first.isSuccess()) << first.error();
    EXPECT_EQ(first.value().pixelWidth, 4);
    EXPECT_EQ(first.value().pixelHeight, 2);
    EXPECT_EQ(first.value().assetName, url);
    // The pixels themselves, as the server's picture holds them.
    ASSERT_EQ(first.value().rgba.size(), 4u * 2 * 4);
    // The last pixel is x = 3, y = 1, number 7 in a row-by-row picture 4 wide, so it starts at
    // byte 28. Its colour is 3 * 10 = 30 and 1 * 20 = 20. Swapped axes or a lost second row would
    // show here.
    const std::uint8_t* last = &first.value().rgba[(1 * 4 + 3) * 4];
    EXPECT_EQ(std::vector<std::uint8_t>(last, last + 4), (std::vector<std::uint8_t>{30, 20, 200, 255}));
    EXPECT_TRUE(loadWith(loader, url).isSuccess());
    EXPECT_EQ(server.requestCount(), 1u);

    sdk::ImageLoader fresh(nullptr, disk);  // a new process: the disk still has it
    auto fromDisk = loadWith(fresh, url);
    ASSERT_TRUE(fromDisk.isSuccess());
    // The picture read from disk must decode to the same pixels as the downloaded one, and it
    // carries the URL as its asset name just the same.
    EXPECT_EQ(fromDisk.value().rgba, first.value().rgba);
    EXPECT_EQ(fromDisk.value().assetName, url);
    EXPECT_EQ(server.requestCount(), 1u);
    // This count belongs to one loader, so it is zero for the new one although the first loader
    // did go to the network.
    EXPECT_EQ(fresh.networkLoads(), 0u);
}

TEST_F(ImageLoaderFixture, DecodesEachKindIntoPixels) {
    sdk::ImageLoader loader(nullptr, "");
    auto gif = loadWith(loader, server.url("/red.gif"));
    ASSERT_TRUE(gif.isSuccess()) << gif.error();
    EXPECT_EQ(gif.value().pixelWidth, 1);
    EXPECT_EQ(gif.value().pixelHeight, 1);
    // One pixel is four bytes. The GIF stores an index into its palette, so the loader has to
    // resolve the index and add an opaque alpha to give this value.
    EXPECT_EQ(gif.value().rgba, (std::vector<std::uint8_t>{255, 0, 0, 255}));
}

// The load must have written its file by the time its completion runs, since the folder is listed
// straight afterwards with no further wait.
TEST_F(ImageLoaderFixture, TheDiskCacheKeepsTheEncodedBytes) {
    sdk::ImageLoader loader(nullptr, disk);
    ASSERT_TRUE(loadWith(loader, server.url("/avatar.png")).isSuccess());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(disk)) files.push_back(entry.path().string());
    // One picture makes exactly one file, with no index or side file next to it. The check is
    // fatal because files.front() needs at least one entry.
    ASSERT_EQ(files.size(), 1u);
    auto bytes = sdk::FileManager::contents(files.front());
    ASSERT_TRUE(bytes.has_value());
    // The expected bytes are encoded again from the same pixels, so this relies on the encoder
    // giving the same output for the same input. Storing decoded pixels instead would give 32
    // bytes of RGBA and fail.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), png(4, 2));
}

TEST_F(ImageLoaderFixture, TheMemoryCacheIsBoundedByTheBytesOfItsPixels) {
    // Room for two tiles of 16 x 16 (1 KiB of pixels each) and not for three.
    const std::size_t tile = 16 * 16 * 4;
    // The limit is 2 * 1024 + 400 = 2448 bytes, while three tiles need 3072 for their pixels
    // alone. The spare 400 bytes leave room for anything an entry is charged beyond its pixels,
    // which is why the checks below accept a range and not an exact sum.
    sdk::ImageLoader loader(nullptr, "", 2 * tile + 400);
    // Each load finishes before the next begins, so the order of use is certain: tile0, tile1,
    // tile2.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loadWith(loader, server.url("/tile" + std::to_string(i) + ".png")).isSuccess());
    EXPECT_EQ(loader.memoryCacheCount(), 2u);
    EXPECT_LE(loader.memoryCacheBytes(), loader.memoryByteLimit());
    EXPECT_GE(loader.memoryCacheBytes(), 2 * tile);
    // The least recently used went first.
    EXPECT_FALSE(loader.cachedImage(server.url("/tile0.png")).has_value());
    // These lookups count as uses too. Asking for tile1 and then tile2 leaves tile1 as the older
    // of the two, so tile1 has to be asked for once more before the next load.
    EXPECT_TRUE(loader.cachedImage(server.url("/tile1.png")).has_value());
    EXPECT_TRUE(loader.cachedImage(server.url("/tile2.png")).has_value());
    // tile1 was used last: tile2 makes room for the next.
    ASSERT_TRUE(loader.cachedImage(server.url("/tile1.png")).has_value());
    // After that last lookup the order of use is tile2, tile1, so storing tile3 pushes out tile2.
    // If lookups did not refresh an entry, tile1 would be the one to go.
    ASSERT_TRUE(loadWith(loader, server.url("/tile3.png")).isSuccess());
    EXPECT_TRUE(loader.cachedImage(server.url("/tile1.png")).has_value());
    EXPECT_FALSE(loader.cachedImage(server.url("/tile2.png")).has_value());

    // A picture larger than the whole cache is handed out whole and not kept; the others stay.
    auto large = loadWith(loader, server.url("/large.png"));
    ASSERT_TRUE(large.isSuccess());
    // The picture takes 64 * 64 * 4 = 16384 bytes, far beyond the limit of 2448. Making room for
    // it would empty the cache and still not be enough, so the count below must stay at two.
    EXPECT_EQ(large.value().rgba.size(), 64u * 64 * 4);
    EXPECT_FALSE(loader.cachedImage(server.url("/large.png")).has_value());
    EXPECT_EQ(loader.memoryCacheCount(), 2u);

    // Clearing has to reset the byte total along with the entries. A total left behind would make
    // later pictures be evicted too early.
    loader.clearMemoryCache();
    EXPECT_EQ(loader.memoryCacheBytes(), 0u);
    EXPECT_EQ(loader.memoryCacheCount(), 0u);
}

// Two pictures are loaded before the warning, so both the loader's count and the server's stand at
// two. They must still be two after the reload, which shows that the warning spares the disk
// files.
TEST_F(ImageLoaderFixture, AMemoryWarningEmptiesTheMemoryCacheAndTheDiskAnswersAfter) {
    sdk::ImageLoader loader(nullptr, disk);
    const std::string url = server.url("/tile0.png");
    ASSERT_TRUE(loadWith(loader, url).isSuccess());
    ASSERT_TRUE(loadWith(loader, server.url("/tile1.png")).isSuccess());
    ASSERT_EQ(loader.memoryCacheCount(), 2u);
    // With no limit given, the loader may settle on less than the default, but not on more.
    EXPECT_LE(loader.memoryByteLimit(), sdk::ImageLoader::defaultMemoryByteLimit);

    // The warning is handled before this call returns: the cache is checked on the next lines
    // without running the main queue.
    sdk::Application::shared().receiveMemoryWarning();
    EXPECT_EQ(loader.memoryCacheCount(), 0u);
    EXPECT_EQ(loader.memoryCacheBytes(), 0u);
    EXPECT_FALSE(loader.cachedImage(url).has_value());

    // The picture comes back from the disk, not the network, and is kept in memory again.
    auto again = loadWith(loader, url);
    ASSERT_TRUE(again.isSuccess());
    EXPECT_EQ(again.value().rgba.size(), 16u * 16 * 4);
    EXPECT_EQ(loader.networkLoads(), 2u);
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_TRUE(loader.cachedImage(url).has_value());
}

TEST_F(ImageLoaderFixture, ALoaderGoneNoLongerHearsMemoryWarnings) {
    // The default centre is shared by the whole process and may already have other observers, so
    // the test compares with the count found at the start and not with fixed numbers.
    const std::size_t before = sdk::NotificationCenter::defaultCenter().observerCount();
    {
        // The inner scope ends the loader's life. Its destructor has to take back the one observer
        // that its constructor added, or the centre would go on calling into a destroyed object.
        sdk::ImageLoader loader(nullptr, "");
        EXPECT_EQ(sdk::NotificationCenter::defaultCenter().observerCount(), before + 1);
    }
    EXPECT_EQ(sdk::NotificationCenter::defaultCenter().observerCount(), before);
    sdk::Application::shared().receiveMemoryWarning();  // nothing left to call
}

TEST_F(ImageLoaderFixture, EveryCompletionRunsOnceOnTheMainQueue) {
    sdk::ImageLoader loader(nullptr, disk);
    const std::string url = server.url("/avatar.png");
    // The network, then the memory cache; a fresh loader reads the disk; then an error.
    std::vector<int> calls(5, 0);
    std::vector<bool> onMain(5, false);
    // Each request gets a slot of its own. The index is captured by value because the parameter is
    // gone when `ask` returns, long before the completion runs; the two vectors are captured by
    // reference and outlive every wait below.
    auto ask = [&](sdk::ImageLoader& l, const std::string& u, std::size_t i) {
        l.load(u, [&, i](const sdk::Result<sdk::Image, sdk::Error>&) {
            ++calls[i];
            onMain[i] = sdk::DispatchQueue::isMainThread();
        });
    };
    ask(loader, url, 0);
    // The first load must finish before the others start. Only then is the picture in memory for
    // request 1 and on disk for request 2; earlier, request 1 could simply have joined the
    // download under way.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return calls[0] > 0; }));
    ask(loader, url, 1);
    sdk::ImageLoader fresh(nullptr, disk);
    ask(fresh, url, 2);
    ask(loader, server.url("/page.html"), 3);
    ask(loader, server.url("/cut.png"), 4);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return calls[1] && calls[2] && calls[3] && calls[4]; }));
    // The wait above stops as soon as each slot has been called at all. Draining the queue gives a
    // second, unwanted call the chance to arrive and turn a 1 into a 2.
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, std::vector<int>(5, 1));
    EXPECT_EQ(onMain, std::vector<bool>(5, true));
}

// All three loads start before the main queue runs, so no completion has been delivered when the
// second and third are asked for. They must join the first download, and each caller still gets an
// answer of its own.
TEST_F(ImageLoaderFixture, ConcurrentRequestsShareOneDownload) {
    sdk::ImageLoader loader(nullptr, "");
    int answers = 0;
    for (int i = 0; i < 3; ++i) {
        loader.load(server.url("/avatar.png"), [&](const sdk::Result<sdk::Image, sdk::Error>& r) {
            EXPECT_TRUE(r.isSuccess());
            ++answers;
        });
    }
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return answers == 3; }));
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ImageLoaderFixture, ALoaderGoneBeforeTheAnswerStillCompletesOnceAsCancelled) {
    // The answers live outside the loader's scope because the completions run after the loader is
    // gone.
    std::vector<sdk::Result<sdk::Image, sdk::Error>> answers;
    {
        sdk::ImageLoader loader(nullptr, "");
        loader.load(server.url("/avatar.png"), [&](const sdk::Result<sdk::Image, sdk::Error>& r) { answers.push_back(r); });
        loader.load(server.url("/avatar.png"), [&](const sdk::Result<sdk::Image, sdk::Error>& r) { answers.push_back(r); });
    }
    // The main queue runs for the first time here, after the loader's destruction. Both callers of
    // the shared download must hear of it, not only the one that started it.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return answers.size() == 2; }));
    for (const auto& a : answers) {
        ASSERT_FALSE(a.isSuccess());
        EXPECT_EQ(a.error().code, sdk::URLError::cancelled);
    }
    // Draining once more would reveal a late answer from the download itself, delivered on top of
    // the cancellation.
    sdk::test::drainMainQueue();
    EXPECT_EQ(answers.size(), 2u);
}

// One loader serves all the cases, so a failure must not spoil the next request. The cut picture
// has a readable header with a size, so only a loader that decodes the pixels can reject it.
TEST_F(ImageLoaderFixture, ErrorsAreReportedAndNothingIsCached) {
    sdk::ImageLoader loader(nullptr, disk);
    struct Case { const char* name; std::string url; long code; };
    const Case cases[] = {
        {"not found", server.url("/missing.png"), sdk::ImageLoader::badStatusError},
        {"not an image", server.url("/page.html"), sdk::ImageLoader::notAnImageError},
        {"a picture cut short", server.url("/cut.png"), sdk::ImageLoader::notAnImageError},
        {"not a URL", "", sdk::ImageLoader::badURLError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = loadWith(loader, c.url);
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().domain, sdk::ImageLoader::errorDomain);
        EXPECT_EQ(r.error().code, c.code);
        // A failed load must leave nothing behind in memory, or the next request for the same URL
        // would be answered with it.
        EXPECT_FALSE(loader.cachedImage(c.url).has_value());
    }
}

TEST_F(ImageLoaderFixture, AViewGetsTheImageOnlyIfItStillWantsThatURL) {
    sdk::ImageLoader loader(nullptr, "");
    auto view = std::make_shared<sdk::ImageView>();
    int done = 0;
    loader.setImage(view, server.url("/avatar.png"), sdk::Image::named("placeholder"),
                    [&](const sdk::Result<sdk::Image, sdk::Error>&) { ++done; });
    // The placeholder is set during the call itself, as the main queue has not run yet.
    EXPECT_EQ(view->image()->assetName, "placeholder");
    view->imageURL = "https://elsewhere.test/other.png";  // the cell was reused for another row
    // The completion runs even though the picture is not handed to the view. Callers can count on
    // it whether or not the view has moved on.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done == 1; }));
    EXPECT_EQ(view->image()->assetName, "placeholder");

    // Asking again makes the view want this URL once more, so this time the picture is applied. A
    // loaded picture has its URL as asset name, which tells it apart from the placeholder.
    loader.setImage(view, server.url("/avatar.png"), std::nullopt, [&](const sdk::Result<sdk::Image, sdk::Error>&) { ++done; });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done == 2; }));
    EXPECT_EQ(view->image()->assetName, server.url("/avatar.png"));
}

// Two stages are checked: setImageData reads the size at once, so layout can use it, and the
// pixels follow later through the main queue.
TEST(ImageData, AViewGivenBytesShowsTheirSizeAtOnceAndThenTheirPixels) {
    auto bytes = png(4, 2);
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    auto view = std::make_shared<sdk::ImageView>();
    ASSERT_TRUE(view->setImageData(data));
    ASSERT_TRUE(view->image().has_value());
    EXPECT_EQ(view->image()->size(), (sdk::Size{4, 2}));
    // The image is tested before its pixels because it is optional and may be empty while the
    // queue runs.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return view->image() && !view->image()->rgba.empty(); }));
    EXPECT_EQ(view->image()->rgba.size(), 4u * 2 * 4);

    // Bytes that are no image are refused, and the picture shown before is removed and not left
    // standing.
    EXPECT_FALSE(view->setImageData({1, 2, 3}));
    EXPECT_FALSE(view->image().has_value());
}

TEST(ImageData, DecodesPixelsFromBytes) {
    auto bytes = png(3, 1);
    // The second argument is the scale. It divides the size in points, 3 / 2 = 1.5 by 1 / 2 = 0.5,
    // while pixelWidth and the pixel data keep the full 3 x 1.
    auto image = sdk::image::fromData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), 2);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixelWidth, 3);
    EXPECT_EQ(image->rgba.size(), 3u * 4);
    EXPECT_EQ(image->size(), (sdk::Size{1.5, 0.5}));
    auto cut = pngHeader();
    // The header alone gives a size but no pixels, so decoding must fail and not return a blank
    // picture of 4 x 2.
    EXPECT_FALSE(sdk::image::decode(std::vector<std::uint8_t>(cut.begin(), cut.end())).has_value());
}

TEST(ImageData, ReadsSizesFromImageHeaders) {
    EXPECT_FALSE(sdk::image::fromData({1, 2, 3}).has_value());
    // Ten bytes with no pixel data are enough for a size. The width and height take two bytes
    // each, low byte first, which gives 10 and 20.
    std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 10, 0, 20, 0};
    auto g = sdk::image::fromData(gif);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->pixelWidth, 10);
    EXPECT_EQ(g->pixelHeight, 20);
}

TEST(BundledImages, ASizeIsReadFromTheMainBundleOfTheMoment) {
    namespace fs = std::filesystem;
    // Two bundles in folders of their own: the first without the image, the second with it.
    const fs::path first = fs::path(sdk::test::makeTempDir("first")) / "App";
    const fs::path second = fs::path(sdk::test::makeTempDir("second")) / "App";
    fs::create_directories(first / "Assets");
    fs::create_directories(second / "Assets");
    // The folder has to exist already, since a file stream does not create one. The stream is a
    // temporary, so the file is flushed and closed at the end of this statement, before anything
    // reads it.
    std::ofstream(second / "Assets" / "stage-mark@3x.png", std::ios::binary) << png(6, 9);
    sdk::Bundle::setMainPathForTesting(first.string());
    // This miss must not be remembered for the name alone: the same name is found once the main
    // bundle changes. There the 6 x 9 pixels at scale three make 2 x 3 points.
    EXPECT_EQ(sdk::image::bundledSize("stage-mark"), std::nullopt);
    sdk::Bundle::setMainPathForTesting(second.string());
    EXPECT_EQ(sdk::image::bundledSize("stage-mark"), (sdk::Size{2, 3}));
    // The main path is shared by the whole process, so it is put back for the tests that follow.
    sdk::Bundle::setMainPathForTesting("");
}

// The main bundle is looked in first, then the bundles beside it; in each, its assets, its own
// folder and its images, each name at its plain scale first, then at three and at two.
TEST(BundledImages, ANameIsFoundInTheFirstBundleAndFolderThatHoldIt) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(sdk::test::makeTempDir("bundles"));
    const fs::path main = folder / "App";
    const fs::path beside = folder / "Framework";
    for (const auto& sub : {main / "Assets", main / "Images", beside / "Assets", beside / "Images"}) fs::create_directories(sub);
    // The plain-scale badge lies in the later folder and would measure 8 x 8. The expected 4 x 4
    // comes from the @2x file in the assets, so the order of folders outranks the order of scales.
    std::ofstream(main / "Images" / "badge.png", std::ios::binary) << png(8, 8);
    std::ofstream(main / "Assets" / "badge@2x.png", std::ios::binary) << png(8, 8);
    // This file lies in the bundle's own folder. At scale three its 9 x 6 pixels give 3 x 2, while
    // the logo in the other bundle would give 1 x 1, so the size tells which was found.
    std::ofstream(main / "logo@3x.png", std::ios::binary) << png(9, 6);
    std::ofstream(beside / "Assets" / "logo.png", std::ios::binary) << png(1, 1);
    std::ofstream(beside / "Images" / "chevron@2x.png", std::ios::binary) << png(4, 10);
    // Twelve bytes end before the width and height, so unlike the full header this file has no
    // size to read.
    std::ofstream(beside / "Assets" / "cut.png", std::ios::binary) << pngHeader().substr(0, 12);
    std::ofstream(beside / "Assets" / "notes.txt") << "not an image";
    // A directory with an image's name: checking only that the path exists would take it for a
    // picture.
    fs::create_directories(beside / "Assets" / "folder.png");
    sdk::Bundle::setMainPathForTesting(main.string());
    // The destructor puts the main path back however the test is left, including by an exception.
    struct Restore {
        ~Restore() { sdk::Bundle::setMainPathForTesting(""); }
    } restore;
    const struct {
        std::string name;
        std::optional<sdk::Size> size;
    } cases[] = {
        {"badge", sdk::Size{4, 4}},       // the assets' image at two, before the images' folder
        {"logo", sdk::Size{3, 2}},        // the main bundle's, before the one beside it
        {"chevron", sdk::Size{2, 5}},     // only beside it
        {"cut", std::nullopt},            // too short to be read
        {"folder", std::nullopt},         // a folder, not an image
        {"notes", std::nullopt},
        {"missing", std::nullopt},
        {"", std::nullopt},
    };
    // The second round asks for the same names again, so an answer remembered from the first,
    // found or not, has to agree with a fresh search.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(sdk::image::bundledSize(c.name), c.size);
        }
    }
}

}  // namespace

}  // namespace image_loader_test
