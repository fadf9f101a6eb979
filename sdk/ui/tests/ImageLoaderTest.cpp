// ImageLoaderTest.cpp — images from a local server, the memory and disk caches and the errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/ImageView.h>

namespace image_loader_test {

namespace {

// The start of a PNG of 4 x 2 pixels (signature and header chunk are all the loader reads).
std::string pngHeader() {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0, 0, 0, 4, 0, 0, 0, 2, 8, 6, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

struct ImageLoaderFixture : ::testing::Test {
    sdk::test::LocalServer server;
    std::string disk = sdk::test::makeTempDir("images");
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        auto png = sdk::test::CannedResponse::text(pngHeader());
        png.contentType = "image/png";
        server.route("GET", "/avatar.png", png);
        server.route("GET", "/missing.png", sdk::test::CannedResponse::empty(404));
        server.route("GET", "/page.html", sdk::test::CannedResponse::text("<html></html>"));
    }
    sdk::Result<sdk::Image, sdk::Error> loadWith(sdk::ImageLoader& loader, const std::string& url) {
        std::optional<sdk::Result<sdk::Image, sdk::Error>> out;
        loader.load(url, [&](const sdk::Result<sdk::Image, sdk::Error>& r) { out = r; });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return out.has_value(); }));
        return out.value_or(sdk::failure(sdk::Error{"test", 0, "no answer", {}}));
    }
};

TEST_F(ImageLoaderFixture, DownloadsOnceThenAnswersFromMemoryAndDisk) {
    sdk::ImageLoader loader(nullptr, disk);
    auto url = server.url("/avatar.png");
    auto first = loadWith(loader, url);
    ASSERT_TRUE(first.isSuccess()) << first.error();
    EXPECT_EQ(first.value().pixelWidth, 4);
    EXPECT_EQ(first.value().pixelHeight, 2);
    EXPECT_EQ(first.value().assetName, url);
    EXPECT_TRUE(loadWith(loader, url).isSuccess());
    EXPECT_EQ(server.requestCount(), 1u);

    sdk::ImageLoader fresh(nullptr, disk);  // a new process: the disk still has it
    EXPECT_TRUE(loadWith(fresh, url).isSuccess());
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(fresh.networkLoads(), 0u);
}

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
    std::vector<sdk::Result<sdk::Image, sdk::Error>> answers;
    {
        sdk::ImageLoader loader(nullptr, "");
        loader.load(server.url("/avatar.png"), [&](const sdk::Result<sdk::Image, sdk::Error>& r) { answers.push_back(r); });
        loader.load(server.url("/avatar.png"), [&](const sdk::Result<sdk::Image, sdk::Error>& r) { answers.push_back(r); });
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return answers.size() == 2; }));
    for (const auto& a : answers) {
        ASSERT_FALSE(a.isSuccess());
        EXPECT_EQ(a.error().code, sdk::URLError::cancelled);
    }
    sdk::test::drainMainQueue();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ImageLoaderFixture, ErrorsAreReportedAndNothingIsCached) {
    sdk::ImageLoader loader(nullptr, disk);
    struct Case { const char* name; std::string url; long code; };
    const Case cases[] = {
        {"not found", server.url("/missing.png"), sdk::ImageLoader::badStatusError},
        {"not an image", server.url("/page.html"), sdk::ImageLoader::notAnImageError},
        {"not a URL", "", sdk::ImageLoader::badURLError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = loadWith(loader, c.url);
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().domain, sdk::ImageLoader::errorDomain);
        EXPECT_EQ(r.error().code, c.code);
        EXPECT_FALSE(loader.cachedImage(c.url).has_value());
    }
}

TEST_F(ImageLoaderFixture, AViewGetsTheImageOnlyIfItStillWantsThatURL) {
    sdk::ImageLoader loader(nullptr, "");
    auto view = std::make_shared<sdk::ImageView>();
    int done = 0;
    loader.setImage(view, server.url("/avatar.png"), sdk::Image::named("placeholder"),
                    [&](const sdk::Result<sdk::Image, sdk::Error>&) { ++done; });
    EXPECT_EQ(view->image()->assetName, "placeholder");
    view->imageURL = "https://elsewhere.test/other.png";  // the cell was reused for another row
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done == 1; }));
    EXPECT_EQ(view->image()->assetName, "placeholder");

    loader.setImage(view, server.url("/avatar.png"), std::nullopt, [&](const sdk::Result<sdk::Image, sdk::Error>&) { ++done; });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done == 2; }));
    EXPECT_EQ(view->image()->assetName, server.url("/avatar.png"));
}

TEST(ImageData, ReadsSizesFromImageHeaders) {
    EXPECT_FALSE(sdk::image::fromData({1, 2, 3}).has_value());
    std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 10, 0, 20, 0};
    auto g = sdk::image::fromData(gif);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->pixelWidth, 10);
    EXPECT_EQ(g->pixelHeight, 20);
}

}  // namespace

}  // namespace image_loader_test
