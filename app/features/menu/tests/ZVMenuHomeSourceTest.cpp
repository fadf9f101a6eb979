// ZVMenuHomeSourceTest.cpp — the home's menu source over the real repository and cache: fetched
// paths, the cached menu after a failed fetch, and a shortcut opening its entry's page.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "features/menu/ZVMenuCache.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::zv_menu_home_source_test {
namespace {

// Answers fetches from a queue, calling the completion before fetchMenu returns. The last answer
// is kept and given again, so one answer serves any number of fetches. A test has to fill answers
// first, since front() needs an element.
struct FakeService final : ZVMenuService {
    std::vector<Result<std::vector<ZVMenuItemResponse>>> answers;
    void fetchMenu(std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) override {
        // A copy, not a reference: erasing the front element below would otherwise change what the
        // completion receives.
        auto answer = answers.front();
        if (answers.size() > 1) answers.erase(answers.begin());
        completion(answer);
    }
};

ZVMenuItemResponse entry(std::string id, std::string title, int64_t order, std::vector<ZVMenuItemResponse> screens = {}) {
    ZVMenuItemResponse item;
    item.id = std::move(id);
    item.title = std::move(title);
    item.order = order;
    item.profileCodes = {"Todos"};
    item.screens = std::move(screens);
    return item;
}

class ZVMenuHomeSourceTest : public ::testing::Test {
protected:
    // The defaults are process-wide, so a country or profile stored earlier is removed first. The
    // store opens on a new temporary directory, which leaves no cached menu from another test, and
    // it comes before the repository and the source because both are built on it.
    void SetUp() override {
        sdk::UserDefaults::standard().removeObject("country");
        sdk::UserDefaults::standard().removeObject("profile");
        store = DatabaseMenuRepository::open(sdk::test::makeTempDir("menu-home") + "/menu.sqlite");
        ASSERT_TRUE(store);
        service = std::make_shared<FakeService>();
        repository = std::make_shared<GraphQLMenuRepository>(service, store, storedForm);
        source = std::make_unique<ZVMenuShortcutSource>(repository, store);
    }
    // Relies on the completion running before loadShortcutPaths returns, as the fake's does; the
    // callback writes to a local. An error becomes a single "error: ..." element, so a failed load
    // shows its message in a comparison instead of looking like an empty menu.
    std::vector<std::string> load() {
        std::vector<std::string> paths;
        source->loadShortcutPaths([&](Result<std::vector<std::string>> r) {
            if (r.successValue()) paths = *r.successValue();
            else paths = {"error: " + *r.errorMessage()};
        });
        return paths;
    }
    std::shared_ptr<DatabaseMenuRepository> store;
    std::shared_ptr<FakeService> service;
    std::shared_ptr<GraphQLMenuRepository> repository;
    std::unique_ptr<ZVMenuShortcutSource> source;
};

TEST_F(ZVMenuHomeSourceTest, FetchedMenuGivesPathsAndTitlesAndAFailedFetchKeepsTheCachedOne) {
    // The first fetch succeeds and the second fails. The entries arrive out of order: orders (1)
    // has to come before cycle (2), while the nested group follows both top-level entries although
    // its own order is 0.
    service->answers = {Result<std::vector<ZVMenuItemResponse>>::success(
                            {entry("cycle", "Mi Ciclo", 2), entry("orders", "Pedidos", 1, {entry("group", "Mi Grupo", 0)})}),
                        Result<std::vector<ZVMenuItemResponse>>::error("sin conexión")};
    EXPECT_EQ(load(), (std::vector<std::string>{"orders", "cycle", "group"}));
    EXPECT_EQ(source->shortcutTitle("group"), "Mi Grupo");
    EXPECT_EQ(source->shortcutTitle("nothing"), std::nullopt);

    // A new source has no menu of its own yet, and its load meets the failed answer. The callback
    // reads successValue unchecked, so the cached menu has to arrive as a success.
    auto again = std::make_unique<ZVMenuShortcutSource>(repository, store);
    std::vector<std::string> paths;
    again->loadShortcutPaths([&](Result<std::vector<std::string>> r) { paths = *r.successValue(); });
    EXPECT_EQ(paths, (std::vector<std::string>{"orders", "cycle", "group"}));
    EXPECT_TRUE(again->hasMenu());
}

TEST_F(ZVMenuHomeSourceTest, AFailedFirstFetchLeavesTheSignOutEntry) {
    service->answers = {Result<std::vector<ZVMenuItemResponse>>::error("sin conexión")};
    const auto paths = load();
    // The repository keeps the sign-out entry as its fallback menu, so there is still a menu.
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], "logout");
}

TEST_F(ZVMenuHomeSourceTest, AShortcutOpensItsEntrysPageOnTheNavigationStack) {
    service->answers = {Result<std::vector<ZVMenuItemResponse>>::success(
        {entry("orders", "Pedidos", 1, {entry("group", "Mi Grupo", 0), entry("metrics", "Indicadores", 1)})})};
    load();
    sdk::test::ScopedManualClock clock;
    auto root = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    navigation->viewControllers();  // the stack takes its root
    ASSERT_TRUE(root->navigationController());
    // The path names a nested screen, but the page that opens belongs to its parent: the title is
    // "Pedidos", not "Indicadores", and the parent's startingMenuId records "metrics".
    EXPECT_TRUE(source->openShortcut({"metrics"}, root));
    // Time is moved on and the queued main work run before the stack is counted, so the push has
    // finished.
    clock.advance(1);
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    // No area shows the entry's option here: it opens the generic error screen under its title.
    auto page = navigation->viewControllers().back();
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVErrorMessageViewController>(page));
    EXPECT_EQ(page->title(), "Pedidos");
    EXPECT_EQ(source->menu()->menuItems[0]->startingMenuId, "metrics");
    // An id that no entry carries is refused with false.
    EXPECT_FALSE(source->openShortcut({"nothing"}, root));
}

}  // namespace
}  // namespace Zadovov::zv_menu_home_source_test
