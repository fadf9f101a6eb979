// ZVCampaignsResellersCoding.h — the keyed (JSON) form of the reseller-indication records: keys
// named as the fields, absent optional fields left out, required ones checked on reading.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/graphql/clients/GraphQLCampaignsClients.h"

namespace Zadovov {

void to_json(nlohmann::json& j, const ZVFiltersValues& v);
void to_json(nlohmann::json& j, const ZVFilters& v);
void to_json(nlohmann::json& j, const ZVOrderingsOptions& v);
void to_json(nlohmann::json& j, const ZVOrderings& v);
void to_json(nlohmann::json& j, const ZVTags& v);
void to_json(nlohmann::json& j, const ZVCampaignReseller& v);
void to_json(nlohmann::json& j, const ZVCampaignsResellers& v);
void to_json(nlohmann::json& j, const ZVRules& v);
void to_json(nlohmann::json& j, const ZVIndications& v);
void to_json(nlohmann::json& j, const ZVResults& v);
void to_json(nlohmann::json& j, const ZVCampaignsResellersDetails& v);
void to_json(nlohmann::json& j, const ZVCampaignPersonIndication& v);

// A decoding failure names the key that is missing or of the wrong kind.
template <class T>
struct ZVDecoded {
    std::optional<T> value;
    std::string error;
};

template <class T>
ZVDecoded<T> decodeCampaignRecord(const nlohmann::json& j);

}  // namespace Zadovov
