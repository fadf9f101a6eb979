// ProductsViewController.cpp — the product sticker picker.
#include "ProductsViewController.h"

#include <algorithm>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Text.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {
namespace {

using RovadaCore::Language;

// Builds the sticker picker: a search field above a grid of pictures, with a spinner, an error
// block and a retry button. ProductsFactory picks the search service by a feature toggle and joins
// interactor, view model and screen. Typed text goes to the view model; stickers come back through
// didGetSticker(), which fills the data source and reloads the grid on the main queue. Showing the
// last cell asks for the next page. A tap travels from the data source to the screen, then to its
// delegate, and closes the picker.
const char* byLanguage(const char* pt, const char* en, const char* es) {
    switch (RovadaServices::language) {
        case Language::brazil: return pt;
        case Language::malaysia: return en;
        // Every language other than the two above gets the Spanish text.
        default: return es;
    }
}

// The prompt must match what the field accepts, so callers pass the result of isFreeTextSearch().
// With false and Language::malaysia it reads "Search products by code".
std::string searchPlaceholder(bool freeText) {
    return freeText ? byLanguage("Nome, marca ou código", "Name, brand or code", "Nombre, marca o código")
                    : byLanguage("Busque os produtos por código", "Search products by code", "Buscar productos por código");
}

// One ASCII digit anywhere is enough: "a1" gives true, "abc" and the empty string give false.
// Bytes of multi-byte UTF-8 characters fall outside the range and never count.
bool containsDecimalDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::size_t kCodeFieldLimit = 7;  // text plus replacement stays below: six characters at most

}  // namespace

// The style is drawn as a translucent fill: white at 12 percent or black at 30 percent.
BlurEffectView::BlurEffectView(Style style) : style_(style) {
    setBackgroundColor(style == Style::light ? sdk::Color::whiteColor().withAlphaComponent(0.12)
                                             : sdk::Color::black().withAlphaComponent(0.3));
}

std::vector<std::string> BlurEffectView::describedStates() const {
    auto states = sdk::View::describedStates();
    states.push_back(style_ == Style::light ? "blur light" : "blur dark");
    return states;
}

// MARK: - Cell

ProductCell::ProductCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)),
      activityIndicator(std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium)),
      stickerView(std::make_shared<sdk::ImageView>()) {}

// Use this instead of the constructor, which leaves the cell without its subviews in place. The
// order matters: the constraints bind each view to its superview, so the hierarchy has to be there
// first.
std::shared_ptr<ProductCell> ProductCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<ProductCell>(reuseIdentifier);
    cell->buildViewHierarchy();
    cell->setupConstraints();
    cell->setupAdditionalConfiguration();
    return cell;
}

void ProductCell::buildViewHierarchy() {
    addSubview(stickerView);
    // Added second, so the spinner is drawn over the picture.
    addSubview(activityIndicator);
}

void ProductCell::setupConstraints() {
    bindFrameToSuperviewBounds(*stickerView);
    bindFrameToSuperviewBounds(*activityIndicator);
}

void ProductCell::setupAdditionalConfiguration() {
    stickerView->contentMode = sdk::ContentMode::scaleAspectFit;
    stickerView->setClipsToBounds(true);
    // The picture takes no touches itself, which leaves the tap to the cell and its selection.
    stickerView->isUserInteractionEnabled = false;
    stickerView->setBackgroundColor(sdk::Color::clear());
    stickerView->setCornerRadius(4);
    activityIndicator->color = VizDS::VizColors::primary();
    // Stopping the spinner is enough to hide it, so the load's completion only has to call
    // stopAnimating().
    activityIndicator->hidesWhenStopped = true;
}

void ProductCell::configureWith(const ProductsCellViewModel& viewModel) {
    // The grid shows pictures only: the product's code names the cell, so that it can be told
    // from the others by what reads the screen.
    accessibilityIdentifier = "product." + viewModel.sku;
    // Encoding comes before parsing so that a raw character such as a space does not spoil the
    // address: "a b.png" becomes "a%20b.png". An empty or unparsable address ends here, with no
    // load and no spinner, though the cell already has its identifier.
    const auto encoded = sdk::addingPercentEncoding(viewModel.imageURL, sdk::CharacterSet::urlQueryAllowed());
    if (encoded.empty()) return;
    const auto url = sdk::URL::fromString(encoded);
    if (!url) return;
    // Started only once the address has passed both checks, because the completion below is what
    // stops it.
    activityIndicator->startAnimating();
    // A weak pointer, so a load that outlasts the cell does not keep its spinner alive.
    std::weak_ptr<sdk::ActivityIndicatorView> indicator = activityIndicator;
    // The handle is kept so that prepareForReuse() can cancel the load when the cell moves on to
    // another product.
    task_ = loadFrom(stickerView, *url, 0, [indicator](std::optional<RovadaCore::HttpAdapterError>) {
        // The spinner is touched on the main queue only, whichever thread the load finishes on.
        sdk::DispatchQueue::main().async([indicator] {
            if (auto i = indicator.lock()) i->stopAnimating();
        });
    });
}

void ProductCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    // Cancelled before the handle is dropped, since a late picture of the old product could
    // otherwise land in the reused cell.
    if (task_) task_->cancel();
    task_.reset();
    // Without this the former product's picture would stay visible until the new one arrives, or
    // for good if the new address is unusable.
    stickerView->setImage(std::nullopt);
    accessibilityIdentifier.clear();
}

// MARK: - Data source

std::shared_ptr<ProductsDataSource> ProductsDataSource::make(const std::shared_ptr<sdk::CollectionView>& collectionView,
                                                             std::shared_ptr<ProductViewModel> viewModel) {
    auto source = std::make_shared<ProductsDataSource>(std::move(viewModel));
    // Registered before the data source is attached, so that the identifier is known when the grid
    // first asks for a cell.
    source->registerIn(*collectionView);
    collectionView->setDataSource(source);
    collectionView->setDelegate(source);
    return source;
}

void ProductsDataSource::registerIn(sdk::CollectionView& collectionView) {
    // The grid creates its cells through ProductCell::make(), so each arrives with hierarchy and
    // constraints built.
    collectionView.registerCell(std::string(productID), [](const std::string& id) { return ProductCell::make(id); });
}

std::shared_ptr<sdk::CollectionViewCell> ProductsDataSource::cellForItemAt(sdk::CollectionView& collectionView,
                                                                           const sdk::IndexPath& indexPath) {
    auto dequeued = collectionView.dequeueReusableCell(std::string(productID), indexPath);
    auto cell = std::dynamic_pointer_cast<ProductCell>(dequeued);
    // didGetSticker() replaces the models at once but only queues the reload, so the grid can
    // still ask by its old count: row 9 when 4 models are left. Such a row gets a plain empty cell
    // instead of a read past the end.
    const bool inside = indexPath.row >= 0 && indexPath.row < static_cast<int>(cellViewModels_.size());
    if (!cell || !inside) return std::make_shared<sdk::CollectionViewCell>();
    cell->configureWith(cellViewModels_[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

void ProductsDataSource::willDisplayCell(sdk::CollectionView&, const std::shared_ptr<sdk::CollectionViewCell>&,
                                         const sdk::IndexPath& indexPath) {
    // Paging hangs on the last cell: with 20 models, showing row 19 asks for the next page.
    // Scrolling away and back shows that cell again and repeats the request. With no models no row
    // matches.
    if (indexPath.row + 1 == static_cast<int>(cellViewModels_.size())) viewModel_->getNextPage();
}

// Rows are checked against the current models, as in cellForItemAt(). The delegate is held weakly,
// so a tap after the screen is gone has no effect.
void ProductsDataSource::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(cellViewModels_.size())) return;
    if (auto d = delegate.lock()) d->didSelectAnProduct(cellViewModels_[static_cast<std::size_t>(indexPath.row)]);
}

// MARK: - Screen

std::shared_ptr<ProductsViewController> ProductsViewController::make(std::shared_ptr<ProductViewModel> viewModel,
                                                                     std::shared_ptr<DependencyContainer> dependencies) {
    // Both links back to the screen need its shared pointer, which does not exist until
    // construction is over. A screen built without this function would get neither the view
    // model's answers nor the grid's taps.
    auto screen = std::make_shared<ProductsViewController>(std::move(viewModel), std::move(dependencies));
    screen->viewModel_->setView(screen);
    screen->dataSource_->delegate = screen;
    return screen;
}

// Creates the views without adding them to the screen; viewDidAppear() does that. The search field
// is left to its getter, because its action needs a weak pointer to the screen and none can be had
// during construction.
ProductsViewController::ProductsViewController(std::shared_ptr<ProductViewModel> viewModel,
                                               std::shared_ptr<DependencyContainer> dependencies)
    : viewModel_(std::move(viewModel)), dependencies_(std::move(dependencies)) {
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::vertical;
    collectionView_ = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    collectionView_->setBackgroundColor(sdk::Color::clear());
    collectionView_->backgroundView = std::make_shared<sdk::View>();
    collectionView_->showsVerticalScrollIndicator = false;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->isScrollEnabled = true;
    collectionView_->accessibilityLabel = "products";
    collectionView_->accessibilityIdentifier = "productsCollection";

    dividerLineView_ = std::make_shared<sdk::View>();
    dividerLineView_->setBackgroundColor(sdk::Color::whiteColor());

    backButton_ = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    backButton_->configure(VizDSIcons::getIcon(241));
    backButton_->configureContentColor(sdk::Color::whiteColor());
    backButton_->setTintColor(sdk::Color::whiteColor());
    backButton_->accessibilityIdentifier = "backButton";
    backButton_->accessibilityLabel = "backButton";

    searchBackgroundView_ = std::make_shared<sdk::View>();
    searchBackgroundView_->setBackgroundColor(color::fromHexString("#24ffffff", 0.14));

    searchIcon_ = std::make_shared<VizDS::ui::IconView>(VizDS::VizSizes::standard, VizDSIcons::getIcon(113));
    searchIcon_->setTintColor(sdk::Color::whiteColor());

    blurEffectView_ = std::make_shared<BlurEffectView>(BlurEffectView::Style::light);

    activityIndicator_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    activityIndicator_->color = VizDS::VizColors::primary();
    // Draws the medium spinner at three times its size. Its constraints fix only the centre, so
    // they need no change.
    activityIndicator_->setTransform(sdk::AffineTransform::scale(3, 3));
    activityIndicator_->hidesWhenStopped = true;

    messageTitleLabel_ = std::make_shared<sdk::Label>();
    messageTitleLabel_->textAlignment = sdk::TextAlignment::center;
    messageTitleLabel_->font = sdk::Font::namedOrSystem("Roboto-Medium", 14, sdk::Font::Weight::medium);
    messageTitleLabel_->textColor = sdk::Color::whiteColor();
    messageTitleLabel_->numberOfLines = 0;
    // Both message labels stay hidden until showErrorMessage() reveals them together with the
    // error picture.
    messageTitleLabel_->setHidden(true);

    messageLabel_ = std::make_shared<sdk::Label>();
    messageLabel_->textAlignment = sdk::TextAlignment::center;
    messageLabel_->font = sdk::Font::namedOrSystem("Roboto-Regular", 14);
    messageLabel_->textColor = sdk::Color::whiteColor();
    messageLabel_->numberOfLines = 0;
    messageLabel_->setHidden(true);

    tryAgainButton_ = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::VizButton::Height::medium);
    tryAgainButton_->configure(std::string(tryAgainTitle));
    tryAgainButton_->accessibilityIdentifier = "tryAgainButton";
    tryAgainButton_->setHidden(true);

    // Comes last because it needs the finished collection view. It takes the member viewModel_, as
    // the parameter was already moved from in the initializer list.
    dataSource_ = ProductsDataSource::make(collectionView_, viewModel_);
}

// Creates the field on first use and returns the same one afterwards, so typed text and the
// delegate survive repeated appearances. The toggle is read at creation for the placeholder and
// the keyboard, whereas shouldChangeCharactersIn() reads it at each edit.
const std::shared_ptr<sdk::TextField>& ProductsViewController::searchTextField() {
    if (searchTextField_) return searchTextField_;
    const bool freeText = isFreeTextSearch();
    searchTextField_ = std::make_shared<sdk::TextField>();
    searchTextField_->textAlignment = sdk::TextAlignment::left;
    searchTextField_->font = sdk::Font::namedOrSystem("Roboto-Regular", 14);
    searchTextField_->textColor = sdk::Color::whiteColor();
    const auto placeholder = searchPlaceholder(freeText);
    searchTextField_->placeholder = placeholder;
    sdk::TextAttributes white;
    white.foregroundColor = sdk::Color::whiteColor();
    white.font = searchTextField_->font;
    // The attributed form gives the placeholder its own white colour and the field's font.
    searchTextField_->attributedPlaceholder = sdk::AttributedString(placeholder, white);
    searchTextField_->returnKeyType = sdk::ReturnKeyType::done;
    searchTextField_->autocorrectionEnabled = false;
    searchTextField_->keyboardType = freeText ? sdk::KeyboardType::defaultType : sdk::KeyboardType::numberPad;
    searchTextField_->accessibilityIdentifier = "searchTextField";
    // weak_from_this() yields an empty pointer instead of throwing when no shared pointer owns the
    // screen; the action then does nothing. The weak capture also avoids a cycle, since the screen
    // owns the field and the field owns the action.
    std::weak_ptr<ProductsViewController> weak = std::static_pointer_cast<ProductsViewController>(weak_from_this().lock());
    searchTextField_->addAction([weak](sdk::Control& control) {
        auto s = weak.lock();
        if (!s) return;
        // The cast holds because this action is added to a text field and to nothing else.
        s->viewModel_->searchTextChanged(static_cast<sdk::TextField&>(control).text());
    }, sdk::ControlEvent::editingChanged);
    return searchTextField_;
}

// Created on first use, like the search field, and hidden until there is an error to show.
const std::shared_ptr<sdk::ImageView>& ProductsViewController::imageViewError() {
    if (imageViewError_) return imageViewError_;
    imageViewError_ = std::make_shared<sdk::ImageView>();
    const std::string name(errorImageName);
    if (auto picture = image::resource(name, "png")) {
        picture->assetName = name;
        // Template mode makes the picture take the white tint set below instead of its own
        // colours.
        imageViewError_->setImage(picture->withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate));
    } else {
        // With no such png among the resources, the image is looked up by name and keeps its own
        // rendering mode.
        imageViewError_->setImage(sdk::Image::named(name));
    }
    imageViewError_->setTintColor(sdk::Color::whiteColor());
    imageViewError_->setHidden(true);
    return imageViewError_;
}

// Missing dependencies or settings count as off, which means search by numeric code.
bool ProductsViewController::isFreeTextSearch() const {
    auto toggles = dependencies_ ? dependencies_->toggleSettings() : nullptr;
    return toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::searchStickerText);
}

// Queues the work even when called on the main thread, so it runs after the caller has returned.
// The queue keeps order: hideErrorMessage() followed by showErrorMessage() ends with the error
// visible. Work for a screen that is gone by then is dropped. shared_from_this() throws if no
// shared pointer owns the screen, so this cannot be called from the constructor.
void ProductsViewController::onMain(std::function<void(ProductsViewController&)> work) {
    std::weak_ptr<ProductsViewController> weak = std::static_pointer_cast<ProductsViewController>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void ProductsViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setupHideKeyboardOnTap(*this);
    // Edits and the return key are answered by this screen from here on.
    searchTextField()->delegate = std::static_pointer_cast<ProductsViewController>(shared_from_this());
    // The first page is requested here, not in viewDidAppear(), so that coming back on screen does
    // not ask for another one.
    viewModel_->getNextPage();
}

// Runs at each appearance, so its three steps must bear repetition: setupConstraints() drops its
// former set, and setupAdditionalConfiguration() clears the retry button's actions. The hierarchy
// goes first because constraints between views need a common ancestor.
void ProductsViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    buildViewHierarchy();
    setupConstraints();
    setupAdditionalConfiguration();
}

void ProductsViewController::buildViewHierarchy() {
    auto root = view();
    // The order of adding is the order of drawing: the background lies beneath everything, while
    // the spinner, the error block and the retry button lie over the grid.
    root->addSubview(blurEffectView_);
    root->addSubview(backButton_);
    root->addSubview(searchBackgroundView_);
    searchBackgroundView_->addSubview(searchIcon_);
    searchBackgroundView_->addSubview(searchTextField());
    root->addSubview(dividerLineView_);
    root->addSubview(collectionView_);
    root->addSubview(activityIndicator_);
    root->addSubview(imageViewError());
    root->addSubview(messageTitleLabel_);
    root->addSubview(messageLabel_);
    root->addSubview(tryAgainButton_);
}

void ProductsViewController::setupConstraints() {
    // Each appearance lays the screen out again: the earlier set gives way to the new one.
    for (const auto& c : constraints_) c->setActive(false);
    constraints_.clear();
    auto root = view();
    auto& blur = *blurEffectView_;
    auto& search = *searchBackgroundView_;
    auto& field = *searchTextField();
    auto& error = *imageViewError();
    // With the flag left on, a view's frame would be turned into constraints of its own, which
    // would clash with the ones below.
    for (sdk::View* v : std::initializer_list<sdk::View*>{&blur, backButton_.get(), &search, searchIcon_.get(), &field,
                                                          dividerLineView_.get(), collectionView_.get(),
                                                          activityIndicator_.get(), &error, messageTitleLabel_.get(),
                                                          messageLabel_.get(), tryAgainButton_.get()})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // Each constraint has to go through here: one activated without being recorded would survive
    // the next appearance and pile up beside its replacement.
    auto keep = [this](std::shared_ptr<sdk::Constraint> c) {
        c->setActive(true);
        constraints_.push_back(std::move(c));
    };
    keep(blur.topAnchor().constraintEqualTo(root->topAnchor()));
    keep(blur.leadingAnchor().constraintEqualTo(root->leadingAnchor()));
    keep(blur.trailingAnchor().constraintEqualTo(root->trailingAnchor()));
    keep(blur.bottomAnchor().constraintEqualTo(root->bottomAnchor()));

    // The bar keeps 8 points from the safe area, while the background behind it covers the whole
    // screen, edges included.
    keep(search.topAnchor().constraintEqualTo(blur.safeAreaLayoutGuide()->topAnchor(), 8));
    // The bar starts where the back button ends: 16 + 24 + 11 = 51 points from the left edge. In
    // return the button takes its vertical centre from the bar, so a change of the bar's height
    // moves both.
    keep(search.leadingAnchor().constraintEqualTo(backButton_->trailingAnchor(), 11));
    keep(search.trailingAnchor().constraintEqualTo(blur.trailingAnchor(), -16));
    keep(search.heightAnchor().constraintEqualToConstant(40));

    keep(backButton_->leadingAnchor().constraintEqualTo(blur.leadingAnchor(), 16));
    keep(backButton_->centerYAnchor().constraintEqualTo(search.centerYAnchor()));
    keep(backButton_->widthAnchor().constraintEqualToConstant(24));
    keep(backButton_->heightAnchor().constraintEqualToConstant(24));

    keep(searchIcon_->widthAnchor().constraintEqualToConstant(24));
    keep(searchIcon_->heightAnchor().constraintEqualToConstant(24));
    keep(searchIcon_->centerYAnchor().constraintEqualTo(search.centerYAnchor()));
    keep(searchIcon_->leadingAnchor().constraintEqualTo(search.leadingAnchor(), 8));

    keep(field.heightAnchor().constraintEqualToConstant(16));
    keep(field.centerYAnchor().constraintEqualTo(search.centerYAnchor()));
    // The text begins 8 + 24 + 16 = 48 points inside the search bar, clear of the icon.
    keep(field.leadingAnchor().constraintEqualTo(searchIcon_->trailingAnchor(), 16));

    // The line sits 8 + 40 + 14 = 62 points below the safe area. The grid and the error picture
    // both hang from it, so moving it moves them too.
    keep(dividerLineView_->topAnchor().constraintEqualTo(search.bottomAnchor(), 14));
    keep(dividerLineView_->leadingAnchor().constraintEqualTo(blur.leadingAnchor(), 16));
    keep(dividerLineView_->trailingAnchor().constraintEqualTo(blur.trailingAnchor(), -16));
    keep(dividerLineView_->heightAnchor().constraintEqualToConstant(1));

    keep(collectionView_->topAnchor().constraintEqualTo(dividerLineView_->bottomAnchor()));
    keep(collectionView_->leadingAnchor().constraintEqualTo(blur.leadingAnchor(), 16));
    keep(collectionView_->trailingAnchor().constraintEqualTo(blur.trailingAnchor(), -16));
    keep(collectionView_->bottomAnchor().constraintEqualTo(blur.bottomAnchor()));

    keep(activityIndicator_->centerXAnchor().constraintEqualTo(root->centerXAnchor()));
    keep(activityIndicator_->centerYAnchor().constraintEqualTo(root->centerYAnchor()));

    keep(error.centerXAnchor().constraintEqualTo(root->centerXAnchor()));
    // The error block is a chain: 40 points down to the picture, 80 of picture and 30 more put the
    // title 150 points below the line, and the message follows the title's height.
    keep(error.topAnchor().constraintEqualTo(dividerLineView_->bottomAnchor(), 40));
    keep(error.widthAnchor().constraintEqualToConstant(80));
    keep(error.heightAnchor().constraintEqualToConstant(80));

    keep(messageTitleLabel_->centerXAnchor().constraintEqualTo(root->centerXAnchor()));
    keep(messageTitleLabel_->topAnchor().constraintEqualTo(error.bottomAnchor(), 30));

    keep(messageLabel_->centerXAnchor().constraintEqualTo(root->centerXAnchor()));
    keep(messageLabel_->topAnchor().constraintEqualTo(messageTitleLabel_->bottomAnchor(), 16));
    // The side margins set the width at which the message wraps: a screen 375 points wide leaves
    // 375 - 144 = 231.
    keep(messageLabel_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 72));
    keep(messageLabel_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -72));

    keep(tryAgainButton_->heightAnchor().constraintEqualToConstant(40));
    keep(tryAgainButton_->leadingAnchor().constraintEqualTo(blur.leadingAnchor(), 16));
    keep(tryAgainButton_->trailingAnchor().constraintEqualTo(blur.trailingAnchor(), -16));
    // Tied to the bottom edge, not to the error block, so the button keeps its place however long
    // the message is.
    keep(tryAgainButton_->bottomAnchor().constraintEqualTo(blur.bottomAnchor(), -24));
}

void ProductsViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(sdk::Color::black().withAlphaComponent(0.56));
    blurEffectView_->setFrame(view()->bounds());
    std::weak_ptr<ProductsViewController> weak = std::static_pointer_cast<ProductsViewController>(shared_from_this());
    // Weak again, as the screen owns the button that holds this closure.
    backButton_->configure([weak] {
        if (auto s = weak.lock()) s->didButtonExit();
    });
    // Actions add up, and this method runs at each appearance: without the removal, one tap after
    // the third appearance would call didButtonTryAgain() three times.
    tryAgainButton_->removeAllActions();
    tryAgainButton_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->didButtonTryAgain();
    }, sdk::ControlEvent::touchUpInside);
}

// Decides each edit before it is applied. Free text lets everything through; code search wants a
// digit in the new text and keeps the total under the limit.
bool ProductsViewController::shouldChangeCharactersIn(sdk::TextField& field, sdk::Range, const std::string& replacement) {
    if (isFreeTextSearch()) return true;
    // An empty replacement is a deletion. It has to pass before the digit check, which would
    // refuse it and leave the user unable to erase.
    if (replacement.empty()) return true;
    if (!containsDecimalDigit(replacement)) return false;
    // Lengths are counted in UTF-16 units. Five characters plus one make 6, which is below 7 and
    // allowed; six plus one make 7 and are refused.
    return sdk::text::utf16Length(field.text()) + sdk::text::utf16Length(replacement) < kCodeFieldLimit;
}

// Done only puts the keyboard away. No search starts here, because each change of the text has
// already gone to the view model.
bool ProductsViewController::textFieldShouldReturn(sdk::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void ProductsViewController::didGetSticker(const std::vector<ProductsCellViewModel>& stickers) {
    // Set at once on the calling thread, before the reload is queued, so the reload finds the new
    // models. If two results come in quickly, both reloads may show the later one.
    dataSource_->setCellViewModels(stickers);
    onMain([](ProductsViewController& s) { s.collectionView_->reloadData(); });
}

void ProductsViewController::stopLoading() {
    onMain([](ProductsViewController& s) { s.activityIndicator_->stopAnimating(); });
}

// Passed to the delegate directly on the calling thread, not through onMain() as the display
// methods are. Without a live delegate nothing happens.
void ProductsViewController::handleStickerNoInternetError() {
    if (auto d = delegate.lock()) d->handleStickerNoInternetError();
}

void ProductsViewController::handleStickerGenericError() {
    if (auto d = delegate.lock()) d->handleStickerGenericError();
}

void ProductsViewController::showErrorMessage(const std::string& title, const std::string& message) {
    // The texts are captured by value, since the work runs after this call has returned and the
    // caller's strings may be gone.
    onMain([title, message](ProductsViewController& s) {
        s.imageViewError()->setHidden(false);
        s.messageTitleLabel_->setHidden(false);
        s.messageLabel_->setHidden(false);
        // The grid gives way to the error block, which occupies the same area; hideErrorMessage()
        // reverses this.
        s.collectionView_->setHidden(true);
        s.messageTitleLabel_->setText(title);
        s.messageLabel_->setText(message);
        setLineSpacing(*s.messageTitleLabel_, 7);
        setLineSpacing(*s.messageLabel_, 7);
    });
}

// Undoes the visibility changes of showErrorMessage() and leaves the old texts in the hidden
// labels, to be overwritten by the next error. The retry button is not part of this pair.
void ProductsViewController::hideErrorMessage() {
    onMain([](ProductsViewController& s) {
        s.imageViewError()->setHidden(true);
        s.messageTitleLabel_->setHidden(true);
        s.messageLabel_->setHidden(true);
        s.collectionView_->setHidden(false);
    });
}

void ProductsViewController::showTryAgainButton() {
    onMain([](ProductsViewController& s) { s.tryAgainButton_->setHidden(false); });
}

// The delegate gets the product before the screen starts to close. The screen closes even when the
// delegate is gone.
void ProductsViewController::didSelectAnProduct(const ProductsCellViewModel& product) {
    if (auto d = delegate.lock()) d->didSelectAnProduct(product);
    dismiss(true);
}

std::shared_ptr<ProductsViewController> ProductsFactory::make(std::shared_ptr<StickerDelegate> delegate,
                                                              std::shared_ptr<DependencyContainer> dependencies) {
    // Replaced before anything reads it, so the factory, the interactor, the view model and the
    // screen all share one container.
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::PlatformURLSession::shared(),
                                                             std::make_shared<sdk::JSONDecoder>());
    auto toggles = dependencies->toggleSettings();
    std::shared_ptr<StickerService> service;
    // The same flag of the same container decides isFreeTextSearch(), so the service and the
    // field's input rules go together. Missing settings lead to the code service here and to
    // numeric input there. Change the condition in both places or in neither.
    if (toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::searchStickerText))
        service = std::make_shared<StickerTagService>(adapter);
    else service = std::make_shared<StickerSkuService>(adapter);
    auto interactor = std::make_shared<ProductsInteractor>(service, dependencies);
    auto model = ProductViewModel::make(interactor, dependencies);
    auto screen = ProductsViewController::make(model, dependencies);
    // The screen holds its delegate weakly, so the caller must keep it alive for as long as
    // selections and errors are to reach it.
    screen->delegate = delegate;
    return screen;
}

}  // namespace Rovada
