// ZVConfigurationResponse.h — a configuration document in the content service's response shape
// (a page, a list of results, each with its data), filled by field name from JSON and readable
// and writable by field name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zadovov {

struct ZVConfiguration {
    std::optional<std::string> rating_request_enabled;
    std::optional<std::string> stories_enabled;
    std::optional<double> supported_version;

    // Exactly the text "Yes"; an absent field counts as empty.
    bool ratingRequestEnabled() const { return rating_request_enabled.value_or("") == "Yes"; }
    bool storiesEnabled() const { return stories_enabled.value_or("") == "Yes"; }

    // Key-value access: the field's value as JSON (null when absent or unknown); a write of the
    // wrong type or to an unknown key is refused (false) and changes nothing.
    nlohmann::json value(std::string_view key) const;
    bool setValue(const nlohmann::json& value, std::string_view key);
    bool operator==(const ZVConfiguration&) const = default;
};

struct ZVConfigurationDictionary {
    std::optional<ZVConfiguration> data;
    nlohmann::json value(std::string_view key) const;
    bool setValue(const nlohmann::json& value, std::string_view key);
    bool operator==(const ZVConfigurationDictionary&) const = default;
};

struct ZVConfigurationResponse {
    std::optional<double> page;
    std::vector<ZVConfigurationDictionary> results;
    nlohmann::json value(std::string_view key) const;
    bool setValue(const nlohmann::json& value, std::string_view key);
    bool operator==(const ZVConfigurationResponse&) const = default;

    // Fills the fields found by name; a field of another type stays absent. Never fails.
    static ZVConfigurationResponse fromJSON(const nlohmann::json& json);
};

}  // namespace Zadovov
