// BasketModels.h — the basket records of the showcase gateway: the product inputs of the add and
// update mutations, the whole basket with its brand carts, the add answer and the send-order
// answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/BasketProduct.h"
#include "Models/ErrorData.h"
#include "Models/ProductiveScore.h"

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

// The whole basket: one cart per brand context in the gateway's order, and its totals.
struct BasketSection {
    std::vector<Basket> carts;  // required, may be empty
    std::optional<std::int64_t> availablePoints;
    std::optional<std::int64_t> totalProducts;
    std::optional<ErrorData> warningData;
    std::optional<std::int64_t> totalPoints;
    std::optional<std::string> totalPrice;
    std::optional<std::int64_t> totalMinimumPoints;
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

template <class Json>
void to_json(Json& j, const AddProductInput& value);
template <class Json>
void to_json(Json& j, const UpdateProductInput& value);
void from_json(const nlohmann::json& j, BasketSection& value);
void from_json(const nlohmann::json& j, TotalBasketProducts& value);
void from_json(const nlohmann::json& j, SendBasketOrder& value);

}  // namespace VizShowcase
