// ZVCurrentCycleViewModelTest.cpp — the current-cycle card: its period per country, points or
// amounts, the share bar's widths and corners, and the level's colours.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Screen.h>

#include "features/growth/ZVCurrentCycleViewController.h"
#include "features/growth/ZVGrowthStyle.h"

namespace Zadovov::zv_current_cycle_view_model_test {
namespace {

// Stores the country, which the card reads back from the process-wide user defaults to choose its
// date wording and whether online sales appear. The tests build a user and a growth record with
// the two helpers below, hand both to a view model, and check its texts. The controller tests go
// one step further and read the finished card, whose labels, colours and bar split are already
// filled when the constructor returns. The country therefore has to be stored before a controller
// is built.
void storeCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

// The subcycle's dates lie in September and the cycle's in May, so the period text reveals which
// of the two was used.
ZVUser userWithCycle(bool subcycle) {
    ZVUser user;
    user.code = 1001;
    user.currentCycleGQL = std::make_shared<ZVUserCycle>();
    user.currentCycleGQL->cycleId = 202405;
    user.currentCycleGQL->dateStart = "2024-05-01T00:00:00+0000";
    user.currentCycleGQL->dateEnd = "2024-05-21T00:00:00+0000";
    if (subcycle) {
        user.currentCycleGQL->subcycle = std::make_shared<ZVUserSubcycle>();
        user.currentCycleGQL->subcycle->dateStart = "2024-09-02T00:00:00+0000";
        user.currentCycleGQL->subcycle->dateEnd = "2024-09-10T00:00:00+0000";
    }
    return user;
}

// Builds a growth record with a single cycle requirement. Revenue is ten times the points, so 120
// points give an amount of 1200 and a test can tell which source was read. A missing channel stays
// missing in both.
UserGrowth growth(std::optional<double> online, std::optional<double> offline, std::string level = "oro") {
    UserGrowth g;
    g.currentLevel = UserGrouthLevel{std::move(level), ""};
    UserGrowthCycleRequirement r;
    r.cycleId = "202405";
    r.onlineValue = online;
    r.offlineValue = offline;
    r.revenue = UserGrowthCycleRequirementRevenue{online ? std::optional<double>(*online * 10) : std::nullopt,
                                                  offline ? std::optional<double>(*offline * 10) : std::nullopt, std::nullopt};
    g.cyclesRequirements = {r};
    return g;
}

TEST(ZVCurrentCycleViewModel, ThePeriodComesFromTheSubcycleWhenThereIsOneAndReadsPerCountry) {
    storeCountry("ARGENTINA");
    ZVCurrentCycleViewModel cycle(std::nullopt, growth(1, 1), UserGrowthType::reseller, ZVGrowthModuleType::points, userWithCycle(false));
    EXPECT_EQ(cycle.periodText(), "01 MAY 24 AL 21 MAY 24");
    // This user has both sets of dates, and the subcycle's win.
    ZVCurrentCycleViewModel sub(std::nullopt, growth(1, 1), UserGrowthType::reseller, ZVGrowthModuleType::points, userWithCycle(true));
    EXPECT_EQ(sub.periodText(), "02 SEPT 24 AL 10 SEPT 24");
    // The same view model answers differently once the country changes, so periodText looks the
    // country up on each call and keeps no finished text. Argentina's "SEPT" becomes "SEP".
    storeCountry("MALAYSIA");
    EXPECT_EQ(sub.periodText().substr(0, 9), "02 SEP 24");
    ZVCurrentCycleViewModel none(std::nullopt, growth(1, 1), UserGrowthType::reseller, ZVGrowthModuleType::points, std::nullopt);
    storeCountry("ARGENTINA");
    EXPECT_EQ(none.periodText(), "-- al --");
    auto unreadable = userWithCycle(false);
    // A date without its time part cannot be read. One unreadable end is enough to replace both
    // dates with dashes, although the start is still good. The user is a fresh one with its own
    // cycle object, so the models above are unaffected.
    unreadable.currentCycleGQL->dateEnd = "2024-05-21";
    ZVCurrentCycleViewModel half(std::nullopt, growth(1, 1), UserGrowthType::reseller, ZVGrowthModuleType::points, unreadable);
    EXPECT_EQ(half.periodText(), "-- al --");
}

TEST(ZVCurrentCycleViewModel, PointsAndAmountsComeFromTheFirstCycleRequirement) {
    storeCountry("ARGENTINA");
    // No user is needed for the figures, as they come from the growth record: 1 + 120 gives 121. A
    // single point reads "pt", other amounts "pts".
    ZVCurrentCycleViewModel points(std::nullopt, growth(1, 120), UserGrowthType::reseller, ZVGrowthModuleType::points, std::nullopt);
    EXPECT_EQ(points.pointsInCycleText(), "Puntos del ciclo 202405");
    EXPECT_EQ(points.onlineSalesText(), "1 pt");
    EXPECT_EQ(points.offlineSalesText(), "120 pts");
    EXPECT_EQ(points.totalText(), "121 pts");
    // The revenue type switches title and figures together: the offline value is now 120 * 10 =
    // 1200. The text is checked for the currency sign and not for its separators.
    ZVCurrentCycleViewModel amount(std::nullopt, growth(1, 120), UserGrowthType::reseller, ZVGrowthModuleType::revenue, std::nullopt);
    EXPECT_EQ(amount.pointsInCycleText(), "Monto de ventas del ciclo 202405");
    EXPECT_DOUBLE_EQ(amount.offlineSales(), 1200);
    EXPECT_NE(amount.offlineSalesText().find("$"), std::string::npos);
    // With neither level nor requirements the texts fall back to "--" and "0 pts". The percentage
    // is empty rather than 0, which keeps "no sales" apart from "all sales offline".
    UserGrowth empty;
    ZVCurrentCycleViewModel nothing(std::nullopt, empty, UserGrowthType::reseller, ZVGrowthModuleType::points, std::nullopt);
    EXPECT_EQ(nothing.pointsInCycleText(), "--");
    EXPECT_EQ(nothing.totalText(), "0 pts");
    EXPECT_FALSE(nothing.onlinePercentage());
    EXPECT_EQ(nothing.userLevelType, ZVUserLevelType::undetermined);
}

TEST(ZVCurrentCycleView, TheShareBarKeepsASliverOfTheSmallerSideAndRoundsAWholeBar) {
    using R = ZVCurrentCycleBarSplit::Rounded;
    struct Case {
        const char* name;
        std::optional<double> share;
        ZVCountryType country;
        ZVCurrentCycleBarSplit expected;
    };
    // On a bar of 300, 2 % would be 6 wide but is drawn as 5, and 98 % would be 294 but leaves 5
    // for the other side, so 295. Shares of 0 and 100 give the whole bar to one side and round all
    // its corners. No share at all splits it in half, and Ecuador gets no online part whatever the
    // share is.
    const Case cases[] = {
        {"no sales", std::nullopt, ZVCountryType::argentina, {150, R::asDrawn}},
        {"offline only", 0.0, ZVCountryType::argentina, {0, R::offlineAllCorners}},
        {"online 2 %", 2.0, ZVCountryType::argentina, {5, R::asDrawn}},
        {"online 98 %", 98.0, ZVCountryType::argentina, {295, R::asDrawn}},
        {"online only", 100.0, ZVCountryType::argentina, {300, R::onlineAllCorners}},
        {"half", 50.0, ZVCountryType::argentina, {150, R::asDrawn}},
        {"Ecuador", 50.0, ZVCountryType::ecuador, {0, R::offlineAllCorners}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(currentCycleBarSplit(k.share, 300, k.country), k.expected);
    }
}

TEST(ZVCurrentCycleViewController, BuildsTheCardOnceWithTheLevelsColoursOnEachSide) {
    storeCountry("ARGENTINA");
    // The level's name arrives in capitals here and in lower case in the helper's default.
    ZVCurrentCycleViewController module(std::nullopt, growth(30, 70, "ZAFIRO"), ZVGrowthModuleType::points, userWithCycle(false));
    auto& view = *module.currentCycleView;
    EXPECT_EQ(view.periodLabel->text(), "01 MAY 24 AL 21 MAY 24");
    EXPECT_EQ(view.onlinePointsLabel->text(), "30 pts");
    EXPECT_EQ(view.offlinePointsLabel->text(), "70 pts");
    EXPECT_EQ(view.totalPointsLabel->text(), "Total: 100 pts");
    EXPECT_EQ(view.onlinePointsLabel->textColor, levelLightColor(ZVUserLevelType::sapphire));
    EXPECT_EQ(view.offlineProgressView->backgroundColor(), levelDarkColor(ZVUserLevelType::sapphire));
    // 30 of 100 points are online, so that side takes 0.3 of the bar, which is the screen's width
    // less 80. On a screen 390 wide that is 310 * 0.3 = 93.
    EXPECT_DOUBLE_EQ(view.split().onlineWidth, (sdk::Screen::main().bounds().width() - 80) * 0.3);
    // The card existed before loading. Loading must adopt that same object as the controller's
    // view and not build a second one, hence the comparison of pointers.
    module.loadViewIfNeeded();
    EXPECT_EQ(module.view(), view.shared_from_this());
}

TEST(ZVCurrentCycleView, EcuadorShowsTheOfflineRowOnly) {
    storeCountry("ECUADOR");
    // The growth record does hold 30 online points, so the hidden labels and the zero width come
    // from the country and not from missing sales.
    ZVCurrentCycleViewController module(std::nullopt, growth(30, 70), ZVGrowthModuleType::points, std::nullopt);
    EXPECT_TRUE(module.currentCycleView->onlinePointsLabel->isHidden());
    EXPECT_TRUE(module.currentCycleView->onlineSalesLabel->isHidden());
    EXPECT_FALSE(module.currentCycleView->offlinePointsLabel->isHidden());
    EXPECT_DOUBLE_EQ(module.currentCycleView->split().onlineWidth, 0);
}

}  // namespace
}  // namespace Zadovov::zv_current_cycle_view_model_test
