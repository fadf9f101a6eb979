// ZVIndicatorsRequestRules.cpp — person code, structure input, role path and depths.
#include "features/indicators/ZVIndicatorsRequestRules.h"

#include "platform/authentication/user/UserRoleCode.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Translates a person, a chosen structure filter and a role into the values an indicator request
// carries. The functions keep no state, and input they cannot use gives an absent value or false.
std::string indicatorsPersonCode(const ZVUser& user, const std::optional<ZVCoResponsible>& coUser) {
    if (coUser && coUser->personCode > 0) return std::to_string(coUser->personCode);
    return std::to_string(user.code);
}

std::optional<Structure> indicatorsStructureInput(const std::optional<StructureFilter>& filter) {
    if (!filter) return std::nullopt;
    GraphQLNullable<std::int64_t> levelCode;
    // An id that is not a number leaves this code unset, while the level's name is still passed
    // on.
    if (auto code = toNumber(filter->level.id)) levelCode = *code;
    LevelType level(levelCode, filter->level.name);
    GraphQLNullable<std::int64_t> code;
    if (auto number = toNumber(filter->id)) code = *number;
    return Structure(code, level);
}

bool readsCommercialIndicators(const UserRoleCode& roleCode) {
    // Custom roles are refused before the lookup, so one whose code text matches a listed role
    // still gets false.
    if (roleCode.isCustom()) return false;
    using R = UserRoleCode::RoleCode;
    const auto code = UserRoleCode::roleCodeFromRawValue(roleCode.code());
    if (!code) return false;
    switch (*code) {
        case R::FN1: case R::FN2: case R::FN3: case R::TN1: case R::TN2: case R::TN3:
        case R::IN: case R::AN: case R::ZKE2: case R::LNN: case R::LIDER:
            return true;
        case R::ZK: case R::ZKE1: case R::unknown:
            return false;
    }
    return false;
}

std::vector<std::string> indicatorsDepths(const std::vector<ZVIndicatorKpiLevelType>& levels) {
    std::vector<std::string> out;
    for (auto level : levels) out.emplace_back(kpiLevel::kpiLevelValue(level));
    return out;
}

}  // namespace Zadovov
