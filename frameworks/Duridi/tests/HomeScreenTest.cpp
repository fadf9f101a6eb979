// HomeScreenTest.cpp — the standard home built by its factory and driven like a user: the home
// comes from the local back end's gateway; taps on covers, "see all", shortcuts, the help menu,
// the context menus and the bar buttons reach the destinations and managers with what they need.
#include <Duridi/Dialog.h>
#include <Duridi/HomeViewController.h>
#include <Duridi/HomeZIZOViewController.h>

#include <gtest/gtest.h>

#include <sdk/ui/Gestures.h>
#include <sdk/ui/Menu.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "DuridiTestSupport.h"
#include "HomeScreenSupport.h"
#include "HomeTestSupport.h"

namespace home_screen_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

using namespace DuridiTest::Screens;

// Builds the real home through its factory, with recorders for everything it leads to, and checks
// what it shows and what it hands on. A test sets the configuration and toggles, calls open(),
// which queues the gateway reply and puts the screen in a visible window, then waitForRows(), and
// only then reads cells through row(). Taps, menus and long presses then leave records in the
// shared recorders. Shared settings, user defaults and an environment variable outlive a test, so
// SetUp and TearDown reset what they touch. One plain test lays out the shortcuts strip by itself.
class HomeScreenTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        // The cached home lives in the shared user defaults, so content, date and user id left by
        // an earlier test are removed before a screen can read them.
        for (auto key : {HomeContentCache::contentKey, HomeContentCache::dateKey, HomeContentCache::userIdKey}) {
            sdk::UserDefaults::standard().removeObject("rovada_storage_" + std::string(key));
        }
        remote = std::make_shared<DuridiTest::RemoteValues>();
        // The toggles read from the same object the fixture keeps, so a test can still switch one
        // on in its body, before it opens the screen.
        DuridiSettings::shared().toggleSettings = std::make_shared<RovadaCore::ToggleSettings>(remote);
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
    }
    void TearDown() override {
        // The fixture lets go of the window, the navigation and the screen before it waits, so
        // that work tied to them can finish while the recorders and settings still stand. The base
        // class is torn down last, the reverse of SetUp.
        window.reset();
        navigation.reset();
        screen.reset();
        // The performance recorder must report everything left before the queue is drained;
        // otherwise late blocks could run into the next test's settings.
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
        sdk::test::drainMainQueue();
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }

    // The home reply, its covers on the local back end.
    json reply() const {
        const auto cover = backend.baseURL() + "/covers/";
        // The entries differ on purpose. Only u-1 has a cover and only u-2 a badge, so one row
        // shows both kinds of cell. Shortcut 10 has a link and a help link, while 11 has neither
        // and is disabled, so it should appear in neither the strip nor the help menu.
        return {{"data",
                 {{"magazines",
                   {{"userMagazines",
                     json::array({{{"id", "u-1"}, {"name", "Revista Zodod 05"}, {"coverUrl", cover + "u-1.jpg"}},
                                  {{"id", "u-2"}, {"name", "Revista Zodod Especial"}, {"badge", {{"text", "Novo"}}}}})},
                    {"consultantMagazines",
                     json::array({{{"id", "c-1"}, {"name", "Minha Zodod 05"}}, {{"id", "c-2"}, {"name", "Minha Zodod 06"}}})}}},
                  {"shortcuts",
                   json::array({{{"nid", "10"}, {"title", "Meu Espaço"}, {"icon_name", "outlined-action-love"},
                                 {"icon_link", "https://shop.example.com/"}, {"icon_help", "https://help.example.com/shop"},
                                 {"icon_enable", true}},
                                {{"nid", "11"}, {"title", "Pedidos"}, {"icon_enable", false}}})}}}};
    }

    // Pass false when the test queues its own answer, or wants none. The normal reply is queued
    // before the screen exists, so it is ready whenever the home asks for it.
    void open(bool answer = true) {
        if (answer) backend.queueGatewayAnswers(json::array({{{"status", 200}, {"body", reply().dump()}}}));
        HomeSceneParts parts;
        parts.settingsInteractor = std::make_shared<SilentSettings>();
        parts.shareManager = shares;
        parts.downloadManager = downloads;
        parts.destinations = destinations;
        screen = std::dynamic_pointer_cast<HomeViewController>(HomeFactory::make(parts));
        // A failed assertion here returns from open() only, not from the calling test, which would
        // go on with a null screen.
        ASSERT_TRUE(screen);
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    // Content arrives on the main queue, so the queue is run until the screen has some. The layout
    // pass then gives the table its cells, which row() looks up.
    void waitForRows() {
        sdk::test::runMainQueueUntil([&] { return !screen->contentsUI().empty(); });
        screen->view()->layoutIfNeeded();
    }
    // The magazine rows are in the last section. With the cycle card there are two sections and
    // the rows are in section 2 - 1 = 1; with a single section they are in 0. Before any content
    // the section would be -1, so call waitForRows() first. A cell of another class comes back as
    // null.
    std::shared_ptr<HomeSectionTableViewCell> row(int index) {
        const int section = static_cast<int>(screen->contentsUI().size()) - 1;
        return std::dynamic_pointer_cast<HomeSectionTableViewCell>(
            screen->magazineSectionsTableView->cellForRow(sdk::IndexPath{section, index}));
    }

    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RemoteValues> remote;
    // The recorders are made with the fixture, before SetUp hands them to the settings and open()
    // to the factory. The test keeps its own reference and can read them whatever the screen does
    // with its one.
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    std::shared_ptr<RecordingDestinations> destinations = std::make_shared<RecordingDestinations>();
    std::shared_ptr<RecordingShareManager> shares = std::make_shared<RecordingShareManager>();
    std::shared_ptr<RecordingDownloadManager> downloads = std::make_shared<RecordingDownloadManager>();
    std::shared_ptr<HomeViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
};

// Five shortcuts with long names share the row equally inside the margins; a tap on the third
// reaches the delegate with index 2, and none after the delegate has gone.
TEST(ShortcutsStrip, WideTilesShareTheRowEquallyAndReportTheirIndex) {
    // Keeps every index in order, so a tap reported twice would show up as well as a wrong one.
    struct Taps final : ShortcutsContainerDelegate {
        std::vector<int> indices;
        void shortcutContainer(ShortcutsContainer&, int index) override { indices.push_back(index); }
    };
    std::vector<ShortcutViewModel> models;
    for (const char* name : {"Meu Espaço Digital", "Pedidos da revista", "Catálogo completo", "Ofertas do ciclo", "Ajuda"})
        models.push_back({name, VizDSIcons::getIcon("outlined-action-love"), true});
    auto strip = ShortcutsContainer::make(sdk::Rect{0, 0, 375, 160}, models, ShortcutsContainer::containedPrimaryStyle);
    strip->layoutMargins = sdk::EdgeInsets{16, 16, 16, 16};
    strip->layoutIfNeeded();
    const auto rowFrame = strip->shortcutsStackView->frame();
    // A strip 375 wide with margins of 16 leaves the row from 16 to 359, which is 343 points.
    EXPECT_DOUBLE_EQ(rowFrame.x(), 16);
    EXPECT_DOUBLE_EQ(rowFrame.maxX(), 375 - 16);
    // Five tiles have four gaps between them, so the gaps come off the 343 points before the rest
    // is divided by five.
    const double width = (rowFrame.width() - 4 * VizDS::VizSpacing::small) / 5;
    for (std::size_t i = 0; i < strip->controls().size(); ++i) {
        const auto tile = strip->controls()[i]->frame();
        // Equal to the pixel (a third of a point) the layout rounds them to.
        EXPECT_NEAR(tile.width(), width, 0.34) << i;
        // Each tile starts one tile width and one gap after the one before it, so tile 0 is at 0
        // in the row's own coordinates, not at the margin of 16.
        EXPECT_NEAR(tile.x(), i * (width + VizDS::VizSpacing::small), 0.34) << i;
        EXPECT_DOUBLE_EQ(tile.y(), 0) << i;
        EXPECT_LE(tile.maxX(), rowFrame.width() + 0.01) << i;
    }
    auto taps = std::make_shared<Taps>();
    strip->delegate = taps;
    ASSERT_TRUE(sdk::finder::tap(strip->controls()[2]));
    EXPECT_EQ(taps->indices, (std::vector<int>{2}));
    taps.reset();
    // The recorded indices went with the delegate, so there is nothing left to compare. The tap
    // only has to come back without reaching the freed object.
    sdk::finder::tap(strip->controls()[2]);
}

}  // namespace

TEST_F(HomeScreenTest, ShowsTheCycleCardRowsShortcutsAndBarButtons) {
    auto value = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development,
                               12345, std::string("shop-1"), 202605);
    // Both dates are set before configure() hands the value over. The cycle 202605 is shown as
    // "Ciclo 5", the last two digits without the leading zero, and the dates as day and month.
    value.cycleStartDate = sdk::Date{1767225600};            // 1 January 2026
    value.cycleEndDate = sdk::Date{1767225600 + 20 * 86400};  // 21 January
    configure(value);
    // Switched on in the two tests that expect the preferences button beside the help button.
    remote->toggles["ri_checkout_type_preference"] = true;
    open();
    // This must be checked before the main queue runs, since the spinner stops once the content is
    // in.
    EXPECT_TRUE(screen->activityIndicatorView->isAnimating());
    waitForRows();
    EXPECT_FALSE(screen->activityIndicatorView->isAnimating());
    EXPECT_EQ(screen->title(), "Revistas");

    auto& table = *screen->magazineSectionsTableView;
    // Section 0 holds the cycle card alone; section 1 holds one row for the user's magazines and
    // one for the consultant's.
    ASSERT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.numberOfRows(0), 1);
    EXPECT_EQ(table.numberOfRows(1), 2);
    auto cycle = std::dynamic_pointer_cast<MagazineCycleComponentTableViewCell>(table.cellForRow({0, 0}));
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->magazineCycleComponent->cycleLabel->text(), "Ciclo 5");
    EXPECT_EQ(cycle->magazineCycleComponent->dateLabel->text(), "01/01 até 21/01");
    EXPECT_EQ(cycle->magazineCycleComponent->color, ZizoColors::orange());

    ASSERT_TRUE(row(0) && row(1));
    EXPECT_EQ(row(0)->titleLabel->text(), "Espaço Zodod");
    EXPECT_EQ(row(1)->titleLabel->text(), "Minha Zadovov");
    EXPECT_EQ(row(0)->seeAllButton->currentTitle(), "Ver todas");
    // The covers are cells of a collection inside the row, so it needs its own layout pass before
    // they can be looked up.
    row(0)->itemsCollectionView->layoutIfNeeded();
    // Item 1 is u-2, the magazine with the "Novo" badge; item 0, read below, is u-1, which has
    // none and must hide the badge view.
    auto badged = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(row(0)->itemsCollectionView->cellForItem({0, 1}));
    ASSERT_TRUE(badged);
    EXPECT_EQ(badged->nameLabel->text(), "Revista Zodod Especial");
    EXPECT_FALSE(badged->badgeView->isHidden());
    EXPECT_EQ(badged->badgeLabel->text(), "Novo");
    auto plain = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(row(0)->itemsCollectionView->cellForItem({0, 0}));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->badgeView->isHidden());
    EXPECT_EQ(plain->imageView->imageURL, backend.baseURL() + "/covers/u-1.jpg");

    // Only the shortcut with a link is in the strip; only the one with a help link in the menu.
    auto strip = std::dynamic_pointer_cast<ShortcutsContainer>(table.tableHeaderView());
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->controls().size(), 1u);
    EXPECT_EQ(strip->controls()[0]->text(), "Meu Espaço");
    EXPECT_EQ(strip->controls()[0]->icon(), VizDSIcons::getIcon("outlined-action-love"));
    // The strip is as wide as the list; its row of tiles runs across its layout margins, under
    // the title, and the lone tile fills the row.
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->frame().width(), table.bounds().width());
    const auto margins = strip->effectiveLayoutMargins();
    const auto rowFrame = strip->shortcutsStackView->frame();
    // The margins are read from the strip instead of being written as numbers, so the check holds
    // for whatever insets the window gives the list.
    EXPECT_DOUBLE_EQ(rowFrame.x(), margins.left);
    EXPECT_DOUBLE_EQ(rowFrame.maxX(), strip->bounds().width() - margins.right);
    EXPECT_DOUBLE_EQ(rowFrame.y(), strip->titleLabel->frame().maxY() + VizDS::VizSpacing::small);
    EXPECT_EQ(strip->controls()[0]->frame().width(), rowFrame.width());
    // The strip keeps the list's side margins, with the small spacing above and below.
    EXPECT_DOUBLE_EQ(margins.left, std::max(8.0, table.effectiveLayoutMargins().left));
    // Below the bars, the list's top margin reaches no further into it than the bars do.
    EXPECT_DOUBLE_EQ(margins.top, std::max(VizDS::VizSpacing::small, table.effectiveLayoutMargins().top - strip->frame().y()));
    // The covers start at the row's layout margins, which the strip of covers keeps as its own.
    const auto rowMargins = row(0)->contentView()->effectiveLayoutMargins();
    // A margin is at least 8 points, hence the max: a row margin of 16 gives 16, and one of 0
    // gives 8.
    EXPECT_DOUBLE_EQ(row(0)->itemsCollectionView->effectiveLayoutMargins().left, std::max(8.0, rowMargins.left));
    EXPECT_EQ(plain->frame().x(), std::max(8.0, rowMargins.left));
    // A cover's shadow follows its bounds, with the rounded corners of the cover.
    plain->shadowContainer->layoutIfNeeded();
    // The path is optional and is dereferenced in the next check, so its absence has to end the
    // test here.
    ASSERT_TRUE(plain->shadowContainer->layer()->shadowPath);
    EXPECT_EQ(*plain->shadowContainer->layer()->shadowPath,
              sdk::BezierPath::roundedRect(plain->shadowContainer->bounds(), VizDS::VizBorderRadius::medium));
    const auto& items = screen->navigationItem().rightBarButtonItems;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], screen->helpButtonItem());
    EXPECT_EQ(items[1], screen->preferencesButtonItem());
    ASSERT_TRUE(screen->helpButtonItem()->menu);
    EXPECT_EQ(screen->helpButtonItem()->menu->title, "Instruções");
    // Of the two shortcuts in the reply only "Meu Espaço" has a help link, so the menu has a
    // single entry.
    ASSERT_EQ(screen->helpButtonItem()->menu->children.size(), 1u);
    EXPECT_EQ(screen->helpButtonItem()->menu->children[0].title, "Meu Espaço");
    // Opening the home and filling it with content counts as one screen view, not two.
    EXPECT_EQ(analytics->screens.size(), 1u);
}

TEST_F(HomeScreenTest, TapsReachTheirScreensWithTitlesAndBrands) {
    // The texts follow the configured language while the reply stays the same, so "See all" is
    // English here but the shortcut is still called "Meu Espaço".
    configure(configuration(RovadaCore::Language::malaysia, RovadaCore::Brand::vivozi, DuridiEnvironment::development,
                            12345, std::string("shop-1")));
    remote->toggles["ri_checkout_type_preference"] = true;
    open();
    waitForRows();
    EXPECT_EQ(row(0)->seeAllButton->currentTitle(), "See all");

    // The second consultant magazine: index path (1, 1) of the interactor.
    row(1)->itemsCollectionView->layoutIfNeeded();
    // Item 1 of the consultant row is c-2. The record must name that magazine, which shows that
    // the row's place and the item's place were both carried through.
    ASSERT_TRUE(sdk::finder::selectItem(row(1)->itemsCollectionView, {0, 1}));
    ASSERT_EQ(destinations->opened.size(), 1u);
    EXPECT_EQ(destinations->opened[0].kind, "details:c-2");
    EXPECT_EQ(destinations->opened[0].title, "Consultant Magazine");
    // The configured brand is vivozi, yet the details get zodod, so the brand handed on is not
    // simply the one from the configuration.
    EXPECT_EQ(destinations->opened[0].brand, RovadaCore::Brand::zodod);

    ASSERT_TRUE(sdk::finder::tap(row(0)->seeAllButton));
    ASSERT_EQ(destinations->opened.size(), 2u);
    EXPECT_EQ(destinations->opened[1].kind, "seeAll");
    // Row 0 is the user's section, so its button must pass that section and not the consultant's.
    EXPECT_EQ(destinations->opened[1].section->kind(), MagazineSection::Kind::user);

    auto strip = std::dynamic_pointer_cast<ShortcutsContainer>(screen->magazineSectionsTableView->tableHeaderView());
    ASSERT_TRUE(sdk::finder::tap(strip->controls()[0]));
    ASSERT_EQ(destinations->opened.size(), 3u);
    EXPECT_EQ(destinations->opened[2].kind, "web");
    EXPECT_EQ(destinations->opened[2].title, "Meu Espaço");
    EXPECT_EQ(destinations->opened[2].url, "https://shop.example.com/");
    // The destination is recorded during the tap, but the presentation is looked at only after the
    // queued work has run.
    sdk::test::drainMainQueue();
    // The web page is presented inside a navigation controller of its own, with small titles.
    auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(screen->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_FALSE(presented->navigationBar()->prefersLargeTitles);
    // The page is taken down and the queue drained so that the help page below can be presented
    // from the same screen.
    presented->dismiss(false);
    sdk::test::drainMainQueue();

    // The help menu opens the help page of its shortcut.
    ASSERT_TRUE(screen->helpButtonItem()->menu->children[0].choose());
    ASSERT_EQ(destinations->opened.size(), 4u);
    EXPECT_EQ(destinations->opened[3].url, "https://help.example.com/shop");
    EXPECT_EQ(screen->helpButtonItem()->menu->title, "Instructions");
    screen->dismiss(false);
    sdk::test::drainMainQueue();

    ASSERT_TRUE(screen->preferencesButtonItem()->tap());
    ASSERT_EQ(destinations->opened.size(), 5u);
    EXPECT_EQ(destinations->opened[4].kind, "preferences");
}

TEST_F(HomeScreenTest, ContextMenusShareFromTheRowAndDownloadCanTurnIntoAShare) {
    configure(configuration(RovadaCore::Language::colombia, RovadaCore::Brand::home));
    open();
    waitForRows();
    EXPECT_EQ(row(0)->seeAllButton->currentTitle(), "Ver todas");
    // Before any share from a row the sheet is anchored on the screen's view.
    EXPECT_EQ(screen->shareViewSource().view, screen->view());

    // Item 0 of the consultant row is c-1, whose name becomes the menu's title.
    auto menu = row(1)->contextMenu(0);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title, "Minha Zodod 05");
    // The actions sit in inline submenus, so they are flattened to be counted and picked by
    // position: 0 shares and 1 downloads.
    auto actions = sdk::flattenedActions(*menu);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->title, "Compartir");
    EXPECT_EQ(actions[0]->systemImageName, "square.and.arrow.up");
    EXPECT_EQ(actions[1]->title, "Descargar");
    EXPECT_EQ(actions[1]->systemImageName, "arrow.down.circle");
    ASSERT_TRUE(menu->children[0].submenu && menu->children[0].submenu->displayInline);

    ASSERT_TRUE(actions[0]->choose());
    ASSERT_EQ(shares->shares.size(), 1u);
    EXPECT_EQ(shares->shares[0].magazine, "c-1");
    EXPECT_FALSE(shares->shares[0].fromDownload);
    EXPECT_EQ(shares->shares[0].brand, RovadaCore::Brand::home);
    EXPECT_EQ(shares->shares[0].from.lock(), screen);
    // The share moves the anchor of the sheet from the screen's view to the row it came from.
    EXPECT_EQ(screen->shareViewSource().view, row(1));

    auto userMenu = row(0)->contextMenu(1);
    // Action 1 on item 1 of the user's row downloads u-2, and no share is recorded with it.
    ASSERT_TRUE(sdk::flattenedActions(*userMenu)[1]->choose());
    ASSERT_EQ(downloads->downloads, std::vector<std::string>{"u-2"});
    // The screen has to have installed this action on the manager by now; the test then calls it,
    // as a download that ends in a share would.
    ASSERT_TRUE(downloads->callShareAction);
    downloads->callShareAction();
    ASSERT_EQ(shares->shares.size(), 2u);
    EXPECT_EQ(shares->shares[1].magazine, "u-2");
    // The flag is what tells this share from the first: the same manager gets u-2 with true here
    // and got c-1 with false before.
    EXPECT_TRUE(shares->shares[1].fromDownload);
    EXPECT_EQ(shares->shares[1].from.lock(), screen);
}

// A finger held on a cover opens its context menu under it; its entries share and download that
// magazine, as the menu's entries do.
TEST_F(HomeScreenTest, AHeldCoverOpensItsContextMenu) {
    configure(configuration(RovadaCore::Language::colombia, RovadaCore::Brand::home));
    open();
    waitForRows();
    // One case for each entry, on different rows and items, so a menu bound to the wrong cover
    // would record the wrong id.
    struct Case {
        int row, item;
        const char* entry;
        const char* magazine;  // shared, or downloaded
    };
    for (const auto& c : {Case{1, 0, "Compartir", "c-1"}, Case{0, 1, "Descargar", "u-2"}}) {
        SCOPED_TRACE(c.entry);
        auto strip = row(c.row)->itemsCollectionView;
        strip->layoutIfNeeded();
        auto cover = strip->cellForItem(sdk::IndexPath{0, c.item});
        ASSERT_TRUE(cover);
        std::shared_ptr<sdk::GestureRecognizer> press;
        // A cover may carry other recognizers too, so the long press is picked out by its type.
        for (const auto& gesture : cover->gestureRecognizers())
            if (std::dynamic_pointer_cast<sdk::LongPressGestureRecognizer>(gesture)) press = gesture;
        ASSERT_TRUE(press);
        // The press is ended as well as begun, and the menu must still be up afterwards for an
        // entry to be chosen.
        ASSERT_TRUE(press->fire(sdk::GestureRecognizer::State::began));
        press->fire(sdk::GestureRecognizer::State::ended);
        sdk::test::drainMainQueue();
        // Follows the chain of presented controllers from the window's root to the topmost one, so
        // the check does not depend on which controller presented the menu.
        auto top = window->rootViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        auto menu = std::dynamic_pointer_cast<sdk::MenuController>(top);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(menu->choose(c.entry));
        sdk::test::drainMainQueue();
    }
    // Checked after both cases: one share and one download in total, so neither entry set off the
    // other's action.
    ASSERT_EQ(shares->shares.size(), 1u);
    EXPECT_EQ(shares->shares[0].magazine, "c-1");
    EXPECT_EQ(downloads->downloads, std::vector<std::string>{"u-2"});
}

// Here the press only begins and is not ended, so the menu has to open while the finger is still
// down. It must also be presented by the screen itself, where the test above accepts any
// presenter.
TEST_F(HomeScreenTest, AFingerHeldOnACoverOpensItsMenuUnderIt) {
    configure(configuration(RovadaCore::Language::colombia, RovadaCore::Brand::zodod));
    open();
    waitForRows();
    auto cover = row(1)->itemsCollectionView->cellForItem({0, 0});
    ASSERT_TRUE(cover);
    std::shared_ptr<sdk::GestureRecognizer> press;
    for (const auto& g : cover->gestureRecognizers())
        if (std::dynamic_pointer_cast<sdk::LongPressGestureRecognizer>(g)) press = g;
    ASSERT_TRUE(press);
    ASSERT_TRUE(press->fire(sdk::GestureRecognizer::State::began));
    sdk::test::drainMainQueue();
    auto menu = std::dynamic_pointer_cast<sdk::MenuController>(screen->presentedViewController());
    ASSERT_TRUE(menu);
    // The title ties the menu to the cover that was held, c-1, before any entry is chosen.
    EXPECT_EQ(menu->menu()->title, "Minha Zodod 05");
    ASSERT_TRUE(menu->choose("Compartir"));
    sdk::test::drainMainQueue();
    ASSERT_EQ(shares->shares.size(), 1u);
    EXPECT_EQ(shares->shares[0].magazine, "c-1");
}

TEST_F(HomeScreenTest, ErrorsShowTheDialogInTheConfiguredLanguage) {
    // No language means the home is opened without a configuration at all. A null body means that
    // the text is not checked for that case.
    struct Case {
        std::optional<RovadaCore::Language> language;
        const char* title;
        const char* button;
        const char* body;
    };
    // Without a configuration the dialog speaks Portuguese. The Colombian case has a Spanish title
    // but keeps the button "Entendi".
    const std::vector<Case> cases = {
        {std::nullopt, "Ops, algo deu errado.", "Entendi", "Desculpe, não foi possivel carregar as revistas"},
        {RovadaCore::Language::malaysia, "Oh, Something get wrong.", "Got it", nullptr},
        {RovadaCore::Language::colombia, "Uups, Algo salió mal.", "Entendi", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The configuration is shared, so the one set by the case before has to go, or the case
        // without a language would not be tested.
        DuridiSettings::shared().configuration.reset();
        if (c.language) {
            configure(configuration(*c.language));
            // Only a configured home gets a failing answer from the back end. Without a
            // configuration nothing is queued, and the dialog must come up all the same.
            backend.queueGatewayAnswers(json::array({{{"status", 500}, {"body", "{}"}}}));
        }
        open(false);
        sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; });
        auto dialog = std::dynamic_pointer_cast<DialogController>(screen->presentedViewController());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), c.title);
        EXPECT_EQ(dialog->primaryButtonTitle(), c.button);
        if (c.body) {
            EXPECT_EQ(dialog->body(), c.body);
        }
        EXPECT_FALSE(screen->activityIndicatorView->isAnimating());
        // Tapping the button must also close the dialog, which is checked once the queue has been
        // drained.
        ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(dialog->view(), "dialog_primary_button")));
        sdk::test::drainMainQueue();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        // Takes the screen down as TearDown does, within the loop, because open() builds a new one
        // for each case and the performance recorder has to be settled first.
        window.reset();
        navigation.reset();
        screen.reset();
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
    }
}

// The help entries stand in the menu at once; their icons, drawn on a background queue, follow
// on the main queue, and only on a menu still in use.
TEST_F(HomeScreenTest, TheHelpMenuIconsFollowTheMenuOnTheMainQueue) {
    // The icons are drawn from this font. Registration lasts beyond one test, so it is done only
    // if nothing has registered the font yet.
    if (!sdk::Font::isRegistered(VizDSIcons::iconFontName)) sdk::Font::registerFont(std::string(VizDSIcons::iconFontName));
    configure(configuration());
    open();
    waitForRows();
    // The home's own help item, whose icon is of the set.
    auto first = screen->helpButtonItem()->menu;
    ASSERT_TRUE(first);
    ASSERT_EQ(first->children.size(), 1u);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return first->children[0].image.has_value(); }));
    EXPECT_EQ(first->children[0].image->size(), (sdk::Size{24, 24}));

    // The three entries cover an icon of the set, a name the set does not have, and no name at
    // all. Only the first should ever get an image.
    Shortcut loved{"1", "Primeiro", "outlined-action-love", "https://help.example.com/1", std::nullopt, std::nullopt, true};
    Shortcut unknown{"2", "Segundo", "no-such-icon", "https://help.example.com/2", std::nullopt, std::nullopt, true};
    Shortcut plain{"3", "Terceiro", std::nullopt, "https://help.example.com/3", std::nullopt, std::nullopt, true};
    auto menu = makeHelpMenu(ShortcutMenu<Shortcut>{"Instruções", {loved, unknown, plain}}, nullptr);
    ASSERT_EQ(menu->children.size(), 3u);
    EXPECT_EQ(menu->title, "Instruções");
    EXPECT_EQ(menu->children[0].title, "Primeiro");
    EXPECT_FALSE(menu->children[0].image);  // not drawn by the making itself
    // Waiting for the first image gives the drawing time to reach the menu, so the two checks for
    // missing images below are not made too early.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return menu->children[0].image.has_value(); }));
    EXPECT_EQ(menu->children[0].image->size(), (sdk::Size{24, 24}));
    EXPECT_FALSE(menu->children[1].image);  // an unknown icon has no image
    EXPECT_FALSE(menu->children[2].image);

    // A menu let go before its icons are drawn takes none.
    std::weak_ptr<sdk::Menu> dropped = makeHelpMenu(ShortcutMenu<Shortcut>{"Instruções", {loved}}, nullptr);
    EXPECT_TRUE(dropped.expired());
    sdk::test::drainMainQueue();
}

// The help button is made once, with the first help menu: a later one replaces the stored help
// content and the bar's buttons, not the button's menu.
TEST_F(HomeScreenTest, TheHelpButtonKeepsItsFirstMenu) {
    configure(configuration());
    open();
    waitForRows();
    // The button and its menu are kept as pointers, so the checks below compare identity and not
    // just equal titles.
    auto button = screen->helpButtonItem();
    auto menu = button->menu;
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->children.size(), 1u);
    EXPECT_EQ(menu->children[0].title, "Meu Espaço");
    Shortcut first{"1", "Primeiro", std::nullopt, "https://help.example.com/1", std::nullopt, std::nullopt, true};
    Shortcut second{"2", "Segundo", "no-such-icon", "https://help.example.com/2", std::nullopt, std::nullopt, true};
    // The second argument says whether the preferences button is shown. With false and two help
    // items the bar holds the help button alone.
    screen->display(ShortcutMenu<Shortcut>{"Outro", {first, second}}, false);
    ASSERT_TRUE(screen->helpMenuContent);
    EXPECT_EQ(screen->helpMenuContent->title, "Outro");
    EXPECT_EQ(screen->helpMenuContent->children.size(), 2u);
    EXPECT_EQ(screen->helpButtonItem(), button);
    EXPECT_EQ(button->menu, menu);
    // The new content has two entries, but the button's menu still has the one from the home
    // reply.
    ASSERT_EQ(button->menu->children.size(), 1u);
    EXPECT_EQ(button->menu->children[0].title, "Meu Espaço");
    ASSERT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_EQ(screen->navigationItem().rightBarButtonItems[0], button);

    // No help items: only the preferences button, or nothing; the stored content stays.
    screen->display(ShortcutMenu<Shortcut>{"Instruções", {}}, true);
    ASSERT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_EQ(screen->navigationItem().rightBarButtonItems[0], screen->preferencesButtonItem());
    EXPECT_EQ(screen->helpMenuContent->title, "Outro");
    screen->display(ShortcutMenu<Shortcut>{"Instruções", {}}, false);
    EXPECT_TRUE(screen->navigationItem().rightBarButtonItems.empty());
}

}  // namespace home_screen_test
