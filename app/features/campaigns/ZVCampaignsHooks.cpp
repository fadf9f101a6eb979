// ZVCampaignsHooks.cpp — the awards screens' hooks and the goals' percent completion.
#include "features/campaigns/ZVCampaignsHooks.h"

namespace Zadovov {

ZVCampaignsHooks& ZVCampaignsHooks::shared() {
    static ZVCampaignsHooks hooks;
    return hooks;
}

std::vector<ZVGoalCampaign> goalsInPercent(const std::vector<ZVGoalCampaign>& goals) {
    auto out = goals;
    for (auto& goal : out)
        if (goal.completion) *goal.completion *= 100;
    return out;
}

}  // namespace Zadovov
