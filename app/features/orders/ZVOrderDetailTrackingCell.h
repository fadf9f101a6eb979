// ZVOrderDetailTrackingCell.h — the tracking row of the order detail: the delivery bar, the current
// event, the estimated delivery and the button that opens the order's tracing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/orders/TrackingView.h"
#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVOrderDetailTrackingCellViewModel final : public ZVViewModel {
public:
    explicit ZVOrderDetailTrackingCellViewModel(Order order) : order(std::move(order)) {}
    Order order;
    std::function<void(const std::optional<Order>&)> didTouchTracingOrder;
};

class ZVOrderDetailTrackingCell final : public sdk::TableViewCell {
public:
    static constexpr double height = 220;
    static constexpr double buttonHeight = 40;

    explicit ZVOrderDetailTrackingCell(std::string reuseIdentifier = {});
    // Builds the row's views and fixed texts; run once the cell is held by a shared pointer.
    void awakeFromNib();
    void load(std::shared_ptr<ZVOrderDetailTrackingCellViewModel> viewModel);
    // Fills state, stage and date from the view model's order.
    void setupCell();
    // The tracing button's action: hands the order to the view model's closure.
    void didTouchTracingOrder();
    // The row's card keeps 8 points from each side of the row, whatever its width; the bar, the
    // texts and the button stretch with it.
    void layoutSubviews() override;

    std::shared_ptr<sdk::Label> dateTitleLabel, dateLabel, titleLabel, stateLabel;
    std::shared_ptr<TrackingView> trackingView;
    std::shared_ptr<ZVLoaderButton> tracingOrderButton;
    std::shared_ptr<sdk::View> containerView;
    std::shared_ptr<ZVOrderDetailTrackingCellViewModel> viewModel;
};

}  // namespace Zadovov
