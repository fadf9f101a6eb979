// Responses.h — the documents of the notebook back end (open carts, association, checkout) and
// how each is made from the body of an answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>

#include "OrderRecords.h"
#include "Product.h"

namespace Tabulo {

// The answer had no body.
enum class ResponseCodingError { emptyData };

struct OpenOrdersResponse {
    enum class CodingError { emptyData };
    using CreateError = std::variant<CodingError, sdk::DecodingError>;

    Consultant consultant;
    std::vector<Order> openOrders;  // "carts"
    bool operator==(const OpenOrdersResponse&) const = default;

    static sdk::Result<OpenOrdersResponse, CreateError> create(const std::optional<sdk::Data>& data);
};

struct OrderResponse {
    using CreateError = std::variant<ResponseCodingError, sdk::DecodingError>;

    Consultant consultant;
    Order order;  // "cart"
    bool operator==(const OrderResponse&) const = default;

    // The association answer: a JSON null body gives no document and no error.
    static sdk::Result<std::optional<OrderResponse>, CreateError> create(const std::optional<sdk::Data>& data);
};

struct Summary {
    std::uint64_t allItems = 0;
    std::uint64_t errorItems = 0;
    std::uint64_t addedItems = 0;
    std::uint64_t allPoints = 0;
    std::uint64_t addedPoints = 0;
    std::uint64_t addedProducts = 0;
    std::uint64_t errorProducts = 0;
    bool operator==(const Summary&) const = default;
};

enum class CheckoutResponseMessage { cartSubmittedSuccess, cartSubmittedPartialSuccess, cartSubmittedError };

struct CheckoutResponse {
    enum class CodingError { emptyData };
    using CreateError = std::variant<CodingError, sdk::DecodingError>;

    std::string submittedOrderId;
    Consultant consultant;
    CheckoutResponseMessage message = CheckoutResponseMessage::cartSubmittedError;
    Summary summary;
    std::vector<Product> products;
    bool operator==(const CheckoutResponse&) const = default;

    static sdk::Result<CheckoutResponse, CreateError> create(const std::optional<sdk::Data>& data);
};

void from_json(const nlohmann::json& value, OpenOrdersResponse& out);
void from_json(const nlohmann::json& value, OrderResponse& out);
void from_json(const nlohmann::json& value, Summary& out);
void from_json(const nlohmann::json& value, CheckoutResponse& out);

}  // namespace Tabulo
