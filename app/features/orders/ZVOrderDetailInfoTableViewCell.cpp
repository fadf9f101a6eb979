// ZVOrderDetailInfoTableViewCell.cpp — the order detail's information row.
#include "features/orders/ZVOrderDetailInfoTableViewCell.h"
#include "features/orders/ZVOrderCardLayout.h"

#include <cstdio>
#include <cstdlib>

#include "features/orders/ZVBusinessStatusType.h"
#include "features/orders/ZVOrderTexts.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Turns an order into finished texts and shows them in a card of title and value pairs with a
// button. The view model does its formatting once, on construction, and setupCell only copies the
// strings into labels, building the views first if needed. A tap on the button goes through the
// cell to the callback held by the view model. The cell must already be owned by a shared pointer
// when its views are built.
ZVOrderDetailInfoCellViewModel::ZVOrderDetailInfoCellViewModel(const std::optional<Order>& order,
                                                               std::function<void()> didTouchCell)
    : didTouchCell(std::move(didTouchCell)) {
    const std::string noInfo = localized("no-info");
    if (order) {
        cycle = cycleDisplayText(std::to_string(order->cycle));
        // The payment method and its name can each be absent, so both are tested before the name
        // is read.
        formOfPayment = order->paymentMethod && order->paymentMethod->name ? *order->paymentMethod->name : noInfo;
        totalPoint = std::to_string(order->totalPoints);
        orderDate = orderTexts::shortDate(order->orderingDate).value_or("nada");
        elementCount = orderTotalUnits(*order);
        char buffer[64];
        // The value passes through two-decimal text before it becomes a float, so totalAmount
        // holds the rounded figure: 12.3456 is printed as "12.35" and read back from that.
        std::snprintf(buffer, sizeof buffer, "%.2f", order->totalValue);
        char* end = nullptr;
        const float amount = std::strtof(buffer, &end);
        // strtof leaves end at the start of the buffer when it could read no number, and the
        // amount is then 0.
        totalAmount = end == buffer ? 0.0f : amount;
    } else {
        cycle = formOfPayment = totalPoint = orderDate = elementCount = noInfo;
    }
    // This tests whether an amount is present, not whether it is nonzero. An order worth 0 still
    // gets a money text, and only a missing order gets the no-information text.
    orderValue = totalAmount ? orderTexts::money(*totalAmount) : noInfo;
    finalValue = orderValue;
    quotaValue = localized("none-symbol");
}

namespace {

// Adds a grey title and an empty value label side by side at height y. Only the value label is
// returned, as the title's text is set here once and for all.
std::shared_ptr<sdk::Label> addPair(const std::shared_ptr<sdk::View>& parent, double y, std::string_view titleKey) {
    auto title = sdk::View::make<sdk::Label>();
    title->setFrame({16, y, 150, 22});
    title->font = sdk::Font::systemFont(13);
    title->textColor = sdk::Color::hex("#6E6E6E");
    title->setText(localized(titleKey));
    parent->addSubview(title);
    auto value = sdk::View::make<sdk::Label>();
    value->setFrame({170, y, 150, 22});
    value->font = sdk::Font::systemFont(14, sdk::Font::Weight::medium);
    parent->addSubview(value);
    return value;
}

}  // namespace

ZVOrderDetailInfoTableViewCell::ZVOrderDetailInfoTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVOrderDetailInfoTableViewCell::awakeFromNib() {
    if (built_) return;
    built_ = true;
    containerView = sdk::View::make();
    containerView->setFrame({8, 8, 359, height - 16});
    containerView->setBackgroundColor(sdk::Color::whiteColor());
    contentView()->addSubview(containerView);
    addShadow(*containerView, sdk::Color::black(), sdk::Size{0.3, 0.3}, 5, 0.3);
    double y = 10;
    cycleLabel = addPair(containerView, y, "order_detail.cycle");
    // y grows before it is passed on, so the eight pairs sit at 10, 34, 58 and so on down to 178.
    orderDateLabel = addPair(containerView, y += 24, "order_detail.date");
    formOfPaymentLabel = addPair(containerView, y += 24, "order_detail.form_of_payment");
    totalPointLabel = addPair(containerView, y += 24, "order_detail.points");
    elementCountLabel = addPair(containerView, y += 24, "order_detail.element_count");
    orderValueLabel = addPair(containerView, y += 24, "order_detail.order_value");
    finalValueLabel = addPair(containerView, y += 24, "order_detail.final_value");
    quotaValueLabel = addPair(containerView, y += 24, "order_detail.quota_value");
    seeItemsButton = sdk::Button::make();
    seeItemsButton->accessibilityIdentifier = std::string(seeItemsIdentifier);
    seeItemsButton->setTitle(localized("order_detail.see_items"));
    // With y at 178 the button spans 208 to 244, which is exactly the card's height (260 less 16).
    // Another pair or a larger step needs a larger height as well.
    seeItemsButton->setFrame({16, y + 30, 327, 36});
    containerView->addSubview(seeItemsButton);
    // The action holds the cell weakly because the cell owns the button; a strong capture would
    // form a cycle that keeps both alive.
    std::weak_ptr<ZVOrderDetailInfoTableViewCell> weak =
        std::static_pointer_cast<ZVOrderDetailInfoTableViewCell>(shared_from_this());
    seeItemsButton->addAction(
        [weak](sdk::Control&) {
            if (auto cell = weak.lock()) cell->didTouchSeeItemButton();
        },
        sdk::ControlEvent::touchUpInside);
    clearLabels();
}

void ZVOrderDetailInfoTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // Of the views built above, only the button (ending at 343 of 359 points) reaches the trailing
    // margin and widens. The value labels end at 320 and stay where they are.
    if (containerView) fitOrderCardToRow(*containerView, bounds().width());
}

void ZVOrderDetailInfoTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    // clearLabels uses the labels without testing them, so it may run only once they exist.
    if (built_) clearLabels();
}

void ZVOrderDetailInfoTableViewCell::clearLabels() {
    for (const auto& label : {cycleLabel, orderDateLabel, formOfPaymentLabel, totalPointLabel, elementCountLabel})
        label->setText({});
}

void ZVOrderDetailInfoTableViewCell::setupCell() {
    awakeFromNib();
    // With no view model, the eight value labels become empty instead of keeping their former
    // texts.
    const auto& m = viewModel;
    cycleLabel->setText(m ? m->cycle : std::string());
    orderDateLabel->setText(m ? m->orderDate : std::string());
    formOfPaymentLabel->setText(m ? m->formOfPayment : std::string());
    totalPointLabel->setText(m ? m->totalPoint : std::string());
    elementCountLabel->setText(m ? m->elementCount : std::string());
    orderValueLabel->setText(m ? m->orderValue : std::string());
    finalValueLabel->setText(m ? m->finalValue : std::string());
    quotaValueLabel->setText(m ? m->quotaValue : std::string());
}

void ZVOrderDetailInfoTableViewCell::didTouchSeeItemButton() {
    if (viewModel && viewModel->didTouchCell) viewModel->didTouchCell();
}

}  // namespace Zadovov
