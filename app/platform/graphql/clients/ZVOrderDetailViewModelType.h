// ZVOrderDetailViewModelType.h — what the screens outside the orders area use of the orders area's
// view model of one order: the order by its id, loaded when asked, told through two closures.
#pragma once

#include <functional>
#include <optional>

#include "platform/graphql/clients/GraphQLOrderClient.h"

namespace Zadovov {

// How the order's detail was opened; a push opening gets a close button.
enum class ZVOrderInitMode { fromApp, fromPush };

class ZVOrderDetailViewModelType {
public:
    virtual ~ZVOrderDetailViewModelType() = default;

    // The order once it came.
    std::optional<Order> order;
    std::function<void()> onOrderDidLoad;
    // No stored user, or the order could not be had.
    std::function<void()> onDataSourceFailed;

    // Loads the order: `onOrderDidLoad` with `order` set, or `onDataSourceFailed`.
    virtual void loadOrder() = 0;
};

}  // namespace Zadovov
