// CategorySection.cpp — the category chips' records as a showcase answer carries them.
#include <sdk/foundation/JSON.h>

#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

// Converts category records to and from JSON through the from_json and to_json functions that
// nlohmann::json finds by argument type, so a section converts its list with the pair written for
// a single category.
void from_json(const nlohmann::json& j, Category& value) {
    sdk::json::require(j, "id", value.id);
    sdk::json::require(j, "label", value.label);
    sdk::json::optional(j, "dsIcon", value.dsIcon);
    sdk::json::optional(j, "filterData", value.filterData);
}

void to_json(nlohmann::json& j, const Category& value) {
    j = {{"id", value.id}, {"label", value.label}};
    // An unset optional leaves its key out instead of writing null.
    if (value.dsIcon) j["dsIcon"] = *value.dsIcon;
    if (value.filterData) j["filterData"] = *value.filterData;
}

void from_json(const nlohmann::json& j, CategorySection& value) { sdk::json::require(j, "categories", value.categories); }

void to_json(nlohmann::json& j, const CategorySection& value) { j = {{"categories", value.categories}}; }

}  // namespace VizShowcase
