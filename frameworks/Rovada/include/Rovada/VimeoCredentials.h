// VimeoCredentials.h — the video host's credentials as the brand settings hand them over. Only
// the access token is ever sent; the identifier and the secret are carried.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <Rovada/BrandSettings.h>

namespace Rovada {

struct VimeoCredentials {
    std::string clientIdentifier;  // "clientId"
    std::string clientSecret;      // "clientSecret"
    std::string accessToken;       // "clientToken"
    // Nothing without a record; absent texts become empty.
    static std::optional<VimeoCredentials> make(const std::optional<VIMEOData>& vimeo);
    bool operator==(const VimeoCredentials&) const = default;
};
// All three keys are required.
void from_json(const nlohmann::json& json, VimeoCredentials& out);
void to_json(nlohmann::json& json, const VimeoCredentials& value);

}  // namespace Rovada
