// VimeoCredentials.h — the video host's credentials as the brand settings hand them over. Only
// the client identifier and the access token are kept; the client secret is left behind.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <Rovada/BrandSettings.h>

namespace Rovada {

struct VimeoCredentials {
    std::string clientIdentifier;  // "clientId"
    std::string accessToken;       // "clientToken"
    // Nothing without a record; absent texts become empty. The record's secret is left behind.
    static std::optional<VimeoCredentials> make(const std::optional<VIMEOData>& vimeo);
    bool operator==(const VimeoCredentials&) const = default;
};
void from_json(const nlohmann::json& json, VimeoCredentials& out);
void to_json(nlohmann::json& json, const VimeoCredentials& value);

}  // namespace Rovada
