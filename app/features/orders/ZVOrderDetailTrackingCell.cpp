// ZVOrderDetailTrackingCell.cpp — the tracking row of the order detail.
#include "features/orders/ZVOrderDetailTrackingCell.h"

#include <algorithm>
#include <initializer_list>

#include "features/orders/ZVTrackingOrder.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Shows an order's current tracking event, a progress bar, the estimated date and a button in one
// card. The constructor creates and styles the views, while attaching the card and wiring the
// button wait for awakeFromNib, because shared_from_this cannot work before a shared pointer owns
// the cell. load stores the model and runs setupCell, which attaches the card if needed and fills
// the views from the order's delivery information. A tap hands the model's own order to the
// model's callback.
ZVOrderDetailTrackingCell::ZVOrderDetailTrackingCell(std::string reuseIdentifier)
    : sdk::TableViewCell(Style::defaultStyle, std::move(reuseIdentifier)) {
    dateTitleLabel = sdk::View::make<sdk::Label>();
    dateLabel = sdk::View::make<sdk::Label>();
    titleLabel = sdk::View::make<sdk::Label>();
    stateLabel = sdk::View::make<sdk::Label>();
    trackingView = sdk::View::make<TrackingView>(sdk::Rect{16, 56, 300, 44});
    tracingOrderButton = ZVLoaderButton::make();
    containerView = sdk::View::make();
    // A white card like the detail's other rows: the heading and the current event, the bar, the
    // estimated date on one line (its title on the left, the date on the right) and the button.
    containerView->setFrame({8, 8, 332, height - 16});
    containerView->setBackgroundColor(sdk::Color::whiteColor());
    titleLabel->setFrame({16, 12, 300, 20});
    titleLabel->font = sdk::Font::systemFont(15, sdk::Font::Weight::semibold);
    stateLabel->setFrame({16, 34, 300, 20});
    stateLabel->font = sdk::Font::systemFont(14);
    stateLabel->textColor = sdk::Color::hex("#6E6E6E");
    trackingView->setFrame({16, 62, 300, 44});
    dateTitleLabel->setFrame({16, 116, 150, 20});
    dateTitleLabel->font = sdk::Font::systemFont(14);
    dateLabel->setFrame({170, 116, 146, 20});
    dateLabel->font = sdk::Font::systemFont(14, sdk::Font::Weight::medium);
    dateLabel->textAlignment = sdk::TextAlignment::right;
    tracingOrderButton->setFrame({16, 148, 300, buttonHeight});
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
    // The card's superview serves as the mark that this has run. Without the test, a second call
    // would register the action again and one tap would run the callback twice.
    if (containerView->superview()) return;
    contentView()->addSubview(containerView);
    // The cell owns the button and the button owns the action, so a strong capture here would keep
    // the cell alive for good.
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
    // The event and the date are filled in only when both the events and the estimated delivery
    // are present; with either absent, nothing below runs.
    if (!delivery.events || !delivery.estimatedDelivery) return;
    // When no event is found, the state text and the bar are left alone, but the date is still
    // written.
    if (auto event = ZVTrackingOrder(*delivery.events).trackingEvent()) {
        stateLabel->setText(event->name);
        trackingView->trackingOrder = ZVTrackingOrder::stageOf(event->id);
        trackingView->updateTracking();
    }
    auto date = toDate(*delivery.estimatedDelivery);
    // An estimated delivery that toDate cannot turn into a date empties the label.
    dateLabel->setText(date ? DateHelper::shared().shortDateFormatter().string(*date) : std::string());
}

void ZVOrderDetailTrackingCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    const double width = bounds().width();
    // 48 is the 16 points outside the card plus the 32 inside it. At that width or less, inner
    // would be zero or negative.
    if (width <= 48) return;
    const double card = width - 16, inner = card - 32;
    // Only the position and width follow the row. Heights, and the vertical positions of the views
    // inside, are read back from the current frames, so repeated layouts give the same result.
    containerView->setFrame({8, 8, card, containerView->frame().height()});
    for (const auto& view : std::initializer_list<std::shared_ptr<sdk::View>>{titleLabel, stateLabel, trackingView, tracingOrderButton})
        view->setFrame({16, view->frame().y(), inner, view->frame().height()});
    // The date keeps the right of the line and its title the rest, so the two never run together.
    const double dateWidth = std::min(inner / 2, 120.0);
    // In a 375-point row, inner is 327 and the date takes 120 points, from 223 to 343. In a
    // 248-point row, inner is 200 and the date gets half of it, 100.
    dateLabel->setFrame({16 + inner - dateWidth, dateLabel->frame().y(), dateWidth, dateLabel->frame().height()});
    // The title stops 8 points before the date: in the 375-point row it is 199 wide and ends at
    // 215. The lower bound of 0 keeps a very narrow row from producing a negative width.
    dateTitleLabel->setFrame({16, dateTitleLabel->frame().y(), std::max(0.0, inner - dateWidth - 8), dateTitleLabel->frame().height()});
}

void ZVOrderDetailTrackingCell::didTouchTracingOrder() {
    // The model and its callback may each be absent, and the tap then does nothing.
    if (!viewModel || !viewModel->didTouchTracingOrder) return;
    viewModel->didTouchTracingOrder(viewModel->order);
}

}  // namespace Zadovov
