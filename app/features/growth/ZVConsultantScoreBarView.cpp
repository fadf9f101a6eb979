// ZVConsultantScoreBarView.cpp — the score bar's views, its widths and its count-up.
#include "features/growth/ZVConsultantScoreBarView.h"

#include <cmath>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Draws a two-part progress bar with a number that counts up, the goal at its right end and two
// sales rows below. Callers pass shares of the track; setProgressWidths turns them into widths and
// layoutSubviews places the bars from those stored widths, so the track has to be laid out before
// a share is applied. animateProgress runs the widths and a repeating timer side by side, and
// updateLabel moves the number on at each tick. Styling and row titles are set through separate
// calls, of which the title calls also choose how the figures align.
std::shared_ptr<ZVConsultantScoreBarView> ZVConsultantScoreBarView::make() {
    auto view = std::make_shared<ZVConsultantScoreBarView>();
    view->build();
    return view;
}

// Adds the track first and the filled bars after it, so that they lie over it. Rows and dots are
// siblings inside detailConsultant, which lets the whole block be hidden in one step.
void ZVConsultantScoreBarView::build() {
    accessibilityIdentifier = "growth.scoreBar";
    auto label = [](sdk::View& in, double size, bool bold, const char* color) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex(color);
        in.addSubview(l);
        return l;
    };
    pointsPopUpContainer = std::make_shared<sdk::View>();
    pointsPopUpContainer->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    Zadovov::setCornerRadius(*pointsPopUpContainer, 5);
    // The box for the points-left text stays hidden until the embedding card has a text for it and
    // shows it.
    pointsPopUpContainer->setHidden(true);
    addSubview(pointsPopUpContainer);
    pointsLeftLabel = label(*pointsPopUpContainer, 14, false, "#333333");
    pointsLeftLabel->textAlignment = sdk::TextAlignment::center;
    pointsLeftLabel->accessibilityIdentifier = "growth.bar.pointsLeft";
    currentProgressLabel = label(*this, 16, true, "#333333");
    currentProgressLabel->accessibilityIdentifier = "growth.bar.count";
    emptyProgressBar = std::make_shared<PWXGradientView>();
    setGradient(*emptyProgressBar, ViewGradient::lightGray());
    addSubview(emptyProgressBar);
    secondaryCompletedProgressBar = std::make_shared<PWXGradientView>();
    addSubview(secondaryCompletedProgressBar);
    mainCompletedProgressBar = std::make_shared<PWXGradientView>();
    // Without clipping, a gradient inside the bar could show beyond its rounded corners.
    mainCompletedProgressBar->setClipsToBounds(true);
    addSubview(mainCompletedProgressBar);
    zeroPointsGradientLabel = label(*this, 11, false, "#777777");
    zeroPointsGradientLabel->setText("0");
    nextLevelPointsGradientLabel = label(*this, 11, false, "#777777");
    nextLevelPointsGradientLabel->textAlignment = sdk::TextAlignment::right;
    detailConsultant = std::make_shared<sdk::View>();
    addSubview(detailConsultant);
    presentialSalesStackView = std::make_shared<sdk::View>();
    onlineSalesStackView = std::make_shared<sdk::View>();
    detailConsultant->addSubview(presentialSalesStackView);
    detailConsultant->addSubview(onlineSalesStackView);
    presentialSalesDotView = std::make_shared<sdk::View>();
    onlineSalesDotView = std::make_shared<sdk::View>();
    detailConsultant->addSubview(presentialSalesDotView);
    detailConsultant->addSubview(onlineSalesDotView);
    presentialSalesLabel = label(*presentialSalesStackView, 13, false, "#777777");
    presentialSalesPointsLabel = label(*presentialSalesStackView, 13, true, "#333333");
    presentialSalesPointsLabel->accessibilityIdentifier = "growth.bar.offline";
    onlineSalesLabel = label(*onlineSalesStackView, 13, false, "#777777");
    onlineSalesPointsLabel = label(*onlineSalesStackView, 13, true, "#333333");
    onlineSalesPointsLabel->accessibilityIdentifier = "growth.bar.online";
    // Laid out once at the width of a phone, so the widths have a track to measure before the
    // embedding screen places the bar.
    setFrame(sdk::Rect(0, 0, 343, 170));
    layoutSubviews();
}

// Derives every frame from the width, progressBarTopConstraint and the two stored bar widths, so a
// change to one of these takes effect with the next layout pass. Things below the track hang on
// its bottom edge and move along with it.
void ZVConsultantScoreBarView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double w = bounds().width();
    pointsPopUpContainer->setFrame(sdk::Rect(16, 0, w - 32, 34));
    // The label's width is that of its box less 8 points on both sides: (w - 32) - 16 = w - 48.
    pointsLeftLabel->setFrame(sdk::Rect(8, 8, w - 48, 18));
    currentProgressLabel->setFrame(sdk::Rect(16, progressBarTopConstraint - 22, w - 32, 20));
    const double trackWidth = w - 32;
    emptyProgressBar->setFrame(sdk::Rect(16, progressBarTopConstraint, trackWidth, trackHeight));
    Zadovov::setCornerRadius(*emptyProgressBar, trackHeight / 2);
    mainCompletedProgressBar->setFrame(sdk::Rect(16, progressBarTopConstraint, widthMainProgressConstraint, trackHeight));
    mainCompletedProgressBar->layer()->cornerRadius = trackHeight / 2;
    // The right edge stays square because the secondary bar continues from it.
    mainCompletedProgressBar->layer()->maskedCorners = sdk::Layer::minXMinY | sdk::Layer::minXMaxY;
    // Starts at the main bar's end, so the online share is added to the offline share on the track
    // instead of covering it.
    secondaryCompletedProgressBar->setFrame(sdk::Rect(16 + widthMainProgressConstraint, progressBarTopConstraint,
                                                      widthSecondaryProgressConstraint, trackHeight));
    zeroPointsGradientLabel->setFrame(sdk::Rect(16, progressBarTopConstraint + trackHeight + 4, 60, 14));
    // Ends flush with the track. At a width of 343 the label runs from 207 to 327, and the track
    // from 16 over 311 points to 327 as well.
    nextLevelPointsGradientLabel->setFrame(sdk::Rect(w - 136, progressBarTopConstraint + trackHeight + 4, 120, 14));
    const double detailTop = progressBarTopConstraint + trackHeight + 26;
    detailConsultant->setFrame(sdk::Rect(16, detailTop, w - 32, 48));
    auto row = [&](const std::shared_ptr<sdk::View>& stack, const std::shared_ptr<sdk::View>& dot, const std::shared_ptr<sdk::Label>& title,
                   const std::shared_ptr<sdk::Label>& value, double y) {
        dot->setFrame(sdk::Rect(0, y + 4, 10, 10));
        Zadovov::setCornerRadius(*dot, 5);
        stack->setFrame(sdk::Rect(16, y, w - 64, 18));
        // The direction does not swap the frames: the title keeps the left 60 percent and the
        // value the right 40. It decides just the side on which the figure is aligned, so changing
        // it needs a new layout pass to show.
        const bool rightToLeft = stack->semanticContentAttribute == sdk::SemanticContentAttribute::forceRightToLeft;
        title->setFrame(sdk::Rect(0, 0, (w - 64) * 0.6, 18));
        value->setFrame(sdk::Rect((w - 64) * 0.6, 0, (w - 64) * 0.4, 18));
        value->textAlignment = rightToLeft ? sdk::TextAlignment::right : sdk::TextAlignment::left;
    };
    row(presentialSalesStackView, presentialSalesDotView, presentialSalesLabel, presentialSalesPointsLabel, 0);
    row(onlineSalesStackView, onlineSalesDotView, onlineSalesLabel, onlineSalesPointsLabel, 24);
}

// At the top level there is no next goal to count toward, so both end labels are hidden. The text
// is set regardless, and a later call below the top level shows them again.
void ZVConsultantScoreBarView::setGoal(bool isMaxLevel, double goalPoints) {
    nextLevelPointsGradientLabel->setText(pointsText(static_cast<float>(goalPoints)));
    zeroPointsGradientLabel->setHidden(isMaxLevel);
    nextLevelPointsGradientLabel->setHidden(isMaxLevel);
    layoutIfNeeded();
}

// Online is the first argument although its row is the lower one; both are strings, so a swap
// would compile unnoticed.
void ZVConsultantScoreBarView::setSalesPoints(const std::string& online, const std::string& offline, bool hideOnline) {
    onlineSalesPointsLabel->setText(online);
    presentialSalesPointsLabel->setText(offline);
    if (hideOnline) {
        onlineSalesStackView->setHidden(true);
        // The dot lies beside the row and not inside it, so hiding the row alone would leave the
        // dot standing.
        onlineSalesDotView->setHidden(true);
    }
}

// Used by the detailed layout: titles end in a colon and the figures move to the right edge of
// their rows. setSalesTitles is its counterpart with plain titles and figures aligned left.
void ZVConsultantScoreBarView::setDetailedSalesTitles() {
    presentialSalesStackView->semanticContentAttribute = sdk::SemanticContentAttribute::forceRightToLeft;
    onlineSalesStackView->semanticContentAttribute = sdk::SemanticContentAttribute::forceRightToLeft;
    // The alignment is chosen in layoutSubviews from the direction set above, so the rows need a
    // layout pass now; changing the direction last would leave the figures on their old side.
    setNeedsLayout();
    layoutIfNeeded();
    presentialSalesLabel->setText(growthText("profile.user-growth.offline-sales") + ":");
    onlineSalesLabel->setText(growthText("profile.user-growth.online-sales") + ":");
}

// Undoes what setDetailedSalesTitles sets, both direction and colons, so the call made last
// decides how the rows look.
void ZVConsultantScoreBarView::setSalesTitles() {
    presentialSalesStackView->semanticContentAttribute = sdk::SemanticContentAttribute::forceLeftToRight;
    onlineSalesStackView->semanticContentAttribute = sdk::SemanticContentAttribute::forceLeftToRight;
    setNeedsLayout();
    layoutIfNeeded();
    presentialSalesLabel->setText(growthText("profile.user-growth.offline-sales"));
    onlineSalesLabel->setText(growthText("profile.user-growth.online-sales"));
}

// main and secondary are fractions of the track, target is the number to end on. The bars grow
// over countingDuration and the number is timed to arrive with them. Needs a view owned by a
// shared_ptr because of shared_from_this.
void ZVConsultantScoreBarView::animateProgress(double main, double secondary, double target) {
    currentProgressLabel->setText(pointsText(0));
    // Returns before the division below, where a target of 0 would give a step of 0 and no valid
    // interval.
    if (target == 0) return;
    points = target;
    std::weak_ptr<ZVConsultantScoreBarView> weak = std::static_pointer_cast<ZVConsultantScoreBarView>(shared_from_this());
    sdk::View::animate(countingDuration, [weak, main, secondary] {
        if (auto self = weak.lock()) self->setProgressWidths(main, secondary);
    });
    // The step is rounded up to whole points, so a total smaller than countingSteps counts in
    // ones. points / step is then the number of ticks, and dividing the duration by it spreads
    // them evenly.
    const double step = std::ceil(points / countingSteps);
    const double interval = countingDuration / (points / step);
    // Two running timers would both push currentCount forward, so the old one is stopped first.
    if (timer) timer->invalidate();
    timer = sdk::Timer::scheduledTimer(interval, true, [weak](sdk::Timer& t) {
        auto self = weak.lock();
        // The timer does not keep the view alive; once the view is gone it ends itself instead of
        // firing on.
        if (!self) return t.invalidate();
        self->updateLabel();
    });
}

// The widths are stored in points, taken from the track as it is now: a share of 0.4 on a track of
// 311 gives 124.4. Laying out at once puts the new frames inside the animation block that calls
// this.
void ZVConsultantScoreBarView::setProgressWidths(double main, double secondary) {
    const double track = emptyProgressBar->bounds().width();
    widthMainProgressConstraint = track * main;
    widthSecondaryProgressConstraint = track * secondary;
    setNeedsLayout();
    layoutIfNeeded();
}

// Uses the same step as animateProgress, which set the interval to match it; changing one without
// the other would make number and bars finish apart.
void ZVConsultantScoreBarView::updateLabel() {
    const double next = currentCount + std::ceil(points / countingSteps);
    // Comes before the target test so that a total far above maxValue stops at the cap with a plus
    // sign, without counting on to the end.
    if (maxValue < next) {
        if (timer) timer->invalidate();
        currentProgressLabel->setText(pointsText(static_cast<float>(maxValue)) + "+");
    } else if (points <= next) {
        if (timer) timer->invalidate();
        currentProgressLabel->setText(pointsText(static_cast<float>(points)));
    } else {
        // The count moves on only while neither end has been reached, so currentCount stays below
        // points.
        currentCount = next;
        currentProgressLabel->setText(pointsText(static_cast<float>(next)));
    }
}

void ZVConsultantScoreBarView::applyLevelStyle(ZVUserLevelType level, bool detailed) {
    mainCompletedProgressBar->setBackgroundColor(levelDarkColor(level));
    setGradient(*mainCompletedProgressBar, levelGradient(level));
    presentialSalesDotView->setBackgroundColor(levelDarkColor(level));
    onlineSalesDotView->setBackgroundColor(levelLightColor(level));
    // Runs last because it takes away the gradient set above and replaces it with a flat colour.
    if (detailed) applyDetailedLevelColors(level);
}

// Ties figures to bar segments by colour: dark for offline and the main bar, light for online and
// the secondary one. The gradients go first, so that the flat background can be seen.
void ZVConsultantScoreBarView::applyDetailedLevelColors(ZVUserLevelType level) {
    presentialSalesPointsLabel->textColor = levelDarkColor(level);
    onlineSalesPointsLabel->textColor = levelLightColor(level);
    removeGradient(*mainCompletedProgressBar);
    mainCompletedProgressBar->setBackgroundColor(levelDarkColor(level));
    removeGradient(*secondaryCompletedProgressBar);
    secondaryCompletedProgressBar->setBackgroundColor(levelLightColor(level));
}

}  // namespace Zadovov
