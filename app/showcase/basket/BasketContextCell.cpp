// BasketContextCell.cpp — filling a basket line's row and reporting its two actions.
#include "BasketContextCell.h"

#include <limits>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/net/URL.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/HexColor.h"
#include "Foundation/ImageDownloader.h"
#include "Foundation/Localization.h"
#include "Foundation/ShowcaseImages.h"
#include "Foundation/ViewLayout.h"
#include "Models/ConsultantSingleton.h"
#include "Views/CounterButtons.h"

namespace VizShowcase {
namespace zv_basket_context_cell {
namespace {

// Guards the pointer that downloader() returns by reference. setImageDownloader and configure both
// hold it while they touch that reference, and any new caller has to do the same.
std::mutex downloaderMutex;
// The default ImageDownloader is made on the first call, and the reference returned lets
// setImageDownloader swap the pointer in place.
std::shared_ptr<ImageDownloaderDelegate>& downloader() {
    static std::shared_ptr<ImageDownloaderDelegate> shared = std::make_shared<ImageDownloader>();
    return shared;
}

std::shared_ptr<sdk::StackView> stack(sdk::StackView::Axis axis, double spacing = 0) {
    auto view = std::make_shared<sdk::StackView>();
    view->axis = axis;
    view->spacing = spacing;
    return view;
}

std::shared_ptr<sdk::Label> label(int size, int weight, sdk::Color color, const std::string& identifier) {
    auto view = std::make_shared<sdk::Label>();
    view->font = VizDS::VizFonts::font(size, weight);
    view->textColor = color;
    view->accessibilityIdentifier = identifier;
    return view;
}

}  // namespace
}  // namespace zv_basket_context_cell

// The new downloader serves the next configure of a row; downloads already started are not
// restarted. The pointer must not be null, since configure calls download on it without a check.
void BasketContextCell::setImageDownloader(std::shared_ptr<ImageDownloaderDelegate> downloader) {
    std::lock_guard lock(zv_basket_context_cell::downloaderMutex);
    zv_basket_context_cell::downloader() = std::move(downloader);
}

// The subviews are not built here: setupViews calls shared_from_this, which needs a shared_ptr
// that already owns the cell, and none does during construction. The first configure builds them
// instead.
BasketContextCell::BasketContextCell(Style style, std::string reuseIdentifier) : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(sdk::Color::clear());
}

// Runs once per cell, from the first configure, with built_ as the guard. The tree is a vertical
// stack of two rows: picture and labels on top, counter and prices below. The cell must already be
// owned by a shared_ptr.
void BasketContextCell::setupViews() {
    namespace here = zv_basket_context_cell;
    using Axis = sdk::StackView::Axis;
    built_ = true;
    auto content = contentView();
    content->setBackgroundColor(sdk::Color::clear());
    basketCellStackView = here::stack(Axis::vertical, 9);
    basketCellStackView->isLayoutMarginsRelativeArrangement = true;
    basketCellStackView->layoutMargins = sdk::EdgeInsets{12, 32, 12, 32};
    basketCellStackView->accessibilityIdentifier = "basketCellStackView";

    auto header = here::stack(Axis::horizontal, 8);
    header->alignment = sdk::StackView::Alignment::leading;  // top, for a horizontal row
    header->isLayoutMarginsRelativeArrangement = true;
    header->layoutMargins = sdk::EdgeInsets{2, 0, 2, 0};
    auto imageStack = here::stack(Axis::vertical);
    imageStack->alignment = sdk::StackView::Alignment::leading;
    imageStack->accessibilityIdentifier = "productImageStackView";
    productImageView = std::make_shared<VizDS::ui::VizImage>();
    productImageView->configureRounded(true);
    productImageView->setTintColor(VizDS::VizColors::mediumEmphasis());
    showPlaceholderImage();
    imageStack->addArrangedSubview(productImageView);
    imageStack->addArrangedSubview(std::make_shared<sdk::View>());

    auto labels = here::stack(Axis::vertical, 8);
    labels->accessibilityIdentifier = "productLabelStackView";
    auto top = here::stack(Axis::horizontal);
    productTagStackView = here::stack(Axis::horizontal);
    productTagStackView->alignment = sdk::StackView::Alignment::leading;
    deleteIcon = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    deleteIcon->configure(std::string("outlined-action-delete"));
    deleteIcon->isAccessibilityElement = true;
    deleteIcon->accessibilityIdentifier = "deleteIcon";
    // The cell owns the button and the counter, and they own these callbacks. A strong capture
    // would close a cycle and the cell would never be freed, so both callbacks hold a weak pointer
    // and do nothing once the cell is gone.
    std::weak_ptr<BasketContextCell> weak = std::static_pointer_cast<BasketContextCell>(shared_from_this());
    deleteIcon->configure(std::function<void()>([weak] {
        if (auto self = weak.lock()) self->didTapDelete();
    }));
    top->addArrangedSubview(productTagStackView);
    // The empty view is a flexible gap that keeps the tag at the leading end and the delete button
    // at the trailing end.
    top->addArrangedSubview(std::make_shared<sdk::View>());
    top->addArrangedSubview(deleteIcon);
    productDescriptionLabel = here::label(7, 0, VizDS::VizColors::mediumEmphasis(), "productDescriptionLabel");
    productDescriptionLabel->numberOfLines = 3;
    productDescriptionLabel->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    auto details = here::stack(Axis::horizontal);
    details->alignment = sdk::StackView::Alignment::leading;
    productCodeLabel = here::label(7, 0, VizDS::VizColors::mediumEmphasis(), "productCodeLabel");
    productCodeLabel->isAccessibilityElement = true;
    productStockStatusLabel = here::label(7, 0, VizDS::VizColors::alert(), "productStockStatusLabel");
    details->addArrangedSubview(productCodeLabel);
    details->addArrangedSubview(productStockStatusLabel);
    details->addArrangedSubview(std::make_shared<sdk::View>());
    labels->addArrangedSubview(top);
    labels->addArrangedSubview(productDescriptionLabel);
    labels->addArrangedSubview(details);
    header->addArrangedSubview(imageStack);
    header->addArrangedSubview(labels);

    auto bottom = here::stack(Axis::horizontal, 8);
    bottom->alignment = sdk::StackView::Alignment::center;
    bottom->isLayoutMarginsRelativeArrangement = true;
    bottom->layoutMargins = sdk::EdgeInsets{2, 0, 2, 0};
    productCounter = VizDS::ui::VizCounter::make();
    // The counter stops at 1, so it cannot bring a line down to nothing; taking a line out goes
    // through deleteIcon and didTapDelete.
    productCounter->configureBounds(1, std::numeric_limits<std::int64_t>::max());
    productCounter->accessibilityIdentifier = "productCounter";
    identifyCounterButtons(*productCounter);
    productCounter->valueChanged = [weak](std::int64_t value) {
        if (auto self = weak.lock()) self->counterValueChanged(value);
    };
    auto prices = here::stack(Axis::vertical, 2);
    prices->alignment = sdk::StackView::Alignment::trailing;
    priceOriginalValue = here::label(11, 0, VizDS::VizColors::mediumEmphasis(), "priceOriginalValue");
    priceFinalValue = here::label(9, 2, VizDS::VizColors::highEmphasis(), "priceFinalValue");
    prices->addArrangedSubview(priceOriginalValue);
    prices->addArrangedSubview(priceFinalValue);
    bottom->addArrangedSubview(productCounter);
    bottom->addArrangedSubview(prices);

    basketCellStackView->addArrangedSubview(header);
    basketCellStackView->addArrangedSubview(bottom);
    content->addSubview(basketCellStackView);
    basketCellStackView->translatesAutoresizingMaskIntoConstraints = false;
    ViewLayout::constraintsTo(*basketCellStackView, content, ViewLayout::ConstraintKind::edges);
    sdk::Constraint::activate({imageStack->widthAnchor().constraintEqualToConstant(56), imageStack->heightAnchor().constraintEqualToConstant(56),
                               productImageView->widthAnchor().constraintEqualToConstant(56),
                               productImageView->heightAnchor().constraintEqualToConstant(56),
                               priceOriginalValue->heightAnchor().constraintEqualToConstant(15)});
    // Gives the tag stack a first tag. The configure that called setupViews replaces it once the
    // line's brand has set the theme.
    rebuildBrandTag();
}

// The theme goes in through the tag's constructor, so a change of theme means a new tag. The old
// one is taken out first, or both would sit in the stack. The new tag has empty text, so configure
// writes the text after calling this.
void BasketContextCell::rebuildBrandTag() {
    if (productBrandTag) productBrandTag->removeFromSuperview();
    productBrandTag = std::make_shared<VizDS::VizTag>(VizDS::VizTag::Style::defaultAlert, std::nullopt, std::string(),
                                                      VizDS::rawValue(theme.value_or(VizDS::AvailableTheme::neutral)), 0, 0);
    productBrandTag->setSizeCase(1);
    productBrandTag->isAccessibilityElement = true;
    productTagStackView->addArrangedSubview(productBrandTag);
}

// The accessibility identifier changes together with the picture: "fallbackImage" here,
// "productImage" once a download has been shown. Both have to be kept in step when the picture is
// set elsewhere.
void BasketContextCell::showPlaceholderImage() {
    productImageView->configureImage(ShowcaseImages::productPlaceholderImage());
    productImageView->accessibilityLabel = "placeholder";
    productImageView->accessibilityIdentifier = "fallbackImage";
}

// Fills the row for one line, in an order that matters: the old product is compared with the new
// line before it is overwritten, and the theme is chosen before the tag is rebuilt. The line is
// copied into product, so the caller's object need not outlive the call.
void BasketContextCell::configure(const BasketProduct& line, std::int64_t row, std::optional<Context> rowContext) {
    if (!built_) setupViews();
    // A reused row shows no other line's picture while its own is on its way.
    if (!isSizingRow && product && product->image != line.image) showPlaceholderImage();
    if (line.image && !isSizingRow) {
        // An address that does not parse starts no download, and the picture now in the view
        // stays.
        const auto url = sdk::URL::fromString(*line.image);
        productImageView->accessibilityLabel = "";
        if (url) {
            std::shared_ptr<ImageDownloaderDelegate> downloader;
            {
                // The pointer is copied under the lock and used after it is released. The copy
                // keeps the downloader alive if setImageDownloader replaces it meanwhile, and the
                // mutex is not held during the download call.
                std::lock_guard lock(zv_basket_context_cell::downloaderMutex);
                downloader = zv_basket_context_cell::downloader();
            }
            std::weak_ptr<BasketContextCell> weak = std::static_pointer_cast<BasketContextCell>(shared_from_this());
            // The callback can run after the line reference has gone, so it carries its own copy
            // of the address. The same copy later tells whether the row still shows that line.
            const std::string address = *line.image;
            downloader->download(*url, [weak, address](std::optional<sdk::Data> data, auto, std::optional<sdk::Error> error) {
                // A failed download or data that does not decode leaves the row's picture as it
                // is.
                if (!data || error) return;
                auto image = sdk::ImageDecoder::decode(*data);
                if (!image) return;
                // Decoding happens wherever the callback runs, but views are touched on the main
                // queue. The cell is looked up again there, because it can be freed or given
                // another line in between. For example, if A was requested and the row has since
                // been configured for B, product->image is B and A's picture is dropped.
                sdk::DispatchQueue::main().async([weak, address, image = std::move(*image)] {
                    auto self = weak.lock();
                    // A reused row shows another line by now.
                    if (!self || !self->product || self->product->image != address) return;
                    self->productImageView->configureImage(image);
                    self->productImageView->accessibilityIdentifier = "productImage";
                });
            });
        }
    }
    productDescriptionLabel->setText(line.name);
    productCodeLabel->setText(sdk::formatString(localizedShowcase("productCodeLabel"), {line.code, line.points}));
    productCounter->configure(line.quantity);
    // Set after the download has started. With configure on the main queue this still comes before
    // the queued picture block, so that block compares against the new line.
    product = line;
    index = row;
    context = rowContext;
    // A price the line lacks leaves its label untouched, so prepareForReuse has to blank both
    // labels between lines. Without that, the previous line's price would stay in the row.
    if (line.price && line.price->from) priceOriginalValue->setText(*line.price->from);
    if (!priceOriginalValue->text().empty()) {
        sdk::TextAttributes struck;
        struck.strikethroughStyle = 1;
        priceOriginalValue->setAttributedText(sdk::AttributedString(priceOriginalValue->text(), struck));
    }
    if (line.price && line.price->to) priceFinalValue->setText(*line.price->to);
    // Only low and unavailable stock are worth a word; any other status still parts the code line
    // with the bar, beside an empty word.
    productStockStatusLabel->setText("");
    productStockStatusLabel->setHidden(true);
    if (line.stockStatus) {
        const bool worded = *line.stockStatus == StockStatus::low || *line.stockStatus == StockStatus::unavailable;
        productStockStatusLabel->setText(worded ? displayText(*line.stockStatus) : std::string());
        productStockStatusLabel->setHidden(false);
        // The code text was written afresh above, so the bar is added once per configure and does
        // not pile up on a reused row.
        productCodeLabel->setText(productCodeLabel->text() + "  |  ");
    }
    // Chosen before rebuildBrandTag, which reads theme when it constructs the tag.
    switch (line.brand) {
        case ProductBrand::zodod: theme = VizDS::AvailableTheme::zodod; break;
        case ProductBrand::vivozi: theme = VizDS::AvailableTheme::vivozi; break;
        case ProductBrand::dizuvev: theme = VizDS::AvailableTheme::success; break;
        case ProductBrand::unknown: break;
    }
    rebuildBrandTag();
    // A second switch is needed because rebuildBrandTag has just replaced the tag; text or colours
    // set earlier would have gone to the old one.
    switch (line.brand) {
        case ProductBrand::zodod: productBrandTag->setText(localizedShowcase("basketUnifiedZododTag")); break;
        case ProductBrand::vivozi: productBrandTag->setText(localizedShowcase("basketUnifiedVivoziTag")); break;
        case ProductBrand::dizuvev:
            productBrandTag->setText(localizedShowcase("basketUnifiedDizuvevTag"));
            // These colours override those of the success theme chosen above; black steps in if
            // the hex string does not parse.
            productBrandTag->configureColors(colorFromHexString("#121212").value_or(sdk::Color::black()), sdk::Color::whiteColor());
            break;
        case ProductBrand::unknown: break;
    }
}

// A row that was never configured has null labels, hence the check. product is kept on purpose:
// the next configure compares its image with the new line's to decide whether the placeholder must
// return.
void BasketContextCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    if (!built_) return;
    priceOriginalValue->setText("");
    priceFinalValue->setText("");
    rebuildBrandTag();
}

// Analytics gets the difference from the configured quantity, and the direction picks the call.
// With a quantity of 2, a counter value of 5 logs 3 added, a value of 1 logs 1 removed, and a
// value of 2 logs nothing.
void BasketContextCell::counterValueChanged(std::int64_t value) {
    if (product) {
        const auto was = product->quantity;
        auto& analytics = AnalyticsSingleton::shared();
        if (ConsultantSingleton::shared().isUnifiedBasketsEnabled()) {
            if (value > was) analytics.logAddToCartFromBagList(*product, value - was);
            if (value < was) analytics.logRemoveFromCartBagList(*product, index, was - value);
        } else {
            if (value > was) analytics.logAddToCartFromBasket(*product, index, value - was, Analytics::Param::AddProducts::list);
            if (value < was) analytics.logRemoveFromCart(*product, index, was - value);
        }
    }
    // The delegate is told even when nothing was logged. product still carries the old quantity,
    // and the new one travels separately in value.
    if (auto target = delegate.lock()) target->didChangeQuantity(*this, product, value, context);
}

void BasketContextCell::didTapDelete() {
    if (auto target = delegate.lock()) target->didTapRemove(*this, product, index, context);
}

}  // namespace VizShowcase
