// VimeoCredentials.h — the video host's credentials as the framework keeps them.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <Rovada/BrandSettings.h>

namespace Rovada {

// Only the access token is ever used; no client secret is kept.
struct VimeoCredentials {
    std::string clientIdentifier;
    std::string accessToken;
    // Nothing without a record; absent texts become empty. The record's secret is left behind.
    static std::optional<VimeoCredentials> make(const std::optional<VIMEOData>& vimeo);
    bool operator==(const VimeoCredentials&) const = default;
};
void from_json(const nlohmann::json& json, VimeoCredentials& out);
void to_json(nlohmann::json& json, const VimeoCredentials& value);

}  // namespace Rovada
