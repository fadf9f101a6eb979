// ZVMultiplierTableView.cpp — the large and small multiplier grids.
#include "features/indicators/ZVMultiplierTableView.h"

#include <algorithm>

#include "platform/uikit/Gradients.h"

namespace Zadovov {

namespace {

// Draws the multiplier points as a grid of labels over horizontal gradient bands, in a 4 x 4 and a
// 2 x 2 form. The first configure builds the views, and each call then sets texts, frames and
// gradients anew, so it can be repeated whenever the size changes. Bands are created before the
// labels and the labels are raised again after placing, which keeps the figures on top. Both forms
// list their bands in the base class, whose destructor takes the gradients off.
std::shared_ptr<sdk::Label> makeLabel(sdk::View& parent, double size, bool bold) {
    auto label = std::make_shared<sdk::Label>();
    label->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
    label->textAlignment = sdk::TextAlignment::center;
    label->textColor = sdk::Color::hex("#333333");
    parent.addSubview(label);
    return label;
}

std::shared_ptr<sdk::View> makeBand(sdk::View& parent) {
    auto band = std::make_shared<sdk::View>();
    parent.addSubview(band);
    return band;
}

// A place outside the given points yields an empty text, while a real zero yields "0". The row is
// tested first, so a short list is never indexed past its end: with 2 x 2 points, row 2 stops at
// the first test.
std::string point(const MetricContainer& metrics, std::size_t row, std::size_t column) {
    if (row >= metrics.points.size() || column >= metrics.points[row].size()) return {};
    return std::to_string(metrics.points[row][column]);
}

// Configure comes back to the same band with each call, so the previous gradient is taken off
// before the new one is set.
void applyGradient(sdk::View& view, ViewGradient gradient) {
    removeGradient(view);
    setGradient(view, std::move(gradient));
}

}  // namespace

// When this runs, the derived class's own band pointers are already gone; the list in the base
// still holds the bands, so they can be reached here. Entries must not be null. The list is empty
// if the table was never configured.
ZVMultiplierTableView::~ZVMultiplierTableView() {
    for (auto& band : gradients_) removeGradient(*band);
}

// The views are built on first use: a view gains subviews only once it is owned.
ZVLargeMultiplierTableView::ZVLargeMultiplierTableView() = default;

void ZVLargeMultiplierTableView::build() {
    // The first band doubles as the mark that everything is built, so later calls add no second
    // set of views.
    if (firstGradient) return;
    firstGradient = makeBand(*this);
    secondGradient = makeBand(*this);
    thirdGradient = makeBand(*this);
    fourthGradient = makeBand(*this);
    // A band left out of this list would miss both the clearing in configure and the gradient
    // removal in the destructor.
    gradients_ = {firstGradient, secondGradient, thirdGradient, fourthGradient};
    firstTopValue = makeLabel(*this, 11, false);
    secondTopValue = makeLabel(*this, 11, false);
    thirdTopValue = makeLabel(*this, 11, false);
    fourthTopValue = makeLabel(*this, 11, false);
    // Each percentage names one quadrant of the grid (row half, column half) and stands in its
    // outer corner, on one line: a percentage too wide for its place shrinks, never breaks.
    for (auto* label : {&metric1x1Label, &metric1x2Label, &metric2x1Label, &metric2x2Label}) {
        *label = makeLabel(*this, 11, true);
        (*label)->numberOfLines = 1;
        (*label)->adjustsFontSizeToFitWidth = true;
        (*label)->minimumScaleFactor = 0.6;
        (*label)->setBackgroundColor(sdk::Color::white(1).withAlphaComponent(0.85));
        (*label)->layer()->cornerRadius = 4;
        (*label)->layer()->masksToBounds = true;
    }
    metric1x1Label->accessibilityIdentifier = "multiplierMap.metric1x1";
    metric1x2Label->accessibilityIdentifier = "multiplierMap.metric1x2";
    metric2x1Label->accessibilityIdentifier = "multiplierMap.metric2x1";
    metric2x2Label->accessibilityIdentifier = "multiplierMap.metric2x2";
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Identifiers count from zero and from the top left, so the top right place is
            // "multiplierMap.row0column3".
            grid[r][c] = makeLabel(*this, 16, true);
            grid[r][c]->accessibilityIdentifier = "multiplierMap.row" + std::to_string(r) + "column" + std::to_string(c);
        }
}

// build() has to come first, since everything after it uses the labels and bands. All positions
// are relative to this view and depend only on the width and height of the frame.
void ZVLargeMultiplierTableView::configure(const MetricContainer& metrics, sdk::Rect frame) {
    build();
    setFrame(frame);
    for (auto& band : gradients_) band->setBackgroundColor(sdk::Color::clear());
    const double width = frame.width(), height = frame.height();
    // The top 28 points are kept for the four column texts and the rows share the rest. A frame of
    // 302 x 318 gives cells 75.5 wide and (318 - 28) / 4 = 72.5 high.
    const double top = 28, left = 0;
    const double cellWidth = (width - left) / 4, cellHeight = (height - top) / 4;
    metric1x1Label->setText(std::to_string(metrics.metric1x1) + "%");
    metric1x2Label->setText(std::to_string(metrics.metric1x2) + "%");
    metric2x1Label->setText(std::to_string(metrics.metric2x1) + "%");
    metric2x2Label->setText(std::to_string(metrics.metric2x2) + "%");
    // The first row half with the first and the second column half, then the second row half:
    // each percentage in the outer corner of its quadrant.
    const double inset = 4, captionWidth = std::min(40.0, std::max(0.0, cellWidth - 2 * inset)), captionHeight = 16;
    // Captions are 40 wide at most, shrink once a cell is narrower than 48, and never get a
    // negative width.
    const double gridLeft = left, gridRight = width, gridTop = top, gridBottom = height;
    metric1x1Label->setFrame(sdk::Rect(gridLeft + inset, gridTop + inset, captionWidth, captionHeight));
    // Right-hand captions are placed back from the right edge: at a width of 302, x is 302 - 4 -
    // 40 = 258.
    metric1x2Label->setFrame(sdk::Rect(gridRight - inset - captionWidth, gridTop + inset, captionWidth, captionHeight));
    metric2x1Label->setFrame(sdk::Rect(gridLeft + inset, gridBottom - inset - captionHeight, captionWidth, captionHeight));
    metric2x2Label->setFrame(sdk::Rect(gridRight - inset - captionWidth, gridBottom - inset - captionHeight, captionWidth, captionHeight));
    // Pairs run from left to right, so one index gives both the text and the column it stands
    // over.
    const std::array<std::pair<std::shared_ptr<sdk::Label>, std::string>, 4> tops{
        std::pair{firstTopValue, metrics.firstTopValue}, std::pair{secondTopValue, metrics.secondTopValue},
        std::pair{thirdTopValue, metrics.thirdTopValue}, std::pair{fourthTopValue, metrics.fourthTopValue}};
    for (std::size_t i = 0; i < 4; ++i) {
        tops[i].first->setText(tops[i].second);
        tops[i].first->setFrame(sdk::Rect(left + cellWidth * static_cast<double>(i), 0, cellWidth, top));
    }
    // Band i lies exactly behind grid row i; with rows of 72.5 the bands start at 28, 100.5, 173
    // and 245.5.
    const std::array<std::shared_ptr<sdk::View>, 4> bands{firstGradient, secondGradient, thirdGradient, fourthGradient};
    for (std::size_t i = 0; i < 4; ++i)
        bands[i]->setFrame(sdk::Rect(left, top + cellHeight * static_cast<double>(i), width - left, cellHeight));
    applyGradient(*firstGradient, ViewGradient::progressOrangeRed());
    applyGradient(*secondGradient, ViewGradient::progressGreenYellow());
    applyGradient(*thirdGradient, ViewGradient::progressGreenToOrange());
    applyGradient(*fourthGradient, ViewGradient::progressGreenToOrange());
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c) {
            grid[r][c]->setText(point(metrics, r, c));
            grid[r][c]->setFrame(sdk::Rect(left + cellWidth * static_cast<double>(c), top + cellHeight * static_cast<double>(r),
                                           cellWidth, cellHeight));
            bringSubviewToFront(grid[r][c]);
        }
    // Percentages overlap the four corner cells, whose labels were just brought to the front, so
    // they have to be raised after the grid.
    for (const auto& label : {metric1x1Label, metric1x2Label, metric2x1Label, metric2x2Label}) bringSubviewToFront(label);
}

ZVSmallMultiplierTableView::ZVSmallMultiplierTableView() = default;

void ZVSmallMultiplierTableView::build() {
    if (firstGradient) return;
    firstGradient = makeBand(*this);
    secondGradient = makeBand(*this);
    gradients_ = {firstGradient, secondGradient};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            grid[r][c] = makeLabel(*this, 18, true);
            grid[r][c]->accessibilityIdentifier = "multiplierMap.row" + std::to_string(r) + "column" + std::to_string(c);
        }
}

// Only the points are read here. With no strip for column texts, the two rows split the full
// height: a 302 x 318 frame gives cells of 151 x 159.
void ZVSmallMultiplierTableView::configure(const MetricContainer& metrics, sdk::Rect frame) {
    build();
    setFrame(frame);
    firstGradient->setBackgroundColor(sdk::Color::clear());
    secondGradient->setBackgroundColor(sdk::Color::clear());
    const double cellWidth = frame.width() / 2, cellHeight = frame.height() / 2;
    firstGradient->setFrame(sdk::Rect(0, 0, frame.width(), cellHeight));
    secondGradient->setFrame(sdk::Rect(0, cellHeight, frame.width(), cellHeight));
    applyGradient(*firstGradient, ViewGradient::progressYellowRed());
    applyGradient(*secondGradient, ViewGradient::progressGreenOrange());
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 2; ++c) {
            // For ZKE2 this puts 6 and 12 in the upper row and 0 and 6 in the lower one.
            grid[r][c]->setText(point(metrics, r, c));
            grid[r][c]->setFrame(sdk::Rect(cellWidth * static_cast<double>(c), cellHeight * static_cast<double>(r), cellWidth, cellHeight));
            bringSubviewToFront(grid[r][c]);
        }
}

}  // namespace Zadovov
