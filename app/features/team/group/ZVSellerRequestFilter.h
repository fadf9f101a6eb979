// ZVSellerRequestFilter.h — which sellers of a leader's structure or group a sellers request
// asks for: roles, birthday range, sort order and page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>

#include "platform/uikit/ZVViewModel.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

// Holds the criteria of a sellers request as a plain value that can be copied and compared.
// Optional fields keep "not set" apart from zero, so an empty page and page 0 are different
// filters.
struct ZVSellerRequestFilter : ZVCompletionProtocol {
    std::int64_t functionCode = 0;
    std::optional<std::int64_t> leaderCode;
    std::optional<std::int64_t> commercialStructureCode;
    // Compared in order: the codes 1, 2 and the codes 2, 1 make unequal filters.
    std::vector<std::int64_t> businessRoleCodes;
    std::vector<std::string> businessRoleCodeNames;
    std::vector<std::int64_t> roleCodes;
    std::vector<std::string> roleCodeNames;
    ZVFilterSortOption sortOptions = ZVFilterSortOption::none;
    std::optional<sdk::Date> initialBirthday;
    std::optional<sdk::Date> finalBirthday;
    std::optional<std::int64_t> groupCode;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> page;
    bool isFiltering = false;

    ZVSellerRequestFilter() = default;
    ZVSellerRequestFilter(const ZVSellerRequestFilter&) = default;
    ZVSellerRequestFilter& operator=(const ZVSellerRequestFilter&) = default;
    // Covers the fields declared in this struct; anything the base might hold takes no part.
    bool operator==(const ZVSellerRequestFilter& other) const;
};

}  // namespace Zadovov
