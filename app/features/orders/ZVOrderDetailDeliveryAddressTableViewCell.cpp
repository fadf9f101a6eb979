// ZVOrderDetailDeliveryAddressTableViewCell.cpp — the order detail's address row and the items
// screens' section header.
#include "features/orders/ZVOrderDetailDeliveryAddressTableViewCell.h"
#include "features/orders/ZVOrderCardLayout.h"

#include "platform/uikit/Drawing.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Builds two list views in code: a card row showing an address, and a section header with a label
// in each half. The row creates its subviews once, on the first awakeFromNib or configure, and
// built_ records that, so layout and reuse may run earlier. The header creates its labels in the
// constructor but attaches them on the first configure. Both take their texts in configure and get
// their final widths in layoutSubviews.
ZVOrderDetailDeliveryAddressTableViewCell::ZVOrderDetailDeliveryAddressTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVOrderDetailDeliveryAddressTableViewCell::awakeFromNib() {
    if (built_) return;
    built_ = true;
    containerView = sdk::View::make();
    containerView->setFrame({8, 8, 359, height - 16});
    containerView->setBackgroundColor(sdk::Color::whiteColor());
    contentView()->addSubview(containerView);
    addShadow(*containerView, sdk::Color::black(), sdk::Size{0.3, 0.3}, 5, 0.3);
    titleLabel = sdk::View::make<sdk::Label>();
    titleLabel->setFrame({16, 8, 327, 20});
    titleLabel->font = sdk::Font::systemFont(13, sdk::Font::Weight::medium);
    titleLabel->textColor = sdk::Color::hex("#6E6E6E");
    titleLabel->setText(localized("order_detail.delivery_address"));
    containerView->addSubview(titleLabel);
    labelAddress = sdk::View::make<sdk::Label>();
    labelAddress->setFrame({16, 30, 327, 44});
    labelAddress->numberOfLines = 2;
    labelAddress->font = sdk::Font::systemFont(14);
    containerView->addSubview(labelAddress);
}

void ZVOrderDetailDeliveryAddressTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // The build frames assume a 359-point card, which this refits to the real row. In a 414-point
    // row the card becomes 398 wide, and the labels, which reach the trailing margin, grow by the
    // same 39 points to 366.
    if (containerView) fitOrderCardToRow(*containerView, bounds().width());
}

void ZVOrderDetailDeliveryAddressTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    // The label is null until the row is built, so an unbuilt cell has nothing to clear.
    if (built_) labelAddress->setText({});
}

void ZVOrderDetailDeliveryAddressTableViewCell::configure(const std::optional<std::string>& address) {
    awakeFromNib();
    labelAddress->setText(address && !address->empty() ? *address : localized("order_detail.no_information"));
}

ZVOrderDetailHeaderView::ZVOrderDetailHeaderView(std::string reuseIdentifier)
    : sdk::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
    labelTitle = sdk::View::make<sdk::Label>();
    labelTitle->font = sdk::Font::systemFont(13, sdk::Font::Weight::bold);
    labelQuantity = sdk::View::make<sdk::Label>();
    labelQuantity->font = sdk::Font::systemFont(13, sdk::Font::Weight::medium);
    labelQuantity->textAlignment = sdk::TextAlignment::right;
}

void ZVOrderDetailHeaderView::configure(const std::string& title, const std::string& quantity) {
    // The two labels are attached together, so the first one's superview answers for both and
    // later calls only change the texts.
    if (!labelTitle->superview()) {
        addSubview(labelTitle);
        addSubview(labelQuantity);
    }
    labelTitle->setText(title);
    labelQuantity->setText(quantity);
    setNeedsLayout();
}

void ZVOrderDetailHeaderView::layoutSubviews() {
    sdk::TableViewHeaderFooterView::layoutSubviews();
    const auto b = bounds();
    // Each label takes half the width less a 16-point margin. At 375 points the title spans 16 to
    // 187.5 and the quantity 187.5 to 359, so they meet without overlapping.
    labelTitle->setFrame({16, 0, b.width() / 2 - 16, b.height()});
    labelQuantity->setFrame({b.width() / 2, 0, b.width() / 2 - 16, b.height()});
}

}  // namespace Zadovov
