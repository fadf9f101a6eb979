// ZVConsultantScoreCircleView.cpp — the score circle's views and its ring.
#include "features/growth/ZVConsultantScoreCircleView.h"

#include <numbers>

#include <sdk/foundation/NumberFormatter.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Builds a card of labels around a fixed-size ring and draws the ring on request. make creates the
// object first and then calls build, so subviews are attached to a view that already has a shared
// owner. configure fills the two captions and picks the level's colours, then hands over to
// drawProgress, which writes the inner values and draws the ring. layoutSubviews places everything
// and decides from cycleInfoHidden and the row's text whether the cycle row shows.
std::shared_ptr<ZVConsultantScoreCircleView> ZVConsultantScoreCircleView::make() {
    auto view = std::make_shared<ZVConsultantScoreCircleView>();
    view->build();
    return view;
}

void ZVConsultantScoreCircleView::build() {
    setBackgroundColor(sdk::Color::whiteColor());
    accessibilityIdentifier = "growth.scoreCircle";
    // The helper attaches each label as it creates it, so the order of the calls below is also the
    // stacking order: viewCircle goes in before the current and goal labels, which therefore lie
    // above it.
    auto label = [this](double size, bool bold, const char* color) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex(color);
        l->textAlignment = sdk::TextAlignment::center;
        l->numberOfLines = 2;
        addSubview(l);
        return l;
    };
    labelConsultantPoints = label(15, true, "#333333");
    labelConsultantPoints->accessibilityIdentifier = "growth.circle.points";
    labelConsultantCircle = label(12, false, "#777777");
    // The ring is drawn over the view's bounds, which layout passes only move.
    viewCircle = std::make_shared<sdk::View>(sdk::Rect(0, 0, ringSize, ringSize));
    addSubview(viewCircle);
    labelCircleCurrentValue = label(20, true, "#333333");
    labelCircleCurrentValue->accessibilityIdentifier = "growth.circle.current";
    labelCircleGoalValue = label(13, false, "#777777");
    labelCircleGoalValue->accessibilityIdentifier = "growth.circle.goal";
    viewSeparator = std::make_shared<sdk::View>();
    viewSeparator->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    addSubview(viewSeparator);
    imageViewCycle = std::make_shared<sdk::ImageView>();
    imageViewCycle->setImageNamed("profile-calendar");
    addSubview(imageViewCycle);
    labelConsultantCycle = label(12, false, "#777777");
}

void ZVConsultantScoreCircleView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double w = bounds().width();
    labelConsultantPoints->setFrame(sdk::Rect(16, contrainTopLabelPoints, w - 32, 40));
    // The 48 is the 40 high label plus a gap of 8. With w 320 and the default top of 16 the ring
    // sits at x 100, y 64. The rows below are measured from its frame, so contrainTopLabelPoints
    // moves the whole column.
    viewCircle->setFrame(sdk::Rect((w - ringSize) / 2, contrainTopLabelPoints + 48, ringSize, ringSize));
    const auto c = viewCircle->frame();
    labelCircleCurrentValue->setFrame(sdk::Rect(c.minX(), c.midY() - 22, ringSize, 26));
    labelCircleGoalValue->setFrame(sdk::Rect(c.minX(), c.midY() + 4, ringSize, 18));
    // The caption under the ring, then the cycle information's line and row, within the card.
    labelConsultantCircle->setFrame(sdk::Rect(16, c.maxY() + 6, w - 32, 18));
    viewSeparator->setFrame(sdk::Rect(16, c.maxY() + 28, w - 32, 1));
    imageViewCycle->setFrame(sdk::Rect(16, c.maxY() + 35, 14, 14));
    labelConsultantCycle->setFrame(sdk::Rect(36, c.maxY() + 33, w - 52, 18));
    // The cycle information's line stands only while it has something to say: with no text its
    // separator and calendar icon would head an empty row.
    const bool shown = !cycleInfoHidden && !labelConsultantCycle->text().empty();
    viewSeparator->setHidden(!shown);
    imageViewCycle->setHidden(!shown);
    labelConsultantCycle->setHidden(!shown);
}

void ZVConsultantScoreCircleView::configure(const std::string& pointsText, const std::string& circleText, bool isMaxLevel,
                                            ZVUserLevelType level, float current, float goal, float endAngle) {
    labelConsultantPoints->setText(pointsText);
    labelConsultantCircle->setText(circleText);
    // Must come before drawProgress, which takes the last of these colours for the progress arc
    // and would otherwise draw with the previous level's.
    mainColors = levelGradient(level).colors;
    drawProgress(isMaxLevel, current, goal, endAngle);
}

// Below the maximum level, current and goal feed only the text. The arc comes from endAngle alone,
// an absolute angle in radians on the same scale as start: 0 spans a quarter turn from −π/2. The
// caller has to keep the angle and the two values in step.
void ZVConsultantScoreCircleView::drawProgress(bool isMaxLevel, float current, float goal, float endAngle) {
    const double start = -std::numbers::pi / 2;
    Ring ring;
    ring.startAngle = start;
    if (isMaxLevel) {
        labelCircleCurrentValue->setText(growthText("growth-path-consultant.max"));
        labelCircleCurrentValue->textColor = sdk::Color::hex(maxLevelTextColor);
        labelCircleGoalValue->setHidden(true);
        ring.track = sdk::Color::hex(maxLevelTrackColor);
        ring.endAngle = 2 * std::numbers::pi;
    } else {
        sdk::NumberFormatter formatter;
        labelCircleCurrentValue->setText(numberString(formatter, current, false));
        labelCircleGoalValue->setText("/ " + numberString(formatter, goal, false));
        // Undoes the hiding of the max-level branch, so one view can be configured again for a
        // lower level.
        labelCircleGoalValue->setHidden(false);
        ring.track = sdk::Color::hex(trackColor);
        ring.endAngle = endAngle;
    }
    ring.progress = mainColors.empty() ? sdk::Color::systemGray() : mainColors.back().color;
    ring_ = ring;
    // The track also as the view's own round border, under the ring's layers.
    Zadovov::setBorder(*viewCircle, 5, ring.track, static_cast<float>(ringSize / 2));
    addCircularProgress(*viewCircle, ring.track, ring.progress, true, ring.startAngle, ring.endAngle);
}

// The flag makes the hiding last, since layoutSubviews recomputes the three hidden states on each
// pass. The points label moves to 15 above the container's middle: a height of 200 gives a top of
// 85 and puts the ring at 133.
void ZVConsultantScoreCircleView::hideCycleInfo(double containerHeight) {
    cycleInfoHidden = true;
    viewSeparator->setHidden(true);
    imageViewCycle->setHidden(true);
    labelConsultantCycle->setHidden(true);
    contrainTopLabelPoints = containerHeight * 0.5 - 15;
    setNeedsLayout();
}

}  // namespace Zadovov
