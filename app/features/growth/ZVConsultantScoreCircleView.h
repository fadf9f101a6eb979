// ZVConsultantScoreCircleView.h — the consultant's points toward her next level as a ring in
// her level's dark colour: two captions, the current and goal values inside, the cycle line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVUserLevelType.h"

namespace Zadovov {

class ZVConsultantScoreCircleView final : public sdk::View {
public:
    static constexpr double ringSize = 120;
    static constexpr const char* maxLevelTextColor = "#777777";
    static constexpr const char* maxLevelTrackColor = "#f8f8f8";
    static constexpr const char* trackColor = "#e3e3e3";

    // Its subviews are made once it is owned.
    static std::shared_ptr<ZVConsultantScoreCircleView> make();
    ZVConsultantScoreCircleView() = default;

    std::shared_ptr<sdk::Label> labelConsultantPoints;
    std::shared_ptr<sdk::Label> labelConsultantCircle;
    std::shared_ptr<sdk::View> viewCircle;
    std::shared_ptr<sdk::Label> labelCircleCurrentValue;
    std::shared_ptr<sdk::Label> labelCircleGoalValue;
    std::shared_ptr<sdk::View> viewSeparator;
    std::shared_ptr<sdk::ImageView> imageViewCycle;
    std::shared_ptr<sdk::Label> labelConsultantCycle;
    double contrainTopLabelPoints = 16;
    // Set by hideCycleInfo: the cycle information stays hidden whatever its text.
    bool cycleInfoHidden = false;
    std::vector<GradientColor> mainColors;

    void configure(const std::string& pointsText, const std::string& circleText, bool isMaxLevel, ZVUserLevelType level,
                   float current, float goal, float endAngle);
    void drawProgress(bool isMaxLevel, float current, float goal, float endAngle);
    void hideCycleInfo(double containerHeight);
    void layoutSubviews() override;

    // What the last drawing used (the ring's colours and angles).
    struct Ring {
        sdk::Color track, progress;
        double startAngle = 0, endAngle = 0;
    };
    const std::optional<Ring>& lastRing() const { return ring_; }

private:
    void build();
    std::optional<Ring> ring_;
};

}  // namespace Zadovov
