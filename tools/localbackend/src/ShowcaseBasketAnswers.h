// ShowcaseBasketAnswers.h — the showcase gateway's basket: one cart per consultant, brand and
// cycle, kept in the collection "showcaseBasket" (its catalogue, its first lines, the codes the
// gateway refuses and what an order is answered with), which the basket operations read and
// change: getCart, syncBasket, addProductsToCart, updateCartProductsAndReturn, deleteCartProduct
// and sendBasketOrder.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "OperationAnswers.h"

namespace LocalBackend {

class StateStore;

// The answer of a basket operation; nothing for any other operation. The caller holds the
// store's lock and has set the current persona.
std::optional<GraphQLAnswer> showcaseBasketAnswer(const LocalBackendConfig& config, StateStore& state,
                                                  const OperationRequest& request, const std::string& persona);

// What her basket holds, written over every card an answer of the showcase shows (a search's, a
// suggestion's, a section's, an offer's): each product's "quantity" is what her basket's line of
// that product holds in the cycle asked (0 without one), whatever the answer's fixture says, and
// the card's own "quantity", where the answer has one, what the basket holds of each of its
// products (the least of them). A product count of a filter is no basket's and stays.
void showBasketQuantities(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request,
                          const std::string& persona, nlohmann::json& answer);

}  // namespace LocalBackend
