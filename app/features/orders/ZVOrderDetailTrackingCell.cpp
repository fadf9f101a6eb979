// ZVOrderDetailTrackingCell.cpp — the tracking row of the order detail.
#include "features/orders/ZVOrderDetailTrackingCell.h"

#include <algorithm>
#include <initializer_list>

#include "features/orders/ZVTrackingOrder.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

ZVOrderDetailTrackingCell::ZVOrderDetailTrackingCell(std::string reuseIdentifier)
    : sdk::TableViewCell(Style::defaultStyle, std::move(reuseIdentifier)) {
    dateTitleLabel = sdk::View::make<sdk::Label>();
    dateLabel = sdk::View::make<sdk::Label>();
    titleLabel = sdk::View::make<sdk::Label>();
    stateLabel = sdk::View::make<sdk::Label>();
    trackingView = sdk::View::make<TrackingView>(sdk::Rect{16, 56, 300, 44});
    tracingOrderButton = ZVLoaderButton::make();
    containerView = sdk::View::make();
    containerView->setFrame({8, 8, 332, height - 16});
    titleLabel->setFrame({16, 8, 300, 20});
    stateLabel->setFrame({16, 30, 300, 20});
    dateTitleLabel->setFrame({16, 104, 150, 18});
    dateLabel->setFrame({170, 104, 146, 18});
    tracingOrderButton->setFrame({16, 124, 300, 24});
    for (const auto& view : std::initializer_list<std::shared_ptr<sdk::View>>{
             titleLabel, stateLabel, trackingView, dateTitleLabel, dateLabel, tracingOrderButton})
        containerView->addSubview(view);
    dateTitleLabel->setText(localized("order_detail.tracking-delivery"));
    titleLabel->setText(localized("order_detail.tracking-order"));
    tracingOrderButton->typeButton = TypeButton::zodod;
    tracingOrderButton->awakeFromNib();
    tracingOrderButton->setTitle(localized("order_tracing_button"), sdk::normal);
    addShadow(*containerView, sdk::Color::black(), sdk::Size{0.3, 0.3}, 5, 0.3);
}

void ZVOrderDetailTrackingCell::awakeFromNib() {
    if (containerView->superview()) return;
    contentView()->addSubview(containerView);
    std::weak_ptr<ZVOrderDetailTrackingCell> weak =
        std::static_pointer_cast<ZVOrderDetailTrackingCell>(shared_from_this());
    tracingOrderButton->addAction(
        [weak](sdk::Control&) {
            if (auto cell = weak.lock()) cell->didTouchTracingOrder();
        },
        sdk::ControlEvent::touchUpInside);
}

void ZVOrderDetailTrackingCell::load(std::shared_ptr<ZVOrderDetailTrackingCellViewModel> model) {
    viewModel = std::move(model);
    setupCell();
}

void ZVOrderDetailTrackingCell::setupCell() {
    awakeFromNib();
    if (!viewModel) return;
    const auto& delivery = viewModel->order.deliveryInformation;
    if (!delivery.events || !delivery.estimatedDelivery) return;
    if (auto event = ZVTrackingOrder(*delivery.events).trackingEvent()) {
        stateLabel->setText(event->name);
        trackingView->trackingOrder = ZVTrackingOrder::stageOf(event->id);
        trackingView->updateTracking();
    }
    auto date = toDate(*delivery.estimatedDelivery);
    dateLabel->setText(date ? DateHelper::shared().shortDateFormatter().string(*date) : std::string());
}

void ZVOrderDetailTrackingCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    const double width = bounds().width();
    if (width <= 48) return;
    const double card = width - 16, inner = card - 32;
    containerView->setFrame({8, 8, card, containerView->frame().height()});
    for (const auto& view : std::initializer_list<std::shared_ptr<sdk::View>>{titleLabel, stateLabel, trackingView, tracingOrderButton})
        view->setFrame({16, view->frame().y(), inner, view->frame().height()});
    dateLabel->setFrame({170, dateLabel->frame().y(), std::max(0.0, inner - 154), dateLabel->frame().height()});
}

void ZVOrderDetailTrackingCell::didTouchTracingOrder() {
    if (!viewModel || !viewModel->didTouchTracingOrder) return;
    viewModel->didTouchTracingOrder(viewModel->order);
}

}  // namespace Zadovov
