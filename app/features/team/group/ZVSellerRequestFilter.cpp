// ZVSellerRequestFilter.cpp — the sellers filter record.
#include "features/team/group/ZVSellerRequestFilter.h"

#include <tuple>

namespace Zadovov {

// Compares two filters through tuples of references, so no field is copied, and one lambda serves
// both sides, so their field order cannot differ. A field added to the struct must be added here
// too, or filters differing only in it count as equal.
bool ZVSellerRequestFilter::operator==(const ZVSellerRequestFilter& o) const {
    auto tie = [](const ZVSellerRequestFilter& f) {
        return std::tie(f.functionCode, f.leaderCode, f.commercialStructureCode, f.businessRoleCodes, f.businessRoleCodeNames,
                        f.roleCodes, f.roleCodeNames, f.sortOptions, f.initialBirthday, f.finalBirthday, f.groupCode, f.pageSize,
                        f.page, f.isFiltering);
    };
    return tie(*this) == tie(o);
}

}  // namespace Zadovov
