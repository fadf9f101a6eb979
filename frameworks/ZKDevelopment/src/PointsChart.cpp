// PointsChart.cpp — the chart model, the cycle formatter, the balloon and the chart card.
#include "PointsChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sdk/ui/Gestures.h>
#include <sdk/ui/Layer.h>

#include <VizDS/VizDS.h>

#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

// MARK: chart model

std::optional<ChartDataEntry> LineChartDataSet::entryForX(double x) const {
    // A strict comparison keeps the earlier entry on a tie: between x 1 and 2, a search for 1.5
    // gives the entry at 1. An empty set gives nullopt, which highlightValue reads as nothing to
    // select.
    std::optional<ChartDataEntry> best;
    for (const auto& e : entries) {
        if (!best || std::abs(e.x - x) < std::abs(best->x - x)) best = e;
    }
    return best;
}

// One text per axis position, blank ones included, so that layoutSubviews can walk the list and
// the positions in step. Minimum 0, maximum 4 and granularity 1 give five texts.
std::vector<std::string> XAxis::labels() const {
    std::vector<std::string> out;
    // A granularity of zero or less would never move the loop towards its end, so it yields no
    // labels, as do a missing bound and a missing formatter.
    if (!axisMinimum || !axisMaximum || granularity <= 0 || !valueFormatter) return out;
    // The small tolerance keeps the last label when repeated additions of a fractional step land a
    // hair above the maximum.
    for (double v = *axisMinimum; v <= *axisMaximum + 1e-9; v += granularity) {
        out.push_back(valueFormatter->stringForValue(v, *this));
    }
    return out;
}

// The tap handler is attached here rather than in the constructor because it needs a weak pointer
// to the finished shared object. The handler belongs to a recognizer given to the chart, so a
// strong capture would tie the two together in a cycle.
std::shared_ptr<LineChartView> LineChartView::make() {
    auto chart = std::make_shared<LineChartView>();
    std::weak_ptr<LineChartView> weak = chart;
    chart->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& tap) {
        auto self = weak.lock();
        if (!self) return;
        const auto plot = self->contentRect();
        const double xmin = self->xAxis.axisMinimum.value_or(0);
        // The span is kept at one or more, the same floor that pixelFor uses, so both conversions
        // agree on a flat or unset axis.
        const double xmax = std::max(xmin + 1, self->xAxis.axisMaximum.value_or(xmin + 1));
        if (plot.size.width <= 0) return;
        // The inverse of pixelFor along x. With a plot starting at 40, 300 wide, and an axis from
        // 0 to 4, a tap at 190 gives 150 / 300 * 4 = 2. A tap beside the plot gives a value beyond
        // the axis, which still resolves to the nearest entry.
        self->highlightValue(xmin + (tap.location().x - plot.origin.x) / plot.size.width * (xmax - xmin));
    }));
    return chart;
}

LineChartView::LineChartView() { accessibilityIdentifier = "pointsChart"; }

// Snaps x to the nearest entry and stores that entry's own coordinates, so band and balloon sit on
// a data point and not under the finger. Without data or entries it returns false and leaves the
// former highlight as it was.
bool LineChartView::highlightValue(double x) {
    if (!data) return false;
    const auto entry = data->entryForX(x);
    if (!entry) return false;
    highlighted_ = Highlight{entry->x, entry->y};
    // The marker takes its texts and size from the entry here, before the layout that draws it;
    // BalloonMarker::draw does nothing until it has both texts.
    if (marker) marker->refreshContent(*entry, *highlighted_);
    setNeedsLayout();
    return true;
}

// The area left for the curve once the insets have made room for the axis labels. Sizes stop at
// zero, so a view smaller than its insets gives an empty plot, which layoutSubviews and the tap
// handler test for.
sdk::Rect LineChartView::contentRect() const {
    const auto b = bounds();
    return sdk::Rect{plotInsets.left, plotInsets.top, std::max(0.0, b.size.width - plotInsets.left - plotInsets.right),
                     std::max(0.0, b.size.height - plotInsets.top - plotInsets.bottom)};
}

// Picks a round distance between grid lines: a quarter of the largest value, raised to the next 1,
// 2, 5 or 10 times a power of ten. For 230 the quarter is 57.5 and the power 10; 10, 20 and 50 are
// too small, so the step is 100.
double LineChartView::valueAxisStep() const {
    double largest = 0;
    if (data) {
        for (const auto& e : data->entries) largest = std::max(largest, e.y);
    }
    // Without a positive value there is no logarithm to take, so the step falls back to 1.
    if (largest <= 0) return 1;
    const double rough = largest / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        // The floor of 1 keeps the "%.0f" labels distinct. A largest value of 2 would otherwise
        // give a step of 0.5 and print neighbouring lines with the same number.
        if (m * power >= rough) return std::max(1.0, m * power);
    }
    return std::max(1.0, 10 * power);
}

// Rounds the largest value up to a whole number of steps above the minimum, so the top grid line
// closes the plot: 230 with a step of 100 gives 300.
double LineChartView::valueAxisMaximum() const {
    const double ymin = leftAxis.axisMinimum.value_or(0);
    double largest = ymin;
    if (data) {
        for (const auto& e : data->entries) largest = std::max(largest, e.y);
    }
    const double step = valueAxisStep();
    const double top = ymin + std::ceil((largest - ymin) / step) * step;
    // With no value above the minimum the axis still spans one step, which keeps the division by
    // ymax - ymin in pixelFor away from zero.
    return top > ymin ? top : ymin + step;
}

// Maps axis values to points in the chart's own coordinates. Grid, labels, curve, band and balloon
// all go through it, so they stay aligned. In a plot at (40, 10) of 300 by 200, with x from 0 to 4
// and y from 0 to 300, the entry (1, 150) lands at (115, 110).
sdk::Point LineChartView::pixelFor(const ChartDataEntry& entry) const {
    const auto plot = contentRect();
    double xmin = xAxis.axisMinimum.value_or(0);
    double xmax = xAxis.axisMaximum.value_or(xmin + 1);
    const double ymin = leftAxis.axisMinimum.value_or(0);
    const double ymax = valueAxisMaximum();
    if (xmax <= xmin) xmax = xmin + 1;
    // The y term is subtracted from the bottom edge because view coordinates grow downwards while
    // values grow upwards.
    return sdk::Point{plot.origin.x + (entry.x - xmin) / (xmax - xmin) * plot.size.width,
                      plot.origin.y + plot.size.height - (entry.y - ymin) / (ymax - ymin) * plot.size.height};
}

void LineChartView::drawMarker(GraphicsContext* context) const {
    if (!highlighted_ || !marker) return;
    marker->draw(context, pixelFor(ChartDataEntry{highlighted_->x, highlighted_->y}));
}

// Joins the entries in pixel space, with straight segments or cubic ones according to the mode. No
// entries give an empty path, and a single entry gives a lone move that strokes nothing.
sdk::BezierPath LineChartView::linePath() const {
    sdk::BezierPath path;
    if (!data || data->entries.empty()) return path;
    std::vector<sdk::Point> points;
    for (const auto& e : data->entries) points.push_back(pixelFor(e));
    path.moveTo(points[0]);
    const double k = data->cubicIntensity;
    for (std::size_t j = 1; j < points.size(); ++j) {
        const auto& prev = points[j - 1];
        const auto& cur = points[j];
        if (data->mode != LineChartDataSet::Mode::cubicBezier) {
            path.addLineTo(cur);
            continue;
        }
        // The first and last points have no outer neighbour, so the end of the segment itself
        // stands in for it and the indexes stay in range.
        const auto& prevPrev = points[j >= 2 ? j - 2 : 0];
        const auto& next = points[std::min(j + 1, points.size() - 1)];
        // Each control point follows the line between the neighbours of its end, scaled by k. For
        // (0,0), (10,10), (20,0) and k = 0.1 the first segment gets c1 = (1,1) and c2 = (8,10).
        // The next segment leaves (10,10) with the same tangent, so the curve has no corner there.
        const sdk::Point c1{prev.x + (cur.x - prevPrev.x) * k, prev.y + (cur.y - prevPrev.y) * k};
        const sdk::Point c2{cur.x - (next.x - prev.x) * k, cur.y - (next.y - prev.y) * k};
        path.addCurveTo(cur, c1, c2);
    }
    return path;
}

// Takes down what the last layout pass added, both layers and subviews, and drops the references.
// A new kind of drawn element must be removed here too, or copies pile up with each layout.
void LineChartView::clearDrawing() {
    for (auto* layers : {&circles_, &grid_})
        for (const auto& l : *layers) l->removeFromSuperlayer();
    circles_.clear();
    grid_.clear();
    for (auto* l : {&line_, &highlight_})
        if (*l) {
            (*l)->removeFromSuperlayer();
            l->reset();
        }
    for (auto* labels : {&xLabels_, &yLabels_, &balloonLabels_})
        for (const auto& l : *labels) l->removeFromSuperview();
    xLabels_.clear();
    yLabels_.clear();
    balloonLabels_.clear();
    if (balloon_) balloon_->removeFromSuperview();
    balloon_.reset();
}

namespace {
std::shared_ptr<sdk::Label> chartLabel(const std::string& text, const sdk::Font& font, sdk::Color color,
                                       sdk::TextAlignment alignment, sdk::Rect frame) {
    auto label = std::make_shared<sdk::Label>();
    label->setText(text);
    label->font = font;
    label->textColor = color;
    label->textAlignment = alignment;
    label->setFrame(frame);
    return label;
}

std::shared_ptr<sdk::ShapeLayer> shape(const sdk::BezierPath& path, std::optional<sdk::Color> fill,
                                       std::optional<sdk::Color> stroke, double lineWidth) {
    auto layer = sdk::ShapeLayer::make();
    layer->path = path;
    layer->fillColor = fill;
    layer->strokeColor = stroke;
    layer->lineWidth = lineWidth;
    return layer;
}
}  // namespace

// Rebuilds the whole drawing from the current data, axes and highlight. Layers and views stack in
// the order they are added, so the order of the sections below decides what covers what.
void LineChartView::layoutSubviews() {
    sdk::View::layoutSubviews();
    clearDrawing();
    const auto plot = contentRect();
    // Tested after the clearing, so a chart that has shrunk to nothing keeps no stale drawing.
    if (plot.size.width <= 0 || plot.size.height <= 0) return;
    // The value axis: grid lines and their values.
    const double ymin = leftAxis.axisMinimum.value_or(0);
    const double step = valueAxisStep();
    const double ymax = valueAxisMaximum();
    // Half a step of slack lets the top line through despite rounding: a maximum of 300 with a
    // step of 100 runs to 350 and draws 0, 100, 200 and 300.
    for (double v = ymin; v <= ymax + step / 2; v += step) {
        const double y = pixelFor({0, v}).y;
        if (leftAxis.enabled && leftAxis.drawGridLinesEnabled) {
            sdk::BezierPath grid;
            grid.moveTo({plot.origin.x, y});
            grid.addLineTo({plot.origin.x + plot.size.width, y});
            grid_.push_back(shape(grid, std::nullopt, leftAxis.gridColor, leftAxis.gridLineWidth));
            layer()->addSublayer(grid_.back());
        }
        if (leftAxis.enabled) {
            char text[32];
            std::snprintf(text, sizeof text, "%.0f", v);
            yLabels_.push_back(chartLabel(text, leftAxis.labelFont, leftAxis.labelTextColor, sdk::TextAlignment::right,
                                          {0, y - 7, plot.origin.x - 4, 14}));
            addSubview(yLabels_.back());
        }
    }
    // The cycle labels under the plot.
    if (xAxis.enabled && xAxis.axisMinimum && xAxis.axisMaximum) {
        const auto texts = xAxis.labels();
        double v = *xAxis.axisMinimum;
        // The width of one label: a plot 300 wide over an axis from 0 to 4 gives each position 75
        // points, centred on its x.
        const double slot = plot.size.width / std::max(1.0, *xAxis.axisMaximum - *xAxis.axisMinimum) * xAxis.granularity;
        for (const auto& text : texts) {
            const double x = pixelFor({v, ymin}).x;
            // The position advances before the blank test, because skipped texts still occupy a
            // place on the axis.
            v += xAxis.granularity;
            if (text.empty()) continue;
            xLabels_.push_back(chartLabel(text, xAxis.labelFont, xAxis.labelTextColor, sdk::TextAlignment::center,
                                          {x - slot / 2, plot.origin.y + plot.size.height + 4, slot, 16}));
            addSubview(xLabels_.back());
        }
    }
    if (!data) return;
    // The band of the highlighted value, under the line.
    if (highlighted_ && data->drawVerticalHighlightIndicatorEnabled) {
        // A filled rectangle centred on the value: a width of 32 reaches 16 points to either side,
        // over the full height of the plot.
        const double x = pixelFor({highlighted_->x, highlighted_->y}).x;
        highlight_ = shape(sdk::BezierPath::rect({x - data->highlightLineWidth / 2, plot.origin.y, data->highlightLineWidth,
                                                   plot.size.height}),
                           data->highlightColor, std::nullopt, 0);
        layer()->addSublayer(highlight_);
    }
    const auto lineColor = data->colors.empty() ? VizDS::VizColors::primary() : data->colors.front();
    line_ = shape(linePath(), std::nullopt, lineColor, data->lineWidth);
    line_->lineCap = sdk::ShapeLayer::LineCap::round;
    line_->lineJoin = sdk::ShapeLayer::LineJoin::round;
    layer()->addSublayer(line_);
    if (data->drawCirclesEnabled) {
        const auto circleColor = data->circleColors.empty() ? lineColor : data->circleColors.front();
        for (const auto& e : data->entries) {
            const auto p = pixelFor(e);
            const double r = data->circleRadius, hole = data->circleHoleRadius;
            // A ring is made of two discs, the coloured one first and a white one on top: radius 5
            // with a hole of 3 leaves a rim of 2.
            circles_.push_back(shape(sdk::BezierPath::ovalIn({p.x - r, p.y - r, 2 * r, 2 * r}), circleColor, std::nullopt, 0));
            layer()->addSublayer(circles_.back());
            if (hole > 0) {
                circles_.push_back(shape(sdk::BezierPath::ovalIn({p.x - hole, p.y - hole, 2 * hole, 2 * hole}),
                                         sdk::Color::whiteColor(), std::nullopt, 0));
                layer()->addSublayer(circles_.back());
            }
        }
    }
    // The balloon, over everything.
    GraphicsContext context;
    // The marker paints nothing itself; it records fills and texts in the context, which the loops
    // below turn into views in the chart's coordinates.
    drawMarker(&context);
    for (const auto& fill : context.fills) {
        // One member is enough for clearDrawing to find the balloon because BalloonMarker::draw
        // records a single fill.
        balloon_ = std::make_shared<sdk::View>(fill.rect);
        balloon_->setBackgroundColor(fill.color);
        balloon_->setCornerRadius(fill.cornerRadius);
        // The shadow's transparency is passed as a separate opacity, so the colour itself is made
        // opaque; otherwise the alpha would count twice.
        balloon_->setShadow(fill.shadowColor.withAlphaComponent(1), fill.shadowColor.alpha, fill.shadowOffset,
                            fill.shadowBlur);
        balloon_->accessibilityIdentifier = "pointsChart.balloon";
        addSubview(balloon_);
    }
    for (const auto& text : context.texts) {
        // Each text is written from the top of its rectangle.
        const double height = measureText(text.text, text.font).height;
        balloonLabels_.push_back(chartLabel(text.text, text.font, text.color, text.alignment,
                                            {text.rect.origin.x, text.rect.origin.y, text.rect.size.width, height}));
        addSubview(balloonLabels_.back());
    }
}

// A text form of the plotted entries with coordinates cut to whole numbers, such as "chart (1,120)
// (2,80)"; without data it is just "chart".
std::string LineChartView::describedText() const {
    std::string out = "chart";
    if (data) {
        for (const auto& e : data->entries) {
            out += " (" + std::to_string(static_cast<long long>(e.x)) + "," +
                   std::to_string(static_cast<long long>(e.y)) + ")";
        }
    }
    return out;
}

// MARK: formatter and marker

std::string cycleNumberText(std::int64_t n) {
    char buf[32];
    // Pads to two digits except for zero: 5 becomes "05", 12 stays "12" and 0 stays "0".
    std::snprintf(buf, sizeof buf, n != 0 ? "%02lld" : "%lld", static_cast<long long>(n));
    return buf;
}

std::string CustomFormatter::stringForValue(double value, const AxisBase&) const {
    const auto i = static_cast<long long>(value);
    // Axis positions count from 1 while the vector counts from 0. With labels 3, 4 and 5, position
    // 1 gives "03", and positions 0 and 4 give an empty text, which the chart leaves undrawn.
    if (i < 1 || i > static_cast<long long>(labels.size())) return {};
    return cycleNumberText(labels[static_cast<std::size_t>(i - 1)]);
}

sdk::Size measureText(const std::string& text, const sdk::Font& font) {
    // Measures through an off-screen label with no line limit, so the result follows the same text
    // layout as the labels that are shown.
    sdk::Label probe;
    probe.font = font;
    probe.numberOfLines = 0;
    probe.setText(text);
    return probe.intrinsicContentSize();
}

BalloonMarker::BalloonMarker(sdk::Color, sdk::Font font, sdk::Color textColor, sdk::EdgeInsets insets,
                             std::vector<std::int64_t> labels)
    : font(std::move(font)), textColor(textColor), insets(insets), labels(std::move(labels)),
      cycleColor(C::primary()) {}

void BalloonMarker::refreshContent(const ChartDataEntry& entry, const Highlight&) {
    setLabel(std::to_string(static_cast<long long>(entry.y)) + " pts", entry.x);
}

void BalloonMarker::setLabel(const std::string& text, double cycle) {
    // The value passed in is the entry's position on the axis, not a cycle number: position 2 with
    // labels 10, 11 and 12 reads "Ciclo 11".
    const long long index = static_cast<long long>(cycle) - 1;
    if (index >= 0 && index < static_cast<long long>(labels.size())) {
        cycleLabel = "Ciclo " + cycleNumberText(labels[static_cast<std::size_t>(index)]);
    }
    label = text;
    labelSize = label ? measureText(*label, font) : sdk::Size{0, 0};
    const sdk::Size cycleSize = cycleLabel ? measureText(*cycleLabel, font) : sdk::Size{0, 0};
    // The cycle text is measured in the marker's font but drawn at 16 points, so its width is
    // enlarged. With the 12-point font that the card passes, the ratio is about 1.33, which 1.5
    // covers.
    size.width = std::max(minimumSize.width, cycleSize.width * 1.5 + insets.left + insets.right);
    size.height = std::max(minimumSize.height, cycleSize.height + labelSize.height + insets.top + insets.bottom);
}

// Returns the shift that keeps the balloon inside the chart; its resting place is centred on the
// point with its bottom edge at the point. Size must already be set by setLabel.
sdk::Point BalloonMarker::offsetForDrawing(sdk::Point point) {
    constexpr double margin = 8;
    sdk::Point o = offset;
    const double w = size.width, h = size.height;
    // The marker refers to its chart weakly, since the chart holds the marker. Once the chart is
    // gone, the right and bottom limits are skipped.
    const auto chart = chartView.lock();
    const double originX = point.x - w / 2;
    if (o.x + originX < 0) {
        // Leaves the left edge at the margin: for a width of 80 and a point at x = 20, originX is
        // -20 and the shift 28, so the balloon starts at 20 + 28 - 40 = 8.
        o.x = margin - originX;
    } else if (chart && o.x + w + originX > chart->bounds().size.width) {
        o.x = chart->bounds().size.width - originX - w - margin;
    }
    const double originY = point.y - h;
    if (o.y + originY < 0) {
        // With no room above, the balloon flips below the point: a height of 50 gives a shift of
        // 58, placing the top edge 8 under the point.
        o.y = h + margin;
    } else if (chart && o.y + h + originY > chart->bounds().size.height) {
        o.y = chart->bounds().size.height - originY - h - margin;
    }
    return o;
}

void BalloonMarker::draw(GraphicsContext* context, sdk::Point point) {
    if (!label || !cycleLabel || context == nullptr) return;
    const auto o = offsetForDrawing(point);
    const double w = size.width, h = size.height;
    const sdk::Rect rect{point.x + o.x - w / 2, point.y + o.y - h, w, h};
    context->fills.push_back({rect, 10, sdk::Color::whiteColor(), shadowOffset, 6,
                              sdk::Color::black().withAlphaComponent(0.1)});
    const double d = labelPadding;
    const sdk::Rect cycleRect{rect.origin.x + d, rect.origin.y + 2 * d, rect.size.width - d, rect.size.height - 2 * d};
    context->texts.push_back({*cycleLabel, cycleRect, sdk::Font::systemFont(16), cycleColor,
                              sdk::TextAlignment::center});
    // The points line starts halfway down the cycle rectangle. With a height of 60 and a padding
    // of 5, the cycle text starts 10 below the top and the points text 35. The rectangles overlap,
    // but the chart uses just their origin and width and measures the height from the text.
    const sdk::Rect pointsRect{rect.origin.x + d, cycleRect.origin.y + cycleRect.size.height / 2,
                               rect.size.width - d, rect.size.height - 2 * d};
    context->texts.push_back({*label, pointsRect, font, sdk::Color::black(), sdk::TextAlignment::center});
}

// MARK: the card

std::shared_ptr<PointsExtractGraphicView> PointsExtractGraphicView::make() {
    auto v = std::make_shared<PointsExtractGraphicView>();
    // The order matters: configure writes to lineChartView, so the views must exist first, and the
    // constraints link views that must already share a hierarchy. The empty history gives the
    // chart its axes, formatter and marker before real data arrives.
    v->createViews();
    v->configure(std::vector<PointsHistory>{});
    v->buildViewHierarchy();
    v->setupConstraints();
    v->configureViews();
    return v;
}

void PointsExtractGraphicView::createViews() {
    cardView = std::make_shared<sdk::View>();
    ds::applyElevation(*cardView, 4);
    headerView = std::make_shared<sdk::View>();
    extractIcon = CircleIconView::make();
    extractIcon->dsIconView->icon = ds::icon(173);
    extractIcon->iconView->setHidden(true);
    extractIcon->setBackgroundColor(sdk::Color::clear());
    extractIcon->setTint(C::highEmphasis());
    extractIcon->setCornerRadius(VizDS::VizSizes::semi / 2);
    extractIcon->setClipsToBounds(true);
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->font = ds::font(6);
    titleLabel->textColor = C::highEmphasis();
    titleLabel->numberOfLines = 2;
    titleLabel->setText(localized("pointsExtract.pointsHistory.title", "Histórico de Puntos"));
    lineChartView = LineChartView::make();
    lineChartView->pinchZoomEnabled = false;
    lineChartView->doubleTapToZoomEnabled = false;
    subtitleLabel = std::make_shared<sdk::Label>();
    subtitleLabel->setText("Ciclos");
    subtitleLabel->textColor = C::mediumEmphasis();
    subtitleLabel->textAlignment = sdk::TextAlignment::center;
    subtitleLabel->font = sdk::Font::systemFont(12);
}

void PointsExtractGraphicView::buildViewHierarchy() {
    addSubview(cardView);
    cardView->addSubview(headerView);
    headerView->addSubview(extractIcon);
    headerView->addSubview(titleLabel);
    cardView->addSubview(lineChartView);
    cardView->addSubview(subtitleLabel);
}

void PointsExtractGraphicView::setupConstraints() {
    anchor(*cardView, {.top = topAnchor(), .bottom = bottomAnchor(), .leading = leadingAnchor(),
                       .paddingLeft = S::small, .trailing = trailingAnchor(), .paddingRight = S::small});
    anchor(*headerView, {.top = cardView->topAnchor(), .leading = cardView->leadingAnchor(),
                         .trailing = cardView->trailingAnchor(), .height = 48});
    anchor(*extractIcon, {.leading = headerView->leadingAnchor(), .paddingLeft = S::small, .width = 32, .height = 32});
    anchorCenter(*extractIcon, {.centerY = headerView->centerYAnchor()});
    extractIcon->setIconSize(22);
    anchor(*titleLabel, {.top = headerView->topAnchor(), .bottom = headerView->bottomAnchor(),
                         .leading = extractIcon->trailingAnchor(), .paddingLeft = S::small,
                         .trailing = headerView->trailingAnchor(), .paddingRight = S::small});
    // Header, chart and subtitle form an unbroken vertical chain, so the fixed heights of 48 and
    // 300 plus the subtitle and gaps determine the card's height. The gap between chart and
    // subtitle is stated from both sides and must be changed in both.
    anchor(*lineChartView, {.top = headerView->bottomAnchor(), .paddingTop = S::small,
                            .bottom = subtitleLabel->topAnchor(), .paddingBottom = S::tiny,
                            .leading = cardView->leadingAnchor(), .paddingLeft = S::small,
                            .trailing = cardView->trailingAnchor(), .paddingRight = S::small, .height = 300});
    anchor(*subtitleLabel, {.top = lineChartView->bottomAnchor(), .paddingTop = S::tiny,
                            .bottom = cardView->bottomAnchor(), .paddingBottom = S::small});
    anchorCenter(*subtitleLabel, {.centerX = cardView->centerXAnchor()});
}

void PointsExtractGraphicView::configureViews() {
    cardView->setBackgroundColor(C::surface());
    setCornerRadius(4);
    // Limits the rounding to the two lower corners, leaving the top edge square.
    layer()->maskedCorners = sdk::Layer::minXMaxY | sdk::Layer::maxXMaxY;
    ds::applyElevation(*cardView, 1);
}

// Replaces data, axis range, formatter and marker together. It also puts the colours back to
// primary, so the overload taking a level has to be called again after it to restore the level's
// colours.
void PointsExtractGraphicView::configure(const std::vector<PointsHistory>& history) {
    pointsHistory = history;
    chartData.clear();
    std::vector<std::int64_t> cycles;
    for (std::size_t i = 0; i < history.size(); ++i) {
        cycles.push_back(history[i].cycle);
        if (history[i].points) {
            // The x is the place in the history counted from 1. A cycle without points adds no
            // entry but keeps its place in cycles, so x - 1 still finds the right cycle number:
            // with the second of three missing, the entries sit at 1 and 3.
            chartData.push_back({static_cast<double>(i + 1), static_cast<double>(*history[i].points)});
        }
    }
    LineChartDataSet set(chartData, "Ciclos");
    set.colors = {C::primary()};
    set.lineWidth = 2;
    set.mode = LineChartDataSet::Mode::cubicBezier;
    set.cubicIntensity = 0.1;
    set.drawCirclesEnabled = true;
    set.circleRadius = 5;
    set.circleHoleRadius = 3;
    set.circleColors = {C::primary()};
    set.drawValuesEnabled = false;
    set.highlightLineWidth = 32;
    set.highlightColor = C::primary().withAlphaComponent(0.2);
    set.drawHorizontalHighlightIndicatorEnabled = false;

    auto& chart = *lineChartView;
    chart.data = std::move(set);
    chart.leftAxis.gridColor = C::mediumEmphasis();
    chart.leftAxis.gridLineWidth = 0.1;
    chart.leftAxis.axisLineColor = sdk::Color::clear();
    chart.leftAxis.labelTextColor = C::mediumEmphasis();
    chart.leftAxis.axisMinimum = 0;
    chart.rightAxis.enabled = false;
    chart.xAxis.drawGridLinesEnabled = false;
    chart.xAxis.granularity = 1;
    chart.xAxis.axisMinimum = 0;
    // Leaves a blank position before the first entry and after the last: three cycles that all
    // have points give an axis from 0 to 4, with unlabelled ends.
    chart.xAxis.axisMaximum = static_cast<double>(chartData.size()) + 1;
    chart.xAxis.labelCount = static_cast<int>(chartData.size()) + 2;
    chart.xAxis.forceLabelsEnabled = true;
    chart.xAxis.labelPosition = XAxis::LabelPosition::bottom;
    chart.xAxis.labelFont = ds::font(11);
    chart.xAxis.labelTextColor = C::mediumEmphasis();
    // Formatter and marker receive the same cycle list, so the axis label and the balloon name a
    // position alike.
    chart.xAxis.valueFormatter = std::make_shared<CustomFormatter>(cycles);
    chart.legend.enabled = false;

    marker = std::make_shared<BalloonMarker>(C::surface(), sdk::Font::systemFont(12), sdk::Color::whiteColor(),
                                             sdk::EdgeInsets{8, 8, 20, 8}, cycles);
    marker->chartView = lineChartView;
    chart.marker = marker;
    // A highlight belongs to the data it was made for.
    chart.clearHighlight();
    chart.setNeedsLayout();
}

void PointsExtractGraphicView::configure(ConsultantLevel level) {
    headerView->setBackgroundColor(consultantLevel::darkColor(level).withAlphaComponent(0.1));
    extractIcon->setBackgroundColor(consultantLevel::darkColor(level).withAlphaComponent(0.25));
    const auto light = consultantLevel::lightColor(level);
    // Recolours the current set in place, keeping its entries and the highlight. The new colours
    // show after the layout requested below, since the layers copy them when they are built.
    if (lineChartView->data) {
        lineChartView->data->colors = {light};
        lineChartView->data->circleColors = {light};
        lineChartView->data->highlightColor = light.withAlphaComponent(0.2);
    }
    if (marker) marker->configure(light);
    lineChartView->setNeedsLayout();
}

}  // namespace ZKDevelopment
