// HomeBanners.cpp — the components gateway, its banners request and the home's banners.
#include <Rovada/HomeBanners.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/JSON.h>

#include <RovadaCore/GatewayText.h>
#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ContentItem.h>
#include <Rovada/ContentRequest.h>

#include "Setup/AsciiCase.h"

namespace Rovada {

namespace {
// A value written inside a JSON string.
std::string jsonEscaped(const std::string& text) {
    // Lets the JSON library do the escaping, then cuts off the quotes it adds around the text: a"b
    // is dumped as the six characters "a\"b", and the middle four remain. The replace handler
    // substitutes invalid UTF-8 instead of throwing.
    const auto dumped = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return dumped.substr(1, dumped.size() - 2);
}
}  // namespace

// Picks the gateway's address by environment. Anything other than mock, hml and production uses
// the dev segment.
std::string ComponentsGateway::baseURL(RovadaEnvironment environment) {
    // The mock endpoint is returned as it stands, without the origin and path handling applied to
    // the other hosts.
    if (environment == RovadaEnvironment::mock) return ContentGateway::setting(mockEndpointSetting, defaultMockEndpoint);
    const std::string segment = environment == RovadaEnvironment::hml          ? "hml"
                                : environment == RovadaEnvironment::production ? "prd"
                                                                               : "dev";
    // The segment appears in upper case in the setting's name and in lower case in the host: hml
    // looks under the prefix followed by HML.
    const auto host = ContentGateway::setting(std::string(hostSettingPrefix) + ascii::upper(segment),
                                              "components-" + segment + ".api.zadovov.com");
    return ContentGateway::origin(host) + std::string(path);
}

std::string ComponentsGateway::bearerToken(bool production) {
    const auto key = production ? productionTokenSetting : tokenSetting;
    std::string shipped;
    // A bundle value that is missing or is not a string leaves the fallback empty.
    if (auto value = sdk::Bundle::forModule("Rovada").object(key); value && value->string()) shipped = *value->string();
    return ContentGateway::setting(key, shipped);
}

// Built anew on each call, so a change of environment or consultant shows in the next request. The
// production flag decides which token setting is read.
RovadaCore::HTTPHeaders ComponentsGateway::headers() {
    RovadaCore::HTTPHeaders result{{std::string(HeaderConstants::contentTypeKey), "application/json"}};
    const bool production = RovadaServices::environment == RovadaEnvironment::production;
    result[std::string(HeaderConstants::authorizationKey)] = std::string(HeaderConstants::bearer) + " " + bearerToken(production);
    // The consultant headers are added only while a consultant user is set; without one the
    // request carries just the content type and authorization.
    if (const auto& consultant = RovadaSettings::shared().consultantUser) RovadaCore::addConsultantHeaders(result, *consultant);
    return result;
}

// Gives nullopt when the configured base does not form a valid URL.
std::optional<sdk::URL> ComponentsGraphQLRequest::url() const { return sdk::URL::fromString(baseURL() + "/graphql"); }

// Assembles the request body as text. graphQLText is pasted in unescaped, so it must already be
// valid inside a JSON string, with its own quotes and line breaks escaped.
std::string SFHomeComponentsRequest::query() const {
    // Brand and country are escaped: a quote or backslash in either would break the body's JSON.
    return "{\n  \"query\":\"" + std::string(graphQLText) + "\",\n  \"variables\":{\n    \"cid\":\"sales-experience-md-home-" +
           jsonEscaped(brand) + "\",\n    \"country\":\"" + jsonEscaped(country) + "\"\n  }\n}";
}

// Turns one string into a kind. The fixed words are tried first and leave the address empty; other
// text has to be a valid URL, which becomes an external banner with that address. Anything else
// fails the decoding.
void from_json(const nlohmann::json& json, SFBannerType& out) {
    if (!json.is_string()) sdk::json::detail::fail(sdk::DecodingError::Kind::typeMismatch, {}, "Expected a String.");
    const auto text = json.get<std::string>();
    if (text == "keyboard") {
        out = {SFBannerType::Kind::keyboard, {}};
    } else if (text == "csp") {
        out = {SFBannerType::Kind::csp, {}};
    } else if (text == "chatbot_whatsapp") {
        out = {SFBannerType::Kind::chatbotWhatsapp, {}};
    } else if (text == "internal") {
        out = {SFBannerType::Kind::internalType, {}};
    } else if (isValidURL(text)) {
        out = {SFBannerType::Kind::external, text};
    } else {
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {}, "Invalid actionType value: " + text);
    }
}

// All five keys are required, so a banner lacking one, or with an unknown action_id, fails as a
// whole and is left out by SFBanner's reader.
void from_json(const nlohmann::json& json, BannerFull& out) {
    sdk::json::require(json, "action_banner", out.actionBanner);
    sdk::json::require(json, "type", out.type);
    sdk::json::require(json, "action_id", out.actionId);
    sdk::json::require(json, "image", out.image);
    sdk::json::require(json, "image_description", out.imageDescription);
}

// Strict about the list and lenient about its entries: a missing or non-array banner_full is an
// error, while a single bad banner is not.
void from_json(const nlohmann::json& json, SFBanner& out) {
    sdk::json::require(json, "entity", out.entity);
    auto list = json.find("banner_full");
    if (list == json.end() || !list->is_array()) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::keyNotFound, {"banner_full"}, "No array under banner_full.");
    }
    out.bannerFull.clear();
    for (const auto& element : *list) {
        // Each element is decoded on its own, so one that fails is skipped and its neighbours
        // stay: three elements with a broken second one give two banners, in their original order.
        auto decoded = sdk::json::decode<BannerFull>(element);
        if (decoded) out.bannerFull.push_back(std::move(decoded).value());
    }
}

void from_json(const nlohmann::json& json, SFData& out) { sdk::json::require(json, "components", out.components); }
void from_json(const nlohmann::json& json, SFComponentsResponse& out) { sdk::json::require(json, "data", out.data); }

// Flattens the banners of all components into one list, keeping their order, and translates each
// action kind into the home's own identifier.
std::vector<HomeBanner> homeBanners(const SFComponentsResponse& response) {
    std::vector<HomeBanner> banners;
    for (const auto& component : response.data.components) {
        for (const auto& banner : component.bannerFull) {
            auto url = sdk::URL::fromString(banner.image);
            // A banner whose image address does not parse has nothing to show and is skipped.
            if (!url) continue;
            HomeBannerIdentifier id;
            switch (banner.actionId.kind) {
                // The one case that carries data along: the address the web view is to open. The
                // other kinds are fully described by their identifier.
                case SFBannerType::Kind::external: id = {HomeBannerIdentifier::Kind::webView, banner.actionId.address}; break;
                case SFBannerType::Kind::keyboard: id = {HomeBannerIdentifier::Kind::keyboardOnboarding, {}}; break;
                case SFBannerType::Kind::csp: id = {HomeBannerIdentifier::Kind::createYourPosts, {}}; break;
                case SFBannerType::Kind::chatbotWhatsapp: id = {HomeBannerIdentifier::Kind::chatbot, {}}; break;
                case SFBannerType::Kind::internalType: id = {HomeBannerIdentifier::Kind::deepLink, {}}; break;
            }
            banners.push_back(HomeBanner{id, banner.imageDescription, *url});
        }
    }
    return banners;
}

// Requests the components for a brand and country and passes on the flattened banners. The
// completion can tell a failure from an empty home: nullopt means the request failed, an empty
// list that it brought no usable banner.
void fetchComponentsBanners(const std::string& brand, const std::string& country,
                            HomeServicing::BannersCompletion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    adapter.request<SFComponentsResponse>(SFHomeComponentsRequest(brand, country),
                                          [completion = std::move(completion)](auto result) {
                                              // The return matters: without it a failed result
                                              // would go on to value() and the completion would be
                                              // called a second time.
                                              if (!result) {
                                                  completion(std::nullopt);
                                                  return;
                                              }
                                              completion(homeBanners(result.value()));
                                          });
}

}  // namespace Rovada
