// ZVSellerModels.cpp — field tables of the people and seller records.
#include "platform/rest/models/ZVSellerModels.h"

// Uses the member's name as the key as well, so F(_description) in the gender table yields the key
// "_description", underscore included. Renaming a member changes the key its table offers.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)
// Generates one fieldTable() per record. The static table is built when that record's table is
// first asked for and is shared by later callers, which receive a const reference and must not
// expect a copy of their own.
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
// Resolves Self at the place of use, so the same F(code) can serve sellers, persons and sector
// managers, each bound to its own member.
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

namespace {
// Writer for the sellers request's filter: the JSON goes out as it is, and an empty filter stays
// empty.
std::optional<ZVJson> passThrough(const std::optional<ZVJson>& v) { return v; }
}  // namespace

// A record's members take part in the mapping by being listed in its table, so a new member must
// be added here too. Most entries are plain F entries; leader and document use anyField, and the
// sellers request's filter is code only.
ZV_TABLE(ZVDolmModelSectorManager, F(code), F(name))
ZV_TABLE(ZVDolmModelSellerAddress, F(type), F(level0), F(level1), F(level2), F(level3), F(level4), F(level5),
         F(complement), F(number))
ZV_TABLE(ZVDolmModelSellerBusinessData, F(timeWorkingCycles), F(currentCycle), F(ceaseCycle), F(reactivatedCycle),
         F(inactiveCycles), F(blocked), F(comercialSituation), F(timeWorking), F(nextCycle))
ZV_TABLE(ZVDolmModelSellerBusinessRole, F(businessRoleCode), F(businessRoleActive))
ZV_TABLE(ZVDolmModelSellerCommercialInformation, F(roleCode), F(roleName))
ZV_TABLE(ZVDolmModelSellerMultilevel, F(groupCode), anyField<Self>("leader", &Self::leader))
ZV_TABLE(ZVDolmModelSellerRegistration, F(registrationDate), F(registrationSituation), F(registrationOrigin),
         F(expiredData), F(allowedDisclosureData))
ZV_TABLE(ZVDolmModelSellerRequirements, F(totalRequirements), F(metRequirements))
ZV_TABLE(ZVDolmModelSellerTraining, F(trainingSituation))
ZV_TABLE(ZVDolmModelTelephone, F(type), F(telephone))
ZV_TABLE(ZVDolmModelSeller, F(code), F(name), F(birthday), F(businessData), F(training), F(registration),
         F(multilevel), F(emails), anyField<Self>("document", &Self::document), F(inactiveCycles),
         F(commercialStructure), F(addresses), F(telephones), F(commercialInformation), F(sellerPictures),
         F(creditData), F(functions), F(structures))
ZV_TABLE(ZVDolmModelSellerRequest, F(userId), F(includeOptions))
ZV_TABLE(ZVDolmModelSellersRequest, F(userId), F(commercialStructureCode), F(name),
         codeOnlyField<Self>("filter", &Self::filter, passThrough))
ZV_TABLE(ZVDolmPersonPictures, F(urlPicture))
ZV_TABLE(ZVDolmPersonalGender, F(id), F(_description))
ZV_TABLE(ZVDolmPersonalData, F(name), F(sex))
ZV_TABLE(ZVDolmModelPerson, F(code), F(peoplePictures), F(personalData))
ZV_TABLE(ZVDolmModelPersonRequest, F(code))
ZV_TABLE(ZVDolmModelPeopleRequest, F(codes))

ZVDolmModelTelephone ZVDolmModelTelephone::withTelephone(const Telephone& telephone) {
    // Starts from an empty record, so just the two members assigned below hold a value.
    ZVDolmModelTelephone out;
    // The type is stored as its number, since the record's member is a ZVNumber.
    out.type = ZVNumber(static_cast<long long>(telephone.type));
    // The number is taken over as it is, without formatting or a check.
    out.telephone = telephone.number;
    return out;
}

}  // namespace Zadovov
