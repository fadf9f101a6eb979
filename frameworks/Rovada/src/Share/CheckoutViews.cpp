// CheckoutViews.cpp — the sales-options sheet's backdrop, sheet, content and product card.
#include "Share/CheckoutViews.h"

#include <algorithm>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "Share/DesignSystem.h"

namespace Rovada {

namespace {
// The global language is read at the moment of the call, and the caller gets a finished string.
// The sheet's header title and button caption therefore follow the language in force when the
// sheet is built.
std::string say(const char* pt, const char* en, const char* es) { return ds::byLanguage(RovadaServices::language, pt, en, es); }

// A missing provider gives the visible placeholder "Key not found" and not an empty label. This
// lets the content view be built with a null texts pointer.
std::string textFor(const std::shared_ptr<const ShareTextProviding>& texts, std::string_view key) {
    return texts ? texts->getText(key) : std::string("Key not found");
}

// Sets just font and colour. Alignment and line count stay as they were, so a label that must be
// centred or wrapped needs those set by the caller as well.
void style(sdk::Label& label, int sizeStep, sdk::Color color) {
    label.font = VizDS::VizFonts::font(sizeStep, 0);
    label.textColor = color;
}

// The height a label of unlimited lines takes at a width.
double fittingHeight(const sdk::Label& label, double width) {
    // The height of 10000 stands for "no limit", so the width alone decides where the text wraps.
    // The clamp keeps a negative measurement from reaching a frame.
    return std::max(0.0, label.sizeThatFits(sdk::Size{width, 10000}).height);
}

// Top corners: min-x min-y and max-x min-y.
constexpr unsigned kTopCorners = 1u | 2u;
// Shared by the product list and the error area, which fill the same slot, so swapping one for the
// other moves nothing else. A card item is 216 high, which leaves 16 spare; a taller item would
// need this raised too.
constexpr double kProductListHeight = 232;
// The card's fixed height. Its width comes from the cell instead: an item 144 wide less 8 on
// either side gives 128, and so a square. Changing the item's width alone would end that.
constexpr double kCardSide = 128;
constexpr double kThumbnailSide = 98;
}  // namespace

// Everything below 2 takes the singular, zero included: 1 gives "1 unidade" and 2 gives "2
// unidades" in Portuguese.
std::string checkoutQuantityText(std::int64_t quantity) {
    const auto unit = quantity < 2 ? say("unidade", "unit", "unidad") : say("unidades", "units", "unidades");
    return std::to_string(quantity) + " " + unit;
}

// ---- Product card ----

CheckoutProductCell::CheckoutProductCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)),
      reloadIconView(std::make_shared<ds::IconView>(24, ds::icon("outlined-action-update"))) {
    activityIndicator->color = VizDS::VizColors::primary();
    cardView->setBorder(1, color::fromHexString("#e3e3e3", 1));
    cardView->setCornerRadius(4);
    imageView->contentMode = sdk::ContentMode::scaleAspectFit;
    imageView->setClipsToBounds(true);
    // The picture is only for show and takes no touches of its own; the card's one tap target is
    // reloadView.
    imageView->isUserInteractionEnabled = false;
    imageView->setBackgroundColor(sdk::Color::clear());
    style(*nameLabel, 9, VizDS::VizColors::highEmphasis());
    style(*priceLabel, 9, VizDS::VizColors::highEmphasis());
    style(*quantityLabel, 11, VizDS::VizColors::mediumEmphasis());
    reloadIconView->setTintColor(sdk::Color::black());
    style(*reloadLabel, 11, VizDS::VizColors::highEmphasis());
    reloadLabel->setText(std::string(reloadText));
    reloadLabel->textAlignment = sdk::TextAlignment::center;
    reloadView->setBackgroundColor(sdk::Color::clear());
    // Starts hidden because it stands for a failed download: loadImage hides it when a request
    // begins and shows it when the result holds no picture.
    reloadView->setHidden(true);
    reloadView->accessibilityIdentifier = "checkoutProductReload";
}

// Cells should come from here and not from the constructor, which neither calls setupView nor
// installs the retry tap. The tap handler holds the cell weakly: the cell owns reloadView, which
// keeps the recognizer and its closure, so a strong pointer would form a cycle and the cell would
// never be freed.
std::shared_ptr<CheckoutProductCell> CheckoutProductCell::make(std::string reuseIdentifier) {
    auto cell = std::make_shared<CheckoutProductCell>(std::move(reuseIdentifier));
    cell->setupView();
    std::weak_ptr<CheckoutProductCell> weak = cell;
    cell->reloadView->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->reloadDidTap();
    }));
    return cell;
}

// Order matters inside the card: reloadView goes in last and so lies over the picture and the
// spinner. The three labels are children of the cell, not of the card, which is why layoutSubviews
// gives them the card's left offset of 8.
void CheckoutProductCell::buildViewHierarchy() {
    addSubview(cardView);
    cardView->addSubview(imageView);
    cardView->addSubview(activityIndicator);
    cardView->addSubview(reloadView);
    reloadView->addSubview(reloadIconView);
    reloadView->addSubview(reloadLabel);
    addSubview(nameLabel);
    addSubview(priceLabel);
    addSubview(quantityLabel);
}

void CheckoutProductCell::setupConstraints() {
    // In this form of anchor the height comes before the width. Here the card is fixed at 128
    // high, while its width is left to the leading and trailing anchors on the next line.
    anchor(*cardView, kCardSide, std::nullopt);
    anchor(*cardView, topAnchor(), leadingAnchor(), std::nullopt, trailingAnchor(), sdk::EdgeInsets{0, 8, 0, 8});
    anchor(*imageView, kThumbnailSide, kThumbnailSide);
    anchorCenterXTo(*imageView, *cardView);
    anchorCenterYTo(*imageView, *cardView);
    anchor(*nameLabel, cardView->bottomAnchor(), cardView->leadingAnchor(), std::nullopt, cardView->trailingAnchor(),
           sdk::EdgeInsets{10, 0, 0, 0});
    anchor(*priceLabel, nameLabel->bottomAnchor(), cardView->leadingAnchor(), std::nullopt, cardView->trailingAnchor(),
           sdk::EdgeInsets{6, 0, 0, 0});
    anchor(*quantityLabel, priceLabel->bottomAnchor(), cardView->leadingAnchor(), std::nullopt, cardView->trailingAnchor(),
           sdk::EdgeInsets{6, 0, 0, 0});
    anchorCenterXTo(*activityIndicator, *cardView);
    anchorCenterYTo(*activityIndicator, *cardView);
    bindFrameToSuperviewBounds(*reloadView);
    anchorCenterXTo(*reloadIconView, *reloadView);
    anchor(*reloadIconView, reloadView->topAnchor(), std::nullopt, std::nullopt, std::nullopt, sdk::EdgeInsets{41, 0, 0, 0});
    anchorCenterXTo(*reloadLabel, *reloadView);
    anchor(*reloadLabel, reloadIconView->bottomAnchor(), std::nullopt, std::nullopt, std::nullopt, sdk::EdgeInsets{8, 0, 0, 0});
}

// Repeats the geometry of setupConstraints as plain frames, so a changed margin or size has to be
// changed in both. For a cell 144 wide the card is 128 wide, the picture sits at (15, 15) inside
// it and the spinner at (54, 54).
void CheckoutProductCell::layoutSubviews() {
    const double width = bounds().width();
    const double cardWidth = std::max(0.0, width - 16);
    cardView->setFrame(sdk::Rect{8, 0, cardWidth, kCardSide});
    imageView->setFrame(sdk::Rect{(cardWidth - kThumbnailSide) / 2, (kCardSide - kThumbnailSide) / 2, kThumbnailSide, kThumbnailSide});
    activityIndicator->setFrame(sdk::Rect{cardWidth / 2 - 10, kCardSide / 2 - 10, 20, 20});
    reloadView->setFrame(sdk::Rect{0, 0, cardWidth, kCardSide});
    reloadIconView->setFrame(sdk::Rect{cardWidth / 2 - 12, 41, 24, 24});
    reloadLabel->setFrame(sdk::Rect{0, 41 + 24 + 8, cardWidth, 14});
    // The labels stack below the card in steps of 22, a line of 16 and a gap of 6: name at 138,
    // price at 160, quantity at 182. The last one ends at 198, inside the item height of 216.
    double y = kCardSide + 10;
    for (const auto& label : {nameLabel, priceLabel, quantityLabel}) {
        label->setFrame(sdk::Rect{8, y, cardWidth, 16});
        y += 16 + 6;
    }
}

void CheckoutProductCell::configureWith(const CheckoutProductCellViewModel& viewModel) {
    nameLabel->setText(viewModel.name);
    priceLabel->setText(viewModel.price);
    quantityLabel->setText(checkoutQuantityText(viewModel.quantity));
    // Kept in the cell because a retry tap arrives without a view model; loadImage reads the
    // address from here both times. It must be set before the call below.
    imageURL = viewModel.imageURL;
    loadImage();
}

void CheckoutProductCell::reloadDidTap() { loadImage(); }

// Serves both the first load and the retry. It shows the spinner, asks the loader for the picture,
// and then ends with either the picture or the retry prompt, decided on the main queue.
void CheckoutProductCell::loadImage() {
    const auto encoded = sdk::addingPercentEncoding(imageURL, sdk::CharacterSet::urlQueryAllowed());
    const auto url = sdk::URL::fromString(encoded);
    // An empty or unparsable address leaves before any view is touched, so no spinner is started
    // that no reply would stop.
    if (encoded.empty() || !url) return;
    reloadView->setHidden(true);
    activityIndicator->startAnimating();
    // Created on first need when none was supplied, then kept, so that prepareForReuse hands the
    // token back to the same loader that issued it.
    if (!imageLoader) imageLoader = ImageLoader::makeDefault();
    std::weak_ptr<CheckoutProductCell> weak = std::static_pointer_cast<CheckoutProductCell>(shared_from_this());
    // A kept token is replaced, not cancelled: a reload lets the earlier download finish.
    task = imageLoader->loadImage(*url, [weak](sdk::Result<sdk::Image, RovadaCore::HttpAdapterError> result) {
        // The kind of error is dropped here: whatever went wrong, the user gets the same retry
        // prompt.
        auto picture = result ? std::optional<sdk::Image>(result.value()) : std::nullopt;
        // Views may be changed on the main thread only, and the loader's callback is not assumed
        // to run there. The cell is looked up again inside the block, since it may be gone by the
        // time the block runs.
        sdk::DispatchQueue::main().async([weak, picture = std::move(picture)] {
            auto self = weak.lock();
            if (!self) return;
            self->activityIndicator->stopAnimating();
            if (!picture) {
                self->reloadView->setHidden(false);
                return;
            }
            self->imageView->setImage(*picture);
        });
    });
}

void CheckoutProductCell::prepareForReuse() {
    // The load's callback knows the cell but not the product it was started for, so a download
    // still running is cancelled before the cell is given to another card. Both a token and a
    // loader are needed for that.
    if (task && imageLoader) imageLoader->cancelLoad(*task);
    // Clearing the token keeps a later call from cancelling the same load a second time.
    task.reset();
    imageView->setImage(std::nullopt);
    activityIndicator->stopAnimating();
}

// ---- Content ----

CheckoutContentView::CheckoutContentView(std::shared_ptr<const ShareTextProviding> texts)
    : productsCollection(std::make_shared<sdk::CollectionView>(sdk::Rect{}, productsLayout)) {
    setBackgroundColor(sdk::Color::whiteColor());
    style(*titleText, 7, VizDS::VizColors::highEmphasis());
    titleText->setText(textFor(texts, "sell_in_digital_space"));
    style(*subtitleText, 9, VizDS::VizColors::highEmphasis());
    subtitleText->setText(textFor(texts, "create_image_digital_space"));
    subtitleText->textAlignment = sdk::TextAlignment::left;
    // Zero means any number of lines. The real height is measured in layoutSubviews, and
    // everything below the subtitle moves with it.
    subtitleText->numberOfLines = 0;
    style(*noSKUText, 11, VizDS::VizColors::mediumEmphasis());
    noSKUText->setText(textFor(texts, "not_allowed_products_insert_link"));
    noSKUText->textAlignment = sdk::TextAlignment::left;
    noSKUText->numberOfLines = 2;
    // At height 0 the note takes no room and shows nothing.
    noSKUText->setHidden(true);
    cartToggle->onTintColor = VizDS::VizColors::primary();
    cartToggle->setTintColor(VizDS::VizColors::mediumEmphasis());
    cartToggle->accessibilityIdentifier = "cartToggle";
    productsLayout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    productsCollection->backgroundView = std::make_shared<sdk::View>();
    productsCollection->showsHorizontalScrollIndicator = false;
    productsCollection->showsVerticalScrollIndicator = false;
    productsCollection->accessibilityLabel = "productsCheckout";
    productsCollection->isScrollEnabled = true;
    // The list and the error area occupy the same rectangle and both start hidden, leaving the
    // slot empty until one of them is revealed.
    productsCollection->setHidden(true);
    productsCollection->setBackgroundColor(sdk::Color::clear());
    errorView->setHidden(true);
    errorView->setBackgroundColor(sdk::Color::clear());
    errorView->accessibilityIdentifier = "checkoutError";
    style(*titleErrorLabel, 7, VizDS::VizColors::highEmphasis());
    titleErrorLabel->textAlignment = sdk::TextAlignment::center;
    style(*messageErrorLabel, 9, VizDS::VizColors::highEmphasis());
    messageErrorLabel->textAlignment = sdk::TextAlignment::center;
    messageErrorLabel->numberOfLines = 0;
    activityIndicator->color = VizDS::VizColors::primary();
    activityIndicator->setTransform(sdk::AffineTransform::scale(2.4, 2.4));
}

void CheckoutContentView::buildViewHierarchy() {
    addSubview(titleText);
    addSubview(subtitleText);
    addSubview(noSKUText);
    addSubview(cartToggle);
    addSubview(productsCollection);
    // The spinner is a sibling of the list, not its child, so it can turn while the list is
    // hidden. The error area is added after it and lies on top of both.
    addSubview(activityIndicator);
    addSubview(errorView);
    errorView->addSubview(errorDivider_);
    errorView->addSubview(titleErrorLabel);
    errorView->addSubview(messageErrorLabel);
}

void CheckoutContentView::setupConstraints() {
    anchor(*titleText, topAnchor(), leadingAnchor(), std::nullopt, std::nullopt, sdk::EdgeInsets{19, 16, 0, 0});
    anchor(*titleText, 16.0, std::nullopt);
    anchor(*cartToggle, std::nullopt, std::nullopt, std::nullopt, trailingAnchor(), sdk::EdgeInsets{0, 0, 0, 16});
    anchorCenterYTo(*cartToggle, *titleText);
    anchor(*subtitleText, titleText->bottomAnchor(), titleText->leadingAnchor(), std::nullopt, trailingAnchor(),
           sdk::EdgeInsets{10, 0, 0, 67});
    anchor(*noSKUText, subtitleText->bottomAnchor(), subtitleText->leadingAnchor(), std::nullopt, trailingAnchor(),
           sdk::EdgeInsets{8, 0, 0, 67});
    // Only a height is passed, so the first constraint returned is the height one. It is kept
    // because setNoSKUTextHeight changes its constant later; it starts at 0, with the note
    // collapsed.
    noSKUTextHeightConstraint_ = anchor(*noSKUText, 0.0, std::nullopt).front();
    // The cast gives both entries the same pointer type, without which the braced list would not
    // compile. Both areas hang from the note's bottom edge, so opening the note pushes them down
    // together.
    for (const auto& area : {std::static_pointer_cast<sdk::View>(productsCollection), errorView}) {
        anchor(*area, noSKUText->bottomAnchor(), leadingAnchor(), std::nullopt, trailingAnchor(), sdk::EdgeInsets{16, 0, 0, 0});
        anchor(*area, kProductListHeight, std::nullopt);
    }
    anchor(*errorDivider_, errorView->topAnchor(), errorView->leadingAnchor(), std::nullopt, errorView->trailingAnchor(),
           sdk::EdgeInsets{0, 16, 0, 16});
    anchor(*titleErrorLabel, errorDivider_->bottomAnchor(), std::nullopt, std::nullopt, std::nullopt, sdk::EdgeInsets{48, 0, 0, 0});
    anchorCenterXTo(*titleErrorLabel, *messageErrorLabel);
    anchor(*titleErrorLabel, 16.0, std::nullopt);
    anchor(*messageErrorLabel, titleErrorLabel->bottomAnchor(), errorView->leadingAnchor(), std::nullopt,
           errorView->trailingAnchor(), sdk::EdgeInsets{16, 24, 0, 24});
    anchor(*messageErrorLabel, 64.0, std::nullopt);
    anchorCenterXTo(*activityIndicator, *productsCollection);
    anchorCenterYTo(*activityIndicator, *productsCollection);
    // The whole view's height is a constraint of its own and is not worked out from the children.
    // It begins collapsed, and setContentHeight is what changes it.
    heightConstraint_ = anchor(*this, collapsedHeight, std::nullopt).front();
}

// Before setupConstraints has run there is no constraint to hold the value, and the height is not
// stored. The parent is marked for layout too, because this view's frame is assigned by its
// container.
void CheckoutContentView::setContentHeight(double height) {
    if (heightConstraint_) heightConstraint_->constant = height;
    setNeedsLayout();
    if (auto parent = superview()) parent->setNeedsLayout();
}

// Opens the note with a positive height and closes it with zero or less. The list and error area
// shift by the same amount at the next layout, but the total content height stays as it is; a
// caller that needs more room must also use setContentHeight.
void CheckoutContentView::setNoSKUTextHeight(double height) {
    if (noSKUTextHeightConstraint_) noSKUTextHeightConstraint_->constant = height;
    noSKUText->setHidden(height <= 0);
    setNeedsLayout();
}

// The constraints above, placed by hand.
void CheckoutContentView::layoutSubviews() {
    const double width = bounds().width();
    const sdk::Size toggle{51, 31};
    titleText->setFrame(sdk::Rect{16, 19, std::max(0.0, width - 32 - toggle.width), 16});
    // Centred on the title line, whose middle is at 19 + 8 = 27; a toggle 31 high therefore starts
    // at 11.5.
    cartToggle->setFrame(sdk::Rect{width - 16 - toggle.width, 19 + 8 - toggle.height / 2, toggle.width, toggle.height});
    // The right margin of 67 is the toggle's width of 51 plus its margin of 16, so the subtitle
    // and note never run under the toggle's column. At a width of 375 the text gets 292.
    const double textWidth = std::max(0.0, width - 16 - 67);
    const double subtitleTop = 19 + 16 + 10;
    const double subtitleHeight = fittingHeight(*subtitleText, textWidth);
    subtitleText->setFrame(sdk::Rect{16, subtitleTop, textWidth, subtitleHeight});
    const double noteTop = subtitleTop + subtitleHeight + 8;
    noSKUText->setFrame(sdk::Rect{16, noteTop, textWidth, noSKUTextHeight()});
    // The gaps of 8 and 16 remain even when the note is closed. With a subtitle 32 high the note
    // starts at 85; the area then starts at 101 with the note closed, or at 129 with a note of 28.
    const sdk::Rect area{0, noteTop + noSKUTextHeight() + 16, width, kProductListHeight};
    productsCollection->setFrame(area);
    errorView->setFrame(area);
    errorDivider_->setFrame(sdk::Rect{16, 0, std::max(0.0, width - 32), 1});
    titleErrorLabel->setFrame(sdk::Rect{24, 1 + 48, std::max(0.0, width - 48), 16});
    // The offset adds up the divider (1), the gap (48), the title (16) and another gap (16), which
    // makes 81. The message ends at 145, well inside the area's 232.
    messageErrorLabel->setFrame(sdk::Rect{24, 1 + 48 + 16 + 16, std::max(0.0, width - 48), 64});
    activityIndicator->setFrame(sdk::Rect{area.midX() - 10, area.midY() - 10, 20, 20});
}

// ---- Sheet ----

CheckoutBottomSheetView::CheckoutBottomSheetView(std::shared_ptr<const ShareTextProviding> texts)
    : bottomSheetContentView(makeView<CheckoutContentView>(std::move(texts))),
      continueButton(ds::makeButton(ds::VizButton::contained, say("Concluir", "Done", "Concluir"))),
      bottomSheetHeaderView_(std::make_shared<BottomSheetHeaderView>(say("Opções de venda", "Sales options", "Opciones de venta"),
                                                                     std::nullopt)) {
    setBackgroundColor(sdk::Color::whiteColor());
    continueButton->accessibilityIdentifier = "continueButton";
    checkoutButtonView_->setBackgroundColor(sdk::Color::clear());
}

// Builds the sheet under a shared_ptr before setting it up, since setupAdditionalConfiguration
// calls shared_from_this, which needs an existing owner and could not work from the constructor.
std::shared_ptr<CheckoutBottomSheetView> CheckoutBottomSheetView::make(std::shared_ptr<const ShareTextProviding> texts) {
    auto sheet = std::make_shared<CheckoutBottomSheetView>(std::move(texts));
    sheet->bottomSheetHeaderView_->setupView();
    sheet->setupView();
    return sheet;
}

void CheckoutBottomSheetView::buildViewHierarchy() {
    addSubview(bottomSheetView);
    bottomSheetView->setupView();
    checkoutButtonView_->addSubview(continueButton);
    // The order of these three calls is the order on screen, header, content, button, and must
    // match the frames set in layoutSubviews.
    bottomSheetView->stackView->addArrangedSubview(bottomSheetHeaderView_);
    bottomSheetView->stackView->addArrangedSubview(bottomSheetContentView);
    bottomSheetView->stackView->addArrangedSubview(checkoutButtonView_);
}

void CheckoutBottomSheetView::setupConstraints() {
    anchor(*checkoutButtonView_, buttonAreaHeight, std::nullopt);
    anchor(*continueButton, 40.0, std::nullopt);
    anchor(*continueButton, checkoutButtonView_->topAnchor(), checkoutButtonView_->leadingAnchor(), std::nullopt,
           checkoutButtonView_->trailingAnchor(), sdk::EdgeInsets{24, 16, 0, 16});
    // The bottom edge stops at the safe area while the sheet itself runs on to the screen's edge,
    // so the strip underneath shows the sheet's own white.
    anchor(*bottomSheetView, topAnchor(), leadingAnchor(), safeAreaLayoutGuide()->bottomAnchor(), trailingAnchor());
}

void CheckoutBottomSheetView::setupAdditionalConfiguration() {
    // The header reports its clicks to the sheet, which passes them on to headerDelegate. The
    // reference is weak because the sheet owns the header, and a strong one back would keep both
    // alive.
    std::weak_ptr<BottomSheetHeaderViewDelegate> self =
        std::static_pointer_cast<CheckoutBottomSheetView>(shared_from_this());
    bottomSheetHeaderView_->delegate = self;
}

// The bottom safe-area inset is not included; CheckoutView adds it when it sizes the sheet.
double CheckoutBottomSheetView::preferredHeight() const {
    return BottomSheetHeaderView::height + bottomSheetContentView->contentHeight() + buttonAreaHeight;
}

void CheckoutBottomSheetView::layoutSubviews() {
    const double width = bounds().width();
    // Uses the preferred height and not the bounds, which also cover the safe-area strip. The
    // button area then starts exactly where the content ends.
    const double height = preferredHeight();
    bottomSheetView->setFrame(sdk::Rect{0, 0, width, height});
    bottomSheetView->stackView->setFrame(sdk::Rect{0, 0, width, height});
    bottomSheetHeaderView_->setFrame(sdk::Rect{0, 0, width, BottomSheetHeaderView::height});
    bottomSheetContentView->setFrame(sdk::Rect{0, BottomSheetHeaderView::height, width, bottomSheetContentView->contentHeight()});
    checkoutButtonView_->setFrame(sdk::Rect{0, height - buttonAreaHeight, width, buttonAreaHeight});
    continueButton->setFrame(sdk::Rect{16, 24, std::max(0.0, width - 32), 40});
    bottomSheetView->stackView->setNeedsLayout();
    roundCorners(*this, kTopCorners, cornerRadius);
}

// Weak target: once the owner is gone, or if none was set, the click is dropped silently.
void CheckoutBottomSheetView::onBottomSheetActionClicked() {
    if (auto target = headerDelegate.lock()) target->onBottomSheetActionClicked();
}

void CheckoutBottomSheetView::onBottomSheetCloseClicked() {
    if (auto target = headerDelegate.lock()) target->onBottomSheetCloseClicked();
}

// ---- Backdrop ----

CheckoutView::CheckoutView(std::shared_ptr<const ShareTextProviding> texts) : texts_(std::move(texts)) {
    setBackgroundColor(VizDS::VizColors::highEmphasis().withAlphaComponent(0.5));
    backgroundView_->setBackgroundColor(sdk::Color::whiteColor());
    accessibilityIdentifier = "checkoutBackdrop";
}

// Joins the chain that clicks travel: header to sheet, sheet to this view, this view to its own
// headerDelegate. The links back up are weak, as is the tap handler's capture, because this view
// owns both the sheet and the recognizer.
std::shared_ptr<CheckoutView> CheckoutView::make(std::shared_ptr<const ShareTextProviding> texts) {
    auto view = std::make_shared<CheckoutView>(texts);
    view->bottomSheetView_ = CheckoutBottomSheetView::make(std::move(texts));
    view->bottomSheetView_->headerDelegate = std::static_pointer_cast<BottomSheetHeaderViewDelegate>(view);
    std::weak_ptr<CheckoutView> weak = view;
    view->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& recognizer) {
        if (auto self = weak.lock()) self->dismissDialog(recognizer);
    }));
    // Added before the sheet so that it lies behind it.
    view->addSubview(view->backgroundView_);
    view->addSubview(view->bottomSheetView_);
    anchor(*view->bottomSheetView_, std::nullopt, view->leadingAnchor(), view->bottomAnchor(), view->trailingAnchor());
    anchor(*view->backgroundView_, view->bottomSheetView_->topAnchor(), view->bottomSheetView_->leadingAnchor(), std::nullopt,
           view->bottomSheetView_->trailingAnchor());
    anchor(*view->backgroundView_, backgroundHeight, std::nullopt);
    return view;
}

void CheckoutView::layoutSubviews() {
    const auto box = bounds();
    // The sheet is anchored to the bottom and grows upwards. In a box 800 high, a preferred height
    // of 500 and an inset of 34 give a height of 534 and a top edge at 266.
    const double height = bottomSheetView_->preferredHeight() + safeAreaInsets().bottom;
    const sdk::Rect sheet{0, box.height() - height, box.width(), height};
    bottomSheetView_->setFrame(sheet);
    // Asked for explicitly, because the content's height can change how the sheet's children are
    // placed.
    bottomSheetView_->setNeedsLayout();
    backgroundView_->setFrame(sdk::Rect{0, sheet.minY(), box.width(), backgroundHeight});
}

void CheckoutView::dismissDialog(sdk::GestureRecognizer& recognizer) {
    // Acts once per tap, when the gesture has ended, and not on its earlier states.
    if (recognizer.state() != sdk::GestureRecognizer::State::ended) return;
    // The recognizer covers the whole view, so taps on the sheet arrive here too and must not
    // dismiss it. The frame includes the safe-area strip, so a tap there is ignored as well.
    if (bottomSheetView_->frame().contains(recognizer.location())) return;
    onBottomSheetActionClicked();
}

// Reached both from the sheet and from dismissDialog, so the owner handles a backdrop tap and the
// header's action in one place.
void CheckoutView::onBottomSheetActionClicked() {
    if (auto target = headerDelegate.lock()) target->onBottomSheetActionClicked();
}

void CheckoutView::onBottomSheetCloseClicked() {
    if (auto target = headerDelegate.lock()) target->onBottomSheetCloseClicked();
}

}  // namespace Rovada
