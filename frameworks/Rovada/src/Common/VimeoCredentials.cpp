// VimeoCredentials.cpp — the video host's credentials from the brand settings, and their JSON form.
#include <Rovada/VimeoCredentials.h>

#include <sdk/foundation/JSON.h>

namespace Rovada {

// Builds the video credentials from brand settings and carries them to and from JSON. Absent
// settings give no credentials, while a single missing value becomes an empty string. The JSON
// keys differ from two field names: clientIdentifier is stored as clientId and accessToken as
// clientToken.
std::optional<VimeoCredentials> VimeoCredentials::make(const std::optional<VIMEOData>& vimeo) {
    if (!vimeo) return std::nullopt;
    return VimeoCredentials{vimeo->clientId.value_or(""), vimeo->clientSecret.value_or(""), vimeo->clientToken.value_or("")};
}

void from_json(const nlohmann::json& json, VimeoCredentials& out) {
    sdk::json::require(json, "clientId", out.clientIdentifier);
    sdk::json::require(json, "clientSecret", out.clientSecret);
    sdk::json::require(json, "clientToken", out.accessToken);
}

void to_json(nlohmann::json& json, const VimeoCredentials& value) {
    json = nlohmann::json{
        {"clientId", value.clientIdentifier}, {"clientSecret", value.clientSecret}, {"clientToken", value.accessToken}};
}

}  // namespace Rovada
