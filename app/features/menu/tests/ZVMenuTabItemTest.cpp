// ZVMenuTabItemTest.cpp — stored menu entries as tabs: the entry of a link's option, its
// children, and the roles that admit a person to it.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "features/menu/ZVMenuTabItem.h"

namespace Zadovov::zv_menu_tab_item_test {
namespace {

ZVMenuItemResponse entry(std::string id, int64_t order, std::vector<std::string> roles = {"Todos"},
                         std::vector<ZVMenuItemResponse> screens = {}) {
    ZVMenuItemResponse item;
    item.id = id;
    item.title = "Título " + id;
    item.order = order;
    item.profileCodes = std::move(roles);
    item.screens = std::move(screens);
    return item;
}

class ZVMenuTabItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The standard defaults are shared by the whole process, so a country or profile left by
        // another test would otherwise reach this one.
        sdk::UserDefaults::standard().removeObject("country");
        sdk::UserDefaults::standard().removeObject("profile");
        store = DatabaseMenuRepository::open(sdk::test::makeTempDir("menu-tab-item") + "/store.sqlite");
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // a null store.
        ASSERT_TRUE(store);
        // Both objects work on one store, so what a test writes through store is what repository
        // reads next.
        repository = std::make_shared<DatabaseMenuTreeRepository>(store);
    }
    std::shared_ptr<DatabaseMenuRepository> store;
    std::shared_ptr<DatabaseMenuTreeRepository> repository;
};

TEST_F(ZVMenuTabItemTest, ALinksOptionOpensTheStoredEntryWithItsChildren) {
    // metrics is listed first but has order 2 against 1 for orders, so the sequence expected below
    // cannot come from the order of insertion.
    auto reports = entry("reports", 2, {"Todos"}, {entry("metrics", 2, {"Líderes", "LIDER"}), entry("orders", 1)});
    ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::none, {entry("metrics", 1), reports}})));

    const auto item = ZVMenuTabItem::stored(*repository, ZVMenuTabItem::option("reports", true, ""));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id(), "reports");
    EXPECT_EQ(item->title(), "Título reports");
    EXPECT_EQ(item->optionRawText(), "reports");
    EXPECT_TRUE(item->isNativeOption());
    const auto children = item->screens();
    ASSERT_EQ(children.size(), 2u);  // sorted by order
    EXPECT_EQ(children[0]->optionRawText(), "orders");
    EXPECT_EQ(children[1]->optionRawText(), "metrics");
    // The child comes back through a more general type; the cast checks that it is a full tab
    // item, like its parent.
    ASSERT_TRUE(std::dynamic_pointer_cast<ZVMenuTabItem>(children[1]));

    // The tabs of an entry are its children; an entry without children is its own one tab.
    EXPECT_EQ(ZVTabsContainer::make(item)->tabs.size(), 2u);
    const auto metrics = ZVMenuTabItem::stored(*repository, ZVMenuTabItem::option("metrics", true, ""));
    ASSERT_TRUE(metrics);
    const auto tabs = ZVTabsContainer::make(metrics)->tabs;
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0]->option(), "metrics");
    // Compares pointers: the single tab leads back to the very item it was made from, not to an
    // equal one.
    EXPECT_EQ(tabs[0]->menuItem(), metrics);
}

TEST_F(ZVMenuTabItemTest, AnOptionNoEntryOpensIsAnEntryOfItsOwnAndNoStoredMenuIsNone) {
    EXPECT_FALSE(ZVMenuTabItem::stored(*repository, ZVMenuTabItem::option("metrics", true, "")));  // nothing stored
    ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::none, {entry("orders", 1)}})));
    // A menu exists now but holds only orders, so metrics gets an entry built from the option
    // alone. The same lookup gave null above, when no menu was stored.
    const auto item = ZVMenuTabItem::stored(*repository, ZVMenuTabItem::option("metrics", true, ""));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->optionRawText(), "metrics");
    EXPECT_TRUE(item->screens().empty());
    EXPECT_TRUE(item->admits(std::nullopt, ""));  // an entry of its own admits every role
    // An option that is no option at all opens nothing.
    EXPECT_FALSE(ZVMenuTabItem::stored(*repository, ZVMenuTabItem::option("nothing", true, "")));
}

TEST_F(ZVMenuTabItemTest, ALinksRawTextIsANativeOptionAWebViewOrAnyPage) {
    // With the native flag set, the path plays no part in the result; a name that is no native
    // option gives the unknown option on the next line, not a web view.
    EXPECT_EQ(ZVMenuTabItem::option("metrics", true, "app/1/metrics"), ZVOptionType::nativeOption(ZVNativeOption::metrics));
    EXPECT_TRUE(ZVMenuTabItem::option("page", true, "").isUnknown());
    // Without the flag, campaigns is recognised as a standard web view and keeps the path as its
    // url, while page below is not and becomes a generic one.
    const auto web = ZVMenuTabItem::option("campaigns", false, "app/1/campaigns");
    ASSERT_TRUE(web.standard());
    EXPECT_EQ(web.url(), std::optional<std::string>("app/1/campaigns"));
    EXPECT_EQ(ZVMenuTabItem::option("page", false, "https://x.test/app/1/page"),
              ZVOptionType::genericWebview("https://x.test/app/1/page"));
}

TEST_F(ZVMenuTabItemTest, AnEntryAdmitsThePersonsOneOfItsRolesMatches) {
    struct Case {
        std::vector<std::string> roles;
        std::optional<ZVProfileType> profile;
        std::string roleName;
        bool admits;
    };
    // The profile and the role name can each admit a person. ZKE lets in role name ZKE2 although
    // the profile is ZK, but not ZKE3, so sharing a prefix is not enough. TN lets in TN1 with no
    // profile at all.
    const std::vector<Case> cases = {
        {{"Todos"}, ZVProfileType::ZK, "", true},
        {{"LIDER"}, ZVProfileType::LIDER, "", true},
        {{"LIDER"}, ZVProfileType::ZK, "", false},
        {{"ZK", "LIDER"}, ZVProfileType::LIDER, "", true},  // two codes, one admits
        {{"ZKE"}, ZVProfileType::ZK, "ZKE2", true},
        {{"ZKE"}, ZVProfileType::ZK, "ZKE3", false},
        {{"TN"}, std::nullopt, "TN1", true},
        {{"Líderes"}, ZVProfileType::LIDER, "", false},  // the group roles admit nobody
    };
    for (const auto& c : cases) {
        // Each round replaces the whole menu, so the entry read back carries only the codes of
        // this case.
        ASSERT_TRUE(store->replace(storedForm(ZVMenu{VizCommon::Country::none, {entry("metrics", 1, c.roles)}})));
        const auto item = ZVMenuTabItem::stored(*repository, ZVMenuTabItem::option("metrics", true, ""));
        ASSERT_TRUE(item);
        // The failure message reads the first role, so each case must list at least one.
        EXPECT_EQ(item->admits(c.profile, c.roleName), c.admits) << c.roles.front() << " " << c.roleName;
    }
}

}  // namespace
}  // namespace Zadovov::zv_menu_tab_item_test
