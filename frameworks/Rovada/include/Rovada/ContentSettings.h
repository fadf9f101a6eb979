// ContentSettings.h — the reply records of the per-brand content configuration: each brand's tab
// header and theme colour.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Rovada {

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
