// ZVIndicatorsMultiplierCellViewModelTest.cpp — role maxima, needle angles, ring and scale marks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "features/indicators/ZVIndicatorsCell.h"
#include "features/indicators/ZVIndicatorsMultiplierCellViewModel.h"

namespace Zadovov::zv_indicators_multiplier_cell_view_model_test {
namespace {

// Checks the numbers behind the multiplier gauge and the labels of its cell. The gauge helper
// makes a view model from a role and a realised amount: the role gives the maximum, the scale
// starts at 100, and needle, ring and marks follow from these. Expected angles are written in
// degrees and turned with this factor into the radians the model returns. The last test loads such
// a model into the table cell and reads its texts and status colour.
constexpr double kDegree = std::numbers::pi / 180;

ZVIndicatorsMultiplierCellViewModel gauge(const char* role, double realized) {
    ZVDolmModelSellerIndicator indicator;
    indicator.realizedAmount = ZVNumber(realized);
    ZVUser user(1001);
    user.roleName = role;
    return ZVIndicatorsMultiplierCellViewModel(&indicator, user, [] {});
}

TEST(ZVIndicatorsMultiplierCellViewModel, RoleMaximaFollowTheTable) {
    // An empty or unlisted name gives 0, the same as several listed roles, so a maximum of 0 does
    // not tell whether the role is known.
    const std::pair<const char*, float> cases[] = {{"ZK", 0},    {"ZKE1", 0},  {"ZKE2", 0},  {"FN1", 0},
                                                   {"FN2", 150}, {"FN3", 155}, {"TN1", 160}, {"TN2", 170},
                                                   {"TN3", 180}, {"IN", 190},  {"AN", 200},  {"LNN", 180},
                                                   {"LIDER", 180}, {"", 0},    {"Gerente", 0}};
    for (const auto& [role, maximum] : cases) EXPECT_EQ(multiplierRoleMaximum(std::string(role)), maximum) << role;
    EXPECT_EQ(multiplierRoleMaximum(std::nullopt), 0);
}

TEST(ZVIndicatorsMultiplierCellViewModel, ANonSellerRecordGivesNoValues) {
    // Without a record even the user and the callback passed in are not kept, so the callback must
    // be checked before it is called. The ring then reads as full, not empty.
    ZVIndicatorsMultiplierCellViewModel model(nullptr, ZVUser(1), [] {});
    EXPECT_FALSE(model.completed || model.total || model.minValue || model.maxValue || model.user);
    EXPECT_FALSE(model.onMultipliersPressed);
    EXPECT_FALSE(model.needleAngle());
    EXPECT_EQ(model.ringFraction(), 1);
    EXPECT_FALSE(model.scaleMarks());
    EXPECT_EQ(ZVIndicatorsMultiplierCellViewModel::percentText(model.completed), "");
}

TEST(ZVIndicatorsMultiplierCellViewModel, TheNeedleStopsAtTheMaximumAndTheRingIsHeldToTheGauge) {
    struct Case {
        const char* role;
        double realized;
        double degrees, ring;
    };
    // The needle sweeps 240 degrees, from -120 at 100 to 120 at the maximum. For FN2 the span is
    // 50: 125 is half of it, so 0 degrees; 90 is -0.2 of it, so -120 - 48 = -168. The needle is
    // held at the upper end alone, the ring at both.
    const Case cases[] = {
        {"FN2", 125, 0, 0.5},     // halfway: upright
        {"FN3", 155, 120, 1},     // at the maximum
        {"FN2", 170, 120, 1},     // past the maximum: held at the end
        {"FN2", 90, -168, 0},     // under the minimum: past the start
        {"FN2", 100, -120, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + std::to_string(c.realized));
        const auto model = gauge(c.role, c.realized);
        ASSERT_TRUE(model.needleAngle());
        EXPECT_NEAR(*model.needleAngle(), c.degrees * kDegree, 1e-6);
        EXPECT_NEAR(model.ringFraction(), c.ring, 1e-6);
    }
    const auto over = gauge("FN2", 170);
    // The text is not held: it shows 170% while the needle rests at the end for 150%.
    EXPECT_EQ(ZVIndicatorsMultiplierCellViewModel::percentText(over.completed), "170%");
    EXPECT_EQ(ZVIndicatorsMultiplierCellViewModel::percentText(over.total), "150%");
}

TEST(ZVIndicatorsMultiplierCellViewModel, ScaleMarksRunEveryTenWithAHalfStepAtTheEnd) {
    const auto even = gauge("FN2", 125).scaleMarks();
    ASSERT_TRUE(even);
    ASSERT_EQ(even->size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ((*even)[i].value, 100 + 10 * static_cast<long long>(i));
        // Five steps share the 240 degrees, 48 apiece. Marks count from another zero than the
        // needle: 150 here is the needle's -120, so they differ by 270.
        EXPECT_NEAR((*even)[i].angle, (150 + 48.0 * static_cast<double>(i)) * kDegree, 1e-9);
    }
    const auto odd = gauge("FN3", 155).scaleMarks();
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->size(), 7u);
    // From 100 to 155 there are 5.5 steps, and 240 / 5.5 = 480 / 11, about 43.6 degrees. The mark
    // for 150 falls near 368.2 and the one for 155 half a step on, at 390.
    const double step = 480.0 / 11;
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR((*odd)[i].angle, (150 + step * static_cast<double>(i)) * kDegree, 1e-9);
    EXPECT_EQ(odd->back().value, 155);
    EXPECT_NEAR(odd->back().angle, 390 * kDegree, 1e-9);
}

TEST(ZVIndicatorsMultiplierCellViewModel, AMaximumNotAboveTheMinimumDrawsNoGauge) {
    const auto zero = gauge("ZK", 120);  // maximum 0, below the minimum of 100
    EXPECT_FALSE(zero.needleAngle());
    EXPECT_EQ(zero.ringFraction(), 1);
    // Present but empty, unlike the model without a record, where the marks are absent.
    ASSERT_TRUE(zero.scaleMarks());
    EXPECT_TRUE(zero.scaleMarks()->empty());
}

TEST(ZVIndicatorsMultiplierCellViewModel, OnlyFn1AndZke2SeeTheMapButtonAlone) {
    EXPECT_TRUE(gauge("FN1", 100).showsOnlyMapButton());
    EXPECT_TRUE(gauge("ZKE2", 100).showsOnlyMapButton());
    EXPECT_FALSE(gauge("FN2", 100).showsOnlyMapButton());
    // Gerente has a maximum of 0 just like FN1 and ZKE2, so the role name decides here and not the
    // maximum.
    EXPECT_FALSE(gauge("Gerente", 100).showsOnlyMapButton());
    EXPECT_FALSE(ZVIndicatorsMultiplierCellViewModel().showsOnlyMapButton());
}

TEST(ZVIndicatorsMultiplierCellViewModel, TheMapButtonCallsTheGivenCallback) {
    int presses = 0;
    ZVDolmModelSellerIndicator indicator;
    ZVIndicatorsMultiplierCellViewModel model(&indicator, ZVUser(1), [&] { ++presses; });
    ASSERT_TRUE(model.onMultipliersPressed);
    model.onMultipliersPressed();
    EXPECT_EQ(presses, 1);
    // A record without a realised amount counts as 0; completed is absent only when there is no
    // record.
    EXPECT_EQ(model.completed, 0.0f);
}

// The gauge's card writes the realised percentage, the slash and the maximum in labels of
// their own, and the multiplier value again.
TEST(ZVIndicatorsMultiplierTableViewCell, ShowsTheRealisedAndTheMaximumApartAroundTheSlash) {
    // 125 is below the maximum of 150, so a swap of the two labels would show.
    auto model = std::make_shared<ZVIndicatorsMultiplierCellViewModel>(gauge("FN2", 125));
    auto cell = std::make_shared<ZVIndicatorsMultiplierTableViewCell>();
    cell->load(model);
    EXPECT_EQ(cell->labelCompleted->text(), "125%");
    EXPECT_EQ(cell->labelSlash->text(), "/");
    EXPECT_EQ(cell->labelTotal->text(), "150%");
    EXPECT_EQ(cell->labelMultiplierValue->text(), "125%");
    EXPECT_EQ(cell->viewStatusColor->backgroundColor(), sdk::Color::hex("#66b331"));
}

}  // namespace
}  // namespace Zadovov::zv_indicators_multiplier_cell_view_model_test
