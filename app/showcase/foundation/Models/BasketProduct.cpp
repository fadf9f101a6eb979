// BasketProduct.cpp — decoding of a basket line.
#include "Models/BasketProduct.h"

#include <sdk/foundation/JSON.h>

namespace VizShowcase {

// Decodes a basket line and its price texts. Most fields go through the shared require and
// optional readers, while the brand and the stock state are looked up by hand and passed to their
// own readers.
void from_json(const nlohmann::json& j, BasketProductPrice& value) {
    sdk::json::detail::checkObject(j);
    sdk::json::optional(j, "from", value.from);
    sdk::json::optional(j, "to", value.to);
}

void from_json(const nlohmann::json& j, BasketProduct& value) {
    sdk::json::detail::checkObject(j);
    sdk::json::require(j, "itemId", value.itemId);
    sdk::json::require(j, "code", value.code);
    sdk::json::optional(j, "image", value.image);
    sdk::json::require(j, "name", value.name);
    const auto brand = j.find("brand");
    // fail() must not return, as `brand` is the end iterator here and is dereferenced below.
    if (brand == j.end())
        sdk::json::detail::fail(sdk::DecodingError::Kind::keyNotFound, {"brand"}, "No value associated with key \"brand\".");
    from_json(*brand, value.brand);
    sdk::json::require(j, "points", value.points);
    sdk::json::require(j, "quantity", value.quantity);
    sdk::json::optional(j, "price", value.price);
    // Unlike the brand, a null stock state does not reach its reader and leaves the field absent.
    if (auto it = j.find("stockStatus"); it != j.end() && !it->is_null()) {
        StockStatus status{};
        from_json(*it, status);
        value.stockStatus = status;
    } else {
        value.stockStatus.reset();
    }
}

}  // namespace VizShowcase
