// VizProfileTarget.cpp — the profile request: base address, path, query and gateway key.
#include <VizProfile/VizProfileTarget.h>

#include <cctype>

#include <VizNetwork/ParameterEncoding.h>

#include "Secret.h"

namespace VizProfile {
namespace {
// Builds the network target of a profile request from the configured environment. The
// environment's kind picks the base address and the gateway key, and the two make overloads join
// them with the profile's values as query parameters. An address that is empty or can't be parsed
// gives no target, which the caller has to handle.
std::string upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, and a
    // plain char may be negative for bytes above 127.
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
// Placeholders until the application's settings name the real gateways.
constexpr std::string_view kDefaultDev = "https://gateway.dev.zadovov.example";
constexpr std::string_view kDefaultHml = "https://gateway.hml.zadovov.example";
constexpr std::string_view kDefaultPrd = "https://gateway.zadovov.example";
}  // namespace

std::string baseURL(const Environment& environment) {
    switch (environment.kind) {
        case Environment::Case::mock: return environment.url;
        case Environment::Case::dev: return Secret::setting(settings::gatewayURLDev, kDefaultDev);
        case Environment::Case::hml: return Secret::setting(settings::gatewayURLHml, kDefaultHml);
        case Environment::Case::prd: return Secret::setting(settings::gatewayURLPrd, kDefaultPrd);
    }
    return {};
}

std::string gatewayKey(const Environment& environment) {
    switch (environment.kind) {
        case Environment::Case::mock: return environment.apiKey;
        case Environment::Case::dev: return Secret::setting(settings::gatewayKeyDev);
        case Environment::Case::hml: return Secret::setting(settings::gatewayKeyHml);
        case Environment::Case::prd: return Secret::setting(settings::gatewayKeyPrd);
    }
    return {};
}

// Reads the environment here for the address only; the overload reads the shared configuration
// itself for the key.
std::optional<VizProfileTarget> VizProfileTarget::make(const VizProfileRequest& profile) {
    const auto environment = VizProfileConfig::shared().environment();
    return make(baseURL(environment), std::string(VizCommon::country::abbreviation(profile.country)), profile.code,
                std::string(brand::rawValue(profile.flavor)), profile.canImpersonate, profile.isImpersonated,
                profile.level);
}

std::optional<VizProfileTarget> VizProfileTarget::make(const std::string& baseUrl, const std::string& country,
                                                       const std::string& profile, const std::string& flavor,
                                                       bool canImpersonate, bool isImpersonated,
                                                       const std::optional<std::string>& level) {
    VizProfileTarget target;
    target.headersValue = VizNetwork::HttpHeaders{{std::string(apiKeyHeader),
                                                   gatewayKey(VizProfileConfig::shared().environment())}};
    auto url = sdk::URL::fromString(baseUrl);
    // The empty text is refused even if it parses, so the empty result of baseURL for an unlisted
    // kind also ends here.
    if (!url || baseUrl.empty()) return std::nullopt;
    target.urlValue = *url;
    VizNetwork::Parameters params{{"country", upper(country)},
                                  {"flavor", flavor},
                                  {"profile", upper(profile)},
                                  {"canImpersonate", canImpersonate},
                                  {"isImpersonated", isImpersonated}};
    // An impersonated request carries no level parameter at all, while a normal one has it in
    // every case: "Oro" is sent as "Oro" and a missing level as an empty value.
    if (!isImpersonated) params["level"] = level.value_or("");
    target.taskValue = VizNetwork::HttpTask::requestParameters(std::move(params), VizNetwork::URLParameterEncoder{});
    return target;
}

}  // namespace VizProfile
