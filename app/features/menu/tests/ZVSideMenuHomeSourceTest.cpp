// ZVSideMenuHomeSourceTest.cpp — the home's shortcuts over the side menu's entries, and the
// classic shortcuts going through the selection router.
#include <gtest/gtest.h>

#include "platform/uikit/ContainerViewController.h"

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <VizDS/VizDS.h>

#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVSideMenuHomeSource.h"
#include "platform/uikit/ZVErrorMessageViewController.h"

namespace Zadovov::zv_side_menu_home_source_test {
namespace {

// Answers inside the call, so a test can check the outcome on the next line without waiting. The
// answer must be set before the load, because it is dereferenced without a check.
struct FakeRepository final : VizMenu::VizMenuRepositoryType {
    std::optional<VizMenu::MenuItemsResult> answer;
    void loadItems(const VizMenu::VizMenuUserInfo&, std::function<void(VizMenu::MenuItemsResult)> callback) override {
        callback(*answer);
    }
};

VizMenu::VizMenuItem entry(std::string id, std::string title) {
    VizMenu::VizMenuItem item;
    item.id = std::move(id);
    item.label = std::move(title);
    return item;
}

struct RecordingActions final : MenuActions {
    // The base class gets an empty navigation reference. That is enough here because handle() is
    // overridden and only notes the id.
    RecordingActions() : MenuActions(std::weak_ptr<sdk::NavigationController>{}) {}
    std::vector<std::string> handled;
    void handle(const VizMenu::VizMenuInfo& item) override { handled.push_back(item.id); }
};

// Follows one shortcut from the repository's entry to the strip's path and title, and then from a
// tap to the menu actions and the logged event.
TEST(ZVSideMenuShortcutSource, TheStripShowsTheEntriesAndATapGoesToTheMenuActions) {
    std::vector<std::pair<std::string, ZVMenuEnvironment::Parameters>> logged;
    ZVMenuEnvironment::shared().logEvent = [&](const std::string& n, const ZVMenuEnvironment::Parameters& p) { logged.push_back({n, p}); };
    ZVMenuEnvironment::shared().isImpersonated = [] { return true; };
    auto repository = std::make_shared<FakeRepository>();
    repository->answer = VizMenu::MenuItemsResult::success({entry("cycle", "Mi ciclo"), entry("orders", "Pedidos")});
    ZVSideMenuShortcutSource source(repository);
    std::optional<std::vector<std::string>> paths;
    source.loadShortcutPaths([&](Result<std::vector<std::string>> r) {
        if (r.successValue()) paths = *r.successValue();
    });
    ASSERT_TRUE(paths);
    EXPECT_EQ(*paths, (std::vector<std::string>{"cycle", "orders"}));
    EXPECT_EQ(source.shortcutTitle("orders"), "Pedidos");
    EXPECT_FALSE(source.shortcutTitle("x"));

    auto actions = std::make_shared<RecordingActions>();
    source.menuActions = actions;
    // A path with no entry behind it returns false, and neither an action nor an event results.
    EXPECT_FALSE(source.openShortcut({"x"}, {}));
    // The paths are candidates: "x" matches nothing and is passed over, then "orders" matches and
    // is the one handled.
    EXPECT_TRUE(source.openShortcut({"x", "orders"}, {}));
    EXPECT_EQ(actions->handled, std::vector<std::string>{"orders"});
    // Two taps were made and one event was logged, so the refused tap leaves no trace in the
    // analytics.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].second, (ZVMenuEnvironment::Parameters{{"content_type", "home"}, {"category", "shortcut"}, {"action", "select"},
                                                               {"label", "Pedidos"}, {"impersonated", "true"}}));
    // The environment is shared by the whole process, so the flag goes back to false for the tests
    // that follow.
    ZVMenuEnvironment::shared().isImpersonated = [] { return false; };
}

TEST(ZVSideMenuShortcutSource, AnEntrysShortcutShowsTheIconTheMenuNamesForIt) {
    auto repository = std::make_shared<FakeRepository>();
    auto orders = entry("orders", "Pedidos");
    orders.iconId = "outlined-action-request";
    auto unknown = entry("cycle", "Mi ciclo");
    // This name is one the icon set doesn't have, unlike the one given to the orders entry, so
    // both outcomes of the name lookup are covered.
    unknown.iconId = "outlined-action-nothing";
    repository->answer = VizMenu::MenuItemsResult::success({orders, unknown, entry("plain", "Sin icono")});
    ZVSideMenuShortcutSource source(repository);
    bool loaded = false;
    source.loadShortcutPaths([&](Result<std::vector<std::string>> r) { loaded = r.isSuccess(); });
    ASSERT_TRUE(loaded);
    // Checked first because the next line dereferences the same lookup; if the icon set lost this
    // name the test stops here instead of reading an empty optional.
    ASSERT_TRUE(VizDSIcons::icon("outlined-action-request"));
    // What the source hands out is the icon's position in the set, not its name.
    EXPECT_EQ(source.shortcutIcon("orders"), VizDSIcons::icon("outlined-action-request")->position);
    // A name the icon set lacks, no name, or no such entry: no icon (the tile shows the initial).
    EXPECT_FALSE(source.shortcutIcon("cycle"));
    EXPECT_FALSE(source.shortcutIcon("plain"));
    EXPECT_FALSE(source.shortcutIcon("x"));
}

// The failure travels from the repository through the source to the caller as a text. Only its
// presence is checked, so the wording can change freely.
TEST(ZVSideMenuShortcutSource, AFailedLoadReportsItsText) {
    auto repository = std::make_shared<FakeRepository>();
    repository->answer = VizMenu::MenuItemsResult::fail(VizNetwork::VizNetworkError::unexpected(std::string("sin red")));
    ZVSideMenuShortcutSource source(repository);
    std::optional<std::string> failure;
    source.loadShortcutPaths([&](Result<std::vector<std::string>> r) {
        if (r.errorMessage()) failure = *r.errorMessage();
    });
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->empty());
}

TEST(ZVMenuRouterOpener, AClassicShortcutGoesThroughTheSelectionRouter) {
    std::vector<std::string> events;
    ZVMenuEnvironment::shared().sendEvent = [&](const std::string& c, const std::string& a, const std::string& l,
                                                const ZVMenuEnvironment::Parameters&) { events.push_back(c + "|" + a + "|" + l); };
    // The opener is given just this screen. The container must still arrive in the navigation
    // controller that holds it, which is why the screen is made its root.
    auto screen = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    auto item = std::make_shared<ZVMenuItem>("cycle", "Mi ciclo");
    item->optionType = ZVOptionType::nativeOption(ZVNativeOption::cycle);
    ZVMenuRouterOpener().open(item, screen);
    EXPECT_EQ(events, std::vector<std::string>{"Menu click|Mi ciclo|Side bar"});
    // The entry's tabs container under its title; no area shows the option here, so its one page
    // is the generic error screen.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto container = std::dynamic_pointer_cast<ZVContainerViewController>(navigation->topViewController());
    ASSERT_TRUE(container);
    // No window shows the container here, so its view is loaded by hand before its title and pages
    // are read.
    container->loadViewIfNeeded();
    EXPECT_EQ(container->title(), "Mi ciclo");
    ASSERT_EQ(container->page()->viewControllers.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVErrorMessageViewController>(container->page()->viewControllers[0]));
}

}  // namespace
}  // namespace Zadovov::zv_side_menu_home_source_test
