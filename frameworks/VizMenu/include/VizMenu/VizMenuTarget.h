// VizMenuTarget.h — a menu-service request for a user: base address, path, query and key.
#pragma once

#include <optional>
#include <string>

#include <VizMenu/VizMenuModels.h>
#include <VizNetwork/VizNetworkTarget.h>
#include <VizProfile/VizProfileTarget.h>

namespace VizMenu {

struct VizMenuTarget final : VizNetwork::VizNetworkTarget {
    static constexpr std::string_view menusPath = "/menu-service/menus";
    static constexpr std::string_view groupsPath = "/menu-service/groups";
    static constexpr std::string_view apiKeyHeader = "x-api-key";

    sdk::URL urlValue;
    std::string pathValue;
    VizNetwork::HttpTask taskValue = VizNetwork::HttpTask::requestPlain();
    VizNetwork::HttpMethod methodValue = VizNetwork::HttpMethod::get;
    std::optional<VizNetwork::HttpHeaders> headersValue;

    // For the configured environment; nothing when its base address is not a URL.
    static std::optional<VizMenuTarget> make(const VizMenuUserInfo& profile, const std::string& path);
    static std::optional<VizMenuTarget> make(const std::string& baseUrl, const std::string& profile,
                                             const std::string& country, const std::string& flavor, bool isBlocked,
                                             bool hasDigitalSpace, bool isImpersonated, const std::string& path,
                                             const std::string& appVersion);

    sdk::URL url() const override { return urlValue; }
    std::string path() const override { return pathValue; }
    VizNetwork::HttpTask task() const override { return taskValue; }
    VizNetwork::HttpMethod method() const override { return methodValue; }
    std::optional<VizNetwork::HttpHeaders> headers() const override { return headersValue; }
};

// The base address and key of an environment, read now: the profile header's own.
using VizProfile::baseURL;
using VizProfile::gatewayKey;

}  // namespace VizMenu
