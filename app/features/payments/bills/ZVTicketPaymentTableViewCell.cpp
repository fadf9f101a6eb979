// ZVTicketPaymentTableViewCell.cpp — the bill card's views, texts and taps.
#include "features/payments/bills/ZVTicketPaymentTableViewCell.h"

#include <initializer_list>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::payments {

namespace zv_ticket_payment_table_view_cell {
namespace {

// The label is owned by its parent view as well as by the returned pointer. Frames are in the
// parent's coordinates, so the status text is placed relative to its badge, not to the card.
std::shared_ptr<sdk::Label> addLabel(const std::shared_ptr<sdk::View>& parent, sdk::Rect frame, double size,
                                     sdk::Font::Weight weight = sdk::Font::Weight::regular) {
    auto label = std::make_shared<sdk::Label>();
    label->setFrame(frame);
    label->font = sdk::Font::systemFont(size, weight);
    parent->addSubview(label);
    return label;
}

std::shared_ptr<sdk::Button> addButton(const std::shared_ptr<sdk::View>& parent, sdk::Rect frame, const std::string& title) {
    auto button = sdk::Button::make();
    button->setFrame(frame);
    button->setTitle(title);
    parent->addSubview(button);
    return button;
}

// The two colours of the status line.
std::pair<std::string_view, std::string_view> gradientColors(BillPaymentStatus status) {
    switch (status) {
        case BillPaymentStatus::outstanding: return {"#F3971F", "#ffe41b"};
        case BillPaymentStatus::paid: return {"#8EBE2F", "#88ddd4"};
        // Expired and canceled bills share this pair with every status not named above.
        default: return {"#e74727", "#ed753e"};
    }
}

// The width the card is first laid out with. Right-hand views are placed from it with a margin of
// 16: the pay button starts at 359 - 176 = 183 and, being 160 wide, ends at 343. layoutSubviews
// later adapts these frames to the real row.
constexpr double kWidth = 359;

}  // namespace
}  // namespace zv_ticket_payment_table_view_cell

ZVTicketPaymentTableViewCell::ZVTicketPaymentTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

// This must pick the same height as configure, which sizes the card from the same country check.
// The row is 12 points taller than the card, 6 above and 6 below.
double ZVTicketPaymentTableViewCell::rowHeight() { return currentCountry() == ZVCountry::peru ? heightWithoutItems : height; }

// Creates the views once and wires the taps. It runs from configure and not from the constructor,
// because shared_from_this needs a cell that a shared pointer already owns.
void ZVTicketPaymentTableViewCell::build() {
    namespace c = zv_ticket_payment_table_view_cell;
    // Cells are configured again for other bills; a second pass would add every view and every tap
    // action twice.
    if (built_) return;
    built_ = true;
    selectionStyle = SelectionStyle::none;
    auto content = contentView();
    shadowView = std::make_shared<sdk::View>();
    shadowView->setFrame(sdk::Rect(8, 6, c::kWidth, height - 12));
    shadowView->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*shadowView, 5);
    content->addSubview(shadowView);
    mainView = std::make_shared<sdk::View>();
    mainView->setFrame(shadowView->bounds());
    // The corners are rounded on this inner view, which fills the outer one, while the shadow
    // belongs to the outer view.
    Zadovov::setCornerRadius(*mainView, 5);
    shadowView->addSubview(mainView);

    statusLineView = std::make_shared<sdk::View>();
    statusLineView->setFrame(sdk::Rect(0, 0, c::kWidth, 5));
    mainView->addSubview(statusLineView);

    numberTicketLabel = c::addLabel(mainView, sdk::Rect(16, 14, 180, 22), 17, sdk::Font::Weight::semibold);
    statusView = std::make_shared<sdk::View>();
    statusView->setFrame(sdk::Rect(c::kWidth - 136, 14, 120, 24));
    Zadovov::setCornerRadius(*statusView, 12);
    mainView->addSubview(statusView);
    statusLabel = c::addLabel(statusView, sdk::Rect(0, 4, 120, 16), 11, sdk::Font::Weight::semibold);
    statusLabel->textAlignment = sdk::TextAlignment::center;

    orderNumberLabel = c::addLabel(mainView, sdk::Rect(16, 42, 220, 20), 14);
    orderNumberLabel->textColor = sdk::Color::hex("#0A6FD6");
    // An untitled button over the order number's label, with the same frame, makes the text
    // tappable. It is added after the label so that it lies on top.
    orderNumberButton = c::addButton(mainView, sdk::Rect(16, 42, 220, 20), "");
    expirationDateLabel = c::addLabel(mainView, sdk::Rect(16, 66, 260, 20), 14);
    expirationDateLabel->textColor = sdk::Color::hex("#6E6E6E");
    priceLabel = c::addLabel(mainView, sdk::Rect(16, 90, 260, 28), 22, sdk::Font::Weight::bold);
    // This label spans 126 to 162 and so overlaps the separator at 128 and the buttons from 138
    // on. updateActionButtons shows either the label or those views, and a new state has to keep
    // them apart.
    labelPaid = c::addLabel(mainView, sdk::Rect(16, 126, c::kWidth - 32, 36), 13);
    labelPaid->numberOfLines = 2;
    labelPaid->textColor = sdk::Color::hex("#6E6E6E");

    separatorView = std::make_shared<sdk::View>();
    separatorView->setFrame(sdk::Rect(16, 128, c::kWidth - 32, 1));
    separatorView->setBackgroundColor(sdk::Color::hex("#E0E0E0"));
    mainView->addSubview(separatorView);
    downloadTicketButton = c::addButton(mainView, sdk::Rect(16, 138, 160, 36), "");
    downloadTicketButton->setBackgroundColor(sdk::Color::hex("#F3971F"));
    downloadTicketButton->setTitleColor(sdk::Color::whiteColor());
    // Shares its frame with the download button, just as the pay button and the right-hand payment
    // methods button share theirs. At most one button of each pair may be visible.
    payMethodsLeft = c::addButton(mainView, sdk::Rect(16, 138, 160, 36), localized("bills-payment.pay-methods"));
    payButton = c::addButton(mainView, sdk::Rect(c::kWidth - 176, 138, 160, 36), localized("bills-payment.pay-button"));
    payButton->setBackgroundColor(sdk::Color::hex("#0A6FD6"));
    payButton->setTitleColor(sdk::Color::whiteColor());
    Zadovov::setCornerRadius(*payButton, 8);
    payMethodsButton = c::addButton(mainView, sdk::Rect(c::kWidth - 176, 138, 160, 36), localized("bills-payment.pay-methods"));
    itemsLabel = c::addButton(mainView, sdk::Rect(16, 184, 200, 28), localized("bills-payment.items"));
    itemsArrow = c::addButton(mainView, sdk::Rect(c::kWidth - 44, 184, 28, 28), ">");

    // The buttons belong to the cell and keep their actions, so a strong pointer to the cell in an
    // action would form a cycle and the cell would not be freed. Each action holds a weak pointer
    // and does nothing once the cell is gone.
    auto weak = [this] { return std::weak_ptr<ZVTicketPaymentTableViewCell>(
                             std::static_pointer_cast<ZVTicketPaymentTableViewCell>(shared_from_this())); };
    auto on = [&](const std::shared_ptr<sdk::Button>& button, void (ZVTicketPaymentTableViewCell::*method)()) {
        button->addAction(
            [w = weak(), method](sdk::Control&) {
                if (auto self = w.lock()) ((*self).*method)();
            },
            sdk::ControlEvent::touchUpInside);
    };
    on(orderNumberButton, &ZVTicketPaymentTableViewCell::didTouchNumber);
    on(payButton, &ZVTicketPaymentTableViewCell::didTouchPayButton);
    on(payMethodsLeft, &ZVTicketPaymentTableViewCell::paymentMethodsLeft);
    on(payMethodsButton, &ZVTicketPaymentTableViewCell::paymentMethodsRight);
    on(itemsLabel, &ZVTicketPaymentTableViewCell::itemDetails);
    on(itemsArrow, &ZVTicketPaymentTableViewCell::itemDetails);
    on(downloadTicketButton, &ZVTicketPaymentTableViewCell::didTouchDownloadTicketButton);
    // The action buttons' titles fit their width in every language of the bills.
    for (const auto& action : {downloadTicketButton, payMethodsLeft, payButton, payMethodsButton}) {
        action->titleLabel()->font = sdk::Font::systemFont(15, sdk::Font::Weight::semibold);
        action->titleLabel()->adjustsFontSizeToFitWidth = true;
        action->titleLabel()->minimumScaleFactor = 0.8;
    }
}

// Fills the card from the view model, which must be set first. Without one the views are built but
// keep whatever they showed before. The country, the status and the bill are read anew on each
// call, so a change in them shows only after another call.
void ZVTicketPaymentTableViewCell::configure() {
    build();
    if (!viewModel) return;
    const auto& bill = viewModel->installment;
    // Identifiers use the bill's number, while the taps hand over the order's number, a different
    // field of the same installment.
    const std::string id = std::string(identifierPrefix) + std::to_string(bill.number);
    accessibilityIdentifier = id;
    orderNumberButton->accessibilityIdentifier = id + ".orderNumber";
    payButton->accessibilityIdentifier = id + ".pay";
    downloadTicketButton->accessibilityIdentifier = id + ".download";
    payMethodsButton->accessibilityIdentifier = id + ".payMethods";
    itemsLabel->accessibilityIdentifier = id + ".items";
    statusLabel->accessibilityIdentifier = id + ".status";
    labelPaid->accessibilityIdentifier = id + ".paid";

    numberTicketLabel->setText("#" + std::to_string(bill.number));
    orderNumberLabel->setText(viewModel->orderNumberText());
    expirationDateLabel->setText(viewModel->expirationText());
    priceLabel->setText(viewModel->amountText());
    // A neutral starting state for a reused cell; updateActionButtons, at the end of this method,
    // decides what is finally visible.
    for (const auto& hidden : {downloadTicketButton, payMethodsButton, payMethodsLeft})
        hidden->setHidden(true);
    separatorView->setHidden(true);
    downloadTicketButton->layer()->cornerRadius = 8;
    downloadTicketButton->setTitle(localized("bills-payment.text-download-ticket"));
    const auto status = viewModel->status();
    statusLabel->setText(uppercased(billPaymentStatus::titleKey(status)));
    statusLabel->textColor = billPaymentStatus::textColor(status);
    statusView->setBackgroundColor(billPaymentStatus::backgroundColor(status));
    // This holds only until updateActionButtons runs: a canceled bill's description is hidden here
    // and shown there, since a canceled bill counts as settled.
    labelPaid->setHidden(status != BillPaymentStatus::paid);
    labelPaid->setText(billPaymentStatus::descriptionText(status).value_or(""));
    const bool peru = currentCountry() == ZVCountry::peru;
    itemsLabel->setHidden(peru);
    itemsArrow->setHidden(peru);
    const auto card = shadowView->frame();
    // Only the height changes. Position and width are kept because layoutSubviews may already have
    // widened the card. With the items row the card is 236 - 12 = 224 high and the row ends at
    // 212; without it the card is 186 high and the buttons end at 174.
    shadowView->setFrame(sdk::Rect(card.x(), card.y(), card.width(), (peru ? heightWithoutItems : height) - 12));
    mainView->setFrame(shadowView->bounds());
    drawStatusGradient();
    updateActionButtons();
}

// Puts a new gradient layer into the status line on each call; prepareForReuse takes the old ones
// out before the cell serves another bill.
void ZVTicketPaymentTableViewCell::drawStatusGradient() {
    namespace c = zv_ticket_payment_table_view_cell;
    if (!viewModel || !statusLineView) return;
    gradientLayer->setFrame(statusLineView->bounds());
    const auto [left, right] = c::gradientColors(viewModel->status());
    gradientLayer = sdk::GradientLayer::make();
    gradientLayer->colors = {colorFromHex(left), colorFromHex(right)};
    gradientLayer->locations = {0, 1};
    // Start and end differ only in x, so the colours run from left to right.
    gradientLayer->startPoint = {0, 0};
    gradientLayer->endPoint = {1, 0};
    gradientLayer->setFrame(statusLineView->bounds());
    statusLineView->layer()->insertSublayer(gradientLayer, 0);
}

// Picks one of three states: a settled bill shows only its description, an unsettled one the
// download and payment methods buttons, and one payable online the download and pay buttons.
void ZVTicketPaymentTableViewCell::updateActionButtons() {
    if (!viewModel) return;
    if (viewModel->isSettled()) {
        for (const auto& b : {downloadTicketButton, payMethodsButton, payMethodsLeft}) b->setHidden(true);
        separatorView->setHidden(true);
        labelPaid->setHidden(false);
    } else {
        labelPaid->setHidden(true);
        downloadTicketButton->setHidden(false);
        payMethodsButton->setHidden(false);
        separatorView->setHidden(false);
        payMethodsLeft->setHidden(true);
    }
    // Must follow the block above, because it replaces the payment methods button shown there with
    // the pay button in the same place. A settled bill cannot get here with true, since
    // canPayOnline accepts only outstanding and expired bills.
    if (viewModel->canPayOnline()) {
        payButton->setHidden(false);
        payMethodsButton->setHidden(true);
        payMethodsLeft->setHidden(true);
        downloadTicketButton->setHidden(false);
        separatorView->setHidden(false);
    } else {
        payButton->setHidden(true);
    }
}

void ZVTicketPaymentTableViewCell::didTouchNumber() {
    // Without the view model's action the tap does nothing at all, so goToTracing is not called
    // either. With it, the action runs first and tracing second, both with the same order number.
    if (!viewModel || !viewModel->orderNumberButtonPressedAction) return;
    const auto text = std::to_string(viewModel->installment.orderingNumber);
    auto self = std::static_pointer_cast<ZVTicketPaymentTableViewCell>(shared_from_this());
    viewModel->orderNumberButtonPressedAction(text, self);
    if (goToTracing) goToTracing(text);
}

void ZVTicketPaymentTableViewCell::didTouchPayButton() {
    if (!viewModel || !viewModel->payButtonPressedAction) return;
    viewModel->payButtonPressedAction(std::to_string(viewModel->installment.orderingNumber),
                                      std::static_pointer_cast<ZVTicketPaymentTableViewCell>(shared_from_this()));
}

void ZVTicketPaymentTableViewCell::paymentMethodsLeft() {
    // The button is disabled only while the callback runs; it is enabled again as soon as that
    // call returns, whatever the callback has started.
    payMethodsLeft->setEnabled(false);
    if (goToPayMethods) goToPayMethods();
    payMethodsLeft->setEnabled(true);
}

void ZVTicketPaymentTableViewCell::paymentMethodsRight() {
    payMethodsButton->setEnabled(false);
    if (goToPayMethods) goToPayMethods();
    payMethodsButton->setEnabled(true);
}

// Serves both the items label and its arrow. The amount handed over is the open balance for an
// open bill and the original value for a closed one.
void ZVTicketPaymentTableViewCell::itemDetails() {
    if (!viewModel) return;
    const auto& bill = viewModel->installment;
    std::optional<double> amount;
    if (bill.isOpen) {
        // An open bill without a balance opens nothing. This differs from shownAmount, which falls
        // back to the original value in that case.
        if (!bill.currentOpenBalance) return;
        amount = bill.currentOpenBalance;
    } else {
        amount = bill.originalValue;
    }
    if (goToOrderItems) goToOrderItems(std::to_string(bill.orderingNumber), amount);
}

void ZVTicketPaymentTableViewCell::didTouchDownloadTicketButton() {
    downloadTicketButton->setEnabled(false);
    if (downloadStarted) downloadStarted();
    if (!viewModel) return;
    std::weak_ptr<ZVTicketPaymentTableViewCell> weak =
        std::static_pointer_cast<ZVTicketPaymentTableViewCell>(shared_from_this());
    // The answer may come after the cell has been destroyed, so the callback holds it weakly and
    // then drops the result.
    viewModel->downloadTicket([weak](std::string text, bool isError) {
        auto self = weak.lock();
        if (!self) return;
        if (isError) {
            // The failure's text is not passed on; the owner learns only that the download failed.
            if (self->downloadFailed) self->downloadFailed();
        } else if (self->goToDownload) {
            self->goToDownload(text);
        }
        // Reached after success and failure alike, ending the disabling that began with the tap.
        self->downloadTicketButton->setEnabled(true);
    });
}

void ZVTicketPaymentTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    // A cell that has not been configured yet has no status line to empty.
    if (!statusLineView) return;
    // The list is held in a local copy, so removing layers does not disturb the loop over it.
    const auto sublayers = statusLineView->layer()->sublayers();
    for (const auto& layer : sublayers) layer->removeFromSuperlayer();
}

void ZVTicketPaymentTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // The card keeps 8 points from each side of its row on any screen width: its strip, texts
    // and separator widen, the status, the right-hand actions and the arrow keep to its edge.
    if (shadowView && bounds().width() > 16) {
        // The difference is taken from the card's current width, so a repeated pass at the same
        // row width gives 0 and moves nothing. A row of 414 gives a card of 398 and a difference
        // of 39: the pay button moves from 183 to 222 and ends at 382, again 16 from the edge.
        const double card = bounds().width() - 16, delta = card - shadowView->frame().width();
        if (delta != 0) {
            auto widen = [delta](const std::shared_ptr<sdk::View>& v) {
                if (v) v->setFrame(sdk::Rect(v->frame().x(), v->frame().y(), v->frame().width() + delta, v->frame().height()));
            };
            auto shift = [delta](const std::shared_ptr<sdk::View>& v) {
                if (v) v->setFrame(sdk::Rect(v->frame().x() + delta, v->frame().y(), v->frame().width(), v->frame().height()));
            };
            // The card must be in this list, since its width is what the next pass measures
            // against; left out, the same difference would be added on every layout. A new view
            // that spans the card belongs here, and one that sits at its right edge in the list
            // below.
            for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{shadowView, mainView, statusLineView, labelPaid, separatorView})
                widen(v);
            for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{statusView, payButton, payMethodsButton, itemsArrow})
                shift(v);
        }
    }
    // The gradient's frame is a copy of the strip's bounds from when it was drawn, so it has to be
    // set again once the strip has widened.
    if (statusLineView) gradientLayer->setFrame(statusLineView->bounds());
}

}  // namespace Zadovov::payments
