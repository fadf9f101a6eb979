// ZVIndicatorsRequestRules.h — what the indicators screen sends for a person: whose code, which
// structure, which depths by role, and whether a role also reads the commercial indicators.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/catalogue/GraphQLInputObjects.h"
#include "platform/rest/models/ZVIndicatorModels.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

class UserRoleCode;

// The key-indicator code of the commercial multiplier summary.
inline constexpr std::int64_t kZVMultiplierKpiCode = 140;

// The person code sent as decimal text: the chosen co-responsible person's code when it is
// greater than 0, otherwise the user's own code.
std::string indicatorsPersonCode(const ZVUser& user, const std::optional<ZVCoResponsible>& coUser);

// The structure input of the filtered key-indicator request: nothing without a filter; "code"
// and the level's "code" left out when they are not decimal integers.
std::optional<Structure> indicatorsStructureInput(const std::optional<StructureFilter>& filter);

// Whether the role reads the commercial multiplier summary before its key indicators (FN1..3,
// TN1..3, IN, AN, ZKE2, LNN, LIDER).
bool readsCommercialIndicators(const UserRoleCode& roleCode);

// The depth texts to request for the role's levels, every level once, in the role's order.
std::vector<std::string> indicatorsDepths(const std::vector<ZVIndicatorKpiLevelType>& levels);

}  // namespace Zadovov
