// ShowcaseRepository.cpp — the order system's person-data and commercial-info requests.
#include "features/integrations/showcase/ShowcaseRepository.h"

#include <sdk/foundation/JSON.h>

#include "features/integrations/showcase/ShowcaseConstants.h"
#include "platform/graphql/clients/GraphQLPaymentClients.h"

namespace Zadovov {

namespace K = ShowcaseConstants;
using sdk::json::optional;
using sdk::json::require;

std::string OrderSystemGateway::url(AppEnvironment environment) {
    const char* key = environment == AppEnvironment::qa    ? "ORDER_SYSTEM_URL_QA"
                      : environment == AppEnvironment::prd ? "ORDER_SYSTEM_URL_PRD"
                                                           : "ORDER_SYSTEM_URL_DEV";
    return infoString(key).value_or("") + std::string(path);
}

void from_json(const nlohmann::json& j, ProfileGetPersonDataRoles& v) { require(j, "businessModelId", v.businessModelId); }
void from_json(const nlohmann::json& j, ProfileGetPersonDataPayload& v) {
    optional(j, "showcaseAccess", v.showcaseAccess);
    require(j, "roles", v.roles);
}
void from_json(const nlohmann::json& j, ProfileGetPersonData& v) {
    require(j, "payload", v.payload);
    require(j, "xAppToken", v.xAppToken);
}
void from_json(const nlohmann::json& j, AuthPersonData& v) { require(j, "profileGetPersonData", v.profileGetPersonData); }
void from_json(const nlohmann::json& j, OrderProfileCycle& v) {
    require(j, "cycleCode", v.cycleCode);
    require(j, "dateEnd", v.dateEnd);
    require(j, "dateStart", v.dateStart);
}
void from_json(const nlohmann::json& j, CommercialInfoOrderProfile& v) { require(j, "currentCycle", v.currentCycle); }
void from_json(const nlohmann::json& j, CommercialInfoPayload& v) { require(j, "orderProfile", v.orderProfile); }
void from_json(const nlohmann::json& j, ProfileGetPersonInfo& v) {
    require(j, "payload", v.payload);
    require(j, "xAppToken", v.xAppToken);
}
void from_json(const nlohmann::json& j, CommercialInfoData& v) { require(j, "profileGetCommercialInfo", v.profileGetCommercialInfo); }
void to_json(nlohmann::json& j, const CommercialInfoVariables& v) {
    j = nlohmann::json{{"businessModelId", v.businessModelId}, {"channelId", v.channelId}, {"systemId", v.systemId}};
}
namespace AuthPersonDataRequestModels {
void to_json(nlohmann::json& j, const Request& v) { j = nlohmann::json{{"operationName", v.operationName}, {"query", v.query}}; }
void from_json(const nlohmann::json& j, Response& v) { require(j, "data", v.data); }
}  // namespace AuthPersonDataRequestModels
namespace CommercialInfoRequestModels {
void to_json(nlohmann::json& j, const Request& v) {
    j = nlohmann::json{{"operationName", v.operationName}, {"query", v.query}, {"variables", v.variables}};
}
void from_json(const nlohmann::json& j, Response& v) { require(j, "data", v.data); }
}  // namespace CommercialInfoRequestModels

ShowcaseRepository::ShowcaseRepository(std::shared_ptr<VirazEdad::NetworkService> service,
                                       std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager)
    : service_(std::move(service)), persistenceManager_(std::move(persistenceManager)) {}

std::string ShowcaseRepository::bearer() const {
    const auto token = persistenceManager_ ? persistenceManager_->string(std::string(K::accessToken)) : std::nullopt;
    return std::string(K::bearerPrefix) + token.value_or("");
}

void ShowcaseRepository::fetchPersonData(Completion<AuthPersonData> completion) {
    const std::string authorization = bearer();
    AuthPersonDataRequestModels::Request model;
    model.query = GraphQLLoader::loadOperation("AuthPersonDataRequest", GraphQLLoader::Kind::query);
    AuthPersonDataRequest request({{std::string(K::contentType), std::string(K::jsonContentType)},
                                   {std::string(K::authorization), authorization}},
                                  std::move(model));
    service_->execute(request, VirazEdad::NetworkService::Completion<AuthPersonDataRequest>(
                                   [completion](sdk::Result<AuthPersonDataRequestModels::Response, VirazEdad::NetworkError> result) {
                                       if (!completion) return;
                                       if (!result) return completion(sdk::failure(result.error()));
                                       completion(std::move(result).value().data);
                                   }));
}

void ShowcaseRepository::fetchCommercialInfo(std::int64_t businessModelId, const std::string& xAppToken,
                                             Completion<CommercialInfoData> completion) {
    const std::string authorization = bearer();
    CommercialInfoRequestModels::Request model;
    model.query = GraphQLLoader::loadOperation("CommercialInfoRequest", GraphQLLoader::Kind::query);
    model.variables.businessModelId = businessModelId;
    CommercialInfoRequest request({{std::string(K::contentType), std::string(K::jsonContentType)},
                                   {std::string(K::authorization), authorization},
                                   {std::string(K::xapptoken), xAppToken}},
                                  std::move(model));
    service_->execute(request, VirazEdad::NetworkService::Completion<CommercialInfoRequest>(
                                   [completion](sdk::Result<CommercialInfoRequestModels::Response, VirazEdad::NetworkError> result) {
                                       if (!completion) return;
                                       if (!result) return completion(sdk::failure(result.error()));
                                       completion(std::move(result).value().data);
                                   }));
}

}  // namespace Zadovov
