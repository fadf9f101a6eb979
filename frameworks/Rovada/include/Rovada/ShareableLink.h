// ShareableLink.h — a link to shared content with its optional shortened form, as the content
// gateway answers it ("link" required, "shortLink" optional).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Rovada {

struct ShareableLink {
    std::string link;
    std::optional<std::string> shortLink;
    bool operator==(const ShareableLink&) const = default;
};
void from_json(const nlohmann::json& json, ShareableLink& out);
void to_json(nlohmann::json& json, const ShareableLink& value);

// The link a reply offers: a non-empty short link wins over the link.
std::string preferredLink(const ShareableLink& link);

}  // namespace Rovada
