// ContentConfiguration.h — the per-brand content configuration: the request for each brand's tab
// header and theme colour, and its reply records.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <Rovada/ContentRequest.h>

namespace Rovada {

// Asks the content back end for the configuration of every brand; the brand, country and
// consultant travel only in the headers.
class ContentRequest final : public ContentGraphQLRequest {
public:
    static constexpr std::string_view queryText =
        R"({"query":"query { settings(filter:  { featureFlags: { tabs: true } }) { configurations { brand tabs { header } theme { color } } } }"})";
    std::string query() const override { return std::string(queryText); }
};

struct TabConfiguration {
    std::string header;
    bool operator==(const TabConfiguration&) const = default;
};

struct ThemeConfiguration {
    std::string color;
    bool operator==(const ThemeConfiguration&) const = default;
};

struct ContentConfiguration {
    std::string brand;
    TabConfiguration tabs;
    ThemeConfiguration theme;
    bool operator==(const ContentConfiguration&) const = default;
};

struct ContentSettings {
    std::vector<ContentConfiguration> configurations;
    bool operator==(const ContentSettings&) const = default;
};

struct ContentResponse {
    ContentSettings settings;
    bool operator==(const ContentResponse&) const = default;
};

// Every field is required; keys not listed are ignored.
void from_json(const nlohmann::json& json, TabConfiguration& out);
void from_json(const nlohmann::json& json, ThemeConfiguration& out);
void from_json(const nlohmann::json& json, ContentConfiguration& out);
void from_json(const nlohmann::json& json, ContentSettings& out);
void from_json(const nlohmann::json& json, ContentResponse& out);

}  // namespace Rovada
