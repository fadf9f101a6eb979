// ZVSubcycleModels.cpp — field tables of the subcycle and token records.
#include "platform/rest/models/ZVSubcycleModels.h"

#define ZV_FIELD(R, name) field<R>(#name, &R::name)
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

std::vector<ZVDolmModelSubcycleDetail> ZVDolmModelSubcycleDetail::generateSubcycles() {
    std::vector<ZVDolmModelSubcycleDetail> out(2);
    for (auto& d : out) {
        d.initialDate = "2018-11-22T00:00:00Z";
        d.endDate = "2018-11-30T00:00:00Z";
    }
    out[0].isSubCycleOnPeriod = ZVNumber(true);
    out[1].isSubCycleOnPeriod = ZVNumber(false);
    return out;
}

ZV_TABLE(ZVDolmModelSubcycleDetail, F(subCycle), F(isSubCycleOnPeriod), F(initialDate), F(endDate))
ZV_TABLE(ZVDolmModelSubcycle, F(cycleNumber), F(commercialStructureCode), F(openingDate), F(closingDate),
         F(daysToClose), F(daysToClosingDate), F(closingDateExtendedOrdering), F(subCycles))
ZV_TABLE(ZVDolmModelSubcyclesRequest, F(initialCycleNumber), F(finalCycleNumber), F(commercialStructureCode))
ZV_TABLE(ZVModelToken, F(accessToken), F(tokenType), F(expiresIn), F(refreshToken))

const ZVFieldTable<ZVDolmModelToken>& ZVDolmModelToken::fieldTable() {
    using R = ZVDolmModelToken;
    static const ZVFieldTable<R> table = ZVFieldTable<R>::including(
        ZVModelToken::fieldTable(), {ZV_FIELD(R, refresh_token), ZV_FIELD(R, user_id), ZV_FIELD(R, user_name),
                                     ZV_FIELD(R, client_id), ZV_FIELD(R, refreshToken_expires)});
    return table;
}

ZVJson ZVDolmModelSubcyclesRequest::parameters() const {
    ZVJson out = ZVJson::object();
    out["includeOptions"] = ZVJson::array({"subcycles"});
    if (initialCycleNumber) out["initialCycleNumber"] = *initialCycleNumber;
    if (finalCycleNumber) out["finalCycleNumber"] = *finalCycleNumber;
    if (commercialStructureCode) out["commercialStructureCode"] = *commercialStructureCode;
    return out;
}

}  // namespace Zadovov
