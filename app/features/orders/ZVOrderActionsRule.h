// ZVOrderActionsRule.h — whether an order's edit action is withheld for its country and business model.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

// Always in Chile and Ecuador; elsewhere only in one of `countries`, with the restriction on,
// for business models 9 and 15.
bool shouldHideOrderActions(std::int64_t businessModelCode, ZVCountryType country, bool restrictOrderEditing,
                            const std::vector<ZVCountryType>& countries);

}  // namespace Zadovov
