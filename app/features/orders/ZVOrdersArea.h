// ZVOrdersArea.h — the orders area's wiring, called once at start-up.
#pragma once

#include <functional>
#include <string>

namespace Zadovov {

// What the orders area takes from the rest of the application.
struct ZVOrdersAreaLinks {
    // An analytics event (category, action, label) of the orders list and the stock consultation.
    std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
};

// The orders list (the menu options "orders" and "group-orders"), an order's tracing and detail,
// the showcase's cart over the sign-in's token store, and the stock consultation (the menu's
// "checkStock" option).
void registerOrdersArea(ZVOrdersAreaLinks links);

}  // namespace Zadovov
