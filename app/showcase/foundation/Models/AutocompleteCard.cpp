// AutocompleteCard.cpp — coding of the autocomplete answer's suggestions.
#include "Models/AutocompleteCard.h"

#include <sdk/foundation/JSON.h>

namespace VizShowcase {

// Reads the autocomplete answer into records and writes them back, one pair of functions per
// record. The search holds cards and a card holds products, so coding the outer record leads
// through the functions of the inner ones. Optional values that are absent are left out when
// writing instead of being written as null, which the readers take as absent again.
void from_json(const nlohmann::json& j, AutocompleteCardProduct& value) {
    sdk::json::optional(j, "itemId", value.itemId);
    sdk::json::require(j, "code", value.code);
    // Lenient: a stock text is matched without regard to case, anything else is unknown.
    if (auto it = j.find("stockStatus"); it != j.end() && !it->is_null()) {
        StockStatus status{};
        from_json(*it, status);
        value.stockStatus = status;
    } else {
        // Clears a state left over from an earlier use of the same record.
        value.stockStatus.reset();
    }
    sdk::json::optional(j, "quantity", value.quantity);
}

void to_json(nlohmann::json& j, const AutocompleteCardProduct& value) {
    j = nlohmann::json::object();
    if (value.itemId) j["itemId"] = *value.itemId;
    j["code"] = value.code;
    if (value.stockStatus) j["stockStatus"] = *value.stockStatus;
    if (value.quantity) j["quantity"] = *value.quantity;
}

// The keys read with require() must stay in step with those the writer below sets without a
// condition; otherwise a written card could not be read back.
void from_json(const nlohmann::json& j, AutocompleteCard& value) {
    sdk::json::require(j, "image", value.image);
    sdk::json::require(j, "name", value.name);
    sdk::json::require(j, "brand", value.brand);
    sdk::json::require(j, "context", value.context);
    sdk::json::require(j, "code", value.code);
    sdk::json::optional(j, "points", value.points);
    sdk::json::require(j, "products", value.products);
    sdk::json::optional(j, "purchasePrice", value.purchasePrice);
    sdk::json::optional(j, "resalePrice", value.resalePrice);
    sdk::json::optional(j, "promotionType", value.promotionType);
}

void to_json(nlohmann::json& j, const AutocompleteCard& value) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    j = {{"image", value.image}, {"name", value.name}, {"brand", value.brand}, {"context", value.context}, {"code", value.code}};
    if (value.points) j["points"] = *value.points;
    // Written even when empty, as [], because the reader demands the key.
    j["products"] = value.products;
    if (value.purchasePrice) j["purchasePrice"] = *value.purchasePrice;
    if (value.resalePrice) j["resalePrice"] = *value.resalePrice;
    if (value.promotionType) j["promotionType"] = *value.promotionType;
}

// A missing list and an empty one stay apart: {} leaves the cards absent, while {"cards": []}
// gives a list of none.
void from_json(const nlohmann::json& j, AutocompleteSearch& value) { sdk::json::optional(j, "cards", value.cards); }

void to_json(nlohmann::json& j, const AutocompleteSearch& value) {
    // Starting from an object makes a search without cards {} instead of null.
    j = nlohmann::json::object();
    if (value.cards) j["cards"] = *value.cards;
}

}  // namespace VizShowcase
