// HomeConfiguration.h — one brand's home configuration (links, share-link parameters, texts and
// the video host's credentials) and the record of the consultant's shop.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <Rovada/BrandSettings.h>
#include <Rovada/VimeoCredentials.h>

namespace Rovada {

struct HomeConfiguration {
    std::optional<HomeConfigurationLinks> links;
    std::optional<HomeConfigurationSuitShare> suitshare;
    std::optional<HomeConfigurationTexts> texts;
    // Kept in memory only: the configuration's cached form never carries it.
    std::optional<VimeoCredentials> vimeo;
    // Every field equal; the credentials' texts compare as Unicode text.
    bool operator==(const HomeConfiguration& other) const;

    // The configuration of one settings bundle.
    static HomeConfiguration from(const BrandSettings& settings);
};
void from_json(const nlohmann::json& json, HomeConfiguration& out);
void to_json(nlohmann::json& json, const HomeConfiguration& value);

struct HomeContentShop {
    std::optional<std::string> id;
    bool operator==(const HomeContentShop& other) const;
};
void from_json(const nlohmann::json& json, HomeContentShop& out);
void to_json(nlohmann::json& json, const HomeContentShop& value);

}  // namespace Rovada
