// ZVPreviousCyclesInformationCellViewModel.cpp — a previous cycle's texts and colours.
#include "features/growth/ZVPreviousCyclesInformationCellViewModel.h"

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Turns the figures of one past cycle into display strings. The three value methods each hand this
// helper a points figure and its revenue counterpart, and growthModuleType decides which one is
// formatted: with points 120 and amount 50, a points module shows the 120 and other modules the 50
// as currency. A missing figure is shown as zero.
std::string ZVPreviousCyclesInformationCellViewModel::text(const std::optional<double>& points, const std::optional<double>& amount) {
    if (growthModuleType == ZVGrowthModuleType::points) return pointsText(static_cast<float>(points.value_or(0)));
    return currencyStringDroppingZero(numberFormatter, static_cast<float>(amount.value_or(0)));
}

std::string ZVPreviousCyclesInformationCellViewModel::onlineValueText() {
    // Revenue as a whole may be absent, so it is tested before its field is read; the amount then
    // passes as nullopt and counts as zero.
    return text(cycle.onlineValue, cycle.revenue ? cycle.revenue->onlineValue : std::nullopt);
}
std::string ZVPreviousCyclesInformationCellViewModel::offlineValueText() {
    return text(cycle.offlineValue, cycle.revenue ? cycle.revenue->offlineValue : std::nullopt);
}
std::string ZVPreviousCyclesInformationCellViewModel::totalValueText() {
    return text(cycle.totalValue, cycle.revenue ? cycle.revenue->totalValue : std::nullopt);
}
sdk::Color ZVPreviousCyclesInformationCellViewModel::onlineValueColor() const { return levelLightColor(userLevelType); }
sdk::Color ZVPreviousCyclesInformationCellViewModel::offlineValueColor() const { return levelDarkColor(userLevelType); }
std::string ZVPreviousCyclesInformationCellViewModel::title() const { return growthText("profile.cycle") + " " + cycle.cycleId; }

}  // namespace Zadovov
