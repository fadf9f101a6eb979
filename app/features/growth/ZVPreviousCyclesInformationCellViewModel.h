// ZVPreviousCyclesInformationCellViewModel.h — one previous cycle's card: its title and its
// online, offline and total figures (points or sales amount) in the level's two colours.
#pragma once

#include <string>

#include <sdk/foundation/NumberFormatter.h>
#include <sdk/ui/Color.h>

#include "features/growth/ZVGrowthModuleType.h"
#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/uikit/ZVUserLevelType.h"

namespace Zadovov {

class ZVPreviousCyclesInformationCellViewModel {
public:
    ZVPreviousCyclesInformationCellViewModel(UserGrowthCycleRequirement cycle, ZVUserLevelType userLevelType,
                                             ZVGrowthModuleType growthModuleType)
        : cycle(std::move(cycle)), userLevelType(userLevelType), growthModuleType(growthModuleType) {}

    const UserGrowthCycleRequirement cycle;
    const ZVUserLevelType userLevelType;
    const ZVGrowthModuleType growthModuleType;
    sdk::NumberFormatter numberFormatter;

    std::string onlineValueText();
    std::string offlineValueText();
    std::string totalValueText();
    sdk::Color onlineValueColor() const;
    sdk::Color offlineValueColor() const;
    // "profile.cycle", a blank and the cycle's id.
    std::string title() const;

private:
    std::string text(const std::optional<double>& points, const std::optional<double>& amount);
};

}  // namespace Zadovov
