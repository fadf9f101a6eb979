// ZVConfigurationResponse.cpp — field access by name for the configuration records.
#include "platform/shell/ZVConfigurationResponse.h"

namespace Zadovov {

namespace {

// Gives the configuration records access to their fields by name, in both directions. fromJSON()
// passes the page and results to setValue() on the response, which hands each entry's data to the
// dictionary, which in turn fills the configuration field by field. Reading with value() walks the
// same levels back to JSON. The setters report a refused write by returning false, while the code
// that fills whole records ignores that result, so one bad field does not spoil its neighbours.
nlohmann::json optionalJSON(const auto& field) { return field ? nlohmann::json(*field) : nlohmann::json(); }

bool setText(std::optional<std::string>& field, const nlohmann::json& value) {
    // Null is a valid write that clears the field, so it returns true; only a value of another
    // type is refused.
    if (value.is_null()) return field.reset(), true;
    if (!value.is_string()) return false;
    field = value.get<std::string>();
    return true;
}

bool setNumber(std::optional<double>& field, const nlohmann::json& value) {
    if (value.is_null()) return field.reset(), true;
    if (!value.is_number()) return false;
    field = value.get<double>();
    return true;
}

}  // namespace

nlohmann::json ZVConfiguration::value(std::string_view key) const {
    if (key == "rating_request_enabled") return optionalJSON(rating_request_enabled);
    if (key == "stories_enabled") return optionalJSON(stories_enabled);
    if (key == "supported_version") return optionalJSON(supported_version);
    return nullptr;
}

bool ZVConfiguration::setValue(const nlohmann::json& value, std::string_view key) {
    if (key == "rating_request_enabled") return setText(rating_request_enabled, value);
    if (key == "stories_enabled") return setText(stories_enabled, value);
    if (key == "supported_version") return setNumber(supported_version, value);
    return false;
}

nlohmann::json ZVConfigurationDictionary::value(std::string_view key) const {
    if (key != "data" || !data) return nullptr;
    nlohmann::json out = nlohmann::json::object();
    for (const char* field : {"rating_request_enabled", "stories_enabled", "supported_version"}) {
        // Absent fields are left out instead of being written as null.
        if (auto v = data->value(field); !v.is_null()) out[field] = v;
    }
    return out;
}

bool ZVConfigurationDictionary::setValue(const nlohmann::json& value, std::string_view key) {
    if (key != "data") return false;
    if (value.is_null()) return data.reset(), true;
    if (!value.is_object()) return false;
    // Filling a new record makes this a replacement, not a merge: fields missing from the incoming
    // object end up absent even if they were set before.
    ZVConfiguration next;
    for (const auto& [field, v] : value.items()) next.setValue(v, field);
    data = next;
    return true;
}

nlohmann::json ZVConfigurationResponse::value(std::string_view key) const {
    if (key == "page") return optionalJSON(page);
    if (key == "results") {
        nlohmann::json out = nlohmann::json::array();
        // A result without data is written as {"data": null}, which keeps the number and order of
        // the results.
        for (const auto& r : results) out.push_back(nlohmann::json{{"data", r.value("data")}});
        return out;
    }
    return nullptr;
}

bool ZVConfigurationResponse::setValue(const nlohmann::json& value, std::string_view key) {
    if (key == "page") return setNumber(page, value);
    if (key != "results") return false;
    if (value.is_null()) return results.clear(), true;
    if (!value.is_array()) return false;
    std::vector<ZVConfigurationDictionary> next;
    for (const auto& entry : value) {
        ZVConfigurationDictionary dictionary;
        // An entry that is no object or has no "data" still adds an empty dictionary, so positions
        // match the source: [7, {"data": {}}] gives two results, the first without data.
        if (entry.is_object() && entry.contains("data")) dictionary.setValue(entry["data"], "data");
        next.push_back(std::move(dictionary));
    }
    results = std::move(next);
    return true;
}

ZVConfigurationResponse ZVConfigurationResponse::fromJSON(const nlohmann::json& json) {
    ZVConfigurationResponse out;
    if (!json.is_object()) return out;
    if (json.contains("page")) out.setValue(json["page"], "page");
    if (json.contains("results")) out.setValue(json["results"], "results");
    return out;
}

}  // namespace Zadovov
