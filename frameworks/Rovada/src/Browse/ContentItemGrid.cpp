// ContentItemGrid.cpp — the content grids' bar and cells.
#include "Browse/ContentItemGrid.h"

#include <VizDS/VizDS.h>

#include <Rovada/ViewExtensions.h>

#include "Browse/ContentImageDownloader.h"

namespace Rovada::contentItemGrid {

// Supplies the pieces that screens with a content grid put together: a back arrow, a top bar by
// constraints or by frames, and a grid with its cells. The functions keep no state of their own;
// the caller owns the views and passes them in. `setUpGrid` has to run before cells are asked for,
// because it registers the identifier that `cell` dequeues with. Pictures go through the shared
// image downloader, which ties each load to the cell's image view.
void setUpBackButton(sdk::Button& backButton, std::string accessibilityLabel, std::function<void()> tapped) {
    backButton.setBackgroundImage(image::resource("ArrowBack", "png"));
    // `tapped` must hold a callable, since calling an empty `std::function` throws at the tap.
    // Each call adds another action, so set a button up once.
    backButton.addAction([tapped = std::move(tapped)](sdk::Control&) { tapped(); }, sdk::ControlEvent::touchUpInside);
    backButton.accessibilityIdentifier = "backButton";
    backButton.accessibilityLabel = std::move(accessibilityLabel);
    backButton.isAccessibilityElement = true;
}

std::vector<std::shared_ptr<sdk::Constraint>> navigationBarConstraints(const std::shared_ptr<sdk::View>& root,
                                                                       const std::shared_ptr<sdk::View>& navigationBar,
                                                                       const std::shared_ptr<sdk::View>& stackView,
                                                                       const std::shared_ptr<sdk::View>& backButton) {
    // The constraints are only returned, for the caller to activate. The bar gets no height and
    // the arrow no position here; those must come from elsewhere, such as the stack's arrangement
    // or further constraints.
    return {
        navigationBar->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        navigationBar->topAnchor().constraintEqualTo(root->topAnchor()),
        navigationBar->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        stackView->leadingAnchor().constraintEqualTo(navigationBar->leadingAnchor()),
        stackView->topAnchor().constraintEqualTo(navigationBar->topAnchor()),
        stackView->trailingAnchor().constraintEqualTo(navigationBar->trailingAnchor()),
        stackView->bottomAnchor().constraintEqualTo(navigationBar->bottomAnchor()),
        backButton->widthAnchor().constraintEqualToConstant(VizDS::VizSizes::small),
        backButton->heightAnchor().constraintEqualToConstant(VizDS::VizSizes::small),
    };
}

// The frame-based counterpart of the constraints above, taking the bar's height from the caller.
double layOutNavigationBar(sdk::View& navigationBar, sdk::View& stackView, sdk::View& backButton, double width,
                           double barHeight) {
    using VizDS::VizSpacing::small;
    navigationBar.setFrame(sdk::Rect{sdk::Point{0, 0}, sdk::Size{width, barHeight}});
    stackView.setFrame(sdk::Rect{sdk::Point{0, 0}, sdk::Size{width, barHeight}});
    const double back = VizDS::VizSizes::small;
    // Centres the arrow vertically: in a bar 56 high, an arrow of 24 would start at (56 - 24) / 2
    // = 16.
    backButton.setFrame(sdk::Rect{sdk::Point{small, (barHeight - back) / 2}, sdk::Size{back, back}});
    // The arrow's leading gap, its width and an equal gap after it: with a gap of 8 and an arrow
    // of 24, the next element starts at 40.
    return small + back + small;
}

void setUpGrid(sdk::CollectionView& grid, const std::shared_ptr<sdk::CollectionViewDataSource>& dataSource,
               const std::shared_ptr<sdk::CollectionViewDelegate>& delegate) {
    // The factory goes through `makeView` because the cell's layout steps need its shared handle,
    // which does not exist yet inside a constructor.
    grid.registerCell(std::string(ContentItemCollectionViewCell::reuseIdentifier),
                      [](const std::string&) { return makeView<ContentItemCollectionViewCell>(); });
    grid.setDataSource(dataSource);
    grid.setDelegate(delegate);
    grid.setBackgroundColor(sdk::Color::clear());
    grid.accessibilityIdentifier = "contentCollectionView";
}

std::shared_ptr<sdk::CollectionViewCell> cell(sdk::CollectionView& grid, const sdk::IndexPath& indexPath,
                                              const std::vector<ContentItemViewModel>& items) {
    auto cell = grid.dequeueReusableCell<ContentItemCollectionViewCell>(
        std::string(ContentItemCollectionViewCell::reuseIdentifier), indexPath);
    // Covers a dequeue that yields no cell of this type, so the lines below can use `cell` without
    // a check.
    if (!cell) cell = makeView<ContentItemCollectionViewCell>();
    // A negative item index turns into a huge unsigned number here and so fails the range check as
    // well.
    const auto row = static_cast<std::size_t>(indexPath.item());
    if (row >= items.size()) return cell;
    const auto& model = items[row];
    // Also cancels the load left over from the item a reused cell showed before, so the old
    // picture cannot arrive late over the new one.
    ContentImageDownloader::shared().setImage(cell->imageView, model.imageUrl);
    cell->nameLabel->setText(model.name);
    return cell;
}

}  // namespace Rovada::contentItemGrid
