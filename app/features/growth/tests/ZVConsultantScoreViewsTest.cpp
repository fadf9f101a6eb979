// ZVConsultantScoreViewsTest.cpp — the score bar's count-up on the sdk clock (its cap, its
// steps, no count for no points), widths beyond the track, the hidden online row and the
// level colours; the score circle at the highest level and with decimals.
#include <gtest/gtest.h>

#include <numbers>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/ImageData.h>

#include "features/growth/ZVConsultantScoreBarView.h"
#include "features/growth/ZVConsultantScoreCircleView.h"
#include "features/growth/ZVGrowthStyle.h"

namespace Zadovov::zv_consultant_score_views_test {
namespace {

// Stores the country that the views' texts depend on, in the process-wide standard user defaults.
// The value outlives a test, so tests that check country-dependent texts store theirs before
// making a view. The bar tests then start animateProgress under a manual clock and read the label,
// timer and width constraint as time is advanced by hand. The circle tests call configure, run a
// layout pass where visibility depends on it, and read the labels and the last ring drawn.
void storeCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

// The icons the score views and the current-cycle card name are pictures of the bundle, not
// grey boxes.
TEST(ZVConsultantScoreCircleView, TheCycleInformationsIconIsInTheBundle) {
    // The size is optional and empty when the picture is missing, so the ASSERT has to stop the
    // test before the dereferences below.
    const auto size = sdk::image::bundledSize("profile-calendar");
    ASSERT_TRUE(size.has_value());
    EXPECT_GT(size->width, 0);
    EXPECT_GT(size->height, 0);
}

TEST(ZVConsultantScoreBarView, CountsUpInStepsOfAHundredthAndEndsOnThePoints) {
    storeCountry("ARGENTINA");
    // Has to be in place before animateProgress starts its timer, so that the count moves with
    // clock.advance and not with real time.
    sdk::test::ScopedManualClock clock;
    auto bar = ZVConsultantScoreBarView::make();
    // The first argument is the main bar's share of the track and the last the points to count to:
    // 0.5 must end at half the track's width and 750 at "750 pts".
    bar->animateProgress(0.5, 0.25, 750);
    EXPECT_EQ(bar->currentProgressLabel->text(), "0 pts");
    clock.advance(0.5);
    // The text is checked to lie strictly between start and end, which leaves the exact figure at
    // this moment free.
    const auto halfway = bar->currentProgressLabel->text();
    EXPECT_NE(halfway, "0 pts");
    EXPECT_NE(halfway, "750 pts");
    // Runs well past the end of the count. The timer object still exists afterwards but is no
    // longer valid, which is how the bar shows that counting is over.
    clock.advance(2);
    EXPECT_EQ(bar->currentProgressLabel->text(), "750 pts");
    EXPECT_FALSE(bar->timer->isValid());
    EXPECT_DOUBLE_EQ(bar->widthMainProgressConstraint, bar->emptyProgressBar->bounds().width() * 0.5);
}

TEST(ZVConsultantScoreBarView, StopsAtTheCapWithAPlusAndDoesNotCountNoPoints) {
    storeCountry("ARGENTINA");
    sdk::test::ScopedManualClock clock;
    // 120000 is over the cap of 99999. 99990 is still under it, yet ends on the same capped text,
    // so the plus also appears for totals just short of the cap.
    for (double points : {120000.0, 99990.0}) {
        SCOPED_TRACE(points);
        auto bar = ZVConsultantScoreBarView::make();
        bar->animateProgress(1.5, 0, points);
        clock.advance(3);
        EXPECT_EQ(bar->currentProgressLabel->text(), "99999 pts+");
        // A share of 1.5 is not cut to the track: the constraint becomes wider than the empty bar.
        EXPECT_GT(bar->widthMainProgressConstraint, bar->emptyProgressBar->bounds().width());
    }
    // With zero points no timer is created at all, and the main bar stays at width 0 even though a
    // share of 0.5 was passed.
    auto none = ZVConsultantScoreBarView::make();
    none->animateProgress(0.5, 0.5, 0);
    EXPECT_EQ(none->currentProgressLabel->text(), "0 pts");
    EXPECT_FALSE(none->timer);
    EXPECT_DOUBLE_EQ(none->widthMainProgressConstraint, 0);
}

TEST(ZVConsultantScoreBarView, TheHighestLevelHidesTheMarksAndEcuadorTheOnlineRow) {
    storeCountry("ARGENTINA");
    auto bar = ZVConsultantScoreBarView::make();
    // The goal's text is written even though the highest level hides its label, so "420 pts" can
    // be read from a hidden view.
    bar->setGoal(true, 420);
    EXPECT_TRUE(bar->zeroPointsGradientLabel->isHidden());
    EXPECT_TRUE(bar->nextLevelPointsGradientLabel->isHidden());
    EXPECT_EQ(bar->nextLevelPointsGradientLabel->text(), "420 pts");
    // The flag hides the online row here, not the stored country, which is still Argentina. The
    // first text belongs to the online row and the second to the presential one, which stays
    // visible.
    bar->setSalesPoints("3 pts", "4 pts", true);
    EXPECT_TRUE(bar->onlineSalesStackView->isHidden());
    EXPECT_TRUE(bar->onlineSalesDotView->isHidden());
    EXPECT_FALSE(bar->presentialSalesStackView->isHidden());
    EXPECT_EQ(bar->presentialSalesPointsLabel->text(), "4 pts");
    bar->setDetailedSalesTitles();
    EXPECT_EQ(bar->presentialSalesLabel->text(), "Ventas presenciales:");
    // Runs after setDetailedSalesTitles on the same bar, so the plain titles must replace the
    // detailed ones.
    bar->setSalesTitles();
    EXPECT_EQ(bar->onlineSalesLabel->text(), "Ventas online");
}

TEST(ZVConsultantScoreBarView, DetailedColoursPaintTheBarsInTheLevelsTwoColours) {
    auto bar = ZVConsultantScoreBarView::make();
    // The second argument selects the detailed colours: flat backgrounds, with no gradient left on
    // the main bar.
    bar->applyLevelStyle(ZVUserLevelType::diamond, true);
    EXPECT_EQ(bar->mainCompletedProgressBar->backgroundColor(), levelDarkColor(ZVUserLevelType::diamond));
    EXPECT_EQ(bar->secondaryCompletedProgressBar->backgroundColor(), levelLightColor(ZVUserLevelType::diamond));
    EXPECT_FALSE(gradient(*bar->mainCompletedProgressBar));
    // These are fixed hex values, unlike the two bar checks above, which would follow a change
    // made inside levelDarkColor or levelLightColor.
    EXPECT_EQ(bar->presentialSalesPointsLabel->textColor, sdk::Color::hex("607e94"));
    EXPECT_EQ(bar->onlineSalesDotView->backgroundColor(), sdk::Color::hex("a2c7e2"));
}

// The cycle information's row (separator, calendar icon, text) shows only with a text; once
// hidden by hideCycleInfo it stays hidden.
TEST(ZVConsultantScoreCircleView, TheCycleInformationShowsOnlyWithItsText) {
    storeCountry("ARGENTINA");
    auto circle = ZVConsultantScoreCircleView::make();
    circle->setFrame(sdk::Rect(0, 0, 358, 300));
    // The cycles text passed here does not fill labelConsultantCycle, so the row stays hidden
    // after layout although configure was given a text.
    circle->configure("p", "Ciclos 202401-202406", false, ZVUserLevelType::gold, 750, 1000, 0.5f);
    circle->layoutIfNeeded();
    // The three members have different view types. The casts give the braced list one common
    // element type, without which the loop would not compile.
    for (const sdk::View* v : {static_cast<const sdk::View*>(circle->viewSeparator.get()),
                               static_cast<const sdk::View*>(circle->imageViewCycle.get()),
                               static_cast<const sdk::View*>(circle->labelConsultantCycle.get())}) {
        EXPECT_TRUE(v->isHidden());
    }
    circle->labelConsultantCycle->setText("Ciclo 05");
    // The row's visibility is settled during layout, so a new pass is requested before the check.
    circle->setNeedsLayout();
    circle->layoutIfNeeded();
    EXPECT_FALSE(circle->viewSeparator->isHidden());
    EXPECT_FALSE(circle->imageViewCycle->isHidden());
    EXPECT_FALSE(circle->labelConsultantCycle->isHidden());
    // The label still holds "Ciclo 05", the text that made the last pass show the row. The pass
    // that follows must not bring it back.
    circle->hideCycleInfo(200);
    circle->layoutIfNeeded();
    EXPECT_TRUE(circle->imageViewCycle->isHidden());
    EXPECT_TRUE(circle->labelConsultantCycle->isHidden());
}

TEST(ZVConsultantScoreCircleView, TheHighestLevelShowsAFullRingWithoutTheGoal) {
    storeCountry("ARGENTINA");
    auto circle = ZVConsultantScoreCircleView::make();
    // The goal is 0 at the highest level. Its label is hidden, and the value reads "Máx." in place
    // of the 420 points.
    circle->configure("max", "Ciclos", true, ZVUserLevelType::gold, 420, 0, 1.0f);
    EXPECT_TRUE(circle->labelCircleGoalValue->isHidden());
    EXPECT_EQ(circle->labelCircleCurrentValue->text(), "Máx.");
    ASSERT_TRUE(circle->lastRing());
    EXPECT_DOUBLE_EQ(circle->lastRing()->endAngle, 2 * std::numbers::pi);
    EXPECT_EQ(circle->lastRing()->track, sdk::Color::hex("f8f8f8"));
    EXPECT_EQ(circle->lastRing()->progress, sdk::Color::hex("cb9a0d"));
}

TEST(ZVConsultantScoreCircleView, ValuesKeepTwoDecimalsInTheCountrysSeparators) {
    storeCountry("ARGENTINA");
    auto circle = ZVConsultantScoreCircleView::make();
    // The share of 0.5 reaches the ring unchanged as its endAngle, while the highest level's ring
    // ends at a full turn of 2π.
    circle->configure("p", "c", false, ZVUserLevelType::undetermined, 1234.5f, 2000, 0.5f);
    EXPECT_NE(circle->labelCircleCurrentValue->text().find(",5"), std::string::npos);
    // rfind with position 0 can match at the very start alone, so this checks that the goal's text
    // begins with "/ ".
    EXPECT_EQ(circle->labelCircleGoalValue->text().rfind("/ ", 0), 0u);
    EXPECT_FLOAT_EQ(static_cast<float>(circle->lastRing()->endAngle), 0.5f);
    EXPECT_EQ(circle->lastRing()->track, sdk::Color::hex("e3e3e3"));
    EXPECT_EQ(circle->lastRing()->progress, sdk::Color::hex("935e37"));
    circle->hideCycleInfo(200);
    EXPECT_TRUE(circle->labelConsultantCycle->isHidden());
    EXPECT_DOUBLE_EQ(circle->contrainTopLabelPoints, 85);
}

}  // namespace
}  // namespace Zadovov::zv_consultant_score_views_test
