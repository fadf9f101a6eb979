// ZVMenuCacheTest.cpp — the cached menu read back for the stored country, sorted, and the
// stored form of an option; the cached entry of an option as the menu service delivered it.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "features/menu/ZVMenuCache.h"
#include "features/menu/ZVMenuWiring.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov::zv_menu_cache_test {
namespace {

// The id is used as the title too, so it is copied into both rather than moved. The screens
// argument lets a test nest entries in a single expression.
ZVMenuItemResponse entry(std::string id, int64_t order, std::vector<ZVMenuItemResponse> screens = {}) {
    ZVMenuItemResponse item;
    item.id = id;
    item.title = id;
    item.order = order;
    item.profileCodes = {"Todos"};
    item.screens = std::move(screens);
    return item;
}

// The store and the tree repository work on the same database: tests write through the first and
// read through the second, so what they see has been through the stored form.
class ZVMenuCacheTest : public ::testing::Test {
protected:
    // Both values steer what is read back, the country by choosing the menu, so a test starts with
    // neither. The database file is new each time for the same reason.
    void SetUp() override {
        sdk::UserDefaults::standard().removeObject("country");
        sdk::UserDefaults::standard().removeObject("profile");
        store = DatabaseMenuRepository::open(sdk::test::makeTempDir("menu-cache") + "/store.sqlite");
        ASSERT_TRUE(store);
        repository = std::make_shared<DatabaseMenuTreeRepository>(store);
    }
    std::shared_ptr<DatabaseMenuRepository> store;
    std::shared_ptr<DatabaseMenuTreeRepository> repository;
};

TEST_F(ZVMenuCacheTest, ReadsTheStoredCountrysMenuSortedTwoLevelsDeep) {
    sdk::UserDefaults::standard().set(std::string("mexico"), "country");
    // The children are given as orders 2 and 1 and the top level below as 3, 1, 2, so the expected
    // sequence can come from sorting alone, not from how they were written.
    auto group = entry("orders", 1, {entry("cycle", 2, {entry("calendar", 9), entry("group", 1)}), entry("metrics", 1)});
    ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::mexico, {entry("profile", 3), group, entry("config", 2)}})));

    // The expectations inside the callback would pass unnoticed if it were not called; the flag
    // checked afterwards rules that out and shows that the answer came before getMenu returned.
    bool called = false;
    repository->getMenu([&](Result<ZVMenuTree> result) {
        called = true;
        const auto* menu = result.successValue();
        // A fatal assertion inside a lambda leaves the lambda, not the test; here it keeps the
        // null menu from being dereferenced.
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->countryType, ZVCountryType::mexico);
        ASSERT_EQ(menu->menuItems.size(), 3u);
        EXPECT_EQ(menu->menuItems[0]->id, "orders");
        EXPECT_EQ(menu->menuItems[1]->id, "config");
        EXPECT_EQ(menu->menuItems[2]->id, "profile");
        const auto& children = menu->menuItems[0]->screens;
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[0]->id, "metrics");
        EXPECT_EQ(children[1]->id, "cycle");
    });
    EXPECT_TRUE(called);  // synchronously
    EXPECT_TRUE(repository->hasMenu());

    // The Mexican menu is still in the store. Changing the stored country is enough to make it
    // invisible, so one country's menu is not shown for another.
    sdk::UserDefaults::standard().set(std::string("chile"), "country");
    EXPECT_FALSE(repository->hasMenu());
    repository->getMenu([&](Result<ZVMenuTree> result) {
        ASSERT_TRUE(result.errorMessage());
        EXPECT_FALSE(result.errorMessage()->empty());
    });
}

// The kept menu is the signed-out consultant's (her profile's entries): the sign-out deletes it,
// and the next consultant's cache holds nothing until her own menu comes.
TEST_F(ZVMenuCacheTest, TheSignOutDeletesTheKeptMenu) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("PERU")), "country");
    ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::peru, {entry("orders", 1), entry("myGroupOrders", 2)}})));
    ASSERT_TRUE(store->menu(VizCommon::Country::peru));
    // A local copy of the pointer, so that the observer's lambda holds the store itself and does
    // not depend on the fixture.
    auto kept = store;
    // The store is passed through a function and as its base type. The returned token is needed to
    // take the observer off again.
    const auto token = forgetMenuAtSignOut([kept] { return std::static_pointer_cast<ZVMenuStore>(kept); });
    // An unrelated notification goes first, to show that the deletion is tied to the session's end
    // and not to just any post.
    sdk::NotificationCenter::defaultCenter().post("userDidLogin");
    EXPECT_TRUE(store->menu(VizCommon::Country::peru)) << "only a sign-out deletes it";
    sdk::NotificationCenter::defaultCenter().post(std::string(Notifications::sessionDidEnd));
    // The notification centre is shared by the process, so an observer left behind would go on
    // reacting in later tests.
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_FALSE(store->menu(VizCommon::Country::peru));
    repository->getMenu([](Result<ZVMenuTree> result) { EXPECT_FALSE(result.successValue()); });
}

TEST_F(ZVMenuCacheTest, TheCachedEntryOfAnOptionKeepsItsPageAndItsScreensPages) {
    sdk::UserDefaults::standard().set(std::string("peru"), "country");
    // "caminoCrecimiento" is the text the growth option is stored under, so this id is what makes
    // the lookup by option succeed.
    auto growth = entry("caminoCrecimiento", 2, {entry("nivel", 1)});
    growth.prismicId = "local-page-beneficios";
    growth.screens[0].prismicId = "page-of-its-screen";
    ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::peru, {entry("orders", 1), growth}})));
    std::optional<ZVMenuItemResponse> found;
    // Unlike getMenu, this answers with the entry in the service's own form, where the page
    // identifiers of the entry and of its screens are plain strings.
    findStoredMenuEntry(store, ZVNativeOption::growth, [&](Result<ZVMenuItemResponse> result) {
        ASSERT_TRUE(result.successValue());
        found = *result.successValue();
    });
    // Stops the test if the callback did not run, before the optional is dereferenced.
    ASSERT_TRUE(found);  // synchronously
    EXPECT_EQ(found->id, "caminoCrecimiento");
    EXPECT_EQ(found->prismicId, "local-page-beneficios");
    ASSERT_EQ(found->screens.size(), 1u);
    EXPECT_EQ(found->screens[0].prismicId, "page-of-its-screen");

    // A menu without the option answers an entry without a page; no cached menu, an error.
    findStoredMenuEntry(store, ZVNativeOption::cycle, [](Result<ZVMenuItemResponse> result) {
        ASSERT_TRUE(result.successValue());
        EXPECT_TRUE(result.successValue()->prismicId.empty());
    });
    sdk::UserDefaults::standard().set(std::string("chile"), "country");
    // Set from inside the callback, so it stays false, and the test fails, both when a result is
    // found and when no answer comes.
    bool failed = false;
    findStoredMenuEntry(store, ZVNativeOption::growth, [&](Result<ZVMenuItemResponse> result) { failed = result.errorMessage() != nullptr; });
    EXPECT_TRUE(failed);
}

TEST_F(ZVMenuCacheTest, FindsOnlyTopLevelItemsForAnOption) {
    // No country is stored in this test, so the menu is kept and read under the country none.
    // "cycle" is present, but one level down.
    ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::none, {entry("orders", 1, {entry("cycle", 1)})}})));
    repository->findMenuItem(ZVOptionType::nativeOption(ZVNativeOption::orders), [](auto result) {
        ASSERT_TRUE(result.successValue());
        EXPECT_EQ((*result.successValue())->id, "orders");
    });
    // Sub-items are not searched. The answer is still a success, holding an item made for the
    // option: the empty id tells it from the cached entry, whose id is "cycle".
    repository->findMenuItem(ZVOptionType::nativeOption(ZVNativeOption::cycle), [](auto result) {
        ASSERT_TRUE(result.successValue());
        const auto& item = *result.successValue();
        EXPECT_EQ(item->id, "");
        EXPECT_EQ(item->profileCodes, std::vector<ZVRoleType>{ZVRoleType::all});
        EXPECT_EQ(item->optionType, ZVOptionType::nativeOption(ZVNativeOption::cycle));
    });
    store->deleteAll();
    store->deleteAll();  // an empty store clears silently
    bool failed = false;
    // With no menu at all the lookup fails; an item is made for the option when there is a menu
    // that lacks it, not when the menu itself is missing.
    repository->findMenuItem(ZVOptionType::unknown(), [&](auto result) { failed = result.errorMessage() != nullptr; });
    EXPECT_TRUE(failed);
}

// The kept item of an order among a stored menu's items (the store keeps no order of its own).
const ZVStoredMenuItem* keptAt(const ZVStoredMenu& menu, double order) {
    // Comparing doubles for equality is exact here, as 1.5 and 2.5 have exact binary forms. The
    // pointer leads into the given menu and is valid for as long as that menu lives unchanged.
    for (const auto& item : menu.menuItems)
        if (item.order == order) return &item;
    // Null when no item has the order; callers have to check before reading through it.
    return nullptr;
}

TEST_F(ZVMenuCacheTest, EachItemIsKeptWithItsTypeRolesAndOptionText) {
    sdk::UserDefaults::standard().set(std::string("CHILE"), "country");
    ZVMenuTree tree;
    tree.countryType = ZVCountryType::chile;
    // The option is assigned afterwards because the constructor takes the screens before it, and
    // this child has none to pass.
    auto child = std::make_shared<ZVMenuItem>("cycle", "Ciclo", false, std::nullopt, std::nullopt, 1, std::vector<ZVRoleType>{ZVRoleType::all});
    child->optionType = ZVOptionType::nativeOption(ZVNativeOption::cycle);
    // The item of order 2.5 is listed before the one of 1.5, so reading them back the other way
    // round shows the sorting. The fractions also show that an order is not cut to a whole number.
    tree.menuItems = {
        std::make_shared<ZVMenuItem>("", "", false, std::nullopt, std::nullopt, 2.5, std::vector<ZVRoleType>{ZVRoleType::all},
                                     std::vector<std::shared_ptr<ZVMenuItem>>{}, ZVOptionType::unknown(), ZVMenuType::separator),
        std::make_shared<ZVMenuItem>("news", "Novedades", true, std::nullopt, std::string("p1"), 1.5,
                                     std::vector<ZVRoleType>{ZVRoleType::leader, ZVRoleType::LIDER},
                                     std::vector<std::shared_ptr<ZVMenuItem>>{child}, ZVOptionType::prismicPage({"Novedades"}),
                                     ZVMenuType::button, std::string("info-page")),
    };
    ASSERT_TRUE(store->replace(storedMenu(tree)));

    const auto kept = store->menu(VizCommon::Country::chile);
    ASSERT_TRUE(kept);
    // The country is kept as the upper-case text, made from the tree's own country type.
    EXPECT_EQ(kept->country, "CHILE");
    const auto* line = keptAt(*kept, 2.5);
    const auto* page = keptAt(*kept, 1.5);
    // Both lookups are checked together, since the lines below read through both pointers.
    ASSERT_TRUE(line && page);
    EXPECT_EQ(line->type, "separator");
    EXPECT_EQ(line->optionType, "unknown");
    EXPECT_EQ(page->type, "button");
    EXPECT_EQ(page->optionType, "prismic");  // a page given whole is kept as a content page
    auto roles = page->roles;
    std::sort(roles.begin(), roles.end());
    EXPECT_EQ(roles, (std::vector<std::string>{"LIDER", "L\u00edderes"}));
    EXPECT_TRUE(page->isNew);
    EXPECT_EQ(page->prismicId, "p1");
    EXPECT_EQ(page->infoPrismicPage, "info-page");
    ASSERT_EQ(page->screens.size(), 1u);
    // A screen is stored by the same rules as its parent, with its own option text.
    EXPECT_EQ(page->screens[0].optionType, "cycle");

    // Read back: sorted by order, the page as the content page of its id, the line a separator.
    repository->getMenu([](Result<ZVMenuTree> result) {
        const auto* menu = result.successValue();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->countryType, ZVCountryType::chile);
        ASSERT_EQ(menu->menuItems.size(), 2u);
        // The option went in as a whole page and comes back as a reference to one, built from the
        // item's id "news" and its page identifier "p1". Without that identifier the page could
        // not be named again.
        EXPECT_EQ(menu->menuItems[0]->optionType, ZVOptionType::prismic("news", "p1"));
        EXPECT_EQ(menu->menuItems[0]->order, 1.5);
        ASSERT_EQ(menu->menuItems[0]->screens.size(), 1u);
        EXPECT_EQ(menu->menuItems[0]->screens[0]->optionType, ZVOptionType::nativeOption(ZVNativeOption::cycle));
        EXPECT_EQ(menu->menuItems[1]->menuType, ZVMenuType::separator);
    });

    // A menu without a country keeps none; one of the country none keeps "none".
    tree.countryType.reset();
    ASSERT_TRUE(store->replace(storedMenu(tree)));
    // An absent country is not the same as the country none: the menu is stored without a country,
    // so asking for none does not find it.
    EXPECT_FALSE(store->menu(VizCommon::Country::none));
    tree.countryType = ZVCountryType::none;
    ASSERT_TRUE(store->replace(storedMenu(tree)));
    ASSERT_TRUE(store->menu(VizCommon::Country::none));
    EXPECT_EQ(store->menu(VizCommon::Country::none)->country, "none");
}

TEST_F(ZVMenuCacheTest, AKeptItemIsReadByTheCachesOwnRulesNotTheBuilders) {
    // A consultant, for whom the builder would leave the indicators out.
    sdk::UserDefaults::standard().set(std::string("ZK"), "profile");
    // Builds stored items directly, bypassing the builder and storedMenu, so that texts neither of
    // them is seen to write, such as "Nadie" or "Separator", can be put in the store.
    auto kept = [](std::string id, double order, std::vector<std::string> roles, std::string type, std::string option,
                   std::optional<std::string> url = std::nullopt) {
        ZVStoredMenuItem item;
        item.id = std::move(id);
        // The order is cast to a whole number for a short title: 6 gives "T6", where
        // std::to_string of the double would give "T6.000000".
        item.title = "T" + std::to_string(static_cast<int>(order));
        item.order = order;
        item.roles = std::move(roles);
        item.type = std::move(type);
        item.optionType = std::move(option);
        item.url = std::move(url);
        return item;
    };
    auto heading = kept("", 6, {"Todos"}, "button", "unknown");
    heading.title = "Grupo";  // a heading without children
    // Each item breaks one rule of the builder or of the texts: an unknown role beside a known
    // one, no known role at all, a type in the wrong case, a web id without an address, the same
    // with one, indicators for a consultant, and a heading without children.
    ZVStoredMenu menu{std::string("none"),
                      {kept("orders", 1, {"Todos", "Nadie"}, "button", "orders"), kept("config", 2, {"Nadie"}, "Separator", "config"),
                       kept("newOrder", 3, {"Todos"}, "button", "unknown"),
                       kept("newOrder", 4, {"Todos"}, "button", "unknown", "https://pedidos.test/login"),
                       kept("metrics", 5, {"Todos"}, "button", "metrics"), heading}};
    ASSERT_TRUE(store->replace(menu));
    // Set after the tree is known to be there, and checked at the end, so that a callback that did
    // not run or stopped early fails the test.
    bool read = false;
    repository->getMenu([&](Result<ZVMenuTree> result) {
        const auto* tree = result.successValue();
        ASSERT_TRUE(tree);
        read = true;
        ASSERT_EQ(tree->menuItems.size(), 6u);  // every kept item comes back
        const auto& items = tree->menuItems;
        EXPECT_EQ(items[0]->profileCodes, std::vector<ZVRoleType>{ZVRoleType::all});
        EXPECT_TRUE(items[1]->profileCodes.empty());  // no role of its own, still produced
        EXPECT_EQ(items[1]->menuType, ZVMenuType::button);  // "Separator" is no separator
        EXPECT_TRUE(items[2]->optionType.isUnknown());
        // The stored option text is "unknown" for both "newOrder" items. The option is worked out
        // from the id together with the address, so the one that has an address opens and the
        // other does not.
        EXPECT_EQ(items[3]->optionType, ZVOptionType::standardWebview(ZVStandardWebview::newOrder, "https://pedidos.test/login"));
        EXPECT_EQ(items[4]->optionType, ZVOptionType::nativeOption(ZVNativeOption::metrics));
        EXPECT_EQ(items[5]->title, "Grupo");
        EXPECT_TRUE(items[5]->optionType.isUnknown());
    });
    EXPECT_TRUE(read);
}

// The written text does not hold the address or the page identifier, so reading back also needs
// the item's id, url and page.
TEST(ZVStoredOption, WrittenAndReadBack) {
    using O = ZVOptionType;
    EXPECT_EQ(storedOption::text(O::nativeOption(ZVNativeOption::growth)), "caminoCrecimiento");
    EXPECT_EQ(storedOption::text(O::standardWebview(ZVStandardWebview::newOrder, "u")), "newOrder");
    EXPECT_EQ(storedOption::text(O::genericWebview("u")), "webview");
    EXPECT_EQ(storedOption::text(O::prismic("a", "b")), "prismic");
    // Writes the same text as the line above, so the two kinds of page cannot be told apart once
    // stored.
    EXPECT_EQ(storedOption::text(O::prismicPage({"t"})), "prismic");
    EXPECT_EQ(storedOption::text(O::unknown()), "unknown");

    struct Case {
        std::string_view name, id, type;
        std::optional<std::string> url, prismicId;
        O expected;
    };
    // The id is tried first: a native id wins over the text "webview", and a web id with an
    // address wins over "unknown". After that the text decides and has to match exactly, so
    // "Webview" gives unknown. A missing address or page identifier is read as an empty one.
    const Case cases[] = {
        {"native", "orders", "webview", "u", std::nullopt, O::nativeOption(ZVNativeOption::orders)},
        {"web without url", "newOrder", "unknown", std::nullopt, std::nullopt, O::unknown()},
        {"web with url", "newOrder", "unknown", "u", std::nullopt, O::standardWebview(ZVStandardWebview::newOrder, "u")},
        {"generic", "x", "webview", std::nullopt, std::nullopt, O::genericWebview("")},
        {"page", "x", "prismic", std::nullopt, "p", O::prismic("x", "p")},
        {"page without id", "x", "prismic", std::nullopt, std::nullopt, O::prismic("x", "")},
        {"other", "x", "Webview", "u", std::nullopt, O::unknown()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(storedOption::decode(c.id, c.type, c.url, c.prismicId), c.expected);
    }
}

// A plain TEST without the fixture, so it sets its own country and removes it again on the last
// line.
TEST(ZVMenuStoreFile, AnUnreadableStoreIsSetAsideAndANewOneKeepsTheMenuAgain) {
    sdk::UserDefaults::standard().set(std::string("argentina"), "country");
    const std::string path = sdk::test::makeTempDir("menu-corrupt") + "/ZadovovMenu.sqlite";
    const std::string garbage = "this is not a database, only what is left of one after a crash";
    {
        // The inner block closes the stream, and so writes out everything, before the store opens
        // the same path.
        std::ofstream out(path, std::ios::binary);
        // The text is 62 bytes long, so the file has 12,400 bytes, and it does not begin with the
        // header of a SQLite database.
        for (int i = 0; i < 200; ++i) out << garbage;
    }
    // Opening succeeds in spite of the bad file, so the app goes on with an empty store instead of
    // having none.
    auto store = DatabaseMenuRepository::open(path);
    ASSERT_TRUE(store);
    // The unreadable file is kept beside the new store, untouched.
    const std::string aside = path + std::string(DatabaseMenuRepository::unreadableSuffix);
    ASSERT_TRUE(std::filesystem::exists(aside));
    std::ifstream in(aside, std::ios::binary);
    // Sized to one repetition of the text, so the comparison covers the first 62 bytes of the file
    // set aside.
    std::string first(garbage.size(), '\0');
    in.read(first.data(), static_cast<std::streamsize>(first.size()));
    EXPECT_EQ(first, garbage);

    // Nothing is recovered from the old file; the new store begins empty until a menu is put in
    // it.
    EXPECT_FALSE(store->hasMenu());
    ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::argentina, {entry("orders", 1)}})));
    // Gives up the one reference to the store, so that the next open reads from the file and not
    // through an object still in use.
    store.reset();
    // The next launch reads the menu kept in the new store.
    auto again = DatabaseMenuRepository::open(path);
    ASSERT_TRUE(again);
    // Shows two things at once: the menu reached the disk, and a readable store is opened as it is
    // and not replaced by an empty one.
    EXPECT_TRUE(again->hasMenu());
    sdk::UserDefaults::standard().removeObject("country");
}

}  // namespace
}  // namespace Zadovov::zv_menu_cache_test
