// AutocompleteProductCell.cpp — the suggestion row's views, filling and tap.
#include "Views/AutocompleteProductCell.h"

#include <limits>

#include <VirazEdad/VizSessionManager.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Constraints.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/ImageDownloader.h"
#include "Foundation/Localization.h"
#include "Foundation/ShowcaseImages.h"
#include "Views/CounterButtons.h"

namespace VizShowcase {
namespace zv_autocomplete_product_cell {
namespace {

// Lays out a product suggestion row, fills it from a card and turns its counter and button into
// basket requests. The cell is built once and then configured each time it is given a product. The
// stored card is the reference for what follows: counter changes are compared with its quantity to
// enable the button, and a tap sends the card, the counter's value and the row index to the
// delegate. Pictures arrive later, and are matched by address so that a late one cannot land on
// another product.
std::shared_ptr<sdk::StackView> stack(sdk::StackView::Axis axis, double spacing, sdk::StackView::Alignment alignment,
                                      sdk::StackView::Distribution distribution, const char* identifier) {
    auto s = std::make_shared<sdk::StackView>();
    s->axis = axis;
    s->spacing = spacing;
    s->alignment = alignment;
    s->distribution = distribution;
    s->translatesAutoresizingMaskIntoConstraints = false;
    if (identifier) s->accessibilityIdentifier = identifier;
    return s;
}

// As with the stacks, a null identifier leaves the accessibility identifier unset.
std::shared_ptr<sdk::Label> label(int size, int weight, sdk::Color color, const char* identifier) {
    auto l = std::make_shared<sdk::Label>();
    l->font = VizDS::VizFonts::font(size, weight);
    l->textColor = color;
    l->translatesAutoresizingMaskIntoConstraints = false;
    if (identifier) l->accessibilityIdentifier = identifier;
    return l;
}

}  // namespace
}  // namespace zv_autocomplete_product_cell

AutocompleteProductCell::AutocompleteProductCell(Style style, const std::string& reuseIdentifier) : sdk::TableViewCell(style, reuseIdentifier) {}

// Build runs after make_shared because it calls weak_from_this: inside the constructor that
// pointer would be empty, and the counter and button callbacks would never find their cell.
std::shared_ptr<AutocompleteProductCell> AutocompleteProductCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<AutocompleteProductCell>(Style::defaultStyle, reuseIdentifier);
    cell->build();
    return cell;
}

void AutocompleteProductCell::build() {
    using namespace zv_autocomplete_product_cell;
    using Axis = sdk::StackView::Axis;
    using Align = sdk::StackView::Alignment;
    using Dist = sdk::StackView::Distribution;
    containerView = std::make_shared<VizDS::ui::VizCard>();
    containerView->configureElevation(1);
    containerView->configureBorderRadius(8);
    containerView->translatesAutoresizingMaskIntoConstraints = false;
    stackView = stack(Axis::vertical, 8, Align::center, Dist::fill, "offersStackView");
    headerStackView = stack(Axis::horizontal, 8, Align::leading, Dist::fillProportionally, "headerStackView");
    productImage = std::make_shared<VizDS::ui::VizImage>();
    productImage->configureRounded(true);
    productImage->configureImage(ShowcaseImages::productPlaceholderImage());
    productImage->setTintColor(VizDS::VizColors::mediumEmphasis());
    productImage->isAccessibilityElement = true;
    productImage->accessibilityIdentifier = "offerImageView";
    productImage->translatesAutoresizingMaskIntoConstraints = false;
    productDetailsStackView = stack(Axis::vertical, 2, Align::leading, Dist::fill, "offerDetailsStackView");
    productCodeLabel = label(11, 0, VizDS::VizColors::mediumEmphasis(), "offerCodeLabel");
    productDescriptionStackView = stack(Axis::vertical, 5, Align::leading, Dist::fill, "offerDetailsStackView");
    productTitleLabel = label(9, 0, VizDS::VizColors::highEmphasis(), "offerTitleLabel");
    // A title longer than three lines is cut with an ellipsis at its end, which bounds the height
    // a long name can give the row.
    productTitleLabel->numberOfLines = 3;
    productTitleLabel->lineBreakMode = sdk::LineBreakMode::byTruncatingTail;
    bottomStackView = stack(Axis::vertical, 0, Align::leading, Dist::fill, "bottomStackView");
    purchasePriceStackView = stack(Axis::horizontal, 8, Align::center, Dist::fill, nullptr);
    purchasePriceTitleLabel = label(11, 0, VizDS::VizColors::highEmphasis(), "purchasePriceTitleLabel");
    purchasePriceTitleLabel->setText(localizedShowcase("cardPurchaseLabel"));
    purchasePriceOriginalLabel = label(11, 0, VizDS::VizColors::mediumEmphasis(), "purchasePriceOriginalLabel");
    purchasePriceFinalLabel = label(8, 2, VizDS::VizColors::highEmphasis(), "purchasePriceFinalLabel");
    actionStackView = stack(Axis::horizontal, 8, Align::lastBaseline, Dist::fill, "actionStackView");
    productCounter = VizDS::ui::VizCounter::make();
    // A floor of 0 and no ceiling: a basket line of any quantity shows as it is.
    productCounter->configureBounds(0, std::numeric_limits<std::int64_t>::max());
    productCounter->accessibilityIdentifier = "offerCounter";
    identifyCounterButtons(*productCounter);
    productCounter->translatesAutoresizingMaskIntoConstraints = false;
    // The cell owns the counter and the button, so their callbacks hold it weakly; a strong
    // pointer would keep the cell alive through its own children.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    productCounter->valueChanged = [weak](std::int64_t value) {
        if (auto self = std::static_pointer_cast<AutocompleteProductCell>(weak.lock())) self->counterChanged(value);
    };
    // A plain wrapper around the counter. The wrapper takes the height of the action stack, which
    // leaves the counter free to sit 12 points above its centre; as a directly arranged view, its
    // position would be set by the stack.
    productCounterView = std::make_shared<sdk::View>();
    productCounterView->translatesAutoresizingMaskIntoConstraints = false;
    addButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium,
                                                       VizDS::AvailableTheme::onPrimary, 0);
    addButton->configure(localizedShowcase("addButton"));
    addButton->accessibilityIdentifier = "addButton";
    // Disabled until a card is configured or the counter moves to a quantity worth sending.
    addButton->setEnabled(false);
    addButton->translatesAutoresizingMaskIntoConstraints = false;
    addButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = std::static_pointer_cast<AutocompleteProductCell>(weak.lock())) self->didTapButton();
        },
        sdk::ControlEvent::touchUpInside);
    separator = std::make_shared<sdk::View>();
    separator->setBackgroundColor(VizDS::VizColors::lowEmphasis());
    separator->translatesAutoresizingMaskIntoConstraints = false;

    setBackgroundColor(sdk::Color::clear());
    auto content = contentView();
    content->setBackgroundColor(sdk::Color::clear());
    content->addSubview(containerView);
    containerView->addSubview(stackView);
    stackView->addArrangedSubview(headerStackView);
    stackView->addArrangedSubview(bottomStackView);
    stackView->addArrangedSubview(separator);
    headerStackView->addArrangedSubview(productImage);
    headerStackView->addArrangedSubview(productDetailsStackView);
    productDetailsStackView->addArrangedSubview(productCodeLabel);
    productDetailsStackView->addArrangedSubview(productDescriptionStackView);
    productDescriptionStackView->addArrangedSubview(productTitleLabel);
    productDescriptionStackView->addArrangedSubview(purchasePriceStackView);
    purchasePriceStackView->addArrangedSubview(purchasePriceTitleLabel);
    purchasePriceStackView->addArrangedSubview(purchasePriceOriginalLabel);
    purchasePriceStackView->addArrangedSubview(purchasePriceFinalLabel);
    bottomStackView->addArrangedSubview(actionStackView);
    productCounterView->addSubview(productCounter);
    actionStackView->addArrangedSubview(productCounterView);
    actionStackView->addArrangedSubview(addButton);

    // A weak pull towards zero height: at priority 250 it gives way to the required constraints,
    // so the bottom stack becomes no taller than its contents need.
    auto bottomHeight = bottomStackView->heightAnchor().constraintEqualToConstant(0);
    bottomHeight->priority = 250;
    // The margin is negative at the bottom because offsets count downwards, so the card is inset
    // at both ends and neighbouring rows show a gap of twice the margin. The sides have no inset.
    // The picture is fixed at 60 by 60, so the row does not change size when a download replaces
    // the placeholder.
    sdk::Constraint::activate({
        containerView->topAnchor().constraintEqualTo(content->topAnchor(), margin),
        containerView->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -margin),
        containerView->leftAnchor().constraintEqualTo(content->leftAnchor()),
        containerView->rightAnchor().constraintEqualTo(content->rightAnchor()),
        stackView->topAnchor().constraintEqualTo(containerView->topAnchor()),
        stackView->bottomAnchor().constraintEqualTo(containerView->bottomAnchor()),
        stackView->leftAnchor().constraintEqualTo(containerView->leftAnchor()),
        stackView->rightAnchor().constraintEqualTo(containerView->rightAnchor()),
        productImage->widthAnchor().constraintEqualToConstant(60),
        productImage->heightAnchor().constraintEqualToConstant(60),
        headerStackView->leftAnchor().constraintEqualTo(stackView->leftAnchor()),
        headerStackView->rightAnchor().constraintEqualTo(stackView->rightAnchor()),
        bottomStackView->leftAnchor().constraintEqualTo(stackView->leftAnchor()),
        bottomStackView->rightAnchor().constraintEqualTo(stackView->rightAnchor()),
        actionStackView->rightAnchor().constraintEqualTo(bottomStackView->rightAnchor()),
        productCounterView->heightAnchor().constraintEqualTo(actionStackView->heightAnchor()),
        productCounter->leftAnchor().constraintEqualTo(productCounterView->leftAnchor()),
        productCounter->rightAnchor().constraintEqualTo(productCounterView->rightAnchor()),
        productCounter->centerYAnchor().constraintEqualTo(productCounterView->centerYAnchor(), -12),
        bottomHeight,
        separator->heightAnchor().constraintEqualToConstant(1),
    });
}

void AutocompleteProductCell::configure(const AutocompleteModels::ViewModel::Card& value, std::int64_t row, VizDS::AvailableTheme listTheme) {
    // The card is replaced before the controls are filled, so that counterChanged already compares
    // with the new product's quantity.
    card = value;
    index = row;
    theme = listTheme;
    productCodeLabel->setText(value.brandCode.text.value_or(""));
    productCodeLabel->setHidden(value.brandCode.isHidden);
    productTitleLabel->setText(value.name.text.value_or(""));
    productTitleLabel->setHidden(value.name.isHidden);
    loadImage(value.imageUrl);
    purchasePriceOriginalLabel->setText(value.purchasePriceOriginal.text.value_or(""));
    purchasePriceOriginalLabel->setHidden(value.purchasePriceOriginal.isHidden);
    purchasePriceFinalLabel->setText(value.purchasePriceFinal.text.value_or(""));
    purchasePriceFinalLabel->setHidden(value.purchasePriceFinal.isHidden);
    separator->setHidden(value.separatorIsHidden);
    // A card without a quantity starts the counter at 0.
    productCounter->configure(value.quantity.value_or(0));
    addButton->configure(value.addButton.title.value_or(""));
    // Set after the counter, so the card's own enabled state has the last word over anything the
    // counter's callback may have done to the button.
    addButton->setEnabled(value.addButton.isEnabled);
    // Only a present, non-empty original price is struck through. For other cards the plain
    // setText above has already replaced the text left by the previous product.
    if (value.purchasePriceOriginal.text && !value.purchasePriceOriginal.text->empty()) {
        sdk::TextAttributes struck;
        struck.strikethroughStyle = 1;
        purchasePriceOriginalLabel->setAttributedText(sdk::AttributedString(*value.purchasePriceOriginal.text, struck));
    }
}

// Asking again for the same address leaves the picture on screen while it is fetched anew, so a
// refreshed row does not flash back to the placeholder.
void AutocompleteProductCell::loadImage(const std::string& address) {
    // A row handed out again for another product shows the placeholder, not the last product's
    // picture, until its own comes; with no address it keeps the placeholder.
    if (address != loadingImage_) productImage->configureImage(ShowcaseImages::productPlaceholderImage());
    // Recorded before the address is checked, so that even an empty one cancels the claim of an
    // earlier download. If a row goes from product A to a product without a picture, A's answer
    // arrives, finds an empty string here and is dropped.
    loadingImage_ = address;
    const auto url = sdk::URL::fromString(address);
    if (!url || address.empty()) return;
    std::weak_ptr<sdk::View> weak = weak_from_this();
    ImageDownloader().download(*url, [weak, address](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                                     std::optional<sdk::Error>) {
        // A failed download leaves the placeholder, or the picture already shown for this address.
        if (!data) return;
        // Views are touched on the main queue only, and the address is compared there too, at the
        // moment the picture would be set and not when the data came in. The bytes are moved into
        // the block to spare a copy.
        sdk::DispatchQueue::main().async([weak, address, data = std::move(*data)] {
            auto self = std::static_pointer_cast<AutocompleteProductCell>(weak.lock());
            // A row handed out again for another product keeps that product's picture.
            if (!self || self->loadingImage_ != address) return;
            // Data that does not decode changes nothing on screen.
            if (auto image = sdk::ImageDecoder::decode(data)) self->productImage->configureImage(std::move(image));
        });
    });
}

void AutocompleteProductCell::counterChanged(std::int64_t value) {
    const std::int64_t inBasket = card ? card->quantity.value_or(0) : 0;
    // The button is offered only for a positive quantity that differs from the basket's. With 2 in
    // the basket, 1 and 3 enable it, while 2 and 0 disable it; with nothing in the basket, any
    // value from 1 up enables it.
    addButton->setEnabled(value > 0 && value != inBasket);
}

void AutocompleteProductCell::didTapButton() {
    // Before the first configure there is no product to send.
    if (!card) return;
    const std::int64_t value = productCounter->value();
    // Disabled before anything is sent, so a quick second tap cannot repeat the request; moving
    // the counter or configuring the row can enable it again.
    addButton->setEnabled(false);
    // With 2 in the basket, a counter at 5 counts as adding and one at 1 as removing. Without a
    // known quantity, anything from 1 up is adding. The flag goes to analytics alone.
    const bool isAdding = card->quantity ? *card->quantity < value : value >= 1;
    AnalyticsSingleton::shared().logAutosuggestCartChange(card, value, isAdding);
    // The delegate receives the counter's full value, not the difference from the basket: going
    // from 2 to 5 passes 5. The analytics entry above is made even when the delegate is gone.
    if (auto d = delegate.lock()) d->addToBasket(*card, value, index);
}

}  // namespace VizShowcase
