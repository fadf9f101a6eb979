// VizMenuTarget.cpp — the menu request: base address, path, the eight query parameters and the key.
#include <VizMenu/VizMenuTarget.h>

#include <cctype>

#include <VizNetwork/ParameterEncoding.h>
#include <VizProfile/VizProfileConfig.h>
#include <VizProfile/VizProfileTarget.h>


namespace VizMenu {
namespace {
std::string upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::optional<VizMenuTarget> VizMenuTarget::make(const VizMenuUserInfo& profile, const std::string& path) {
    const std::string flavor = profile.flavor == Brand::maelis ? "zodod" : std::string(brand::rawValue(profile.flavor));
    return make(baseURL(VizMenuConfig::shared().environment()), profile.code,
                std::string(VizCommon::country::abbreviation(profile.country)), flavor, profile.isBlocked,
                profile.hasDigitalSpace, profile.isImpersonated, path, profile.appVersion);
}

std::optional<VizMenuTarget> VizMenuTarget::make(const std::string& baseUrl, const std::string& profile,
                                                 const std::string& country, const std::string& flavor, bool isBlocked,
                                                 bool hasDigitalSpace, bool isImpersonated, const std::string& path,
                                                 const std::string& appVersion) {
    VizMenuTarget target;
    target.headersValue =
        VizNetwork::HttpHeaders{{std::string(apiKeyHeader), gatewayKey(VizMenuConfig::shared().environment())}};
    auto url = sdk::URL::fromString(baseUrl);
    if (!url || baseUrl.empty()) return std::nullopt;
    target.urlValue = *url;
    target.pathValue = path;
    target.taskValue = VizNetwork::HttpTask::requestParameters(
        VizNetwork::Parameters{{"country", upper(country)},
                               {"flavor", flavor},
                               {"platform", "IOS"},
                               {"profile", upper(profile)},
                               {"isBlocked", isBlocked},
                               {"hasDigitalSpace", hasDigitalSpace},
                               {"isImpersonated", isImpersonated},
                               {"appVersion", appVersion}},
        VizNetwork::URLParameterEncoder{});
    return target;
}

}  // namespace VizMenu
