// BackgroundSelection.cpp — the thumbnail row and the background selection sheet.
#include "BackgroundSelection.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Color.h>

#include <VizDS/VizDS.h>

#include <Rovada/KitViews.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {
namespace {
// Builds the background picker: a row of thumbnail tiles in a bottom sheet, over a dimmed area
// that dismisses it when tapped. The data source dequeues a tile, starts its thumbnail load and
// ties the answer to the tile's use count, so a late picture can't land on a tile that has since
// been reused. A tap travels from the data source to the full-screen view and on to that view's
// delegate, the screen. The views use shared_from_this or weak_from_this, so they are built
// through their make functions and wired up only after construction.
constexpr double kTileCornerRadius = 4;
// These measures feed the constraints, the manual frames and preferredHeight alike. The fixed
// parts add up to 16 + 20 + 16 + 24 = 76 points, and the row's height comes on top of that.
constexpr double kContentTop = 16, kContentSide = 16, kContentBottom = 24, kContentSpacing = 16, kTitleHeight = 20;
}  // namespace

// MARK: Tiles

void ReloadBackgroundView::buildViewHierarchy() {
    reloadIconView = std::make_shared<VizDS::ui::IconView>(24, VizDSIcons::getIcon(121));
    reloadIconView->setTintColor(sdk::Color::black());
    reloadLabel->font = VizDS::VizFonts::font(11, 0);
    reloadLabel->textColor = VizDS::VizColors::highEmphasis();
    reloadLabel->setText(localized("Carregar", "Reload", "Cargar"));
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->alignment = sdk::StackView::Alignment::fill;
    stackView->distribution = sdk::StackView::Distribution::equalSpacing;
    stackView->spacing = 8;
    stackView->addArrangedSubview(reloadIconView);
    stackView->addArrangedSubview(reloadLabel);
    addSubview(stackView);
}

void ReloadBackgroundView::setupConstraints() {
    stackView->translatesAutoresizingMaskIntoConstraints = false;
    anchorCenterXTo(*stackView, *this);
    anchorCenterYTo(*stackView, *this);
    anchor(*this, BackgroundsDataSource::itemSide, BackgroundsDataSource::itemSide);
    setCornerRadius(VizDS::VizSizes::micro);
    setBorder(1, VizDS::VizColors::mediumEmphasis());
}

// The overlay for the chosen tile: a check mark centred on a translucent fill, so the picture
// beneath it still shows. The cell shows and hides it through setSelected.
void SelectedBackgroundView::buildViewHierarchy() {
    checkMarkView = std::make_shared<VizDS::ui::IconView>(24, VizDSIcons::getIcon(2));
    checkMarkView->setTintColor(VizDS::VizColors::primary());
    addSubview(checkMarkView);
}

void SelectedBackgroundView::setupConstraints() {
    checkMarkView->translatesAutoresizingMaskIntoConstraints = false;
    anchorCenterXTo(*checkMarkView, *this);
    anchorCenterYTo(*checkMarkView, *this);
    anchor(*this, BackgroundsDataSource::itemSide, BackgroundsDataSource::itemSide);
    setCornerRadius(kTileCornerRadius);
    setBackgroundColor(color::fromHexString("#24ff6b0b", 0.14));
}

// Construction and build are separate steps because build creates the child views and attaches
// them to the finished cell. The collection view's registered factory and the data source's
// fallback both come through here, so a tile doesn't reach the row unbuilt.
std::shared_ptr<SelectBackgroundCell> SelectBackgroundCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<SelectBackgroundCell>(reuseIdentifier);
    cell->build();
    return cell;
}

void SelectBackgroundCell::build() {
    reloadView = makeView<ReloadBackgroundView>();
    backgroundSelectedView = makeView<SelectedBackgroundView>();
    imageView->contentMode = sdk::ContentMode::scaleAspectFit;
    imageView->setClipsToBounds(true);
    imageView->setCornerRadius(kTileCornerRadius);
    activityIndicatorView->color = VizDS::VizColors::primary();
    activityIndicatorView->setHidden(true);
    reloadView->setHidden(true);
    // Bottom to top: the picture, the chosen overlay, the content (retry tile, spinner).
    addSubview(imageView);
    addSubview(backgroundSelectedView);
    auto content = contentView();
    // The overlay was added to the cell itself, so without this the content view could lie under
    // it and the retry tile and spinner would be covered.
    bringSubviewToFront(content);
    content->addSubview(reloadView);
    content->addSubview(activityIndicatorView);
    bindFrameToSuperviewBounds(*reloadView);
    bindFrameToSuperviewBounds(*activityIndicatorView);
    // Runs last because it hides the overlay, which has to exist by then; a new tile would
    // otherwise start out looking chosen.
    setSelected(false);
}

std::shared_ptr<sdk::View> SelectBackgroundCell::selectedBackgroundView() const {
    return isSelected() ? backgroundSelectedView : nullptr;
}

void SelectBackgroundCell::setSelected(bool selected) {
    sdk::CollectionViewCell::setSelected(selected);
    // The overlay is created in build, so a selection change that arrives before that has nothing
    // to show and is passed to the base class alone.
    if (backgroundSelectedView) backgroundSelectedView->setHidden(!selected);
}

// Every layer gets the same rectangle. The content view fills the tile, so the tile's bounds also
// suit the retry tile and spinner inside it.
void SelectBackgroundCell::layoutSubviews() {
    const auto b = bounds();
    imageView->setFrame(b);
    backgroundSelectedView->setFrame(b);
    contentView()->setFrame(b);
    reloadView->setFrame(b);
    activityIndicatorView->setFrame(b);
}

void SelectBackgroundCell::showLoading() {
    activityIndicatorView->setHidden(false);
    activityIndicatorView->startAnimating();
}

// Moves the picture's display to the main queue, whichever thread the loader answers on. forUse is
// the use count read when the load began; without it the picture is shown unconditionally. For
// example, a load started in use 3 is dropped if the tile has reached use 4 by the time the block
// runs. The weak reference lets a tile go away while its block is still queued.
void SelectBackgroundCell::setup(const sdk::Image& image, std::optional<int> forUse) {
    std::weak_ptr<sdk::View> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, image, forUse] {
        auto self = std::static_pointer_cast<SelectBackgroundCell>(weak.lock());
        // A picture that answered at once from the cache reaches the queue after a reuse may have
        // given the tile to another background: that tile must not show this picture.
        if (!self || (forUse && *forUse != self->use_)) return;
        self->activityIndicatorView->stopAnimating();
        self->activityIndicatorView->setHidden(true);
        self->imageView->setImage(image);
    });
}

// The failure counterpart of setup, with the same queue and use check. It stops the spinner and
// uncovers the retry tile, which prepareForReuse hides again; setup does not touch it.
void SelectBackgroundCell::setupReload(std::optional<int> forUse) {
    std::weak_ptr<sdk::View> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, forUse] {
        auto self = std::static_pointer_cast<SelectBackgroundCell>(weak.lock());
        // Nor the retry tile of the background it held before.
        if (!self || (forUse && *forUse != self->use_)) return;
        self->activityIndicatorView->stopAnimating();
        self->activityIndicatorView->setHidden(true);
        self->reloadView->setHidden(false);
    });
}

void SelectBackgroundCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    // Counting up here makes the answers still on their way for the previous background stale,
    // including blocks already queued on the main queue that cancelling the load can no longer
    // stop.
    ++use_;
    reloadView->setHidden(true);
    activityIndicatorView->stopAnimating();
    activityIndicatorView->setHidden(true);
    imageView->setImage(std::nullopt);
    // Set by the data source to cancel the load begun for the previous background. A tile that
    // never started a load has no callback, hence the test.
    if (onPrepareForReuse) onPrepareForReuse();
}

// MARK: Row

std::shared_ptr<BackgroundsDataSource> BackgroundsDataSource::make(std::shared_ptr<sdk::CollectionView> collectionView,
                                                                   std::shared_ptr<ImageLoaderProtocol> loader) {
    // The cell type is registered before the source is attached, so the identifier is known by the
    // time the collection view asks for its first tile.
    auto source = std::make_shared<BackgroundsDataSource>(collectionView, std::move(loader));
    collectionView->registerCell(std::string(cellID), [](const std::string& id) { return SelectBackgroundCell::make(id); });
    collectionView->setDelegate(source);
    collectionView->setDataSource(source);
    return source;
}

// Fills a tile and starts its load. A row outside the view models, or one without a thumbnail
// address, returns a tile with no spinner and no load.
std::shared_ptr<sdk::CollectionViewCell> BackgroundsDataSource::cellForItemAt(sdk::CollectionView& collectionView,
                                                                              const sdk::IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCell<SelectBackgroundCell>(std::string(cellID), indexPath);
    // If no tile can be dequeued, a newly built one is returned, so the caller still gets a usable
    // cell and not null.
    if (!cell) return SelectBackgroundCell::make(std::string(cellID));
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(viewModels_.size())) return cell;
    const auto& url = viewModels_[static_cast<std::size_t>(indexPath.row)].thumbURL;
    if (!url) return cell;
    cell->showLoading();
    // Read before the load starts, since the loader may answer before loadImage returns. The
    // callback then carries the count of the use that asked for the picture, not of whichever use
    // is current when it arrives.
    const int use = cell->currentUse();
    // The pending load must not keep a discarded tile alive; if the tile is gone, the answer is
    // ignored.
    std::weak_ptr<SelectBackgroundCell> weakCell = cell;
    auto token = loader_->loadImage(*url, [weakCell, use](sdk::Result<sdk::Image, RovadaCore::HttpAdapterError> result) {
        auto target = weakCell.lock();
        if (!target) return;
        if (result) target->setup(result.value(), use);
        else target->setupReload(use);
    });
    // The cancel callback stays with the tile, so it holds the loader weakly and does not prolong
    // its life. An empty token means there is nothing to cancel.
    std::weak_ptr<ImageLoaderProtocol> weakLoader = loader_;
    cell->onPrepareForReuse = [weakLoader, token] {
        if (!token) return;
        if (auto loader = weakLoader.lock()) loader->cancelLoad(*token);
    };
    return cell;
}

// Keeps a single choice in a row that allows several, and reports a tap only when the tile has a
// picture and is not already the current choice. Say tile 2 is chosen and tile 5 failed to load: a
// tap on 5 deselects 2, then deselects 5, selects 2 again and reloads 5, and the delegate hears
// nothing.
void BackgroundsDataSource::didSelectItemAt(sdk::CollectionView& collectionView, const sdk::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<SelectBackgroundCell>(collectionView.cellForItem(indexPath));
    for (const auto& selected : collectionView.indexPathsForSelectedItems()) {
        if (selected != indexPath) collectionView.deselectItem(selected, false);
    }
    if (!cell) return;
    if (cell->hasBackground()) {
        // A second tap on the chosen tile leaves it selected without reporting the same choice
        // twice.
        if (currentSelectedIndexPath_ == indexPath) return;
        currentSelectedIndexPath_ = indexPath;
        if (auto target = delegate.lock()) target->didSelect(indexPath.row);
        return;
    }
    // Still loading, failed or without a thumbnail: the previous choice stays; a failed tile
    // loads again.
    collectionView.deselectItem(indexPath, false);
    // The loop above has already deselected the earlier choice, so it has to be selected again
    // here for its overlay to come back.
    if (currentSelectedIndexPath_) collectionView.selectItem(currentSelectedIndexPath_, false);
    if (cell->isReloadViewVisible()) collectionView.reloadItems({indexPath});
}

// Marks the starting choice: index 3 selects item 3, no index selects item 0. The path is recorded
// without telling the delegate, so a later tap on that same tile counts as no change.
void BackgroundsDataSource::selectFirst(std::optional<int> index) {
    const auto path = sdk::IndexPath::forItem(index.value_or(0), 0);
    currentSelectedIndexPath_ = path;
    collectionView_->selectItem(path, true, sdk::CollectionView::ScrollPosition::left);
}

// MARK: Sheet

std::shared_ptr<SelectBackgroundBottomSheetContentView> SelectBackgroundBottomSheetContentView::make(
    std::vector<BackgroundViewModel> backgrounds, std::shared_ptr<ImageLoaderProtocol> loader) {
    auto view = std::make_shared<SelectBackgroundBottomSheetContentView>();
    view->backgrounds_ = std::move(backgrounds);
    view->layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    view->layout->minimumLineSpacing = VizDS::VizSizes::small;
    view->layout->minimumInteritemSpacing = VizDS::VizSizes::small;
    view->collectionView = std::make_shared<sdk::CollectionView>(sdk::Rect{}, view->layout);
    // A null loader is replaced by the default one, so callers may leave it out. The data source
    // has to exist before the enclosing view is built, because that view sets itself as its
    // delegate.
    view->dataSource = BackgroundsDataSource::make(view->collectionView, loader ? loader : ImageLoader::makeDefault());
    view->setupView();
    view->dataSource->setViewModels(view->backgrounds_);
    return view;
}

void SelectBackgroundBottomSheetContentView::buildViewHierarchy() {
    stackView->addArrangedSubview(titleLabel);
    stackView->addArrangedSubview(collectionView);
    addSubview(stackView);
}

void SelectBackgroundBottomSheetContentView::setupConstraints() {
    stackView->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*stackView, topAnchor(), leadingAnchor(), bottomAnchor(), trailingAnchor(),
           sdk::EdgeInsets{kContentTop, kContentSide, kContentBottom, kContentSide});
    anchor(*collectionView, rowHeight, std::nullopt);
}

void SelectBackgroundBottomSheetContentView::setupAdditionalConfiguration() {
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->alignment = sdk::StackView::Alignment::fill;
    stackView->distribution = sdk::StackView::Distribution::equalSpacing;
    stackView->spacing = kContentSpacing;
    titleLabel->font = VizDS::VizFonts::font(9, 0);
    titleLabel->textColor = VizDS::VizColors::highEmphasis();
    titleLabel->setText(localized("Selecione uma moldura para sua imagem:", "Select a background for your image:",
                                  "Selecciona un marco para tu imagen:"));
    collectionView->translatesAutoresizingMaskIntoConstraints = false;
    collectionView->setBackgroundColor(sdk::Color::clear());
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->accessibilityLabel = "backgrounds";
    // Single choice is kept by the data source, which deselects the other tiles itself on each
    // tap.
    collectionView->allowsMultipleSelection = true;
}

// Must agree with layoutSubviews below: a row of 100 points would give 16 + 20 + 16 + 100 + 24 =
// 176. The sheet uses this value as the height of its content.
double SelectBackgroundBottomSheetContentView::preferredHeight() const {
    return kContentTop + kTitleHeight + kContentSpacing + rowHeight + kContentBottom;
}

void SelectBackgroundBottomSheetContentView::layoutSubviews() {
    const auto b = bounds();
    // Clamped so that a view narrower than its two side margins, such as one not yet laid out,
    // gets a width of zero and not a negative one. At 320 points wide, 320 - 32 leaves 288.
    const double width = std::max(0.0, b.size.width - 2 * kContentSide);
    stackView->setFrame({kContentSide, kContentTop, width, kTitleHeight + kContentSpacing + rowHeight});
    titleLabel->setFrame({0, 0, width, kTitleHeight});
    collectionView->setFrame({0, kTitleHeight + kContentSpacing, width, rowHeight});
}

std::shared_ptr<SelectBackgroundBottomSheetView> SelectBackgroundBottomSheetView::make(
    std::vector<BackgroundViewModel> backgrounds, std::shared_ptr<ImageLoaderProtocol> loader) {
    auto view = std::make_shared<SelectBackgroundBottomSheetView>();
    view->backgrounds = std::move(backgrounds);
    view->bottomSheetView = makeView<BottomSheetView>();
    view->headerView = makeView<BottomSheetHeaderView>(localized("Molduras", "Frame", "Marcos"),
                                                       localized("Confirmar", "Ok", "Confirmar"));
    view->contentView = SelectBackgroundBottomSheetContentView::make(view->backgrounds, std::move(loader));
    view->setupView();
    return view;
}

void SelectBackgroundBottomSheetView::buildViewHierarchy() {
    addSubview(bottomSheetView);
    bottomSheetView->stackView->addArrangedSubview(headerView);
    bottomSheetView->stackView->addArrangedSubview(contentView);
}

void SelectBackgroundBottomSheetView::setupConstraints() {
    bottomSheetView->translatesAutoresizingMaskIntoConstraints = false;
    // The sheet's contents stop at the safe area while this view reaches the bottom of the screen,
    // so its own background fills the strip below.
    anchor(*bottomSheetView, topAnchor(), leadingAnchor(), safeAreaLayoutGuide()->bottomAnchor(), trailingAnchor());
}

void SelectBackgroundBottomSheetView::layoutSubviews() {
    const auto b = bounds();
    const double bottomInset = safeAreaInsets().bottom;
    // With a height of 300 and a bottom inset of 34 the sheet gets 266. Before the first real
    // layout the height may be smaller than the inset, and the result is then held at zero.
    bottomSheetView->setFrame({0, 0, b.size.width, std::max(0.0, b.size.height - bottomInset)});
    bottomSheetView->stackView->setFrame(bottomSheetView->bounds());
    headerView->setFrame({0, 0, b.size.width, BottomSheetHeaderView::height});
    contentView->setFrame({0, BottomSheetHeaderView::height, b.size.width, contentView->preferredHeight()});
    roundCorners(*this, 1 | 2, 5);
}

std::shared_ptr<SelectBackgroundView> SelectBackgroundView::make(std::vector<BackgroundViewModel> backgrounds,
                                                                 int selectedBackgroundIndex,
                                                                 std::shared_ptr<ImageLoaderProtocol> loader) {
    auto view = std::make_shared<SelectBackgroundView>();
    // These fields are filled before setupView because buildViewHierarchy reads them to create the
    // sheet and pass on the starting index; values set afterwards would not reach it.
    view->backgrounds = std::move(backgrounds);
    view->selectedBackgroundIndex = selectedBackgroundIndex;
    view->loader_ = std::move(loader);
    view->setBackgroundColor(VizDS::VizColors::highEmphasis().withAlphaComponent(0.5));
    view->setupView();
    return view;
}

void SelectBackgroundView::buildViewHierarchy() {
    emptyView->accessibilityIdentifier = "emptyView";
    addSubview(emptyView);
    bottomSheetView = SelectBackgroundBottomSheetView::make(backgrounds, loader_);
    bottomSheetView->translatesAutoresizingMaskIntoConstraints = false;
    bottomSheetView->setBackgroundColor(sdk::Color::whiteColor());
    // Needs the view to be owned by a shared pointer already, which is why this runs from make
    // after construction and could not run in a constructor.
    auto self = std::static_pointer_cast<SelectBackgroundView>(shared_from_this());
    bottomSheetView->headerView->delegate = self;
    bottomSheetView->contentView->dataSource->delegate = self;
    bottomSheetView->contentView->selectedBackgroundIndex = selectedBackgroundIndex;
    addSubview(bottomSheetView);
}

void SelectBackgroundView::setupConstraints() {
    emptyView->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*emptyView, topAnchor(), leadingAnchor(), bottomSheetView->topAnchor(), trailingAnchor());
    anchor(*bottomSheetView, std::nullopt, leadingAnchor(), bottomAnchor(), trailingAnchor());
}

void SelectBackgroundView::setupAdditionalConfiguration() {
    // The view owns the recognizer and the recognizer owns this closure, so a strong reference
    // here would form a cycle and the view would never be freed.
    std::weak_ptr<sdk::View> weak = shared_from_this();
    dismissRecognizer = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& recognizer) {
        if (auto self = std::static_pointer_cast<SelectBackgroundView>(weak.lock())) self->dismissBottomSheet(recognizer);
    });
    emptyView->addGestureRecognizer(dismissRecognizer);
}

void SelectBackgroundView::layoutSubviews() {
    const auto b = bounds();
    // The sheet takes its preferred height plus the bottom inset, but no more than the view has.
    // In a view 800 high, a preferred 200 with an inset of 34 gives a sheet of 234 starting at
    // 566, with the empty area filling the 566 above. When the sheet needs it all, the empty area
    // shrinks to zero.
    const double sheetHeight = std::min(b.size.height, bottomSheetView->preferredHeight() + safeAreaInsets().bottom);
    emptyView->setFrame({0, 0, b.size.width, b.size.height - sheetHeight});
    bottomSheetView->setFrame({0, b.size.height - sheetHeight, b.size.width, sheetHeight});
}

void SelectBackgroundView::dismissBottomSheet(sdk::GestureRecognizer& recognizer) {
    // Only a finished tap counts; the recognizer's other states are ignored, so one gesture can't
    // dismiss the sheet more than once.
    if (recognizer.state() != sdk::GestureRecognizer::State::ended) return;
    // The touch in the empty area's coordinates, which share their origin with this view's.
    const auto location = recognizer.location();
    // A touch that ends over the sheet is not a request to close it, even though the recognizer
    // sits on the empty area.
    if (bottomSheetView->frame().contains(location)) return;
    onDismissBottomSheet();
}

// This and the three methods below pass the sheet's events on to the screen. The delegate is held
// weakly, so events that come after the screen has gone are dropped.
void SelectBackgroundView::didSelect(int backgroundAt) {
    if (auto target = delegate_.lock()) target->didSelect(backgroundAt);
}
void SelectBackgroundView::onBottomSheetActionClicked() {
    if (auto target = delegate_.lock()) target->onBottomSheetActionClicked();
}
void SelectBackgroundView::onBottomSheetCloseClicked() {
    if (auto target = delegate_.lock()) target->onBottomSheetCloseClicked();
}
void SelectBackgroundView::onDismissBottomSheet() {
    if (auto target = delegate_.lock()) target->onDismissBottomSheet();
}

// MARK: Screen

std::shared_ptr<SelectBackgroundViewController> SelectBackgroundViewController::make(
    std::shared_ptr<SelectBackgroundViewProtocol> view) {
    auto controller = std::make_shared<SelectBackgroundViewController>(view);
    // Done after construction because the view needs a shared pointer to the controller, which
    // doesn't exist while the constructor runs.
    view->setDelegate(controller);
    return controller;
}

void SelectBackgroundViewController::loadView() {
    // The base class runs first so that there is a default view whose frame the custom view can
    // take over before replacing it.
    sdk::ViewController::loadView();
    auto base = view();
    auto custom = customView_->asView();
    custom->setFrame(base->frame());
    setView(custom);
}

void SelectBackgroundViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    customView_->reloadData();
}

void SelectBackgroundViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    // Forces the pending layout so that the row has its real frame before the starting tile is
    // selected and scrolled to.
    customView_->asView()->layoutIfNeeded();
    customView_->selectItem();
}

void SelectBackgroundViewController::onBottomSheetActionClicked() {
    // The choice is handed over only on confirmation, and only if there is one. The sheet closes
    // in either case, so confirming without a choice simply dismisses it.
    if (auto target = delegate.lock(); target && selectedBackgroundIndex) target->didSelect(*selectedBackgroundIndex);
    dismiss(true);
}

}  // namespace Rovada
