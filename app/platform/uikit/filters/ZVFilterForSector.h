// ZVFilterForSector.h — a screen's sector-filter record: whether the user's structure is one of
// the sectors to filter, and those sector codes.
#pragma once

#include <cstdint>
#include <vector>

namespace Zadovov {

class ZVFilterForSector {
public:
    static inline const std::vector<std::int64_t> kDefaultSectors = {
        700000050, 700000208, 700000121, 700000122, 700000123, 700000178, 700000127, 700000126,
        700000133, 700000281, 700000273, 700000112, 700000196, 700000151, 700000114, 700000032};

    bool isInList = false;
    std::vector<std::int64_t> sectorToFilter = kDefaultSectors;
};

}  // namespace Zadovov
