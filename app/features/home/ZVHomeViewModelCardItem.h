// ZVHomeViewModelCardItem.h — the home's view-model item that carries card records.
#pragma once

#include <vector>

#include "platform/rest/models/ZVCardModels.h"

namespace Zadovov {

// An item of the home's view model.
class ZVHomeViewModelItem {
public:
    virtual ~ZVHomeViewModelItem() = default;
};

// The cards of a card service, as an item of the home's view model.
class ZVHomeViewModelCardItem final : public ZVHomeViewModelItem {
public:
    std::vector<ZVModelCard> cards;
};

}  // namespace Zadovov
