// ZVOrderDetailPaymentTableViewCell.cpp — the order detail's bill row.
#include "features/orders/ZVOrderDetailPaymentTableViewCell.h"
#include "features/orders/ZVOrderCardLayout.h"

#include "features/orders/ZVOrderTexts.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace billPaymentStatus {

// Derives a bill's texts and status from an order's installment and shows them in a card topped by
// a coloured line. The view model chooses the status, the expiration text and the amount together,
// and setupCell copies the texts into labels and paints the line from the status. Views are built
// once, by awakeFromNib, which setupCell calls itself. The gradient layer is shared between
// methods: painting replaces it, layout resizes the current one, and reuse takes the line's layers
// away.
std::vector<std::string_view> gradientColors(BillPaymentStatus status) {
    switch (status) {
        case BillPaymentStatus::outstanding: return {"#FDE13E", "#f8c700"};
        case BillPaymentStatus::paid: return {"#cfde41", "#66a944"};
        default: return {"#F36C21", "#df1931"};
    }
}

}  // namespace billPaymentStatus

namespace {

// A localized text used as a printf format with one text argument.
std::string formatted(std::string_view key, const std::string& argument) {
    const std::string format = localized(key);
    // "%@" is preferred wherever it stands, and "%s" is looked for only in its absence. Both are
    // two characters long, hence the +2 below: "No. %s today" with "7" gives "No. 7 today".
    const auto at = format.find("%@") != std::string::npos ? format.find("%@") : format.find("%s");
    // A text with no placeholder still shows the argument, added at its end.
    if (at == std::string::npos) return format + argument;
    return format.substr(0, at) + argument + format.substr(at + 2);
}

}  // namespace

ZVOrderDetailPaymentCellViewModel::ZVOrderDetailPaymentCellViewModel(const Order& order) {
    const auto& installment = order.installment;
    // Without an installment the texts become the none symbol, the price is a formatted zero and
    // the status stays normal, which gradientColors paints like an expired bill. The return
    // matters, as everything below reads the installment.
    if (!installment) {
        const std::string none = localized("none-symbol");
        numberTicket = orderNumber = orderNumberDescription = expirationDate = none;
        price = orderTexts::money(0);
        billPaymentStatus = BillPaymentStatus::normal;
        return;
    }
    numberTicket = formatted("bills-payment.order-number-ticket", std::to_string(installment->number));
    orderNumber = std::to_string(installment->orderingNumber);
    orderNumberDescription = localized("bills-payment.order-number") + std::to_string(installment->orderingNumber);
    // When shortDate gives nothing, due is empty and the expiration text is still built, with
    // nothing in the placeholder's position.
    const std::string due = orderTexts::shortDate(installment->dueDate).value_or("");
    double amount = 0;
    // Overdue is tested before open, so an installment flagged as both counts as expired. Either
    // way the price is the open balance, or 0 when that is absent.
    if (installment->isOverdue) {
        billPaymentStatus = BillPaymentStatus::expired;
        expirationDate = formatted("bills-payment.expired-from", due);
        amount = installment->currentOpenBalance.value_or(0);
    } else if (installment->isOpen) {
        billPaymentStatus = BillPaymentStatus::outstanding;
        expirationDate = formatted("bills-payment.expired-date", due);
        amount = installment->currentOpenBalance.value_or(0);
    } else {
        // An installment neither overdue nor open is taken as paid, and its price is the original
        // value rather than the open balance.
        billPaymentStatus = BillPaymentStatus::paid;
        expirationDate = formatted("bills-payment.expired-date", due);
        amount = installment->originalValue;
    }
    price = orderTexts::money(amount);
}

ZVOrderDetailPaymentTableViewCell::ZVOrderDetailPaymentTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVOrderDetailPaymentTableViewCell::awakeFromNib() {
    if (built_) return;
    built_ = true;
    shadowView = sdk::View::make();
    shadowView->setFrame({8, 8, 359, height - 16});
    shadowView->setBackgroundColor(sdk::Color::whiteColor());
    contentView()->addSubview(shadowView);
    addShadow(*shadowView, sdk::Color::black(), sdk::Size{0.3, 0.3}, 7, 0.3);
    containerView = sdk::View::make();
    // The container covers the whole shadow view, so fitting the card widens it too and carries on
    // into the views it holds.
    containerView->setFrame(shadowView->bounds());
    shadowView->addSubview(containerView);
    statusLineView = sdk::View::make();
    statusLineView->setFrame({0, 0, 359, 6});
    containerView->addSubview(statusLineView);
    auto label = [&](sdk::Rect frame, double size, sdk::Font::Weight weight = sdk::Font::Weight::regular) {
        auto l = sdk::View::make<sdk::Label>();
        l->setFrame(frame);
        l->font = sdk::Font::systemFont(size, weight);
        containerView->addSubview(l);
        return l;
    };
    numberTicketLabel = label({16, 14, 200, 22}, 15, sdk::Font::Weight::bold);
    statusTicketLabel = label({220, 14, 123, 22}, 13, sdk::Font::Weight::medium);
    statusTicketLabel->textAlignment = sdk::TextAlignment::right;
    topSeparatorLineView = sdk::View::make();
    topSeparatorLineView->setFrame({16, 42, 327, 1});
    containerView->addSubview(topSeparatorLineView);
    orderNumberLabel = label({16, 50, 327, 20}, 14);
    expirationDateLabel = label({16, 74, 327, 20}, 14);
    bottomSeparatorLineView = sdk::View::make();
    bottomSeparatorLineView->setFrame({16, 100, 327, 1});
    containerView->addSubview(bottomSeparatorLineView);
    priceLabel = label({16, 106, 327, 22}, 17, sdk::Font::Weight::bold);
    // The dashed lines take their end points from the separators' bounds, so the frames must be
    // set before this call.
    drawSeparators();
}

void ZVOrderDetailPaymentTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // In a 414-point row the card grows by 39 points: the status text, in the trailing half, moves
    // from 220 to 259, while the separators widen from 327 to 366.
    if (shadowView) fitOrderCardToRow(*shadowView, bounds().width());
    // The fit only reaches subviews, so the gradient layer is sized by hand, and after the fit,
    // when the line has its new width.
    if (statusLineView) gradientLayer->setFrame(statusLineView->bounds());
}

void ZVOrderDetailPaymentTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    if (!built_) return;
    // The list is held in a local copy, so removing layers does not disturb the loop over it.
    const auto sublayers = statusLineView->layer()->sublayers();
    for (const auto& layer : sublayers) layer->removeFromSuperlayer();
}

void ZVOrderDetailPaymentTableViewCell::setupCell() {
    awakeFromNib();
    if (!viewModel) return;
    numberTicketLabel->setText(viewModel->numberTicket.value_or(""));
    orderNumberLabel->setText(viewModel->orderNumberDescription.value_or(""));
    expirationDateLabel->setText(viewModel->expirationDate.value_or(""));
    priceLabel->setText(viewModel->price.value_or(""));
    statusTicketLabel->setText(billPaymentStatus::titleKey(viewModel->billPaymentStatus));
    // Both outcomes set a colour, so a reused row that last showed an expired bill goes back to
    // black.
    expirationDateLabel->textColor = viewModel->billPaymentStatus == BillPaymentStatus::expired
                                         ? colorFromHex(expiredColor)
                                         : sdk::Color::black();
    applyStatusGradient();
}

void ZVOrderDetailPaymentTableViewCell::applyStatusGradient() {
    if (!viewModel) return;
    gradientLayer->setFrame(statusLineView->bounds());
    const auto colors = billPaymentStatus::gradientColors(viewModel->billPaymentStatus);
    // gradientColors returns two entries in each case, so front and back are the start and the
    // end. The points are in unit coordinates, running from the left edge to the right.
    gradientLayer = makeGradientLayer(colorFromHex(colors.front()), colorFromHex(colors.back()), sdk::Point{0, 0}, sdk::Point{1, 0});
    gradientLayer->setFrame(statusLineView->bounds());
    // Index 0 places the gradient beneath any other sublayer of the line.
    statusLineView->layer()->insertSublayer(gradientLayer, 0);
}

void ZVOrderDetailPaymentTableViewCell::drawSeparators() {
    const auto color = colorFromHex("#EEEEEE");
    for (const auto& line : {topSeparatorLineView, bottomSeparatorLineView}) {
        const auto b = line->bounds();
        // Both ends use minY, which makes the line horizontal along the view's top edge.
        addDashedLine(*line, color, {b.minX(), b.minY()}, {b.maxX(), b.minY()});
    }
}

}  // namespace Zadovov
