// PointsChart.cpp — the chart model, the cycle formatter, the balloon and the chart card.
#include "PointsChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <VizDS/VizDS.h>

#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

// MARK: chart model

std::optional<ChartDataEntry> LineChartDataSet::entryForX(double x) const {
    std::optional<ChartDataEntry> best;
    for (const auto& e : entries) {
        if (!best || std::abs(e.x - x) < std::abs(best->x - x)) best = e;
    }
    return best;
}

std::vector<std::string> XAxis::labels() const {
    std::vector<std::string> out;
    if (!axisMinimum || !axisMaximum || granularity <= 0 || !valueFormatter) return out;
    for (double v = *axisMinimum; v <= *axisMaximum + 1e-9; v += granularity) {
        out.push_back(valueFormatter->stringForValue(v, *this));
    }
    return out;
}

LineChartView::LineChartView() { accessibilityIdentifier = "pointsChart"; }

bool LineChartView::highlightValue(double x) {
    if (!data) return false;
    const auto entry = data->entryForX(x);
    if (!entry) return false;
    highlighted_ = Highlight{entry->x, entry->y};
    if (marker) marker->refreshContent(*entry, *highlighted_);
    return true;
}

sdk::Point LineChartView::pixelFor(const ChartDataEntry& entry) const {
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    double xmin = xAxis.axisMinimum.value_or(0);
    double xmax = xAxis.axisMaximum.value_or(xmin + 1);
    double ymin = leftAxis.axisMinimum.value_or(0);
    double ymax = ymin;
    if (data) {
        for (const auto& e : data->entries) ymax = std::max(ymax, e.y);
    }
    if (ymax <= ymin) ymax = ymin + 1;
    if (xmax <= xmin) xmax = xmin + 1;
    return sdk::Point{(entry.x - xmin) / (xmax - xmin) * w, h - (entry.y - ymin) / (ymax - ymin) * h};
}

void LineChartView::drawMarker(GraphicsContext* context) const {
    if (!highlighted_ || !marker) return;
    marker->draw(context, pixelFor(ChartDataEntry{highlighted_->x, highlighted_->y}));
}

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
    std::snprintf(buf, sizeof buf, n != 0 ? "%02lld" : "%lld", static_cast<long long>(n));
    return buf;
}

std::string CustomFormatter::stringForValue(double value, const AxisBase&) const {
    const auto i = static_cast<long long>(value);
    if (i < 1 || i > static_cast<long long>(labels.size())) return {};
    return cycleNumberText(labels[static_cast<std::size_t>(i - 1)]);
}

sdk::Size measureText(const std::string& text, const sdk::Font& font) {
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
    const long long index = static_cast<long long>(cycle) - 1;
    if (index >= 0 && index < static_cast<long long>(labels.size())) {
        cycleLabel = "Ciclo " + cycleNumberText(labels[static_cast<std::size_t>(index)]);
    }
    label = text;
    labelSize = label ? measureText(*label, font) : sdk::Size{0, 0};
    const sdk::Size cycleSize = cycleLabel ? measureText(*cycleLabel, font) : sdk::Size{0, 0};
    size.width = std::max(minimumSize.width, cycleSize.width * 1.5 + insets.left + insets.right);
    size.height = std::max(minimumSize.height, cycleSize.height + labelSize.height + insets.top + insets.bottom);
}

sdk::Point BalloonMarker::offsetForDrawing(sdk::Point point) {
    constexpr double margin = 8;
    sdk::Point o = offset;
    const double w = size.width, h = size.height;
    const auto chart = chartView.lock();
    const double originX = point.x - w / 2;
    if (o.x + originX < 0) {
        o.x = margin - originX;
    } else if (chart && o.x + w + originX > chart->bounds().size.width) {
        o.x = chart->bounds().size.width - originX - w - margin;
    }
    const double originY = point.y - h;
    if (o.y + originY < 0) {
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
    const sdk::Rect pointsRect{rect.origin.x + d, cycleRect.origin.y + cycleRect.size.height / 2,
                               rect.size.width - d, rect.size.height - 2 * d};
    context->texts.push_back({*label, pointsRect, font, sdk::Color::black(), sdk::TextAlignment::center});
}

// MARK: the card

std::shared_ptr<PointsExtractGraphicView> PointsExtractGraphicView::make() {
    auto v = std::make_shared<PointsExtractGraphicView>();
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
    lineChartView = std::make_shared<LineChartView>();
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
    layer()->maskedCorners = sdk::Layer::minXMaxY | sdk::Layer::maxXMaxY;
    ds::applyElevation(*cardView, 1);
}

void PointsExtractGraphicView::configure(const std::vector<PointsHistory>& history) {
    pointsHistory = history;
    chartData.clear();
    std::vector<std::int64_t> cycles;
    for (std::size_t i = 0; i < history.size(); ++i) {
        cycles.push_back(history[i].cycle);
        if (history[i].points) {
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
    chart.xAxis.axisMaximum = static_cast<double>(chartData.size()) + 1;
    chart.xAxis.labelCount = static_cast<int>(chartData.size()) + 2;
    chart.xAxis.forceLabelsEnabled = true;
    chart.xAxis.labelPosition = XAxis::LabelPosition::bottom;
    chart.xAxis.labelFont = ds::font(11);
    chart.xAxis.labelTextColor = C::mediumEmphasis();
    chart.xAxis.valueFormatter = std::make_shared<CustomFormatter>(cycles);
    chart.legend.enabled = false;

    marker = std::make_shared<BalloonMarker>(C::surface(), sdk::Font::systemFont(12), sdk::Color::whiteColor(),
                                             sdk::EdgeInsets{8, 8, 20, 8}, cycles);
    marker->chartView = lineChartView;
    chart.marker = marker;
    // A highlight belongs to the data it was made for.
    chart.clearHighlight();
}

void PointsExtractGraphicView::configure(ConsultantLevel level) {
    headerView->setBackgroundColor(consultantLevel::darkColor(level).withAlphaComponent(0.1));
    extractIcon->setBackgroundColor(consultantLevel::darkColor(level).withAlphaComponent(0.25));
    const auto light = consultantLevel::lightColor(level);
    if (lineChartView->data) {
        lineChartView->data->colors = {light};
        lineChartView->data->circleColors = {light};
        lineChartView->data->highlightColor = light.withAlphaComponent(0.2);
    }
    if (marker) marker->configure(light);
}

}  // namespace ZKDevelopment
