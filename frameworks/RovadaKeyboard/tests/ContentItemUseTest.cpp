/*
 * Checks what happens when an item is used: pictures are downloaded and put on the pasteboard,
 * texts are typed through the proxy. Fixture joins the real download service to a local server,
 * and records pasteboard writes, typed texts and callbacks. Picture results come through the main
 * queue, so those tests wait for callbacks; a text is typed before use() returns. The order of the
 * recorded events is part of what is checked.
 */
#include <RovadaKeyboard/ContentItemUse.h>

#include <gtest/gtest.h>

#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

namespace RovadaKeyboard::content_item_use_test {
namespace {

// Pictures and raw data are kept in separate lists, so a gif stored as a decoded image would show
// up in the wrong one.
class RecordingPasteboard final : public PasteboardProxy {
public:
    std::vector<std::optional<sdk::Image>> images;
    std::vector<std::pair<sdk::Data, std::string>> data;
    void setImage(std::optional<sdk::Image> image) override { images.push_back(std::move(image)); }
    void setData(sdk::Data bytes, const std::string& type) override { data.emplace_back(std::move(bytes), type); }
};

class RecordingProxy final : public TextDocumentProxy {
public:
    std::vector<std::string> inserted;
    void insertText(std::string_view text) override { inserted.emplace_back(text); }
    void deleteBackward(DeleteBackwardRange) override {}
};

// Leaves its completions uncalled, so a caption that needs a short link would not finish in this
// fixture. The tests here use items that need none.
class NoLinks final : public ShortenLinkServicing {
public:
    void fetchShortenLink(const std::string&, const std::string&, Completion) override {}
    void fetchShortenLink(const ContentItem&, const std::string&, Completion) override {}
};

class NoDigitalSpace final : public HasDigitalSpace {
public:
    std::optional<DigitalSpaceConfiguration> digitalSpaceConfiguration() const override { return std::nullopt; }
    std::optional<DigitalSpaceShop> digitalSpaceShop() const override { return std::nullopt; }
};

// Compared byte for byte with what reaches the pasteboard, so the gif has to be copied as it was
// downloaded, not encoded again.
const sdk::Data kGIF = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};

sdk::test::CannedResponse bytes(const sdk::Data& data, int status = 200, const char* type = "image/png") {
    sdk::test::CannedResponse r;
    r.status = status;
    r.body.assign(data.begin(), data.end());
    r.contentType = type;
    return r;
}

// The callbacks set in the constructor hold this, so a Fixture must stay where it was made. The
// pasteboard and proxy come before use because use is built from them.
struct Fixture {
    sdk::test::LocalServer server;
    std::shared_ptr<RecordingPasteboard> pasteboard = std::make_shared<RecordingPasteboard>();
    std::shared_ptr<RecordingProxy> proxy = std::make_shared<RecordingProxy>();
    ContentItemUse use{std::make_shared<ContentItemCaptionProvider>(std::make_shared<NoDigitalSpace>(), std::make_shared<NoLinks>()),
                       std::make_shared<ContentSectionService>(), pasteboard, proxy};
    std::vector<std::string> events;
    sdk::Image picture;

    Fixture() {
        picture.pixelWidth = 2;
        picture.pixelHeight = 1;
        // Four bytes for each pixel: 2 x 1 x 4 = 8 values.
        picture.rgba = {1, 2, 3, 255, 4, 5, 6, 255};
        server.route("GET", "/picture.png", bytes(*sdk::ImageCodec::pngData(picture)));
        server.route("GET", "/anim.gif", bytes(kGIF, 200, "image/gif"));
        // The two HTML answers differ in status, so a refused download and a page served in place
        // of a picture can be told apart.
        server.route("GET", "/missing.png", sdk::test::CannedResponse::text("<html>missing</html>", 404));
        server.route("GET", "/page.png", sdk::test::CannedResponse::text("<html>login</html>", 200));
        use.onLoading = [this](int p, bool on) { events.push_back((on ? "loading " : "loaded ") + std::to_string(p)); };
        use.onContentCopied = [this](int p) { events.push_back("copied " + std::to_string(p)); };
        use.onPictureError = [this](int p, PictureError e) {
            events.push_back("error " + std::to_string(p) + " " + std::to_string(static_cast<int>(e)));
        };
    }
    ContentItem pictureItem(ContentItemType type, const std::string& path) {
        ContentItem item;
        item.id = path;
        item.type = type;
        item.imageFull = server.url(path);
        return item;
    }
    // A picture with an address gives three events: loading, loaded, then copied or error. The
    // list grows over the whole test, so the wait counts from its size before the call.
    void useAndWait(const ContentItem& item, int position) {
        auto before = events.size();
        use.use(item, position);
        sdk::test::runMainQueueUntil([&] { return events.size() >= before + 3; });
    }
};

// Positions 0 and 1 are copied and 2 to 4 are refused. Loading is ended before the outcome is
// reported in each case.
TEST(ContentItemUse, PicturesReachThePasteboardOnlyWhenTheyDecode) {
    Fixture f;
    f.useAndWait(f.pictureItem(ContentItemType::image, "/picture.png"), 0);
    ASSERT_EQ(f.pasteboard->images.size(), 1u);
    EXPECT_EQ(f.pasteboard->images[0], f.picture);

    f.useAndWait(f.pictureItem(ContentItemType::gif, "/anim.gif"), 1);
    ASSERT_EQ(f.pasteboard->data.size(), 1u);
    EXPECT_EQ(f.pasteboard->data[0], (std::pair<sdk::Data, std::string>{kGIF, "com.compuserve.gif"}));

    f.useAndWait(f.pictureItem(ContentItemType::image, "/missing.png"), 2);
    f.useAndWait(f.pictureItem(ContentItemType::image, "/page.png"), 3);
    // This PNG was accepted for an image at position 0; asked for as a gif, it is refused.
    f.useAndWait(f.pictureItem(ContentItemType::gif, "/picture.png"), 4);
    EXPECT_EQ(f.pasteboard->images.size(), 1u);
    EXPECT_EQ(f.pasteboard->data.size(), 1u);
    // The last number is the PictureError value: 0 for the 404, and 1 for content that arrived
    // with status 200 but cannot be used.
    EXPECT_EQ(f.events, (std::vector<std::string>{"loading 0", "loaded 0", "copied 0", "loading 1", "loaded 1", "copied 1",
                                                  "loading 2", "loaded 2", "error 2 0", "loading 3", "loaded 3", "error 3 1",
                                                  "loading 4", "loaded 4", "error 4 1"}));
}

// Tests both sides of the limit: 2048 x 2049 is refused and 2048 x 2048 is accepted.
TEST(ContentItemUse, PicturesLargerThanTheKeyboardsLimitAreNotUsable) {
    // One row more than the keyboard takes, well within what the application decodes.
    sdk::Image large;
    large.pixelWidth = 2048;
    large.pixelHeight = 2049;
    // The cast comes first so the product is computed as size_t; here it is 16,785,408 bytes.
    large.rgba.assign(static_cast<std::size_t>(large.pixelWidth) * large.pixelHeight * 4, 255);
    auto png = sdk::ImageCodec::pngData(large);
    ASSERT_TRUE(png);
    // Shows that the decoder itself takes this picture, so the refusal below can only come from
    // the keyboard's own check.
    ASSERT_TRUE(sdk::ImageDecoder::decode(*png));
    EXPECT_FALSE(ContentItemUse::isUsablePicture(DownloadedData{*png, 200}, PasteboardType::image));
    large.pixelHeight = 2048;
    // The pixel buffer has to shrink with the height, or it would no longer match the dimensions
    // being encoded.
    large.rgba.resize(static_cast<std::size_t>(large.pixelWidth) * large.pixelHeight * 4);
    EXPECT_TRUE(ContentItemUse::isUsablePicture(DownloadedData{*sdk::ImageCodec::pngData(large), 200}, PasteboardType::image));
}

// Neither an absent address nor one that is not a URL starts anything: there is no loading event,
// no error and no request.
TEST(ContentItemUse, PicturesWithoutAnAddressAreNotDownloaded) {
    Fixture f;
    ContentItem item;
    item.id = "x";
    item.type = ContentItemType::image;
    f.use.use(item, 0);
    item.imageFull = "not a url with spaces";
    f.use.use(item, 0);
    // An empty event list proves something only after work posted by use() has had its chance to
    // run.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(f.events.empty());
    EXPECT_EQ(f.server.requestCount(), 0u);
}

TEST(ContentItemUse, TextsAreTypedAndCaptionErrorsReported) {
    Fixture f;
    ContentItem text;
    text.id = "t";
    text.type = ContentItemType::text;
    text.text = "Oi";
    f.use.use(text, 0);
    // Checked straight after the call, without running the queue: the text is typed synchronously,
    // with the caption's line break.
    EXPECT_EQ(f.proxy->inserted, std::vector<std::string>{"Oi\n"});
    std::optional<ContentItemCaptionProviderError> error;
    f.use.onCaptionError = [&](ContentItemCaptionProviderError e) { error = e; };
    // The item has no fileUrl, so as a video it has no caption and the error goes to
    // onCaptionError.
    text.type = ContentItemType::video;
    f.use.use(text, 0);
    EXPECT_EQ(error, ContentItemCaptionProviderError::invalidVideoLink);
}

}  // namespace
}  // namespace RovadaKeyboard::content_item_use_test
