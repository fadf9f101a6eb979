// MenuNavigationTest.cpp — menu entries opened as containers, the my-cycle case, the
// co-responsible's two tabs and the touch action's name.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/ZVViewController.h"
#include "ViewTestSupport.h"

namespace Zadovov {
namespace {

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

struct Fixture {
    sdk::test::ScopedManualClock clock;
    std::shared_ptr<Plain> home = std::make_shared<Plain>();
    std::shared_ptr<sdk::NavigationController> nav = std::make_shared<sdk::NavigationController>(home);
    std::shared_ptr<sdk::Window> window = test::showInWindow(nav);
    ~Fixture() { ZVMenuNavigation::shared() = ZVMenuNavigation{}; }
};

TEST(OpenMenuItem, SelfHandledOptionsOpenNoContainer) {
    Fixture f;
    ZVMenuNavigation::shared().optionHandlesItself = [](const ZVTabMenuItem&, sdk::ViewController&) { return true; };
    openMenuItem(*f.home, std::make_shared<Entry>("orders", "orders"), false);
    f.clock.advance(1);
    EXPECT_EQ(f.nav->viewControllers().size(), 1u);
}

TEST(OpenMenuItem, CyclePagesOpensTheMyCycleContainer) {
    Fixture f;
    auto cycle = std::make_shared<Plain>();
    std::shared_ptr<ZVTabsContainer> given;
    ZVMenuNavigation::shared().myCycleContainer = [&](std::shared_ptr<ZVTabsContainer> c) {
        given = c;
        return cycle;
    };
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

TEST(TrackMenuOption, NamesTheCaseAndTheEntry) {
    Entry item("42", "unknown");
    auto event = trackMenuOption("unknown", item, ZVCountry::chile);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->name, "Touch on unknown option at menu - 42");
    EXPECT_EQ(event->events, (std::vector<std::string>{"Menu item title: T-42", "Country: CHILE"}));
    EXPECT_EQ(trackMenuOption("nativeOption(orders)", item, ZVCountry::none)->name, "Touch on nativeOption option at menu - 42");
    EXPECT_EQ(trackMenuOption("nativeOption(orders)", item, ZVCountry::none)->events.back(), "Country: none");
    EXPECT_FALSE(trackMenuOption("(((", item, ZVCountry::none).has_value());
}

}  // namespace
}  // namespace Zadovov
