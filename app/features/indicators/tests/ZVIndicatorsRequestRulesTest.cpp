// ZVIndicatorsRequestRulesTest.cpp — the person code, the structure input, the role path and the
// depths requested per role.
#include <gtest/gtest.h>

#include "features/indicators/ZVIndicatorsRequestRules.h"
#include "platform/authentication/user/UserRoleCode.h"

namespace Zadovov::zv_indicators_request_rules_test {
namespace {

// The co-responsible's code counts only above zero. No co-responsible, a code of 0 and a code of
// -4 each leave the user's own "1001" in place, while 2002 takes over as "2002".
TEST(ZVIndicatorsRequestRules, ThePersonCodeIsTheChosenCoResponsiblesWhenPositive) {
    ZVUser user(1001);
    EXPECT_EQ(indicatorsPersonCode(user, std::nullopt), "1001");
    ZVCoResponsible co;
    co.personCode = 0;
    EXPECT_EQ(indicatorsPersonCode(user, co), "1001");
    co.personCode = -4;
    EXPECT_EQ(indicatorsPersonCode(user, co), "1001");
    co.personCode = 2002;
    EXPECT_EQ(indicatorsPersonCode(user, co), "2002");
}

// No filter gives no input at all, whereas a filter whose codes can't be read still gives an
// input, just without those codes.
TEST(ZVIndicatorsRequestRules, TheStructureInputReadsTheFiltersCodesAsIntegers) {
    EXPECT_FALSE(indicatorsStructureInput(std::nullopt).has_value());

    StructureFilter filter;
    filter.id = "3401";
    filter.level.id = "4";
    filter.level.name = "Sector";
    auto input = indicatorsStructureInput(filter);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->code(), 3401);
    ASSERT_TRUE(input->level());
    EXPECT_EQ(input->level()->code(), 4);
    EXPECT_EQ(input->level()->name(), "Sector");

    // The whole text has to be a number: "34a" must not be read as 34, and the empty level id must
    // not become 0.
    filter.id = "34a";
    filter.level.id = "";
    input = indicatorsStructureInput(filter);
    ASSERT_TRUE(input);
    EXPECT_FALSE(input->code().has_value());
    // An absent code has to be left out of the map, since a key holding null would be a different
    // request from one without the key.
    EXPECT_FALSE(input->inputMap().contains("code"));
    ASSERT_TRUE(input->level());
    EXPECT_FALSE(input->level()->code().has_value());
    EXPECT_EQ(input->level()->name(), "Sector");
}

TEST(ZVIndicatorsRequestRules, RolesThatReadTheCommercialIndicatorsAndTheDepthsTheyRequest) {
    using R = UserRoleCode::RoleCode;
    struct Case {
        std::string role;
        bool commercial;
        std::vector<std::string> firstDepths;
    };
    // Each row gives the role's text, whether it reads the commercial indicators, and the depths
    // its list starts with. The empty text still asks for GrupoDireto, while the unknown "Gerente"
    // expects nothing in particular at the start.
    const Case cases[] = {
        {"FN1", true, {"Rede"}},
        {"IN", true, {"GrupoDireto", "Rede"}},
        {"LNN", true, {"Rede", "GrupoDireto"}},
        {"LIDER", true, {"Rede", "GrupoDireto"}},
        {"ZKE2", true, {"GrupoDireto"}},
        {"ZKE1", false, {"GrupoDireto"}},
        {"ZK", false, {}},
        {"", false, {"GrupoDireto"}},
        {"Gerente", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        const auto role = UserRoleCode::fromRoleText(c.role);
        EXPECT_EQ(readsCommercialIndicators(role), c.commercial);
        const auto depths = indicatorsDepths(role.kpiLevels());
        // This has to stop the test when the list is too short, because the next comparison builds
        // an iterator range of that length from the beginning.
        ASSERT_GE(depths.size(), c.firstDepths.size());
        EXPECT_EQ(std::vector<std::string>(depths.begin(), depths.begin() + c.firstDepths.size()), c.firstDepths);
        // Only the start of the list is spelled out in the table, so the count is what shows that
        // no level was dropped or added after it.
        EXPECT_EQ(depths.size(), role.kpiLevels().size());
    }
    (void)R::ZK;
}

TEST(ZVIndicatorsRequestRules, EveryLevelOfTheRoleIsRequestedInOrder) {
    const auto levels = UserRoleCode::exist(UserRoleCode::RoleCode::AN).kpiLevels();
    const auto depths = indicatorsDepths(levels);
    ASSERT_EQ(depths.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(depths[i], kpiLevel::kpiLevelValue(levels[i]));
    // A level without a depth text keeps its place as an empty string, so positions in the two
    // lists still match.
    EXPECT_EQ(indicatorsDepths({ZVIndicatorKpiLevelType::multiplier}), std::vector<std::string>{""});
}

}  // namespace
}  // namespace Zadovov::zv_indicators_request_rules_test
