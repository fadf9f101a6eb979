// StoriesMediaTest.cpp — the frames request and reply, orientation and upright transforms, the
// media item's size, the video processor over real tiny movies, and the string helpers.
#include <Rovada/MediaProcessing.h>
#include <Rovada/RovadaServices.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace stories_media_test {

using namespace Rovada;

namespace {

// Tests in this group change static members of RovadaServices and, in one case, a process-wide
// environment variable. Both outlive a test, so the state is reset on both sides of every test and
// the variable is removed afterwards. A test that sets a further variable needs it unset in
// TearDown as well, or later tests in the same process would see it.
class StoriesMedia : public ::testing::Test {
protected:
    void SetUp() override { RovadaServices::reset(); }
    void TearDown() override {
        RovadaServices::reset();
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    }
};

TEST_F(StoriesMedia, TheFramesQueryNamesTheBrandedHomesBrand) {
    RovadaServices::zizoBrand = RovadaCore::Brand::vivozi;
    // The request takes no argument: the brand comes from the static set just above, so that
    // assignment has to come first. The text is compared as a whole, spacing included.
    EXPECT_EQ(MoldureRequest().query(), R"({"query":"query { moldure(brand: VIVOZI) { nid imageUrl thumbnailImageUrl }}"})");
    auto reply = sdk::json::decodeText<RovadaCore::NestedDataResponse<MoldureResponse>>(
        R"({"data":{"moldure":[{"nid":"1","imageUrl":"a","thumbnailImageUrl":"b"},{"nid":"2","imageUrl":"c","thumbnailImageUrl":"d"}]}})");
    ASSERT_TRUE(reply);
    // The JSON key moldure fills the member moldures, and the three strings of each entry land in
    // the order nid, image address, thumbnail address.
    EXPECT_EQ(reply.value().data.moldures, (std::vector<Moldure>{{"1", "a", "b"}, {"2", "c", "d"}}));
    // One entry without its thumbnail address makes the whole reply fail to decode, rather than
    // being dropped or filled with blanks. An empty list, by contrast, is a valid reply.
    EXPECT_FALSE(sdk::json::decodeText<RovadaCore::NestedDataResponse<MoldureResponse>>(R"({"data":{"moldure":[{"nid":"1","imageUrl":"a"}]}})"));
    EXPECT_TRUE(sdk::json::decodeText<RovadaCore::NestedDataResponse<MoldureResponse>>(R"({"data":{"moldure":[]}})"));
}

TEST_F(StoriesMedia, TheFramesComeFromTheLocalBackEnd) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    // The server is started first and its address then goes into the variable. Variable and mock
    // environment are both in place before the provider exists, so its request goes to the local
    // server.
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/rovada-content").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    MoldureContentProvider provider(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
    std::optional<MoldureResult> result;
    // The result is copied and handed to the main queue, so the local variable is written only
    // while this test runs that queue, whichever thread the provider answers on. It is captured by
    // reference and must therefore outlive the wait below.
    provider.getMoldures([&](MoldureResult r) { sdk::DispatchQueue::main().async([&result, r] { result = r; }); });
    // The optional tells "no answer yet" from "an answer that is an error": the wait ends on
    // either kind of answer, and the next line checks that it was a good one.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(*result);
    ASSERT_EQ(result->value().data.moldures.size(), 3u);
    EXPECT_EQ(result->value().data.moldures[0].id, "11");
    // The last one's address is written as its maker named it, blanks and all.
    EXPECT_EQ(result->value().data.moldures[2].imageURL, backend.baseURL() + "/rovada-content/frames/dia de la madre.png");
    httplib::Client control = backend.testClient();
    // The server keeps a log of what it received. Reading it back shows that the body sent was the
    // request's query text, unchanged.
    auto received = nlohmann::json::parse(control.Get("/rovada-content/test/received")->body, nullptr, false)["received"];
    EXPECT_EQ(received[0]["body"], MoldureRequest().query());
    backend.stop();
}

TEST_F(StoriesMedia, OrientationsAndTheirUprightTransforms) {
    struct Case {
        const char* name;
        sdk::AffineTransform preferred;
        ImageOrientation orientation;
        sdk::Point origin;  // where the source's (0, 0) lands, for a 1920 x 1080 picture
    };
    // A row is worked out like this: the portrait matrix sends (x, y) to (-y, x), which leaves the
    // picture at negative x, so the upright transform must also shift it right by its height of
    // 1080. The source's (0, 0) then lands on (1080, 0). The last row fits none of the four turns
    // and falls back to up, hence the same origin as portrait.
    const Case cases[] = {
        {"portrait", {0, 1, -1, 0, 0, 0}, ImageOrientation::up, {1080, 0}},
        {"upside down portrait", {0, -1, 1, 0, 0, 0}, ImageOrientation::down, {0, 1920}},
        {"landscape left", {-1, 0, 0, -1, 0, 0}, ImageOrientation::left, {1920, 1080}},
        {"landscape", {1, 0, 0, 1, 0, 0}, ImageOrientation::right, {0, 0}},
        {"anything else", {0.5, 0, 0, 1, 0, 0}, ImageOrientation::up, {1080, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contentOrientation(c.preferred), c.orientation);
        // The size passed is that of the picture as stored, 1920 x 1080, for every orientation,
        // not the size after turning.
        const auto t = uprightTransform(c.orientation, {1920, 1080}, 1.0);
        const auto origin = t.apply({0, 0});
        EXPECT_NEAR(origin.x, c.origin.x, 1e-6);
        EXPECT_NEAR(origin.y, c.origin.y, 1e-6);
    }
    // Portrait: the picture's far corner lands inside the 1080 x 1920 render.
    const auto corner = uprightTransform(ImageOrientation::up, {1920, 1080}, 1.0).apply({1920, 1080});
    // Traced: (1920, 1080) turns to (-1080, 1920), and the shift of 1080 brings x to 0.
    EXPECT_NEAR(corner.x, 0, 1e-6);
    EXPECT_NEAR(corner.y, 1920, 1e-6);
}

// Two runs one after the other write the same "processed.mov" of the documents folder: the
// second movie, upright, with the frame over it, is what stays.
TEST_F(StoriesMedia, ARunWritesTheUprightMovieWithTheFrameOnTopInPlaceOfTheLastOne) {
    const auto dir = sdk::test::makeTempDir("recordings");
    sdk::Image frame;
    frame.pixelWidth = 1;
    frame.pixelHeight = 2;
    frame.rgba = {0, 0, 0, 0, 255, 255, 255, 255};  // clear above, white below
    VideoProcessor processor;
    std::vector<std::pair<MediaProcessResult, std::optional<sdk::Error>>> runs;
    // The two recordings differ in length so that the surviving file can be told apart: 3 frames
    // at 30 a second last 0.1 s, 6 frames last 0.2 s.
    for (int frames : {3, 6}) {
        const auto source = dir + "/recording" + std::to_string(frames) + ".mov";
        ASSERT_TRUE(sdk::video::writeTestMovie(source, 32, 16, frames, 30, 90));
        auto item = MediaItem::withURL(sdk::URL::fileURLWithPath(source));
        // The movie is stored as 32 x 16 with a 90 degree turn, and the item reports the size as
        // seen after turning, 16 x 32. The element below is placed in those upright coordinates.
        EXPECT_EQ(item.size(), (sdk::Size{16, 32}));
        MediaElement element(frame);
        // The element covers the whole picture, so the image of one by two pixels is stretched:
        // its clear pixel fills rows 0 to 15 and its white pixel rows 16 to 31.
        element.frame = {0, 0, 16, 32};
        item.add(element);
        processor.processVideoWithElements(item, [&](MediaProcessResult r, std::optional<sdk::Error> e) {
            sdk::DispatchQueue::main().async([&runs, r, e] { runs.emplace_back(r, e); });
        });
        // Counting after the call is still correct, because completions are added only by the main
        // queue, which does not run until the wait below. Waiting inside the loop also ends the
        // first run before the second one writes to the same path.
        const auto want = runs.size() + 1;
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return runs.size() == want; }, 30));
    }
    const auto out = sdk::FileManager::documentsDirectory() + "/processed.mov";
    for (const auto& [result, error] : runs) {
        ASSERT_FALSE(error) << error->localizedDescription;
        ASSERT_TRUE(result.processedUrl);
        EXPECT_EQ(result.processedUrl->path(), out);
    }
    auto info = sdk::video::probe(out);
    ASSERT_TRUE(info);
    EXPECT_EQ(info.value().width, 16);
    EXPECT_EQ(info.value().height, 32);
    EXPECT_NEAR(info.value().durationSeconds, 0.2, 0.02);  // the second recording's six frames
    auto picture = sdk::video::readFrame(out, 0).value();
    // The offset is (row * width + column) * 4 bytes. Row 4, column 8 gives (4 * 16 + 8) * 4 =
    // 288, in the middle of the upper half; row 28 does the same for the lower half.
    const auto* upper = &picture.rgba[(4 * 16 + 8) * 4];
    const auto* lower = &picture.rgba[(28 * 16 + 8) * 4];
    // Channels are compared with a margin instead of exact values, since colours shift when a
    // movie is encoded and decoded.
    EXPECT_GT(upper[0], upper[2] + 60);  // the source's red half, upright at the top
    EXPECT_GT(lower[0], 200);            // the frame's white lower half over the video
    EXPECT_GT(lower[2], 200);
}

TEST_F(StoriesMedia, AnItemThatCannotBeExportedStillCompletesWithAnError) {
    const auto dir = sdk::test::makeTempDir("recordings");
    ASSERT_TRUE(sdk::FileManager::writeAtomically(dir + "/broken.mov", "no movie"));
    // Three different ways to fail: an item that is an image and not a video, a file that exists
    // but holds no movie, and a file that does not exist.
    const MediaItem items[] = {MediaItem::withImage(sdk::Image{}), MediaItem::withURL(sdk::URL::fileURLWithPath(dir + "/broken.mov")),
                               MediaItem::withURL(sdk::URL::fileURLWithPath(dir + "/missing.mov"))};
    VideoProcessor processor;
    int done = 0;
    // All three are started on one processor before any waiting, so a completion must arrive for
    // each without help from the others.
    for (const auto& item : items) {
        processor.processVideoWithElements(item, [&](MediaProcessResult r, std::optional<sdk::Error> e) {
            const bool ok = !r.processedUrl && e.has_value();
            // A proper failure adds 1 and anything else adds 100, so a total of 3 means three
            // proper failures. Two good ones and one bad one would give 102, which also ends the
            // wait at once instead of running into its time limit.
            sdk::DispatchQueue::main().async([&done, ok] { done += ok ? 1 : 100; });
        });
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done >= 3; }));
    EXPECT_EQ(done, 3);
    // Asking an unreadable movie for its size gives a zero size, not a failure.
    EXPECT_EQ(MediaItem::withURL(sdk::URL::fileURLWithPath(dir + "/broken.mov")).size(), (sdk::Size{}));
}

TEST(StoriesStrings, ValidAddressesAndBoldText) {
    struct Case { const char* text; bool valid; };
    // The rows show the rule: a scheme is needed, and the host must hold a dot with something
    // after it. That is why localhost and a host ending in a dot are refused, while a.b is
    // accepted.
    const Case cases[] = {{"https://zodod.com.br/x", true}, {"https://localhost/x", false}, {"zodod.com.br", false},
                          {"https://zodod./x", false},     {"not a url", false},           {"http://a.b", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidURL(c.text), c.valid);
    }
    // The match respects case: the capitalised word at index 0 stays regular, and the bold run
    // begins at index 8, where the lower-case word starts. Index 16 lies past its end at 12 and is
    // regular again. With no font given, the text is 16 points.
    const auto text = withBoldText("Toque e toque de novo", "toque", std::nullopt);
    EXPECT_EQ(text.attributes(0).font->pointSize, 16);
    EXPECT_EQ(text.attributes(0).font->weight, sdk::Font::Weight::regular);
    EXPECT_EQ(text.attributes(8).font->weight, sdk::Font::Weight::bold);
    EXPECT_EQ(text.attributes(16).font->weight, sdk::Font::Weight::regular);
}

}  // namespace

}  // namespace stories_media_test
