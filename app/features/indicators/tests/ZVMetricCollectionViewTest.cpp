// ZVMetricCollectionViewTest.cpp — the card strip of a row: the kind of each card, its depth name
// by the role's levels, the item height of the first card, the button reported upwards and the
// centred card after a swipe.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "features/indicators/ZVIndicatorsCell.h"
#include "features/indicators/ZVMetricCollectionView.h"

namespace Zadovov::zv_metric_collection_view_test {
namespace {

// The arguments steer the kind of card: a goal gives a metric card, no goal gives a metricInfo
// card, and a cycle list gives a bonus card. The name is "n" plus the id, so "a" shows up as "na"
// in a card's title.
IndicatorQL indicator(std::string id, std::optional<float> goal, bool bonus, bool detail = true) {
    IndicatorQL i;
    i.id = std::move(id);
    i.name = "n" + i.id;
    i.goalValue = goal;
    i.hasDetail = detail;
    if (bonus) i.cycleList = std::vector<std::optional<std::string>>{std::string("202404"), std::string("202405")};
    return i;
}

using Kind = ZVMetricCollectionView::MetricCellType::Kind;

TEST(ZVMetricCollectionView, CardKindsAndDepthNames) {
    auto strip = ZVMetricCollectionView::make(sdk::Rect(0, 0, 390, 300));
    // Indicators b and c both lack a goal, so the cycle list alone separates the bonus card from
    // the metricInfo card.
    strip->setIndicators({indicator("a", 10, false), indicator("b", std::nullopt, false), indicator("c", std::nullopt, true)},
                         UserRoleCode::exist(UserRoleCode::RoleCode::LIDER));
    ASSERT_EQ(strip->listMetricCell.size(), 3u);
    EXPECT_EQ(strip->listMetricCell[0].kind, Kind::metric);
    EXPECT_EQ(strip->listMetricCell[1].kind, Kind::metricInfo);
    EXPECT_EQ(strip->listMetricCell[2].kind, Kind::bonus);
    EXPECT_EQ(strip->listMetricCell[0].metric->depthName, "Red");
    EXPECT_EQ(strip->listMetricCell[1].metricInfo->depthName, "Grupo Directo");
    EXPECT_EQ(strip->listMetricCell[2].bonus->depthName, "");  // beyond the role's two levels
    EXPECT_EQ(strip->listMetricCell[0].metric->title(), "na de tu Red");
    EXPECT_EQ(strip->listMetricCell[2].cellIdentifier(), "ZVIndicatorBonusTableViewCell");
    // The height follows the first card, here a metric one; a strip that starts with a bonus card
    // expects 260 instead.
    EXPECT_EQ(strip->itemHeight(), 278);
}

TEST(ZVMetricCollectionView, AnEmptyRoleNamesNoDepthAndNoIndicatorIsTwentyHigh) {
    auto strip = ZVMetricCollectionView::make(sdk::Rect(0, 0, 390, 300));
    strip->setIndicators({}, UserRoleCode::custom(""));
    // With an empty list there is no first card to measure, so a fixed height has to come back.
    EXPECT_EQ(strip->itemHeight(), 20);
    strip->setIndicators({indicator("c", std::nullopt, true)}, UserRoleCode::exist(UserRoleCode::RoleCode::ZK));
    EXPECT_EQ(strip->listMetricCell[0].bonus->depthName, "");
    EXPECT_EQ(strip->itemHeight(), 260);
}

TEST(ZVMetricCollectionView, TheCardsButtonReachesTheRowAndTheSwipeSetsThePage) {
    // All three indicators share the id "a", so the page count and the swipe must go by position;
    // matching by id would merge them or stop at the first.
    auto row = std::make_shared<ZVIndicatorsCellViewModel>(
        std::vector<IndicatorQL>{indicator("a", 10, false), indicator("a", 20, false), indicator("a", 30, false)},
        UserRoleCode::exist(UserRoleCode::RoleCode::LIDER), nullptr);
    std::vector<std::string> pressed;
    row->onTouchButtonSeeResult = [&](const IndicatorQL& i) { pressed.push_back(i.id); };
    auto cell = std::make_shared<ZVIndicatorsCell>();
    cell->setFrame(sdk::Rect(0, 0, 390, ZVIndicatorsCell::height(row.get())));
    cell->load(row);
    auto strip = cell->metricsCollectionView;
    ASSERT_TRUE(strip);
    EXPECT_EQ(cell->pageControl->numberOfPages(), 3);
    // Calls the card's own callback, which must travel through the cell to the row's
    // onTouchButtonSeeResult with the indicator attached.
    strip->listMetricCell[1].metric->onButtonInIndicatorPressed();
    EXPECT_EQ(pressed, std::vector<std::string>{"a"});
    strip->layoutIfNeeded();
    // Two card widths from the start centre the card at index 2, and both the row and the page
    // control must then hold that index.
    strip->simulateDrag(sdk::Point{ZVMetricCollectionView::cardWidth() * 2, 0});
    strip->layoutIfNeeded();
    strip->reportCentredItem();
    EXPECT_EQ(row->currentPage, 2);
    EXPECT_EQ(cell->pageControl->currentPage(), 2);
    // A fill from a deeper level adds a page.
    row->indicators.push_back(indicator("a", 40, false));
    // The callback is run by hand after the list has grown, and the strip fetched earlier must
    // show the fourth card, so the fill has to reuse that strip.
    row->onFillIndicators(row->indicators);
    EXPECT_EQ(cell->pageControl->numberOfPages(), 4);
    EXPECT_EQ(strip->listMetricCell.size(), 4u);
}

}  // namespace
}  // namespace Zadovov::zv_metric_collection_view_test
