// ZVGroupRequestStrategyTest.cpp — the parameters of a page of group members: the base values,
// the chosen filters, the default role codes and business role.
#include <gtest/gtest.h>

#include "TeamTestSupport.h"
#include "features/team/group/ZVGroupRequestStrategy.h"

namespace Zadovov::zv_group_request_strategy_test {
namespace {

using team_test::ScopedRoles;

// Checks how the group's strategy joins paging values, chosen filters and configured roles into
// one parameter object. Values come in through update or the public fields, and filters are passed
// to parameters, which puts the selected codes under their keys. The defaults for roleCode and
// businessRoleActive apply only where no filter has filled the key. The configured roles are state
// outside the strategy, so a test that depends on them sets ScopedRoles before it calls
// parameters.
std::shared_ptr<ZVFilter> filter(std::string name, std::string parameter, ZVFilterCellType type,
                                 std::vector<std::shared_ptr<DetailFilter>> options, bool selected = false,
                                 std::optional<std::string> code = std::nullopt) {
    return std::make_shared<ZVFilter>(std::move(name), 0, std::move(code), false, selected, std::move(parameter), "", type,
                                      std::move(options), ZVFilterScreen::group);
}

// When codes is given, its own keys and values are sent in place of code under the filter's key:
// {zone: N} ends as zone = "N".
std::shared_ptr<ZVDetailFilter> option(std::string code, bool selected,
                                       std::optional<std::map<std::string, std::string>> codes = std::nullopt) {
    // std::move is only a cast here and make_shared takes references, so "o" + code is built from
    // the full text before the constructor can move from it, whatever the order of the arguments.
    return std::make_shared<ZVDetailFilter>("o" + code, 0, std::move(code), std::move(codes), selected);
}

TEST(ZVGroupRequestStrategy, WithoutActiveFiltersGivesTheBaseAndTheDefaults) {
    // The two lists differ so that the result tells which one was read: the leader profile takes
    // the first, sent as the texts "7" and "8".
    ScopedRoles roles(std::vector<std::int64_t>{7, 8}, std::vector<std::int64_t>{1});
    ZVGroupRequestStrategy strategy;
    // Two of these values do not come out under their own names: segmentedOption only picks the
    // role list, and an empty name leaves the name key out.
    strategy.update({{"segmentedOption", "leader"}, {"page", 2}, {"pageSize", 15}, {"sortOptions", "name"}, {"name", ""},
                     {"commercialStructureCode", 77}});
    const auto p = strategy.parameters(std::vector<std::shared_ptr<Filter>>{});
    // The whole object is compared, so a key too many fails the test as surely as a missing one.
    EXPECT_EQ(p, (ZVParameters{{"pageSize", 15},
                               {"page", 2},
                               {"sortOptions", "name"},
                               {"functionCode", 1},
                               {"includeOptions", {"sellerPictures", "telephones", "commercialInformation", "comercialSituation"}},
                               {"commercialStructureCode", 77},
                               {"roleCode", {"7", "8"}},
                               {"businessRoleActive", "4"}}));
}

TEST(ZVGroupRequestStrategy, ValuesOfAnotherKindReadAsAbsent) {
    ZVGroupRequestStrategy strategy;
    // Nothing is converted: the text "3" does not become page 3, nor the number 5 a name.
    strategy.update({{"segmentedOption", "consultant"}, {"page", "3"}, {"name", 5}});
    EXPECT_EQ(strategy.roleCodeProfileForDefaultCodes, SegmentedOption::consultant);
    EXPECT_EQ(strategy.page, std::nullopt);
    EXPECT_EQ(strategy.searchName, std::nullopt);
    // An unknown option clears the consultant profile set above instead of leaving it in force.
    strategy.update({{"segmentedOption", "other"}});
    EXPECT_EQ(strategy.roleCodeProfileForDefaultCodes, std::nullopt);
}

TEST(ZVGroupRequestStrategy, SelectedCodesAccumulateUnderTheFiltersKey) {
    ScopedRoles roles(std::nullopt, std::nullopt);
    ZVGroupRequestStrategy strategy;
    strategy.roleCodeProfileForDefaultCodes = SegmentedOption::leader;
    std::vector<std::shared_ptr<Filter>> filters = {
        filter("Nivel", "level-id", ZVFilterCellType::multipleOption, {option("L1", true), option("0", true), option("L2", true)}),
        filter("Mapa", "level-id", ZVFilterCellType::singleOption, {option("x", true, std::map<std::string, std::string>{{"zone", "N"}})}),
        filter("Deuda", "debt", ZVFilterCellType::switchOption, {}, true, "9"),
        filter("Rol", "roleCode", ZVFilterCellType::singleOption, {option("3", true)}),
        filter("Activo", "businessRoleActive", ZVFilterCellType::singleOption, {option("2", true)}),
        filter("Nada", "none", ZVFilterCellType::multipleOption, {option("5", false)}),
    };
    const auto p = strategy.parameters(filters);
    // All three options are selected, yet the code "0" is left out. The second filter has the same
    // key but adds nothing here, because its option's codes went to zone.
    EXPECT_EQ(p["level-id"], (ZVParameters{"L1", "L2"}));
    EXPECT_EQ(p["zone"], "N");
    // A switch has no options; while it is selected it sends its own code.
    EXPECT_EQ(p["debt"], (ZVParameters{"9"}));
    EXPECT_EQ(p["roleCode"], (ZVParameters{"3"}));  // the filter's, not the configuration's
    // Takes the place of the default "4", and is a list where the default is a plain text.
    EXPECT_EQ(p["businessRoleActive"], (ZVParameters{"2"}));
    EXPECT_FALSE(p.contains("none"));
}

TEST(ZVGroupRequestStrategy, AnExistingTextBecomesTheFirstOfTheList) {
    ZVGroupRequestStrategy strategy;
    std::vector<std::shared_ptr<Filter>> filters = {
        filter("A", "a", ZVFilterCellType::singleOption, {option("m", true, std::map<std::string, std::string>{{"k", "first"}})}),
        filter("K", "k", ZVFilterCellType::singleOption, {option("second", true)}),
    };
    // The first filter writes k as a plain text through its option's codes. The second has k as
    // its key, so the text is turned into a list and "second" is added behind it; the order of the
    // filters decides the order of the values.
    EXPECT_EQ(strategy.parameters(filters)["k"], (ZVParameters{"first", "second"}));
}

TEST(ZVGroupRequestStrategy, AMissingConfigurationSendsNoRoleCodes) {
    ScopedRoles roles(std::nullopt, std::nullopt);
    ZVGroupRequestStrategy strategy;
    strategy.roleCodeProfileForDefaultCodes = SegmentedOption::consultant;
    // The key is left out altogether, not sent as an empty list.
    EXPECT_FALSE(strategy.parameters(std::vector<std::shared_ptr<Filter>>{}).contains("roleCode"));
}

TEST(ZVGroupRequestStrategy, TheRequestFilterHandsItsValuesFirst) {
    ZVGroupRequestFilter requestFilter;
    requestFilter.customProperties = {{"name", "Ana"}, {"page", 1}};
    // No update call is needed before this: parameters hands customProperties to the strategy
    // itself.
    const auto p = requestFilter.parameters();
    EXPECT_EQ(p["name"], "Ana");
    EXPECT_EQ(p["page"], 1);
    EXPECT_EQ(requestFilter.requestStrategy->screen(), ZVFilterScreen::group);
}

}  // namespace
}  // namespace Zadovov::zv_group_request_strategy_test
