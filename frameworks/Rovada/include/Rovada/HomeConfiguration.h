// HomeConfiguration.h — one brand's home configuration (links, share-link parameters, texts and
// the video host's credentials) and the record of the consultant's shop.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <Rovada/BrandSettings.h>

namespace Rovada {

// The video host's credentials under the member names of the settings reply.
struct VimeoCredentials {
    std::string clientIdentifier;  // "clientId"
    std::string clientSecret;      // "clientSecret"
    std::string accessToken;       // "clientToken"
    bool operator==(const VimeoCredentials&) const = default;

    // Nothing without a record; absent members become empty texts.
    static std::optional<VimeoCredentials> from(const std::optional<VIMEOData>& vimeo);
};
void from_json(const nlohmann::json& json, VimeoCredentials& out);
void to_json(nlohmann::json& json, const VimeoCredentials& value);

struct HomeConfiguration {
    std::optional<HomeConfigurationLinks> links;
    std::optional<HomeConfigurationSuitShare> suitshare;
    std::optional<HomeConfigurationTexts> texts;
    // Kept in memory only: the configuration's cached form never carries it.
    std::optional<VimeoCredentials> vimeo;
    bool operator==(const HomeConfiguration&) const = default;

    // The configuration of one settings bundle.
    static HomeConfiguration from(const BrandSettings& settings);
};
void from_json(const nlohmann::json& json, HomeConfiguration& out);
void to_json(nlohmann::json& json, const HomeConfiguration& value);

struct HomeContentShop {
    std::optional<std::string> id;
    bool operator==(const HomeContentShop&) const = default;
};
void from_json(const nlohmann::json& json, HomeContentShop& out);
void to_json(nlohmann::json& json, const HomeContentShop& value);

}  // namespace Rovada
