// ZVConsultantScoreBarView.h — the consultant's points toward her next level as a bar: a track
// with the presential and online completed bars, the zero and next-level marks, a label that
// counts the points up on the sdk clock, the points-left pop-up and the two sales rows.
#pragma once

#include <memory>
#include <string>

#include <sdk/foundation/Timer.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVUserLevelType.h"

namespace Zadovov {

class ZVConsultantScoreBarView final : public sdk::View {
public:
    static constexpr double countingDuration = 2;
    static constexpr double countingSteps = 200;
    static constexpr double trackHeight = 12;

    // Its subviews are made once it is owned.
    static std::shared_ptr<ZVConsultantScoreBarView> make();
    ZVConsultantScoreBarView() = default;

    std::shared_ptr<sdk::View> detailConsultant;
    double widthMainProgressConstraint = 0;
    double widthSecondaryProgressConstraint = 0;
    double progressBarTopConstraint = 66;
    std::shared_ptr<sdk::Label> pointsLeftLabel;
    std::shared_ptr<PWXGradientView> mainCompletedProgressBar;
    std::shared_ptr<PWXGradientView> secondaryCompletedProgressBar;
    std::shared_ptr<PWXGradientView> emptyProgressBar;
    std::shared_ptr<sdk::View> presentialSalesDotView;
    std::shared_ptr<sdk::Label> presentialSalesPointsLabel;
    std::shared_ptr<sdk::Label> presentialSalesLabel;
    std::shared_ptr<sdk::View> onlineSalesDotView;
    std::shared_ptr<sdk::Label> onlineSalesPointsLabel;
    std::shared_ptr<sdk::Label> onlineSalesLabel;
    std::shared_ptr<sdk::View> presentialSalesStackView;
    std::shared_ptr<sdk::View> onlineSalesStackView;
    std::shared_ptr<sdk::Label> zeroPointsGradientLabel;
    std::shared_ptr<sdk::Label> nextLevelPointsGradientLabel;
    std::shared_ptr<sdk::Label> currentProgressLabel;
    std::shared_ptr<sdk::View> pointsPopUpContainer;
    std::shared_ptr<sdk::Timer> timer;
    double currentCount = 0;
    double points = 0;
    double maxValue = 99999;

    void setGoal(bool isMaxLevel, double goalPoints);
    void setSalesPoints(const std::string& online, const std::string& offline, bool hideOnline);
    void setDetailedSalesTitles();
    void setSalesTitles();
    // Fractions of the track's width (not limited to 1) and the points the label counts up to.
    void animateProgress(double main, double secondary, double points);
    void setProgressWidths(double main, double secondary);
    // One step of the counting timer.
    void updateLabel();
    void applyLevelStyle(ZVUserLevelType level, bool detailed);
    void applyDetailedLevelColors(ZVUserLevelType level);
    void layoutSubviews() override;

private:
    void build();
};

}  // namespace Zadovov
