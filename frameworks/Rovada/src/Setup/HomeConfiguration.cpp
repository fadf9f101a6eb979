// HomeConfiguration.cpp — JSON forms of the home configuration and shop records.
#include <Rovada/HomeConfiguration.h>

#include <sdk/foundation/JSON.h>

#include "Common/UnicodeText.h"

namespace Rovada {

// Builds the home configuration from brand settings, and converts it and the shop record to and
// from JSON. Each part is optional in both directions: reading goes through the optional helper,
// and writing leaves out what is not set.
HomeConfiguration HomeConfiguration::from(const BrandSettings& settings) {
    return HomeConfiguration{settings.links, settings.suitshare, settings.texts, VimeoCredentials::make(settings.vimeo)};
}

bool HomeConfiguration::operator==(const HomeConfiguration& other) const {
    if (links != other.links || suitshare != other.suitshare || texts != other.texts) return false;
    // Two absent credentials are equal and one absent is unequal, so both are known to be present
    // when they are dereferenced below.
    if (!vimeo || !other.vimeo) return !vimeo && !other.vimeo;
    using unicodeText::canonicallyEqual;
    return canonicallyEqual(vimeo->clientIdentifier, other.vimeo->clientIdentifier) &&
           canonicallyEqual(vimeo->clientSecret, other.vimeo->clientSecret) &&
           canonicallyEqual(vimeo->accessToken, other.vimeo->accessToken);
}

void from_json(const nlohmann::json& json, HomeConfiguration& out) {
    sdk::json::optional(json, "links", out.links);
    sdk::json::optional(json, "suitshare", out.suitshare);
    sdk::json::optional(json, "texts", out.texts);
    sdk::json::optional(json, "vimeo", out.vimeo);
}

void to_json(nlohmann::json& json, const HomeConfiguration& value) {
    // Starts from an empty object because a default json value is null: a configuration with
    // nothing set is written as {}.
    json = nlohmann::json::object();
    if (value.links) json["links"] = *value.links;
    if (value.suitshare) json["suitshare"] = *value.suitshare;
    if (value.texts) json["texts"] = *value.texts;
    if (value.vimeo) json["vimeo"] = *value.vimeo;
}

bool HomeContentShop::operator==(const HomeContentShop& other) const { return unicodeText::canonicallyEqual(id, other.id); }

void from_json(const nlohmann::json& json, HomeContentShop& out) { sdk::json::optional(json, "id", out.id); }

void to_json(nlohmann::json& json, const HomeContentShop& value) {
    // A shop without an id is likewise written as {} and not as null.
    json = nlohmann::json::object();
    if (value.id) json["id"] = *value.id;
}

}  // namespace Rovada
