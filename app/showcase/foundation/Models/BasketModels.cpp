// BasketModels.cpp — coding of the basket records.
#include "Models/BasketModels.h"
#include "Network/OrderedVariables.h"

#include <sdk/foundation/JSON.h>

namespace VizShowcase {

// Writes the inputs of the basket mutations and reads the gateway's basket answers. The inputs
// have only writers and the answers only readers. The writers are templates over the JSON type,
// and with a type that keeps insertion order the order of the assignments is the order of the
// keys.
template <class Json>
void to_json(Json& j, const AddProductInput& value) {
    j = Json::object();
    j["code"] = value.code;
    j["quantity"] = value.quantity;
}
ZV_SHOWCASE_VARIABLES_WRITER(AddProductInput);

// An update names the basket line by its item id, whereas an addition names the product by its
// code.
template <class Json>
void to_json(Json& j, const UpdateProductInput& value) {
    j = Json::object();
    j["itemId"] = value.itemId;
    j["quantity"] = value.quantity;
}
ZV_SHOWCASE_VARIABLES_WRITER(UpdateProductInput);

void from_json(const nlohmann::json& j, BasketSection& value) {
    sdk::json::detail::checkObject(j);
    sdk::json::require(j, "carts", value.carts);
    sdk::json::optional(j, "availablePoints", value.availablePoints);
    sdk::json::optional(j, "totalProducts", value.totalProducts);
    sdk::json::optional(j, "warningData", value.warningData);
    sdk::json::optional(j, "totalPoints", value.totalPoints);
    sdk::json::optional(j, "totalPrice", value.totalPrice);
    sdk::json::optional(j, "totalMinimumPoints", value.totalMinimumPoints);
}

void from_json(const nlohmann::json& j, TotalBasketProducts& value) {
    sdk::json::detail::checkObject(j);
    // Only the total is demanded: {"total": 3} is a complete answer, without cart or error.
    sdk::json::require(j, "total", value.total);
    sdk::json::optional(j, "cart", value.cart);
    sdk::json::optional(j, "errorData", value.errorData);
}

void from_json(const nlohmann::json& j, SendBasketOrder& value) {
    sdk::json::detail::checkObject(j);
    // The status is kept as raw JSON, so a text, a number or an object is accepted alike; null
    // counts as missing.
    if (auto it = j.find("status"); it != j.end() && !it->is_null()) value.status = *it;
    sdk::json::optional(j, "errorData", value.errorData);
    sdk::json::optional(j, "warningData", value.warningData);
}

}  // namespace VizShowcase
