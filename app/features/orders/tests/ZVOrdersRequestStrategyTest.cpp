// ZVOrdersRequestStrategyTest.cpp — the orders list's request parameters from its properties and filters.
#include <gtest/gtest.h>

#include "features/orders/ZVOrdersRequestStrategy.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_orders_request_strategy_test {
namespace {

using Json = ZVParameters;

// Makes one option of a filter, varying only what the strategy is tested on: its code, whether it
// is chosen, and an optional map of extra parameters. The constructor takes the map before the
// chosen flag, the reverse of this helper's order.
std::shared_ptr<ZVDetailFilter> option(std::optional<std::string> code, bool selected,
                                       std::optional<std::map<std::string, std::string>> codes = std::nullopt) {
    return std::make_shared<ZVDetailFilter>("o", 0, std::move(code), std::move(codes), selected);
}

// Makes a filter whose choice lies in its options. It has no code of its own, and both of its
// flags are false, so only the selected options can add to the request.
std::shared_ptr<Filter> multiple(std::string backend, std::vector<std::shared_ptr<DetailFilter>> options) {
    return std::make_shared<ZVFilter>("status", 0, std::nullopt, false, false, std::move(backend), "p",
                                      ZVFilterCellType::multipleOption, std::move(options), ZVFilterScreen::orders);
}

// Makes the opposite kind: no options, with the code, the user-code flag and the selected flag on
// the filter itself.
std::shared_ptr<Filter> toggle(std::string backend, std::optional<std::string> code, bool sendUserCode, bool selected) {
    return std::make_shared<ZVFilter>("mine", 0, std::move(code), sendUserCode, selected, std::move(backend), "p",
                                      ZVFilterCellType::switchOption, std::vector<std::shared_ptr<DetailFilter>>{},
                                      ZVFilterScreen::orders);
}

// Expected in every built request, and compared as an array, so both the six entries and their
// order matter.
const Json kInclude = Json::array({"businessInformation", "deliveryInformation", "representative",
                                    "billingInformation", "deliveryAddress", "commercialInformation"});

// Properties that were never set leave no key behind, so a fresh strategy gives includeOptions
// alone. After the update userCode 1001 goes out as the string "1001" under representativeCode,
// and groupCode 3 is left out because shouldOnlyFilterUser is true. The filter's only option is
// not chosen, so "x" is missing too.
TEST(ZVOrdersRequestStrategy, BaseParametersWithoutFilters) {
    ZVOrdersRequestStrategy strategy;
    EXPECT_EQ(strategy.screen(), ZVFilterScreen::orders);
    EXPECT_EQ(strategy.parameters(std::vector<std::shared_ptr<Filter>>{}), (Json{{"includeOptions", kInclude}}));
    strategy.update(Json{{"page", 2}, {"pageSize", 15}, {"sortOptions", "name"}, {"number", 7},
                         {"shouldOnlyFilterUser", true}, {"userCode", 1001}, {"groupCode", 3}});
    const auto built = strategy.parameters(std::vector<std::shared_ptr<Filter>>{multiple("x", {option("1", false)})});
    EXPECT_EQ(built, (Json{{"page", 2}, {"pageSize", 15}, {"sortOptions", "name"}, {"includeOptions", kInclude},
                           {"number", 7}, {"representativeCode", "1001"}}));
    EXPECT_EQ(built, strategy.baseParameters());
}

TEST(ZVOrdersRequestStrategy, UpdateOverwritesAndReadsOnlyItsTypes) {
    ZVOrdersRequestStrategy strategy;
    strategy.update(Json{{"number", 5}, {"shouldOnlyFilterUser", true}, {"page", 1}});
    // An update replaces instead of merging: page is missing from the second call and falls back
    // to no value. Values of another type count as missing, so the text "5", the text "yes" and
    // 1.5 leave number and userCode empty and the flag false.
    strategy.update(Json{{"number", "5"}, {"shouldOnlyFilterUser", "yes"}, {"userCode", 1.5}});
    EXPECT_EQ(strategy.number, std::nullopt);
    EXPECT_FALSE(strategy.shouldOnlyFilterUser);
    EXPECT_EQ(strategy.userCode, std::nullopt);
    EXPECT_EQ(strategy.page, std::nullopt);
    strategy.update(Json::array());
    EXPECT_EQ(strategy.pageSize, std::nullopt);
}

TEST(ZVOrdersRequestStrategy, WhoseOrders) {
    ZVOrdersRequestStrategy strategy;
    strategy.shouldOnlyFilterUser = true;
    // With the user filter on and no userCode set, the code is sent as "0" and the key is not
    // dropped.
    EXPECT_EQ(strategy.baseParameters()["representativeCode"], "0");
    strategy.shouldOnlyFilterUser = false;
    strategy.groupCode = 44;
    // The saved profile decides between two keys that exclude each other. With GR the stored
    // structure code 321 is sent as the string "321"; with ZK the strategy's own groupCode is sent
    // as the number 44.
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("GR")), ZVPersistencyKey::profile);
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::int64_t{321}), ZVPersistencyKey::commercialStructureCode);
    auto base = strategy.baseParameters();
    EXPECT_EQ(base["businessStructureCode"], "321");
    EXPECT_FALSE(base.contains("groupCode"));
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("ZK")), ZVPersistencyKey::profile);
    base = strategy.baseParameters();
    EXPECT_EQ(base["groupCode"], 44);
    EXPECT_FALSE(base.contains("businessStructureCode"));
    // The profile is persisted beyond this test, so it is removed again; later tests that set a
    // groupCode would otherwise run under ZK.
    ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::profile);
}

// Chosen codes gather under their filter's key, across filters too: 4 and 8 from the first, 11
// from the second. Code "0" adds nothing, not even its map, so "k" stays out. An option with a map
// sends the map's entries in place of its code, so initialCycle appears and "ignored" does not.
TEST(ZVOrdersRequestStrategy, SelectedOptions) {
    ZVOrdersRequestStrategy strategy;
    auto status = multiple("businessStatusCode", {option("4", true), option("5", false), option("8", true)});
    auto more = multiple("businessStatusCode", {option("11", true)});
    auto zero = multiple("businessStatusCode", {option("0", true, std::map<std::string, std::string>{{"k", "v"}})});
    auto mapped = multiple("ignored", {option("3", true, std::map<std::string, std::string>{{"initialCycle", "1"}})});
    auto built = strategy.parameters(std::vector<std::shared_ptr<Filter>>{status, more, zero, mapped});
    EXPECT_EQ(built["businessStatusCode"], Json::array({"4", "8", "11"}));
    EXPECT_FALSE(built.contains("k"));
    EXPECT_EQ(built["initialCycle"], "1");
    EXPECT_FALSE(built.contains("ignored"));
}

// Four switches, four results: the one that sends the user code puts "1001" under its key and
// keeps groupCode out, the coded one sends its code as an array of one, and the chosen one without
// a code and the one turned off add nothing.
TEST(ZVOrdersRequestStrategy, SwitchFilters) {
    ZVOrdersRequestStrategy strategy;
    strategy.groupCode = 9;
    strategy.userCode = 1001;
    auto mine = toggle("representativeCode", std::nullopt, true, true);
    auto coded = toggle("channel", std::string("web"), false, true);
    auto uncoded = toggle("other", std::nullopt, false, true);
    auto off = toggle("off", std::string("x"), false, false);
    auto built = strategy.parameters(std::vector<std::shared_ptr<Filter>>{mine, coded, uncoded, off});
    EXPECT_EQ(built["representativeCode"], "1001");
    EXPECT_FALSE(built.contains("groupCode"));
    EXPECT_EQ(built["channel"], Json::array({"web"}));
    EXPECT_FALSE(built.contains("other"));
    EXPECT_FALSE(built.contains("off"));
}

TEST(ZVOrdersRequestStrategy, StringValues) {
    const Json p{{"list", {"a", "b"}}, {"one", "a"}, {"number", 4}, {"mixed", {"a", 1}}};
    EXPECT_EQ(stringValues(p, "list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stringValues(p, "one"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(stringValues(p, "number").empty());
    EXPECT_TRUE(stringValues(p, "missing").empty());
    // One element that is not a string empties the whole result; the readable "a" beside it is not
    // kept.
    EXPECT_TRUE(stringValues(p, "mixed").empty());
}

TEST(ZVOrdersRequestStrategy, RequestFilterReadsTheStatusCodes) {
    auto strategy = std::make_shared<ZVOrdersRequestStrategy>();
    strategy->filterDefinitions = {multiple("businessStatusCode", {option("4", true), option("8", true)})};
    ZVRequestFilter filter(strategy);
    EXPECT_EQ(filter.businessStatusCodes(), (std::vector<std::int64_t>{4, 8}));
    // The filter shares the strategy, so a change to its definitions shows in the next call. With
    // no status filter left the codes are absent, not an empty list.
    strategy->filterDefinitions.clear();
    EXPECT_EQ(filter.businessStatusCodes(), std::nullopt);
    filter.customProperties = Json{{"page", 3}};
    EXPECT_EQ(filter.parameters()["page"], 3);
}

// The filter button counts what narrows the list: switches turned on and chosen options, but an
// "all" option (code "0") narrows nothing.
TEST(ZVOrdersRequestStrategy, ChosenFilterCount) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Filter>> filters;
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"nothing chosen", {multiple("businessStatusCode", {option("4", false)}), toggle("x", "1", false, false)}, 0},
        {"two statuses", {multiple("businessStatusCode", {option("4", true), option("8", true), option("5", false)})}, 2},
        {"all", {multiple("businessStatusCode", {option("0", true)})}, 0},
        {"a status and a switch", {multiple("businessStatusCode", {option("4", true)}), toggle("x", "1", false, true)}, 2},
    };
    // Each case gets a fresh strategy, so no choice carries over. Chosen options count one by one,
    // not by filter: codes 4 and 8 chosen and 5 not chosen give 2, and one status with one switch
    // turned on also gives 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVOrdersRequestStrategy strategy;
        strategy.filterDefinitions = c.filters;
        EXPECT_EQ(strategy.chosenFilterCount(), c.count);
    }
}

}  // namespace
}  // namespace Zadovov::zv_orders_request_strategy_test
