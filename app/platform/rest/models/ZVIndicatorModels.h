// ZVIndicatorModels.h — the commercial back end's key indicators (structure, group and seller)
// and the requests for them, with the leader goals, the indicator depth and the base of the
// indicators requests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rest/models/ZVModelBase.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVModelEnvironment.h"

namespace Zadovov {

namespace kpiLevel {
std::string_view rawValue(ZVIndicatorKpiLevelType level);
std::optional<ZVIndicatorKpiLevelType> fromRawValue(std::string_view raw);
// The request value: group "GrupoDireto", network "Rede", multiplier "", level1..8 "1".."8".
std::string_view kpiLevelValue(ZVIndicatorKpiLevelType level);
}  // namespace kpiLevel

struct ZVModelIndicatorGoals : ZVModelBase {
    std::optional<ZVNumber> gerencia, sector, codigo;
    std::optional<std::string> nombre;
    std::optional<ZVNumber> desafio_facturacion, desafio_activas;
    static const ZVFieldTable<ZVModelIndicatorGoals>& fieldTable();
};

struct ZVModelIndicatorsGoals : ZVModelBase {
    std::optional<ZVNumber> erro;
    std::optional<std::vector<ZVModelIndicatorGoals>> data;
    static const ZVFieldTable<ZVModelIndicatorsGoals>& fieldTable();
};

namespace serviceType {
std::optional<ZVModelServiceType> fromRawValue(std::string_view raw);
std::string_view rawValue(ZVModelServiceType type);
}  // namespace serviceType

// The base of the indicators requests (not mapped).
struct ZVModelIndicatorsRequest {
    std::shared_ptr<ZVUser> user;
    ZVCycle cycle;
    ZVModelIndicatorsRequest(std::shared_ptr<ZVUser> user, ZVCycle cycle)
        : user(std::move(user)), cycle(std::move(cycle)) {}
    virtual ~ZVModelIndicatorsRequest() = default;
};

// The base of the indicator answers; no fields.
struct ZVDolmModelIndicator : ZVModelBase {
    static const ZVFieldTable<ZVDolmModelIndicator>& fieldTable();
};

struct ZVDolmModelCommercialIndicatorStructureValues : ZVDolmModelIndicator {
    std::optional<ZVNumber> objectiveValue, amountRealized, accumulatedObjectiveValue, accumulatedAamountRealized,
        amountRealizedLastYear, amountRealizedLastCycle;
    std::optional<std::string> updateDate;
    static const ZVFieldTable<ZVDolmModelCommercialIndicatorStructureValues>& fieldTable();
};

struct ZVDolmModelCommercialIndicator : ZVDolmModelIndicator {
    std::optional<ZVNumber> code;
    std::optional<std::string> name;
    std::optional<ZVNumber> cycle;
    std::shared_ptr<ZVDolmModelCommercialIndicatorStructureValues> kpiStructureValues;
    static const ZVFieldTable<ZVDolmModelCommercialIndicator>& fieldTable();
};

// Its dictionary form fills "api/commercialStructures/{commercialCode}/kpis?cycle={cycle}&{code}".
struct ZVDolmModelCommercialIndicatorsRequest : ZVModelBase {
    std::int64_t commercialCode = 0;
    std::int64_t cycle = 0;
    std::vector<std::int64_t> code;
    static const ZVFieldTable<ZVDolmModelCommercialIndicatorsRequest>& fieldTable();
};

struct ZVDolmModelGroupIndicator : ZVDolmModelIndicator {
    std::optional<ZVNumber> kpiCode, groupCode, groupCycle, realizedAmount;
    static const ZVFieldTable<ZVDolmModelGroupIndicator>& fieldTable();
};

struct ZVDolmModelGroupIndicatorsRequest : ZVModelBase {
    std::int64_t groupCode = 0;
    std::optional<std::string> user_id;
    std::int64_t cycle = 0;
    std::vector<std::int64_t> kpiCodes;
    static const ZVFieldTable<ZVDolmModelGroupIndicatorsRequest>& fieldTable();
};

// The indicators request with the configured indicators and the depth.
struct ZVDolmModelIndicatorsRequest : ZVModelIndicatorsRequest {
    using ZVModelIndicatorsRequest::ZVModelIndicatorsRequest;
    std::optional<std::vector<ZVModelIndicator>> configIndicators;
    std::optional<ZVIndicatorKpiLevelType> kpiLevel;
};

struct ZVDolmModelSellerIndicatorKpiLevel : ZVModelBase {
    std::optional<ZVNumber> id;
    std::optional<std::string> _description;
    static const ZVFieldTable<ZVDolmModelSellerIndicatorKpiLevel>& fieldTable();
};

// One KPI of one seller in one cycle; the dates stay text.
struct ZVDolmModelSellerIndicator : ZVDolmModelIndicator {
    std::optional<ZVNumber> cycle, sellerCode, kpiCode;
    std::shared_ptr<ZVDolmModelSellerIndicatorKpiLevel> kpiLevel;
    std::optional<ZVNumber> realizedAmount, adjustedAmount;
    std::optional<std::string> totalDate, endUpdateDate, updateDate;
    static const ZVFieldTable<ZVDolmModelSellerIndicator>& fieldTable();
};

struct ZVDolmModelSellerIndicatorsRequest : ZVModelBase {
    std::string user_id;
    std::int64_t cycle = 0;
    std::vector<std::int64_t> kpiCode;
    std::optional<std::int64_t> kpiLevel;  // code only
    static const ZVFieldTable<ZVDolmModelSellerIndicatorsRequest>& fieldTable();
};

// The search of the users of a structure or group with their indicator data.
struct ZVDolmModelUserIndicatorRequest : ZVModelBase {
    std::int64_t bussinesRoleActive = 1;
    std::int64_t functionCode = 1;
    std::optional<std::int64_t> leaderCode;  // code only
    std::vector<std::int64_t> roleCodes;
    std::optional<std::int64_t> commercialStructure;  // code only
    std::optional<std::string> searchName;

    ZVJson parameters() const;
    static const ZVFieldTable<ZVDolmModelUserIndicatorRequest>& fieldTable();
};

}  // namespace Zadovov
