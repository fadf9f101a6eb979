// BasketModels.h — the basket records the foundation reads: the product inputs of the add and
// update mutations, the basket totals, the add answer's products and the send-order answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/ErrorData.h"

namespace VizShowcase {

struct AddProductInput {
    std::int64_t code = 0;
    std::int64_t quantity = 0;
    bool operator==(const AddProductInput&) const = default;
};

struct UpdateProductInput {
    std::string itemId;
    std::int64_t quantity = 0;
    bool operator==(const UpdateProductInput&) const = default;
};

// The basket totals; the foundation reads only the product count (absent counts as 0). The
// whole answer is kept for the basket's screens.
struct BasketSection {
    std::optional<std::int64_t> totalProducts;
    nlohmann::json raw = nlohmann::json::object();
    bool operator==(const BasketSection&) const = default;
};

struct TotalBasketProducts {
    std::int64_t total = 0;
    std::optional<BasketSection> cart;
    std::optional<ErrorData> errorData;
    bool operator==(const TotalBasketProducts&) const = default;
};

struct SendBasketOrder {
    std::optional<nlohmann::json> status;
    std::optional<ErrorData> errorData;
    std::optional<ErrorData> warningData;
    bool operator==(const SendBasketOrder&) const = default;
};

void to_json(nlohmann::json& j, const AddProductInput& value);
void to_json(nlohmann::json& j, const UpdateProductInput& value);
void from_json(const nlohmann::json& j, BasketSection& value);
void from_json(const nlohmann::json& j, TotalBasketProducts& value);
void from_json(const nlohmann::json& j, SendBasketOrder& value);

}  // namespace VizShowcase

#include "Models/ProductBrand.h"
#include "Models/StockStatus.h"

namespace VizShowcase {

// The price texts of a basket product as the basket shows them.
struct BasketProductPrice {
    std::optional<std::string> from;
    std::optional<std::string> to;
    bool operator==(const BasketProductPrice&) const = default;
};

// One product of a basket cart, as far as the cart events read it.
struct BasketProduct {
    std::int64_t code = 0;
    std::string name;
    ProductBrand brand = ProductBrand::unknown;
    std::int64_t quantity = 0;
    std::optional<BasketProductPrice> price;
    std::optional<StockStatus> stockStatus;
    bool operator==(const BasketProduct&) const = default;
};

}  // namespace VizShowcase
