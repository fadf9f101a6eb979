// ZVShareableCells.cpp — the shareable tiles and the list's category rows.
#include "features/content/shareables/ZVShareableCells.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include "features/content/media/ZVContentImageLoader.h"
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Draws a horizontal row of shareable tiles for each category and opens the screen behind a tapped
// tile or the whole category. The table row owns a collection view and serves as its data source
// and delegate, handing each tile its shareable and calling configure. Taps end in
// zvOpenShareable, which chooses between the image visor and the detail screen. Subviews are made
// once per cell and refilled on reuse.
ZVShareableCategoryCollectionViewCell::ZVShareableCategoryCollectionViewCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}

// Safe to call repeatedly: registerIn calls it for new cells and configure calls it again, but the
// flag lets only the first call add subviews.
void ZVShareableCategoryCollectionViewCell::build() {
    if (built_) return;
    built_ = true;
    imageShareable = sdk::View::make<sdk::ImageView>();
    imageShareable->contentMode = sdk::ContentMode::scaleAspectFill;
    imageShareable->setClipsToBounds(true);
    imageShareable->setBackgroundColor(sdk::Color::hex("#EDEDED"));
    imageShareable->layer()->cornerRadius = 6;
    titleLabel = sdk::View::make<sdk::Label>();
    titleLabel->font = sdk::Font::boldSystemFont(14);
    titleLabel->numberOfLines = 2;
    subtitleLabel = sdk::View::make<sdk::Label>();
    subtitleLabel->font = sdk::Font::systemFont(12);
    subtitleLabel->textColor = sdk::Color::hex("#6E6E6E");
    videoButton = sdk::View::make<sdk::ImageView>();
    videoButton->setImage(sdk::Image::named("content-play"));
    videoButton->accessibilityLabel = "video";
    editMark = sdk::View::make<sdk::ImageView>();
    editMark->setImage(sdk::Image::named("content-edit"));
    editMark->accessibilityLabel = "editable";
    // Later subviews lie on top, so the play and edit marks must follow the image they are drawn
    // over.
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{imageShareable, titleLabel, subtitleLabel, videoButton, editMark})
        contentView()->addSubview(v);
}

void ZVShareableCategoryCollectionViewCell::registerIn(sdk::CollectionView& view) {
    view.registerCell(identifier, [](const std::string& id) {
        auto cell = std::make_shared<ZVShareableCategoryCollectionViewCell>(id);
        cell->build();
        return cell;
    });
}

void ZVShareableCategoryCollectionViewCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    // Layout can come before build, when the subview pointers are still null.
    if (!built_) return;
    const auto b = contentView()->bounds();
    // The 58 points below the image hold a 6 point gap, 34 for the title, 16 for the subtitle and
    // 2 to spare. With bounds of 140 by 238 the image is 180 high, the play mark starts at (54,
    // 74), the title at 186 and the subtitle at 220.
    const double imageHeight = b.height() - 58;
    imageShareable->setFrame({0, 0, b.width(), imageHeight});
    videoButton->setFrame({b.width() / 2 - 16, imageHeight / 2 - 16, 32, 32});
    editMark->setFrame({b.width() - 30, 6, 24, 24});
    titleLabel->setFrame({0, imageHeight + 6, b.width(), 34});
    subtitleLabel->setFrame({0, imageHeight + 40, b.width(), 16});
}

void ZVShareableCategoryCollectionViewCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    // The image view is null until build has run, hence the test.
    if (imageShareable) imageShareable->setImage(std::nullopt);
}

void ZVShareableCategoryCollectionViewCell::configure() {
    // Lets a cell that was not created through registerIn be configured as well; everything below
    // uses the subviews.
    build();
    if (!viewModel || !viewModel->shareable) return;
    const auto& s = *viewModel->shareable;
    const auto address = s.thumbImageUrl.value_or("");
    // Clears the previous shareable's picture first, so it does not stay when the new address is
    // unusable or while the new picture is on its way.
    imageShareable->setImage(std::nullopt);
    if (sdk::URL::fromString(address)) ZVContentImageLoader::shared().setImage(imageShareable, address);
    titleLabel->setText(s.title.value_or(""));
    subtitleLabel->setText(s.subtitle.value_or(""));
    // Both marks are set in both directions, since a reused tile may still show or hide them for
    // its former shareable.
    videoButton->setHidden(!s.isVideo());
    editMark->setHidden(!s.isEditable());
    accessibilityIdentifier = "shareable.tile." + s.id.value_or("");
    // The frames are worked out in layoutSubviews, so a new pass is requested after the content
    // changes.
    setNeedsLayout();
}

// Does nothing without a shareable or when the calling screen is not inside a navigation
// controller.
void zvOpenShareable(const std::shared_ptr<ZVShareable>& shareable, const std::shared_ptr<sdk::ViewController>& from) {
    auto navigation = from ? from->navigationController() : nullptr;
    if (!shareable || !navigation) return;
    std::shared_ptr<sdk::ViewController> screen;
    // An editable shareable goes to the image visor only if that hook has been set; it is tested
    // first because calling an empty one would fail.
    if (shareable->isEditable() && ZVShareableScreens::shared().imageVisor) screen = ZVShareableScreens::shared().imageVisor(shareable);
    // Also catches a visor that returned no screen, so the detail screen is the fallback for
    // editable shareables too.
    if (!screen) screen = ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(shareable));
    navigation->pushViewController(screen, true);
}

ZVShareableTableViewCell::ZVShareableTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = SelectionStyle::none;
}

void ZVShareableTableViewCell::awakeFromNib() {
    // Guards against a second run, which would add another label, more buttons and another
    // collection view.
    if (built_) return;
    built_ = true;
    categoryLabel = sdk::View::make<sdk::Label>();
    categoryLabel->font = sdk::Font::boldSystemFont(17);
    categoryLabel->setFrame({20, 8, 220, 24});
    contentView()->addSubview(categoryLabel);
    labelButton = sdk::Button::make();
    labelButton->setTitle(localized("shareable.more"));
    labelButton->setTitleColor(sdk::Color::hex("#E9AA25"));
    labelButton->setFrame({240, 4, 90, 32});
    contentView()->addSubview(labelButton);
    imageButton = sdk::Button::make();
    imageButton->setTitle("›");
    imageButton->setTitleColor(sdk::Color::hex("#E9AA25"));
    imageButton->setFrame({330, 4, 32, 32});
    imageButton->accessibilityLabel = localized("shareable.more");
    contentView()->addSubview(imageButton);
    setupCollectionView();
}

void ZVShareableTableViewCell::setupCollectionView() {
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout->minimumLineSpacing = 12;
    layout->sectionInset = {0, 20, 0, 20};
    // Starts at 40, below the heading controls, and its height of 238 equals the tile height from
    // sizeForItemAt; change the two together.
    collectionView = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 40, 375, 238}, layout);
    collectionView->setBackgroundColor(sdk::Color::clear());
    // shared_from_this needs a shared_ptr that already owns the cell, so this setup cannot move
    // into the constructor.
    auto self = std::static_pointer_cast<ZVShareableTableViewCell>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    // The tile class must be registered before cellForItemAt first dequeues by its identifier.
    ZVShareableCategoryCollectionViewCell::registerIn(*collectionView);
    contentView()->addSubview(collectionView);
}

void ZVShareableTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    // Makes the inner view ask for its counts and tiles again, since the reused row may get
    // another category.
    if (collectionView) collectionView->reloadData();
}

int ZVShareableTableViewCell::numberOfItemsInSection(sdk::CollectionView&, int) {
    if (!viewModel || !viewModel->category) return 0;
    const auto count = static_cast<int>(viewModel->category->shareables.size());
    // Up to 4 shareables are all shown; from 5 on the row shows maximumTiles, and the rest are
    // reached through showCategory.
    return count > 4 ? maximumTiles : count;
}

std::shared_ptr<sdk::CollectionViewCell> ZVShareableTableViewCell::cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell(ZVShareableCategoryCollectionViewCell::identifier, path);
    auto tile = std::dynamic_pointer_cast<ZVShareableCategoryCollectionViewCell>(cell);
    if (!tile || !viewModel || !viewModel->category) return cell;
    const auto& shareables = viewModel->category->shareables;
    // The category may have changed since the count was given, so the index is checked again; a
    // stale one gets the cell back unconfigured.
    if (path.item() < 0 || static_cast<std::size_t>(path.item()) >= shareables.size()) return cell;
    tile->viewModel = std::make_shared<ZVShareableCollectionCellViewModel>(shareables[static_cast<std::size_t>(path.item())]);
    tile->configure();
    return tile;
}

void ZVShareableTableViewCell::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) {
    if (!viewModel || !viewModel->category) return;
    const auto& shareables = viewModel->category->shareables;
    if (path.item() < 0 || static_cast<std::size_t>(path.item()) >= shareables.size()) return;
    std::shared_ptr<ZVShareable> chosen = shareables[static_cast<std::size_t>(path.item())];
    // The weak pointer keeps the queued block from prolonging the row's life: if the row is gone
    // by then, the tap is dropped. The shareable is held strongly, so it stays valid even if the
    // category changes meanwhile.
    std::weak_ptr<ZVShareableTableViewCell> weak = std::static_pointer_cast<ZVShareableTableViewCell>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, chosen] {
        if (auto self = weak.lock()) self->openShareable(chosen);
    });
}

std::optional<sdk::Size> ZVShareableTableViewCell::sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) {
    return sdk::Size{140, 238};
}

void ZVShareableTableViewCell::setupSeeAllButton() { showCategory(); }

void ZVShareableTableViewCell::showCategory() {
    if (!viewModel) return;
    // The parent screen is held weakly; once it is gone, or has no navigation controller, nothing
    // opens.
    auto parent = myParent.lock();
    auto navigation = parent ? parent->navigationController() : nullptr;
    if (!navigation) return;
    // The new model points to the same category object, so the category screen gets the full list
    // and not just the tiles shown here.
    auto model = std::make_shared<ZVShareableTableCellViewModel>(viewModel->category);
    std::shared_ptr<sdk::ViewController> screen;
    // The scene is looked up before it is created; if the storyboard lacks it, screen stays null
    // and nothing is pushed.
    if (sdk::Storyboard::hasScene("ShareableCategory", "ZVCategoryViewController"))
        screen = sdk::Storyboard{"ShareableCategory"}.instantiateViewController("ZVCategoryViewController");
    if (auto base = std::dynamic_pointer_cast<ZVViewController>(screen)) {
        // Set before the push, so the model is in place when the screen appears. A scene of
        // another controller class is still pushed, but without the model.
        base->baseViewModel = model;
        base->completion = nullptr;
    }
    if (screen) navigation->pushViewController(screen, true);
}

void ZVShareableTableViewCell::openShareable(const std::shared_ptr<ZVShareable>& shareable) {
    // lock() gives null once the parent is gone, which zvOpenShareable accepts and ignores.
    zvOpenShareable(shareable, myParent.lock());
}

}  // namespace Zadovov
