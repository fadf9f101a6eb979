// ZVThemeTest.cpp — the camera frames: the reply's mapping into themes, the strip's view model
// (its two requests, the first theme chosen without a tap, the selection, the failures) and the
// strip screen with its 68-point cells framed in white when chosen.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>

#include "ContentTestSupport.h"
#include "features/content/ZVContentEnvironment.h"
#include "features/content/camera/ZVThemeViewController.h"
#include "features/content/media/ZVContentImageLoader.h"
#include "platform/rest/encoding/ZVEndpoint.h"

namespace Zadovov::zv_theme_test {
namespace {

using content_test::FakeContentService;

// Three shapes of result: t1 is complete, t2 has no overlay, and t3 has an overlay without
// dimensions. The builder's test reads this reply directly and Fixture serves it to the view
// model, so the ids and their order matter to both.
nlohmann::json threeThemes() {
    return nlohmann::json::parse(R"({"results": [
        {"id": "t1", "lang": "es-ar", "data": {"thumb": {"url": "https://img.test/1.png", "dimensions": {"width": 68, "height": 68}},
                                               "overlay": {"url": "https://img.test/o1.png", "dimensions": {"width": 540, "height": 960}}}},
        {"id": "t2", "data": {"thumb": {"url": "https://img.test/2.png"}}},
        {"id": "t3", "data": {"thumb": {"url": "https://img.test/3.png"}, "overlay": {"url": "https://img.test/o3.png"}}}]})");
}

// Points the shared environment at a fake service for the length of one test. The environment and
// the image loader are process-wide, so both are reset on the way in and on the way out; otherwise
// a closure or a cached image could reach the next test.
struct Fixture {
    std::shared_ptr<FakeContentService> service = std::make_shared<FakeContentService>();
    // Themes in the order the view model reported them, one entry per report, so the size counts
    // choices, including repeated ones.
    std::vector<ZVTheme> chosen;
    Fixture() {
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
        // The closure holds its own copy of the shared pointer, so the environment and the test
        // use the same fake, and a test may still change its replies after the fixture is built.
        ZVContentEnvironment::shared().contentService = [s = service] { return s; };
        // Each download ends without data, and on a later turn of the main queue rather than
        // inside the call, so no test touches the network.
        ZVContentEnvironment::shared().downloadFile = [](const std::string&, std::function<void(std::optional<sdk::Data>)> done) {
            sdk::DispatchQueue::main().async([done] { done(std::nullopt); });
        };
        service->master = FakeContentService::masterWith("REF");
        service->reply = threeThemes();
    }
    ~Fixture() {
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
    }
    // The callback captures the fixture by address, so the fixture must outlive the model. The
    // tests declare it first, which makes it the last to be destroyed.
    std::shared_ptr<ZVThemeViewModel> model() {
        return std::make_shared<ZVThemeViewModel>([this](const ZVTheme& theme) { chosen.push_back(theme); });
    }
};

TEST(ZVThemeBuilder, KeepsEveryResultInOrderAndLeavesMissingImagesEmpty) {
    // No response at all gives an empty list.
    EXPECT_TRUE(ZVThemeBuilder::build(std::nullopt).empty());
    const auto themes = ZVThemeBuilder::build(ZVThemeResponse::fromJSON(threeThemes()));
    ASSERT_EQ(themes.size(), 3u);
    EXPECT_EQ(themes[0].id, "t1");
    EXPECT_EQ(themes[0].thumb.url, "https://img.test/1.png");
    EXPECT_EQ(themes[0].overlay.url, "https://img.test/o1.png");
    ASSERT_TRUE(themes[0].overlay.dimension);
    EXPECT_EQ(themes[0].overlay.dimension->width, 540);
    EXPECT_EQ(themes[0].overlay.dimension->height, 960);
    // No overlay: the theme stays, its overlay address empty.
    EXPECT_EQ(themes[1].id, "t2");
    EXPECT_FALSE(themes[1].overlay.url);
    EXPECT_FALSE(themes[1].overlay.dimension);
    // Results without data or with the wrong types are kept too.
    const auto odd = ZVThemeBuilder::build(ZVThemeResponse::fromJSON(nlohmann::json::parse(R"({"results": [{}, {"id": 4, "data": "x"}]})")));
    // A field of the wrong type counts as a missing one: {} and {"id": 4, "data": "x"} both become
    // a default theme, and neither is dropped.
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[0], ZVTheme{});
    EXPECT_EQ(odd[1], ZVTheme{});
    EXPECT_TRUE(ZVThemeBuilder::build(ZVThemeResponse::fromJSON(nlohmann::json::parse(R"({"results": "none"})"))).empty());
}

TEST(ZVThemeViewModel, AsksForTheFramesWithTheMasterRefAndChoosesTheFirstWithoutATap) {
    Fixture f;
    auto model = f.model();
    int loaded = 0;
    // Checks the order of the two callbacks: the loaded event comes first, while no theme has been
    // reported yet.
    model->onThemesDidLoad = [&] {
        ++loaded;
        EXPECT_TRUE(f.chosen.empty());
    };
    model->fetchThemes();
    sdk::test::drainMainQueue();
    ASSERT_EQ(f.service->searches.size(), 1u);
    EXPECT_EQ(f.service->searches[0].first, ZVEndpoint::cameraFiltersSearch);
    // Comparing with a filter that has only the ref set also shows that the request carried no
    // other criteria.
    ZVPrismicRequestFilter onlyRef;
    onlyRef.masterRef = "REF";
    EXPECT_EQ(f.service->searches[0].second, onlyRef);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(model->themes.size(), 3u);
    ASSERT_EQ(model->themesCellViewModels.size(), 3u);
    ASSERT_EQ(model->themesCellType.size(), 3u);
    // Both lists lead to the same cell view model at each index, so a selection made through one
    // is seen through the other.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(model->themesCellType[i].cellViewModel(), model->themesCellViewModels[i]);
    ASSERT_EQ(f.chosen.size(), 1u);
    EXPECT_EQ(f.chosen[0].id, "t1");
    EXPECT_EQ(model->currentSelected, (sdk::IndexPath{0, 0}));
    EXPECT_TRUE(model->themesCellViewModels[0]->selected);
    // In the brace form the second number is the item: {0, 2} is the third theme. Selecting it
    // must also clear the mark on the first, since select moves the one selection.
    model->select(sdk::IndexPath{0, 2});
    EXPECT_FALSE(model->themesCellViewModels[0]->selected);
    EXPECT_TRUE(model->themesCellViewModels[2]->selected);
    EXPECT_EQ(model->currentSelected, (sdk::IndexPath{0, 2}));
}

// A request that fails is reported once. A root without a ref stops before the search and reports
// nothing, and an empty reply is an ordinary answer, so it reports nothing either.
TEST(ZVThemeViewModel, FailuresReportAndARefLessRootOrAnEmptyReplyChoosesNothing) {
    // The middle fields set up the fake; the last two are the expected number of failure callbacks
    // and of searches sent. When masterAnswers is false, ref is not read.
    struct Case {
        const char* name;
        bool masterAnswers;
        std::optional<std::string> ref;
        bool searchFails;
        bool emptyReply;
        int failures;
        std::size_t searches;
    };
    const Case cases[] = {
        {"root fails", false, std::nullopt, false, false, 1, 0},
        {"root without a ref", true, std::nullopt, false, false, 0, 0},
        {"search fails", true, std::string("REF"), true, false, 1, 1},
        {"no documents", true, std::string("REF"), false, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, since the recorded searches would otherwise add up from one
        // case to the next.
        Fixture f;
        f.service->master = c.masterAnswers ? std::optional<ZVPrismicMaster>(FakeContentService::masterWith(c.ref)) : std::nullopt;
        f.service->failSearch = c.searchFails;
        if (c.emptyReply) f.service->reply = nlohmann::json::parse(R"({"results": []})");
        auto model = f.model();
        int failures = 0;
        model->onThemesLoadFailed = [&] { ++failures; };
        model->fetchThemes();
        sdk::test::drainMainQueue();
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(f.service->searches.size(), c.searches);
        EXPECT_TRUE(f.chosen.empty());
        EXPECT_TRUE(model->themes.empty());
    }
}

// Gives null when there is no cell at that item or when it is of another class, so a caller checks
// it before reading the cell.
std::shared_ptr<ZVThemeCollectionViewCell> cellAt(ZVThemeViewController& screen, int item) {
    return std::dynamic_pointer_cast<ZVThemeCollectionViewCell>(screen.collectionView()->cellForItem(sdk::IndexPath::forItem(item, 0)));
}

// Both conditions must hold: a border of 2 in another colour does not count as the chosen frame.
bool framed(const ZVThemeCollectionViewCell& cell) {
    return cell.layer()->borderWidth == 2 && cell.layer()->borderColor == sdk::Color::whiteColor();
}

TEST(ZVThemeViewController, ShowsSquareCellsFramesTheChosenOneAndReportsEachTap) {
    Fixture f;
    auto screen = std::make_shared<ZVThemeViewController>();
    // Set before the window brings the screen up, because a screen that has no view model by then
    // makes its own, as the last test shows.
    screen->baseViewModel = f.model();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->view()->setFrame({0, 0, 390, 92});
    sdk::test::drainMainQueue();
    screen->view()->layoutIfNeeded();
    ASSERT_EQ(f.chosen.size(), 1u);
    EXPECT_EQ(f.chosen[0].id, "t1");
    auto strip = screen->collectionView();
    EXPECT_EQ(strip->numberOfItems(0), 3);
    EXPECT_FALSE(strip->showsHorizontalScrollIndicator);
    // Of the 92 points 18 are kept free, which leaves the strip 74, enough for one row of 68-point
    // cells.
    EXPECT_NEAR(strip->frame().height(), 92 - 18, 1e-9);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto cell = cellAt(*screen, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_DOUBLE_EQ(cell->frame().width(), 68);
        EXPECT_DOUBLE_EQ(cell->frame().height(), 68);
        EXPECT_DOUBLE_EQ(cell->layer()->cornerRadius, 10);
        EXPECT_TRUE(cell->layer()->masksToBounds);
        EXPECT_EQ(framed(*cell), i == 0);
    }
    // The first cell starts 10 points in, and the next follows after its width and a gap of 5: 10
    // + 68 + 5 = 83.
    EXPECT_DOUBLE_EQ(cellAt(*screen, 0)->frame().minX(), 10);
    EXPECT_DOUBLE_EQ(cellAt(*screen, 1)->frame().minX(), 10 + 68 + 5);
    ASSERT_TRUE(strip->userSelectItem(sdk::IndexPath::forItem(2, 0)));
    screen->view()->layoutIfNeeded();
    // The tap adds a second report to the one made on loading, and the white frame moves from the
    // first cell to the third.
    ASSERT_EQ(f.chosen.size(), 2u);
    EXPECT_EQ(f.chosen[1].id, "t3");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(framed(*cellAt(*screen, i)), i == 2) << i;
    // The chosen cell again reports the same theme again.
    ASSERT_TRUE(strip->userSelectItem(sdk::IndexPath::forItem(2, 0)));
    ASSERT_EQ(f.chosen.size(), 3u);
    EXPECT_EQ(f.chosen[2].id, "t3");
}

TEST(ZVThemeViewController, WithoutAThemeViewModelTheStripMakesItsOwnAndStaysEmptyOnFailure) {
    Fixture f;
    // With no master to give, the fake makes the root request fail, so the strip never gets any
    // themes.
    f.service->master.reset();
    auto screen = std::make_shared<ZVThemeViewController>();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    ASSERT_NE(screen->viewModel(), nullptr);
    // The view model the screen makes for itself has no callback to report a chosen theme to.
    EXPECT_FALSE(screen->viewModel()->pressedThemeButton);
    EXPECT_EQ(screen->collectionView()->numberOfItems(0), 0);
}

}  // namespace
}  // namespace Zadovov::zv_theme_test
