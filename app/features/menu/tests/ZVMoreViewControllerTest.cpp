// ZVMoreViewControllerTest.cpp — the classic More list: who sees which entry, the magazine and
// impersonation rules, the list driven like a user, and a menu that cannot be fetched.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/IconGlyphs.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>
#include <sdk/media/ScreenRenderer.h>
#include <VizDS/Components.h>

#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVMoreMenuNavigationController.h"
#include "features/menu/ZVMenuSelection.h"
#include "features/menu/ZVMoreViewController.h"
#include "features/menu/ZVOptionImages.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVUIKitScenes.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov::zv_more_view_controller_test {
namespace {

using sdk::finder::findByIdentifier;
using Items = std::vector<std::shared_ptr<ZVMenuItem>>;

// Drives the More list from a fetched menu to the screen a tap opens, and checks the parts around
// it: role filter, loading and error states, bar shadow, icons and shortcuts. Fake repositories
// answer from a queue, at once or when the test says so, and draining the main queue lets the
// answer reach the views before they are checked. Taps end in a recording performer or in real
// navigation. The user, the profile and several hooks live in shared objects, so a test sets them
// before it builds its screen.
std::shared_ptr<ZVMenuItem> item(std::string id, std::vector<ZVRoleType> roles, ZVOptionType option = ZVOptionType::unknown(),
                                 Items screens = {}, ZVMenuType type = ZVMenuType::button) {
    // Only an option left unknown is looked up from the id, so "orders" becomes a native option
    // while a web view or prismic option passed in by the caller stays as it is. An id that names
    // no native option leaves it unknown.
    if (option.isUnknown())
        if (auto native = nativeOption::fromRawValue(id)) option = ZVOptionType::nativeOption(*native);
    return std::make_shared<ZVMenuItem>(id, id + " title", false, std::nullopt, std::nullopt, 0, std::move(roles),
                                        std::move(screens), option, type);
}

std::vector<std::string> ids(const Items& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i->id);
    return out;
}

// Saves the user in text form under the key that the tests remove to sign the user out. A user
// without a role name is still a signed-in user, which the role filter test treats as a case of
// its own.
void storeUser(std::optional<std::string> roleName, bool canImpersonate = false) {
    ZVUser user(42);
    user.roleName = std::move(roleName);
    user.canImpersonate = canImpersonate;
    sdk::UserDefaults::standard().set(user.storedText(), "ZVUserKey");
}

struct FakeRepository final : MenuRepository {
    // Handed out from the front, one for each request. Once the list is empty, a further request
    // gets the error "sin red".
    std::vector<Result<ZVMenu>> answers;
    int requests = 0;
    void getMenu(std::function<void(Result<ZVMenu>)> completion) override {
        ++requests;
        // The answer is copied out before the erase destroys the queued one. The completion runs
        // last, so a callback that asks again already finds the shortened queue.
        auto answer = answers.empty() ? Result<ZVMenu>::error("sin red") : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        completion(answer);
    }
    bool hasMenu() override { return false; }
};

// Keeps one menu in memory whatever country is asked for. A test can set cached directly to act as
// if an earlier fetch had been saved.
struct FakeStore final : ZVMenuStore {
    std::optional<ZVStoredMenu> cached;
    std::optional<ZVStoredMenu> menu(VizCommon::Country) const override { return cached; }
    bool replace(const ZVStoredMenu& menu) override {
        cached = menu;
        return true;
    }
    void deleteAll() override { cached.reset(); }
};

// Notes the route and the item's id of each call in the order they come and opens nothing, so a
// test can compare a whole series of taps at once.
struct RecordingPerformer final : ZVMenuRoutePerformer {
    std::vector<std::pair<ZVMenuRoute, std::string>> performed;
    void perform(ZVMenuRoute route, const std::shared_ptr<ZVMenuItem>& item, bool, const std::shared_ptr<ZVViewController>&,
                 const std::optional<ZVMonitoringEvent>&) override {
        performed.emplace_back(route, item->id);
    }
};

ZVMenuItemResponse response(std::string id, std::string title) {
    ZVMenuItemResponse r;
    r.id = std::move(id);
    r.title = std::move(title);
    r.profileCodes = {"Todos"};
    return r;
}

class ZVMoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& defaults = sdk::UserDefaults::standard();
        // The defaults outlive a single test, so each one starts signed out, with no profile and
        // no country.
        for (const char* key : {"ZVUserKey", "profile", "country"}) defaults.removeObject(key);
        events.clear();
        // The lambda captures the fixture, and gtest makes a new fixture for each test, so the
        // hook has to be set again here each time.
        ZVMenuEnvironment::shared().sendEvent = [this](const std::string& c, const std::string& a, const std::string& l,
                                                        const ZVMenuEnvironment::Parameters&) {
            // Joining the three texts with bars lets a test compare a whole sequence of events in
            // one assertion; the parameters are left out.
            events.push_back(c + "|" + a + "|" + l);
        };
    }
    std::vector<std::string> events;
};

TEST_F(ZVMoreTest, TheRoleFilterAdmitsByProfileAndRoleCode) {
    // Two items list no role at all: faqs is never admitted below, while the separator passes
    // whenever the user has a role name.
    const Items menu = {item("orders", {ZVRoleType::consultant}), item("cycle", {ZVRoleType::ZKO}),
                        item("group", {ZVRoleType::ZK}), item("reports", {ZVRoleType::all}),
                        item("rules", {ZVRoleType::TN}), item("faqs", {}),
                        item("", {}, ZVOptionType::unknown(), {}, ZVMenuType::separator)};
    struct Case {
        std::string_view name;
        std::optional<std::string> roleName;
        std::optional<std::string> profile;
        std::vector<std::string> expected;
    };
    // Without a role name nothing passes, not even the entry for all roles. In the second case the
    // lower-case profile zko admits cycle, but role name ZK1 does not open group, which needs the
    // profile ZK. In the third, the profile admits group and the role name TN2 admits rules.
    const Case cases[] = {
        {"no role name", std::nullopt, std::string("ZKO"), {}},
        {"ZKO profile", std::string("ZK1"), std::string("zko"), {"cycle", "reports", ""}},
        {"TN2 role code", std::string("TN2"), std::string("ZK"), {"group", "reports", "rules", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeUser(c.roleName);
        if (c.profile) sdk::UserDefaults::standard().set(*c.profile, "profile");
        EXPECT_EQ(ids(ZVMoreViewModel::filterByRole(menu)), c.expected);
    }
    // The profile of the last case is still set, so the empty list comes from the missing user
    // alone.
    sdk::UserDefaults::standard().removeObject("ZVUserKey");
    EXPECT_TRUE(ZVMoreViewModel::filterByRole(menu).empty());  // nobody signed in
}

TEST_F(ZVMoreTest, GroupsKeepTheirAllowedChildrenAndTheMagazineAndImpersonationRulesApply) {
    storeUser(std::string("ZK1"));
    sdk::UserDefaults::standard().set(std::string("ZK"), "profile");
    ZVMenuTree menu;
    // The child cycle is for LIDER only, so business keeps one of its two children. The entry
    // lonely admits every role but has neither children nor an option passed to it, and it is left
    // out. Of the two items with the id magazine only the first stays, while magazine_digital is
    // not counted as one of them.
    menu.menuItems = {item("business", {ZVRoleType::all}, ZVOptionType::unknown(),
                           {item("orders", {ZVRoleType::all}), item("cycle", {ZVRoleType::LIDER})}),
                      item("lonely", {ZVRoleType::all}),
                      item("magazine", {ZVRoleType::all}, ZVOptionType::genericWebview("https://a")),
                      item("magazine", {ZVRoleType::all}, ZVOptionType::genericWebview("https://b")),
                      item("magazine_digital", {ZVRoleType::all}, ZVOptionType::prismic("magazine_digital", "7")),
                      item("personate", {ZVRoleType::all})};
    // No repository or store is needed, because buildDataSource works on the tree it is handed.
    ZVMoreViewModel model(nullptr, nullptr);
    model.buildDataSource(menu);
    ASSERT_EQ(ids(model.dataSource()), (std::vector<std::string>{"business", "magazine", "magazine_digital"}));
    EXPECT_EQ(ids(model.dataSource()[0]->screens), std::vector<std::string>{"orders"});
    EXPECT_EQ(*model.dataSource()[1]->optionType.url(), "https://a");  // the last "magazine" went

    // The menu is the same as before, so the extra entry comes from the user's right to
    // impersonate alone. It also shows that the user is read again on each build and not kept from
    // the first.
    storeUser(std::string("ZK1"), true);
    model.buildDataSource(menu);
    EXPECT_EQ(model.dataSource().back()->id, "personate");
}

TEST_F(ZVMoreTest, TappingARowSendsItsEventAndOpensItThroughTheRouter) {
    storeUser(std::string("ZK1"));
    auto repository = std::make_shared<FakeRepository>();
    ZVMenu menu;
    menu.menuItems = {response("orders", "Mis pedidos"), response("posteos", "Mi divulgación"), ZVMenuItemResponse::logoutItem()};
    repository->answers = {Result<ZVMenu>::success(menu)};
    auto performer = std::make_shared<RecordingPerformer>();
    auto screen = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, nullptr), performer);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto root = screen->view();
    // The fake answers inside getMenu, yet the loading text must still be up at this point: the
    // answer reaches the views only when the main queue is drained.
    EXPECT_TRUE(findByIdentifier(root, "more.loading"));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(findByIdentifier(root, "more.option.orders")) << sdk::describe(root);
    EXPECT_FALSE(findByIdentifier(root, "more.loading"));  // hidden

    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "more.option.orders")));
    // This row is the one whose first event differs, "menu|click|my disclosure"; the other two
    // send the same event twice.
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "more.option.posteos")));
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "more.option.logout")));
    // orders takes the general menu route, while posteos and logout each have a route of their
    // own.
    EXPECT_EQ(performer->performed, (std::vector<std::pair<ZVMenuRoute, std::string>>{
                                        {ZVMenuRoute::menuItem, "orders"},
                                        {ZVMenuRoute::sellingContent, "posteos"},
                                        {ZVMenuRoute::logoutAlert, "logout"}}));
    // The tab's own event, then the router's.
    EXPECT_EQ(events, (std::vector<std::string>{"Menu click|Mis pedidos|Side bar", "Menu click|Mis pedidos|Side bar",
                                                "menu|click|my disclosure", "Menu click|Mi divulgación|Side bar",
                                                "Menu click|Salir|Side bar", "Menu click|Salir|Side bar"}));
    // A tap must not leave the table disabled, or the list would be dead once the user comes back
    // to it.
    EXPECT_TRUE(screen->tableView()->isUserInteractionEnabled);
}

// An entry whose option no area shows (here the documents) opens the generic error screen from
// "Common" under the entry's title: its icon and text stand below the bar.
TEST_F(ZVMoreTest, TappingAnOptionNoAreaShowsOpensTheGenericErrorScreen) {
    storeUser(std::string("ZK1"));
    sdk::UserDefaults::standard().set(std::string("ARGENTINA"), "country");
    registerUIKitScenes();
    auto repository = std::make_shared<FakeRepository>();
    ZVMenu menu;
    menu.menuItems = {response("documents", "Documentos"), ZVMenuItemResponse::logoutItem()};
    repository->answers = {Result<ZVMenu>::success(menu)};
    // Time moves only when the test advances it, so the transition is finished by a step of the
    // clock and not by waiting.
    sdk::test::ScopedManualClock clock;
    // No performer is passed, so the tap goes through the real routing and pushes a real
    // controller.
    auto screen = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, nullptr));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(window, "more.option.documents"))) << sdk::describe(window);
    // The frames below are read only after the clock has run the transition, the queue has
    // delivered its pending work and layout has placed the views.
    clock.advance(1);
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();

    // The entry's tabs container under its title, whose one page is the generic error screen.
    auto container = std::dynamic_pointer_cast<ZVContainerViewController>(navigation->topViewController());
    ASSERT_TRUE(container) << sdk::describe(window);
    EXPECT_EQ(container->title(), "Documentos");
    // The list and one container: the tap opened the entry once.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    ASSERT_EQ(container->page()->viewControllers.size(), 1u);
    auto opened = std::dynamic_pointer_cast<ZVErrorMessageViewController>(container->page()->viewControllers[0]);
    ASSERT_TRUE(opened) << sdk::describe(window);
    auto panel = opened->errorView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->alpha(), 1);
    // The view reaches up behind the bar, so the panel has to start at the top inset and not at 0
    // to be seen whole.
    EXPECT_DOUBLE_EQ(panel->frame().y(), opened->view()->safeAreaInsets().top);
    EXPECT_DOUBLE_EQ(panel->frame().width(), 390);
    // Checked before the label's position, which would mean little beside an image of no height.
    EXPECT_GT(panel->errorImageView->frame().height(), 0);
    EXPECT_GT(panel->errorLabel->frame().minY(), panel->errorImageView->frame().maxY());
    EXPECT_TRUE(sdk::finder::findByText(window, "No pudimos abrir esta página. Inténtalo de nuevo más tarde."))
        << sdk::describe(window);
    // The storyboard registry is static, so the "Common" scenes would otherwise still be there for
    // the tests that follow.
    sdk::Storyboard::unregisterStoryboard("Common");
}

// An entry with sub-entries opens as one screen of tabs under its title: the tab strip under the
// bar, the pages side by side below it, a tapped tab scrolling to its page; with a co-responsible
// person chosen, the same entry keeps only the indicators and the comparison.
TEST_F(ZVMoreTest, AnEntryWithSubEntriesOpensItsTabsAndACoResponsibleKeepsTwo) {
    storeUser(std::string("ZK1"));
    sdk::UserDefaults::standard().set(std::string("ARGENTINA"), "country");
    registerUIKitScenes();
    registerMenuItemOpening();
    // Each key gets a bare page marked with its name, so the test can later read which scenes the
    // container asked for and in what order. The factory captures the key by value, and the
    // literal it points to lasts as long as the program.
    for (const char* key : {"metrics", "comparison", "rules"})
        sdk::Storyboard::registerFactory("Menu", key, [key] {
            auto page = std::make_shared<ZVViewController>();
            page->view()->accessibilityIdentifier = std::string("page.") + key;
            return page;
        });
    ZVMenuItemResponse business = response("myBusiness", "Mi negocio");
    business.screens = {response("metrics", "Indicadores"), response("comparison", "Comparativo"), response("rules", "Reglas")};
    sdk::test::ScopedManualClock clock;
    // The plain run has to come first: the co-responsible person set in the second run stays in
    // the shared configuration until the loop is over.
    for (const bool coResponsible : {false, true}) {
        SCOPED_TRACE(coResponsible);
        // Set before the screen is built and the entry tapped, so that the choice is in force when
        // the tabs are put together.
        if (coResponsible) ZVConfig::shared().coUser = ZVCoResponsible{6102, "Ana Ruiz", std::nullopt, std::nullopt};
        auto repository = std::make_shared<FakeRepository>();
        ZVMenu menu;
        menu.menuItems = {business, ZVMenuItemResponse::logoutItem()};
        repository->answers = {Result<ZVMenu>::success(menu)};
        auto screen = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, nullptr));
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        ASSERT_TRUE(sdk::finder::tap(findByIdentifier(window, "more.option.myBusiness"))) << sdk::describe(window);
        clock.advance(1);
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();

        auto container = std::dynamic_pointer_cast<ZVContainerViewController>(navigation->topViewController());
        ASSERT_TRUE(container) << sdk::describe(window);
        EXPECT_EQ(container->title(), "Mi negocio");
        const auto& pages = container->page()->viewControllers;
        // The stored entry is the same in both runs; rules is the page that drops out for a
        // co-responsible person, and the other two keep their order.
        const std::vector<std::string> expected = coResponsible ? std::vector<std::string>{"metrics", "comparison"}
                                                                : std::vector<std::string>{"metrics", "comparison", "rules"};
        // Fatal on purpose, because the loop below uses one index for both lists.
        ASSERT_EQ(pages.size(), expected.size()) << sdk::describe(window);
        // Page 0 stands at x = 0 and page 1 at 390; without a co-responsible person, page 2
        // follows at 780.
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i]->view()->accessibilityIdentifier, "page." + expected[i]);
            // Side by side, each a screen wide, all below the strip of tabs.
            EXPECT_DOUBLE_EQ(pages[i]->view()->frame().x(), 390.0 * static_cast<double>(i));
            EXPECT_DOUBLE_EQ(pages[i]->view()->frame().width(), 390);
        }
        auto strip = container->tabBar()->view();
        // A strip that hangs in no window would still have a frame, so this makes sure the heights
        // below belong to views on screen.
        ASSERT_TRUE(strip->window()) << sdk::describe(window);
        EXPECT_DOUBLE_EQ(strip->frame().height(), ZVContainerViewController::kTabBarHeight);
        EXPECT_DOUBLE_EQ(container->page()->view()->frame().y(), strip->frame().maxY());
        // Laid out first, so that the second tab, item 1 of section 0, is in place when it is
        // selected.
        container->tabBar()->collectionView->layoutIfNeeded();
        ASSERT_TRUE(container->tabBar()->collectionView->userSelectItem({0, 1})) << sdk::describe(window);
        clock.advance(1);
        sdk::test::drainMainQueue();
        EXPECT_EQ(container->indexForNotifications, 1);
        // Page 1 begins at 390, so exactly this offset fills the screen with it.
        EXPECT_DOUBLE_EQ(container->page()->pageView()->contentOffset().x, 390);
    }
    // The configuration and the menu navigation are shared objects that outlive the test, so both
    // are put back for the tests after it.
    ZVConfig::shared().coUser.reset();
    ZVMenuNavigation::shared() = ZVMenuNavigation{};
}

TEST_F(ZVMoreTest, AMenuThatCannotBeFetchedShowsTheErrorOrTheCachedOneSayingItIsTheKeptOne) {
    storeUser(std::string("ZK1"));
    auto repository = std::make_shared<FakeRepository>();
    auto store = std::make_shared<FakeStore>();
    // One failure for opening the screen and one for the first retry. The working answer is queued
    // only later, once the kept menu has been checked.
    repository->answers = {Result<ZVMenu>::error("Sin conexión"), Result<ZVMenu>::error("Sin conexión")};
    auto screen = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, store));
    auto root = screen->view();
    sdk::test::drainMainQueue();
    // Nothing cached: the error and the retry, never an endless loading view.
    auto error = std::dynamic_pointer_cast<sdk::Label>(findByIdentifier(root, "more.error"));
    ASSERT_TRUE(error) << sdk::describe(root);
    EXPECT_EQ(error->text(), "Sin conexión");
    EXPECT_FALSE(findByIdentifier(root, "more.loading"));  // hidden

    // A cached menu shows while the fetch still fails.
    store->cached = storedForm(ZVMenu{VizCommon::Country::none, {response("cycle", "Mi ciclo")}});
    // The store was filled after the first failure, so the same error now finds a menu to fall
    // back on.
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "more.retry")));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(findByIdentifier(root, "more.option.cycle")) << sdk::describe(root);
    // No error beside a menu that shows: a notice says it is the kept one, with the retry.
    EXPECT_FALSE(findByIdentifier(root, "more.error"));
    auto notice = std::dynamic_pointer_cast<sdk::Label>(findByIdentifier(root, "more.cached"));
    ASSERT_TRUE(notice) << sdk::describe(root);
    EXPECT_FALSE(notice->text().empty());
    EXPECT_TRUE(findByIdentifier(root, "more.retry"));

    // The next fetch that works replaces it.
    ZVMenu fetched{VizCommon::Country::none, {response("orders", "Mis pedidos")}};
    // Both queued errors are used up by now, so the retry below takes this answer.
    repository->answers = {Result<ZVMenu>::success(fetched)};
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "more.retry")));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(findByIdentifier(root, "more.option.orders"));
    // The fetched menu replaces the kept one as a whole; its rows are not added to the old ones.
    EXPECT_FALSE(findByIdentifier(root, "more.option.cycle"));
    EXPECT_FALSE(findByIdentifier(root, "more.cached"));
    EXPECT_FALSE(findByIdentifier(root, "more.retry"));
    // One request for opening and one for each of the two retries: having a kept menu does not
    // spare the fetch.
    EXPECT_EQ(repository->requests, 3);
}

// A repository whose answer waits until the test gives it.
struct PendingRepository final : MenuRepository {
    // Holds the completion of the latest request. A second getMenu before the test answers would
    // replace the first one.
    std::function<void(Result<ZVMenu>)> pending;
    void getMenu(std::function<void(Result<ZVMenu>)> completion) override { pending = std::move(completion); }
    bool hasMenu() override { return false; }
};

// While the menu loads, the loading view covers the screen with its indicator in the tab's
// colour and the loading text over its middle; the menu's answer takes both away.
TEST_F(ZVMoreTest, TheLoadingViewCoversTheScreenInItsColourUntilTheMenuComes) {
    storeUser(std::string("ZK1"));
    auto repository = std::make_shared<PendingRepository>();
    auto screen = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, std::make_shared<FakeStore>()));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    sdk::test::drainMainQueue();
    auto root = screen->view();
    // Calling an empty std::function throws, so the test stops here if the screen has not asked
    // for its menu.
    ASSERT_TRUE(repository->pending);
    ASSERT_TRUE(screen->isLoading());
    // Kept in a variable because the same view is looked at again after the menu has come, when
    // its indicator must have stopped.
    const auto loading = screen->loadingView();
    EXPECT_EQ(loading->frame(), (sdk::Rect{0, 0, root->bounds().width(), root->bounds().height()}));
    EXPECT_TRUE(loading->loader()->isAnimating());
    EXPECT_EQ(loading->loader()->color, sdk::Color::hex("#f4ab34"));
    auto label = std::dynamic_pointer_cast<sdk::Label>(findByIdentifier(root, "more.loading"));
    ASSERT_TRUE(label) << sdk::describe(root);
    // Starting 100 left of the middle centres the text's width of 200. It starts 60 above the
    // middle and is 30 high, so it ends 30 above it.
    EXPECT_EQ(label->frame(), (sdk::Rect{loading->frame().midX() - 100, loading->frame().midY() - 60, 200, 30}));
    // The text stands over the loading view, not under it.
    const auto& subviews = root->subviews();
    // Gives a view's place among the subviews; a later subview is drawn over an earlier one, so
    // the larger number is the one on top.
    const auto at = [&](const std::shared_ptr<sdk::View>& v) { return std::find(subviews.begin(), subviews.end(), v) - subviews.begin(); };
    EXPECT_GT(at(label), at(loading));

    repository->pending(Result<ZVMenu>::success(ZVMenu{VizCommon::Country::none, {response("cycle", "Mi ciclo")}}));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->isLoading());
    EXPECT_FALSE(loading->loader()->isAnimating());
    EXPECT_FALSE(findByIdentifier(root, "more.loading"));
    EXPECT_TRUE(findByIdentifier(root, "more.option.cycle")) << sdk::describe(root);
}

// A parent that reports whatever page count the test sets, so the screen can be one of several
// pages without the others being built.
class Pager final : public sdk::ViewController, public ZVPagedContainer {
public:
    std::size_t pages = 0;
    std::size_t pageCount() const override { return pages; }
};

// On each appearance the bar has its shadow, except over one of several pages of a paged
// container, whose tab strip stands under the bar.
TEST_F(ZVMoreTest, AppearingSetsTheBarsShadowUnlessItIsOneOfSeveralPages) {
    struct Case {
        const char* name;
        std::optional<std::size_t> pages;  // nothing: the tab's own screen
        bool shadow;
    };
    const Case cases[] = {{"the tab's screen", std::nullopt, true}, {"the only page", 1, true}, {"one of two pages", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<ZVMoreViewController>(
            std::make_shared<ZVMoreViewModel>(std::make_shared<FakeRepository>(), std::make_shared<FakeStore>()));
        auto pager = std::make_shared<Pager>();
        // The two controllers are of unrelated classes, so both branches need the cast to their
        // common base for the conditional to have one type.
        auto navigation = std::make_shared<sdk::NavigationController>(
            c.pages ? std::static_pointer_cast<sdk::ViewController>(pager) : std::static_pointer_cast<sdk::ViewController>(screen));
        if (c.pages) {
            // Set before the window shows anything, since the count is needed at the first
            // appearance.
            pager->pages = *c.pages;
            // The usual order for a child controller: add it, put its view in place, and only then
            // tell it that the move is done.
            pager->addChild(screen);
            pager->view()->addSubview(screen->view());
            screen->didMoveToParent(pager);
        }
        // Starting from the opposite state means that an appearance which leaves the bar alone
        // fails the check.
        setNavigationBarShadow(*navigation, !c.shadow);  // as the screen before it left it
        auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        EXPECT_EQ(navigation->navigationBar()->layer()->shadowOpacity > 0, c.shadow);
        // Back from a screen pushed over it that left the bar the other way.
        navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
        sdk::test::drainMainQueue();
        // Done after the push has settled and before the pop, so the pop alone has to bring the
        // right shadow back.
        setNavigationBarShadow(*navigation, !c.shadow);
        navigation->popViewController(false);
        sdk::test::drainMainQueue();
        EXPECT_EQ(navigation->navigationBar()->layer()->shadowOpacity > 0, c.shadow);
    }
}

TEST_F(ZVMoreTest, WhileALeaderActsAsAConsultantTheListNamesHerAndOffersToChangeOrGoBack) {
    // The stored user is the one being acted for; her name and id come back in the banner as
    // "Marta Gómez (4004)".
    ZVUser marta(4004);
    marta.name = "Marta Gómez";
    marta.roleName = "ZK1";
    sdk::UserDefaults::standard().set(marta.storedText(), "ZVUserKey");
    auto& environment = ZVMenuEnvironment::shared();
    bool acting = false;
    std::vector<std::string> actions;
    // Reads acting through a reference, so changing the variable later is enough for the next
    // screen to see it.
    environment.isImpersonated = [&] { return acting; };
    // The recorded text tells whether a navigation controller was passed and whether the flag was
    // set: with both, it reads "change from the tab acting".
    environment.impersonate = [&](const std::shared_ptr<sdk::NavigationController>& navigation, bool impersonated) {
        actions.push_back(std::string("change ") + (navigation ? "from the tab" : "nowhere") + (impersonated ? " acting" : ""));
    };
    environment.leaveImpersonation = [&](const std::shared_ptr<sdk::NavigationController>& navigation) {
        actions.push_back(std::string("leave ") + (navigation ? "from the tab" : "nowhere"));
    };
    // Returns the navigation controller along with the screen, so that both stay alive while the
    // caller checks them.
    auto open = [&] {
        auto repository = std::make_shared<FakeRepository>();
        ZVMenu menu;
        menu.menuItems = {response("orders", "Pedidos"), ZVMenuItemResponse::logoutItem()};
        repository->answers = {Result<ZVMenu>::success(menu)};
        auto screen = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, nullptr));
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        // There is no window here to give the view a size, so the frame is set by hand before
        // layout.
        navigation->view()->setFrame({0, 0, 390, 844});
        navigation->view()->layoutIfNeeded();
        sdk::test::drainMainQueue();
        return std::make_pair(screen, navigation);
    };
    // Her own list names nobody.
    {
        auto [screen, navigation] = open();
        EXPECT_FALSE(findByIdentifier(screen->view(), "more.acting")) << sdk::describe(screen->view());
    }
    // Changed before a new screen is opened; the one checked above was built while it was still
    // false.
    acting = true;
    auto [screen, navigation] = open();
    auto root = screen->view();
    auto banner = findByIdentifier(root, "more.acting");
    ASSERT_TRUE(banner) << sdk::describe(root);
    EXPECT_NE(sdk::describe(banner).find("Marta Gómez (4004)"), std::string::npos) << sdk::describe(banner);
    // The banner stands above the list, which starts below it.
    navigation->view()->layoutIfNeeded();
    EXPECT_GT(banner->frame().height(), 0);
    // The half point leaves room for rounding: with the banner ending at 60, a list starting at
    // 59.5 still passes.
    EXPECT_GE(screen->tableView()->frame().minY() + 0.5, banner->frame().maxY());
    ASSERT_TRUE(findByIdentifier(root, "more.option.orders"));
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "more.acting.change")));
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "more.acting.leave")));
    // Only the change hook is told that someone is acting; the leave hook gets the navigation
    // controller and nothing more.
    EXPECT_EQ(actions, (std::vector<std::string>{"change from the tab acting", "leave from the tab"}));
    // The hooks refer to local variables of this test, so the shared environment has to let go of
    // them before those variables end.
    environment.isImpersonated = nullptr;
    environment.impersonate = nullptr;
    environment.leaveImpersonation = nullptr;
}

// Stands in for the stored switch, so the test can turn the new menu on between two controllers
// that share these settings.
struct Settings final : ZVMenuSettingsType {
    bool enabled = false;
    bool isNewMenuEnabled() const override { return enabled; }
};

TEST_F(ZVMoreTest, TheTabShowsTheClassicListUnlessTheNewMenuSwitchIsOn) {
    auto settings = std::make_shared<Settings>();
    int sideMenus = 0;
    auto classic = [] { return std::make_shared<sdk::ViewController>(); };
    // Only counts its calls, which is enough to tell whether the controller chose the side menu.
    auto start = [&](MoreMenuNavigationController&) { ++sideMenus; };
    auto off = std::make_shared<MoreMenuNavigationController>(settings, classic, start);
    off->loadViewIfNeeded();
    EXPECT_EQ(off->viewControllers().size(), 1u);
    EXPECT_EQ(sideMenus, 0);
    EXPECT_EQ(off->tabBarItem().accessibilityIdentifier, "tab.more");

    settings->enabled = true;
    // A new controller is needed because loadViewIfNeeded does nothing on one whose view is
    // already loaded, so the first would not notice the changed switch.
    auto on = std::make_shared<MoreMenuNavigationController>(settings, classic, start);
    on->loadViewIfNeeded();
    EXPECT_EQ(sideMenus, 1);
    EXPECT_TRUE(on->startedSideMenu());
}

}  // namespace
}  // namespace Zadovov::zv_more_view_controller_test
namespace Zadovov::zv_more_view_controller_test {
namespace {

// Gives the same menu for each request, where the queue of FakeRepository would run dry, so
// listing the paths and opening a shortcut can each load it.
struct OneMenuRepository final : MenuRepository {
    ZVMenu menu;
    void getMenu(std::function<void(Result<ZVMenu>)> completion) override { completion(Result<ZVMenu>::success(menu)); }
    bool hasMenu() override { return true; }
};

TEST_F(ZVMoreTest, TheHomesShortcutsOfferOnlyWhatTheRoleAllows) {
    storeUser(std::string("ZK1"));
    sdk::UserDefaults::standard().set(std::string("ZK"), "profile");
    auto repository = std::make_shared<OneMenuRepository>();
    auto leaders = response("group", "Mi grupo");
    // LIDER matches neither the profile ZK nor the role name ZK1, so this is the one entry the
    // filter must take out.
    leaders.profileCodes = {"LIDER"};
    repository->menu.menuItems = {response("orders", "Mis pedidos"), leaders};
    ZVMenuShortcutSource source(repository, nullptr);
    // Stays empty if the callback brings an error or does not come. The queue is not drained here,
    // so the answer has to arrive within the call.
    std::optional<std::vector<std::string>> paths;
    source.loadShortcutPaths([&](Result<std::vector<std::string>> r) {
        if (r.successValue()) paths = *r.successValue();
    });
    ASSERT_TRUE(paths);
    EXPECT_EQ(*paths, std::vector<std::string>{"orders"});
    // An entry the role does not allow cannot be opened by its id either, although the
    // repository's menu contains it.
    EXPECT_FALSE(source.openShortcut({"group"}, {}));
}

TEST_F(ZVMoreTest, EachRowDrawsItsOptionsIconBeforeItsTitle) {
    storeUser(std::string("ZK1"));
    auto repository = std::make_shared<FakeRepository>();
    ZVMenu menu;
    // One entry of each kind: orders draws its own image and home a design-system icon, which the
    // checks below tell apart.
    menu.menuItems = {response("orders", "Mis pedidos"), response("home", "Inicio")};
    repository->answers = {Result<ZVMenu>::success(menu)};
    auto screen = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, nullptr),
                                                         std::make_shared<RecordingPerformer>());
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(std::make_shared<sdk::NavigationController>(screen));
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto orders = std::dynamic_pointer_cast<ZVOptionTableViewCell>(findByIdentifier(screen->view(), "more.option.orders"));
    auto home = std::dynamic_pointer_cast<ZVOptionTableViewCell>(findByIdentifier(screen->view(), "more.option.home"));
    ASSERT_TRUE(orders && home) << sdk::describe(screen->view());
    // An option without a design-system icon shows its own image; one with it, that icon.
    ASSERT_EQ(orders->iconView()->subviews().size(), 1u);
    EXPECT_EQ(orders->iconView()->subviews().front(), orders->imageOption());
    ASSERT_TRUE(orders->imageOption()->image());
    EXPECT_EQ(orders->imageOption()->image()->assetName, "ic-order");
    ASSERT_EQ(home->iconView()->subviews().size(), 1u);
    EXPECT_EQ(home->iconView()->subviews().front(), home->iconOption());
    EXPECT_EQ(home->iconOption()->icon(), VizDSIcons::getIcon(251));
    // The window is drawn once, after layout, and both rows are examined in that same picture.
    const auto picture = sdk::ScreenRenderer::render(*window);
    for (const auto& cell : {orders, home}) {
        // The picture is of the window, so the icon's box is converted from the cell's own
        // coordinates to the window's before pixels are looked up.
        const auto icon = cell->iconView()->convert(cell->iconView()->bounds(), window);
        const auto title = cell->textLabel()->convert(cell->textLabel()->bounds(), window);
        EXPECT_DOUBLE_EQ(icon.width(), ZVOptionTableViewCell::iconSide);
        EXPECT_LE(icon.maxX(), title.x());  // the title follows the icon
        // Something is drawn inside the icon's box in a colour that is not the row's white.
        int inked = 0;
        for (int y = static_cast<int>(icon.y()); y < static_cast<int>(icon.maxY()); ++y) {
            for (int x = static_cast<int>(icon.x()); x < static_cast<int>(icon.maxX()); ++x) {
                // The loops step through points, while the picture is stored in pixels: at a scale
                // of 2, point 10 is read at pixel 20. One pixel is sampled for each point.
                const auto px = static_cast<std::size_t>(x * picture.scale), py = static_cast<std::size_t>(y * picture.scale);
                // Rows follow each other with four bytes a pixel: in a picture 390 pixels wide,
                // pixel (3, 2) starts at byte (2 * 390 + 3) * 4 = 3132.
                const auto* p = &picture.rgba[(py * static_cast<std::size_t>(picture.pixelWidth) + px) * 4];
                // Counts a pixel whose three colours average below 200. White adds up to 765, well
                // over the limit of 600, so the row's background is not counted.
                if (p[0] + p[1] + p[2] < 3 * 200) ++inked;
            }
        }
        // Asking for more than ten such points keeps a few stray dark pixels from passing as an
        // icon.
        EXPECT_GT(inked, 10) << cell->accessibilityIdentifier;
    }
    // A reused row holds only its new icon.
    orders->prepareForReuse();
    EXPECT_TRUE(orders->iconView()->subviews().empty());
}

// Goes through all native options and standard web views, so one added later with an image name
// but no symbol fails here under that name.
TEST(ZVOptionImages, EveryImageTheOptionsNameHasASymbolTheDrawingFinds) {
    // Registered first, because the glyph lookup below finds the images by name.
    registerOptionImages();
    std::vector<ZVOptionType> options;
    for (auto native : nativeOption::allCases()) options.push_back(ZVOptionType::nativeOption(native));
    // Any url will do, since only the name of the option's image is read.
    for (auto web : standardWebview::allCases()) options.push_back(ZVOptionType::standardWebview(web, "https://x"));
    options.push_back(ZVOptionType::prismic("growthPath", "p"));
    options.push_back(ZVOptionType::unknown());
    for (const auto& option : options) {
        const std::string name(option.iconName());
        if (name.empty()) continue;  // the options whose image is empty
        SCOPED_TRACE(name);
        EXPECT_TRUE(optionImageSymbol(name));
        EXPECT_TRUE(sdk::IconGlyphs::forImageNamed(name, 24));
    }
    // The lookup must not answer every name it is given, or the checks in the loop would prove
    // nothing.
    EXPECT_FALSE(optionImageSymbol("logo"));
}

// Each image stands for an entry of its own: no two images of the options share a symbol, so
// that the growth path, the posts and the rest of the list read apart.
TEST(ZVOptionImages, NoTwoImagesShareASymbol) {
    std::vector<ZVOptionType> options;
    for (auto native : nativeOption::allCases()) options.push_back(ZVOptionType::nativeOption(native));
    for (auto web : standardWebview::allCases()) options.push_back(ZVOptionType::standardWebview(web, "https://x"));
    options.push_back(ZVOptionType::unknown());
    // Maps each symbol to the first image name found with it, so a later image with the same
    // symbol can be named in the failure.
    std::map<std::string, std::string> imageOfSymbol;
    for (const auto& option : options) {
        const std::string name(option.iconName());
        if (name.empty()) continue;
        const auto symbol = optionImageSymbol(name);
        ASSERT_TRUE(symbol) << name;
        // emplace leaves an existing entry alone and returns it with added false. Two options that
        // use the same image name therefore pass, while two different names with one symbol fail,
        // and the message shows both.
        const auto [at, added] = imageOfSymbol.emplace(*symbol, name);
        EXPECT_TRUE(added || at->second == name) << name << " draws as " << at->second;
    }
}

TEST_F(ZVMoreTest, AnOptionButtonOpensItsEntryFromItsDelegate) {
    auto performer = std::make_shared<RecordingPerformer>();
    auto view = ZVOptionView::make();
    view->performer = performer;
    view->buttonOptionPressed();  // nothing set: nothing happens
    auto screen = std::make_shared<ZVViewController>();
    view->delegate = screen;
    // The helper turns the id cycle into a native option, so the button has something to open.
    view->setOption(item("cycle", {ZVRoleType::all}));
    ASSERT_TRUE(sdk::finder::tap(view->buttonOption));
    // Exactly one record also shows that the press before any option was set left nothing behind.
    EXPECT_EQ(performer->performed, (std::vector<std::pair<ZVMenuRoute, std::string>>{{ZVMenuRoute::menuItem, "cycle"}}));
    EXPECT_EQ(view->buttonOption->accessibilityIdentifier, "more.option.cycle");
}

}  // namespace
}  // namespace Zadovov::zv_more_view_controller_test
