// ShowcaseRepository.h — the order system's two requests that the showcase needs (the
// consultant's person data and her commercial information), their body and answer models, and
// the repository that posts them as JSON to the order system's gateway of the environment.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <VirazEdad/NetworkService.h>
#include <VirazEdad/Request.h>
#include <VizCommon/VizPersistenceManager.h>
#include <sdk/foundation/Result.h>

#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

// The order system's gateway: "<origin of the environment>/graphql/frontend/graphql". The
// origins are the bundle's settings "ORDER_SYSTEM_URL_DEV" (mocks and dev), "..._QA" and "..._PRD".
struct OrderSystemGateway {
    static constexpr std::string_view path = "/graphql/frontend/graphql";
    static std::string url(AppEnvironment environment);
};

struct ProfileGetPersonDataRoles {
    std::int64_t businessModelId = 0;
    bool operator==(const ProfileGetPersonDataRoles&) const = default;
};
struct ProfileGetPersonDataPayload {
    std::optional<bool> showcaseAccess;
    std::vector<ProfileGetPersonDataRoles> roles;
    bool operator==(const ProfileGetPersonDataPayload&) const = default;
};
struct ProfileGetPersonData {
    ProfileGetPersonDataPayload payload;
    std::string xAppToken;
    bool operator==(const ProfileGetPersonData&) const = default;
};
struct AuthPersonData {
    ProfileGetPersonData profileGetPersonData;
    bool operator==(const AuthPersonData&) const = default;
};

struct OrderProfileCycle {
    std::string cycleCode;
    std::string dateEnd;
    std::string dateStart;
    bool operator==(const OrderProfileCycle&) const = default;
};
struct CommercialInfoOrderProfile {
    OrderProfileCycle currentCycle;
    bool operator==(const CommercialInfoOrderProfile&) const = default;
};
struct CommercialInfoPayload {
    CommercialInfoOrderProfile orderProfile;
    bool operator==(const CommercialInfoPayload&) const = default;
};
struct ProfileGetPersonInfo {
    CommercialInfoPayload payload;
    std::string xAppToken;
    bool operator==(const ProfileGetPersonInfo&) const = default;
};
struct CommercialInfoData {
    ProfileGetPersonInfo profileGetCommercialInfo;
    bool operator==(const CommercialInfoData&) const = default;
};

struct CommercialInfoVariables {
    std::int64_t businessModelId = 0;
    std::int64_t channelId = 2;
    std::int64_t systemId = 1;
    bool operator==(const CommercialInfoVariables&) const = default;
};

namespace AuthPersonDataRequestModels {
struct Request {
    std::string operationName = "authPersonData";
    std::string query;
    bool operator==(const Request&) const = default;
};
struct Response {
    AuthPersonData data;
};
}  // namespace AuthPersonDataRequestModels

namespace CommercialInfoRequestModels {
struct Request {
    std::string operationName = "authCommercialInfo";
    std::string query;
    CommercialInfoVariables variables;
    bool operator==(const Request&) const = default;
};
struct Response {
    CommercialInfoData data;
};
}  // namespace CommercialInfoRequestModels

void from_json(const nlohmann::json& j, ProfileGetPersonDataRoles& v);
void from_json(const nlohmann::json& j, ProfileGetPersonDataPayload& v);
void from_json(const nlohmann::json& j, ProfileGetPersonData& v);
void from_json(const nlohmann::json& j, AuthPersonData& v);
void from_json(const nlohmann::json& j, OrderProfileCycle& v);
void from_json(const nlohmann::json& j, CommercialInfoOrderProfile& v);
void from_json(const nlohmann::json& j, CommercialInfoPayload& v);
void from_json(const nlohmann::json& j, ProfileGetPersonInfo& v);
void from_json(const nlohmann::json& j, CommercialInfoData& v);
void to_json(nlohmann::json& j, const CommercialInfoVariables& v);
namespace AuthPersonDataRequestModels {
void to_json(nlohmann::json& j, const Request& v);
void from_json(const nlohmann::json& j, Response& v);
}  // namespace AuthPersonDataRequestModels
namespace CommercialInfoRequestModels {
void to_json(nlohmann::json& j, const Request& v);
void from_json(const nlohmann::json& j, Response& v);
}  // namespace CommercialInfoRequestModels

// The two operations as core requests: a POST of the body model to the gateway of the current
// environment (read at each request), decoded as plain JSON.
template <class BodyModel, class ResponseModel>
class OrderSystemRequest : public VirazEdad::Request<BodyModel, ResponseModel> {
public:
    OrderSystemRequest(VirazEdad::RequestHeaders headers, BodyModel model)
        : variables_(model), restBody_(std::move(model)) {
        this->headers = std::move(headers);
    }
    VirazEdad::QueryType queryExtensionType = VirazEdad::QueryType::query;
    // The query text of the request (empty: the operation travels in the JSON body).
    std::string bodyText;

    VirazEdad::QueryType queryType() const override { return queryExtensionType; }
    std::string url() const override { return OrderSystemGateway::url(AppEnvironmentConfig::environment()); }
    VirazEdad::HTTPMethod method() const override { return VirazEdad::HTTPMethod::post; }
    std::string query() const override { return bodyText; }
    std::optional<BodyModel> body() const override { return restBody_; }
    BodyModel variables() const override { return variables_; }
    const std::optional<BodyModel>& restBody() const { return restBody_; }

private:
    BodyModel variables_;
    std::optional<BodyModel> restBody_;
};

class AuthPersonDataRequest final
    : public OrderSystemRequest<AuthPersonDataRequestModels::Request, AuthPersonDataRequestModels::Response> {
public:
    using OrderSystemRequest::OrderSystemRequest;
};
class CommercialInfoRequest final
    : public OrderSystemRequest<CommercialInfoRequestModels::Request, CommercialInfoRequestModels::Response> {
public:
    using OrderSystemRequest::OrderSystemRequest;
};

class ShowcaseRepositoryProtocol {
public:
    template <class T>
    using Completion = std::function<void(sdk::Result<T, VirazEdad::NetworkError>)>;
    virtual ~ShowcaseRepositoryProtocol() = default;
    virtual void fetchPersonData(Completion<AuthPersonData> completion) = 0;
    virtual void fetchCommercialInfo(std::int64_t businessModelId, const std::string& xAppToken,
                                     Completion<CommercialInfoData> completion) = 0;
};

// Keeps nothing between calls: the access token and the operation text are read at each one.
// Completions run on the network service's queue.
class ShowcaseRepository final : public ShowcaseRepositoryProtocol {
public:
    ShowcaseRepository(std::shared_ptr<VirazEdad::NetworkService> service,
                       std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager);

    void fetchPersonData(Completion<AuthPersonData> completion) override;
    void fetchCommercialInfo(std::int64_t businessModelId, const std::string& xAppToken,
                             Completion<CommercialInfoData> completion) override;

    const std::shared_ptr<VirazEdad::NetworkService>& service() const { return service_; }

private:
    std::string bearer() const;

    std::shared_ptr<VirazEdad::NetworkService> service_;
    std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager_;
};

}  // namespace Zadovov
