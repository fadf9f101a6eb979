// PointsChartTest.cpp — the points chart: entries and gaps, the cycle axis labels, the balloon's
// texts, size, placement and drawing, and the level colours.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>

#include "PointsChart.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::points_chart_test {
namespace {

namespace C = VizDS::VizColors;

class PointsChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::peru);
        chart = PointsExtractGraphicView::make();
        chart->lineChartView->setFrame(sdk::Rect{0, 0, 300, 300});
    }
    std::shared_ptr<PointsExtractGraphicView> chart;
};

TEST_F(PointsChartTest, ThreeCyclesGiveThreeEntriesAndTheCycleAxis) {
    chart->configure({{1, 100}, {2, 250}, {3, 180}});
    const auto& view = *chart->lineChartView;
    ASSERT_TRUE(view.data);
    EXPECT_EQ(view.data->entries, (std::vector<ChartDataEntry>{{1, 100}, {2, 250}, {3, 180}}));
    EXPECT_EQ(view.data->label, "Ciclos");
    EXPECT_EQ(view.xAxis.axisMinimum, 0);
    EXPECT_EQ(view.xAxis.axisMaximum, 4);
    EXPECT_EQ(view.xAxis.labelCount, 5);
    EXPECT_TRUE(view.xAxis.forceLabelsEnabled);
    EXPECT_EQ(view.xAxis.labels(), (std::vector<std::string>{"", "01", "02", "03", ""}));
    EXPECT_FALSE(view.rightAxis.enabled);
    EXPECT_FALSE(view.legend.enabled);
    EXPECT_EQ(view.leftAxis.axisMinimum, 0);
    EXPECT_FALSE(view.data->drawValuesEnabled);
    EXPECT_EQ(view.data->highlightLineWidth, 32);
    EXPECT_FALSE(view.data->drawHorizontalHighlightIndicatorEnabled);
    EXPECT_EQ(view.data->colors, std::vector<sdk::Color>{C::primary()});

    ASSERT_TRUE(chart->lineChartView->highlightValue(2));
    ASSERT_TRUE(chart->marker);
    EXPECT_EQ(chart->marker->cycleLabel, "Ciclo 02");
    EXPECT_EQ(chart->marker->label, "250 pts");
    EXPECT_EQ(chart->lineChartView->marker, chart->marker);
}

TEST_F(PointsChartTest, APointWithoutPointsLeavesAGapButKeepsItsPosition) {
    chart->configure({{4, 10}, {5, std::nullopt}, {6, 30}});
    EXPECT_EQ(chart->chartData, (std::vector<ChartDataEntry>{{1, 10}, {3, 30}}));
    // The axis is sized by the entries; the labels still follow the history's positions.
    EXPECT_EQ(chart->lineChartView->xAxis.axisMaximum, 3);
    EXPECT_EQ(chart->lineChartView->xAxis.labels(), (std::vector<std::string>{"", "04", "05", "06"}));
    chart->lineChartView->highlightValue(3);
    EXPECT_EQ(chart->marker->cycleLabel, "Ciclo 06");
}

TEST_F(PointsChartTest, TheFormatterWritesTwoDigitsAndZeroAsItIs) {
    CustomFormatter f({3, 5, 9, 0});
    XAxis axis;
    struct Case { double value; std::string_view text; };
    constexpr Case kCases[] = {{0, ""}, {1, "03"}, {2, "05"}, {3.7, "09"}, {4, "0"}, {5, ""}, {-1, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(f.stringForValue(c.value, axis), c.text);
    }
    EXPECT_EQ(cycleNumberText(12), "12");
    EXPECT_EQ(cycleNumberText(7), "07");
}

TEST_F(PointsChartTest, CycleZeroReadsCicloZero) {
    chart->configure({{0, 40}});
    chart->lineChartView->highlightValue(1);
    EXPECT_EQ(chart->marker->cycleLabel, "Ciclo 0");
    EXPECT_EQ(chart->lineChartView->xAxis.labels(), (std::vector<std::string>{"", "0", ""}));
}

TEST_F(PointsChartTest, TheBalloonIsSizedByTheCycleTextAndKeptInsideTheChart) {
    chart->configure({{1, 100}, {2, 250}, {3, 180}});
    auto& m = *chart->marker;
    m.setLabel("100 pts", 1);
    // "Ciclo 01" and "100 pts" in the marker's font, as the view tree measures them.
    const auto cycle = measureText("Ciclo 01", m.font), label = measureText("100 pts", m.font);
    EXPECT_DOUBLE_EQ(m.size.width, cycle.width * 1.5 + 16);
    EXPECT_DOUBLE_EQ(m.size.height, cycle.height + label.height + 28);
    const double w = m.size.width, h = m.size.height;

    // Near the left edge the balloon starts 8 points inside the chart.
    auto o = m.offsetForDrawing({10, 150});
    EXPECT_DOUBLE_EQ(10 + o.x - w / 2, 8);
    EXPECT_DOUBLE_EQ(o.y, 0);
    // Near the right edge it ends 8 points inside.
    o = m.offsetForDrawing({295, 150});
    EXPECT_DOUBLE_EQ(295 + o.x + w / 2, 292);
    // Near the top it drops 8 points below the point.
    o = m.offsetForDrawing({150, 20});
    EXPECT_DOUBLE_EQ(o.x, 0);
    EXPECT_DOUBLE_EQ(o.y, h + 8);
    EXPECT_DOUBLE_EQ(20 + o.y - h, 28);
    // Mid-chart it sits centred above the point.
    EXPECT_EQ(m.offsetForDrawing({150, 150}), (sdk::Point{0, 0}));
}

TEST_F(PointsChartTest, AnOutOfRangeCycleKeepsTheEarlierCycleText) {
    chart->configure({{7, 1}});
    auto& m = *chart->marker;
    m.setLabel("1 pts", 1);
    m.setLabel("2 pts", 9);
    EXPECT_EQ(m.cycleLabel, "Ciclo 07");
    EXPECT_EQ(m.label, "2 pts");
}

TEST_F(PointsChartTest, DrawingFillsTheBalloonAndWritesBothTexts) {
    chart->configure({{1, 100}, {2, 250}});
    GraphicsContext context;
    chart->lineChartView->drawMarker(&context);
    EXPECT_TRUE(context.fills.empty());  // nothing highlighted yet

    chart->lineChartView->highlightValue(2);
    chart->lineChartView->drawMarker(nullptr);  // no context: nothing happens
    chart->lineChartView->drawMarker(&context);
    ASSERT_EQ(context.fills.size(), 1u);
    ASSERT_EQ(context.texts.size(), 2u);
    const auto& m = *chart->marker;
    const auto p = chart->lineChartView->pixelFor({2, 250});
    EXPECT_DOUBLE_EQ(p.x, 200);
    EXPECT_DOUBLE_EQ(p.y, 0);
    const auto& fill = context.fills[0];
    // The top point pushes the balloon below it.
    EXPECT_EQ(fill.rect, (sdk::Rect{200 - m.size.width / 2, 8, m.size.width, m.size.height}));
    EXPECT_EQ(fill.cornerRadius, 10);
    EXPECT_EQ(fill.color, sdk::Color::whiteColor());
    EXPECT_EQ(fill.shadowOffset, (sdk::Size{0, 4}));
    EXPECT_EQ(context.texts[0].text, "Ciclo 02");
    EXPECT_EQ(context.texts[0].rect, (sdk::Rect{fill.rect.origin.x + 5, 18, m.size.width - 5, m.size.height - 10}));
    EXPECT_EQ(context.texts[0].font.pointSize, 16);
    EXPECT_EQ(context.texts[0].color, C::primary());
    EXPECT_EQ(context.texts[1].text, "250 pts");
    EXPECT_DOUBLE_EQ(context.texts[1].rect.origin.y, 18 + (m.size.height - 10) / 2);
    EXPECT_EQ(context.texts[1].color, sdk::Color::black());
}

TEST_F(PointsChartTest, LevelColoursLastOnlyUntilTheNextData) {
    const auto gold = consultantLevel::lightColor(ConsultantLevel::gold);
    chart->configure(ConsultantLevel::gold);  // before any answer: the empty set takes it ...
    chart->configure({{1, 100}});             // ... and the new data starts from the defaults
    EXPECT_EQ(chart->lineChartView->data->colors, std::vector<sdk::Color>{C::primary()});
    EXPECT_EQ(chart->marker->cycleColor, C::primary());

    chart->configure(ConsultantLevel::gold);
    EXPECT_EQ(chart->lineChartView->data->colors, std::vector<sdk::Color>{gold});
    EXPECT_EQ(chart->lineChartView->data->circleColors, std::vector<sdk::Color>{gold});
    EXPECT_EQ(chart->lineChartView->data->highlightColor, gold.withAlphaComponent(0.2));
    EXPECT_EQ(chart->marker->cycleColor, gold);
    EXPECT_EQ(chart->headerView->backgroundColor(),
              consultantLevel::darkColor(ConsultantLevel::gold).withAlphaComponent(0.1));
    EXPECT_EQ(chart->titleLabel->text(), "Histórico de Puntos");
    EXPECT_EQ(chart->subtitleLabel->text(), "Ciclos");
}

TEST_F(PointsChartTest, NewDataDropsTheEarlierHighlight) {
    chart->configure({{1, 100}});
    chart->lineChartView->highlightValue(1);
    EXPECT_TRUE(chart->lineChartView->highlighted());
    chart->configure({{1, 100}, {2, 5}});
    EXPECT_FALSE(chart->lineChartView->highlighted());
    EXPECT_FALSE(chart->marker->label);
}

}  // namespace
}  // namespace ZKDevelopment::points_chart_test
