// ZVShareableScreensTest.cpp — the shareables list's load (what it asks for, the role of each
// profile, its failures), the tabs of the container, the category grid's tiles, and the detail
// screen: its carousel sizes, its private video files, its share sheet and its way back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/testing/RawServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "ContentTestSupport.h"
#include "features/content/ZVContentEnvironment.h"
#include "features/content/media/ZVContentImageLoader.h"
#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "features/content/shareables/ZVShareableScreens.h"
#include "features/content/shareables/ZVShareableViewController.h"
#include "features/content/visor/ZVImageVisorViewController.h"
#include "platform/rest/encoding/ZVEndpoint.h"

namespace Zadovov::zv_shareable_screens_test {
namespace {

using content_test::FakeCalendarClient;
using content_test::FakeContentService;
using nlohmann::json;

// A user complete enough for the list to load: a cycle and one commercial structure. Passing false
// leaves the respective fields unset, which is how the failure cases get a consultant without a
// cycle or without a structure.
ZVUser consultant(bool withCycle = true, bool withStructure = true) {
    ZVUser user(1001);
    if (withCycle) {
        user.currentCycleGQL = std::make_shared<ZVUserCycle>();
        // The same cycle is stored twice, as the id used to ask for the calendar and as the
        // ZVCycle whose number goes into the search filter. The load test checks both.
        user.currentCycleGQL->cycleId = 202405;
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
    }
    if (withStructure) {
        // One structure with code 77, which comes back as the second half of the pair {202405, 77}
        // the calendar is asked for.
        std::vector<ZVDolmModelCommercialStructure> structures(1);
        structures[0].code = 77;
        user.structures = structures;
    }
    return user;
}

// Three results in two categories: "a" and "c" belong together although "b" stands between them,
// so grouping must give two categories, the first with two shareables. "c" has an empty body and
// still counts.
json shareablesReply() {
    return json::parse(R"({"total_results_size": 3, "results": [
        {"id": "a", "data": {"title": "A", "category": "Imperdibles", "body": [{"primary": {"image": {"url": "https://img.test/a.png"}}}]}},
        {"id": "b", "data": {"title": "B", "category": "Promociones", "body": [{"primary": {"video": {"url": "https://v.test/b.mp4"}}}]}},
        {"id": "c", "data": {"title": "C", "category": "Imperdibles", "body": []}}]})");
}

// Replaces the shared environment's service, downloads and events for one test and records what
// goes through them. Tests fill in the service's master and reply, and the files map, before they
// load a screen.
struct Fixture {
    std::shared_ptr<FakeContentService> service = std::make_shared<FakeContentService>();
    std::shared_ptr<FakeCalendarClient> calendar = std::make_shared<FakeCalendarClient>();
    // What a download answers, by address. An address that is not listed and one listed with an
    // empty optional both answer with nothing, which is a failed download.
    std::map<std::string, std::optional<sdk::Data>> files;
    std::vector<std::string> events;
    // The addresses asked for, in order, including those that had no file to give.
    std::vector<std::string> downloads;
    content_test::PictureServer pictures;
    Fixture() {
        ZVContentEnvironment::shared().reset();
        auto& environment = ZVContentEnvironment::shared();
        // Captures the service pointer itself and not the fixture, so every caller gets the one
        // fake the test can inspect.
        environment.contentService = [s = service] { return s; };
        environment.downloadFile = [this](const std::string& url, std::function<void(std::optional<sdk::Data>)> completion) {
            downloads.push_back(url);
            auto it = files.find(url);
            // The answer is looked up and copied when the download is asked for, so a later change
            // to the files does not alter one already queued. The completion runs from the main
            // queue after the call has returned, and a test must let that queue run to see it.
            auto data = it == files.end() ? std::nullopt : it->second;
            sdk::DispatchQueue::main().async([completion, data] { completion(data); });
        };
        environment.sendEvent = [this](const std::string& c, const std::string& a, const std::string& l) {
            events.push_back(c + "|" + a + "|" + l);
        };
        ZVContentImageLoader::shared().clear();
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
        // The calendar's default answer is sub-cycle "9", the value expected in the search filter.
        // Tests reset it to make the calendar fail.
        CalendarGraphQL answer;
        answer.subCycle = SubCycleCalendar{std::string("9"), std::nullopt, std::nullopt};
        calendar->calendar = answer;
    }
    // The handlers above hold the fixture's address, so they are taken out of the shared
    // environment before its members go. Clearing the image cache stops a picture loaded in one
    // test from answering for another.
    ~Fixture() {
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
    }
};

// The bytes of a real PNG from the source tree. A file that cannot be opened gives empty data here
// and no error, so the failure would show later, when the picture does not load.
sdk::Data picture() {
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/rest/content/media/kit-cuidado.png"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    return sdk::Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::shared_ptr<sdk::Window> show(const std::shared_ptr<sdk::ViewController>& root) {
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return window;
}

TEST(ZVShareableViewModel, AsksForTheCycleCalendarThenOnePageOfTheShareables) {
    Fixture f;
    // Profile "SV" searches under the role "GDN", so the filter below proves that the role is
    // translated and not passed on as stored.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("SV")), "profile");
    f.service->master = FakeContentService::masterWith("REF");
    f.service->reply = shareablesReply();
    auto model = std::make_shared<ZVShareableViewModel>(consultant(), f.calendar, f.service);
    bool loaded = false;
    // Takes the reported result and not just the fact of the call: a load reported as false would
    // leave it false.
    model->onShareablesDidLoad = [&](bool ok) { loaded = ok; };
    model->loadShareables();
    sdk::test::runMainQueueUntil([&] { return loaded; });
    // The load runs in steps: the calendar is asked with the cycle and the structure's code, and
    // its sub-cycle then goes into the single search.
    EXPECT_EQ(f.calendar->asked, (std::vector<std::pair<int64_t, int64_t>>{{202405, 77}}));
    ASSERT_EQ(f.service->searches.size(), 1u);
    // The reference into the list is taken after the assertion on its size, which would have ended
    // the test on an empty list.
    const auto& [templateText, filter] = f.service->searches[0];
    EXPECT_EQ(templateText, ZVEndpoint::shareablesSearch());
    EXPECT_EQ(filter.masterRef, "REF");
    // Pages count from 1, and one page of 100 holds the three results, so no second search is
    // expected.
    EXPECT_EQ(filter.page, 1);
    EXPECT_EQ(filter.pageSize, 100);
    EXPECT_EQ(filter.cycle, ZVCycle::withNumber(202405).number());
    EXPECT_EQ(filter.role, "GDN");
    EXPECT_EQ(filter.subCycleCalendar, "9");
    ASSERT_EQ(model->categoryShareables.size(), 2u);
    EXPECT_EQ(model->categoryShareables[0]->shareables.size(), 2u);
}

TEST(ZVShareableViewModel, TheRoleOfEachProfile) {
    // "zko" in lower case is accepted, so case does not decide. "GDN" is a role and not a profile
    // that maps to one, so it gives an empty role, as the unlisted "BM" does.
    const std::pair<const char*, const char*> cases[] = {{"ZK", "ZK"},  {"zko", "LIDER"}, {"LNN", "LIDER"}, {"LIDER", "LIDER"},
                                                         {"SV", "GDN"}, {"GR", "GDN"},    {"GDN", ""},      {"BM", ""}};
    for (const auto& [profile, role] : cases) {
        SCOPED_TRACE(profile);
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(profile)), "profile");
        EXPECT_EQ(ZVShareableViewModel::roleText(), role);
    }
    // With no profile stored the answer is the same empty role as for an unknown one.
    sdk::UserDefaults::standard().removeObject("profile");
    EXPECT_EQ(ZVShareableViewModel::roleText(), "");
}

TEST(ZVShareableViewModel, EveryFailureIsReportedOnceAndNothingLoads) {
    struct Case {
        const char* name;
        ZVUser user;
        bool calendarAnswers;
        std::optional<ZVPrismicMaster> master;
        bool searchFails;
        std::size_t searches;
    };
    // The last number is the count of searches expected. The first five cases break off before the
    // search and expect 0; the sixth reaches it and expects 1. An absent master is a failed
    // request, while a master with an absent ref is an answer that lacks what the search needs.
    const Case cases[] = {
        {"no cycle", consultant(false, true), true, FakeContentService::masterWith("R"), false, 0},
        {"no structure", consultant(true, false), true, FakeContentService::masterWith("R"), false, 0},
        {"calendar fails", consultant(), false, FakeContentService::masterWith("R"), false, 0},
        {"master fails", consultant(), true, std::nullopt, false, 0},
        {"root without ref", consultant(), true, FakeContentService::masterWith(std::nullopt), false, 0},
        {"search fails", consultant(), true, FakeContentService::masterWith("R"), true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Without an answer in it the fake calendar fails the request.
        if (!c.calendarAnswers) f.calendar->calendar.reset();
        f.service->master = c.master;
        f.service->reply = shareablesReply();
        f.service->failSearch = c.searchFails;
        auto model = std::make_shared<ZVShareableViewModel>(c.user, f.calendar, f.service);
        // Two separate callbacks are counted: onLoadFailed must be called once, and onFailed must
        // stay silent.
        int failed = 0, told = 0;
        bool loaded = false;
        model->onLoadFailed = [&] { ++failed; };
        model->onFailed = [&] { ++told; };
        model->onShareablesDidLoad = [&](bool) { loaded = true; };
        model->loadShareables();
        // Waits for the first report, then drains the queue so that a second report, or a late
        // success, would still be counted.
        sdk::test::runMainQueueUntil([&] { return failed > 0; });
        sdk::test::drainMainQueue();
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(told, 0);
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(model->categoryShareables.empty());
        EXPECT_EQ(f.service->searches.size(), c.searches);
        // After a failed search the paging is closed, so the table does not go on asking for
        // further pages.
        if (c.searchFails) {
            EXPECT_TRUE(model->paginatedTableHandler.finishedPages);
        }
    }
}

TEST(ZVShareableViewController, RowsShowAtMostFiveTilesAndTheNoticeUntilUnderstood) {
    Fixture f;
    // Time stands still unless the test advances it, which lets the steps of an animation be
    // looked at. The clock is made before the screen so that it covers the animations the screen
    // starts.
    sdk::test::ScopedManualClock clock;
    f.service->master = FakeContentService::masterWith("R");
    json results = json::array();
    for (int i = 0; i < 7; ++i)
        results.push_back({{"id", "s" + std::to_string(i)}, {"data", {{"title", "T"}, {"category", "Imperdibles"}, {"body", json::array()}}}});
    f.service->reply = json{{"results", results}};
    // The code goes into the key under which the notice is remembered, checked below.
    ZVContentEnvironment::shared().consultantCode = [] { return std::optional<std::int64_t>(20451); };
    auto screen = std::make_shared<ZVShareableViewController>();
    screen->baseViewModel = std::make_shared<ZVShareableViewModel>(consultant(), f.calendar, f.service);
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    // The answer's rows come in when a 0.3-second animation after it has ended.
    sdk::test::drainMainQueue();
    auto model = std::dynamic_pointer_cast<ZVShareableViewModel>(screen->baseViewModel);
    // The model has its category already while the loading view is still up: the answer is in, and
    // the rows wait for the animation to end.
    ASSERT_EQ(model->categoryShareables.size(), 1u);
    EXPECT_TRUE(screen->loadingView()->superview());
    // 0.2 seconds is inside the 0.3-second animation. The next step brings the total to 0.5, which
    // is past it.
    clock.advance(0.2);
    EXPECT_TRUE(screen->loadingView()->superview());
    clock.advance(0.3);
    EXPECT_FALSE(screen->loadingView()->superview());
    screen->view()->layoutIfNeeded();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 1);
    auto row = std::dynamic_pointer_cast<ZVShareableTableViewCell>(screen->tableView->cellForRow(sdk::IndexPath::forItem(0, 0)));
    ASSERT_NE(row, nullptr);
    // Seven shareables are in the category, and the row offers five of them.
    EXPECT_EQ(row->collectionView->numberOfItems(0), 5);
    ASSERT_NE(screen->tableView->tableHeaderView(), nullptr);
    // The key ends in the consultant's code, so a notice understood by one consultant does not
    // count for another on the same device.
    EXPECT_EQ(ZVShareableViewController::noticeKey(20451), localized("shareable.understood") + "20451");
    // Understood: the notice leaves the list in a cross-dissolve of the screen of half a second,
    // and the row moves up by the notice's height.
    std::shared_ptr<sdk::Button> button;
    // Depth-first search for the first button that is not hidden itself. The lambda calls itself
    // through the std::function it captures by reference, so it works only while that variable is
    // alive. Once a button is found the remaining calls return at once.
    std::function<void(const std::shared_ptr<sdk::View>&)> findButton = [&](const std::shared_ptr<sdk::View>& view) {
        if (!view || button) return;
        if (auto found = std::dynamic_pointer_cast<sdk::Button>(view); found && !found->isHidden()) button = found;
        for (const auto& sub : view->subviews()) findButton(sub);
    };
    findButton(screen->tableView->tableHeaderView());
    ASSERT_NE(button, nullptr) << sdk::describe(window);
    // Taken before the tap, as the position the row must have moved up from.
    const double rowBefore = screen->tableView->rectForRow(sdk::IndexPath::forItem(0, 0)).y();
    // Empties the log of animations so far, so a dissolve found below belongs to the tap.
    sdk::View::clearAnimationLog();
    ASSERT_TRUE(sdk::finder::tap(button));
    // Just over the half second of the dissolve, so that it has ended when the header is checked.
    clock.advance(0.6);
    screen->view()->layoutIfNeeded();
    bool dissolved = false;
    // The options are a set of bits, so the dissolve is looked for with a mask; other options may
    // be set beside it.
    for (const auto& record : sdk::View::animationLog())
        dissolved = dissolved || (record.duration == 0.5 && (record.options & sdk::transitionCrossDissolve) == sdk::transitionCrossDissolve);
    EXPECT_TRUE(dissolved);
    EXPECT_EQ(screen->tableView->tableHeaderView(), nullptr);
    EXPECT_LT(screen->tableView->rectForRow(sdk::IndexPath::forItem(0, 0)).y(), rowBefore - 150);
}

// The camera button holds its icon and its whole title, in every language of the bundle, inside the screen.
TEST(ZVShareableViewController, TheCameraButtonHoldsItsIconAndItsWholeTitle) {
    Fixture f;
    auto& screens = ZVShareableScreens::shared();
    // The screens object is shared by the whole program, so the camera entry is kept here and put
    // back at the end.
    const auto previous = screens.camera;
    screens.camera = [] { return std::make_shared<sdk::ViewController>(); };
    // The bundle's own title and a longer one, so the button has to grow with its text.
    for (const std::string& title : std::vector<std::string>{localized("shareable.camera"), "Cámara de fotos"}) {
        SCOPED_TRACE(title);
        auto screen = std::make_shared<ZVShareableViewController>();
        screen->baseViewModel = std::make_shared<ZVShareableViewModel>(consultant(), f.calendar, f.service);
        auto window = show(std::make_shared<sdk::NavigationController>(screen));
        auto camera = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(screen->view(), "shareables.camera"));
        ASSERT_NE(camera, nullptr);
        // The title changes after the screen is on show, so the layout is marked as out of date
        // before it is asked for again.
        camera->setTitle(title);
        screen->view()->setNeedsLayout();
        screen->view()->layoutIfNeeded();
        const auto frame = camera->frame();
        EXPECT_GE(frame.width(), camera->intrinsicContentSize().width);
        EXPECT_GE(frame.width(), 120);
        // The right edge keeps 16 points from the screen's edge, with half a point allowed for
        // rounding.
        EXPECT_LE(frame.maxX(), screen->view()->bounds().width() - 16 + 0.5);
        // Of the width without the insets, the title may take all but 32 points, which are left
        // for the icon.
        EXPECT_GE(camera->intrinsicContentSize().width - camera->contentEdgeInsets.left - camera->contentEdgeInsets.right,
                  camera->titleLabel()->intrinsicContentSize().width + 32);
    }
    screens.camera = previous;
}

TEST(ZVShareableContainerViewModel, TheBuiltInStoriesTabWithoutAStoredMenu) {
    // The accessor hands out a reference to a shared function, so assigning null here means no
    // stored menu until someone sets it again.
    ZVShareableContainerViewModel::storedShareablesItem() = nullptr;
    ZVShareableContainerViewModel model;
    model.loadTabs();
    ASSERT_NE(model.tabsContainer, nullptr);
    EXPECT_EQ(model.tabsContainer->title, localized("tab_bar.stories"));
    ASSERT_EQ(model.tabsContainer->tabs.size(), 1u);
    EXPECT_EQ(model.tabsContainer->tabs[0]->option(), "shareables");
}

// A stored menu entry for "shareables" with a title unlike the built-in one, so a test can tell
// which of the two a screen used. It has no starting menu and no screens under it.
class StoredStoriesItem final : public ZVTabMenuItem {
public:
    std::string id() const override { return "shareables"; }
    std::string title() const override { return "Mis historias"; }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return "shareables"; }
    bool isNativeOption() const override { return true; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return {}; }
};

// Pushed on its own (the home's "see all"), the list is titled as the stories tab's container
// would be: the stored menu's entry, else the built-in "tab_bar.stories". Inside the container
// the container's bar keeps the title.
TEST(ZVShareableViewController, PushedOnItsOwnTheListCarriesTheStoriesTitle) {
    Fixture f;
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ZVTabMenuItem>()> stored;
        std::string title;
    };
    // Nothing stored comes in two shapes: no function at all, and a function that returns a null
    // entry. Both must fall back to the built-in title, so neither the call nor its result may be
    // taken for granted.
    const Case cases[] = {
        {"no stored menu", nullptr, localized("tab_bar.stories")},
        {"no shareables entry", [] { return std::shared_ptr<ZVTabMenuItem>(); }, localized("tab_bar.stories")},
        {"the stored entry", [] { return std::make_shared<StoredStoriesItem>(); }, "Mis historias"},
    };
    // If the text were missing, the comparisons with it below would mean nothing.
    ASSERT_FALSE(localized("tab_bar.stories").empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVShareableContainerViewModel::storedShareablesItem() = c.stored;
        // The list is pushed over another controller, so it stands alone in a navigation stack and
        // not in the tab container.
        auto home = std::make_shared<sdk::ViewController>();
        auto navigation = std::make_shared<sdk::NavigationController>(home);
        auto window = show(navigation);
        auto list = std::make_shared<ZVShareableViewController>();
        list->baseViewModel = std::make_shared<ZVShareableViewModel>(consultant(), f.calendar, f.service);
        navigation->pushViewController(list, false);
        list->view()->layoutIfNeeded();
        EXPECT_EQ(list->title(), c.title);
        EXPECT_EQ(list->navigationItem().title, c.title);
    }
    // Taken out again before the container is checked, as the accessor is shared: the last case's
    // "Mis historias" would otherwise title the container and later tests.
    ZVShareableContainerViewModel::storedShareablesItem() = nullptr;
    auto container = std::make_shared<ZVShareableContainerViewController>();
    auto window = show(std::make_shared<sdk::NavigationController>(container));
    container->view()->layoutIfNeeded();
    EXPECT_EQ(container->title(), localized("tab_bar.stories"));
}

TEST(ZVCategoryViewController, TileWidthsFollowTheGridsWidth) {
    // The share of the width is not constant: 176.25 is 0.47 of 375, while 134.4 is 0.42 of 320.
    EXPECT_DOUBLE_EQ(ZVCategoryViewController::tileWidth(375, 375), 176.25);
    EXPECT_DOUBLE_EQ(ZVCategoryViewController::tileWidth(320, 320), 134.4);
}

TEST(ZVCategoryViewController, TwoTilesALineWithTheSameRoomAtTheSidesAndBetween) {
    auto category = std::make_shared<ZVShareableCategory>();
    category->category = "Promociones";
    // Three tiles are the fewest that show a full line of two and the start of the next.
    for (int i = 0; i < 3; ++i) category->shareables.push_back(std::make_shared<ZVShareable>());
    auto screen = std::make_shared<ZVCategoryViewController>();
    screen->baseViewModel = std::make_shared<ZVShareableTableCellViewModel>(category);
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    screen->view()->layoutIfNeeded();
    auto& grid = *screen->collectionView;
    grid.layoutIfNeeded();
    const double width = grid.bounds().width();
    // The checks below hold for a grid of more than 335 points, so the test stops if the window
    // gives less.
    ASSERT_GT(width, 335);
    // An item without a cell gives an empty rectangle, which fails the comparisons below without
    // dereferencing null.
    auto frameOf = [&](int item) {
        auto cell = grid.cellForItem(sdk::IndexPath::forItem(item, 0));
        return cell ? cell->frame() : sdk::Rect{};
    };
    const auto first = frameOf(0), second = frameOf(1), third = frameOf(2);
    // Two tiles and three equal gaps fill the line. On a grid of 375 with tiles of 176.25, 22.5
    // points are left, so 7.5 a gap.
    const double gap = ZVCategoryViewController::tileGap(width, width);
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(first.x(), gap, 1e-6);
    EXPECT_NEAR(second.x() - first.maxX(), gap, 1e-6);
    EXPECT_NEAR(width - second.maxX(), gap, 1e-6);
    EXPECT_DOUBLE_EQ(second.y(), first.y());
    // The third starts the next line at the same margin.
    EXPECT_NEAR(third.x(), gap, 1e-6);
    // On a new line, since it starts below the bottom of the first tile.
    EXPECT_GT(third.y(), first.maxY());
}

TEST(ZVShareableImageCollectionCell, ContainerSizesKeepTheImagesProportions) {
    // The room for a picture: 318.75 wide and 527.8 high.
    const double width = 0.85 * 375, height = 0.65 * 812;
    // The width rules: 318.75 * 800 / 1200 = 212.5, well under the height allowed.
    auto landscape = ZVShareableImageCollectionCell::containerSize({1200, 800}, width, height);
    EXPECT_DOUBLE_EQ(landscape.width, 318.75);
    EXPECT_DOUBLE_EQ(landscape.height, 212.5);
    // Filling the width would need a height of 1062.5, more than the 527.8 allowed, so the height
    // rules and the width shrinks to 158.34.
    auto tall = ZVShareableImageCollectionCell::containerSize({300, 1000}, width, height);
    EXPECT_DOUBLE_EQ(tall.height, height);
    EXPECT_DOUBLE_EQ(tall.width, 300 * height / 1000);
    // Higher than wide, yet the width still rules: 318.75 * 1000 / 900 is about 354.2, which fits.
    // The choice depends on the room and not on the picture being upright.
    auto wide = ZVShareableImageCollectionCell::containerSize({900, 1000}, width, height);
    EXPECT_DOUBLE_EQ(wide.width, width);
    EXPECT_LT(wide.height, height);
}

TEST(ZVShareableImageCollectionCell, AContainerLargerThanItsCellIsScaledDownWithItsProportions) {
    struct Case {
        const char* name;
        sdk::Size container, cell, expected;
    };
    // The scale is the smallest of 1, cell width / width and cell height / height, so nothing is
    // enlarged. In "both", 100 / 400 is 0.25 and 100 / 800 is 0.125; the smaller wins and gives 50
    // x 100. The last two cases have zeros where a ratio would divide by zero or shrink to
    // nothing, and expect a plain zero size and no NaN.
    const Case cases[] = {
        {"fits", {300, 500}, {320, 540}, {300, 500}},
        {"too high", {300, 600}, {351, 550}, {275, 550}},
        {"too wide", {400, 200}, {200, 300}, {200, 100}},
        {"both", {400, 800}, {100, 100}, {50, 100}},
        {"no size", {0, 0}, {100, 100}, {0, 0}},
        {"no cell", {300, 600}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fitted = ZVShareableImageCollectionCell::fitted(c.container, c.cell);
        EXPECT_DOUBLE_EQ(fitted.width, c.expected.width);
        EXPECT_DOUBLE_EQ(fitted.height, c.expected.height);
    }
}

// The edited image is asked for at the carousel's full height, with the room the section keeps
// above and below it: the item is lowered to the page, and the picture stands whole inside it.
TEST(ZVShareableDetailViewController, TheEditedImageStandsWholeInsideTheCarouselsPage) {
    Fixture f;
    sdk::Image image;
    // A small upright picture of 9 to 16. The buffer must hold width * height * 4 bytes, as the
    // next lines fill it.
    image.pixelWidth = 54;
    image.pixelHeight = 96;
    image.rgba.assign(54 * 96 * 4, 200);
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto window = show(navigation);
    // Made from a picture and not from a shareable, which is the way the edited image reaches this
    // screen.
    auto screen = ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(image));
    navigation->pushViewController(screen, false);
    sdk::test::drainMainQueue();
    screen->view()->layoutIfNeeded();
    auto& carousel = *screen->collectionView;
    carousel.layoutIfNeeded();
    const auto page = carousel.bounds();
    // The page is as high as the screen's own tableHeight, the value the item is then lowered to.
    ASSERT_NEAR(page.height(), screen->tableHeight, 0.5);
    auto cell = std::dynamic_pointer_cast<ZVShareableImageCollectionCell>(carousel.cellForItem(sdk::IndexPath::forItem(0, 0)));
    ASSERT_NE(cell, nullptr);
    cell->layoutIfNeeded();
    // The item's frame is relative to the carousel, the picture's further down to its cell. Each
    // is therefore compared with the bounds of its own parent.
    const auto item = cell->frame();
    const auto insets = screen->sectionInsets();
    EXPECT_NEAR(item.y(), insets.top, 1e-6);
    EXPECT_LE(item.maxY(), page.height() - insets.bottom + 1e-6);
    const auto picture = cell->imageContainer->frame();
    EXPECT_GE(picture.y(), 0);
    EXPECT_LE(picture.maxY(), item.height() + 1e-6);
    EXPECT_GE(picture.x(), 0);
    EXPECT_LE(picture.maxX(), item.width() + 1e-6);
    EXPECT_NEAR(picture.width() / picture.height(), 54.0 / 96.0, 1e-6);
    // The image view fills its container exactly, so with scaleAspectFit and equal proportions no
    // empty strip is left round the picture.
    EXPECT_EQ(cell->shareableImage->frame().size, picture.size);
    EXPECT_EQ(cell->shareableImage->contentMode, sdk::ContentMode::scaleAspectFit);
}

// A tall image beside a wide one: whichever reports its size last, both stand whole inside the
// page, each in its middle, with its proportions.
TEST(ZVShareableDetailViewController, ATallImageBesideAWideOneStandsWholeInsideThePage) {
    Fixture f;
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/rest/content/media/perfume-brisa.png"), std::ios::binary);
    // Served over a local address so that the real loading runs, with the sizes reported when the
    // pictures arrive.
    f.pictures.serve("tall.png", sdk::Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    f.pictures.serve("wide.png", picture());
    json body = json::array();
    for (const char* name : {"tall.png", "wide.png"}) body.push_back({{"primary", {{"image", {{"url", f.pictures.url(name)}}}}}});
    // Built from JSON through the mapper and the builder, so the details have the shape that a
    // service's answer would give them.
    auto shareable = ZVShareableBuilder::shareable(
        ZVModelMapper::fromJson<ZVShareableResult>(json{{"id", "s2"}, {"data", {{"title", "Brisa"}, {"body", body}}}}), ZVShareableResponse{});
    auto model = std::make_shared<ZVShareableDetailViewModel>(shareable);
    auto screen = ZVShareableDetailViewController::make(model);
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto window = show(navigation);
    navigation->pushViewController(screen, false);
    screen->view()->layoutIfNeeded();
    auto& carousel = *screen->collectionView;
    // Sizes are unknown until the pictures have loaded. The layout runs on each turn of the wait
    // so that the cells, and with them the loads, keep coming.
    sdk::test::runMainQueueUntil([&] {
        screen->view()->layoutIfNeeded();
        return shareable->shareableDetails[0]->size && shareable->shareableDetails[1]->size;
    });
    // Both optionals are dereferenced from here on, so a wait that ended without them must stop
    // the test.
    ASSERT_TRUE(shareable->shareableDetails[0]->size && shareable->shareableDetails[1]->size);
    EXPECT_GT(shareable->shareableDetails[0]->size->height, shareable->shareableDetails[1]->size->height);
    carousel.layoutIfNeeded();
    const double page = carousel.bounds().height();
    ASSERT_GT(page, 0);
    for (int item : {0, 1}) {
        SCOPED_TRACE(item);
        // Without animation, so that after the layout pass the cell asked for next is there.
        carousel.scrollToItem(sdk::IndexPath::forItem(item, 0), sdk::CollectionView::ScrollPosition::centeredHorizontally, false);
        carousel.layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<ZVShareableImageCollectionCell>(carousel.cellForItem(sdk::IndexPath::forItem(item, 0)));
        ASSERT_NE(cell, nullptr);
        cell->layoutIfNeeded();
        const auto frame = cell->frame();
        const auto picture = cell->imageContainer->frame();
        // The picture's place on the page is the cell's origin plus its place inside the cell.
        const double top = frame.y() + picture.y(), bottom = frame.y() + picture.maxY();
        EXPECT_GE(top, -1e-6);
        EXPECT_LE(bottom, page + 1e-6);
        EXPECT_NEAR(top, page - bottom, 0.5);  // in the page's middle
        // The size kept for an item is 15 points larger than its picture in both directions, so 15
        // comes off before the proportions are compared.
        const auto size = *shareable->shareableDetails[static_cast<std::size_t>(item)]->size;
        EXPECT_NEAR(picture.width() / picture.height(), (size.width - 15) / (size.height - 15), 1e-6);
    }
}

TEST(ZVShareableDetailViewController, ADragPastAThirdOfAnItemCentresTheNextOneAndLessCentresItAgain) {
    Fixture f;
    json body = json::array();
    // Addresses that are none: the items keep the carousel's own size, loaded by nothing.
    for (int i = 0; i < 3; ++i) body.push_back({{"primary", {{"image", {{"url", ""}}}}}});
    auto shareable = ZVShareableBuilder::shareable(
        ZVModelMapper::fromJson<ZVShareableResult>(json{{"id", "s3"}, {"data", {{"title", "Tres"}, {"body", body}}}}), ZVShareableResponse{});
    auto screen = ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(shareable));
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto window = show(navigation);
    navigation->pushViewController(screen, false);
    screen->view()->layoutIfNeeded();
    auto& carousel = *screen->collectionView;
    carousel.layoutIfNeeded();
    // Layout attributes exist for items that have no cell at the moment, so positions are read
    // from them throughout this test.
    const auto first = carousel.layoutAttributesForItem(sdk::IndexPath::forItem(0, 0));
    ASSERT_TRUE(first.has_value());
    const double width = first->frame.width();
    ASSERT_GT(width, 0);
    // An item counts as centred when its middle is within half a point of the middle of the
    // visible part. Missing attributes count as not centred.
    auto centred = [&](int item) {
        const auto attributes = carousel.layoutAttributesForItem(sdk::IndexPath::forItem(item, 0));
        return attributes && std::abs(carousel.contentOffset().x + carousel.bounds().width() / 2 - attributes->frame.midX()) < 0.5;
    };
    struct Case {
        const char* name;
        double share;
        int expected;
    };
    // The two cases lie on either side of a third: 0.4 of an item goes on to item 1, and 0.3 falls
    // back to item 0.
    const Case cases[] = {{"40 % past the first", 0.4, 1}, {"30 % past the first", 0.3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the start, so that the second case does not begin from where the first one
        // ended.
        carousel.setContentOffset({0, 0}, false);
        carousel.simulateDrag({first->frame.minX() + c.share * width, 0});
        EXPECT_TRUE(centred(c.expected));
    }
}

TEST(ZVShareableDetailViewModel, VideoFilesAreSafeSingleNamesInTheDocumentsDirectory) {
    auto shareable = std::make_shared<ZVShareable>();
    // An id that would climb out of the folder if it were used as it stands. The dots, slashes and
    // space are dropped, which leaves "etcpasswd".
    shareable->id = "../../etc/pass wd";
    shareable->title = "../../Promo";
    ZVShareableDetailViewModel model(shareable);
    const auto path = model.localVideoPath(2);
    // The item's index is part of the name, so two videos of one shareable do not share a file.
    EXPECT_EQ(path, sdk::FileManager::documentsDirectory() + "/etcpasswd-2.mp4");
    EXPECT_EQ(path.find("Promo"), std::string::npos);
    // The model shares this shareable, so the change is seen on the next call. Without an id the
    // word "shareable" takes its place in the name.
    shareable->id.reset();
    EXPECT_EQ(model.localVideoPath(0), ZVShareableDetailViewModel::videoFolder() + "/shareable-0.mp4");
}

// Item 0 is the picture and item 1 the video, so the tests look for the video's file at
// localVideoPath(1). The video's address is fixed and has to be listed in the fixture's files to
// be downloaded.
std::shared_ptr<ZVShareable> imageAndVideo(const std::string& imageURL) {
    json body = json::array();
    body.push_back({{"primary", {{"image", {{"url", imageURL}}}}}});
    body.push_back({{"primary", {{"video", {{"url", "https://v.test/1.mp4"}}}}}});
    auto s = ZVShareableBuilder::shareable(
        ZVModelMapper::fromJson<ZVShareableResult>(json{{"id", "s1"}, {"data", {{"title", "Promo"}, {"body", body}}}}), ZVShareableResponse{});
    return s;
}

TEST(ZVShareableDetailViewController, DownloadsEachVideoToItsOwnFileAndSharesItsMedia) {
    Fixture f;
    f.pictures.serve("1.png", picture());
    f.files["https://v.test/1.mp4"] = sdk::Data{1, 2, 3, 4};
    auto model = std::make_shared<ZVShareableDetailViewModel>(imageAndVideo(f.pictures.url("1.png")));
    auto screen = ZVShareableDetailViewController::make(model);
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto window = show(navigation);
    navigation->pushViewController(screen, false);
    screen->view()->layoutIfNeeded();
    // The movie is written off the main queue; the screen knows it once its file is whole.
    sdk::test::runMainQueueUntil([&] { return !model->downloaded.empty(); });
    // One entry for two items: the picture is not downloaded as a file. The index in the path is
    // the item's place in the carousel, not a count of videos.
    EXPECT_EQ(model->downloaded, (std::vector<std::string>{model->localVideoPath(1)}));
    EXPECT_EQ(sdk::FileManager::contents(model->localVideoPath(1)), (sdk::Data{1, 2, 3, 4}));
    // The label is the id followed directly by the title: "s1" and "Promo" make "s1Promo".
    EXPECT_EQ(f.events, (std::vector<std::string>{"Shareable|Impression|s1Promo"}));
    // The cell can show the picture once the loader has it in its cache, so the test waits for
    // that before it lays out and looks.
    sdk::test::runMainQueueUntil([&] { return ZVContentImageLoader::shared().cachedImage(f.pictures.url("1.png")).has_value(); });
    screen->view()->layoutIfNeeded();
    auto imageCell = std::dynamic_pointer_cast<ZVShareableImageCollectionCell>(screen->collectionView->cellForItem(sdk::IndexPath::forItem(0, 0)));
    ASSERT_NE(imageCell, nullptr);
    ASSERT_TRUE(imageCell->shareableImage->image());
    EXPECT_FALSE(imageCell->shareableImage->image()->rgba.empty());
    screen->share();
    sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; });
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // The sheet holds the media in the carousel's order: the picture as an image, the video as a
    // path to its file.
    ASSERT_EQ(sheet->activityItems().size(), 2u);
    EXPECT_EQ(sheet->activityItems()[0].kind, sdk::ActivityItem::Kind::image);
    EXPECT_EQ(sheet->activityItems()[1].kind, sdk::ActivityItem::Kind::file);
    EXPECT_EQ(sheet->activityItems()[1].text, model->localVideoPath(1));
    EXPECT_EQ(f.events.back(), "Shareable|Share|s1Promo");
    // Ends the sheet as if the user had saved to the camera roll, which brings the confirmation
    // alert.
    sheet->finish(std::string(sdk::ActivityType::saveToCameraRoll), true);
    sdk::test::drainMainQueue();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, localized("shareable.saveToCameraRoll"));
    // The files go with the screen's view model.
    const auto file = model->localVideoPath(1);
    // The path was copied first because the model is about to go. The navigation, the screen and
    // the model each hold on to the files' owner, so the three must let go before the file can be
    // expected to disappear.
    navigation->popViewController(false);
    screen.reset();
    model.reset();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(sdk::FileManager::fileExists(file));
}

TEST(ZVShareableVideoCollectionCell, ADownloadedVideoShowsItsFirstFrameUnderThePlaySymbolBeforePlaying) {
    Fixture f;
    f.pictures.serve("1.png", picture());
    const auto movie = sdk::test::makeTempDir("shareable-movie") + "/clip.mp4";
    // A real movie is needed here, unlike the few loose bytes of the other tests, because the
    // player has to read a frame from it.
    ASSERT_TRUE(sdk::video::writeTestMovie(movie, 32, 48, 10, 10, 0));
    const auto bytes = sdk::FileManager::contents(movie);
    ASSERT_TRUE(bytes);
    f.files["https://v.test/1.mp4"] = *bytes;
    auto model = std::make_shared<ZVShareableDetailViewModel>(imageAndVideo(f.pictures.url("1.png")));
    auto screen = ZVShareableDetailViewController::make(model);
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto window = show(navigation);
    navigation->pushViewController(screen, false);
    screen->view()->layoutIfNeeded();
    std::shared_ptr<ZVShareableVideoCollectionCell> cell;
    // The cell is fetched again on each turn, as a layout may replace it, and the wait ends when
    // it has a player layer.
    sdk::test::runMainQueueUntil([&] {
        screen->view()->layoutIfNeeded();
        cell = std::dynamic_pointer_cast<ZVShareableVideoCollectionCell>(
            screen->collectionView->cellForItem(sdk::IndexPath::forItem(1, 0)));
        return cell && cell->videoPlayerLayer;
    });
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->videoPlayerLayer, nullptr);
    cell->layoutIfNeeded();
    // A reference into the cell's layer, good until the cell is reused further down.
    const auto& layer = *cell->videoPlayerLayer;
    EXPECT_EQ(layer.superlayer(), cell->playerView->layer());
    EXPECT_EQ(layer.player(), cell->videoPlayer);
    EXPECT_EQ(layer.videoGravity(), sdk::PlayerLayer::resizeAspect);
    EXPECT_EQ(layer.frame(), cell->playerView->bounds());
    EXPECT_GT(cell->playerView->bounds().width(), 0);
    // Not playing yet: the first frame is shown once the movie has been read (off the main
    // queue), the play symbol above it.
    EXPECT_EQ(cell->videoPlayer->rate(), 0);
    // Waits for the status to leave unknown in either direction, so a movie that cannot be read is
    // reported by the next check and not as a wait that ran out.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return cell->videoPlayer->status() != sdk::PlayerItem::Status::unknown; }));
    EXPECT_EQ(cell->videoPlayer->status(), sdk::PlayerItem::Status::readyToPlay);
    ASSERT_TRUE(layer.contents);
    EXPECT_FALSE(layer.contents->isEmpty());
    // Exactly one frame: the picture is there without the movie having run.
    EXPECT_EQ(layer.framesShown(), 1);
    EXPECT_FALSE(cell->playImage->isHidden());
    EXPECT_GT(cell->playImage->layer()->zPosition, layer.zPosition);
    EXPECT_EQ(cell->accessibilityValue, "ready");
    // A reused cell lets its player and its picture go.
    cell->prepareForReuse();
    // The checks go through the cell again; the layer reference taken above must not be used once
    // the cell has let the layer go.
    EXPECT_EQ(cell->videoPlayerLayer, nullptr);
    EXPECT_TRUE(cell->playerView->layer()->sublayers().empty());
}

// The alert a share's media that cannot be had shows in place of the sheet, or nothing.
std::shared_ptr<sdk::AlertController> shareAlert(const std::shared_ptr<ZVShareableDetailViewController>& screen) {
    // The cast gives null both when nothing is presented and when another kind of screen is, so a
    // share sheet does not pass for an alert.
    return std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
}

// Checks the alert's title, text and single "Ok". An assertion that fails in here ends this helper
// and not the calling test, which goes on with its next line.
void expectShareAlert(const std::shared_ptr<ZVShareableDetailViewController>& screen, const std::string& message) {
    auto alert = shareAlert(screen);
    ASSERT_NE(alert, nullptr) << "presented: " << (screen->presentedViewController() ? "another screen" : "nothing");
    EXPECT_EQ(alert->title(), "Zodod");
    EXPECT_EQ(alert->message, message);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "Ok");
}

TEST(ZVShareableDetailViewController, AnImageThatCannotBeHadOpensNoSheetSaysNothingAndStillReportsTheShare) {
    Fixture f;
    // The video can be downloaded and the picture is not served, so the picture alone stands in
    // the share's way.
    f.files["https://v.test/1.mp4"] = sdk::Data{1};
    auto model = std::make_shared<ZVShareableDetailViewModel>(imageAndVideo(f.pictures.url("1.png")));
    auto screen = ZVShareableDetailViewController::make(model);
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    screen->view()->layoutIfNeeded();
    // Waits for the video first; otherwise the tap would meet a missing video as well.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !model->downloaded.empty(); }));
    ASSERT_TRUE(sdk::finder::tap(screen->shareButton()));
    // The picture's answer reaches every waiter in turn: once this one has it, the share has too.
    bool answered = false;
    ZVContentImageLoader::shared().load(f.pictures.url("1.png"), [&](std::optional<sdk::Image> image) {
        EXPECT_FALSE(image);
        answered = true;
    });
    sdk::test::runMainQueueUntil([&] { return answered; });
    sdk::test::drainMainQueue();
    EXPECT_TRUE(answered);
    // The share is abandoned: no sheet and no message.
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // The share is counted at the tap, whatever comes of it.
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "Shareable|Share|s1Promo"), 1);
    // An image whose address is none abandons it too, before anything is fetched.
    auto bare = std::make_shared<ZVShareableDetailViewModel>(imageAndVideo("no es una dirección"));
    // A second screen in the same fixture, so its event is added to the first one's.
    auto other = ZVShareableDetailViewController::make(bare);
    auto otherWindow = show(std::make_shared<sdk::NavigationController>(other));
    other->view()->layoutIfNeeded();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !bare->downloaded.empty(); }));
    ASSERT_TRUE(sdk::finder::tap(other->shareButton()));
    sdk::test::drainMainQueue();
    EXPECT_EQ(other->presentedViewController(), nullptr);
    // Two in total, one for each of the two taps.
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "Shareable|Share|s1Promo"), 2);
}

// One video as item 0. Without an address the "url" key is left out altogether, which is not the
// same as an empty text.
std::shared_ptr<ZVShareable> videoAt(const std::optional<std::string>& address) {
    json video = json::object();
    if (address) video["url"] = *address;
    json body = json::array({{{"primary", {{"video", video}}}}});
    return ZVShareableBuilder::shareable(
        ZVModelMapper::fromJson<ZVShareableResult>(json{{"id", "s2"}, {"data", {{"title", "Lanzamiento"}, {"body", body}}}}),
        ZVShareableResponse{});
}

// The tap on "Compartir" while the video's file is not there: its download over the loopback
// dropped, answered with an error page, still on its way, or never started for want of an
// address. The spinner keeps turning, and the tap says why there is no sheet rather than doing
// nothing; the share is reported all the same, once.
TEST(ZVShareableDetailViewController, ShareWithoutTheVideosFileSaysWhyAndReportsTheShare) {
    // A length of a movie announced, a few bytes sent, then the connection dropped.
    sdk::test::RawServer dropping("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: 100000\r\n\r\nabc",
                                  sdk::test::RawServer::Ending::reset);
    // The servers live outside the loop, so their addresses stay good for the whole table of
    // cases.
    sdk::test::LocalServer server;
    // The error page has a body, which must not be taken for a movie and written to the video's
    // file.
    server.route("GET", "/gone.mp4", sdk::test::CannedResponse::text("not here", 404));
    // Answers only after the test (cut short as the server stops).
    sdk::test::CannedResponse late = sdk::test::CannedResponse::text("late");
    // Far longer than the test runs, so the download is certain to be unfinished at the tap.
    late.delaySeconds = 60;
    server.route("GET", "/late.mp4", late);
    struct Case {
        std::string name;
        std::optional<std::string> address;
        std::string message;  // its key
        bool settles;         // the download ends (or never starts) before the tap
    };
    const std::vector<Case> cases = {
        {"dropped connection", dropping.url("http", "/lanzamiento.mp4"), "shareable.videoFailed", true},
        {"error page", server.url("/gone.mp4"), "shareable.videoFailed", true},
        {"no address", std::nullopt, "shareable.videoFailed", true},
        {"still on its way", server.url("/late.mp4"), "shareable.videoDownloading", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // The server is shared by the cases, so the wait below looks for an increase and not for a
        // fixed number.
        const auto requestsBefore = server.requestCount();
        // The application's own download, over the URL session.
        ZVContentEnvironment real;
        // A second environment, reset to its own defaults, lends its downloadFile to the shared
        // one in place of the fixture's fake. The fixture's destructor resets the shared
        // environment afterwards.
        real.reset();
        ZVContentEnvironment::shared().downloadFile = real.downloadFile;
        auto model = std::make_shared<ZVShareableDetailViewModel>(videoAt(c.address));
        auto screen = ZVShareableDetailViewController::make(model);
        auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        auto window = show(navigation);
        navigation->pushViewController(screen, false);
        screen->view()->layoutIfNeeded();
        // The cases need different waits. A settled one is recorded as failed for item 0, the
        // missing address included. The unfinished one has no end to wait for, so the request's
        // arrival at the server shows that the download is under way.
        if (c.settles) {
            ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
                const auto it = model->videoDownloads.find(0);
                return it != model->videoDownloads.end() && it->second.state == ZVShareableDetailViewModel::VideoDownload::failed;
            }));
        } else {
            ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() > requestsBefore; }));
            sdk::test::drainMainQueue();
        }
        auto cell = std::dynamic_pointer_cast<ZVShareableVideoCollectionCell>(screen->collectionView->cellForItem(sdk::IndexPath::forItem(0, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->loader->isAnimating());
        EXPECT_EQ(cell->videoPlayer, nullptr);
        // A download cut off after a few bytes must not leave a partial file, which would
        // otherwise look like a finished one.
        EXPECT_FALSE(sdk::FileManager::fileExists(model->localVideoPath(0)));
        ASSERT_TRUE(sdk::finder::tap(screen->shareButton()));
        sdk::test::drainMainQueue();
        EXPECT_EQ(std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController()), nullptr);
        // The case holds the key of the message, and the text is looked up here.
        expectShareAlert(screen, localized(c.message));
        EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "Shareable|Share|s2Lanzamiento"), 1);
        // Its "Ok" closes it and leaves the screen as it was.
        ASSERT_TRUE(shareAlert(screen)->tapAction("Ok"));
        // After the alert has gone the screen must still be on top: closing it does not go back.
        sdk::test::drainMainQueue();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        EXPECT_EQ(navigation->topViewController(), screen);
    }
    EXPECT_EQ(cases.size(), 4u);
}

// A video further along the carousel than the screen has shown has not been downloaded yet:
// "Compartir" starts its download and says it is on its way; once it is in, the sheet opens.
TEST(ZVShareableDetailViewController, ShareStartsTheDownloadOfAVideoNotShownYet) {
    Fixture f;
    f.pictures.serve("1.png", picture());
    f.files["https://v.test/3.mp4"] = sdk::Data{5, 6, 7};
    json body = json::array();
    // Two pictures come before the video, which puts it at index 2, outside what the carousel
    // shows at first.
    body.push_back({{"primary", {{"image", {{"url", f.pictures.url("1.png")}}}}}});
    body.push_back({{"primary", {{"image", {{"url", f.pictures.url("1.png")}}}}}});
    body.push_back({{"primary", {{"video", {{"url", "https://v.test/3.mp4"}}}}}});
    auto shareable = ZVShareableBuilder::shareable(
        ZVModelMapper::fromJson<ZVShareableResult>(json{{"id", "s4"}, {"data", {{"title", "Kit"}, {"body", body}}}}), ZVShareableResponse{});
    auto model = std::make_shared<ZVShareableDetailViewModel>(shareable);
    auto screen = ZVShareableDetailViewController::make(model);
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    screen->view()->layoutIfNeeded();
    sdk::test::drainMainQueue();
    // The test's premise: the video has no cell yet, and nothing has been fetched for it. Should
    // the carousel ever show three items at once, the test stops here.
    ASSERT_EQ(screen->collectionView->cellForItem(sdk::IndexPath::forItem(2, 0)), nullptr);
    ASSERT_TRUE(f.downloads.empty());
    ASSERT_TRUE(sdk::finder::tap(screen->shareButton()));
    // Checked straight after the tap, before the queue runs, so the download cannot have finished
    // yet.
    expectShareAlert(screen, localized("shareable.videoDownloading"));
    EXPECT_EQ(f.downloads, std::vector<std::string>{"https://v.test/3.mp4"});
    // Waits for the file itself, then drains the queue so that the model learns of it before the
    // second tap.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return sdk::FileManager::fileExists(model->localVideoPath(2)); }));
    sdk::test::drainMainQueue();
    // The alert has to be closed first, since the second tap looks for the sheet as the presented
    // controller.
    ASSERT_TRUE(shareAlert(screen)->tapAction("Ok"));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(screen->shareButton()));
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController()) != nullptr; }));
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    ASSERT_EQ(sheet->activityItems().size(), 3u);
    EXPECT_EQ(sheet->activityItems()[2].kind, sdk::ActivityItem::Kind::file);
    EXPECT_EQ(sheet->activityItems()[2].text, model->localVideoPath(2));
    // Both taps are reported, the one that met the alert and the one that opened the sheet.
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "Shareable|Share|s4Kit"), 2);
}

// A shareable with nothing in it (a story not found among the cycle's) opens no sheet and says
// nothing; the share is reported all the same.
TEST(ZVShareableDetailViewController, AShareableWithNothingInItOpensNoSheetAndSaysNothing) {
    Fixture f;
    // An empty body gives a shareable without details, so there is neither a picture nor a video
    // to wait for.
    auto empty = ZVShareableBuilder::shareable(
        ZVModelMapper::fromJson<ZVShareableResult>(json{{"id", "s3"}, {"data", {{"title", "Vacia"}, {"body", json::array()}}}}),
        ZVShareableResponse{});
    auto screen = ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(empty));
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    screen->view()->layoutIfNeeded();
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(screen->shareButton()));
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "Shareable|Share|s3Vacia"), 1);
}

TEST(ZVShareableDetailViewController, TheEditedImageGoesBackPastTheVisorOrOneStep) {
    Fixture f;
    sdk::Image image;
    image.pixelWidth = 2;
    image.pixelHeight = 2;
    image.rgba.assign(16, 255);
    // The number of controllers under the screen. With 3 below, the stack is 4 high and going back
    // leaves 2: the screen and the controller under it both go. With 1 below there is just the
    // root to return to, so 1 is left.
    for (std::size_t below : {3u, 1u}) {
        SCOPED_TRACE(below);
        auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        auto window = show(navigation);
        // Starts at 1 because the navigation's root already counts as one of the controllers
        // below.
        for (std::size_t i = 1; i < below; ++i) navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
        auto screen = ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(image));
        navigation->pushViewController(screen, false);
        sdk::test::drainMainQueue();
        EXPECT_EQ(screen->collectionView->numberOfItems(0), 1);
        screen->backAction();
        sdk::test::drainMainQueue();
        EXPECT_EQ(navigation->viewControllers().size(), below == 3 ? 2u : 1u);
    }
}

// Two tabs or more: the strip stands 56 points high across the top of the container, under the
// navigation bar, casting its shadow band along its bottom edge, and the pages fill the rest
// under it; a tap on the second tab brings its page.
TEST(ZVShareableContainerViewController, TheTabStripCastsItsShadowOverThePagesUnderIt) {
    Fixture f;
    sdk::test::ScopedManualClock clock;
    auto container = std::make_shared<ZVShareableContainerViewController>();
    // The tabs are put into the model before the container is shown, so its view is built with two
    // of them and needs no stored menu.
    container->containerModel->tabsContainer = std::make_shared<ZVTabsContainer>(
        "Historias", std::nullopt,
        std::vector<std::shared_ptr<ZVTabProtocol>>{std::make_shared<ZVTab>("Imperdibles", "x", nullptr),
                                                    std::make_shared<ZVTab>("Promociones", "y", nullptr)});
    auto navigation = std::make_shared<sdk::NavigationController>(container);
    auto window = show(navigation);
    clock.advance(1);
    container->view()->layoutIfNeeded();
    EXPECT_EQ(container->title(), "Historias");
    auto strip = container->tabBar()->view();
    ASSERT_EQ(strip->superview(), container->view());
    const auto bounds = container->view()->bounds();
    const auto frame = strip->frame();
    EXPECT_EQ(frame.x(), 0);
    // The strip starts where the navigation bar ends, which the container knows as its top
    // safe-area inset.
    EXPECT_EQ(frame.y(), container->view()->safeAreaInsets().top);
    EXPECT_EQ(frame.width(), bounds.width());
    EXPECT_EQ(frame.height(), 56);
    ASSERT_TRUE(strip->layer()->shadowPath.has_value());
    // The shadow's outline is a thin band from 55 to 57, two points high, lying across the strip's
    // bottom edge at 56.
    const auto& band = strip->layer()->shadowPath->segments;
    // At least four segments: the corners are checked, and a closing segment may follow them.
    ASSERT_GE(band.size(), 4u);
    EXPECT_EQ(band[0].point, (sdk::Point{0, 55}));
    EXPECT_EQ(band[1].point, (sdk::Point{0, 57}));
    EXPECT_EQ(band[2].point, (sdk::Point{bounds.width(), 57}));
    EXPECT_EQ(band[3].point, (sdk::Point{bounds.width(), 55}));
    EXPECT_EQ(strip->layer()->shadowOpacity, 1);
    // Clipping would cut off the part of the shadow that falls outside the strip.
    EXPECT_FALSE(strip->clipsToBounds());
    const auto pages = container->page()->view()->frame();
    // The pages start exactly at the strip's lower edge, so the shadow falls on them without a gap
    // or an overlap.
    EXPECT_EQ(pages.y(), frame.maxY());
    EXPECT_EQ(pages.width(), bounds.width());
    EXPECT_EQ(pages.maxY(), bounds.height());
    EXPECT_FALSE(navigation->navigationBar()->layer()->shadowOpacity > 0);

    // The strip's cells must be laid out before one of them can be tapped.
    container->tabBar()->collectionView->layoutIfNeeded();
    ASSERT_TRUE(container->tabBar()->collectionView->userSelectItem({0, 1}));
    // Lets the change of page finish on the manual clock, so the offset below is the final one.
    clock.advance(1);
    EXPECT_EQ(container->indexForNotifications, 1);
    // The second page lies one container width to the right.
    EXPECT_DOUBLE_EQ(container->page()->pageView()->contentOffset().x, bounds.width());
}

// A shareable for the visor with a single detail that has a text and no address of a picture, so
// showing it needs no download.
std::shared_ptr<ZVShareable> withText() {
    auto shareable = std::make_shared<ZVShareable>();
    shareable->id = "e1";
    auto detail = std::make_shared<ZVShareableDetail>();
    detail->atributedText = {ZVAtributedText{"Arriba", "Zodod Sans", "Center", "Top", "#8A1C4A"}};
    shareable->shareableDetails.push_back(detail);
    return shareable;
}

// The back button of the edited image and of the image visor, on the bar's left: the "back"
// picture of the application's pictures and "histories-edition-back", the title 4 points off the
// picture, in a button 60 x 40; a tap goes back (past the visor from the edited image, one step
// from the visor). The edited image's screen turns its navigation's view white as it appears.
TEST(ZVShareableBackButtons, TheBackPictureAndTitleInASixtyByFortyButtonThatGoesBack) {
    Fixture f;
    sdk::Image edited;
    edited.pixelWidth = 2;
    edited.pixelHeight = 2;
    edited.rgba.assign(16, 255);
    struct Case {
        const char* name;
        std::function<std::shared_ptr<sdk::ViewController>()> make;
        const char* identifier;
        // The stack is 3 high at the tap. The edited image goes back past the controller under it
        // and leaves 1; the visor takes one step and leaves 2.
        std::size_t leftAfterTap;
        bool whitensTheNavigation;
    };
    const Case cases[] = {
        {"the edited image", [&] { return ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(edited)); },
         "shareable.back", 1, true},
        {"the image visor",
         [] {
             auto visor = std::make_shared<ZVImageVisorViewController>();
             visor->baseViewModel = std::make_shared<ZVImageVisorViewModel>(withText());
             return std::static_pointer_cast<sdk::ViewController>(visor);
         },
         "visor.back", 2, false},
    };
    // The picture must be in the bundle, or the button could not show it and the checks on its
    // image would fail for another reason.
    ASSERT_TRUE(sdk::image::bundledSize("back").has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        // A starting colour other than white, so that the screen that turns it white can be told
        // from the one that leaves it.
        const auto grey = sdk::Color::hex("#F8F8F8");
        navigation->view()->setBackgroundColor(grey);
        auto window = show(navigation);
        // A plain controller between the root and the screen, in the place the visor has under the
        // edited image.
        navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
        auto screen = c.make();
        navigation->pushViewController(screen, false);
        sdk::test::drainMainQueue();
        auto bar = navigation->navigationBar();
        // The bar is brought up to date with the new top controller's items before the button is
        // looked up and measured in it.
        bar->refresh();
        window->layoutIfNeeded();
        auto back = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(bar, c.identifier));
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(screen->navigationItem().leftBarButtonItems.size(), 1u);
        // The button found in the bar is the very object the screen supplied as its bar item, and
        // not a copy made by the bar.
        EXPECT_EQ(screen->navigationItem().leftBarButtonItems[0]->customView, back);
        EXPECT_EQ(back->buttonType(), sdk::Button::Type::system);
        ASSERT_TRUE(back->image().has_value());
        EXPECT_EQ(back->image()->assetName, "back");
        EXPECT_EQ(back->title(), localized("histories-edition-back"));
        EXPECT_EQ(back->titleEdgeInsets.left, 4);
        EXPECT_EQ(back->frame().size, (sdk::Size{60, 40}));
        EXPECT_GE(back->frame().x(), 0);
        // Within the left half of the bar, with its exact margin left open.
        EXPECT_LE(back->frame().maxX(), bar->bounds().width() / 2);
        EXPECT_EQ(screen->title(), localized("histories-edition-title"));
        // Checked before the tap, while the screen is still the one on show.
        EXPECT_EQ(navigation->view()->backgroundColor(), c.whitensTheNavigation ? sdk::Color::whiteColor() : grey);
        EXPECT_TRUE(sdk::finder::tap(back));
        sdk::test::drainMainQueue();
        EXPECT_EQ(navigation->viewControllers().size(), c.leftAfterTap);
    }
}

}  // namespace
}  // namespace Zadovov::zv_shareable_screens_test
