// ZVGrowthPathCellViewModel.h — one card of the level carousel: the programme's level, the
// consultant's current level id and the points text the card shows when it is not hers.
#pragma once

#include <string>

#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/uikit/ZVUserLevelType.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVGrowthPathCellViewModel final : public ZVViewModel {
public:
    ZVGrowthPathCellViewModel(ZVLevelBenefits level, std::string currentLevelId, std::string requirePoints)
        : level(std::move(level)), currentLevelId(std::move(currentLevelId)), requirePoints(std::move(requirePoints)) {}

    const ZVLevelBenefits level;
    const std::string currentLevelId;
    const std::string requirePoints;

    // The level's id and the current level's id, both lower-cased, are the same.
    bool isCurrentLevel() const;
    // "growth-path-benefits-cell.color" filled with the level's title.
    std::string levelTitle() const;
    // The current-level text for her level, the points text for any other.
    std::string statusText() const;
    // The career level the card is painted in (undetermined for an unknown id).
    ZVUserLevelType levelType() const;
};

}  // namespace Zadovov
