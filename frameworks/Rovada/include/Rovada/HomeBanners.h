// HomeBanners.h — the components gateway's request convention and its one request (the home's
// content-management banners), the reply records with the banner action, and the rule that
// turns the reply into the home's banners.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <RovadaCore/Request.h>

#include <Rovada/HomeLoading.h>
#include <Rovada/RovadaServices.h>

namespace Rovada {

namespace ComponentsGateway {
inline constexpr std::string_view path = "/graphql-consultants";
// Settings of the main bundle (ZV_INFO_<KEY> at run time): the host of one environment
// ("ROVADA_COMPONENTS_HOST_DEV", "_HML", "_PRD"), the local endpoint of the mock environment,
// and the gateway's bearer tokens (one for production, one for every other environment).
inline constexpr std::string_view hostSettingPrefix = "ROVADA_COMPONENTS_HOST_";
inline constexpr std::string_view mockEndpointSetting = "ROVADA_COMPONENTS_MOCK_ENDPOINT";
inline constexpr std::string_view defaultMockEndpoint = "http://127.0.0.1:4000";
// The tokens ship in this framework's property list (bundles/Rovada/Info.json), never in its
// code; the main bundle's setting of the same key replaces the shipped one when it is set.
inline constexpr std::string_view productionTokenSetting = "ROVADA_COMPONENTS_TOKEN_PRD";
inline constexpr std::string_view tokenSetting = "ROVADA_COMPONENTS_TOKEN";
std::string baseURL(RovadaEnvironment environment);
// The environment's token: the main bundle's when one is set, else the shipped one.
std::string bearerToken(bool production);
// Content-Type, Authorization ("Bearer " and the environment's token) and the consultant's headers.
RovadaCore::HTTPHeaders headers();
}  // namespace ComponentsGateway

class ComponentsGraphQLRequest : public RovadaCore::GraphQLRequest {
public:
    std::string baseURL() const { return ComponentsGateway::baseURL(RovadaServices::environment); }
    std::optional<sdk::URL> url() const override;
    RovadaCore::HTTPHeaders headers() const override { return ComponentsGateway::headers(); }
};

class SFHomeComponentsRequest final : public ComponentsGraphQLRequest {
public:
    static constexpr std::string_view graphQLText =
        "query Components($objectApi: String, $cid: String!, $country: Country!) {    components(objectApi: "
        "$objectApi, cid: $cid, country: $country) {        entity,        ... on BannerFullComponent {            "
        "banner_full {                action_banner                type                action_id                image "
        "               image_description             }        }    }}";
    SFHomeComponentsRequest(std::string brand, std::string country) : brand(std::move(brand)), country(std::move(country)) {}
    std::string query() const override;
    std::string brand;
    std::string country;
};

struct SFBannerType {
    enum class Kind { keyboard, csp, chatbotWhatsapp, internalType, external };
    Kind kind = Kind::internalType;
    std::string address;  // external only
    bool operator==(const SFBannerType&) const = default;
};

struct BannerFull {
    std::string actionBanner;
    std::string type;
    SFBannerType actionId;
    std::string image;
    std::string imageDescription;
};

struct SFBanner {
    std::string entity;
    // Elements that do not decode are left out.
    std::vector<BannerFull> bannerFull;
};

struct SFData {
    std::vector<SFBanner> components;
};

struct SFComponentsResponse {
    SFData data;
};

void from_json(const nlohmann::json& json, SFBannerType& out);
void from_json(const nlohmann::json& json, BannerFull& out);
void from_json(const nlohmann::json& json, SFBanner& out);
void from_json(const nlohmann::json& json, SFData& out);
void from_json(const nlohmann::json& json, SFComponentsResponse& out);

// Component by component, banner by banner; banners whose image is no URL are skipped.
std::vector<HomeBanner> homeBanners(const SFComponentsResponse& response);

// Sends the components request from a background queue; nothing on failure.
void fetchComponentsBanners(const std::string& brand, const std::string& country,
                            HomeServicing::BannersCompletion completion);

}  // namespace Rovada
