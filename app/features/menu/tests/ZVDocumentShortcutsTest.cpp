// ZVDocumentShortcutsTest.cpp — shortcut documents matched to the menu, and the built-in list.
#include <gtest/gtest.h>

#include "features/menu/ZVDocumentShortcuts.h"

namespace Zadovov::zv_document_shortcuts_test {
namespace {

using documentShortcuts::Sources;

// The id doubles as the title, so a test can name an item by one word. The item has no address, no
// page identifier and order 0. Its role list defaults to the role for all; "noRoles" below passes
// an empty list instead, to make an item that is open to nobody.
std::shared_ptr<ZVMenuItem> item(std::string id, ZVOptionType option, std::vector<std::shared_ptr<ZVMenuItem>> screens = {},
                                 std::vector<ZVRoleType> roles = {ZVRoleType::all}) {
    return std::make_shared<ZVMenuItem>(id, id, false, std::nullopt, std::nullopt, 0, std::move(roles), std::move(screens),
                                        std::move(option));
}

ZVOptionType native(ZVNativeOption option) { return ZVOptionType::nativeOption(option); }

// Keeps the order of the items, so a comparison with the result checks the sequence as well as the
// membership.
std::vector<std::string> ids(const std::vector<std::shared_ptr<ZVMenuItem>>& items) {
    std::vector<std::string> result;
    for (const auto& i : items) result.push_back(i->id);
    return result;
}

std::vector<std::string> titles(const std::vector<ZVShortcut>& shortcuts) {
    std::vector<std::string> result;
    for (const auto& s : shortcuts) result.push_back(s.title);
    return result;
}

// Stands in for the document read, the menu and the stored user. An absent entries value means the
// read failed, while an empty vector means it succeeded and found nothing; an absent menu means
// the menu could not be had. Without the third argument nobody is stored.
Sources sources(std::optional<std::vector<ZVShortcutEntry>> entries, std::optional<ZVMenuTree> menu,
                std::optional<ZVUser> user = std::nullopt) {
    Sources s;
    // The lambdas capture by value because the parameters are gone once this function returns.
    // Each one calls done before returning, which is what lets fetch read its result straight
    // away.
    s.entries = [entries](auto done) { done(entries); };
    s.menu = [menu](auto done) { done(menu); };
    s.storedUser = [user] { return user; };
    // The profile is a consultant's in every test here, whether or not a user is stored.
    s.storedProfile = [] { return std::optional<ZVProfileType>(ZVProfileType::ZK); };
    return s;
}

// Turns the callback into a return value. This works because the sources answer at once; with a
// source that answered later, result would still be empty here and the count below would be 0.
std::vector<ZVShortcut> fetch(const Sources& s) {
    std::optional<std::vector<ZVShortcut>> result;
    int calls = 0;
    documentShortcuts::fetchShortcuts(s, [&](std::vector<ZVShortcut> shortcuts) {
        ++calls;
        result = std::move(shortcuts);
    });
    // EXPECT rather than ASSERT, since a fatal assertion may only be used in a function returning
    // void. If the completion never came, the caller gets an empty list and this line reports the
    // reason.
    EXPECT_EQ(calls, 1);
    return result.value_or(std::vector<ZVShortcut>{});
}

// "orders" opens nothing of its own and groups three sub-items, the middle one without roles. The
// two magazines sit side by side at the top level, for the test where one hides the other.
ZVMenuTree menu() {
    return ZVMenuTree{ZVCountryType::none,
                      {item("profile", native(ZVNativeOption::profile)),
                       item("orders", ZVOptionType::unknown(),
                            {item("myOrders", native(ZVNativeOption::orders)),
                             item("noRoles", native(ZVNativeOption::group), {}, {}),
                             item("cycle", native(ZVNativeOption::cycle))}),
                       item("metrics", native(ZVNativeOption::metrics)), item("magazine", native(ZVNativeOption::catalog)),
                       item("magazine_digital", native(ZVNativeOption::duridi))}};
}

// Reads the list directly, without sources, so neither a menu nor a user has a part in it.
TEST(ZVDocumentShortcuts, TheBuiltInListOpensTheFourOptionsWithTheirButtons) {
    const auto fallback = documentShortcuts::fallbackShortcuts();
    EXPECT_EQ(titles(fallback), (std::vector<std::string>{"Ordenes", "Mi Ciclo", "Revista", "Mis Cursos"}));
    // Stops the test before fallback[3] could be read out of a shorter list.
    ASSERT_EQ(fallback.size(), 4u);
    // Orders count from 1 while indexes count from 0: index 0 has order 1 and index 3 has order 4.
    // The cast avoids comparing a signed order with an unsigned index.
    for (std::size_t i = 0; i < fallback.size(); ++i) EXPECT_EQ(fallback[i].order, static_cast<std::int64_t>(i + 1));
    // The two web pages have no address here, so they carry the unknown option.
    EXPECT_TRUE(fallback[0].menuItem->optionType.isUnknown());
    EXPECT_EQ(fallback[1].menuItem->optionType.native(), ZVNativeOption::cycle);
    EXPECT_EQ(fallback[1].image, "floatingButton-cycle");
    EXPECT_EQ(fallback[2].menuItem->optionType.native(), ZVNativeOption::duridi);
    EXPECT_EQ(fallback[2].image, "floatingButton-magazine");
    EXPECT_TRUE(fallback[3].menuItem->optionType.isUnknown());
}

// A missing answer and an empty answer are told apart: the first two cases fall back to the
// built-in list, while a successful read of no documents is respected and leaves her without
// shortcuts.
TEST(ZVDocumentShortcuts, AFailedReadOrMenuGivesTheBuiltInListAndNoDocumentsGiveNone) {
    struct Case {
        const char* name;
        std::optional<std::vector<ZVShortcutEntry>> entries;
        std::optional<ZVMenuTree> menu;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> builtIn{"Ordenes", "Mi Ciclo", "Revista", "Mis Cursos"};
    const std::vector<Case> cases{
        {"read fails", std::nullopt, menu(), builtIn},
        {"menu fails", std::vector<ZVShortcutEntry>{{"metrics", "Indicadores", 1}}, std::nullopt, builtIn},
        {"no documents", std::vector<ZVShortcutEntry>{}, menu(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(titles(fetch(sources(c.entries, c.menu))), c.expected) << c.name;
}

// The result follows the sequence of the entries, not their order numbers: orders 3, 1, 2 come
// back as given. "unknownEntry" matches no id in the menu and is dropped without disturbing the
// others.
TEST(ZVDocumentShortcuts, EachEntryFindsItsMenuItemAndItsImage) {
    // Kept in a local because the copy handed to the sources shares its items through shared
    // pointers. A change made to a menu item while matching would therefore show up in this tree,
    // which the checks further down look at.
    const auto tree = menu();
    const auto shortcuts = fetch(sources(std::vector<ZVShortcutEntry>{{"metrics", "Indicadores", 3},
                                                                    {"unknownEntry", "Nada", 4},
                                                                    {"cycle", "Mi ciclo", 1},
                                                                    {"profile", "Perfil", 2}},
                                         tree));
    ASSERT_EQ(titles(shortcuts), (std::vector<std::string>{"Indicadores", "Mi ciclo", "Perfil"}));
    EXPECT_EQ(shortcuts[0].menuItem->id, "metrics");
    EXPECT_EQ(shortcuts[0].image, "floatingButton-indicator");
    EXPECT_EQ(shortcuts[0].order, 3);
    // A match at the top level opens the item itself, so no sub-item is named to start with.
    EXPECT_FALSE(shortcuts[0].menuItem->startingMenuId);

    // A sub-item's entry opens its parent there: that sub-item first among those she may see.
    const auto& parent = *shortcuts[1].menuItem;
    EXPECT_EQ(parent.id, "orders");
    EXPECT_EQ(parent.startingMenuId, "cycle");
    // Traced from the menu: myOrders, noRoles, cycle. The entry's own sub-item moves to the front,
    // myOrders follows, and noRoles falls out because its role list is empty.
    EXPECT_EQ(ids(parent.screens), (std::vector<std::string>{"cycle", "myOrders"}));
    // The image goes with the entry's sub-item and is the one the built-in cycle shortcut has,
    // although the item held is the parent.
    EXPECT_EQ(shortcuts[1].image, "floatingButton-cycle");
    // The menu's own item is left as it was.
    EXPECT_FALSE(tree.menuItems[1]->startingMenuId);
    EXPECT_EQ(ids(tree.menuItems[1]->screens), (std::vector<std::string>{"myOrders", "noRoles", "cycle"}));

    EXPECT_EQ(shortcuts[2].image, "floatingButton-clients");
}

// The same two entries are read twice and the stored user is the sole difference: with her the
// printed magazine goes, without her both stay.
TEST(ZVDocumentShortcuts, WithAStoredUserTheDigitalMagazineHidesThePrintedOne) {
    const std::vector<ZVShortcutEntry> entries{{"magazine", "Revista", 1}, {"magazine_digital", "Revista digital", 2}};
    ZVUser user(1001);
    user.roleName = "ZK1";
    EXPECT_EQ(titles(fetch(sources(entries, menu(), user))), (std::vector<std::string>{"Revista digital"}));
    EXPECT_EQ(titles(fetch(sources(entries, menu()))), (std::vector<std::string>{"Revista", "Revista digital"}));
}

// Outside the menu a shortcut is its menu item's identifier and address with the item itself: the
// built-in list's items have neither identifier nor address; a matched entry's are the menu's.
TEST(ZVDocumentShortcuts, TheAreasOutsideTheMenuHoldEachShortcutsItemWithItsIdentifierAndAddress) {
    // shortcutMenuItems gives back a loader, which is then called with the completion. As in
    // fetch, the answer has to come once and before the call returns.
    const auto read = [](const Sources& s) {
        std::vector<ZVShortcutMenuItem> held;
        int calls = 0;
        documentShortcuts::shortcutMenuItems(s)([&](std::vector<ZVShortcutMenuItem> items) {
            ++calls;
            held = std::move(items);
        });
        EXPECT_EQ(calls, 1);
        return held;
    };
    // The menu is available here; the failed read alone is enough to bring the built-in list.
    const auto builtIn = read(sources(std::nullopt, menu()));
    ASSERT_EQ(builtIn.size(), 4u);
    for (const auto& held : builtIn) {
        EXPECT_EQ(held.id, "");
        EXPECT_FALSE(held.url);
        EXPECT_TRUE(held.item);
    }

    auto tree = menu();
    // The address is present both as the item's own url and inside its option. The check on
    // held.url below expects the {userID} placeholder still unfilled at this point.
    auto page = std::make_shared<ZVMenuItem>("newOrder", "Nuevo pedido", false, std::string("https://pedidos.example/{userID}"),
                                             std::nullopt, 0, std::vector<ZVRoleType>{ZVRoleType::all},
                                             std::vector<std::shared_ptr<ZVMenuItem>>{},
                                             ZVOptionType::standardWebview(ZVStandardWebview::newOrder, "https://pedidos.example/{userID}"));
    tree.menuItems.push_back(page);
    // One entry matches a top-level item and the other a sub-item, so both ways of matching are
    // seen through this interface.
    const auto matched = read(sources(std::vector<ZVShortcutEntry>{{"newOrder", "Nuevo pedido", 1}, {"cycle", "Mi ciclo", 2}}, tree));
    ASSERT_EQ(matched.size(), 2u);
    EXPECT_EQ(matched[0].id, "newOrder");
    EXPECT_EQ(matched[0].url, "https://pedidos.example/{userID}");
    // The cast is unchecked: it relies on the held pointer really being a ZVMenuItem, so a change
    // of what is stored there has to change this line too.
    const auto* item = static_cast<const ZVMenuItem*>(matched[0].item.get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title, "Nuevo pedido");
    // The shortcut holds a copy, not the menu's own object, so changing the shortcut's item leaves
    // the menu alone.
    EXPECT_NE(item, page.get());
    // For a sub-item the identifier handed out is the parent's; the sub-item itself is named by
    // startingMenuId.
    EXPECT_EQ(matched[1].id, "orders");
    EXPECT_EQ(static_cast<const ZVMenuItem*>(matched[1].item.get())->startingMenuId, "cycle");
}

}  // namespace
}  // namespace Zadovov::zv_document_shortcuts_test
