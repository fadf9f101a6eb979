// ZVPaymentEntryCell.cpp — the payment lists' link row and its label.
#include "features/payments/ZVPaymentEntryCell.h"

namespace Zadovov::payments {

// Gives a link row its identifier and a label that is made by the first setTitle and kept, so a
// reused row gets new text and not a second label over the first.
ZVPaymentEntryCell::ZVPaymentEntryCell(Style style, std::string reuseIdentifier, std::string_view identifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    accessibilityIdentifier = std::string(identifier);
}

void ZVPaymentEntryCell::setTitle(const std::string& text) {
    if (titleLabel) {
        titleLabel->setText(text);
        return;
    }
    titleLabel = std::make_shared<sdk::Label>();
    // Centred by its numbers: 10 above, 24 for the label and 10 below make up the row height of
    // 44.
    titleLabel->setFrame(sdk::Rect(16, 10, 327, 24));
    titleLabel->font = sdk::Font::systemFont(15, sdk::Font::Weight::medium);
    titleLabel->textColor = sdk::Color::hex("#0A6FD6");
    contentView()->addSubview(titleLabel);
    titleLabel->setText(text);
}

}  // namespace Zadovov::payments
