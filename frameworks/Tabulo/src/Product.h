// Product.h — one product of the checkout answer and the outcome of adding it to the cart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Decimal.h>

namespace Tabulo {

enum class ProductErrorStatus { none, unavailable, quantityError, notFound };

// "OK", "UNAVAILABLE", "QUANTITY_ERROR"; every other text is notFound.
ProductErrorStatus productErrorStatusFromText(const std::string& text);

struct Product {
    std::uint64_t productCode = 0;
    std::string description;
    ProductErrorStatus status = ProductErrorStatus::none;
    std::uint64_t quantity = 0;
    sdk::Decimal totalPrice;
    std::optional<std::uint64_t> unitPoints;
    std::uint64_t totalPoints = 0;
    bool operator==(const Product&) const = default;
};

void from_json(const nlohmann::json& value, Product& out);

}  // namespace Tabulo
