// ZVComparisonMatrix.h — the six cycle slots of the indicator comparison and the matrix of
// texts built from them: cycle headers over one row per indicator, aligned by indicator id.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLIndicatorClient.h"

namespace Zadovov {

inline constexpr std::size_t kZVComparisonSlotCount = 6;
using ZVComparisonSlotLists = std::array<std::vector<IndicatorQL>, kZVComparisonSlotCount>;

// The answers of the load on show, one slot per cycle. A new load clears every slot and makes
// the answers of earlier loads stale.
class ZVComparisonSlots {
public:
    // Starts a load; its answers are stored with the token returned.
    std::uint64_t beginLoad();
    // Stores an answer for the slot, sorted by order (stable); false when the load was
    // superseded or the slot is beyond the sixth, and nothing is stored.
    bool store(std::uint64_t load, std::size_t slot, std::vector<IndicatorQL> indicators);
    const ZVComparisonSlotLists& lists() const { return lists_; }

private:
    std::uint64_t load_ = 0;
    ZVComparisonSlotLists lists_;
};

// A cycle header: a cycle number of exactly six digits (four of the year, then two of the
// cycle) as "05/2023"; any other number as an empty text.
std::string comparisonCycleTitle(std::int64_t cycle);

// Row 0: an empty corner and each slot's cycle header (that of cycle 0 for an empty slot). Then one
// row per distinct non-empty indicator id, in the order of its first appearance once all slots
// are sorted by order (ties keep slot order): the first name given for it, then its value text
// in each slot, "-" where the slot lacks it.
std::vector<std::vector<std::string>> buildComparisonMatrix(const ZVComparisonSlotLists& slots);

}  // namespace Zadovov
