// ZVIndicatorVocabulary.cpp — depth titles and numbers, the indicator user's field table and
// the user record built from it.
#include "features/indicators/ZVIndicatorVocabulary.h"

#include <array>

#include "platform/uikit/DateHelper.h"

namespace Zadovov {

namespace kpiLevel {
namespace {
// Holds the fixed facts about depth levels and carries an indicator user over into the
// application's user. Title and number lookups share one table indexed by the level's enumerator
// value. The user's field table pairs each JSON key with a member, and the conversion then copies
// those members, guarding the optional ones it has to look inside.
struct Row {
    std::string_view title;
    int number;
};
// Row order is part of the contract: a level's enumerator value is its index here, so a reordered
// or inserted level needs the same change in this table.
constexpr std::array<Row, 11> kRows{{{"Grupo Directo", 5},
                                     {"Red", 3},
                                     {"Multiplicador", 0},
                                     {"Nivel 1", -1},
                                     {"Nivel 2", -1},
                                     {"Nivel 3", -1},
                                     {"Nivel 4", -1},
                                     {"Nivel 5", -1},
                                     {"Nivel 6", -1},
                                     {"Nivel 7", -1},
                                     {"Nivel 8", -1}}};
}  // namespace

// The checked access throws std::out_of_range for a value beyond the last row instead of reading
// past the table.
std::string_view title(ZVIndicatorKpiLevelType level) { return kRows.at(static_cast<std::size_t>(level)).title; }
// All eight structure levels share -1, so a number cannot be turned back into a level.
int kpiLevelNumber(ZVIndicatorKpiLevelType level) { return kRows.at(static_cast<std::size_t>(level)).number; }

const std::vector<ZVIndicatorKpiLevelType>& allCases() {
    using L = ZVIndicatorKpiLevelType;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<L> cases{L::group,  L::network, L::multiplier, L::level1, L::level2, L::level3,
                                      L::level4, L::level5,  L::level6,     L::level7, L::level8};
    return cases;
}
}  // namespace kpiLevel

const ZVFieldTable<ZVIndicatorUser>& ZVIndicatorUser::fieldTable() {
    using R = ZVIndicatorUser;
    static const ZVFieldTable<R> table{field<R>("code", &R::code),
                                       field<R>("name", &R::name),
                                       field<R>("birthday", &R::birthday),
                                       field<R>("telephone", &R::telephone),
                                       field<R>("inactiveCycles", &R::inactiveCycles),
                                       field<R>("sellerPictures", &R::sellerPictures),
                                       field<R>("commercialInformation", &R::commercialInformation)};
    return table;
}

ZVUser makeUser(const ZVIndicatorUser& userIndicator) {
    ZVUser user(userIndicator.code);
    user.name = userIndicator.name;
    // Without a birthday the field keeps whatever the new user started with.
    if (userIndicator.birthday) user.birthday = toDate(*userIndicator.birthday);
    // Both checks are needed before taking the first picture: the list may be absent, or present
    // but empty, and front() on an empty vector is undefined.
    if (userIndicator.sellerPictures && !userIndicator.sellerPictures->empty()) {
        user.mainPicture = userIndicator.sellerPictures->front().urlPicture;
    }
    user.mainTelephone = userIndicator.telephone;
    // The number is rebuilt from its 64-bit integer value, so the user holds a whole number.
    if (userIndicator.inactiveCycles) user.inactiveCycles = ZVNumber(static_cast<long long>(userIndicator.inactiveCycles->int64Value()));
    // A null pointer here leaves the role code and role name as the new user had them.
    if (userIndicator.commercialInformation) {
        user.roleCode = userIndicator.commercialInformation->roleCode;
        user.roleName = userIndicator.commercialInformation->roleName;
    }
    return user;
}

}  // namespace Zadovov
