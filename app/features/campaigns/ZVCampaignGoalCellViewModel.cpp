// ZVCampaignGoalCellViewModel.cpp — goal states, colours and recognition texts.
#include "features/campaigns/ZVCampaignGoalCellViewModel.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Turns a goal's completion and enabled flag into the texts, colours and checks of its row. The
// methods work out their answers at each call from the goal and data type set from outside, so
// there is nothing to refresh after a change. For recognitions one helper writes the goal's amount
// as text, and the data type decides where that text goes.
std::string ZVCampaignGoalCellViewModel::goalDescriptionKey() const {
    if (!goal || !goal->completion) return {};
    if (goal->isEnabled != true) return "award-campaigns.goal-description.expired";
    const double c = *goal->completion;
    // The bounds rise, so each test can count on the ones before it having failed: 0.74 is
    // progress, 0.75 is already almost, and 1 is finished.
    if (c < 0.75) return "award-campaigns.goal-description.progress";
    if (c < 1) return "award-campaigns.goal-description.almost";
    if (c == 1) return "award-campaigns.goal-description.finished";
    return {};
}

std::string ZVCampaignGoalCellViewModel::goalDescription() const {
    auto key = goalDescriptionKey();
    return key.empty() ? std::string() : localizedForStoredCountry(key);
}

std::optional<std::string> ZVCampaignGoalCellViewModel::imageURL() const {
    if (!goal || !goal->imageUrl) return std::nullopt;
    const auto& url = *goal->imageUrl;
    auto scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0 || url.size() <= scheme + 3) return std::nullopt;
    if (url.find(' ') != std::string::npos) return std::nullopt;
    return url;
}

sdk::Color ZVCampaignGoalCellViewModel::progressColor() const {
    if (!goal || !goal->completion) return sdk::Color::clear();
    // Tested before the completion, so a goal that is no longer enabled is grey even when it was
    // completed.
    if (goal->isEnabled != true) return sdk::Color::hex("#e0e0e0");
    return *goal->completion < 1 ? sdk::Color::hex("#F3971F") : sdk::Color::hex("8ebe2f");
}

bool ZVCampaignGoalCellViewModel::isFinished() const { return goal && goal->completion && *goal->completion >= 1; }

bool ZVCampaignGoalCellViewModel::isEnabled() const { return goal && goal->isEnabled == true; }

std::optional<std::string> integerText(double completion) {
    // NaN would slip through the range test below, as both comparisons are false for it, and
    // converting it to an integer is undefined.
    if (!std::isfinite(completion)) return std::nullopt;
    const double whole = std::trunc(completion);
    // Both bounds are exact doubles: -2^63 fits, 2^63 does not.
    if (whole < -9223372036854775808.0 || whole >= 9223372036854775808.0) return std::nullopt;
    return std::to_string(static_cast<std::int64_t>(whole));
}

namespace zv_campaign_goal_cell_view_model {
namespace {

std::string countText(const ZVGoalCampaign& goal) {
    // The ready-made text wins, even when it is empty; the number is the fallback, with its
    // fraction cut off, so 3.9 reads "3".
    if (goal.infoCompletion) return *goal.infoCompletion;
    if (goal.completion) return integerText(*goal.completion).value_or("");
    return {};
}

}  // namespace
}  // namespace zv_campaign_goal_cell_view_model

std::string ZVRecognitionsCellViewModel::titleText() const {
    if (!goal) return {};
    // A time goal has a fixed sentence as its title and leaves the count to the circle. For a
    // position it is the other way round: the circle is "#" and the title has the count.
    if (dataType == ZVAwardDataType::time) return localizedForStoredCountry("award-recognitions.goal-title.time");
    return zv_campaign_goal_cell_view_model::countText(*goal);
}

std::string ZVRecognitionsCellViewModel::circleText() const {
    if (!goal) return {};
    if (dataType == ZVAwardDataType::position) return "#";
    return zv_campaign_goal_cell_view_model::countText(*goal);
}

std::string ZVRecognitionsCellViewModel::descriptionText() const {
    return dataType == ZVAwardDataType::time ? localizedForStoredCountry("award-recognitions.goal-description.time")
                                             : std::string();
}

}  // namespace Zadovov
