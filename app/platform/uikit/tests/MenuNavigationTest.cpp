// MenuNavigationTest.cpp — menu entries opened as containers, the my-cycle case, the
// co-responsible's two tabs and the touch action's name.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/ZVViewController.h"
#include "ViewTestSupport.h"

namespace Zadovov::menu_navigation_test {
namespace {

// Drives the functions that open menu entries from a home screen and checks what ends up pushed or
// presented. A test sets hooks on the shared ZVMenuNavigation, calls an open function, advances
// the manual clock and then reads the navigation controller. Entry answers with fixed menu item
// data and Plain serves as a bare screen. The hooks live in one shared object, so Fixture puts a
// fresh one back when it is destroyed and no hook leaks into the next test.
class Entry final : public ZVTabMenuItem {
public:
    Entry(std::string id, std::string option, std::vector<std::shared_ptr<ZVTabMenuItem>> children = {})
        : id_(std::move(id)), option_(std::move(option)), children_(std::move(children)) {}
    std::string id() const override { return id_; }
    std::string title() const override { return "T-" + id_; }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return option_; }
    bool isNativeOption() const override { return true; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return children_; }

private:
    std::string id_, option_;
    std::vector<std::shared_ptr<ZVTabMenuItem>> children_;
};

class Plain final : public ZVViewController {};

// Members are built in the order they are declared: the clock is in place before any controller
// exists, home before nav, which takes it as its root, and nav before the window that shows it.
// Keep that order when adding members.
struct Fixture {
    sdk::test::ScopedManualClock clock;
    std::shared_ptr<Plain> home = std::make_shared<Plain>();
    std::shared_ptr<sdk::NavigationController> nav = std::make_shared<sdk::NavigationController>(home);
    std::shared_ptr<sdk::Window> window = test::showInWindow(nav);
    // Many hooks capture a test's locals by reference, and locals declared after the fixture die
    // before it. By this point such hooks may only be dropped, not called.
    ~Fixture() { ZVMenuNavigation::shared() = ZVMenuNavigation{}; }
};

TEST(OpenMenuItem, SelfHandledOptionsOpenNoContainer) {
    Fixture f;
    ZVMenuNavigation::shared().optionHandlesItself = [](const ZVTabMenuItem&, sdk::ViewController&) { return true; };
    openMenuItem(*f.home, std::make_shared<Entry>("orders", "orders"), false);
    // Time moves on before the check so that a push still waiting on the clock would be counted.
    // The one controller left is home itself.
    f.clock.advance(1);
    EXPECT_EQ(f.nav->viewControllers().size(), 1u);
}

TEST(OpenMenuItem, CyclePagesOpensTheMyCycleContainer) {
    Fixture f;
    auto cycle = std::make_shared<Plain>();
    std::shared_ptr<ZVTabsContainer> given;
    // The hook keeps the tabs container it is handed and returns the screen to open, so the test
    // can check both what was passed in and what was shown.
    ZVMenuNavigation::shared().myCycleContainer = [&](std::shared_ptr<ZVTabsContainer> c) {
        given = c;
        return cycle;
    };
    // The entry's own option is "x", and only its second child carries "cyclePages". A match among
    // the children is thus enough, and both children still arrive as tabs.
    auto item = std::make_shared<Entry>("cycle", "x",
                                        std::vector<std::shared_ptr<ZVTabMenuItem>>{std::make_shared<Entry>("a", "orders"),
                                                                                    std::make_shared<Entry>("b", "cyclePages")});
    openMenuItem(*f.home, item, false);
    f.clock.advance(1);
    EXPECT_EQ(f.nav->topViewController(), cycle);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->tabs.size(), 2u);
}

TEST(OpenMenuItem, ACoResponsibleKeepsOnlyMetricsAndComparison) {
    Fixture f;
    ZVMenuNavigation::shared().coResponsibleChosen = [] { return true; };
    // Three children go in and two tabs come out: "earnings" is dropped and the order is kept,
    // which puts "comparison" at index 1.
    auto item = std::make_shared<Entry>(
        "indicators", "x",
        std::vector<std::shared_ptr<ZVTabMenuItem>>{std::make_shared<Entry>("metrics", "metrics"),
                                                    std::make_shared<Entry>("earnings", "earnings"),
                                                    std::make_shared<Entry>("comparison", "comparison")});
    openMenuItem(*f.home, item, false);
    f.clock.advance(1);
    auto container = std::dynamic_pointer_cast<ZVContainerViewController>(f.nav->topViewController());
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->tabsContainer->tabs.size(), 2u);
    EXPECT_EQ(container->tabsContainer->tabs[1]->menuItem()->id(), "comparison");
}

TEST(OpenCoResponsible, ThePickerOpensTheEntryOnlyForAChosenPerson) {
    // Each pass builds its own fixture, so the container pushed for true is not counted in the
    // pass for false. The stack ends as home plus container, 2, or home alone, 1.
    for (bool chosen : {true, false}) {
        Fixture f;
        std::function<void(bool)> selected;
        auto picker = std::make_shared<Plain>();
        // The callback is stored rather than run, which leaves the picker open until the test
        // answers for the user.
        ZVMenuNavigation::shared().coResponsiblePicker = [&](std::function<void(bool)> callback) {
            selected = std::move(callback);
            return picker;
        };
        int left = 0;
        openCoResponsible(*f.home, std::make_shared<Entry>("indicators", "x"), false, [&] { ++left; });
        f.clock.advance(1);
        // The action has already ended once while the picker is still waiting: the end callback
        // does not depend on the choice.
        EXPECT_EQ(left, 1);
        EXPECT_EQ(f.nav->presentedViewController(), picker);
        EXPECT_EQ(picker->modalPresentationStyle, sdk::ModalPresentationStyle::overFullScreen);
        EXPECT_EQ(picker->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
        // Calling an empty std::function throws, so the test stops here if the picker was never
        // asked for.
        ASSERT_TRUE(selected);
        selected(chosen);
        f.clock.advance(1);
        // The picker goes away for either answer; only the push depends on it.
        EXPECT_EQ(f.nav->presentedViewController(), nullptr) << chosen;
        EXPECT_EQ(f.nav->viewControllers().size(), chosen ? 2u : 1u);
        if (chosen) {
            EXPECT_NE(std::dynamic_pointer_cast<ZVContainerViewController>(f.nav->topViewController()), nullptr);
        }
    }
}

TEST(OpenCoResponsible, WithoutAPickerOnlyTheActionEnds) {
    Fixture f;
    int left = 0;
    openCoResponsible(*f.home, std::make_shared<Entry>("indicators", "x"), false, [&] { ++left; });
    f.clock.advance(1);
    // With no picker hook set, the end callback must still run exactly once, or a caller waiting
    // for the action to finish would wait for good.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(f.nav->presentedViewController(), nullptr);
}

TEST(MenuOperations, SellingContentAndMagazineArePushedOnlyWithANavigationController) {
    Fixture f;
    auto selling = std::make_shared<Plain>();
    auto magazine = std::make_shared<Plain>();
    ZVMenuNavigation::shared().sellingContent = [&] { return selling; };
    ZVMenuNavigation::shared().digitalMagazine = [&] { return magazine; };
    openSellingContent(*f.home, false);
    f.clock.advance(1);
    EXPECT_EQ(f.nav->topViewController(), selling);
    // This starts from the selling screen, which has a navigation controller only because the push
    // before it has completed.
    openDuridi(*selling);
    f.clock.advance(1);
    EXPECT_EQ(f.nav->topViewController(), magazine);
    auto alone = std::make_shared<Plain>();
    openSellingContent(*alone, false);
    openDuridi(*alone);
    f.clock.advance(1);
    // The stack holds home, selling and magazine. The two calls from a screen outside any
    // navigation controller leave it at 3.
    EXPECT_EQ(f.nav->viewControllers().size(), 3u);
}

TEST(MenuOperations, TheNewOrderPageGoesToTheHandlerTheBrowserOrTheErrorAlert) {
    Fixture f;
    std::optional<std::string> url = "https://pedidos.example.test/nuevo?cb=1";
    std::optional<std::string> error;
    // The hook completes at once with whatever url and error hold at that moment. Both are
    // captured by reference, so changing them between calls changes the next answer.
    ZVMenuNavigation::shared().newOrderPage = [&](ZVMenuNavigation::PageCompletion completion) { completion(url, error); };
    std::vector<std::string> handled;
    // A handler takes the address in place of the browser and is told to animate; nothing is
    // presented.
    openNewOrder(*f.home, [&](const std::string& u, bool animated) { handled.push_back(u + (animated ? " animated" : "")); });
    EXPECT_EQ(handled, (std::vector<std::string>{"https://pedidos.example.test/nuevo?cb=1 animated"}));
    EXPECT_EQ(f.nav->presentedViewController(), nullptr);

    openNewOrder(*f.home);
    f.clock.advance(1);
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(f.nav->presentedViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url(), *url);
    // The browser is closed first, so the controller presented next can only be the alert.
    browser->tapDone();
    f.clock.advance(1);

    url.reset();
    error = "Sin conexión";
    openNewOrder(*f.home);
    f.clock.advance(1);
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(f.nav->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "Sin conexión");

    auto alone = std::make_shared<Plain>();
    int asked = 0;
    ZVMenuNavigation::shared().newOrderPage = [&](ZVMenuNavigation::PageCompletion) { ++asked; };
    openNewOrder(*alone);
    // Without a navigation controller the page is not even requested, so the hook's counter stays
    // at 0.
    EXPECT_EQ(asked, 0);
}

TEST(TrackMenuOption, NamesTheCaseAndTheEntry) {
    Entry item("42", "unknown");
    auto event = trackMenuOption("unknown", item, ZVCountry::chile);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->name, "Touch on unknown option at menu - 42");
    EXPECT_EQ(event->events, (std::vector<std::string>{"Menu item title: T-42", "Country: CHILE"}));
    // Only the part before the parenthesis names the option: "nativeOption(orders)" becomes
    // "nativeOption". For "(((" nothing stands before it, and no event is made.
    EXPECT_EQ(trackMenuOption("nativeOption(orders)", item, ZVCountry::none)->name, "Touch on nativeOption option at menu - 42");
    EXPECT_EQ(trackMenuOption("nativeOption(orders)", item, ZVCountry::none)->events.back(), "Country: none");
    EXPECT_FALSE(trackMenuOption("(((", item, ZVCountry::none).has_value());
}

}  // namespace
}  // namespace Zadovov::menu_navigation_test
