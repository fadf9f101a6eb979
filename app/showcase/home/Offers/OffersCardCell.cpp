// OffersCardCell.cpp — the card cells' views, their filling and their buttons.
#include "Offers/OffersCardCell.h"

#include <limits>

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/ImageLoader.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/Localization.h"
#include "Foundation/ShowcaseImages.h"
#include "Views/CounterButtons.h"

namespace VizShowcase {
namespace zv_offers_card_cell {
namespace {

// The autoresizing mask is turned off so that the constraints activated later decide the layout.
// Distribution starts as `fill`; a caller that needs another sets it afterwards.
std::shared_ptr<sdk::StackView> stack(sdk::StackView::Axis axis, double spacing, sdk::StackView::Alignment alignment,
                                      std::string identifier = {}) {
    auto view = std::make_shared<sdk::StackView>();
    view->axis = axis;
    view->spacing = spacing;
    view->alignment = alignment;
    view->distribution = sdk::StackView::Distribution::fill;
    view->accessibilityIdentifier = std::move(identifier);
    view->translatesAutoresizingMaskIntoConstraints = false;
    return view;
}

// A line count of 0 means as many lines as the text needs. Word wrapping is set for each count but
// 1, so single-line labels keep their default line break.
std::shared_ptr<sdk::Label> label(double size, bool bold, sdk::Color color, std::string identifier, int lines = 1) {
    auto view = std::make_shared<sdk::Label>();
    view->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
    view->textColor = color;
    view->numberOfLines = lines;
    if (lines != 1) view->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    view->accessibilityIdentifier = std::move(identifier);
    return view;
}

}  // namespace
}  // namespace zv_offers_card_cell

// No view is made here, so the view pointers are null until `build` has run. Cells are meant to
// come from `make`.
OfferCardCellBase::OfferCardCellBase(std::string reuseIdentifier) : sdk::TableViewCell(Style::defaultStyle, std::move(reuseIdentifier)) {}

const sdk::Image& OfferCardCellBase::fallbackImage() { return ShowcaseImages::productPlaceholderImage(); }

// A missing image and an empty one are treated alike: both put the fallback picture back, so
// passing nullopt resets the cell.
void OfferCardCellBase::setProductImage(std::optional<sdk::Image> image) {
    productImageView->configureImage(image && !image->isEmpty() ? *image : fallbackImage());
}

// The hidden flag is written every time, not only when true, because a reused cell may still hide
// the label from its last row. `isStrikeThrough` is not looked at here; the simple card's
// `configure` handles it.
void OfferCardCellBase::fill(sdk::Label& label, const Label& model) {
    label.setText(model.text.value_or(""));
    label.setHidden(model.isHidden);
}

// Makes the parts both cells share and must run first in each `build`. It joins only the card view
// to the content view, and the picture and details to the header. The code label, description
// stack and header are left for each cell to place, as their arrangement differs, and the tags
// stack waits for showDiscountTags.
void OfferCardCellBase::buildCard() {
    using namespace zv_offers_card_cell;
    setBackgroundColor(sdk::Color::clear());
    contentView()->setBackgroundColor(sdk::Color::clear());
    cardView = std::make_shared<VizDS::ui::VizCard>();
    cardView->configureElevation(1);
    cardView->configureBorderRadius(8);
    cardView->setBackgroundColor(VizDS::VizColors::surface());
    cardView->translatesAutoresizingMaskIntoConstraints = false;
    headerStackView = stack(sdk::StackView::Axis::horizontal, 8, sdk::StackView::Alignment::leading, "headerStackView");
    productImageView = std::make_shared<VizDS::ui::VizImage>();
    productImageView->translatesAutoresizingMaskIntoConstraints = false;
    productImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    productImageView->setTintColor(VizDS::VizColors::mediumEmphasis());
    productImageView->isAccessibilityElement = true;
    productImageView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::offerImageView);
    // The fallback goes in at once, so the cell has a picture before one is set for its row.
    productImageView->configureImage(fallbackImage());
    detailsStackView = stack(sdk::StackView::Axis::vertical, 2, sdk::StackView::Alignment::leading, "offerDetailsStackView");
    descriptionStackView = stack(sdk::StackView::Axis::vertical, 8, sdk::StackView::Alignment::leading, "offerDetailsStackView");
    codeLabel = label(13, false, VizDS::VizColors::mediumEmphasis(), std::string(AccessibilityIdentifiers::offerCodeLabel));
    tagsStackView = stack(sdk::StackView::Axis::vertical, 4, sdk::StackView::Alignment::leading, std::string(AccessibilityIdentifiers::tagsStackView));
    contentView()->addSubview(cardView);
    headerStackView->addArrangedSubview(productImageView);
    headerStackView->addArrangedSubview(detailsStackView);
}

// Starts from nothing on each call, so a reused cell does not keep the last card's tags. It reads
// `theme`, which `configure` must have set before calling this.
void OfferCardCellBase::showDiscountTags(const Card& card) {
    tagsStackView->removeFromSuperview();
    // The loop walks a copy of the list, so taking views out of the stack cannot upset the
    // iteration.
    for (auto view : std::vector<std::shared_ptr<sdk::View>>(tagsStackView->arrangedSubviews())) view->removeFromSuperview();
    // Without tags the stack stays off the cell, as it was removed above.
    if (card.discountTag.empty()) return;
    for (const auto& text : card.discountTag) {
        auto tag = VizDS::ui::VizTag::make(theme);
        tag->configureText(text);
        tag->isAccessibilityElement = true;
        tag->accessibilityIdentifier = "discountTag";
        tag->translatesAutoresizingMaskIntoConstraints = false;
        tagsStackView->addArrangedSubview(tag);
    }
    // The stack goes on the cell itself rather than in the header, so it lies over the picture
    // instead of taking room beside it. It must be added before the constraints below, which tie
    // it to the picture and need a common ancestor.
    addSubview(tagsStackView);
    sdk::Constraint::activate({
        tagsStackView->topAnchor().constraintEqualTo(productImageView->topAnchor(), 8),
        tagsStackView->leftAnchor().constraintEqualTo(productImageView->leftAnchor()),
    });
}

OffersCardCell::OffersCardCell(std::string identifier) : OfferCardCellBase(std::move(identifier)) {}

// Two steps are needed because `build` ends in refreshButton, which asks for a weak pointer to the
// cell. Inside the constructor no shared pointer owns the cell yet, and the first button would get
// no action.
std::shared_ptr<OffersCardCell> OffersCardCell::make(const std::string& identifier) {
    auto cell = std::make_shared<OffersCardCell>(identifier);
    cell->build();
    return cell;
}

// Makes the views first, then nests them, then activates the constraints, since a constraint needs
// both its views in one tree. From top to bottom the card holds the header (picture, code, name)
// and the bottom stack (resale and purchase prices, then counter and button).
void OffersCardCell::build() {
    using namespace zv_offers_card_cell;
    buildCard();
    stackView = stack(sdk::StackView::Axis::vertical, 16, sdk::StackView::Alignment::center, std::string(AccessibilityIdentifiers::offersStackView));
    auto headerLine = stack(sdk::StackView::Axis::horizontal, 8, sdk::StackView::Alignment::fill);
    titleLabel = label(14, false, VizDS::VizColors::highEmphasis(), std::string(AccessibilityIdentifiers::offerTitleLabel), 0);
    bottomStackView = stack(sdk::StackView::Axis::vertical, 0, sdk::StackView::Alignment::fill, std::string(AccessibilityIdentifiers::bottomStackView));
    auto values = stack(sdk::StackView::Axis::horizontal, 16, sdk::StackView::Alignment::leading);
    // The margins below count only with this flag on; without it the stack would ignore them.
    values->isLayoutMarginsRelativeArrangement = true;
    values->layoutMargins = sdk::EdgeInsets{8, 0, 0, 0};
    auto purchase = stack(sdk::StackView::Axis::vertical, 8, sdk::StackView::Alignment::leading, "purchasePriceStackView");
    purchasePriceTitleLabel = label(12, true, VizDS::VizColors::highEmphasis(), "purchasePriceTitleLabel");
    purchasePriceTitleLabel->setText(localizedShowcase("cardPurchaseLabel"));
    auto purchaseValues = stack(sdk::StackView::Axis::horizontal, 8, sdk::StackView::Alignment::center);
    purchasePriceOriginalLabel = label(13, true, VizDS::VizColors::lowEmphasis(), "purchasePriceFromLabel");
    purchasePriceFinalLabel = label(16, true, VizDS::VizColors::highEmphasis(), "purchasePriceToLabel");
    auto resale = stack(sdk::StackView::Axis::vertical, 8, sdk::StackView::Alignment::leading, "resalePriceStackView");
    resalePriceTitleLabel = label(12, true, VizDS::VizColors::highEmphasis(), "resalePriceTitleLabel", 0);
    resalePriceTitleLabel->setText(localizedShowcase("cardResaleLabel"));
    resalePriceFinalLabel = label(12, true, VizDS::VizColors::highEmphasis(), "resalePriceToLabel", 0);
    // When the row is narrow, the resale texts (of any number of lines) wrap and the purchase
    // prices keep their whole width.
    for (const auto& wraps : {resalePriceTitleLabel, resalePriceFinalLabel})
        wraps->compressionResistancePriority[0] = sdk::LayoutPriority::defaultLow;
    actionStackView = stack(sdk::StackView::Axis::horizontal, 8, sdk::StackView::Alignment::lastBaseline,
                            std::string(AccessibilityIdentifiers::actionStackView));
    // Replaces the `fill` set by the helper, so the counter and the button share the row in
    // proportion to their natural widths.
    actionStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    counter = VizDS::ui::VizCounter::make();
    // A floor of 0 and no ceiling: a basket line of any quantity shows as it is.
    counter->configureBounds(0, std::numeric_limits<std::int64_t>::max());
    counter->accessibilityIdentifier = std::string(AccessibilityIdentifiers::offerCounter);
    identifyCounterButtons(*counter);
    // The points tag has a fixed theme and its own colours, so unlike the discount tags it does
    // not follow the row's theme. It is only made here; the first `configure` puts it on the cell.
    pointsTag = VizDS::ui::VizTag::make(VizDS::AvailableTheme::onPrimary);
    pointsTag->translatesAutoresizingMaskIntoConstraints = false;
    pointsTag->isAccessibilityElement = true;
    pointsTag->accessibilityIdentifier = std::string(AccessibilityIdentifiers::pointsTag);
    pointsTag->configure(VizDS::VizColors::lowEmphasis(), VizDS::VizColors::highlight());

    cardView->addSubview(stackView);
    stackView->addArrangedSubview(headerStackView);
    stackView->addArrangedSubview(bottomStackView);
    detailsStackView->addArrangedSubview(headerLine);
    headerLine->addArrangedSubview(codeLabel);
    detailsStackView->addArrangedSubview(descriptionStackView);
    descriptionStackView->addArrangedSubview(titleLabel);
    bottomStackView->addArrangedSubview(values);
    bottomStackView->addArrangedSubview(actionStackView);
    values->addArrangedSubview(resale);
    resale->addArrangedSubview(resalePriceTitleLabel);
    resale->addArrangedSubview(resalePriceFinalLabel);
    // An empty view between the two price columns takes the spare width, which keeps resale on the
    // left and purchase on the right.
    values->addArrangedSubview(std::make_shared<sdk::View>());
    values->addArrangedSubview(purchase);
    purchase->addArrangedSubview(purchasePriceTitleLabel);
    purchase->addArrangedSubview(purchaseValues);
    purchaseValues->addArrangedSubview(purchasePriceOriginalLabel);
    purchaseValues->addArrangedSubview(purchasePriceFinalLabel);
    // The counter does not come from the `stack` helper, so its mask is turned off by hand.
    counter->translatesAutoresizingMaskIntoConstraints = false;
    actionStackView->addArrangedSubview(counter);
    // A wish for zero height at a low priority: the contents' stronger constraints win, and the
    // bottom stack is only kept from growing taller than they need.
    auto low = bottomStackView->heightAnchor().constraintEqualToConstant(0);
    low->priority = 250;
    sdk::Constraint::activate({
        cardView->topAnchor().constraintEqualTo(contentView()->topAnchor(), margin),
        cardView->leftAnchor().constraintEqualTo(contentView()->leftAnchor(), margin),
        cardView->rightAnchor().constraintEqualTo(contentView()->rightAnchor(), -margin),
        cardView->bottomAnchor().constraintEqualTo(contentView()->bottomAnchor(), -margin),
        stackView->topAnchor().constraintEqualTo(cardView->topAnchor(), 16),
        stackView->leftAnchor().constraintEqualTo(cardView->leftAnchor(), 16),
        stackView->rightAnchor().constraintEqualTo(cardView->rightAnchor(), -16),
        stackView->bottomAnchor().constraintEqualTo(cardView->bottomAnchor(), -16),
        productImageView->widthAnchor().constraintEqualToConstant(124),
        productImageView->heightAnchor().constraintEqualToConstant(124),
        headerStackView->leftAnchor().constraintEqualTo(stackView->leftAnchor()),
        headerStackView->rightAnchor().constraintEqualTo(stackView->rightAnchor()),
        bottomStackView->leftAnchor().constraintEqualTo(stackView->leftAnchor()),
        bottomStackView->rightAnchor().constraintEqualTo(stackView->rightAnchor()),
        actionStackView->rightAnchor().constraintEqualTo(bottomStackView->rightAnchor()),
        low,
    });
    // Comes last because it appends to the action stack, where the button must follow the counter.
    // No card is set yet, so this first button has an empty title and is disabled.
    refreshButton();
}

// Fills the cell for a row and can be called again on a reused one. The model, row and theme are
// stored first because showDiscountTags and refreshButton read them from the fields. The product
// picture is left as it is; setProductImage changes it.
void OffersCardCell::configure(const OfferCardsModels::CardViewModel& model, std::int64_t row, VizDS::AvailableTheme cellTheme,
                               const std::string& categoryLabel) {
    viewModel = model;
    index = row;
    theme = cellTheme;
    category = categoryLabel;
    fill(*codeLabel, model.code);
    fill(*titleLabel, model.name);
    fill(*purchasePriceOriginalLabel, model.purchasePriceOriginal);
    fill(*purchasePriceFinalLabel, model.purchasePriceFinal);
    fill(*resalePriceFinalLabel, model.resalePriceFinal);
    // Must follow the `fill` of the same label, which sets plain text; the struck text then takes
    // its place. A price without a discount keeps the plain text and is hidden by its model.
    if (model.purchasePriceOriginal.isStrikeThrough.value_or(false)) {
        sdk::TextAttributes struck;
        struck.font = sdk::Font::systemFont(13);
        struck.strikethroughStyle = 1;
        struck.foregroundColor = VizDS::VizColors::lowEmphasis();
        purchasePriceOriginalLabel->setAttributedText(sdk::AttributedString(model.purchasePriceOriginal.text.value_or(""), struck));
    }
    showDiscountTags(model.card);
    pointsTag->configureText(sdk::formatString(localizedShowcase("cardPoints"), {model.card.points.value_or(0)}));
    // The tag is added and constrained only the first time. On a reused cell it is already in
    // place, and a second pass would pile up the same constraints; only its text changes.
    if (!pointsTag->superview()) {
        addSubview(pointsTag);
        sdk::Constraint::activate({
            pointsTag->bottomAnchor().constraintEqualTo(productImageView->bottomAnchor(), -8),
            pointsTag->rightAnchor().constraintEqualTo(productImageView->rightAnchor()),
        });
    }
    // The counter starts from the quantity in the basket, so the consultant edits the total and
    // not an amount to add.
    counter->configure(model.quantity);
    // The cell owns the counter and the counter owns this callback, so a shared pointer here would
    // keep the cell alive for good. shared_from_this also requires that a shared pointer already
    // owns the cell, as `make` ensures.
    std::weak_ptr<OffersCardCell> weak = std::static_pointer_cast<OffersCardCell>(shared_from_this());
    counter->valueChanged = [weak](std::int64_t value) {
        if (auto self = weak.lock()) self->counterDidChange(value);
    };
    // Runs after the model and theme are stored, since the new button takes its title, enabled
    // state and look from them.
    refreshButton();
}

// Makes a new button each time, because the theme is given at construction. Dropping the old one
// also drops its action, so one tap is not handled twice. It runs from `build`, `configure` and
// prepareForReuse, and copes with having no model yet.
void OffersCardCell::refreshButton() {
    if (button) button->removeFromSuperview();
    button = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::VizButton::Height::medium, theme, 0);
    button->setTitle(viewModel && viewModel->addButton.title ? *viewModel->addButton.title : std::string());
    button->accessibilityIdentifier = std::string(AccessibilityIdentifiers::addButton);
    // A change the consultant has made and not yet sent keeps the button on.
    button->setEnabled(viewModel && viewModel->card.quantity && *viewModel->card.quantity > 0);
    // While no shared pointer owns the cell the lock gives null, and the button is made without an
    // action. The weak copy avoids a cycle, as the cell owns the button that holds the action.
    if (auto self = std::dynamic_pointer_cast<OffersCardCell>(weak_from_this().lock())) {
        std::weak_ptr<OffersCardCell> weak = self;
        button->addAction([weak](sdk::Control&) { if (auto cell = weak.lock()) cell->didTapButton(); }, sdk::ControlEvent::touchUpInside);
    }
    // Appending puts the button after the counter, which stays in the stack through every refresh.
    actionStackView->addArrangedSubview(button);
    sdk::Constraint::activate({button->bottomAnchor().constraintEqualTo(actionStackView->bottomAnchor())});
}

// The delegate hears of every change, also one that returns to the basket's quantity. The button
// is on only for a value of at least 1 that differs from the basket: with 3 in it, 2 or 4 turns it
// on, while 3 or 0 turns it off.
void OffersCardCell::counterDidChange(std::int64_t value) {
    if (auto target = delegate.lock()) target->didChangeQuantity(value, index);
    button->setEnabled(value >= 1 && (!viewModel || value != viewModel->quantity));
}

// Analytics gets the difference, the delegate the new total. With 3 in the basket and the counter
// at 5, an add of 2 is logged and 5 is passed on; with the counter at 1, a removal of 2 is logged
// and 1 is passed on.
void OffersCardCell::didTapButton() {
    if (!viewModel) return;
    const auto value = counter->value();
    const auto quantity = viewModel->quantity;
    if (value < quantity)
        AnalyticsSingleton::shared().logRemoveFromCartFromCard(viewModel->card, quantity - value, category);
    else
        AnalyticsSingleton::shared().logAddToCartFromCard(viewModel->card, value - quantity, category);
    // Switched off before the delegate is told, so a second tap does not send the same change. If
    // the delegate refreshes the cell during the call, that newer state stands.
    button->setEnabled(false);
    if (auto target = delegate.lock()) target->didTapAddButton(*viewModel, value, index);
}

OffersListCardCell::OffersListCardCell(std::string identifier) : OfferCardCellBase(std::move(identifier)) {}

// As with the simple card, the cell must be owned before `build`, or the first see-products button
// would have no action.
std::shared_ptr<OffersListCardCell> OffersListCardCell::make(const std::string& identifier) {
    auto cell = std::make_shared<OffersListCardCell>(identifier);
    cell->build();
    return cell;
}

// A simpler tree than the other cell's: no prices, counter or points, and the code label goes
// straight into the details stack. The button comes last, below the header.
void OffersListCardCell::build() {
    using namespace zv_offers_card_cell;
    buildCard();
    stackView = stack(sdk::StackView::Axis::vertical, 16, sdk::StackView::Alignment::center, "offersListStackView");
    // The title stops at 2 lines and the description at 6, so a long promotion text cannot stretch
    // the card without limit.
    titleLabel = label(14, false, VizDS::VizColors::highEmphasis(), std::string(AccessibilityIdentifiers::offerTitleLabel), 2);
    descriptionLabel = label(12, false, VizDS::VizColors::mediumEmphasis(), "offerDescriptionLabel", 6);
    cardView->addSubview(stackView);
    stackView->addArrangedSubview(headerStackView);
    detailsStackView->addArrangedSubview(codeLabel);
    detailsStackView->addArrangedSubview(descriptionStackView);
    descriptionStackView->addArrangedSubview(titleLabel);
    descriptionStackView->addArrangedSubview(descriptionLabel);
    sdk::Constraint::activate({
        cardView->topAnchor().constraintEqualTo(contentView()->topAnchor(), margin),
        cardView->leftAnchor().constraintEqualTo(contentView()->leftAnchor(), margin),
        cardView->rightAnchor().constraintEqualTo(contentView()->rightAnchor(), -margin),
        cardView->bottomAnchor().constraintEqualTo(contentView()->bottomAnchor(), -margin),
        stackView->topAnchor().constraintEqualTo(cardView->topAnchor(), 16),
        stackView->leftAnchor().constraintEqualTo(cardView->leftAnchor(), 16),
        stackView->rightAnchor().constraintEqualTo(cardView->rightAnchor(), -16),
        stackView->bottomAnchor().constraintEqualTo(cardView->bottomAnchor(), -16),
        productImageView->widthAnchor().constraintEqualToConstant(124),
        productImageView->heightAnchor().constraintEqualToConstant(124),
        headerStackView->leftAnchor().constraintEqualTo(stackView->leftAnchor()),
        headerStackView->rightAnchor().constraintEqualTo(stackView->rightAnchor()),
    });
    refreshButton();
}

// The model and theme are stored before the tags and the button are made from them.
void OffersListCardCell::configure(const OfferCardsModels::CardViewModel& model, std::int64_t row, VizDS::AvailableTheme cellTheme) {
    viewModel = model;
    index = row;
    theme = cellTheme;
    fill(*codeLabel, model.code);
    fill(*titleLabel, model.name);
    fill(*descriptionLabel, model.description);
    showDiscountTags(model.card);
    // Puts the fallback back, so a reused cell does not show the last promotion's picture. The
    // promotion's own picture must therefore be set after `configure`, or this call would wipe it.
    setProductImage(std::nullopt);
    refreshButton();
}

// Replaces the button so that it takes the current theme and carries a single action. Its title is
// the same for each card, so it needs nothing from the model.
void OffersListCardCell::refreshButton() {
    if (seeProductsButton) seeProductsButton->removeFromSuperview();
    seeProductsButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::VizButton::Height::medium, theme, 0);
    seeProductsButton->setTitle(localizedShowcase("seeProducts"));
    seeProductsButton->isAccessibilityElement = true;
    seeProductsButton->accessibilityIdentifier = "offersListButtonCell";
    seeProductsButton->translatesAutoresizingMaskIntoConstraints = false;
    if (auto self = std::dynamic_pointer_cast<OffersListCardCell>(weak_from_this().lock())) {
        std::weak_ptr<OffersListCardCell> weak = self;
        seeProductsButton->addAction([weak](sdk::Control&) { if (auto cell = weak.lock()) cell->didTapSeeProductsButton(); },
                                     sdk::ControlEvent::touchUpInside);
    }
    stackView->addArrangedSubview(seeProductsButton);
    // The stack centres its contents, which would leave the button at its natural width; pinning
    // both sides stretches it across the card. The button must already be in the stack at this
    // point.
    sdk::Constraint::activate({
        seeProductsButton->leftAnchor().constraintEqualTo(stackView->leftAnchor()),
        seeProductsButton->rightAnchor().constraintEqualTo(stackView->rightAnchor()),
    });
}

// Does nothing before the first `configure`. The event is logged before the delegate is told, and
// its promotion_id is the code label's text, which codeText makes from the brand for a list card.
void OffersListCardCell::didTapSeeProductsButton() {
    if (!viewModel) return;
    VirazEdad::AnalyticsProvider::shared().logEvent(
        "select_promotion", {{"promotion_id", viewModel->code.text.value_or("")}, {"promotion_name", viewModel->name.text.value_or("")}});
    if (auto target = delegate.lock()) target->didTapSeeProducts(*viewModel, index);
}

}  // namespace VizShowcase
