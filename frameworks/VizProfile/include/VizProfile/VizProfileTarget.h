// VizProfileTarget.h — the profile resource of the menu service as a request target.
#pragma once

#include <optional>
#include <string>

#include <VizNetwork/VizNetworkTarget.h>
#include <VizProfile/VizProfileModels.h>

namespace VizProfile {

struct VizProfileTarget final : VizNetwork::VizNetworkTarget {
    static constexpr std::string_view profilePath = "/menu-service/profile";
    static constexpr std::string_view apiKeyHeader = "x-api-key";

    sdk::URL urlValue;
    std::string pathValue{profilePath};
    VizNetwork::HttpTask taskValue = VizNetwork::HttpTask::requestPlain();
    VizNetwork::HttpMethod methodValue = VizNetwork::HttpMethod::get;
    std::optional<VizNetwork::HttpHeaders> headersValue;

    // For the configured environment; nothing when its base address is not a URL.
    static std::optional<VizProfileTarget> make(const VizProfileRequest& profile);
    static std::optional<VizProfileTarget> make(const std::string& baseUrl, const std::string& country,
                                                const std::string& profile, const std::string& flavor,
                                                bool canImpersonate, bool isImpersonated,
                                                const std::optional<std::string>& level);

    sdk::URL url() const override { return urlValue; }
    std::string path() const override { return pathValue; }
    VizNetwork::HttpTask task() const override { return taskValue; }
    VizNetwork::HttpMethod method() const override { return methodValue; }
    std::optional<VizNetwork::HttpHeaders> headers() const override { return headersValue; }
};

// The base address and key of an environment, read now.
std::string baseURL(const Environment& environment);
std::string gatewayKey(const Environment& environment);

}  // namespace VizProfile
