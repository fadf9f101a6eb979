// ZVSellerModels.h — people as the commercial back end knows them: the seller and its parts,
// the business-role situation, the sector manager, the person, and the requests for them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVBillingModels.h"
#include "platform/rest/models/ZVBusinessModels.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/rest/models/ZVSellerTelephone.h"

namespace Zadovov {

// Declares the records for sellers, persons and sector managers and the requests that ask for
// them, each deriving from ZVModelBase and offering a static fieldTable() typed to itself.
// Optional members keep an absent value apart from a zero or empty one, while the plain integer
// codes start at 0 and cannot show that difference. Single nested records hang on shared_ptr, so
// copying a seller or person shares those parts between both copies; lists of records are copied
// element by element with their owner.
struct ZVDolmModelSectorManager : ZVModelBase {
    std::int64_t code = 0;
    std::optional<std::string> name;
    static const ZVFieldTable<ZVDolmModelSectorManager>& fieldTable();
};

struct ZVDolmModelSellerAddress : ZVModelBase {
    std::optional<ZVNumber> type;
    std::optional<std::string> level0, level1, level2, level3, level4, level5, complement, number;
    static const ZVFieldTable<ZVDolmModelSellerAddress>& fieldTable();
};

struct ZVDolmModelSellerBusinessData : ZVModelBase {
    // blocked is a number, not a bool. An optional holding zero still tests true, so check
    // presence first and then the value.
    std::optional<ZVNumber> timeWorkingCycles, currentCycle, ceaseCycle, reactivatedCycle, inactiveCycles, blocked,
        comercialSituation;
    std::optional<std::string> timeWorking;
    std::optional<ZVNumber> nextCycle;
    static const ZVFieldTable<ZVDolmModelSellerBusinessData>& fieldTable();
};

struct ZVDolmModelSellerBusinessRole : ZVModelBase {
    std::optional<ZVNumber> businessRoleCode, businessRoleActive;
    static const ZVFieldTable<ZVDolmModelSellerBusinessRole>& fieldTable();
};

struct ZVDolmModelSellerCommercialInformation : ZVModelBase {
    std::optional<ZVNumber> roleCode;
    std::optional<std::string> roleName;
    static const ZVFieldTable<ZVDolmModelSellerCommercialInformation>& fieldTable();
};

struct ZVDolmModelSellerMultilevel : ZVModelBase {
    std::optional<ZVNumber> groupCode;
    // Holds JSON of whatever kind arrived, so check the kind before converting. A present JSON
    // null is not the same as an absent leader.
    std::optional<ZVJson> leader;  // any
    static const ZVFieldTable<ZVDolmModelSellerMultilevel>& fieldTable();
};

struct ZVDolmModelSellerRegistration : ZVModelBase {
    std::optional<std::string> registrationDate;
    std::optional<ZVNumber> registrationSituation, registrationOrigin;
    // Three states each: absent, false and true. A bare if on the optional tests presence, not the
    // flag.
    std::optional<bool> expiredData, allowedDisclosureData;  // code only
    static const ZVFieldTable<ZVDolmModelSellerRegistration>& fieldTable();
};

struct ZVDolmModelSellerRequirements : ZVModelBase {
    // Either count can be absent without the other, so test both before combining them, and test
    // the total for zero before dividing by it.
    std::optional<ZVNumber> totalRequirements, metRequirements;
    static const ZVFieldTable<ZVDolmModelSellerRequirements>& fieldTable();
};

struct ZVDolmModelSellerTraining : ZVModelBase {
    std::optional<ZVNumber> trainingSituation;
    static const ZVFieldTable<ZVDolmModelSellerTraining>& fieldTable();
};

struct ZVDolmModelSeller : ZVModelBase {
    std::int64_t code = 0;
    std::optional<std::string> name, birthday;
    // Null until filled, like the other shared_ptr parts below; check before following. A change
    // made through the pointer shows in every copy of this seller.
    std::shared_ptr<ZVDolmModelSellerBusinessData> businessData;
    std::shared_ptr<ZVDolmModelSellerTraining> training;
    std::shared_ptr<ZVDolmModelSellerRegistration> registration;
    std::shared_ptr<ZVDolmModelSellerMultilevel> multilevel;
    // An absent list and a present empty list are different states, here and in the other optional
    // lists.
    std::optional<std::vector<ZVDolmModelEmail>> emails;
    std::optional<ZVJson> document;  // a list of values of any kind
    // Separate from businessData->inactiveCycles; nothing in these records keeps the two equal.
    std::optional<ZVNumber> inactiveCycles;
    // One record of the type that forms the parent chain climbed by
    // ZVUser::getCommercialCodeFromParent, whereas structures below is a list of another type.
    std::shared_ptr<ZVDolmModelSellerCommercialStructure> commercialStructure;
    std::optional<std::vector<ZVDolmModelSellerAddress>> addresses;
    std::optional<std::vector<ZVDolmModelTelephone>> telephones;
    std::shared_ptr<ZVDolmModelSellerCommercialInformation> commercialInformation;
    std::optional<std::vector<ZVDolmModelSellerPicture>> sellerPictures;
    std::shared_ptr<ZVDolmModelCreditData> creditData;
    std::optional<std::vector<ZVDolmModelFunction>> functions;
    std::optional<std::vector<ZVDolmModelCommercialStructure>> structures;
    static const ZVFieldTable<ZVDolmModelSeller>& fieldTable();
};

struct ZVDolmModelSellerRequest : ZVModelBase {
    std::optional<std::int64_t> userId;  // code only
    std::optional<std::vector<std::string>> includeOptions;
    static const ZVFieldTable<ZVDolmModelSellerRequest>& fieldTable();
};

// The group feature's sellers filter rides along as its values (code only).
struct ZVDolmModelSellersRequest : ZVModelBase {
    // Absent and 0 are distinct here, so leave a number unset rather than giving it 0 to mean no
    // value.
    std::optional<std::int64_t> userId, commercialStructureCode;  // code only
    std::optional<std::string> name;
    std::optional<ZVJson> filter;  // code only
    static const ZVFieldTable<ZVDolmModelSellersRequest>& fieldTable();
};

struct ZVDolmPersonPictures : ZVModelBase {
    std::optional<std::string> urlPicture;
    static const ZVFieldTable<ZVDolmPersonPictures>& fieldTable();
};

struct ZVDolmPersonalGender : ZVModelBase {
    std::optional<std::string> id, _description;
    static const ZVFieldTable<ZVDolmPersonalGender>& fieldTable();
};

struct ZVDolmPersonalData : ZVModelBase {
    std::optional<std::string> name;
    // Reaching the gender from a ZVDolmModelPerson takes two null checks, personalData and then
    // sex.
    std::shared_ptr<ZVDolmPersonalGender> sex;
    static const ZVFieldTable<ZVDolmPersonalData>& fieldTable();
};

struct ZVDolmModelPerson : ZVModelBase {
    std::int64_t code = 0;
    std::optional<std::vector<ZVDolmPersonPictures>> peoplePictures;
    std::shared_ptr<ZVDolmPersonalData> personalData;
    static const ZVFieldTable<ZVDolmModelPerson>& fieldTable();
};

struct ZVDolmModelPersonRequest : ZVModelBase {
    std::optional<std::int64_t> code;  // code only
    static const ZVFieldTable<ZVDolmModelPersonRequest>& fieldTable();
};

struct ZVDolmModelPeopleRequest : ZVModelBase {
    // Starts as a present, empty list, unlike includeOptions of the seller request, so codes can
    // be appended at once. They are text while ZVDolmModelPerson::code is an integer: person 12345
    // is asked for as "12345".
    std::optional<std::vector<std::string>> codes = std::vector<std::string>{};
    static const ZVFieldTable<ZVDolmModelPeopleRequest>& fieldTable();
};

}  // namespace Zadovov
