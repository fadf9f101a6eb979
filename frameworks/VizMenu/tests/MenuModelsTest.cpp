// MenuModelsTest.cpp — configuration, the layout switch, decoding and the id filters.
#include <VizMenu/VizMenuConfig.h>
#include <VizMenu/VizMenuModels.h>

#include <gtest/gtest.h>

#include <sdk/foundation/JSON.h>

#include <VizProfile/VizProfileConfig.h>

#include "MenuConfig.h"
#include "MenuProtocols.h"
#include "MenuTestSupport.h"

namespace menu_models_test {

using namespace VizMenu;
using MenuTest::item;

TEST(MenuConfiguration, StartsOnProductionAndHandsAMockToTheProfileHeader) {
    EXPECT_EQ(VizMenuConfig::shared().environment(), Environment::prd());
    VizMenuConfig::shared().configure(Environment::mock("http://127.0.0.1:1", "k"));
    EXPECT_EQ(VizProfile::VizProfileConfig::shared().environment(), VizProfile::Environment::mock("http://127.0.0.1:1", "k"));
    VizMenuConfig::shared().configure(Environment::hml());
    EXPECT_EQ(VizProfile::VizProfileConfig::shared().environment(), VizProfile::Environment::hml());
    VizMenuConfig::shared().configure(Environment::prd());
}

TEST(MenuConfiguration, ThePropertyIsReadAsByTheOtherFrameworks) {
    EXPECT_EQ(environmentFromProperty("QA", false, "m"), Environment::dev());
    EXPECT_EQ(environmentFromProperty("HML", false, "m"), Environment::hml());
    EXPECT_EQ(environmentFromProperty("PRD", true, "m"), Environment::prd());
    EXPECT_EQ(environmentFromProperty("MOCKS", false, "http://127.0.0.1:8080"), Environment::mock("http://127.0.0.1:8080", ""));
    EXPECT_EQ(environmentFromProperty(std::nullopt, true, "m"), Environment::dev());
    EXPECT_EQ(environmentFromProperty("qa", false, "m"), Environment::prd());
}

TEST(MenuConfiguration, BrandsAndKeyLowerCasing) {
    EXPECT_EQ(brand::fromBrand("VARAVO"), Brand::varavo);
    EXPECT_EQ(brand::fromBrand("nothing"), Brand::zodod);
    EXPECT_FALSE(brand::fromRawValue("Vivozi"));
    std::map<std::string, int> m{{"CL", 1}, {"Ar", 2}};
    lowercaseKeys(m);
    EXPECT_EQ(m, (std::map<std::string, int>{{"ar", 2}, {"cl", 1}}));
    std::map<std::string, int> twins{{"CL", 1}, {"cl", 2}};
    lowercaseKeys(twins);
    EXPECT_EQ(twins.size(), 1u);
}

TEST(MenuLayoutSwitch, ListsTheRolesThatGetTheFlatMenu) {
    MenuTest::FixedConfig config;
    MenuConfig rules(config);
    EXPECT_TRUE(rules.isMenuGrouped("cn"));
    EXPECT_TRUE(rules.isMenuGrouped("CL", "cn"));

    config.values[std::string(ungroupedSwitchKey)] = nlohmann::json::array({"CN"});
    EXPECT_FALSE(rules.isMenuGrouped("cn"));
    EXPECT_TRUE(rules.isMenuGrouped("gv"));
    EXPECT_TRUE(rules.isMenuGrouped("cl", "cn"));  // an array is not a map: grouped

    config.values[std::string(ungroupedSwitchKey)] = nlohmann::json{{"CL", {"Cn"}}};
    EXPECT_FALSE(rules.isMenuGrouped("cl", "cN"));
    EXPECT_TRUE(rules.isMenuGrouped("pe", "cn"));
    EXPECT_TRUE(rules.isMenuGrouped("cn"));  // a map is not a list: grouped
}

TEST(MenuDecoding, EveryKeyIsRequiredAndATypeOutsideTheThreeFailsTheReply) {
    auto entry = [](const char* override) {
        nlohmann::json e = {{"id", "a"}, {"label", "A"}, {"iconId", "x"}, {"isNew", false}, {"disabled", false},
                            {"tagAnalytics", "t"}, {"contentUrl", ""}, {"type", "url"}, {"params", nlohmann::json::object()},
                            {"subItems", nlohmann::json::array()}};
        if (override) e.merge_patch(nlohmann::json::parse(override));
        return nlohmann::json{{"menu", {e}}};
    };
    EXPECT_TRUE(sdk::json::decode<VizMenuResponse>(entry(nullptr)).isSuccess());
    EXPECT_TRUE(sdk::json::decode<VizMenuResponse>(nlohmann::json{{"menu", nlohmann::json::array()}}).isSuccess());
    EXPECT_TRUE(sdk::json::decode<VizMenuResponse>(nlohmann::json::object()).isFailure());
    const char* failing[] = {R"({"type":"URL"})", R"({"type":"web"})", R"({"params":{"a":1}})", R"({"subItems":null})",
                             R"({"isNew":"yes"})", R"({"label":null})"};
    for (const char* f : failing) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(sdk::json::decode<VizMenuResponse>(entry(f)).isFailure());
    }
    EXPECT_TRUE(sdk::json::decode<std::vector<VizMenuGroupItem>>(nlohmann::json::object()).isFailure());
}

TEST(MenuInfo, CopiesTheTreeAndDropsTheLook) {
    auto root = item("p", VizMenuItemType::default_, {}, {item("c", VizMenuItemType::url, {}, {item("g")})});
    auto info = VizMenuInfoAdapter().makeVizMenuInfo(root);
    ASSERT_EQ(info.subitems.size(), 1u);
    ASSERT_EQ(info.subitems[0].subitems.size(), 1u);
    EXPECT_EQ(info.subitems[0].subitems[0].title, "Label g");
    auto other = root;
    other.tagAnalytics = "different";
    EXPECT_NE(root, other);
    EXPECT_EQ(VizMenuInfo(root), VizMenuInfo(other));
    VizMenuUserInfo a, b;
    b.appVersion = "2.1";
    EXPECT_NE(a, b);
    b = a;
    b.fallBackItems.push_back(root);
    EXPECT_NE(a, b);
}

TEST(MenuFilters, AllowAndDenyListsWorkOnWholeSubtrees) {
    struct Case {
        const char* name;
        std::vector<VizMenuItem> items;
        std::set<std::string> allow, deny;
        std::vector<std::string> kept;
    };
    const auto urlPlain = item("C", VizMenuItemType::url, {});
    const Case cases[] = {
        {"allow A keeps A and a url without params", {item("A"), item("B"), urlPlain}, {"A"}, {}, {"A", "C"}},
        {"url with params needs the list", {item("U", VizMenuItemType::url)}, {}, {}, {}},
        {"empty allow list keeps plain urls", {item("A"), urlPlain}, {}, {}, {"C"}},
        {"deny after allow", {item("A"), urlPlain}, {"A"}, {"C"}, {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = filterDifferentFrom(filterEqualFrom(c.items, c.allow), c.deny);
        std::vector<std::string> kept;
        for (const auto& i : result) kept.push_back(i.id);
        EXPECT_EQ(kept, c.kept);
    }
    auto parent = item("P", VizMenuItemType::default_, {{"k", "v"}}, {item("C1"), item("C2")});
    auto kept = filterEqualFrom({parent}, {"P", "C1"});
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[0].subItems.size(), 1u);
    EXPECT_EQ(kept[0].subItems[0].id, "C1");
    EXPECT_TRUE(filterEqualFrom({parent}, {"C1"}).empty());
    auto denied = filterDifferentFrom(filterEqualFrom({parent}, {"P", "C1", "C2"}), {"C2"});
    EXPECT_EQ(denied[0].subItems.size(), 1u);
    auto groups = filterGroups({{"g1", "G1", {item("A")}}, {"g2", "G2", {item("B")}}}, {"A"}, &filterEqualFrom);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].id, "g1");
}

}  // namespace menu_models_test
