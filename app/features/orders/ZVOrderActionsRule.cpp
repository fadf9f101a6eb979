// ZVOrderActionsRule.cpp — the edit restriction by country and business model.
#include "features/orders/ZVOrderActionsRule.h"

#include <algorithm>

namespace Zadovov {

// Settles the country first: Chile and Ecuador return before the other arguments are looked at.
// Elsewhere the list, the flag and the model code must all agree, so an empty list hides nothing.
bool shouldHideOrderActions(std::int64_t businessModelCode, ZVCountryType country, bool restrictOrderEditing,
                            const std::vector<ZVCountryType>& countries) {
    if (country == ZVCountryType::chile || country == ZVCountryType::ecuador) return true;
    const bool listed = std::find(countries.begin(), countries.end(), country) != countries.end();
    return listed && restrictOrderEditing && (businessModelCode == 9 || businessModelCode == 15);
}

}  // namespace Zadovov
