// ZVMenuShortcutsTest.cpp — shortcut identifiers and the item a tapped shortcut opens.
#include <gtest/gtest.h>

#include "features/menu/ZVMenuShortcuts.h"

namespace Zadovov::zv_menu_shortcuts_test {
namespace {

// Builds small menu trees in memory and checks the order in which their identifiers are listed and
// which item a requested identifier resolves to. The helper items use their id as title and admit
// every role, so only their place in the tree sets them apart. The tree holds shared items, so a
// lookup that sets a starting child and reorders the children is still visible through the menu
// afterwards.
std::shared_ptr<ZVMenuItem> item(std::string id, std::vector<std::shared_ptr<ZVMenuItem>> screens = {}) {
    return std::make_shared<ZVMenuItem>(id, id, false, std::nullopt, std::nullopt, 0, std::vector<ZVRoleType>{ZVRoleType::all},
                                        std::move(screens));
}

std::vector<std::string> ids(const std::vector<std::shared_ptr<ZVMenuItem>>& items) {
    std::vector<std::string> result;
    for (const auto& i : items) result.push_back(i->id);
    return result;
}

TEST(ZVMenuShortcuts, PathsListTopLevelThenChildren) {
    ZVMenuTree menu{ZVCountryType::none, {item("a", {item("b"), item("c")}), item("d", {item("e")})}};
    EXPECT_EQ(menuShortcuts::paths(menu), (std::vector<std::string>{"a", "d", "b", "c", "e"}));
}

TEST(ZVMenuShortcuts, AChildShortcutOpensItsParentOnThatChildAndTheChangeStays) {
    ZVMenuTree menu{ZVCountryType::none, {item("a", {item("b"), item("c")})}};
    auto found = menuShortcuts::itemForShortcut(menu, {"c"});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, "a");
    EXPECT_EQ(found->startingMenuId, "c");
    EXPECT_EQ(ids(found->screens), (std::vector<std::string>{"c", "b"}));

    // This lookup starts from the order c, b that the first one left behind, so getting b, c shows
    // the requested child moving to the front again.
    found = menuShortcuts::itemForShortcut(menu, {"b"});
    EXPECT_EQ(menu.menuItems[0]->startingMenuId, "b");
    EXPECT_EQ(ids(menu.menuItems[0]->screens), (std::vector<std::string>{"b", "c"}));
}

TEST(ZVMenuShortcuts, TopLevelItemsWinAndUnknownIdentifiersOpenNothing) {
    ZVMenuTree menu{ZVCountryType::none, {item("a", {item("b")}), item("b")}};
    auto found = menuShortcuts::itemForShortcut(menu, {"b", "zzz"});
    ASSERT_TRUE(found);
    // Compares addresses, because the child of a has the same id as the top-level b.
    EXPECT_EQ(found.get(), menu.menuItems[1].get());
    EXPECT_FALSE(menu.menuItems[0]->startingMenuId);
    EXPECT_EQ(menuShortcuts::itemForShortcut(menu, {"zzz"}), nullptr);
}

}  // namespace
}  // namespace Zadovov::zv_menu_shortcuts_test
