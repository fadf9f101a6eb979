// PointsChartTest.cpp — the points chart: entries and gaps, the cycle axis labels, the balloon's
// texts, size, placement and drawing, and the level colours.
#include <gtest/gtest.h>

#include <sdk/ui/Gestures.h>

#include <VizDS/VizDS.h>

#include "GrowthHomeWidgets.h"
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
    // The points stand inside the axes' room, the value axis reaching the round 300.
    const auto p = chart->lineChartView->pixelFor({2, 250});
    const auto plot = chart->lineChartView->contentRect();
    EXPECT_DOUBLE_EQ(p.x, plot.origin.x + plot.size.width * 2 / 3);
    EXPECT_DOUBLE_EQ(p.y, plot.origin.y + plot.size.height * (1 - 250.0 / 300));
    ASSERT_LT(p.y - m.size.height, 0);
    const auto& fill = context.fills[0];
    // The top point pushes the balloon below it.
    EXPECT_EQ(fill.rect, (sdk::Rect{p.x - m.size.width / 2, p.y + 8, m.size.width, m.size.height}));
    EXPECT_EQ(fill.cornerRadius, 10);
    EXPECT_EQ(fill.color, sdk::Color::whiteColor());
    EXPECT_EQ(fill.shadowOffset, (sdk::Size{0, 4}));
    EXPECT_EQ(context.texts[0].text, "Ciclo 02");
    EXPECT_EQ(context.texts[0].rect,
              (sdk::Rect{fill.rect.origin.x + 5, fill.rect.origin.y + 10, m.size.width - 5, m.size.height - 10}));
    EXPECT_EQ(context.texts[0].font.pointSize, 16);
    EXPECT_EQ(context.texts[0].color, C::primary());
    EXPECT_EQ(context.texts[1].text, "250 pts");
    EXPECT_DOUBLE_EQ(context.texts[1].rect.origin.y, fill.rect.origin.y + 10 + (m.size.height - 10) / 2);
    EXPECT_EQ(context.texts[1].color, sdk::Color::black());
}

// The chart draws its line, a ringed circle on each point, the value grid with its numbers and
// the cycles under the plot; a tap on a point brings the balloon over it.
TEST_F(PointsChartTest, TheChartDrawsItsLinePointsAndLabelsAndATapShowsTheBalloon) {
    chart->configure({{3, 100}, {5, 250}, {9, 180}});
    auto& view = *chart->lineChartView;
    view.layoutIfNeeded();
    const auto plot = view.contentRect();
    EXPECT_EQ(plot, (sdk::Rect{32, 8, 260, 268}));

    ASSERT_TRUE(view.lineLayer());
    EXPECT_EQ(view.lineLayer()->superlayer(), view.layer());
    EXPECT_EQ(view.lineLayer()->strokeColor, C::primary());
    EXPECT_FALSE(view.lineLayer()->fillColor);
    EXPECT_EQ(view.lineLayer()->lineWidth, 2);
    const auto& segments = view.lineLayer()->path->segments;
    ASSERT_EQ(segments.size(), 3u);  // a move and two curves
    EXPECT_EQ(segments[0].kind, sdk::BezierPath::Kind::move);
    EXPECT_EQ(segments[1].kind, sdk::BezierPath::Kind::curve);
    // Three outer circles of radius 5 in the line's colour, each with a white hole of radius 3.
    ASSERT_EQ(view.circleLayers().size(), 6u);
    const auto first = view.pixelFor({1, 100});
    EXPECT_EQ(view.circleLayers()[0]->path, sdk::BezierPath::ovalIn({first.x - 5, first.y - 5, 10, 10}));
    EXPECT_EQ(view.circleLayers()[0]->fillColor, C::primary());
    EXPECT_EQ(view.circleLayers()[1]->path, sdk::BezierPath::ovalIn({first.x - 3, first.y - 3, 6, 6}));
    // The value axis reaches the next round step above the largest value, a grid line a step.
    EXPECT_DOUBLE_EQ(view.valueAxisStep(), 100);
    EXPECT_DOUBLE_EQ(view.valueAxisMaximum(), 300);
    ASSERT_EQ(view.gridLayers().size(), 4u);
    std::vector<std::string> values, cycles;
    for (const auto& l : view.yLabels()) values.push_back(l->text());
    for (const auto& l : view.xLabels()) cycles.push_back(l->text());
    EXPECT_EQ(values, (std::vector<std::string>{"0", "100", "200", "300"}));
    EXPECT_EQ(cycles, (std::vector<std::string>{"03", "05", "09"}));
    EXPECT_DOUBLE_EQ(view.xLabels()[1]->frame().center().x, view.pixelFor({2, 0}).x);
    EXPECT_GE(view.xLabels()[0]->frame().minY(), plot.maxY());
    EXPECT_FALSE(view.balloonView());

    // A finger on the second point.
    const auto second = view.pixelFor({2, 250});
    ASSERT_EQ(view.gestureRecognizers().size(), 1u);
    view.gestureRecognizers()[0]->fire(sdk::GestureRecognizer::State::ended, {second.x + 10, 100});
    view.layoutIfNeeded();
    ASSERT_TRUE(view.highlighted());
    EXPECT_EQ(view.highlighted()->x, 2);
    ASSERT_TRUE(view.highlightLayer());
    EXPECT_EQ(view.highlightLayer()->path, sdk::BezierPath::rect({second.x - 16, plot.origin.y, 32, plot.size.height}));
    ASSERT_TRUE(view.balloonView());
    EXPECT_EQ(view.balloonView()->superview().get(), &view);
    EXPECT_DOUBLE_EQ(view.balloonView()->frame().center().x, second.x);
    EXPECT_EQ(view.balloonView()->backgroundColor(), sdk::Color::whiteColor());
    EXPECT_EQ(view.balloonView()->layer()->cornerRadius, 10);
    ASSERT_EQ(view.balloonLabels().size(), 2u);
    EXPECT_EQ(view.balloonLabels()[0]->text(), "Ciclo 05");
    EXPECT_EQ(view.balloonLabels()[1]->text(), "250 pts");
    EXPECT_GT(view.balloonLabels()[1]->frame().minY(), view.balloonLabels()[0]->frame().minY());

    // New data takes the balloon away.
    chart->configure({{3, 100}});
    view.layoutIfNeeded();
    EXPECT_FALSE(view.balloonView());
    EXPECT_EQ(view.circleLayers().size(), 2u);
}

// The alert style fills its path under the text: round at both ends, or square on one side.
TEST_F(PointsChartTest, TheAlertTagFillsItsShapeInItsColour) {
    struct Case {
        const char* name;
        Tag::Style style;
        unsigned corners;
    };
    const Case cases[] = {{"default", Tag::Style::defaultAlert(), sdk::Layer::allCorners},
                          {"left", Tag::Style::leftAlert(), sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY},
                          {"right", Tag::Style::rightAlert(), sdk::Layer::minXMinY | sdk::Layer::minXMaxY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tag = Tag::make(c.style, Tag::Color::named(Tag::Color::Kind::alert), Tag::Size::small, std::nullopt,
                             std::string("Nivel"));
        tag->setFrame({0, 0, 80, 16});
        tag->layoutIfNeeded();
        ASSERT_TRUE(tag->shapeLayer());
        EXPECT_EQ(tag->layer()->sublayers().front(), tag->shapeLayer());
        EXPECT_EQ(tag->shapeLayer()->path, sdk::BezierPath::roundedRect({0, 0, 80, 16}, c.corners, 8));
        EXPECT_EQ(tag->shapeLayer()->fillColor, C::alert());
        EXPECT_EQ(tag->label->textColor, C::onAlert());
        tag->setColor(Tag::Color::named(Tag::Color::Kind::success));
        tag->layoutIfNeeded();
        EXPECT_EQ(tag->shapeLayer()->fillColor, C::success());
    }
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
