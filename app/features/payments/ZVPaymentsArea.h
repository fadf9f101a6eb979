// ZVPaymentsArea.h — the payments area's wiring, called once at start-up: its scenes, and what its
// screens open of other areas.
#pragma once

#include <string>

#include "features/payments/ZVPaymentsEnvironment.h"

namespace Zadovov::payments {

// What the payments area takes from the rest of the application.
struct ZVPaymentsAreaLinks {
    // The menu option's text that names the pay reference.
    std::string payReferenceOption;
    // An order's detail and its items, of the orders area.
    decltype(ZVPaymentsEnvironment::makeOrderDetail) makeOrderDetail;
    decltype(ZVPaymentsEnvironment::openOrderItems) openOrderItems;
};

// The payment screens: the bills ("accounts"), the pay reference, the card payment, the order bill
// and the checkout, with the order's detail and items they open.
void registerPaymentsArea(ZVPaymentsAreaLinks links);

}  // namespace Zadovov::payments
