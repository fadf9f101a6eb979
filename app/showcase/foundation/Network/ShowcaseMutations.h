// ShowcaseMutations.h — the five mutation operations of the showcase gateway: their variables
// (the optional members left out when absent) and their answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <VirazEdad/Request.h>

#include "Models/BasketModels.h"
#include "Network/ShowcaseQueries.h"
#include "Network/ShowcaseRequest.h"

namespace VizShowcase {

namespace AddToBasketModels {
// Holds what the variables writer sends for an addition. Here "context" is optional, whereas the
// removal, order and update requests always send theirs.
struct Request {
    std::string cartId;
    // An empty vector still goes on the wire, as an empty array under "products".
    std::vector<AddProductInput> input;  // "products"
    std::optional<std::string> context;
    std::int64_t cycle = 0;
    std::optional<std::string> version;
    bool operator==(const Request&) const = default;
};
// Only declared here. The body is in ShowcaseOperations.cpp, instantiated for nlohmann::json and
// nlohmann::ordered_json, so a call with another JSON type compiles but does not link.
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace AddToBasketModels
struct AddToBasketData {
    // Stays empty when the answer brings no basket, so a reader must test it before use.
    std::optional<TotalBasketProducts> basketProducts;  // "addProductsToCart"
};
void from_json(const nlohmann::json& j, AddToBasketData& value);
// Keeps just the text of a gateway error; other members of the error object are not read. The
// order answer uses the same type.
struct AddToBasketError {
    std::string message;
};
void from_json(const nlohmann::json& j, AddToBasketError& value);
// Used in place of DataResponse, which drops "errors". Both members can be filled by one answer,
// so look at the errors as well as the data.
struct AddToBasketResponse {
    AddToBasketData data;
    std::optional<std::vector<AddToBasketError>> errors;
};
void from_json(const nlohmann::json& j, AddToBasketResponse& value);

class AddToBasketMutation final : public ShowcaseMutation<AddToBasketModels::Request, AddToBasketResponse> {
public:
    using ShowcaseMutation::ShowcaseMutation;
};

namespace CleanSearchHistoryModels {
using Request = VirazEdad::EmptyVariables;
}
// The gateway's word on the erased history; any text counts as done.
struct CleanSearchHistory {
    std::string status;
    bool operator==(const CleanSearchHistory&) const = default;
};
void from_json(const nlohmann::json& j, CleanSearchHistory& value);
// Takes plain nlohmann::json alone: this is an answer, not variables, so key order does not
// matter.
void to_json(nlohmann::json& j, const CleanSearchHistory& value);
struct CleanSearchHistoryData {
    CleanSearchHistory cleanSearchHistory;
};
void from_json(const nlohmann::json& j, CleanSearchHistoryData& value);

class CleanSearchHistoryMutation final
    : public ShowcaseMutation<CleanSearchHistoryModels::Request, DataResponse<CleanSearchHistoryData>> {
public:
    using ShowcaseMutation::ShowcaseMutation;
};

namespace RemoveFromBasketModels {
struct Request {
    std::string cartId;
    std::string itemId;
    // Written as it stands, so a request left at its defaults sends 0.
    std::int64_t quantity = 0;
    std::string context;
    std::int64_t cycle = 0;
    std::optional<std::string> version;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
struct Response {
    // Required, unlike the basket of AddToBasketData: an answer without it does not decode.
    BasketSection deleteBasketProducts;  // "deleteCartProduct"
};
// Must stay in the namespace of Response, because nlohmann finds the reader by argument-dependent
// lookup.
void from_json(const nlohmann::json& j, Response& value);
}  // namespace RemoveFromBasketModels

class RemoveFromBasketMutation final
    : public ShowcaseMutation<RemoveFromBasketModels::Request, DataResponse<RemoveFromBasketModels::Response>> {
public:
    using ShowcaseMutation::ShowcaseMutation;
};

namespace SendBasketOrderModels {
// Carries no cart id: the order is described by context, cycle and, when set, version.
struct Request {
    std::string context;
    std::int64_t cycle = 0;
    std::optional<std::string> version;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace SendBasketOrderModels
struct SendBasketOrderData {
    // Optional, so that an answer with errors and no order can still be decoded and its errors
    // read.
    std::optional<SendBasketOrder> sendBasketOrder;
};
void from_json(const nlohmann::json& j, SendBasketOrderData& value);

// The gateway's errors are kept: an answer that carries them placed no order.
struct SendBasketOrderResponse {
    SendBasketOrderData data;
    std::optional<std::vector<AddToBasketError>> errors;
};
void from_json(const nlohmann::json& j, SendBasketOrderResponse& value);

// A mutation despite the Request suffix, as its base shows.
class SendBasketOrderRequest final : public ShowcaseMutation<SendBasketOrderModels::Request, SendBasketOrderResponse> {
public:
    using ShowcaseMutation::ShowcaseMutation;
};

namespace UpdateBasketProductsModels {
// The context is a plain string here, so it is sent even when empty.
struct Request {
    std::string cartId;
    std::vector<UpdateProductInput> products;
    std::string context;
    std::int64_t cycle = 0;
    std::optional<std::string> version;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
struct Response {
    // Required, so a decoded answer has a basket section to show.
    BasketSection updateBasketProducts;  // "updateCartProductsAndReturn"
};
void from_json(const nlohmann::json& j, Response& value);
}  // namespace UpdateBasketProductsModels

class UpdateBasketProducts final
    : public ShowcaseMutation<UpdateBasketProductsModels::Request, DataResponse<UpdateBasketProductsModels::Response>> {
public:
    using ShowcaseMutation::ShowcaseMutation;
};

}  // namespace VizShowcase
