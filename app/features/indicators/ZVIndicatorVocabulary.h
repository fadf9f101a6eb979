// ZVIndicatorVocabulary.h — the depth levels' card titles and request numbers, the indicator
// screens' user record and the user record of the application built from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/rest/models/ZVIndicatorModels.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

namespace kpiLevel {
// The depth name shown on the cards: "Grupo Directo", "Red", "Multiplicador", "Nivel 1".."Nivel 8".
std::string_view title(ZVIndicatorKpiLevelType level);
// group 5, network 3, multiplier 0, each structure level -1.
int kpiLevelNumber(ZVIndicatorKpiLevelType level);
// Every level, in the order of the vocabulary.
const std::vector<ZVIndicatorKpiLevelType>& allCases();
}  // namespace kpiLevel

// A user as the indicator screens receive her; JSON keys are the field names.
struct ZVIndicatorUser : ZVModelBase {
    std::int64_t code = 0;
    std::optional<std::string> name;
    std::optional<std::string> birthday;
    std::optional<std::string> telephone;
    std::optional<ZVNumber> inactiveCycles;
    std::optional<std::vector<ZVDolmModelSellerPicture>> sellerPictures;
    std::shared_ptr<ZVDolmModelSellerCommercialInformation> commercialInformation;
    static const ZVFieldTable<ZVIndicatorUser>& fieldTable();
};

// The application's user from an indicator user: code, name, birthday read as a date-time, the
// first picture as main picture, telephone as main telephone, inactive cycles (a whole number),
// role code and role name from the commercial information.
ZVUser makeUser(const ZVIndicatorUser& userIndicator);

}  // namespace Zadovov
