// MenuTest.cpp — a bar button's pull-down menu: shown under the button when it is touched, its
// row's action run once the menu has gone, and a touch beside it closing it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Menu.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

namespace menu_test {

namespace {

struct Screen {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::MenuBarButtonItem> item = std::make_shared<sdk::MenuBarButtonItem>();
    std::vector<std::string> chosen;
    Screen() {
        auto menu = std::make_shared<sdk::Menu>();
        menu->title = "Instrucciones";
        for (const std::string title : {"Mi Espacio", "Pedidos"})
            menu->children.push_back(sdk::MenuElement::action(title, std::nullopt, [this, title] { chosen.push_back(title); }));
        item->menu = menu;
        item->accessibilityIdentifier = "helpButton";
        screen->navigationItem().rightBarButtonItems = {item};
        window->setRootViewController(std::make_shared<sdk::NavigationController>(screen));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    std::shared_ptr<sdk::MenuController> shownMenu() const {
        return std::dynamic_pointer_cast<sdk::MenuController>(window->topViewController());
    }
    bool tap(const std::string& identifier) {
        window->layoutIfNeeded();
        return sdk::finder::tap(sdk::finder::findByIdentifier(window, identifier));
    }
};

TEST(MenuBarButtonItem, ATouchShowsItsMenuUnderTheButtonAndARowRunsItsActionOnceTheMenuIsGone) {
    Screen s;
    ASSERT_TRUE(s.tap("helpButton"));
    sdk::test::drainMainQueue();
    auto menu = s.shownMenu();
    ASSERT_TRUE(menu);
    s.window->layoutIfNeeded();
    // The title, then one row an action, under the button, inside the screen.
    EXPECT_TRUE(sdk::finder::findByText(s.window, "Instrucciones"));
    auto panel = sdk::finder::findByIdentifier(s.window, "menu");
    ASSERT_TRUE(panel);
    auto button = sdk::finder::findByIdentifier(s.window, "helpButton");
    const auto buttonFrame = button->convert(button->bounds(), s.window);
    EXPECT_GE(panel->frame().y(), buttonFrame.maxY());
    EXPECT_LE(panel->frame().maxX(), 390);
    EXPECT_TRUE(s.chosen.empty());
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(s.window, "Pedidos")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(s.chosen, std::vector<std::string>{"Pedidos"});
    EXPECT_FALSE(s.shownMenu());
}

TEST(MenuBarButtonItem, ATouchBesideTheMenuClosesItAndRunsNothing) {
    Screen s;
    ASSERT_TRUE(s.tap("helpButton"));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(s.shownMenu());
    ASSERT_TRUE(s.tap("menu.outside"));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(s.shownMenu());
    EXPECT_TRUE(s.chosen.empty());
    // A menu with nothing to choose is not shown.
    s.item->menu = std::make_shared<sdk::Menu>();
    ASSERT_TRUE(s.tap("helpButton"));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(s.shownMenu());
}

// Kept past the end of the test, as a screen held until the process ends keeps its bar's
// buttons: it goes with the static objects, after the list of menu buttons was first used.
std::shared_ptr<sdk::MenuBarButtonItem> keptUntilTheEnd;

TEST(MenuBarButtonItem, AButtonThatOutlivesTheTestGoesCleanlyAtTheProcesssEnd) {
    keptUntilTheEnd = std::make_shared<sdk::MenuBarButtonItem>();
    EXPECT_EQ(sdk::MenuBarButtonItem::of(keptUntilTheEnd.get()), keptUntilTheEnd.get());
}

}  // namespace

}  // namespace menu_test
