// BasketProduct.h — one product line of a basket cart: its ids, name, brand, points, quantity,
// price texts and stock state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Models/ProductBrand.h"
#include "Models/StockStatus.h"

namespace VizShowcase {

// The price texts of a basket product as the basket shows them.
struct BasketProductPrice {
    std::optional<std::string> from;
    std::optional<std::string> to;
    bool operator==(const BasketProductPrice&) const = default;
};

struct BasketProduct {
    std::int64_t code = 0;
    std::string name;
    ProductBrand brand = ProductBrand::unknown;
    std::int64_t quantity = 0;
    std::optional<BasketProductPrice> price;
    std::optional<StockStatus> stockStatus;
    std::string itemId;  // the gateway's id of the line, which the removal names
    std::optional<std::string> image;
    std::int64_t points = 0;
    bool operator==(const BasketProduct&) const = default;
};

void from_json(const nlohmann::json& j, BasketProductPrice& value);
// "itemId", "code", "name", "brand", "points" and "quantity" are required; a null "brand" is the
// unknown brand, a missing one fails.
void from_json(const nlohmann::json& j, BasketProduct& value);

}  // namespace VizShowcase
