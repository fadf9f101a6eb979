// FilterOptions.cpp — coding of the filter and sort records.
#include "Models/FilterOptions.h"
#include "Network/OrderedVariables.h"

#include <sdk/foundation/JSON.h>

namespace VizShowcase {

// Codes the filter, sort and search-history records. PointsData and FilterOptions are written by
// templates over the JSON type, while the other writers are tied to nlohmann::json. Readers
// separate required members from optional ones, and the plain writers leave out an absent optional
// member.
void from_json(const nlohmann::json& j, PointsData& value) {
    sdk::json::require(j, "min", value.min);
    sdk::json::require(j, "max", value.max);
}

template <class Json>
void to_json(Json& j, const PointsData& value) {
    // Plain nlohmann::json sorts its keys, so max would precede min; a type that keeps insertion
    // order writes min first.
    j = Json::object();
    j["min"] = value.min;
    j["max"] = value.max;
}
ZV_SHOWCASE_VARIABLES_WRITER(PointsData);

// Nothing is required, so an empty object is a valid filter.
void from_json(const nlohmann::json& j, FilterOptions& value) {
    sdk::json::optional(j, "productCategories", value.productCategories);
    sdk::json::optional(j, "productLines", value.productLines);
    sdk::json::optional(j, "points", value.points);
}

template <class Json>
void to_json(Json& j, const FilterOptions& value) {
    using ordered_variables::put;
    // Keeps a filter without any choice an object, not null.
    j = Json::object();
    put(j, "productCategories", value.productCategories);
    put(j, "productLines", value.productLines);
    put(j, "points", value.points);
}
ZV_SHOWCASE_VARIABLES_WRITER(FilterOptions);

void from_json(const nlohmann::json& j, FilterDataItem& value) {
    sdk::json::optional(j, "id", value.id);
    sdk::json::optional(j, "name", value.name);
    sdk::json::optional(j, "quantity", value.quantity);
}

void to_json(nlohmann::json& j, const FilterDataItem& value) {
    j = nlohmann::json::object();
    if (value.id) j["id"] = *value.id;
    if (value.name) j["name"] = *value.name;
    // Tests presence, not value: a quantity of 0 is still written.
    if (value.quantity) j["quantity"] = *value.quantity;
}

void from_json(const nlohmann::json& j, FilterData& value) {
    sdk::json::optional(j, "productCategories", value.productCategories);
    sdk::json::optional(j, "productLines", value.productLines);
    // Required here though optional in FilterOptions, so filter data without points fails even
    // when both lists are there.
    sdk::json::require(j, "points", value.points);
}

void to_json(nlohmann::json& j, const FilterData& value) {
    j = nlohmann::json::object();
    if (value.productCategories) j["productCategories"] = *value.productCategories;
    if (value.productLines) j["productLines"] = *value.productLines;
    // Written without a condition because the reader insists on it.
    j["points"] = value.points;
}

void from_json(const nlohmann::json& j, SortOption& value) {
    sdk::json::require(j, "id", value.id);
    sdk::json::require(j, "label", value.label);
}

void to_json(nlohmann::json& j, const SortOption& value) { j = {{"id", value.id}, {"label", value.label}}; }

void from_json(const nlohmann::json& j, SortOptionsSection& value) { sdk::json::require(j, "sortOptions", value.sortOptions); }

// The double braces matter: a list of key and value pairs becomes an object, while a single pair
// of braces would make a two-element array.
void to_json(nlohmann::json& j, const SortOptionsSection& value) { j = {{"sortOptions", value.sortOptions}}; }

// A history without "terms" is an error; having no history is expressed by leaving out the whole
// record, as ConsultantSection allows.
void from_json(const nlohmann::json& j, SearchHistory& value) { sdk::json::require(j, "terms", value.terms); }

void to_json(nlohmann::json& j, const SearchHistory& value) { j = {{"terms", value.terms}}; }

}  // namespace VizShowcase
