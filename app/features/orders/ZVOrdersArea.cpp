// ZVOrdersArea.cpp — the orders area's scenes and links.
#include "features/orders/ZVOrdersArea.h"

#include "features/orders/WebViewShowcaseCart.h"
#include "features/orders/ZVOrderDetailViewController.h"
#include "features/orders/ZVOrderTracingViewController.h"
#include "features/orders/ZVOrdersViewController.h"
#include "features/orders/ZVStockViewController.h"

namespace Zadovov {

void registerOrdersArea(ZVOrdersAreaLinks links) {
    // Each list and each consultation sends its events.
    registerOrdersScenes([sendEvent = links.sendEvent] {
        ZVOrdersViewModel::Dependencies deps;
        deps.sendEvent = sendEvent;
        return deps;
    });
    registerOrderTracingScenes();
    registerOrderDetailScenes();
    // The showcase opens the consultant's cart through the cart router.
    registerShowcaseCart([] { return sessionTokenStore(); });
    registerStockScenes([sendEvent = std::move(links.sendEvent)] {
        ZVStockViewModel::Dependencies deps;
        deps.sendEvent = sendEvent;
        return deps;
    });
}

}  // namespace Zadovov
