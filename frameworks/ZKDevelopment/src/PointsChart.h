// PointsChart.h — the points-per-cycle line chart: a small chart model of our own (entries, one
// line data set, value and cycle axes, a marker drawn into a recording context), the cycle
// formatter, the balloon marker, and the statement's chart card.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Font.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include <ZKDevelopment/ConsultantLevel.h>
#include <ZKDevelopment/PointsExtractService.h>

#include "GrowthViews.h"

namespace ZKDevelopment {

// MARK: chart model

struct ChartDataEntry {
    double x = 0;
    double y = 0;
    bool operator==(const ChartDataEntry&) const = default;
};

struct Highlight {
    double x = 0;
    double y = 0;
    bool operator==(const Highlight&) const = default;
};

struct LineChartDataSet {
    enum class Mode { linear, stepped, cubicBezier, horizontalBezier };

    std::vector<ChartDataEntry> entries;
    std::string label;
    std::vector<sdk::Color> colors;
    double lineWidth = 1;
    Mode mode = Mode::linear;
    double cubicIntensity = 0.2;
    bool drawCirclesEnabled = true;
    double circleRadius = 8;
    double circleHoleRadius = 4;
    std::vector<sdk::Color> circleColors;
    bool drawValuesEnabled = true;
    double highlightLineWidth = 0.5;
    sdk::Color highlightColor = sdk::Color::rgb255(255, 187, 115);
    bool drawHorizontalHighlightIndicatorEnabled = true;
    bool drawVerticalHighlightIndicatorEnabled = true;

    LineChartDataSet(std::vector<ChartDataEntry> entries, std::string label)
        : entries(std::move(entries)), label(std::move(label)) {}
    // The entry whose x is closest to `x`, or nothing for an empty set.
    std::optional<ChartDataEntry> entryForX(double x) const;
};

class AxisBase;

// Turns an axis value into its label.
class AxisValueFormatter {
public:
    virtual ~AxisValueFormatter() = default;
    virtual std::string stringForValue(double value, const AxisBase& axis) const = 0;
};

class AxisBase {
public:
    virtual ~AxisBase() = default;
    bool enabled = true;
    bool drawGridLinesEnabled = true;
    sdk::Color gridColor = sdk::Color::gray();
    double gridLineWidth = 0.5;
    sdk::Color axisLineColor = sdk::Color::gray();
    sdk::Color labelTextColor = sdk::Color::black();
    sdk::Font labelFont = sdk::Font::systemFont(10);
    double granularity = 1;
    std::optional<double> axisMinimum;
    std::optional<double> axisMaximum;
    int labelCount = 6;
    bool forceLabelsEnabled = false;
    std::shared_ptr<AxisValueFormatter> valueFormatter;
};

class YAxis : public AxisBase {};

class XAxis : public AxisBase {
public:
    enum class LabelPosition { top, bottom, bothSided, topInside, bottomInside };
    LabelPosition labelPosition = LabelPosition::top;
    // The label texts from the minimum to the maximum, one a granularity step (needs both limits).
    std::vector<std::string> labels() const;
};

struct Legend {
    bool enabled = true;
};

// What a marker draws: a record of fills and texts (nothing is rasterised).
struct GraphicsContext {
    struct Fill {
        sdk::Rect rect;
        double cornerRadius = 0;
        sdk::Color color;
        sdk::Size shadowOffset;
        double shadowBlur = 0;
        sdk::Color shadowColor;
        bool operator==(const Fill&) const = default;
    };
    struct Text {
        std::string text;
        sdk::Rect rect;
        sdk::Font font;
        sdk::Color color;
        sdk::TextAlignment alignment = sdk::TextAlignment::natural;
        bool operator==(const Text&) const = default;
    };
    std::vector<Fill> fills;
    std::vector<Text> texts;
};

class LineChartView;

// The package's marker base: a size, an offset, and the chart it belongs to.
class MarkerImage {
public:
    virtual ~MarkerImage() = default;
    sdk::Size size;
    sdk::Point offset;
    std::weak_ptr<LineChartView> chartView;
    virtual void refreshContent(const ChartDataEntry&, const Highlight&) {}
    virtual sdk::Point offsetForDrawing(sdk::Point) { return offset; }
    virtual void draw(GraphicsContext*, sdk::Point) {}
};

// The chart view: its data, axes, legend and marker, and the highlighted value. It draws what
// it holds on every layout: the value axis's grid lines and labels on the left, the cycle labels
// under the plot, the highlight band, the line through the points, a ringed circle on each
// point and the marker's balloon. A tap highlights the point nearest under the finger.
class LineChartView : public sdk::View {
public:
    // The room around the plot for the axes' labels.
    static constexpr sdk::EdgeInsets plotInsets{8, 32, 24, 8};
    static std::shared_ptr<LineChartView> make();
    LineChartView();
    std::optional<LineChartDataSet> data;  // the one line of the chart
    YAxis leftAxis;
    YAxis rightAxis;
    XAxis xAxis;
    Legend legend;
    std::shared_ptr<MarkerImage> marker;
    bool pinchZoomEnabled = true;
    bool doubleTapToZoomEnabled = true;
    bool dragEnabled = true;
    bool scaleXEnabled = true;
    bool scaleYEnabled = true;

    // A user's tap on the point nearest `x`: the marker's content follows it. Returns whether a
    // point was highlighted.
    bool highlightValue(double x);
    const std::optional<Highlight>& highlighted() const { return highlighted_; }
    void clearHighlight() {
        highlighted_.reset();
        setNeedsLayout();
    }
    // The plot: the bounds less the axes' room.
    sdk::Rect contentRect() const;
    // The top of the value axis: the largest value rounded up to a whole step of its grid.
    double valueAxisMaximum() const;
    // The value axis's grid step (a 1, 2 or 5 times a power of ten, about a quarter of the top).
    double valueAxisStep() const;
    // Where a value sits in the view: x over the axis range, y over 0 … the value axis's top,
    // both inside the plot.
    sdk::Point pixelFor(const ChartDataEntry& entry) const;
    // Draws the marker of the highlighted value into the context (nothing when none).
    void drawMarker(GraphicsContext* context) const;
    // The path of the line through the entries: a cubic curve of the data set's intensity, or
    // straight segments.
    sdk::BezierPath linePath() const;
    void layoutSubviews() override;
    std::string describedText() const override;

    // What the last drawing made (tests read them).
    const std::shared_ptr<sdk::ShapeLayer>& lineLayer() const { return line_; }
    const std::vector<std::shared_ptr<sdk::ShapeLayer>>& circleLayers() const { return circles_; }
    const std::vector<std::shared_ptr<sdk::ShapeLayer>>& gridLayers() const { return grid_; }
    const std::shared_ptr<sdk::ShapeLayer>& highlightLayer() const { return highlight_; }
    const std::vector<std::shared_ptr<sdk::Label>>& xLabels() const { return xLabels_; }
    const std::vector<std::shared_ptr<sdk::Label>>& yLabels() const { return yLabels_; }
    const std::shared_ptr<sdk::View>& balloonView() const { return balloon_; }
    const std::vector<std::shared_ptr<sdk::Label>>& balloonLabels() const { return balloonLabels_; }

private:
    void clearDrawing();
    std::optional<Highlight> highlighted_;
    std::shared_ptr<sdk::ShapeLayer> line_, highlight_;
    std::vector<std::shared_ptr<sdk::ShapeLayer>> circles_, grid_;
    std::vector<std::shared_ptr<sdk::Label>> xLabels_, yLabels_, balloonLabels_;
    std::shared_ptr<sdk::View> balloon_;
};

// MARK: formatter and marker

// The cycle labels of the horizontal axis: position i (1 …) shows the i-th cycle number.
class CustomFormatter : public AxisValueFormatter {
public:
    explicit CustomFormatter(std::vector<std::int64_t> labels) : labels(std::move(labels)) {}
    std::vector<std::int64_t> labels;
    std::string stringForValue(double value, const AxisBase& axis) const override;
};

// "%02d", or "%d" for 0.
std::string cycleNumberText(std::int64_t n);

// The size of a text in a font, as the view tree measures it.
sdk::Size measureText(const std::string& text, const sdk::Font& font);

class BalloonMarker : public MarkerImage {
public:
    BalloonMarker(sdk::Color color, sdk::Font font, sdk::Color textColor, sdk::EdgeInsets insets,
                  std::vector<std::int64_t> labels);

    sdk::Font font;
    sdk::Color textColor;
    sdk::EdgeInsets insets;
    sdk::Size minimumSize;
    std::vector<std::int64_t> labels;
    sdk::Color cycleColor;
    sdk::Size shadowOffset{0, 4};
    double labelPadding = 5;
    std::optional<std::string> cycleLabel;
    std::optional<std::string> label;
    sdk::Size labelSize;

    void configure(sdk::Color cycleColor) { this->cycleColor = cycleColor; }
    void refreshContent(const ChartDataEntry& entry, const Highlight& highlight) override;
    sdk::Point offsetForDrawing(sdk::Point point) override;
    void draw(GraphicsContext* context, sdk::Point point) override;
    void setLabel(const std::string& text, double cycle);
};

// MARK: the card

class PointsExtractGraphicView : public sdk::View, public ViewConfiguration {
public:
    PointsExtractGraphicView() = default;
    static std::shared_ptr<PointsExtractGraphicView> make();

    std::shared_ptr<sdk::View> cardView;
    std::shared_ptr<sdk::View> headerView;
    std::shared_ptr<CircleIconView> extractIcon;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<LineChartView> lineChartView;
    std::shared_ptr<sdk::Label> subtitleLabel;
    std::vector<PointsHistory> pointsHistory;
    std::vector<ChartDataEntry> chartData;
    std::shared_ptr<BalloonMarker> marker;

    void configure(const std::vector<PointsHistory>& pointsHistory);
    void configure(ConsultantLevel level);

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    void createViews();
};

}  // namespace ZKDevelopment
