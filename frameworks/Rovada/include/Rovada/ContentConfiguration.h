// ContentConfiguration.h — the request for each brand's tab header and theme colour.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <Rovada/ContentRequest.h>
#include <Rovada/ContentSettings.h>

namespace Rovada {

// Asks the content back end for the configuration of every brand; the brand, country and
// consultant travel only in the headers.
class ContentRequest final : public ContentGraphQLRequest {
public:
    static constexpr std::string_view queryText =
        R"({"query":"query { settings(filter:  { featureFlags: { tabs: true } }) { configurations { brand tabs { header } theme { color } } } }"})";
    std::string query() const override { return std::string(queryText); }
};

}  // namespace Rovada
