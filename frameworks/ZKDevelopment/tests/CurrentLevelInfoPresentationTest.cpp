// CurrentLevelInfoPresentationTest.cpp — the current-level presentation built from a growth
// record: points texts, cycle dates, thermometer numbers, and the stored language.
#include <gtest/gtest.h>

#include <ZKDevelopment/GrowthServices.h>

#include "ZKTestSupport.h"

namespace ZKDevelopment::current_level_info_presentation_test {
namespace {

// Builds a gold record with a single requirement: 300 points to keep the level and a goal of 2000.
// The negative maintenance value is there to show that it is passed on unclamped. `daysFinal` is
// empty unless given, and that decides how the period is written.
UserGrowth growth(double currentValue, std::string daysFinal = "") {
    UserGrowth g;
    g.currentRank = ConsultantLevel::gold;
    g.period.name = "Periodo 1";
    g.period.actualCycleDateStart = "01/03";
    g.period.actualCycleDateEnd = "21/03";
    g.period.daysFinalDateString = std::move(daysFinal);
    UserGrowthRequirement r;
    r.currentValue = currentValue;
    r.currentLevelMaintanceValue = 300;
    r.maintenanceValue = -4;
    r.goalValue = 2000;
    g.requirements.push_back(r);
    return g;
}

class CurrentLevelInfoPresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::chile);
    }
};

TEST_F(CurrentLevelInfoPresentationTest, PointsTextsAndDescriptions) {
    // The number shown is cut, not rounded: 2.9 gives "2" and 1250.9 gives "1250". The singular is
    // chosen from the value before the cut, so exactly 1 gives "1 punto" while 1.5 gives "1
    // puntos". Zero takes the plural.
    struct Case { double value; std::string_view points, description; };
    constexpr Case kCases[] = {
        {1, "1 punto", "acumulado en el periodo"},
        {1.5, "1 puntos", "acumulados en el periodo"},
        {0, "0 puntos", "acumulados en el periodo"},
        {2.9, "2 puntos", "acumulados en el periodo"},
        {1250.9, "1250 puntos", "acumulados en el periodo"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        auto p = growth(c.value).toCurrentLevelInfoPresensation();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->currentPoints, c.points);
        EXPECT_EQ(p->currentPointsDescription, c.description);
    }
}

TEST_F(CurrentLevelInfoPresentationTest, FieldsFromTheRecordAndItsFirstRequirement) {
    // Without a requirement there are no points to show, so the result is empty rather than a
    // presentation full of zeros.
    EXPECT_FALSE(UserGrowth{}.toCurrentLevelInfoPresensation());
    auto g = growth(10);
    // A second, default requirement is added to prove that the numbers below come from the first
    // one.
    g.requirements.push_back(UserGrowthRequirement{});
    g.levelPointDetails = LevelPointDetails{PointDetails{1, 2}, PointDetails{std::nullopt, 3}};
    auto p = g.toCurrentLevelInfoPresensation();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->cyclePeriod, "01/03 al 21/03");
    EXPECT_EQ(p->cycleRemainingDays, "");
    EXPECT_FALSE(p->isCurrentLastLevel);
    // The record has no next rank, and that must stay absent instead of becoming some default
    // level.
    EXPECT_FALSE(p->nextLevel);
    EXPECT_EQ(p->levelPointsDetails, g.levelPointDetails);
    ASSERT_TRUE(p->thermometerPresentation);
    EXPECT_EQ(p->thermometerPresentation->pointsToMaintainLevel, 300.0);
    EXPECT_EQ(p->thermometerPresentation->currentPoints, 10);
    EXPECT_EQ(p->thermometerPresentation->goalValue, 2000);
    EXPECT_EQ(p->thermometerPresentation->maintenanceValue, -4);
    // With a text for the remaining days the period shrinks to its end date, "21/03". With an
    // empty text, as above, both dates are written: "01/03 al 21/03".
    EXPECT_EQ(growth(10, "5 días").toCurrentLevelInfoPresensation()->cyclePeriod, "21/03");
}

TEST_F(CurrentLevelInfoPresentationTest, TextsFollowTheStoredCountry) {
    // The presentation takes its language from the configured country when it is built, so the
    // same record gives "al" for Chile and "a" for Brazil. A presentation made earlier has to be
    // built again after a change of country.
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::brazil);
    auto p = growth(3).toCurrentLevelInfoPresensation();
    EXPECT_EQ(p->currentPoints, "3 pontos");
    EXPECT_EQ(p->cyclePeriod, "01/03 a 21/03");
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::malaysia);
    EXPECT_EQ(growth(1).toCurrentLevelInfoPresensation()->currentPoints, "1 point");
    EXPECT_EQ(consultantLevel::getLevelName(ConsultantLevel::saphire), "Sapphire");
}

}  // namespace
}  // namespace ZKDevelopment::current_level_info_presentation_test
