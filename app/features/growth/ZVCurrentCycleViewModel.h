// ZVCurrentCycleViewModel.h — the figures of the current-cycle card, computed once from a growth
// record and the signed-in user: the period's dates, the points (or sales amount) of the cycle
// split into online and offline, and the career level that colours the card.
#pragma once

#include <optional>
#include <string>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/NumberFormatter.h>

#include "features/growth/ZVGrowthModuleType.h"
#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVUserLevelType.h"

namespace Zadovov {

class ZVCurrentCycleViewModel {
public:
    // `currentUser` is the signed-in user; the stored one when not given.
    ZVCurrentCycleViewModel(std::optional<ZVUser> user, UserGrowth userGrowth, UserGrowthType userGrowthType,
                            ZVGrowthModuleType growthModuleType);
    ZVCurrentCycleViewModel(std::optional<ZVUser> user, UserGrowth userGrowth, UserGrowthType userGrowthType,
                            ZVGrowthModuleType growthModuleType, std::optional<ZVUser> currentUser);

    UserGrowthType userGrowthType;
    UserGrowth userGrowth;
    ZVGrowthModuleType growthModuleType;
    sdk::NumberFormatter numberFormatter;
    std::optional<ZVUser> user;
    std::optional<ZVUser> currentUser;
    ZVUserLevelType userLevelType;

    std::string periodText() const;
    std::string pointsInCycleText() const;
    std::string onlineSalesText();
    std::string offlineSalesText();
    double onlineSales() const;
    double offlineSales() const;
    // The total's text with the variant's formatter.
    std::string totalText();
    // The online share in percent; nothing when there are no sales at all.
    std::optional<double> onlinePercentage() const;

    enum class CycleDate { start, end };
    std::optional<sdk::Date> cycleDate(CycleDate which) const;
    static std::optional<sdk::Date> parseCycleDate(const std::string& text);
    static std::string formatCycleDate(sdk::Date date);

private:
    std::string valueText(double value);
};

}  // namespace Zadovov
