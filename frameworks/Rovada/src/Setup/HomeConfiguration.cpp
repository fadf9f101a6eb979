// HomeConfiguration.cpp — JSON forms of the home configuration and shop records.
#include <Rovada/HomeConfiguration.h>

#include <sdk/foundation/JSON.h>

namespace Rovada {

HomeConfiguration HomeConfiguration::from(const BrandSettings& settings) {
    return HomeConfiguration{settings.links, settings.suitshare, settings.texts, VimeoCredentials::make(settings.vimeo)};
}

void from_json(const nlohmann::json& json, HomeConfiguration& out) {
    sdk::json::optional(json, "links", out.links);
    sdk::json::optional(json, "suitshare", out.suitshare);
    sdk::json::optional(json, "texts", out.texts);
    sdk::json::optional(json, "vimeo", out.vimeo);
}

void to_json(nlohmann::json& json, const HomeConfiguration& value) {
    json = nlohmann::json::object();
    if (value.links) json["links"] = *value.links;
    if (value.suitshare) json["suitshare"] = *value.suitshare;
    if (value.texts) json["texts"] = *value.texts;
    if (value.vimeo) json["vimeo"] = *value.vimeo;
}

void from_json(const nlohmann::json& json, HomeContentShop& out) { sdk::json::optional(json, "id", out.id); }

void to_json(nlohmann::json& json, const HomeContentShop& value) {
    json = nlohmann::json::object();
    if (value.id) json["id"] = *value.id;
}

}  // namespace Rovada
