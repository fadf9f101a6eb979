// ZVThemeViewController.cpp — the frames strip and its cells.
#include "features/content/camera/ZVThemeViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>

#include "features/content/media/ZVContentImageLoader.h"

namespace Zadovov {

// Shows the themes as a sideways strip of thumbs and reports the one tapped. Loading the screen
// wires the strip to its view model and starts the fetch; when the themes arrive, the strip
// reloads and asks for its cells. Cells are filled from themesCellType while taps read themes, so
// both lists must keep the same order. A tap first calls pressedThemeButton, then moves the
// selection and reloads.
ZVThemeCollectionViewCell::ZVThemeCollectionViewCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}

void ZVThemeCollectionViewCell::registerIn(sdk::CollectionView& view) {
    // The closure runs when the strip needs a new cell; recycled cells keep the image view made
    // here.
    view.registerCell(identifier, [](const std::string& id) {
        auto cell = std::make_shared<ZVThemeCollectionViewCell>(id);
        auto image = sdk::View::make<sdk::ImageView>();
        image->contentMode = sdk::ContentMode::scaleAspectFill;
        cell->contentView()->addSubview(image);
        cell->setThemeImageView(image);
        return cell;
    });
}

void ZVThemeCollectionViewCell::setThemeImageView(std::shared_ptr<sdk::ImageView> imageView) {
    themeImageView = std::move(imageView);
    if (!themeImageView) return;
    themeImageView->layer()->cornerRadius = cornerRadius;
    themeImageView->setClipsToBounds(true);
}

void ZVThemeCollectionViewCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    // The image view has no constraints, so its frame is set again at every layout pass to fill
    // the cell.
    if (themeImageView) themeImageView->setFrame(contentView()->bounds());
}

void ZVThemeCollectionViewCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    // Drops the previous theme's thumb, so a recycled cell does not show it for another theme.
    if (themeImageView) themeImageView->setImage(std::nullopt);
}

void ZVThemeCollectionViewCell::load(const std::shared_ptr<ZVThemeCellViewModel>& model) {
    // Only a weak reference is kept, so the cell does not keep its model alive. A null model
    // clears the reference and leaves the cell's look as it was.
    viewModel = model;
    if (!model) return;
    const auto address = model->theme.thumb.url.value_or("");
    if (themeImageView) {
        // Cleared before loading, so an address that does not parse leaves the thumb empty instead
        // of showing an older one.
        themeImageView->setImage(std::nullopt);
        if (sdk::URL::fromString(address)) ZVContentImageLoader::shared().setImage(themeImageView, address);
    }
    layer()->borderWidth = 2;
    // The border is 2 wide in both states and only its colour changes. Both cases are written each
    // time because a recycled cell may carry the other state.
    layer()->borderColor = model->selected ? sdk::Color::whiteColor() : sdk::Color::clear();
    layer()->cornerRadius = cornerRadius;
    layer()->masksToBounds = true;
    setClipsToBounds(true);
    accessibilityValue = model->selected ? "selected" : "";
}

std::shared_ptr<ZVThemeViewModel> ZVThemeViewController::viewModel() {
    if (!viewModel_) {
        // The qualified call is needed because this method's name hides the base class's template.
        // The result is cached, so the fetch, the cells and the taps work on one model.
        viewModel_ = ZVViewController::viewModel<ZVThemeViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVThemeViewModel>();
    }
    return viewModel_;
}

std::shared_ptr<sdk::CollectionView> ZVThemeViewController::collectionView() {
    // Later calls return the same strip, so the one that viewDidLoad configures is also the one
    // reloaded afterwards.
    if (collectionView_) return collectionView_;
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout->minimumInteritemSpacing = 5;
    layout->minimumLineSpacing = 5;
    layout->sectionInset = {10, 10, 10, -10};
    collectionView_ = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    collectionView_->translatesAutoresizingMaskIntoConstraints = false;
    collectionView_->setBackgroundColor(sdk::Color::clear());
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->accessibilityIdentifier = "camera.themes.strip";
    return collectionView_;
}

void ZVThemeViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::clear());
    view()->accessibilityIdentifier = "camera.themes.screen";
    auto strip = collectionView();
    auto self = std::static_pointer_cast<ZVThemeViewController>(shared_from_this());
    strip->setDataSource(self);
    strip->setDelegate(self);
    view()->addSubview(strip);
    strip->topAnchor().constraintEqualTo(view()->topAnchor())->setActive(true);
    // The negative constant ends the strip 18 above the foot of this screen's view.
    strip->bottomAnchor().constraintEqualTo(view()->bottomAnchor(), -18)->setActive(true);
    strip->leadingAnchor().constraintEqualTo(view()->leadingAnchor())->setActive(true);
    strip->trailingAnchor().constraintEqualTo(view()->trailingAnchor())->setActive(true);
    ZVThemeCollectionViewCell::registerIn(*strip);
    auto model = viewModel();
    model->fetchThemes();
    std::weak_ptr<ZVThemeViewController> weak = self;
    // The strip reloads on the next turn, once the first theme has been chosen and framed.
    model->onThemesDidLoad = [weak] {
        // The weak pointer is locked only inside the queued block, since the screen may go away
        // between the callback and that turn; the lock then keeps it alive during the reload.
        sdk::DispatchQueue::main().async([weak] {
            if (auto s = weak.lock()) s->collectionView()->reloadData();
        });
    };
}

int ZVThemeViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    // Reads the field and not the accessor, so being asked for a count never creates a model;
    // until one exists the strip is empty.
    return viewModel_ ? static_cast<int>(viewModel_->themesCellType.size()) : 0;
}

std::shared_ptr<sdk::CollectionViewCell> ZVThemeViewController::cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell(ZVThemeCollectionViewCell::identifier, path);
    auto themeCell = std::dynamic_pointer_cast<ZVThemeCollectionViewCell>(cell);
    if (!themeCell || !viewModel_) return cell ? cell : std::make_shared<sdk::CollectionViewCell>();
    // The cast to an unsigned type lets one comparison cover both ends: an item of -1 becomes a
    // huge number and fails the range check below.
    const auto row = static_cast<std::size_t>(path.item());
    if (row >= viewModel_->themesCellType.size()) return cell;
    themeCell->load(viewModel_->themesCellType[row].cellViewModel());
    // Written on every fill, because a recycled cell still carries the identifier of its former
    // row.
    themeCell->accessibilityIdentifier = "camera.theme." + std::to_string(row);
    return themeCell;
}

void ZVThemeViewController::didSelectItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) {
    // The local pointer keeps the model alive while the callback runs.
    auto model = viewModel();
    const auto row = static_cast<std::size_t>(path.item());
    if (row >= model->themes.size()) return;
    if (model->pressedThemeButton) model->pressedThemeButton(model->themes[row]);
    model->select(path);
    // A cell sets its border only in load(), so the reload is what clears the old white frame and
    // draws the new one.
    view.reloadData();
}

std::optional<sdk::Size> ZVThemeViewController::sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) {
    // With the layout's line spacing of 5, neighbouring thumbs start at least 73 apart.
    return sdk::Size{itemSide, itemSide};
}

}  // namespace Zadovov
