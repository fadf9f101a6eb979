// ZVHomeScreensTest.cpp — the home and news screens driven like a user: shortcuts, the bell,
// the menu error with its retry, and the news page moving on to the home.
#include <gtest/gtest.h>

#include <array>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Controls.h>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/media/ScreenRenderer.h>

#include <Hovera/HomeNavigationController.h>
#include <sdk/ui/IconGlyphs.h>
#include <VizDS/Components.h>
#include <VizDS/Feedback.h>

#include "features/home/ZVHomePendingViewController.h"
#include "features/home/ZVHomeViewController.h"
#include <Hovera/ShortcutsView.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/LocalServer.h>

#include <cstdlib>

namespace Zadovov::zv_home_screens_test {
namespace {

using sdk::finder::findByIdentifier;

// Drives the home and news controllers through their views, with fakes behind the view models and
// a local server for the shortcuts. The menu supplies the permitted paths and the service supplies
// the tiles, so a shortcut shows only when both name it. The fakes mostly answer at once, but the
// home's updates pass through the main queue, so its tests pump the queue before they look; the
// news screen can be checked directly after its appearance. Preferences, the service's environment
// variable and registered scenes are shared by the whole process, which matters when tests are
// added or reordered.
struct FakeMenu final : ZVHomeMenuSource {
    std::vector<Result<std::vector<std::string>>> answers;
    std::vector<std::vector<std::string>> opened;
    bool cached = false;
    int loads = 0;
    void loadShortcutPaths(std::function<void(Result<std::vector<std::string>>)> completion) override {
        ++loads;
        // With no answer left the completion is never called and the load stays pending, though it
        // is still counted. A test therefore queues one answer for each load it wants finished.
        if (!answers.empty()) {
            auto answer = answers.front();
            // Removed before the completion runs, so a completion that loads again would get the
            // next answer, not this one twice.
            answers.erase(answers.begin());
            completion(answer);
        }
    }
    std::optional<std::string> shortcutTitle(const std::string& id) override {
        if (id == "orders") return std::string("Pedidos");
        if (id == "cycle") return std::string("Mi Ciclo");
        return std::nullopt;
    }
    bool openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController>) override {
        // Each tap adds one entry holding all the ids that were passed for it, so a test sees both
        // how often and with what a shortcut was opened.
        opened.push_back(ids);
        return true;
    }
    bool hasMenu() override { return cached; }
    // Tests change this between loads to turn a kept menu into a fresh one.
    bool fromCache = false;
    bool isShowingCachedMenu() override { return fromCache; }
};

// Answers at once with the unread count and an empty list, so a badge of 3 can only come from the
// count, not from the number of notifications delivered.
struct FakeNotifications final : GraphQLNotificationsClientProtocol {
    int64_t unread = 0;
    int requests = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchNotifications(const ZVNotificationRequestFilter&, std::function<void(Result<ZVNotificationsPage>)> completion) override {
        ++requests;
        completion(Result<ZVNotificationsPage>::success({unread, {}}));
    }
    void readNotifications(const std::string&) override {}
};

// The shortcuts service on 127.0.0.1: the home bar's strip asks it for the consultant's
// shortcuts, and keeps those the menu's paths name.
class ShortcutsService {
public:
    // The server member is built before this body runs, so its address is ready. The variable
    // holds only while this object lives, so a test creates the service before it loads the home's
    // view.
    ShortcutsService() {
        setenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD", server.baseURL().c_str(), 1);
        // The id is what the menu's paths are matched against, while the firebaseId ends up in the
        // tile's identifier: "orders" becomes "shortcutView-my_orders".
        server.route("GET", "/shortcuts-service/shortcuts", sdk::test::CannedResponse::json(R"({"shortcuts":[
            {"id":"orders","title":"Pedidos","iconId":"outlined_action_request","firebaseId":"my_orders"},
            {"id":"unknown-entry","title":"Otro","iconId":"outlined_content_book","firebaseId":"other"},
            {"id":"cycle","title":"Mi Ciclo","iconId":"outlined_media_monitor","firebaseId":"my_cycle"}]})"));
    }
    // The variable goes first; the server member is destroyed only after this body has run.
    ~ShortcutsService() { unsetenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD"); }
    sdk::test::LocalServer server;
};

// The strip's tile of a shortcut, once the service's answer is shown.
std::shared_ptr<VizDS::ui::VizShortcut> waitForTile(const std::shared_ptr<sdk::View>& root, const std::string& firebaseId) {
    std::shared_ptr<VizDS::ui::VizShortcut> tile;
    // The outcome of the wait is not returned. If it ends without the tile, the caller gets null
    // and must check for it before use.
    sdk::test::runMainQueueUntil([&] {
        tile = std::dynamic_pointer_cast<VizDS::ui::VizShortcut>(findByIdentifier(root, "shortcutView-" + firebaseId));
        return tile != nullptr;
    });
    return tile;
}

TEST(ZVHomeViewController, ShortcutsFromTheMenuOpenTheirEntry) {
    ShortcutsService service;
    // The stored name ARGENTINA is what turns into "country=AR" in the request checked below.
    sdk::UserDefaults::standard().set(std::string("ARGENTINA"), "country");
    auto menu = std::make_shared<FakeMenu>();
    // Both paths are allowed but "unknown-entry" is not, so the service's second entry must be
    // dropped.
    menu->answers = {Result<std::vector<std::string>>::success({"orders", "cycle"})};
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(menu, nullptr, nullptr));
    auto root = screen->view();
    const auto orders = waitForTile(root, "my_orders");
    ASSERT_TRUE(orders) << sdk::describe(root);
    EXPECT_EQ(orders->text(), "Pedidos");
    EXPECT_EQ(orders->icon(), VizDSIcons::getIcon("outlined-action-request"));
    EXPECT_TRUE(findByIdentifier(root, "shortcutView-my_cycle"));
    EXPECT_FALSE(findByIdentifier(root, "shortcutView-other"));  // not among the menu's paths
    // The strip asked for the zodod brand, the stored country and the profile (none stored).
    ASSERT_TRUE(service.server.lastRequest());
    // A profile that is not stored stays in the query as an empty value instead of being left out.
    EXPECT_EQ(service.server.lastRequest()->query, "profile=&flavor=zodod&country=AR");
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "shortcutView-my_cycle")));
    // The entry is opened with the menu's id first and the tile's firebaseId second.
    EXPECT_EQ(menu->opened, (std::vector<std::vector<std::string>>{{"cycle", "my_cycle"}}));
}

// The colour of the picture's pixel at a point of the window.
std::array<int, 3> pixelAt(const sdk::Image& picture, double x, double y) {
    // Points are scaled to pixels, and the picture holds four bytes per pixel, row after row. At
    // scale 3 in a picture 1170 pixels wide, point (10, 2) is pixel (30, 6), at byte (6 * 1170 +
    // 30) * 4 = 28200. The point must lie within the picture.
    const auto px = static_cast<std::size_t>(x * picture.scale), py = static_cast<std::size_t>(y * picture.scale);
    const auto* p = &picture.rgba[(py * static_cast<std::size_t>(picture.pixelWidth) + px) * 4];
    return {p[0], p[1], p[2]};
}

TEST(ZVHomeViewController, ShortcutTilesStandSideBySideWithTheirDiscIconAndTitleDrawn) {
    ShortcutsService service;
    auto menu = std::make_shared<FakeMenu>();
    menu->answers = {Result<std::vector<std::string>>::success({"orders", "cycle"})};
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(menu, nullptr, nullptr));
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // Each tile is waited for separately, because the strip fills only when the service's answer
    // has come.
    auto orders = waitForTile(screen->view(), "my_orders");
    auto cycle = waitForTile(screen->view(), "my_cycle");
    ASSERT_TRUE(orders && cycle) << sdk::describe(screen->view());
    // The tiles arrived after the window's first layout, so their frames are settled here before
    // they are measured.
    window->layoutIfNeeded();
    // Each view has its own coordinates; converted to the window's, the frames can be compared
    // with each other and with the picture.
    const auto first = orders->convert(orders->bounds(), window), second = cycle->convert(cycle->bounds(), window);
    EXPECT_DOUBLE_EQ(first.width(), second.width());  // equally wide
    EXPECT_GT(first.width(), VizDS::ui::VizShortcut::discSide);
    EXPECT_DOUBLE_EQ(first.height(), VizDS::ui::VizShortcut::tileHeight);
    EXPECT_GE(second.x(), first.maxX());  // side by side, never over each other
    EXPECT_DOUBLE_EQ(first.y(), second.y());
    EXPECT_GE(first.y(), 0);
    // The row stands 16 points under the top of the header holding it, at least 100 high.
    const auto row = findByIdentifier(screen->view(), "home.shortcuts");
    ASSERT_TRUE(row && row->superview());
    const auto rowFrame = row->convert(row->bounds(), window);
    EXPECT_DOUBLE_EQ(rowFrame.y() - row->superview()->convert(row->superview()->bounds(), window).y(), 16);
    EXPECT_GE(rowFrame.height(), 100);
    EXPECT_GE(first.x(), rowFrame.x());
    EXPECT_LE(second.maxX(), rowFrame.maxX() + 1.0 / 3);  // the row's width of 0.912 of the table falls between pixels
    // The disc stands inside its tile, above the title's box.
    const auto disc = orders->disc()->convert(orders->disc()->bounds(), window);
    EXPECT_DOUBLE_EQ(disc.width(), VizDS::ui::VizShortcut::discSide);
    EXPECT_GE(disc.x(), first.x());
    EXPECT_LE(disc.maxX(), first.maxX());
    const auto title = orders->titleLabel()->convert(orders->titleLabel()->bounds(), window);
    EXPECT_LE(disc.maxY(), title.y());

    // Drawn from the window, so window coordinates can be used directly to read pixels from it.
    const auto picture = sdk::ScreenRenderer::render(*window);
    // Other texts on the screen may be reported as undrawn without failing the test; only the two
    // shortcut titles matter here.
    for (const auto& missing : sdk::undrawnTexts(*window, picture)) {
        EXPECT_EQ(missing.find("Pedidos"), std::string::npos) << missing;
        EXPECT_EQ(missing.find("Mi Ciclo"), std::string::npos) << missing;
    }
    // The disc is painted: a point inside its edge is not the white of the screen.
    const auto inside = pixelAt(picture, disc.x() + 6, disc.midY());
    EXPECT_NE(inside, (std::array<int, 3>{255, 255, 255}));
    // The icon is drawn in the middle of the disc, darker than the disc around it.
    int inked = 0;
    for (double y = disc.midY() - 10; y < disc.midY() + 10; ++y)
        for (double x = disc.midX() - 10; x < disc.midX() + 10; ++x) {
            const auto p = pixelAt(picture, x, y);
            // A sum under 600 means that the three channels average under 200. The loops take 20
            // by 20 samples one point apart around the centre, and more than 10 of the 400 must be
            // that dark.
            if (p[0] + p[1] + p[2] < 3 * 200) ++inked;
        }
    EXPECT_GT(inked, 10);
}

// The shortcuts strip is the card table's header, 0.912 of its width and centred, at the top of
// its content: with more cards than fit, scrolling the table takes the strip away with them.
TEST(ZVHomeViewController, TheShortcutsStripIsTheCardTablesHeaderAndScrollsWithTheCards) {
    auto menu = std::make_shared<FakeMenu>();
    menu->answers = {Result<std::vector<std::string>>::success({"orders"})};
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(menu, nullptr, nullptr));
    // Default settings are enough to create the table; its cards are delivered by hand below,
    // without a back end.
    screen->attachCards(ZVHomeCardSettings{});
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto table = screen->cardsTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(screen->tableView(), table);
    std::vector<sdk::cards::Card> cards;
    // Eight cards are meant to be taller than the table, which is asserted before the scroll.
    for (int i = 0; i < 8; ++i) {
        sdk::cards::Card card;
        card.name = "Tarjeta " + std::to_string(i);
        card.itemId = "c" + std::to_string(i);
        cards.push_back(card);
    }
    // Hands the answer straight to the kit's table, taking the place of a fetch.
    table->deliver(sdk::cards::CardsResponse{cards});
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    const auto safe = screen->view()->safeAreaInsets();
    const auto bounds = screen->view()->bounds();
    // The table fills the view between the top and bottom safe areas across the full width, so its
    // height loses both insets while its origin moves down by the top one.
    EXPECT_EQ(table->frame(), sdk::Rect(0, safe.top, bounds.width(), bounds.height() - safe.top - safe.bottom));
    const auto header = screen->tableViewHeaderView();
    ASSERT_EQ(table->tableHeaderView(), header);
    // To the pixel (a third of a point).
    EXPECT_NEAR(header->frame().width(), 0.912 * table->bounds().width(), 1.0 / 3);
    EXPECT_NEAR(header->frame().midX(), table->bounds().width() / 2, 1.0 / 3);
    EXPECT_DOUBLE_EQ(header->frame().y(), 0);
    auto row = findByIdentifier(screen->view(), "home.shortcuts");
    ASSERT_TRUE(row);
    // The strip is a child of the header, not of the screen, which is what makes it move with the
    // table's content.
    EXPECT_EQ(row->superview(), header);
    EXPECT_DOUBLE_EQ(row->frame().y(), 16);
    EXPECT_GE(row->frame().height(), 100);
    // The first card's row comes under the header.
    auto first = findByIdentifier(table, "card.c0");
    ASSERT_TRUE(first) << sdk::describe(table);
    EXPECT_GE(first->convert(first->bounds(), table).y(), header->frame().maxY());
    // Scrolled down, the strip leaves with the cards.
    const double before = row->convert(row->bounds(), window).y();
    ASSERT_GT(table->contentSize().height, table->bounds().height());
    // Moving the content by 200 must lift the strip by exactly 200 in the window: a strip at 120
    // would end at -80. A strip fixed to the screen would stay where it was.
    table->setContentOffset({0, 200});
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(row->convert(row->bounds(), window).y(), before - 200);
}

TEST(ZVHomeViewController, AMenuThatCannotLoadShowsTheErrorWithARetry) {
    ShortcutsService service;
    auto menu = std::make_shared<FakeMenu>();
    // Used in order: the first load takes the error and the retry takes the list.
    menu->answers = {Result<std::vector<std::string>>::error("No pudimos cargar el menú"),
                     Result<std::vector<std::string>>::success({"orders"})};
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(menu, nullptr, nullptr));
    auto root = screen->view();
    sdk::test::drainMainQueue();
    auto error = std::dynamic_pointer_cast<sdk::Label>(findByIdentifier(root, "home.menu.error"));
    ASSERT_TRUE(error) << sdk::describe(root);
    EXPECT_EQ(error->text(), "No pudimos cargar el menú");
    // The retry has to start a second load through the same menu source, hence the count of 2
    // below.
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "home.menu.retry")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(menu->loads, 2);
    EXPECT_TRUE(waitForTile(root, "my_orders"));
    EXPECT_FALSE(findByIdentifier(root, "home.menu.error"));  // hidden again
}

TEST(ZVHomeViewController, TheBellIsAddedOnceAndShowsTheUnreadCount) {
    auto notifications = std::make_shared<FakeNotifications>();
    notifications->unread = 3;
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, notifications, nullptr));
    auto root = screen->view();
    // Two appearances in a row must ask for the count twice but leave one bell; adding a bar item
    // at each appearance would give two.
    screen->viewWillAppear(false);
    screen->viewWillAppear(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(notifications->requests, 2);
    ASSERT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
    // The bell is the design system's bell icon with the unread count as its badge.
    auto bell = std::static_pointer_cast<VizDS::ui::IconBarButtonItem>(screen->navigationItem().rightBarButtonItem());
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->accessibilityIdentifier, "home.notifications");
    EXPECT_EQ(bell->icon(), VizDSIcons::getIcon("outlined-alert-notification"));
    ASSERT_TRUE(bell->image.has_value());
    // The count belongs to the badge alone, so the item's title stays empty.
    EXPECT_EQ(bell->title, "");
    EXPECT_EQ(bell->badgeValue(), 3);
    // Nothing in the screen's content doubles it.
    EXPECT_FALSE(findByIdentifier(root, "home.notifications"));
}

TEST(ZVHomeViewController, InTheHomeTabTheBarShowsTheBellIconWithTheUnreadBadge) {
    auto notifications = std::make_shared<FakeNotifications>();
    notifications->unread = 2;
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, notifications, nullptr));
    auto navigation = std::make_shared<Hovera::HomeNavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    // A further appearance after the window's own, so the single bar item is checked in a home
    // that has been shown before.
    screen->viewWillAppear(false);
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
    // The navigation controller exposes the same bell, so its badge must agree with the count the
    // home received.
    ASSERT_TRUE(navigation->notificationsBarButtonItem());
    EXPECT_EQ(navigation->notificationsBarButtonItem()->badgeValue(), 2);
    window->layoutIfNeeded();
    // The bar is marked and laid out again, so that the button for the current item exists before
    // it is looked up.
    navigation->navigationBar()->setNeedsLayout();
    navigation->navigationBar()->layoutIfNeeded();
    auto button = std::dynamic_pointer_cast<VizDS::ui::VizIconButton>(findByIdentifier(navigation->navigationBar(), "notificationsBarButtonItem"));
    ASSERT_TRUE(button) << sdk::describe(navigation->navigationBar());
    EXPECT_EQ(button->currentTitle(), "");  // the icon, not the count, is the button
    auto glyph = sdk::IconGlyphs::forView(*button);
    ASSERT_TRUE(glyph.has_value());
    // Compared with the glyph of the named icon, so a button showing some other icon fails.
    EXPECT_EQ(glyph->text, sdk::IconGlyphs::forImageNamed("outlined-alert-notification", 24)->text);
    auto badge = std::dynamic_pointer_cast<VizDS::ui::VizBadge>(findByIdentifier(button, "notificationsBadge"));
    ASSERT_TRUE(badge) << sdk::describe(navigation->navigationBar());
    EXPECT_EQ(badge->describedText(), "2");
    EXPECT_FALSE(badge->isHidden());
    // The badge's right edge must pass the middle of the button.
    EXPECT_GT(badge->frame().maxX(), button->bounds().width() / 2);  // over the bell's trailing corner
    // A tap on the bell opens the inbox (its pending page until the inbox registers).
    ASSERT_TRUE(sdk::finder::tap(button));
    // The push may need turns of the main queue. The wait's result is not used, so the count is
    // asserted on the next line.
    sdk::test::runMainQueueUntil([&] { return navigation->viewControllers().size() == 2u; });
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

// The bell opens the inbox over the notifications the home loaded as it appeared.
TEST(ZVHomeViewController, TheBellsInboxStartsFromTheHomesLoadedNotifications) {
    // Unlike the shared fake, this one returns an actual notification, because the test follows
    // the list itself into the inbox and not just the count.
    struct Listing final : GraphQLNotificationsClientProtocol {
        std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
        void fetchNotifications(const ZVNotificationRequestFilter&, std::function<void(Result<ZVNotificationsPage>)> completion) override {
            ZVNotification one;
            one.body = "Tu pedido fue enviado";
            completion(Result<ZVNotificationsPage>::success({1, {one}}));
        }
        void readNotifications(const std::string&) override {}
    };
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, std::make_shared<Listing>(), nullptr));
    std::vector<std::string> handed;
    auto inbox = std::make_shared<sdk::ViewController>();
    // Stands in for the making of the inbox and notes what it was given. Returning a known
    // controller lets the test recognise it on top of the stack.
    screen->makeNotificationsScreen = [&](const std::vector<ZVNotification>& notifications) {
        for (const auto& n : notifications) handed.push_back(n.body);
        return inbox;
    };
    auto navigation = std::make_shared<Hovera::HomeNavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    // Making the window visible brings the home's first appearance, and with it the load; no
    // appearance is called by hand.
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    navigation->navigationBar()->layoutIfNeeded();
    auto bell = findByIdentifier(navigation->navigationBar(), "notificationsBarButtonItem");
    ASSERT_TRUE(bell) << sdk::describe(navigation->navigationBar());
    ASSERT_TRUE(sdk::finder::tap(bell));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return navigation->topViewController() == inbox; }));
    // Exactly one body also shows that the inbox was made once, from the list that was already
    // loaded.
    EXPECT_EQ(handed, std::vector<std::string>{"Tu pedido fue enviado"});
}

// A screen pushed over the home paints the shared bar white; back on the home the bar has the
// home's colour and logo again.
TEST(ZVHomeViewController, BackOnTheHomeItsBarLooksAsItDid) {
    auto screen = std::make_shared<ZVHomeViewController>(
        std::make_shared<ZVHomeViewModel>(nullptr, std::make_shared<FakeNotifications>(), nullptr));
    auto navigation = std::make_shared<Hovera::HomeNavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    // Noted once the home has appeared and set up the bar, as the reference for the check after
    // the pop.
    const auto homeColour = navigation->navigationBar()->barTintColor;
    // Ties the reference to the design system's primary colour, so the later comparison is not
    // merely with whatever the bar happened to show.
    ASSERT_EQ(homeColour, VizDS::appBarAppearance(VizDS::AppBarColor::primary, VizDS::AppBarContent::title).background);

    auto pushed = std::make_shared<sdk::ViewController>();
    navigation->pushViewController(pushed, false);
    sdk::test::drainMainQueue();
    // The bar belongs to the navigation controller, so this colour outlives the pushed screen
    // unless the home sets its own again when it comes back.
    navigation->navigationBar()->barTintColor = sdk::Color::whiteColor();  // as the order detail does
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->navigationBar()->barTintColor, homeColour);
    ASSERT_TRUE(screen->navigationItem().titleView);
    EXPECT_EQ(screen->navigationItem().titleView->accessibilityIdentifier, std::string(VizDS::ui::horizontalLogoImage));
}

TEST(ZVHomeViewController, ShortcutsFromTheKeptMenuSayTheyAreTheKeptOnes) {
    ShortcutsService service;
    auto menu = std::make_shared<FakeMenu>();
    // Set before the view loads, since the home asks whether the menu is a kept one when it shows
    // the answer.
    menu->fromCache = true;
    // Two equal lists, one for the first load and one for the retry, so only the source of the
    // menu changes between them.
    menu->answers = {Result<std::vector<std::string>>::success({"orders"}), Result<std::vector<std::string>>::success({"orders"})};
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(menu, nullptr, nullptr));
    auto root = screen->view();
    EXPECT_TRUE(waitForTile(root, "my_orders"));
    auto notice = std::dynamic_pointer_cast<sdk::Label>(findByIdentifier(root, "home.cached"));
    ASSERT_TRUE(notice && !notice->isHidden()) << sdk::describe(root);
    EXPECT_FALSE(notice->text().empty());
    EXPECT_FALSE(findByIdentifier(root, "home.menu.error"));  // no error beside a menu that shows
    // A fresh menu takes the notice away.
    menu->fromCache = false;
    // The retry is within reach beside the notice even though no error shows. Tapping it takes the
    // second answer, now reported as fresh.
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "home.menu.retry")));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(findByIdentifier(root, "home.cached"));
}

TEST(ZVHomeViewController, TheBellOpensThePendingPageUntilTheInboxIsRegistered) {
    // Without a menu or a notifications client the home must still be able to open the page.
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    // Called directly instead of tapping the bell, so this covers the choice of page and not the
    // button.
    screen->openNotifications();
    // Two controllers on the stack means that the push has happened: the home and the page over
    // it.
    sdk::test::runMainQueueUntil([&] { return navigation->viewControllers().size() == 2u; });
    ASSERT_EQ(navigation->viewControllers().size(), 2u) << sdk::describe(navigation->view());
    auto pending = std::dynamic_pointer_cast<ZVHomePendingViewController>(navigation->topViewController());
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->view()->accessibilityIdentifier, "home.pending.notifications");
    EXPECT_FALSE(pending->pageTitle().empty());
    auto message = std::dynamic_pointer_cast<sdk::Label>(findByIdentifier(pending->view(), "home.pending.message"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->text().empty());

    // Once the inbox feature registers its scene, the bell opens it.
    auto inbox = std::make_shared<sdk::ViewController>();
    // The factory holds the inbox by value, which keeps it alive and returns the same object each
    // time, so the top controller can be compared with it. The registration stays in force after
    // this test.
    sdk::Storyboard::registerFactory("Main", std::string(ZVHomeViewController::notificationsScene), [inbox] { return inbox; });
    // Back to the home alone first, so that the next page comes from this second opening and not
    // from the first.
    navigation->popViewController(false);
    screen->openNotifications();
    sdk::test::runMainQueueUntil([&] { return navigation->topViewController() == inbox; });
    EXPECT_EQ(navigation->topViewController(), inbox);
    // A scene that makes nothing counts as none: the pending page again.
    sdk::Storyboard::registerFactory("Main", std::string(ZVHomeViewController::notificationsScene),
                                     [] { return std::shared_ptr<sdk::ViewController>(); });
    navigation->popViewController(false);
    screen->openNotifications();
    sdk::test::runMainQueueUntil([&] { return navigation->viewControllers().size() == 2u; });
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVHomePendingViewController>(navigation->topViewController()));
}

// Answers everything at once. By default the reference is found but the search has no response,
// which stands for a failed search. Saved versions and searches are recorded, so a test can show
// that neither took place.
struct FakeNewsSource final : ZVNewsContentSource {
    std::optional<std::string> ref = "R";
    std::optional<ZVNewsResponse> response;
    std::vector<std::string> saved;
    int searches = 0;
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override { completion(ref); }
    void searchNews(const std::string&, const std::string&, std::function<void(std::optional<ZVNewsResponse>)> completion) override {
        ++searches;
        completion(response);
    }
    void saveAppVersion(const std::string& version, int64_t) override { saved.push_back(version); }
};

TEST(ZVNewsViewController, ShowsThePageAndContinuesToTheHome) {
    auto source = std::make_shared<FakeNewsSource>();
    source->response = ZVNewsResponse::fromJSONText(
        R"({"results":[{"data":{"title":"Novedades","description":"Todo nuevo","background":{"url":"http://127.0.0.1:1/x.png"}}}]})");
    auto screen = std::make_shared<ZVNewsViewController>(std::make_shared<ZVNewsViewModel>(source, "3.1", 7));
    int homes = 0;
    // Replaces the move to the home with a counter, so the test sees when and how often it is
    // asked for.
    screen->goHome = [&] { ++homes; };
    auto root = screen->view();
    // The appearance starts the load, and as the source answers within the call, the page is
    // complete on return without pumping the queue.
    screen->viewWillAppear(false);
    EXPECT_FALSE(screen->isLoading());
    EXPECT_TRUE(sdk::finder::findByText(root, "Novedades"));
    EXPECT_TRUE(sdk::finder::findByText(root, "Todo nuevo"));
    // Showing the page must not move on by itself; only the button does.
    EXPECT_EQ(homes, 0);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(root, "CONTINUAR")));
    // The version is recorded when she continues, so news that were shown but not yet continued
    // from are not marked as seen.
    EXPECT_EQ(source->saved, std::vector<std::string>{"3.1"});
    EXPECT_EQ(homes, 1);
}

// While the page loads, the loading view covers the whole screen; then the picture, title and
// text stand in the margins and the zodod-styled "CONTINUAR" across the foot of the safe area.
TEST(ZVNewsViewController, TheLoadingViewCoversTheScreenUntilThePageStandsInItsPlaces) {
    // Keeps the search's completion instead of calling it, which holds the screen in its loading
    // state until the test gives the answer.
    struct DeferredSource final : ZVNewsContentSource {
        std::function<void(std::optional<ZVNewsResponse>)> answer;
        void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override { completion("R"); }
        void searchNews(const std::string&, const std::string&, std::function<void(std::optional<ZVNewsResponse>)> done) override {
            answer = std::move(done);
        }
        void saveAppVersion(const std::string&, int64_t) override {}
    };
    auto source = std::make_shared<DeferredSource>();
    auto screen = std::make_shared<ZVNewsViewController>(std::make_shared<ZVNewsViewModel>(source, "3.1", 7));
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->layoutViewIfNeeded();
    ASSERT_TRUE(screen->isLoading());
    EXPECT_EQ(screen->loadingView()->superview(), screen->view());
    // Compared with the whole view's size and not the safe area's, so the loading view also covers
    // the insets.
    EXPECT_EQ(screen->loadingView()->frame().size, screen->view()->bounds().size);
    // Calling an empty std::function throws, so the test first makes sure that the search was
    // reached.
    ASSERT_TRUE(source->answer);
    source->answer(ZVNewsResponse::fromJSONText(
        R"({"results":[{"data":{"title":"Novedades","description":"Todo nuevo","background":{"url":"http://127.0.0.1:1/x.png"}}}]})"));
    EXPECT_FALSE(screen->isLoading());
    screen->layoutViewIfNeeded();
    const auto bounds = screen->view()->bounds();
    const auto safe = sdk::Screen::main().safeAreaInsets();
    const auto& button = screen->continueButton();
    EXPECT_EQ(button->typeButton, TypeButton::zodod);
    EXPECT_EQ(button->title(), std::optional<std::string>("CONTINUAR"));
    // The button is 48 high, with 24 on each side and below it. In a view of 390 by 844 with a
    // bottom inset of 34 it stands at y = 844 - 34 - 24 - 48 = 738 and is 342 wide.
    EXPECT_EQ(button->frame(), sdk::Rect(24, bounds.height() - safe.bottom - 24 - 48, bounds.width() - 48, 48));
    auto title = sdk::finder::findByText(screen->view(), "Novedades");
    ASSERT_TRUE(title);
    const auto titleFrame = title->convert(title->bounds(), screen->view());
    EXPECT_EQ(titleFrame.minX(), 24);
    // The title must start below a block 0.6 times as high as the width between the margins. With
    // a width of 390 and a top inset of 47 that is 47 + 24 + 342 * 0.6 = 276.2; the 1 taken off
    // leaves room for rounding.
    EXPECT_GT(titleFrame.minY(), safe.top + 24 + (bounds.width() - 48) * 0.6 - 1);
    // Takes the screen out of the window while both still exist.
    window->setRootViewController(nullptr);
}

TEST(ZVNewsViewController, AFailedOrEmptyLoadGoesStraightToTheHome) {
    auto source = std::make_shared<FakeNewsSource>();  // the search fails
    auto screen = std::make_shared<ZVNewsViewController>(std::make_shared<ZVNewsViewModel>(source, "3.1", 7));
    int homes = 0;
    screen->goHome = [&] { ++homes; };
    screen->view();
    // No page ever shows here, so the one move to the home comes from the failed search alone.
    screen->viewWillAppear(false);
    EXPECT_EQ(homes, 1);
    // A result with a title but no background counts as nothing to show, just like a failed
    // search.
    source->response = ZVNewsResponse::fromJSONText(R"({"results":[{"data":{"title":"Sin imagen"}}]})");
    // Every appearance loads again, so the same screen goes home a second time and the count
    // reaches 2.
    screen->viewWillAppear(false);
    EXPECT_EQ(homes, 2);
    EXPECT_TRUE(source->saved.empty());  // nothing recorded: the news are looked for again next time
}

// The news screen is the window's root: a master reference that cannot be had (the request
// failed, or its list has none) must not leave her on its loading view with no way on. She
// goes home, no search is made and nothing is recorded.
TEST(ZVNewsViewController, AFailedMasterReferenceGoesHomeInsteadOfLoadingForever) {
    auto source = std::make_shared<FakeNewsSource>();
    source->ref = std::nullopt;
    // A complete page is ready for the search, so if one were made despite the missing reference,
    // the page would show and the test would fail. Going home can only come from the reference.
    source->response = ZVNewsResponse::fromJSONText(
        R"({"results":[{"data":{"title":"Novedades","background":{"url":"http://127.0.0.1:1/x.png"}}}]})");
    auto screen = std::make_shared<ZVNewsViewController>(std::make_shared<ZVNewsViewModel>(source, "3.1", 7));
    int homes = 0;
    screen->goHome = [&] { ++homes; };
    screen->view();
    screen->viewWillAppear(false);
    EXPECT_EQ(homes, 1);
    // The search needs the reference as input, so the chain must stop before it instead of
    // searching with an empty one.
    EXPECT_EQ(source->searches, 0);
    EXPECT_TRUE(source->saved.empty());
}

}  // namespace
}  // namespace Zadovov::zv_home_screens_test
