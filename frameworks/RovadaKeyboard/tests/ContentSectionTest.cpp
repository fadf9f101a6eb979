/*
 * Drives the content section's interactor from loading its items to tapping them, and checks what
 * the screen, pasteboard, text field and both kinds of records receive. Section builds the real
 * interactor and presenter over canned items, while picture downloads go through the real service
 * to a local server. A test loads items first and then taps by position. Loading and downloads
 * answer through the main queue, so the tests run it until the recording view has seen the
 * expected calls. The keyboard's store and the general pasteboard are shared state, which is why
 * pasteboard changes are compared with an earlier count.
 */
#include <RovadaKeyboard/ContentSection.h>
#include <RovadaKeyboard/HomeContainer.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/media/ImageCodec.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::content_section_test {
namespace {

using test::FakeConsultant;
using test::RecordingAnalytics;
using test::ScopedKeyboardStore;

// The pasteboard must hold exactly these bytes after a gif has been tapped.
const sdk::Data kGIF = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};

sdk::test::CannedResponse bytes(const sdk::Data& data, const char* type) {
    sdk::test::CannedResponse r;
    r.status = 200;
    r.body.assign(data.begin(), data.end());
    r.contentType = type;
    return r;
}

// The section's items as given; downloads go to the real transport.
class CannedSection final : public ContentSectionServicing {
public:
    std::vector<ContentItem> items;
    bool fails = false;
    ContentSectionService downloads;
    // Answers later through the main queue, as a success or a failure, so the loading state can be
    // seen before the result arrives.
    void fetchContent(const HomeContentSection&, const std::optional<std::string>&, ContentCompletion completion) override {
        if (fails) {
            sdk::DispatchQueue::main().async([completion] {
                completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::unavailable())));
            });
            return;
        }
        // The items are copied into the answer when the request is made; changing the list
        // afterwards does not alter an answer already on its way.
        auto answer = std::make_shared<ContentSectionResponse>();
        answer->items = items;
        sdk::DispatchQueue::main().async([completion, answer] { completion(*answer); });
    }
    // Downloads whose answer (or cancellation) has come back to the caller's completion.
    int downloadAnswers = 0;
    // Passes the real task back, so the interactor can cancel it. The wrapper holds this, so the
    // service has to outlive its downloads.
    std::shared_ptr<sdk::URLSessionDataTask> downloadData(const sdk::URL& url, DataCompletion completion) override {
        return downloads.downloadData(url, [this, completion = std::move(completion)](sdk::Result<DownloadedData, sdk::Error> result) {
            // Counted before the completion runs, so the count rises even when the receiver of the
            // answer is gone.
            ++downloadAnswers;
            completion(std::move(result));
        });
    }
};

// Completions are left uncalled, so a magazine that has a page would wait for good; the magazine
// used here has none.
class NoShortLinks final : public ShortenLinkServicing {
public:
    void fetchShortenLink(const std::string&, const std::string&, Completion) override {}
    void fetchShortenLink(const ContentItem&, const std::string&, Completion) override {}
};

// What the screen was asked to show, in order.
class RecordingSectionView final : public ContentSectionViewing {
public:
    std::vector<std::string> calls;
    std::vector<ContentItemViewModel> items;
    void display(const std::vector<ContentItemViewModel>& shown) override {
        // The items are stored as well as counted, so a test can check titles and types and load()
        // can see that they arrived.
        items = shown;
        calls.push_back("items " + std::to_string(shown.size()));
    }
    void displayTitle(const std::string& title) override { calls.push_back("title " + title); }
    void displayLoading() override { calls.push_back("loading"); }
    void hideLoading() override { calls.push_back("loaded"); }
    // The message is dropped, so the tests depend on an error being shown and not on its wording.
    void displayError(const std::string&) override { calls.push_back("error"); }
    void displayLoadingForItem(int p) override { calls.push_back("loading " + std::to_string(p)); }
    void hideLoadingForItem(int p) override { calls.push_back("loaded " + std::to_string(p)); }
    void displayContentCopied(int p) override { calls.push_back("copied " + std::to_string(p)); }
};

// The store is the first member, so it is set up before the others and torn down after them.
struct Section {
    ScopedKeyboardStore store;
    sdk::test::LocalServer server;
    std::shared_ptr<sdk::TextDocumentModel> field = std::make_shared<sdk::TextDocumentModel>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<CannedSection> service = std::make_shared<CannedSection>();
    std::shared_ptr<RecordingSectionView> view = std::make_shared<RecordingSectionView>();
    std::shared_ptr<ContentSectionInteractor> interactor;

    Section() {
        sdk::Image picture;
        picture.pixelWidth = 1;
        picture.pixelHeight = 1;
        picture.rgba = {9, 8, 7, 255};
        server.route("GET", "/picture.png", bytes(*sdk::ImageCodec::pngData(picture), "image/png"));
        server.route("GET", "/anim.gif", bytes(kGIF, "image/gif"));
        server.route("GET", "/login.png", sdk::test::CannedResponse::text("<html>login</html>", 200));
        server.route("GET", "/gone.png", sdk::test::CannedResponse::text("<html>gone</html>", 404));
        auto slow = bytes(*sdk::ImageCodec::pngData(picture), "image/png");
        // Long enough for a second tap to arrive while this picture is still being downloaded.
        slow.delaySeconds = 2;
        server.route("GET", "/slow.png", slow);
        // Called for its effect on the keyboard's store; the home it returns is dropped at once.
        RovadaKeyboardFactory::make(field, std::make_shared<FakeConsultant>(3, RovadaCore::Language::mexico), analytics,
                                    nullptr, nullptr, RovadaKeyboardEnvironment::development, RovadaCore::Brand::zodod);
        analytics->events.clear();  // the unused home's closing
        // One container serves both the interactor and the caption provider, which takes it as its
        // digital space.
        auto dependencies = std::make_shared<DependencyContainer>();
        auto presenter = std::make_shared<ContentSectionPresenter>(std::make_shared<ContentSectionCoordinator>());
        presenter->view = view;
        interactor = std::make_shared<ContentSectionInteractor>(
            presenter, service, HomeContentSection{"9", "Dicas"}, dependencies,
            std::make_shared<ContentItemCaptionProvider>(dependencies, std::make_shared<NoShortLinks>()));
    }
    // Without a path the item gets no picture address, so tapping it downloads nothing.
    ContentItem item(std::string id, std::optional<ContentItemType> type, std::string path = {}) {
        ContentItem i;
        i.id = std::move(id);
        i.type = type;
        if (!path.empty()) i.imageFull = server.url(path);
        return i;
    }
    // Needs at least one item unless the service fails: an empty answer would meet neither
    // condition of the wait. The calls are cleared at the end, so a test sees only what its taps
    // cause.
    void load(std::vector<ContentItem> items) {
        service->items = std::move(items);
        interactor->fetchContent();
        sdk::test::runMainQueueUntil([&] { return !view->items.empty() || view->calls.back() == "error"; });
        view->calls.clear();
    }
    // Waits until the latest call is no longer a loading one. This relies on selectItem() showing
    // the loading before it returns; otherwise the last call of the previous tap would end the
    // wait at once.
    void tapAndWait(int position) {
        interactor->selectItem(position);
        sdk::test::runMainQueueUntil([&] { return !view->calls.empty() && view->calls.back().rfind("loading", 0) != 0; });
    }
};

TEST(ContentSectionInteractor, SetsTheTitleShowsTheSpinnerThenTheItems) {
    Section section;
    ContentItem text = section.item("t1", ContentItemType::text);
    text.name = "Bom dia";
    section.service->items = {text, section.item("p1", std::nullopt)};
    section.interactor->fetchContent();
    // Checked before the queue runs: the title and the spinner appear inside fetchContent(), and
    // the remaining two calls come with the answer.
    EXPECT_EQ(section.view->calls, (std::vector<std::string>{"title Dicas", "loading"}));
    sdk::test::runMainQueueUntil([&] { return section.view->calls.size() == 4; });
    EXPECT_EQ(section.view->calls, (std::vector<std::string>{"title Dicas", "loading", "loaded", "items 2"}));
    EXPECT_EQ(section.view->items[0], (ContentItemViewModel{"Bom dia", ContentItemTypeViewModel::text()}));
    // A missing name is shown as an empty title, and an item without a type still appears, as
    // visual content of no known type.
    EXPECT_EQ(section.view->items[1], (ContentItemViewModel{"", ContentItemTypeViewModel::visualContent(std::nullopt)}));

    Section failing;
    failing.service->fails = true;
    // The real view controller prints its error, so standard output is captured around that one
    // call.
    testing::internal::CaptureStdout();
    auto screen = std::make_shared<ContentSectionViewController>(failing.interactor);
    screen->displayError("The service is unavailable.");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "error: The service is unavailable.\n");
    failing.interactor->fetchContent();
    sdk::test::runMainQueueUntil([&] { return failing.view->calls.back() == "error"; });
    // A failure also hides the spinner before the error is shown, and no items call is made.
    EXPECT_EQ(failing.view->calls, (std::vector<std::string>{"title Dicas", "loading", "loaded", "error"}));
}

TEST(ContentSectionInteractor, PicturesReachThePasteboardOnlyWhenTheyDecode) {
    Section section;
    section.load({section.item("p1", ContentItemType::image, "/picture.png"), section.item("g1", ContentItemType::gif, "/anim.gif"),
                  section.item("x1", ContentItemType::image, "/login.png"), section.item("x2", ContentItemType::gif, "/gone.png"),
                  section.item("x3", ContentItemType::gif, "/picture.png")});
    // This pasteboard is shared by the whole process and may hold content from another test.
    auto& pasteboard = sdk::Pasteboard::general();

    section.tapAndWait(0);
    ASSERT_TRUE(pasteboard.image());
    EXPECT_EQ(pasteboard.image()->pixelWidth, 1);
    section.tapAndWait(1);
    EXPECT_EQ(pasteboard.data("com.compuserve.gif"), kGIF);
    // Taken after the two good copies, so the three refused pictures must leave the count where it
    // is.
    const int copies = pasteboard.changeCount();
    for (int position : {2, 3, 4}) section.tapAndWait(position);
    EXPECT_EQ(pasteboard.changeCount(), copies) << "a page, a 404 and a PNG posing as a gif leave the pasteboard alone";
    EXPECT_EQ(section.view->calls,
              (std::vector<std::string>{"loading 0", "loaded 0", "copied 0", "loading 1", "loaded 1", "copied 1", "loading 2",
                                        "loaded 2", "error", "loading 3", "loaded 3", "error", "loading 4", "loaded 4", "error"}));
    // The user action is recorded for each of the five taps, including the three whose picture was
    // refused.
    EXPECT_EQ(section.store.userActions->actions(), std::vector<std::string>(5, "KEYBOARD_SHARE_IMAGE"));
    // The action is made from the section's title, and the label is the id of the tapped item.
    EXPECT_EQ(section.analytics->events.front().action, "Dicas - content");
    EXPECT_EQ(section.analytics->events.front().label, "p1");
}

// Six calls are expected: loading, loaded and error for the slow picture, and loading, loaded and
// copied for the gif.
TEST(ContentSectionInteractor, ANewerTapCancelsThePictureStillOnItsWay) {
    Section section;
    section.load({section.item("s1", ContentItemType::image, "/slow.png"), section.item("g1", ContentItemType::gif, "/anim.gif")});
    const int before = sdk::Pasteboard::general().changeCount();
    section.interactor->selectItem(0);
    // Tapped without running the queue in between, so the first download cannot have finished yet.
    section.interactor->selectItem(1);
    sdk::test::runMainQueueUntil([&] { return section.view->calls.size() == 6; });
    // The first cell's loading ends with the cancellation's error; only the gif is copied.
    auto calls = section.view->calls;
    // Counted instead of compared as a sequence, so the test does not fix how the cancelled item's
    // calls fall among those of the new one.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "loaded 0"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "error"), 1);
    EXPECT_EQ(calls.back(), "copied 1");
    // Exactly one change: had the cancelled picture been copied too, the count would have risen by
    // two.
    EXPECT_EQ(sdk::Pasteboard::general().changeCount(), before + 1);
    EXPECT_EQ(sdk::Pasteboard::general().data("com.compuserve.gif"), kGIF);
}

// Five taps leave four analytics events and four user actions, because the untyped item at
// position 3 records nothing and shows nothing.
TEST(ContentSectionInteractor, EachTypeIsUsedAndRecordedAndAnUntypedItemIsIgnored) {
    Section section;
    ContentItem text = section.item("t1", ContentItemType::text);
    text.text = "Hola";
    ContentItem video = section.item("v1", ContentItemType::video);
    video.fileUrl = "https://videos.example/v1.mp4";
    video.cycle = 4;
    ContentItem magazine = section.item("m1", ContentItemType::magazine);
    ContentItem picture = section.item("p1", ContentItemType::image);  // no address: nothing downloads
    section.load({text, video, magazine, section.item("u1", std::nullopt), picture});

    section.interactor->selectItem(0);
    section.interactor->selectItem(1);
    testing::internal::CaptureStdout();
    section.interactor->selectItem(2);
    // The caption error is printed, not shown on the screen: "error" is absent from the view's
    // calls below.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "unableToGenerateLink\n") << "a magazine without a digital space";
    section.interactor->selectItem(3);
    section.interactor->selectItem(4);
    sdk::test::drainMainQueue();
    EXPECT_EQ(section.field->insertedTexts(), (std::vector<std::string>{"Hola\n", "https://videos.example/v1.mp4"}));
    // Only the magazine shows a loading state here. The text and the video are typed directly, and
    // the picture without an address stops before its loading starts.
    EXPECT_EQ(section.view->calls, (std::vector<std::string>{"loading 2", "loaded 2"}));
    std::vector<std::string> actions, labels;
    for (const auto& e : section.analytics->events) {
        actions.push_back(e.action);
        labels.push_back(e.label);
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"Dicas - message", "Dicas - video", "Dicas - magazine", "Dicas - content"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"t1", "v1", "Espaço Zodod - /-1", "p1"}));
    EXPECT_EQ(section.store.userActions->actions(),
              (std::vector<std::string>{"KEYBOARD_SHARE_TEXT", "KEYBOARD_SHARE_VIDEO", "KEYBOARD_SHARE_RI_WITHOUT_DS",
                                        "KEYBOARD_SHARE_IMAGE"}));
    // Index 1 is the video's action; the item's cycle of 4 is passed on under this key.
    EXPECT_EQ(section.store.userActions->events[1]["magazineCycle"], 4);
    EXPECT_EQ(section.server.requestCount(), 0u);

    // Leaving records one more event, with the section's title as its label.
    section.interactor->leave();
    EXPECT_EQ(section.analytics->events.back().action, "back");
    EXPECT_EQ(section.analytics->events.back().label, "Dicas");
}

// The interactor is released while its download is under way. The late answer must then reach
// neither the screen nor the pasteboard.
TEST(ContentSectionInteractor, AnAnswerAfterTheScreenWentAwayChangesNothing) {
    Section section;
    section.load({section.item("p1", ContentItemType::image, "/picture.png")});
    const int before = sdk::Pasteboard::general().changeCount();
    section.interactor->selectItem(0);
    // Removes the loading call made by the tap, so whatever is found at the end came after the
    // screen was gone.
    section.view->calls.clear();
    // The service stays alive in Section, so the download still ends and is counted; only the
    // interactor goes away.
    section.interactor.reset();
    // The download's end reaches the service's completion, and whatever it posted has run.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return section.service->downloadAnswers == 1; }));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(section.view->calls.empty());
    EXPECT_EQ(sdk::Pasteboard::general().changeCount(), before);
}

}  // namespace
}  // namespace RovadaKeyboard::content_section_test
