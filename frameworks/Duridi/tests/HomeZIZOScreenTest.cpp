// HomeZIZOScreenTest.cpp — the branded home built by its factory against the local back end and
// driven like a user: brand rows and the consultant row, the cycle card in gold, covers, see-all,
// context menus, the cache kept apart from the standard home's, and the public row cell itself.
#include <Duridi/HomeZIZOViewController.h>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "DuridiTestSupport.h"
#include "HomeScreenSupport.h"
#include "HomeTestSupport.h"

namespace homezizo_screen_test {

using namespace Duridi;
using namespace DuridiTest::Screens;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Builds the branded home with its factory, shows it in a window and drives it against the local
// back end, with recorders in place of destinations, shares, downloads, analytics and performance.
// SetUp clears the stored reply and installs the recorders in the shared settings. A test then
// calls configure, open and waitForRows, in that order, before it reaches for cells with row.
// close takes the screen down and waits for its traces, which lets a test open a second home over
// the same cache. The row numbers come from reply: 0 and 1 are the brands, 2 is the consultant.
class HomeZIZOScreenTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        // The stored reply outlives a single test. If one were left within its lifetime, the
        // screen would show it and send no request, and the answers queued by open would stay
        // unused.
        for (auto key : {HomeContentCache::contentKey, HomeContentCache::dateKey, HomeContentCache::userIdKey}) {
            sdk::UserDefaults::standard().removeObject("rovada_storage_" + std::string(key));
        }
        remote = std::make_shared<DuridiTest::RemoteValues>();
        // The list is JSON inside a text, as a remote value would deliver it.
        remote->values["ri_brand_sections"] = R"(["ZODOD","VIVOZI"])";
        remote->values["ri_home_content_cache_time"] = "30";
        // The settings are shared by the whole process, so the remote values and recorders have to
        // be in place before a screen is built.
        DuridiSettings::shared().toggleSettings = std::make_shared<RovadaCore::ToggleSettings>(remote);
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
    }
    void TearDown() override {
        // Comes first, while the back end and the shared settings that a running request or trace
        // may use are still there.
        close();
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }
    void close() {
        window.reset();
        navigation.reset();
        screen.reset();
        // A trace can end on its request's own queue after the screen has gone, so closing waits
        // for the traces and then lets the remaining main queue work run.
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
        sdk::test::drainMainQueue();
    }

    // Two brand groups and one consultant magazine make three rows. Zodod has a configuration, a
    // cover and a badge; Vivozi has a null configuration and two magazines without covers, so both
    // the full and the sparse form are decoded.
    json reply() const {
        // Covers are served by the local back end as well, so loading them needs no outside
        // network.
        const auto cover = backend.baseURL() + "/covers/";
        return {{"data",
                 {{"magazinesByBrand",
                   json::array({{{"brand", "ZODOD"},
                                 {"configuration", {{"color", "#F47920"}, {"headerTitle", "Zodod"}, {"linkMoreTitle", "Ver mais"}}},
                                 {"magazines", json::array({{{"id", "z-1"}, {"name", "Zodod 05"}, {"coverUrl", cover + "z-1.jpg"},
                                                             {"badge", {{"text", "Novo"}}}}})}},
                                {{"brand", "VIVOZI"},
                                 {"configuration", nullptr},
                                 {"magazines", json::array({{{"id", "v-1"}, {"name", "Vivozi 05"}},
                                                            {{"id", "v-2"}, {"name", "Vivozi 06"}}})}}})},
                  {"magazines", {{"consultantMagazines", json::array({{{"id", "c-1"}, {"name", "Minha Zodod 05"}}})}}},
                  {"shortcuts", json::array()}}}};
    }

    // Takes the factory as a parameter so that one helper opens either home. Pass false for answer
    // when the test has queued its own reply, wants the back end's default one, or expects no
    // request.
    template <class Factory>
    void open(Factory factory, bool answer = true) {
        // Queued before the screen exists, so the reply is ready whenever the screen sends its
        // request.
        if (answer) backend.queueGatewayAnswers(json::array({{{"status", 200}, {"body", reply().dump()}}}));
        HomeSceneParts parts;
        parts.settingsInteractor = std::make_shared<SilentSettings>();
        parts.shareManager = shares;
        parts.downloadManager = downloads;
        parts.destinations = destinations;
        controller = factory(parts);
        navigation = std::make_shared<sdk::NavigationController>(controller);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Null when the factory makes another kind of controller. waitForRows and row go through
        // this pointer, so they are for the branded home.
        screen = std::dynamic_pointer_cast<HomeZIZOViewController>(controller);
    }
    void waitForRows() {
        sdk::test::runMainQueueUntil([&] { return !screen->contentsUI().empty(); });
        // Cells are made during layout; without this, row could find none.
        screen->view()->layoutIfNeeded();
    }
    std::shared_ptr<MagazineSectionCell> row(int index) {
        // The brand rows are in the last section, whether or not a cycle card stands in a section
        // before them. Before any content has arrived this would be -1, so wait for the rows
        // first.
        const int section = static_cast<int>(screen->contentsUI().size()) - 1;
        // Yields null for a missing cell or one of another type, so tests assert on row before
        // using it.
        return std::dynamic_pointer_cast<MagazineSectionCell>(
            screen->magazineSectionsTableView->cellForRow(sdk::IndexPath{section, index}));
    }
    // Counts from the start of the test, across every screen it has opened.
    int gatewayPosts() const { return static_cast<int>(backend.gatewayReceived().size()); }

    // Declared first among these members, so it is destroyed last, after the controllers and the
    // window that talk to it.
    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RemoteValues> remote;
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    std::shared_ptr<RecordingDestinations> destinations = std::make_shared<RecordingDestinations>();
    std::shared_ptr<RecordingShareManager> shares = std::make_shared<RecordingShareManager>();
    std::shared_ptr<RecordingDownloadManager> downloads = std::make_shared<RecordingDownloadManager>();
    std::shared_ptr<sdk::ViewController> controller;
    std::shared_ptr<HomeZIZOViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
};

}  // namespace

TEST_F(HomeZIZOScreenTest, ShowsABrandRowPerGroupAndTheConsultantRowOnWhite) {
    sdk::test::ScopedManualClock clock;  // 1 January 2026, the cycle's first day
    auto value = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::vivozi);
    // The cycle runs from 1 to 21 January and the clock stands on the first day, which gives the
    // 20 days checked on the card.
    value.cycleStartDate = sdk::Date{1767225600};
    value.cycleEndDate = sdk::Date{1767225600 + 20 * 86400};
    configure(value);
    open([](HomeSceneParts parts) { return HomeZIZOFactory::make(parts); });
    ASSERT_TRUE(screen);
    waitForRows();
    EXPECT_EQ(screen->title(), "Revistas");
    EXPECT_EQ(screen->view()->backgroundColor(), ZizoColors::background());
    EXPECT_EQ(analytics->screens, std::vector<std::string>{"Digital Magazine"});

    // The brands asked for are the remote list's.
    const auto posts = backend.gatewayReceived();
    ASSERT_EQ(posts.size(), 1u);
    // The recorded body is itself JSON text, so it is parsed once more to reach the query inside
    // it.
    const auto query = json::parse(posts[0]["body"].get<std::string>())["query"].get<std::string>();
    EXPECT_NE(query.find("VIVOZI"), std::string::npos) << query;

    auto& table = *screen->magazineSectionsTableView;
    // Section 0 holds the cycle card; section 1 holds the two brand rows and the consultant row.
    ASSERT_EQ(table.numberOfSections(), 2);
    ASSERT_EQ(table.numberOfRows(1), 3);
    auto cycle = std::dynamic_pointer_cast<MagazineCycleComponentTableViewCell>(table.cellForRow({0, 0}));
    ASSERT_TRUE(cycle);
    // Gold comes from the branded home, since a card set up without a colour is orange.
    EXPECT_EQ(cycle->magazineCycleComponent->color, ZizoColors::gold());
    EXPECT_EQ(cycle->magazineCycleComponent->daysLabel->text(), "20 dias");

    ASSERT_TRUE(row(0) && row(1) && row(2));
    // The consultant cell also passes as a MagazineSectionCell, so a brand row has to be shown not
    // to be one.
    EXPECT_FALSE(std::dynamic_pointer_cast<MagazineConsultantSectionCell>(row(0)));
    EXPECT_EQ(row(0)->backgroundColor(), sdk::Color::clear());
    EXPECT_EQ(row(0)->magazineSectionView->titleLabel->text(), "Zodod");
    EXPECT_EQ(row(0)->magazineSectionView->seeAllLabel->currentTitle(), "Ver mais");
    // The marker's colour is the reply's text run through the same conversion as the palette tests
    // check.
    EXPECT_EQ(row(0)->magazineSectionView->coloredSmallView->backgroundColor(), colorFromHexString("#F47920"));
    EXPECT_EQ(row(0)->magazineSectionView->coloredSmallView->layer()->cornerRadius, 4);
    // Only the two trailing corners are rounded; the marker's other side lies flat against the
    // row's leading edge.
    EXPECT_EQ(row(0)->magazineSectionView->coloredSmallView->layer()->maskedCorners,
              sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY);
    auto consultant = std::dynamic_pointer_cast<MagazineConsultantSectionCell>(row(2));
    ASSERT_TRUE(consultant);
    EXPECT_EQ(consultant->backgroundColor(), sdk::Color::whiteColor());
    EXPECT_EQ(consultant->contentView()->backgroundColor(), sdk::Color::whiteColor());
    EXPECT_EQ(consultant->magazineSectionView->badgeColor, ZizoColors::orange());
    // This is the cover alone. The cell round it is taller by the gap and the name: 172 + 12 + 32
    // = 216.
    EXPECT_EQ(consultant->magazineSectionView->collectionItemSize, (sdk::Size{122, 172}));
}

// The covers are measured from the strip's layout margins: the first one stands at the strip's
// top, 16 points in, whole under the row's header.
TEST_F(HomeZIZOScreenTest, EachCoverStandsWholeUnderItsRowsHeader) {
    configure(configuration(RovadaCore::Language::argentina, RovadaCore::Brand::zodod));
    open([](HomeSceneParts parts) { return HomeZIZOFactory::make(parts); });
    waitForRows();
    // One brand row and the consultant row, which are different cell classes and must share this
    // layout.
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(row(index));
        auto section = row(index)->magazineSectionView;
        // Layout goes from the outside in: the section sizes the strip, the strip makes its cells,
        // and the cell then places its cover and name. Asking for the cell before the strip is
        // laid out could find nothing.
        section->layoutIfNeeded();
        auto strip = section->magazineCollectionView;
        strip->layoutIfNeeded();
        auto cover = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(strip->cellForItem({0, 0}));
        ASSERT_TRUE(cover);
        cover->layoutIfNeeded();
        const auto frame = cover->frame();
        EXPECT_EQ(frame.x(), 16);
        EXPECT_EQ(frame.y(), 0);
        // The cell holds the whole cover and, 12 points under it, the name's 32.
        EXPECT_EQ(frame.size, (sdk::Size{122, 216}));
        // The cover fills the cell's width from the top, and the name starts at 172 + 12 = 184,
        // ending level with the cell at 216.
        EXPECT_EQ(cover->imageView->frame(), (sdk::Rect{0, 0, 122, 172}));
        EXPECT_EQ(cover->nameLabel->frame(), (sdk::Rect{0, 184, 122, 32}));
        // The strip shows the cell whole, and stands 16 points under the header.
        EXPECT_GE(strip->bounds().height(), frame.maxY());
        const auto header = section->headerStackView->frame();
        // Measured from the header's real bottom edge, so the check holds whatever height the
        // header's text takes.
        EXPECT_EQ(strip->frame().y(), header.maxY() + 16);
        EXPECT_EQ(header.y(), 8);
    }
}

// A row's header reads across the row: its marker and title at the leading edge, its see-all
// link at the trailing edge, 16 points in, as wide as its title.
TEST_F(HomeZIZOScreenTest, TheSeeAllLinkStandsAtTheTrailingEdgeOfItsHeader) {
    configure(configuration(RovadaCore::Language::argentina, RovadaCore::Brand::zodod));
    open([](HomeSceneParts parts) { return HomeZIZOFactory::make(parts); });
    waitForRows();
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(row(index));
        auto section = row(index)->magazineSectionView;
        section->layoutIfNeeded();
        section->headerStackView->layoutIfNeeded();
        // The marker, title and link sit inside the header, so their bounds are converted to the
        // section's coordinates before they are compared.
        const auto header = section->headerStackView->convert(section->headerStackView->bounds(), section);
        const auto marker = section->coloredSmallView->convert(section->coloredSmallView->bounds(), section);
        const auto title = section->titleLabel->convert(section->titleLabel->bounds(), section);
        const auto seeAll = section->seeAllLabel->convert(section->seeAllLabel->bounds(), section);
        // The 16-point margin is on the trailing side alone: the marker below starts at 0.
        EXPECT_EQ(header.maxX(), section->bounds().width() - 16);
        EXPECT_EQ(marker.minX(), 0);
        EXPECT_EQ(title.minX(), marker.maxX() + 8);
        EXPECT_EQ(seeAll.maxX(), header.maxX());
        // With gaps of 8 on both sides of the title and the link at its natural width, the title
        // takes up the rest of the header. If the link stretched instead, its text would drift
        // away from the edge.
        EXPECT_EQ(seeAll.minX(), title.maxX() + 8);
        EXPECT_EQ(seeAll.width(), section->seeAllLabel->intrinsicContentSize().width);
        EXPECT_GT(title.width(), seeAll.width());
    }
}

TEST_F(HomeZIZOScreenTest, CoversSeeAllAndMenusReachTheirDestinations) {
    configure(configuration(RovadaCore::Language::malaysia, RovadaCore::Brand::zodod));
    open([](HomeSceneParts parts) { return HomeZIZOFactory::make(parts); });
    waitForRows();

    auto strip = row(1)->magazineSectionView->magazineCollectionView;
    strip->layoutIfNeeded();
    // The second cover of the Vivozi row, which is v-2 in the reply; the brand passed on is that
    // of the row's group.
    ASSERT_TRUE(sdk::finder::selectItem(strip, {0, 1}));
    ASSERT_EQ(destinations->opened.size(), 1u);
    EXPECT_EQ(destinations->opened[0].kind, "details:v-2");
    EXPECT_EQ(destinations->opened[0].brand, RovadaCore::Brand::vivozi);

    ASSERT_TRUE(sdk::finder::tap(row(2)->magazineSectionView->seeAllLabel));
    ASSERT_EQ(destinations->opened.size(), 2u);
    EXPECT_EQ(destinations->opened[1].kind, "seeAll");
    // The consultant row hands its see-all destination a section of kind user, so the destination
    // cannot tell from the kind which row was tapped.
    EXPECT_EQ(destinations->opened[1].section->kind(), MagazineSection::Kind::user);
    EXPECT_EQ(analytics->events.back().action, "see all");

    // Until something is shared, the anchor is the whole view; choosing Share below moves it to
    // the row.
    EXPECT_EQ(screen->shareViewSource().view, screen->view());
    auto menu = row(2)->magazineSectionView->contextMenu(0);
    ASSERT_TRUE(menu);
    // The order matters, since later steps pick an action by index: 0 shares and 1 downloads.
    auto actions = sdk::flattenedActions(*menu);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->title, "Share");
    EXPECT_EQ(actions[1]->title, "Download");
    ASSERT_TRUE(actions[0]->choose());
    ASSERT_EQ(shares->shares.size(), 1u);
    EXPECT_EQ(shares->shares[0].magazine, "c-1");
    // The row decides the brand: a magazine from the consultant row is shared as consultant,
    // whatever its name says.
    EXPECT_EQ(shares->shares[0].brand, RovadaCore::Brand::consultant);
    EXPECT_EQ(screen->shareViewSource().view, row(2));

    // Chosen from row 0 on purpose, so that the anchor still being row 2 afterwards shows the
    // download left it alone.
    ASSERT_TRUE(sdk::flattenedActions(*row(0)->magazineSectionView->contextMenu(0))[1]->choose());
    EXPECT_EQ(downloads->downloads, std::vector<std::string>{"z-1"});
    EXPECT_EQ(screen->shareViewSource().view, row(2));  // a download does not move the anchor
}

// A shortcut's page and its help page mark the moment under the shortcut's name, its first
// character in capitals and the rest in small letters, accents and all.
TEST_F(HomeZIZOScreenTest, AShortcutsTasksCarryItsNameInSentenceCase) {
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod));
    auto answer = reply();
    // The title is in capitals with accented letters, so Ç and Õ have to become ç and õ; lowering
    // the ASCII letters alone would fail the names below.
    answer["data"]["shortcuts"] = json::array({{{"nid", "1"},
                                                {"title", "INFORMAÇÕES"},
                                                {"icon_link", "https://shop.example.com/info"},
                                                {"icon_help", "https://help.example.com/info"},
                                                {"icon_enable", true}}});
    backend.queueGatewayAnswers(json::array({{{"status", 200}, {"body", answer.dump()}}}));
    // Passes false because the reply with the shortcut is already queued; a second one would stay
    // unused.
    open([](HomeSceneParts parts) { return HomeZIZOFactory::make(parts); }, false);
    waitForRows();
    auto strip = std::dynamic_pointer_cast<ShortcutsContainer>(screen->magazineSectionsTableView->tableHeaderView());
    ASSERT_TRUE(strip);
    ASSERT_TRUE(sdk::finder::tap(strip->controls()[0]));
    sdk::test::drainMainQueue();
    // The page may be presented over the home; it is dismissed so that the help page can be opened
    // from the home next.
    if (auto presented = screen->presentedViewController()) presented->dismiss(false);
    sdk::test::drainMainQueue();
    // The help menu's first entry belongs to the reply's single shortcut.
    ASSERT_TRUE(screen->helpButtonItem()->menu->children[0].choose());
    const auto names = performance->names();
    // Names are compared whole, en dash included, and may stand anywhere in the list, as the
    // screen starts other traces too.
    for (const char* name : {"Touch on - Rov ivevor \u2013 RI - Informações", "Touch on - Rov ivevor \u2013 RI - Help - Informações"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

// The two homes share one cache: a reply the standard home stored within the lifetime is shown
// by the branded home without a new request. Having no brand groups, it yields at most the
// consultant row.
TEST_F(HomeZIZOScreenTest, TheBrandedHomeShowsTheStandardHomesFreshReplyWithoutARequest) {
    configure(configuration());
    // The standard home gets the back end's own reply, as nothing was queued, and screen is not
    // used until the branded home opens.
    open([](HomeSceneParts parts) { return HomeFactory::make(parts); }, false);
    sdk::test::runMainQueueUntil([&] { return gatewayPosts() == 1; });
    // The gateway having the request does not mean the reply is stored yet. Closing before the
    // store is written would leave the second home without a cache.
    sdk::test::runMainQueueUntil([&] {
        return sdk::UserDefaults::standard().object("rovada_storage_ri_home_content").has_value();
    });
    close();

    open([](HomeSceneParts parts) { return HomeZIZOFactory::make(parts); }, false);
    sdk::test::drainMainQueue();
    // The count covers both homes, so it stays at the one request the standard home made.
    EXPECT_EQ(gatewayPosts(), 1);  // answered from the shared cache
    int rows = 0;
    for (int section = 0; section < static_cast<int>(screen->contentsUI().size()); ++section) {
        // Adds up the rows of all sections, so the limit below holds for the whole table and not
        // just for its last section.
        rows += screen->magazineSectionsTableView->numberOfRows(section);
    }
    EXPECT_LE(rows, 1);
}

TEST_F(HomeZIZOScreenTest, TheRowCellSizesItsCoversByShapeAndClearsOnReuse) {
    struct Case {
        std::optional<RovadaCore::Language> language;
        MagazineShape shape;
        double height;
        const char* share;
        const char* download;
    };
    // The heights are cover + 12 + 32: 172 gives 216 for a rectangle and 122 gives 166 for a
    // square. With no configuration, the menu texts are Portuguese.
    const std::vector<Case> cases = {{std::nullopt, MagazineShape::rectangular, 216, "Compartilhar", "Download"},
                                     {RovadaCore::Language::mexico, MagazineShape::square, 166, "Compartir", "Descargar"},
                                     {RovadaCore::Language::malaysia, MagazineShape::square, 166, "Share", "Download"}};
    Magazine magazine{"m", "Revista", {}, {}, {}, {}, {}, {}, {}, {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        // Cleared on each pass, so the case without a language really has no configuration and
        // nothing carries over from the case before.
        DuridiSettings::shared().configuration.reset();
        if (c.language) configure(configuration(*c.language));
        auto cell = MagazineSectionCell::make();
        // Three different colours, so that the badge check below shows it is the second one that
        // reaches the badges.
        BrandSectionViewModel model(sdk::Color::redColor(), sdk::Color::blueColor(), sdk::Color::clear(), "Título", "Ver",
                                    {magazine}, false);
        cell->setup(model, c.shape, true);
        auto& view = *cell->magazineSectionView;
        ASSERT_TRUE(view.collectionHeightAnchor);
        EXPECT_EQ(view.collectionHeightAnchor->constant, c.height);
        EXPECT_EQ(view.badgeColor, sdk::Color::blueColor());
        auto menu = view.contextMenu(0);
        ASSERT_TRUE(menu);
        auto actions = sdk::flattenedActions(*menu);
        EXPECT_EQ(actions[0]->title, c.share);
        EXPECT_EQ(actions[1]->title, c.download);
        cell->setup(model, c.shape, false);
        // The last argument of setup turns the menu on and off, also on a cell that already had
        // one.
        EXPECT_FALSE(view.contextMenu(0));
        EXPECT_EQ(view.collectionHeightAnchor->constant, c.height);  // the one constraint, updated
        cell->prepareForReuse();
        EXPECT_EQ(view.titleLabel->text(), "");
        // A cleared link holds one space, while a cleared title is empty; the two are not
        // interchangeable here.
        EXPECT_EQ(view.seeAllLabel->currentTitle(), " ");
        EXPECT_TRUE(view.magazines.empty());
    }
    // Without a delegate nothing is called; the pinning helper makes only the edges given.
    auto parent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    auto child = std::make_shared<sdk::View>();
    // Two edges given, two constraints made: an empty optional skips that edge instead of pinning
    // it at 0.
    EXPECT_EQ(add(parent, child, 16, std::nullopt, 16, std::nullopt).size(), 2u);
    auto inset = std::make_shared<sdk::View>();
    EXPECT_EQ(add(parent, inset, 16, 16, 16, 16).size(), 4u);
    // The helper has already laid the child out in its parent: 100 - 16 - 16 = 68 on both axes.
    EXPECT_EQ(inset->frame(), (sdk::Rect{16, 16, 68, 68}));
}

}  // namespace homezizo_screen_test
