// ZVMenuBuilderTest.cpp — records into the menu tree: roles, options, separators, exclusions;
// items made for an option; and the side-menu switch.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "features/menu/ZVMenuItem.h"

namespace Zadovov::zv_menu_builder_test {
namespace {

// The builder reads the profile and the country from the standard defaults, so both are cleared
// before each test; a test that needs one sets it itself.
class ZVMenuBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::UserDefaults::standard().removeObject("profile");
        sdk::UserDefaults::standard().removeObject("country");
    }
    static ZVMenuItemRecord record(std::optional<std::string> id, std::optional<std::string> title = std::nullopt,
                                   std::optional<std::string> url = std::nullopt,
                                   std::optional<std::string> prismicId = std::nullopt) {
        ZVMenuItemRecord r;
        r.id = std::move(id);
        r.title = std::move(title);
        r.url = std::move(url);
        r.prismicId = std::move(prismicId);
        r.profileCodes = {"Todos"};
        return r;
    }
};

// No list at all gives no menu, while an empty list gives a menu without items. The country comes
// from the defaults: none when nothing is stored, chile for the lower-case text "chile".
TEST_F(ZVMenuBuilderTest, AbsentListGivesNoMenuAndEmptyListTheStoredCountry) {
    EXPECT_FALSE(ZVMenuBuilder::build(std::optional<std::vector<ZVMenuItemRecord>>{}));
    auto menu = ZVMenuBuilder::build(std::optional<std::vector<ZVMenuItemRecord>>{std::vector<ZVMenuItemRecord>{}});
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->menuItems.empty());
    EXPECT_EQ(menu->countryType, ZVCountryType::none);
    sdk::UserDefaults::standard().set(std::string("chile"), "country");
    menu = ZVMenuBuilder::build(std::optional<std::vector<ZVMenuItemRecord>>{std::vector<ZVMenuItemRecord>{}});
    EXPECT_EQ(menu->countryType, ZVCountryType::chile);
}

TEST_F(ZVMenuBuilderTest, RolesAreMatchedExactlyAndAnUnmatchedRecordDropsItsChildren) {
    auto parent = record("orders", "Pedidos");
    parent.profileCodes = {"todos"};
    // The child's own role is valid, yet it goes with its parent: children are not moved up when
    // the record above them is dropped.
    parent.screens = {record("cycle", "Ciclo")};
    EXPECT_EQ(ZVMenuBuilder::item(parent), nullptr);
    parent.profileCodes = {};
    EXPECT_EQ(ZVMenuBuilder::item(parent), nullptr);
    // Four codes become three roles: "bogus" is skipped, the repeated "ZK" is kept twice and
    // "Líderes" becomes leader. One known code is enough to keep the record.
    parent.profileCodes = {"ZK", "bogus", "ZK", "Líderes"};
    auto item = ZVMenuBuilder::item(parent);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->profileCodes, (std::vector<ZVRoleType>{ZVRoleType::ZK, ZVRoleType::ZK, ZVRoleType::leader}));
    ASSERT_EQ(item->screens.size(), 1u);
    EXPECT_EQ(item->screens[0]->optionType, ZVOptionType::nativeOption(ZVNativeOption::cycle));
}

TEST_F(ZVMenuBuilderTest, OptionRules) {
    using O = ZVOptionType;
    struct Case {
        std::string_view name;
        ZVMenuItemRecord record;
        O expected;
    };
    // The cases follow the precedence. A native id wins, whatever else is set. A known web id
    // takes its address even when empty, otherwise its page. For another id a present address
    // comes first, so an empty one gives unknown and hides the page. A page is used when there is
    // no address, even with an empty identifier.
    const Case cases[] = {
        {"native wins over everything", record("recycling", "R", "https://r", "p"),
         O::nativeOption(ZVNativeOption::recycling)},
        {"web with url", record("newOrder", "N", "https://n"), O::standardWebview(ZVStandardWebview::newOrder, "https://n")},
        {"web with empty url", record("newOrder", "N", ""), O::standardWebview(ZVStandardWebview::newOrder, "")},
        {"web with page", record("trainings", "T", std::nullopt, "page"), O::prismic("trainings", "page")},
        {"web with nothing", record("trainings", "T"), O::unknown()},
        {"free address beats page", record("x", "X", "https://x", "page"), O::genericWebview("https://x")},
        {"empty address beats page", record("x", "X", "", "page"), O::unknown()},
        {"page alone", record("x", "X", std::nullopt, ""), O::prismic("x", "")},
        {"nothing", record("x", "X"), O::unknown()},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since the assertion sits on the same line for all
        // of them.
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(ZVMenuBuilder::option(c.record), c.expected);
    }
}

// Without id and title, a record that opens nothing is a separator. With a title it is a heading,
// and a heading is worth showing only when some child remains under it.
TEST_F(ZVMenuBuilderTest, SeparatorsHeadingsAndEmptyGroups) {
    auto separator = ZVMenuBuilder::item(record(std::nullopt));
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->menuType, ZVMenuType::separator);
    EXPECT_EQ(separator->id, "");
    // The page does not count here because the address is present, though empty. The option comes
    // out unknown, as in the rules above, and the record still reads as a separator.
    auto emptyAddress = ZVMenuBuilder::item(record(std::nullopt, std::nullopt, "", "page"));
    ASSERT_TRUE(emptyAddress);
    EXPECT_EQ(emptyAddress->menuType, ZVMenuType::separator);

    auto heading = record(std::nullopt, "Grupo");
    EXPECT_EQ(ZVMenuBuilder::item(heading), nullptr);
    // The second child has neither a known id, an address, a page nor children, so it builds to
    // nothing and one of the two is left. Children are filtered by the same rules as their parent.
    heading.screens = {record("orders", "Pedidos"), record("nothing-here", "N")};
    auto built = ZVMenuBuilder::item(heading);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->menuType, ZVMenuType::button);
    EXPECT_TRUE(built->optionType.isUnknown());
    ASSERT_EQ(built->screens.size(), 1u);
    EXPECT_EQ(built->screens[0]->id, "orders");

    // "trainings" is a known web id, but without address or page it opens nothing, and without
    // children it goes the way of an empty heading.
    EXPECT_EQ(ZVMenuBuilder::item(record("trainings", "Cursos")), nullptr);
}

// The stored profile is read regardless of case, "zk" being taken as consultant, unlike the role
// codes in a record. The same record is built once the profile is a leader's.
TEST_F(ZVMenuBuilderTest, ConsultantsNeverGetTheMetricsItem) {
    sdk::UserDefaults::standard().set(std::string("zk"), "profile");
    EXPECT_EQ(ZVMenuBuilder::item(record("metrics", "Indicadores")), nullptr);
    sdk::UserDefaults::standard().set(std::string("LIDER"), "profile");
    EXPECT_NE(ZVMenuBuilder::item(record("metrics", "Indicadores")), nullptr);
}

TEST_F(ZVMenuBuilderTest, LogoutRecordAndTheClientsCachedMenu) {
    // The logout entry is made in code as a record and passes through the same builder, so its id
    // and role code have to be ones the builder knows.
    auto logout = ZVMenuBuilder::item(ZVMenuItemRecord::logoutItem());
    ASSERT_TRUE(logout);
    EXPECT_EQ(logout->title, "Salir");
    EXPECT_EQ(logout->optionType, ZVOptionType::nativeOption(ZVNativeOption::logout));
    EXPECT_EQ(logout->profileCodes, std::vector<ZVRoleType>{ZVRoleType::all});
    EXPECT_EQ(logout->menuType, ZVMenuType::button);

    ZVMenuItemResponse second;
    second.id = "cycle";
    second.title = "Ciclo";
    second.profileCodes = {"Todos"};
    second.order = 2;
    // A copy of the other entry, so it keeps the title "Ciclo" and the role; the id and the order
    // are what set the two apart.
    ZVMenuItemResponse first = second;
    first.id = "orders";
    first.order = 1;
    ZVMenuItemResponse line;  // no id, title, address or page: a separator
    line.profileCodes = {"Todos"};
    line.order = 3;
    // The client leaves the page identifier of an entry without one empty: such a heading opens
    // nothing of its own, not a content page without an id.
    ZVMenuItemResponse heading;
    heading.title = "Mi negocio";
    heading.profileCodes = {"Todos"};
    heading.order = 4;
    // The heading needs a child that survives, otherwise it would be dropped and the tree would
    // have three items.
    heading.screens = {first};
    ASSERT_TRUE(heading.prismicId.empty());
    // Handed over as orders 2, 1, 3, 4 and expected back sorted, with "orders" first. This
    // overload takes the client's menu and gives a tree directly, not an optional one.
    const auto tree = ZVMenuBuilder::build(ZVMenu{VizCommon::Country::none, {second, first, line, heading}});
    ASSERT_EQ(tree.menuItems.size(), 4u);
    EXPECT_EQ(tree.menuItems[0]->id, "orders");
    EXPECT_EQ(tree.menuItems[1]->id, "cycle");
    EXPECT_EQ(tree.menuItems[2]->menuType, ZVMenuType::separator);
    EXPECT_TRUE(tree.menuItems[3]->optionType.isUnknown());
    // The client's empty page identifier becomes an absent one. In a record, a present but empty
    // identifier would make a content page, as the "page alone" case shows.
    EXPECT_FALSE(tree.menuItems[3]->prismicId);
}

TEST_F(ZVMenuBuilderTest, ItemsForAnOptionAndCopies) {
    auto generic = ZVMenuItem::make(ZVOptionType::genericWebview("www.zodod.example/www.x"));
    EXPECT_EQ(generic->title, "zodod.example/x");
    EXPECT_EQ(generic->url, "www.zodod.example/www.x");
    EXPECT_EQ(generic->profileCodes, std::vector<ZVRoleType>{ZVRoleType::all});
    auto native = ZVMenuItem::make(ZVOptionType::nativeOption(ZVNativeOption::wellness));
    // An item made for a native option has an empty id, so it has to be recognised by its option;
    // the title is the option's own text.
    EXPECT_EQ(native->id, "");
    EXPECT_EQ(native->title, "wellness");
    auto web = ZVMenuItem::make(ZVOptionType::standardWebview(ZVStandardWebview::awards, "https://a"));
    EXPECT_EQ(web->url, "https://a");

    native->screens = {generic};
    native->startingMenuId = "x";
    native->user = ZVUser(7);
    auto copy = native->copy();
    EXPECT_NE(copy.get(), native.get());
    ASSERT_EQ(copy->screens.size(), 1u);
    // The copy is shallow: it has its own list of screens, but the children in it are the same
    // objects. Changing a child through the copy changes it for the original as well.
    EXPECT_EQ(copy->screens[0].get(), generic.get());
    // The starting sub-item and the user belong to one opening of the item, and a copy begins
    // without them.
    EXPECT_FALSE(copy->startingMenuId);
    EXPECT_FALSE(copy->user);
    EXPECT_EQ(copy->optionType, native->optionType);
}

// The switch is a function of its three arguments, so no defaults need to be set or cleared for
// these cases.
TEST(ZVMenuSettingsZodod, SideMenuPerCountryAndProfile) {
    using Map = std::map<std::string, std::vector<std::string>>;
    struct Case {
        std::string_view name;
        Map remote;
        std::optional<std::string> profile;
        std::string_view country;
        bool enabled;
    };
    // Countries and profiles are compared regardless of case: "mx" finds "MX" and "LIDER" finds
    // "lider". An empty profile text counts as a consultant, whereas an absent one means there is
    // no user and gives false. A country without a list, or with an empty one, is off.
    const Case cases[] = {
        {"empty list", {{"mx", {}}}, "ZK", "MX", false},
        {"leader listed", {{"MX", {"lider"}}}, "LIDER", "mx", true},
        {"consultant not listed", {{"MX", {"lider"}}}, "ZK", "mx", false},
        {"unknown profile reads as consultant", {{"MX", {"zk"}}}, "", "MX", true},
        {"other country", {{"CL", {"ZK"}}}, "ZK", "MX", false},
        {"no remote value", {}, "ZK", "MX", false},
        {"no user", {{"MX", {"ZK"}}}, std::nullopt, "MX", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(ZVMenuSettingsZodod::isEnabled(c.remote, c.profile, c.country), c.enabled);
    }
}

}  // namespace
}  // namespace Zadovov::zv_menu_builder_test
