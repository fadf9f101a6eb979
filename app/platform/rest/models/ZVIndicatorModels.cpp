// ZVIndicatorModels.cpp — field tables, indicator depths and the user-indicator parameters.
#include "platform/rest/models/ZVIndicatorModels.h"

// Builds the static field tables that the mapping templates walk to read and write the indicator
// records, and adds two enum-to-text mappings and one hand-built parameter object. The macros turn
// each member's name into both the field name and, less a leading underscore, the JSON key, so
// renaming a member changes the JSON. Each table is a function-local static, built on first use
// and shared by later calls. parameters() bypasses its table and names its keys itself.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
// Works only inside ZV_TABLE, whose generated function declares Self.
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

namespace kpiLevel {
namespace {
struct Row {
    ZVIndicatorKpiLevelType level;
    std::string_view raw;
    std::string_view value;
};
using L = ZVIndicatorKpiLevelType;
// Both lookups by level index this array with the enumerator's number, so the rows must keep the
// order of the enumerators, starting at zero. A row out of place would return another level's
// text.
constexpr Row kRows[] = {{L::group, "group", "GrupoDireto"}, {L::network, "network", "Rede"},
                         {L::multiplier, "multiplier", ""},  {L::level1, "level1", "1"},
                         {L::level2, "level2", "2"},         {L::level3, "level3", "3"},
                         {L::level4, "level4", "4"},         {L::level5, "level5", "5"},
                         {L::level6, "level6", "6"},         {L::level7, "level7", "7"},
                         {L::level8, "level8", "8"}};
}  // namespace
std::string_view rawValue(ZVIndicatorKpiLevelType level) { return kRows[static_cast<int>(level)].raw; }
// Matches the raw name exactly, not the request value: "network" is found, while "Rede" and
// "Level1" give nothing.
std::optional<ZVIndicatorKpiLevelType> fromRawValue(std::string_view raw) {
    for (const auto& row : kRows) {
        if (row.raw == raw) return row.level;
    }
    return std::nullopt;
}
std::string_view kpiLevelValue(ZVIndicatorKpiLevelType level) { return kRows[static_cast<int>(level)].value; }
}  // namespace kpiLevel

namespace serviceType {
std::optional<ZVModelServiceType> fromRawValue(std::string_view raw) {
    if (raw == "goalLider") return ZVModelServiceType::goalLider;
    return std::nullopt;
}
// Ignores its argument; the text returned is the one fromRawValue accepts.
std::string_view rawValue(ZVModelServiceType) { return "goalLider"; }
}  // namespace serviceType

ZV_TABLE(ZVModelIndicatorGoals, F(gerencia), F(sector), F(codigo), F(nombre), F(desafio_facturacion),
         F(desafio_activas))
ZV_TABLE(ZVModelIndicatorsGoals, F(erro), F(data))

const ZVFieldTable<ZVDolmModelIndicator>& ZVDolmModelIndicator::fieldTable() {
    // With no fields, this base reads as a default record and writes as {}. Derived records hide
    // this function with their own, and their tables list their fields without including this one.
    static const ZVFieldTable<ZVDolmModelIndicator> table(std::vector<ZVFieldSpec<ZVDolmModelIndicator>>{});
    return table;
}

ZV_TABLE(ZVDolmModelCommercialIndicatorStructureValues, F(objectiveValue), F(amountRealized),
         F(accumulatedObjectiveValue), F(accumulatedAamountRealized), F(amountRealizedLastYear),
         F(amountRealizedLastCycle), F(updateDate))
ZV_TABLE(ZVDolmModelCommercialIndicator, F(code), F(name), F(cycle), F(kpiStructureValues))
ZV_TABLE(ZVDolmModelCommercialIndicatorsRequest, F(commercialCode), F(cycle), F(code))
ZV_TABLE(ZVDolmModelGroupIndicator, F(kpiCode), F(groupCode), F(groupCycle), F(realizedAmount))
ZV_TABLE(ZVDolmModelGroupIndicatorsRequest, F(groupCode), F(user_id), F(cycle), F(kpiCodes))
ZV_TABLE(ZVDolmModelSellerIndicatorKpiLevel, F(id), F(_description))
ZV_TABLE(ZVDolmModelSellerIndicator, F(cycle), F(sellerCode), F(kpiCode), F(kpiLevel), F(realizedAmount),
         F(adjustedAmount), F(totalDate), F(endUpdateDate), F(updateDate))
ZV_TABLE(ZVDolmModelSellerIndicatorsRequest, F(user_id), F(cycle), F(kpiCode), F(kpiLevel))
ZV_TABLE(ZVDolmModelUserIndicatorRequest, F(bussinesRoleActive), F(functionCode), F(leaderCode), F(roleCodes),
         F(commercialStructure), F(searchName))

ZVJson ZVDolmModelUserIndicatorRequest::parameters() const {
    ZVJson out = ZVJson::object();
    out["functionCode"] = functionCode;
    out["businessRoleActive"] = bussinesRoleActive;
    out["searchWholeNetwork"] = true;
    // The braced list becomes a JSON array of four strings.
    out["includeOptions"] = {"sellerPictures", "telephones", "commercialInformation", "comercialSituation"};
    // Paging is constant: no member changes it, so each call asks for page 1 with 50 entries.
    out["page"] = 1;
    out["pageSize"] = 50;
    // Presence decides here, not value: a leaderCode of 0 is still sent, while an unset one leaves
    // the key out instead of sending null.
    if (leaderCode) out["leaderCode"] = *leaderCode;
    // An empty list is left out too. The key is singular here, whereas the field table writes the
    // same list as "roleCodes".
    if (!roleCodes.empty()) out["roleCode"] = roleCodes;
    if (commercialStructure) out["commercialStructure"] = *commercialStructure;
    if (searchName) out["name"] = *searchName;
    return out;
}

}  // namespace Zadovov
