// ZVGrowthPathCellViewModel.cpp — the texts and level of one carousel card.
#include "features/growth/ZVGrowthPathCellViewModel.h"

#include <sdk/foundation/StringFormat.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Derives one carousel card's texts and level from values fixed at construction. Ids are compared
// without regard to case, so "Gold" matches "gold", and that result decides whether statusText
// shows the current-level text or the points text it was given.
bool ZVGrowthPathCellViewModel::isCurrentLevel() const { return lowercased(level.id) == lowercased(currentLevelId); }

std::string ZVGrowthPathCellViewModel::levelTitle() const {
    return sdk::formatString(growthText("growth-path-benefits-cell.color"), {level.title});
}

std::string ZVGrowthPathCellViewModel::statusText() const {
    return isCurrentLevel() ? growthText("growth-path-benefits-cell.current-level") : requirePoints;
}

ZVUserLevelType ZVGrowthPathCellViewModel::levelType() const { return userLevel::fromLevelId(level.id); }

}  // namespace Zadovov
