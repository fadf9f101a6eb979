// ConsentraConfig.h — the deletion flow's environment, configuration and the consultant's record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Consentra {

struct Environment {
    enum class Case { dev, hml, prd, mock };
    Case kind = Case::prd;
    // mock only: the back end's address (a whole "scheme://host:port" or a bare host, read
    // under "https") and the key sent as the token's "Authorization" and as "x-api-key".
    std::string url;
    std::string apiKey;

    static Environment dev() { return {Case::dev, {}, {}}; }
    static Environment hml() { return {Case::hml, {}, {}}; }
    static Environment prd() { return {Case::prd, {}, {}}; }
    static Environment mock(std::string url, std::string apiKey) { return {Case::mock, std::move(url), std::move(apiKey)}; }
    bool operator==(const Environment&) const = default;
};

// The application's property-list value "ENVIRONMENT" read the same way by every framework:
// "QA" development, "HML" homologation, "PRD" production, "MOCKS" the local back end at
// `mockURL` with an empty key. Anything else gives nothing (the flow stays on production),
// except in a development build, which then selects development.
std::optional<Environment> environmentFromProperty(const std::optional<std::string>& value, bool developmentBuild,
                                                   const std::string& mockURL);

class ConsentraConfig {
public:
    static ConsentraConfig& shared();
    virtual ~ConsentraConfig() = default;
    virtual Environment environment() const { return environment_; }
    virtual void setEnvironment(Environment e) { environment_ = std::move(e); }
    virtual void configure(Environment environment) { setEnvironment(std::move(environment)); }

private:
    ConsentraConfig() = default;
    Environment environment_ = Environment::prd();
};

enum class LgpdBrand { zodod, vivozi, varavo };
namespace lgpdBrand {
std::string_view rawValue(LgpdBrand b);  // "Zodod", "Vivozi", "Varavo"
std::optional<LgpdBrand> fromRawValue(std::string_view raw);
}  // namespace lgpdBrand

enum class AppId { appzk, zadovov };
namespace appId {
std::string_view rawValue(AppId a);  // "appzk_ios", "zadovov_ios"
std::optional<AppId> fromRawValue(std::string_view raw);
}  // namespace appId

struct LgpdDataModel {
    LgpdBrand brand = LgpdBrand::zodod;
    std::string country;
    AppId appId = AppId::zadovov;
    std::string userId;  // the signed-in consultant's code
    std::string userFullName;
    std::string userEmail;
    std::string profileType;
    bool operator==(const LgpdDataModel&) const = default;
};

class DeleteUserDataSceneType {
public:
    virtual ~DeleteUserDataSceneType() = default;
    // Pushes the flow onto the host's navigation controller.
    virtual void showScene() = 0;
};

class DeleteUserDataSceneProtocol : public DeleteUserDataSceneType {
public:
    virtual void dismissScene() = 0;
    virtual void showDeletionForm() = 0;
};

// The settings that name each environment's hosts and hold its key and client credential
// ("xor:<hex>" for a stored byte sequence).
namespace settings {
inline constexpr std::string_view serviceHostDev = "LGPD_SERVICE_HOST_DEV";
inline constexpr std::string_view serviceHostHml = "LGPD_SERVICE_HOST_HML";
inline constexpr std::string_view serviceHostPrd = "LGPD_SERVICE_HOST_PRD";
inline constexpr std::string_view serviceKeyDev = "LGPD_SERVICE_API_KEY_DEV";
inline constexpr std::string_view serviceKeyHml = "LGPD_SERVICE_API_KEY_HML";
inline constexpr std::string_view serviceKeyPrd = "LGPD_SERVICE_API_KEY_PRD";
inline constexpr std::string_view tokenHostDev = "LGPD_TOKEN_HOST_DEV";
inline constexpr std::string_view tokenHostHml = "LGPD_TOKEN_HOST_HML";
inline constexpr std::string_view tokenHostPrd = "LGPD_TOKEN_HOST_PRD";
inline constexpr std::string_view tokenCredentialDev = "LGPD_TOKEN_CREDENTIAL_DEV";
inline constexpr std::string_view tokenCredentialHml = "LGPD_TOKEN_CREDENTIAL_HML";
inline constexpr std::string_view tokenCredentialPrd = "LGPD_TOKEN_CREDENTIAL_PRD";
}  // namespace settings

}  // namespace Consentra
