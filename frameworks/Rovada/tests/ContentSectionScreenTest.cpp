// ContentSectionScreenTest.cpp — the see-all page driven as a consultant would, against the local
// conversion gateway through the real HTTP adapter: the title, spinner and screen view on opening,
// the grid paging when scrolled to its end until a short page, taps opening the share screen, the
// video sharing screen or a web address, the error dialog per market, the brand and user of the
// request, a late answer after closing, and the image editor's screen-view name.
#include <Rovada/ContentSectionScreen.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/TreePaths.h>

#include <sdk/ui/Application.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "Browse/ContentImageDownloader.h"
#include "ConversionScreenTest.h"
#include "ZizoHome/ZizoDesignSystem.h"

namespace content_section_screen_test {

using namespace Rovada;

namespace {

// Builds a gateway reply with count image items numbered from firstId: page(3, 200) holds the ids
// 200, 201 and 202. With withBrokenLink the first entry is replaced by an external link whose
// address has no host. The reply then still carries count entries, but one fewer survives
// decoding, which separates the size of the server's page from the number of items shown.
std::string page(int count, int firstId, bool withBrokenLink = false) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json item{{"id", std::to_string(firstId + i)}, {"name", "Post " + std::to_string(firstId + i)}, {"type", "image"}};
        if (withBrokenLink && i == 0) item = {{"id", "broken"}, {"name", "n"}, {"type", "external_link"}, {"fileUrl", "nohost"}};
        items.push_back(item);
    }
    return nlohmann::json{{"data", {{"contentByCategory", items}}}}.dump();
}

// Stands in for the performance tracker and keeps the names of started tasks, the names of
// reported errors and the number of tasks left. Its tasks write back through a plain reference, so
// the tracker has to outlive them.
class RecordingPerformance final : public RovadaCore::PerformanceTracker {
public:
    struct Task final : RovadaCore::PerformanceTask {
        explicit Task(RecordingPerformance& owner) : owner(owner) {}
        void reportIntValue(std::int64_t, std::string_view) override {}
        void reportDoubleValue(double, std::string_view) override {}
        void reportStringValue(std::string_view, std::string_view) override {}
        void reportEvent(std::string_view) override {}
        void reportError(const sdk::Error&, std::string_view name) override { owner.errors.emplace_back(name); }
        void incrementMetric(std::string_view, std::int64_t) override {}
        // Adds to one count shared by the tracker's tasks, so a test can compare it with the
        // number of pages it loaded.
        void leave() override { ++owner.left; }
        RecordingPerformance& owner;
    };
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id) override {
        started.push_back(id.taskIdentifier());
        return std::make_shared<Task>(*this);
    }
    // The parent task is ignored, so a nested task is listed in started just like a top-level one.
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id,
                                                           const std::shared_ptr<RovadaCore::PerformanceTask>&) override {
        return startTask(id);
    }
    std::vector<std::string> started, errors;
    int left = 0;
};

// Adds two recorders to the conversion fixture: performance for the tasks and errors of page
// loads, and videos for requests that would open the video sharing screen. The "77" given to the
// base is the user id that the request bodies are expected to carry.
class ContentSectionScreenTest : public RovadaTest::ConversionScreenTest {
protected:
    ContentSectionScreenTest() : ConversionScreenTest("77") {}
    void SetUp() override {
        ConversionScreenTest::SetUp();
        RovadaSettings::shared().performanceTracker = performance;
        // The factory records the request and returns an empty controller, so there is still
        // something to present and the tap test can check how it was presented. The lambda
        // captures the fixture, which is why TearDown clears the factory before the fixture goes
        // away.
        ContentItemCoordinator::setVideoSharingFactory([this](const VideoShareRequest& request) {
            videos.push_back(request);
            return std::make_shared<sdk::ViewController>();
        });
    }
    void TearDown() override {
        ContentItemCoordinator::setVideoSharingFactory(nullptr);
        ConversionScreenTest::TearDown();
    }
    // Opens the page over root the way an opener would, without animation. When it returns the
    // view is laid out and the first page is already being loaded, so replies have to be queued
    // before the call. The cast is checked with EXPECT because a gtest ASSERT cannot be used in a
    // function that returns a value.
    std::shared_ptr<ContentSectionViewController> open(ContentSection section, std::optional<RovadaCore::Brand> brand) {
        auto screen = std::dynamic_pointer_cast<ContentSectionViewController>(makeContentSectionScreen(section, brand));
        EXPECT_TRUE(screen);
        screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
        screen->modalTransitionStyle = sdk::ModalTransitionStyle::crossDissolve;
        root->present(screen, false);
        screen->layoutViewIfNeeded();
        return screen;
    }
    // Runs the main queue until the interactor stops loading, then drains what is still queued so
    // the checks see the finished screen. It returns at once if no load is under way, so call it
    // after the step that starts one. A failed ASSERT here leaves this helper, not the calling
    // test.
    void waitIdle(ContentSectionViewController& screen) {
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen.interactor()->isLoading(); }));
        sdk::test::drainMainQueue();
    }
    std::shared_ptr<RecordingPerformance> performance = std::make_shared<RecordingPerformance>();
    std::vector<VideoShareRequest> videos;
};

TEST_F(ContentSectionScreenTest, TheGridPagesAsItIsScrolledToItsEndWhileTheServersPagesAreFull) {
    // Ten entries make a full page. The replies are a full page, a full page with one unusable
    // link and a short page of three, so the grid should grow from 10 to 19 to 22 items.
    backend.queueConversion({{200, page(10, 0)}, {200, page(10, 100, true)}, {200, page(3, 200)}});
    auto screen = open({"sec-1", "Batons"}, RovadaCore::Brand::vivozi);
    EXPECT_EQ(screen->textNavigationTitle->text(), "Batons");
    EXPECT_TRUE(screen->activityIndicatorView->isAnimating());
    // The screen view is already recorded while the first page is loading, so it does not depend
    // on the answer.
    ASSERT_EQ(tracker->screens.size(), 1u);
    EXPECT_EQ(tracker->screens[0].name(), "my disclosure - Batons");
    EXPECT_EQ(tracker->screens[0].className, "ContentSectionViewController");
    EXPECT_EQ(screen->backButton->accessibilityLabel, "Voltar");
    EXPECT_TRUE(screen->backButton->backgroundImage().has_value());

    waitIdle(*screen);
    EXPECT_FALSE(screen->activityIndicatorView->isAnimating());
    auto list = screen->collectionView;
    EXPECT_EQ(list->numberOfItems(0), 10);
    auto cell = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(list->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel->text(), "Post 0");
    // The ten tiles must not all fit on the screen. If they did, the last one would show without
    // scrolling and the next page could be asked for at once, which would upset the single request
    // expected here.
    EXPECT_LT(list->visibleCells().size(), 10u);
    ASSERT_EQ(bodies().size(), 1u);
    // The section id is written bare, the opener's brand in capitals and the user as a number.
    EXPECT_EQ(bodies()[0],
              R"({"query":"query { contentByCategory(categoryId:sec-1, offset: 0, brand: VIVOZI, userId: 77) { id name type imageThumb imageMini imageFull fileUrl fieldLanguage fieldBrand productCustomLink productCustomText skus { product amount } } }"})");

    scrollToEnd(*list);
    waitIdle(*screen);
    // The full second page lost its broken link, and paging still goes on.
    EXPECT_EQ(screen->items().size(), 19u);
    // Ten items plus the nine usable ones of the second page make 19. Whether a page is full is
    // judged by the ten entries received; judged by the nine kept, paging would have stopped here.
    EXPECT_EQ(list->numberOfItems(0), 19);
    ASSERT_EQ(bodies().size(), 2u);
    // The offset counts pages, not items: it is 1 after 10 items and 2 after 19.
    EXPECT_NE(bodies()[1].find("offset: 1,"), std::string::npos);
    scrollToEnd(*list);
    waitIdle(*screen);
    EXPECT_EQ(screen->items().size(), 22u);
    EXPECT_NE(bodies()[2].find("offset: 2,"), std::string::npos);
    // A short page ends the paging.
    scrollToEnd(*list);
    // Three entries are fewer than ten, so reaching the end again must ask for nothing. Draining
    // the queue gives a wrongly started load the chance to show itself before the checks.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->interactor()->isLoading());
    EXPECT_EQ(bodies().size(), 3u);
}

TEST_F(ContentSectionScreenTest, TappedItemsOpenTheirScreensAndTheBackArrowCloses) {
    // One reply covers each kind of tap. The rows below follow this order, so row 0 is the item
    // with id "1" and row 5 the one with id "6".
    backend.queueConversion({{200, R"({"data":{"contentByCategory":[
        {"id":"1","name":"a","type":"image","imageFull":"https://cdn.zadovov.com/1.jpg"},
        {"id":"2","name":"b","type":"video"},
        {"id":"3","name":"c","type":"external_link","fileUrl":"https://www.zadovov.com/promo"},
        {"id":"4","name":"d","type":"magazine"},
        {"id":"5","name":"e","type":"gif"},
        {"id":"6","name":"f","type":"external_link","fileUrl":"ftp://files.zadovov.com/promo"}]}})"}});
    auto screen = open({"sec-2", "Novidades"}, RovadaCore::Brand::vivozi);
    waitIdle(*screen);
    auto list = screen->collectionView;
    ASSERT_EQ(list->numberOfItems(0), 6);

    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 0}));
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].id, "1");
    // The shared path comes from imageFull, while the section title and the brand come from what
    // the page was opened with.
    EXPECT_EQ(shares[0].itemPath, "https://cdn.zadovov.com/1.jpg");
    EXPECT_EQ(shares[0].sectionTitle, "Novidades");
    EXPECT_EQ(shares[0].brand, RovadaCore::Brand::vivozi);
    ASSERT_TRUE(screen->presentedViewController());
    // The style tells the two destinations apart: the share screen is presented as custom, the
    // video sharing screen as full screen.
    EXPECT_EQ(screen->presentedViewController()->modalPresentationStyle, sdk::ModalPresentationStyle::custom);
    // Each presented screen is closed before the next tap, so that presentedViewController
    // afterwards speaks for that tap alone.
    screen->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();

    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 1}));
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].item.id, "2");
    EXPECT_EQ(videos[0].sectionTitle, "Novidades");
    ASSERT_TRUE(screen->presentedViewController());
    EXPECT_EQ(screen->presentedViewController()->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    screen->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();

    // The list of opened addresses belongs to the shared application and may already hold entries,
    // so the checks compare with the count taken here.
    const auto opened = sdk::Application::shared().openedURLs().size();
    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 2}));
    ASSERT_EQ(sdk::Application::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(sdk::Application::shared().openedURLs().back(), "https://www.zadovov.com/promo");

    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 3}));  // a magazine opens nothing
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // A GIF takes the same way as an image and adds a second share request.
    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 4}));
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[1].id, "5");
    screen->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();
    // An address of another scheme never leaves the application.
    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 5}));
    // The count is still one above the starting value, from the https link alone.
    EXPECT_EQ(sdk::Application::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    std::vector<std::string> labels;
    // The click is recorded before anything depends on the destination: the magazine "4" and the
    // ftp link "6" open nothing and still leave their labels, in the order of the taps.
    for (const auto& event : tracker->events) {
        EXPECT_EQ(event.action(), "click");
        labels.push_back(event.label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

    ASSERT_TRUE(sdk::finder::tap(screen->backButton));
    // Closing is checked on root, which presented the page, and waited for because it may finish
    // in a later turn of the main queue.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));
}

// A tapped link hands the coordinator every address that parses: the coordinator alone decides
// which may leave the application.
TEST_F(ContentSectionScreenTest, ATappedLinkHandsItsParsedAddressToTheCoordinator) {
    // Takes the coordinator's place and keeps the gates it is handed without opening anything, so
    // the check sees what the tap passed on before any rule about schemes is applied.
    struct Counting final : ContentItemCoordinating {
        std::vector<ContentItemGate> gates;
        void navigate(const ContentItemGate& gate) override { gates.push_back(gate); }
    };
    backend.queueConversion({{200, R"({"data":{"contentByCategory":[
        {"id":"6","name":"f","type":"external_link","fileUrl":"ftp://files.zadovov.com/promo"}]}})"}});
    // The scene is put together by hand here because open() offers no way to pass in a
    // coordinator.
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<Counting>();
    auto presenter = std::make_shared<ContentSectionPresenter>(coordinator);
    auto interactor = std::make_shared<ContentSectionInteractor>(dependencies, presenter, std::make_shared<ContentSectionService>(),
                                                                 ContentSection{"sec-3", "Arquivos"}, RovadaCore::Brand::zodod);
    auto screen = std::make_shared<ContentSectionViewController>(interactor);
    // The parts form a circle: the screen needs the interactor, the interactor the presenter, and
    // the presenter the screen. The last link can therefore be set only once the screen exists,
    // and it has to be in place before the page is presented and starts to load.
    presenter->view = screen;
    root->present(screen, false);
    screen->layoutViewIfNeeded();
    waitIdle(*screen);
    ASSERT_EQ(screen->collectionView->numberOfItems(0), 1);
    ASSERT_TRUE(sdk::finder::selectItem(screen->collectionView, {0, 0}));
    ASSERT_EQ(coordinator->gates.size(), 1u);
    // The ftp address arrives whole, as a web view gate. The tap test sends the same address
    // through the coordinator of the normal scene, and there nothing opens.
    EXPECT_EQ(coordinator->gates[0].kind, ContentItemGate::Kind::webView);
    ASSERT_TRUE(coordinator->gates[0].url);
    EXPECT_EQ(coordinator->gates[0].url->absoluteString(), "ftp://files.zadovov.com/promo");
    root->dismiss(false);
    sdk::test::drainMainQueue();
}

TEST_F(ContentSectionScreenTest, AFailedPageShowsTheDialogOfTheMarket) {
    // One market per case: the language, then the dialog's title, its button and the label of the
    // back button.
    struct Case {
        RovadaCore::Language language;
        const char* title;
        const char* button;
        const char* back;
    };
    const Case cases[] = {{RovadaCore::Language::brazil, "Ops, tivemos um problema!", "ENTENDI", "Voltar"},
                          {RovadaCore::Language::malaysia, "Oops, we had a problem!", "OK", "Back"},
                          {RovadaCore::Language::peru, "Ups, tuvimos un problema!", "ENTENDIDO", "Volver"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The language is set before the page opens, because the label of the back button is
        // checked right after opening.
        RovadaServices::language = c.language;
        backend.queueConversion({{500, "{}"}});
        auto screen = open({"sec-1", "Batons"}, std::nullopt);
        EXPECT_EQ(screen->backButton->accessibilityLabel, c.back);
        // The dialog is waited for directly, since it is the visible end of a failed load.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; }));
        auto dialog = std::dynamic_pointer_cast<ZizoDialogController>(screen->presentedViewController());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title, c.title);
        EXPECT_FALSE(dialog->body.empty());
        ASSERT_TRUE(dialog->primary);
        EXPECT_EQ(dialog->primary->title, c.button);
        // A failed page does not move the counter, so page 0 remains the next one to ask for.
        EXPECT_EQ(screen->interactor()->nextPage(), 0);
        EXPECT_TRUE(screen->items().empty());
        dialog->tapPrimary();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() == nullptr; }));
        // The button closes the dialog alone; the page itself stays presented on root. It is
        // dismissed next so that the following market can present its own page there.
        EXPECT_EQ(root->presentedViewController(), screen);
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
    EXPECT_EQ(tracker->events.size(), 3u);  // the generic error event of each failure
    // Three copies of the same name, one for each market. The matching count of left tasks shows
    // that a failed load ends its task as well as reporting the error.
    EXPECT_EQ(performance->errors, (std::vector<std::string>(3, "fetchContentSectionError")));
    EXPECT_EQ(performance->left, 3);
}

TEST_F(ContentSectionScreenTest, AFailedLaterPageIsAskedForAgainWhenTheLastRowShowsAgain) {
    // A full page, a failure and a short page. The second and third replies both answer a request
    // for page 1.
    backend.queueConversion({{200, page(10, 0)}, {503, "{}"}, {200, page(2, 100)}});
    auto screen = open({"sec-1", "Batons"}, std::nullopt);
    waitIdle(*screen);
    auto list = screen->collectionView;
    scrollToEnd(*list);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; }));
    EXPECT_EQ(screen->items().size(), 10u);
    // One page has arrived, so the next is 1, and the failure keeps the ten items already shown.
    EXPECT_EQ(screen->interactor()->nextPage(), 1);
    // The dialog has to be closed before the grid is scrolled again, as it would be for a user.
    std::dynamic_pointer_cast<ZizoDialogController>(screen->presentedViewController())->tapPrimary();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() == nullptr; }));
    // The load is triggered by the last row coming into view. It is still in view after the
    // failure, so the grid goes back to the top first; scrolling to the end then shows the row
    // anew and repeats the request.
    list->setContentOffset(sdk::Point{0, 0});
    scrollToEnd(*list);
    waitIdle(*screen);
    // The ten items kept from page 0 and the two of the repeated page; the failed attempt added
    // nothing.
    EXPECT_EQ(screen->items().size(), 12u);
    const auto sent = bodies();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[1].find("offset: 1,"), std::string::npos);
    EXPECT_NE(sent[2].find("offset: 1,"), std::string::npos);
}

TEST_F(ContentSectionScreenTest, TheRequestNamesTheOpenersOrTheStoredBrandAndANumericUser) {
    struct Case {
        std::optional<RovadaCore::Brand> opener;
        const char* stored;
        const char* userId;
        const char* expected;
    };
    // With no brand from the opener the stored one is used, and an unknown stored brand becomes
    // ZODOD. In the last case the opener's VARAVO wins over the stored vivozi, and the user id
    // "x12" is not a number, so 0 is sent.
    const Case cases[] = {{std::nullopt, "vivozi", "77", "brand: VIVOZI, userId: 77)"},
                          {std::nullopt, "unknown", "77", "brand: ZODOD, userId: 77)"},
                          {RovadaCore::Brand::varavo, "vivozi", "x12", "brand: VARAVO, userId: 0)"}};
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        RovadaServices::brand = c.stored;
        RovadaServices::setUserID(c.userId);
        // A single item is a short page, so each case sends exactly one request.
        backend.queueConversion({{200, page(1, 0)}});
        auto screen = open({"sec-9", "Dia"}, c.opener);
        waitIdle(*screen);
        const auto all = bodies();
        // The backend keeps the bodies of earlier cases, so the expected total grows by one in
        // each round and the newest body is the last.
        ASSERT_EQ(all.size(), ++sent);
        EXPECT_NE(all.back().find(c.expected), std::string::npos) << all.back();
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(ContentSectionScreenTest, ClosingWhileAPageLoadsDropsItsAnswerAndFreesTheScene) {
    backend.queueConversion({{200, page(10, 0)}});
    // Weak references let the test watch the scene without keeping it alive. The inner block ends
    // the only strong reference the test itself holds, the screen returned by open().
    std::weak_ptr<ContentSectionViewController> weakScreen;
    std::weak_ptr<ContentSectionInteractor> weakInteractor;
    {
        auto screen = open({"sec-1", "Batons"}, std::nullopt);
        weakScreen = screen;
        weakInteractor = screen->interactor();
        // The back button is tapped straight after opening, while the first page is still on its
        // way.
        ASSERT_TRUE(sdk::finder::tap(screen->backButton));
    }
    // Waits for both sides: the gateway has received the request and root no longer presents the
    // page.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return bodies().size() == 1 && !root->presentedViewController(); }));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return weakScreen.expired() && weakInteractor.expired(); }));
    // The late answer still ends the page's performance task.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return performance->left == 1; }));
    // One task was started, for the single page. No event is recorded either, so closing early
    // does not count as a failed load.
    EXPECT_EQ(performance->started, std::vector<std::string>{"Loading - Talquen - MD - Ver todos"});
    EXPECT_TRUE(tracker->events.empty());
}

// Reads the back arrow's file as raw bytes to serve as a genuine PNG. Binary mode and the stream
// buffer iterator keep every byte, including those that look like white space. A file that cannot
// be opened gives an empty string.
std::string picture() {
    std::ifstream file(sdk::test::sourcePath("frameworks/Rovada/resources/images/ArrowBack.png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(ContentSectionScreenTest, CellsShowTheirDecodedPicturesAndAReusedViewDropsTheEarlierOne) {
    sdk::test::LocalServer pictures;
    sdk::test::CannedResponse png;
    png.body = picture();
    png.contentType = "image/png";
    pictures.route("GET", "/thumbs/1.png", png);
    auto slow = png;
    // The delay keeps this download running long enough for the checks below to replace or stop
    // it.
    slow.delaySeconds = 0.3;
    pictures.route("GET", "/thumbs/slow.png", slow);
    // The picture cache is shared, so it is emptied first; otherwise an earlier entry could stand
    // in for the download.
    imageCache().removeAllObjects();
    // The second item has no imageMini, so its tile must stay without a picture.
    backend.queueConversion({{200, nlohmann::json{{"data", {{"contentByCategory", {
        {{"id", "1"}, {"name", "a"}, {"type", "image"}, {"imageMini", pictures.url("/thumbs/1.png")}},
        {{"id", "2"}, {"name", "b"}, {"type", "image"}}}}}}}.dump()}});
    auto screen = open({"sec-3", "Fotos"}, std::nullopt);
    waitIdle(*screen);
    auto withPicture = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(screen->collectionView->cellForItem({0, 0}));
    auto without = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(screen->collectionView->cellForItem({0, 1}));
    ASSERT_TRUE(withPicture && without);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return withPicture->imageView->image().has_value(); }));
    // The arrow file is 48 pixels wide, and filled pixel data shows that the picture was really
    // decoded, not merely assigned by address.
    EXPECT_EQ(withPicture->imageView->image()->pixelWidth, 48);
    EXPECT_FALSE(withPicture->imageView->image()->rgba.empty());
    // The cache is keyed by the address text. The check further down relies on this entry to show
    // the same picture at once.
    EXPECT_TRUE(imageCache().object(pictures.url("/thumbs/1.png")).has_value());
    EXPECT_FALSE(without->imageView->image().has_value());

    // A view asked for a slow picture and then for a cached one: the slow download stops and the
    // cached picture shows at once.
    auto loader = ImageLoader::makeDefault();
    // A separate downloader with its own loader starts at zero, so its counts can be checked as
    // exact numbers, unlike those of the shared one.
    ContentImageDownloader downloader(loader);
    auto view = std::make_shared<sdk::ImageView>();
    downloader.setImage(view, sdk::URL::fromString(pictures.url("/thumbs/slow.png")));
    EXPECT_EQ(downloader.pendingCount(), 1u);
    EXPECT_EQ(loader->runningCount(), 1u);
    downloader.setImage(view, sdk::URL::fromString(pictures.url("/thumbs/1.png")));
    // Both counts are read without running the main queue: the replaced download is dropped within
    // the call itself, and the picture from the cache is set in the same step.
    EXPECT_EQ(downloader.pendingCount(), 0u);
    EXPECT_EQ(loader->runningCount(), 0u);
    ASSERT_TRUE(view->image().has_value());
    EXPECT_EQ(view->imageURL, pictures.url("/thumbs/1.png"));
    // Passing no address clears the view, so a tile without a picture does not keep the earlier
    // one.
    downloader.setImage(view, std::nullopt);
    EXPECT_FALSE(view->image().has_value());

    // A reused tile stops the download still pending on its picture and keeps its picture and
    // name until it is filled again.
    auto tile = makeView<ContentItemCollectionViewCell>();
    tile->nameLabel->setText("a");
    auto& shared = ContentImageDownloader::shared();
    // Other tiles may have downloads pending in the shared downloader, so the checks compare with
    // this count instead of zero.
    const auto before = shared.pendingCount();
    shared.setImage(tile->imageView, sdk::URL::fromString(pictures.url("/thumbs/slow.png")));
    EXPECT_EQ(shared.pendingCount(), before + 1);
    tile->prepareForReuse();
    EXPECT_EQ(shared.pendingCount(), before);
    EXPECT_EQ(tile->nameLabel->text(), "a");
    // Reuse stops the download but leaves the address on the view until the tile is filled with
    // its next item.
    EXPECT_EQ(tile->imageView->imageURL, pictures.url("/thumbs/slow.png"));
    // Empties the shared cache again so that later tests do not find these pictures in it.
    imageCache().removeAllObjects();
}

TEST_F(ContentSectionScreenTest, TheImageEditorsScreenViewNamesTheBrandSectionAndItem) {
    // The name takes its brand from zizoBrand, in display form: home becomes "Dizuvev" and varavo
    // becomes "Varavo". The section title and the item id follow, then "Edit".
    RovadaServices::zizoBrand = RovadaCore::Brand::home;
    const auto home = ContentSectionScreenViewAnalytics::editing("Batons", "42").screenView();
    EXPECT_EQ(home.name(), "My Disclosure - Dizuvev - Batons - 42 - Edit");
    // The class name stays that of the section page although the name describes the editor.
    EXPECT_EQ(home.className, "ContentSectionViewController");
    RovadaServices::zizoBrand = RovadaCore::Brand::varavo;
    EXPECT_EQ(ContentSectionScreenViewAnalytics::editing("Batons", "42").screenView().name(),
              "My Disclosure - Varavo - Batons - 42 - Edit");
}

}  // namespace

}  // namespace content_section_screen_test
