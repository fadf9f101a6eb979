// ShowcaseBasketAnswers.h — the showcase gateway's basket: one cart per consultant, brand and
// cycle, kept in the collection "showcaseBasket" (its catalogue, its first lines, the codes the
// gateway refuses and what an order is answered with), which the basket operations read and
// change: getCart, syncBasket, addProductsToCart, updateCartProductsAndReturn, deleteCartProduct
// and sendBasketOrder.
#pragma once

#include <optional>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "OperationAnswers.h"

namespace LocalBackend {

class StateStore;

// The answer of a basket operation; nothing for any other operation. The caller holds the
// store's lock and has set the current persona.
std::optional<GraphQLAnswer> showcaseBasketAnswer(const LocalBackendConfig& config, StateStore& state,
                                                  const OperationRequest& request, const std::string& persona);

}  // namespace LocalBackend
