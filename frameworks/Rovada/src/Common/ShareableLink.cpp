// ShareableLink.cpp — the shareable link's JSON form.
#include <Rovada/ShareableLink.h>

#include <sdk/foundation/JSON.h>

namespace Rovada {

// Carries a link with an optional short form to and from JSON. An absent short form is left out
// when writing, and preferredLink picks it over the full link when it is present and not empty.
void from_json(const nlohmann::json& json, ShareableLink& out) {
    sdk::json::require(json, "link", out.link);
    sdk::json::optional(json, "shortLink", out.shortLink);
}

void to_json(nlohmann::json& json, const ShareableLink& value) {
    json = nlohmann::json{{"link", value.link}};
    if (value.shortLink) json["shortLink"] = *value.shortLink;
}

std::string preferredLink(const ShareableLink& link) {
    if (link.shortLink && !link.shortLink->empty()) return *link.shortLink;
    return link.link;
}

}  // namespace Rovada
