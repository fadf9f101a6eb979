// ZVTermsService.h — the agreements API of the unified-registration gateway: the agreement the
// signed-in consultant must accept, her acceptance of it, the answer records, and the generic
// handler that turns a data task's outcome into a decoded value or a failure text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>

#include "platform/rest/clients/ZVAPIService.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/AppEnvironment.h"

namespace Zadovov::profile {

struct ZVModelTermResponse {
    std::string id, description, countryCode, commercialStructure, personAcceptanceText;
    std::vector<std::string> products;
    std::int64_t typeId = 0;
    bool operator==(const ZVModelTermResponse&) const = default;
};

struct ZVModelTermVersionResponse {
    std::string id, expiresAt;
    std::int64_t required = 0;
    std::string startsAt;
    ZVModelTermResponse term;
    bool operator==(const ZVModelTermVersionResponse&) const = default;
};

struct ZVModelTermsResponse {
    std::string id, personId, startsAt, expiresAt;
    ZVModelTermVersionResponse termVersion;
    bool operator==(const ZVModelTermsResponse&) const = default;
};

// Dates are seconds since 2001-01-01 00:00:00 UTC, as the answer sends them.
struct ZVModelAcceptTermResponse {
    std::string id;
    double createdAt = 0, updatedAt = 0;
    std::string personId, termVersionId, ip;
    double startsAt = 0, expiresAt = 0, acceptedAt = 0;
    bool operator==(const ZVModelAcceptTermResponse&) const = default;
};

// Strict decoders: every key required, of its own JSON type; nothing when any is not.
std::optional<ZVModelTermResponse> decodeTerm(const nlohmann::json& json);
std::optional<ZVModelTermVersionResponse> decodeTermVersion(const nlohmann::json& json);
std::optional<ZVModelTermsResponse> decodeTermsResponse(const nlohmann::json& json);
std::optional<ZVModelAcceptTermResponse> decodeAcceptTermResponse(const nlohmann::json& json);
nlohmann::json encode(const ZVModelTermsResponse& value);

enum class ZVTermsServiceError { invalidURL, invalidPersonId };
std::string description(ZVTermsServiceError error);

// A success with its value or a failure with its text.
template <class T>
using ZVTermsResult = std::variant<T, std::string>;

// The answer types the REST answer handler decodes.
template <class T>
struct ZVRESTDecoder;
template <>
struct ZVRESTDecoder<std::vector<ZVModelTermsResponse>> {
    static std::optional<std::vector<ZVModelTermsResponse>> decode(const nlohmann::json& json);
};
template <>
struct ZVRESTDecoder<ZVModelAcceptTermResponse> {
    static std::optional<ZVModelAcceptTermResponse> decode(const nlohmann::json& json) {
        return decodeAcceptTermResponse(json);
    }
};

// The generic REST answer handler: transport error, then response kind, then status and body.
template <class T>
void handleRESTResponse(const std::optional<sdk::Data>& data, const std::shared_ptr<const sdk::URLResponse>& response,
                        const std::optional<sdk::Error>& error, const std::function<void(ZVTermsResult<T>)>& completion);

class ZVTermsServiceProtocol {
public:
    virtual ~ZVTermsServiceProtocol() = default;
    virtual void fetchPendingAgreements(std::function<void(ZVTermsResult<std::optional<ZVModelTermsResponse>>)> completion) = 0;
    virtual void acceptAgreement(const std::string& agreementId, std::function<void(ZVTermsResult<bool>)> completion) = 0;
};

// Where the person identifier is read from (the login store in the application).
class ZVPersonIdSource {
public:
    virtual ~ZVPersonIdSource() = default;
    virtual std::optional<std::string> personId() const = 0;
};

// The person identifier under "personId" of a session storage.
class ZVStoredPersonId final : public ZVPersonIdSource {
public:
    explicit ZVStoredPersonId(std::shared_ptr<ZVSessionStorage> storage = nullptr);
    std::optional<std::string> personId() const override;

private:
    std::shared_ptr<ZVSessionStorage> storage_;
};

class ZVTermsService final : public ZVTermsServiceProtocol {
public:
    static constexpr std::string_view agreementsPath = "/agreements/api/v1/people/";
    static constexpr std::string_view apiKeyHeader = "x-api-key";
    static constexpr std::string_view brandProduct = "zodod";
    // Run-time settings: the gateway's address and its API key, for production and for every
    // other environment. The key is a secret: it is read when a request is made and never logged.
    static constexpr std::string_view productionURLKey = "AGREEMENTS_URL_PRD";
    static constexpr std::string_view homologationURLKey = "AGREEMENTS_URL_HML";
    static constexpr std::string_view productionKeyKey = "AGREEMENTS_API_KEY_PRD";
    static constexpr std::string_view homologationKeyKey = "AGREEMENTS_API_KEY_HML";

    // `environment`: the application's environment, whose gateway and key the service uses; the
    // process's own when none (isProduction()).
    ZVTermsService(std::shared_ptr<ZVAPIServiceProtocol> apiService, std::shared_ptr<ZVPersonIdSource> loginPersistenceManager,
                   std::shared_ptr<sdk::URLSession> session = nullptr, std::optional<AppEnvironment> environment = std::nullopt);

    void fetchPendingAgreements(std::function<void(ZVTermsResult<std::optional<ZVModelTermsResponse>>)> completion) override;
    void acceptAgreement(const std::string& agreementId, std::function<void(ZVTermsResult<bool>)> completion) override;

    // The agreement to accept: the first required one of the brand's product.
    static std::optional<ZVModelTermsResponse> chooseAgreement(const std::vector<ZVModelTermsResponse>& agreements);
    // The address base of the environment (production or homologation), read once per process.
    static bool isProduction();

private:
    std::optional<sdk::URL> address(const std::string& personId, const std::vector<std::string>& tail) const;
    std::optional<sdk::URLRequest> request(const sdk::URL& url, HTTPMethod method) const;

    std::shared_ptr<ZVAPIServiceProtocol> apiService_;
    std::shared_ptr<ZVPersonIdSource> loginPersistenceManager_;
    std::shared_ptr<sdk::URLSession> session_;
    std::optional<bool> production_;
};

}  // namespace Zadovov::profile
