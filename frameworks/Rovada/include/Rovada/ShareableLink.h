// ShareableLink.h — a share address the gateways produce for the consultant, with its optional
// shortened form.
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
// "link" required, "shortLink" optional; "shortLink" is written only when present.
void from_json(const nlohmann::json& json, ShareableLink& out);
void to_json(nlohmann::json& json, const ShareableLink& value);

}  // namespace Rovada
