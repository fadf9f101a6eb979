// ZVIndicatorsCellViewModel.cpp — the row view models and the places of the section titles.
#include "features/indicators/ZVIndicatorsCellViewModel.h"

#include <algorithm>

#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

// Decides whether a card row shows its page control, and works out the section titles' places
// without touching any list.
bool ZVIndicatorsCellViewModel::isPageControlVisible() { return countryType::current() == ZVCountryType::mexico; }

std::pair<std::size_t, std::size_t> sectionTitleIndexes(std::size_t rowsBefore, std::size_t earningsCount,
                                                        std::size_t total, bool colombia) {
    std::size_t first = colombia ? 2 : rowsBefore;
    first = std::min(first, total);
    std::size_t second = colombia ? 6 : rowsBefore + 1 + earningsCount;
    // The list has grown by the first title: 3 rows before, 2 earnings and 5 in total give 6, its
    // end.
    second = std::min(second, total + 1);
    return {first, second};
}

}  // namespace Zadovov
