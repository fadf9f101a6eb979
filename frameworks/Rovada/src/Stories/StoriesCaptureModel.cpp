// StoriesCaptureModel.cpp — loading the frames and picking one.
#include "Stories/StoriesCaptureModel.h"

#include <sdk/net/URL.h>

#include <Rovada/ViewExtensions.h>

#include <VizDS/VizDS.h>

namespace Rovada {

// Loads the frames for the stories camera and shows them as a strip of thumbnails. The view model
// asks the repository, turns the reply into cell models and hands them to its delegate, which
// stores them in the data source and reloads the strip. The data source then fills cells from
// those models by row, and a pick goes back out through didSelectAnImage. Cells are reused while
// loads are still running, so a cell's shownAddress decides whether an arriving picture still
// belongs to it.
void StoriesCaptureViewModel::trackEvent(const RovadaCore::AnalyticEventConvertible& event) {
    if (tracker_) tracker_->track(event);
}

void StoriesCaptureViewModel::getMoldures() {
    if (!repository_) return;
    std::weak_ptr<StoriesCaptureViewModelDelegate> weakDelegate = delegate;
    auto tracker = tracker_;
    // The callback holds the tracker and a weak delegate, not the view model, so a reply that
    // comes after the screen has gone finds no delegate and its frames are dropped.
    repository_->getMoldures([weakDelegate, tracker](MoldureResult result) {
        if (!result) {
            if (!tracker) return;
            // A failure that did not come from the HTTP adapter has no adapter error and is
            // reported as generic.
            const auto* adapter = result.error().adapterError();
            const bool offline = adapter && adapter->kind() == RovadaCore::HttpAdapterError::Case::noInternet;
            tracker->track(RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - filters", "error",
                                                     offline ? "no internet" : "generic", 0, std::nullopt));
            return;
        }
        std::vector<MoldureCellViewModel> cells;
        for (const auto& m : result.value().data.moldures) cells.push_back({m.id, m.miniImageURL, m.imageURL});
        if (auto d = weakDelegate.lock()) d->didGetMoldures(cells);
    });
}

StoriesFilterCell::StoriesFilterCell(std::string reuseIdentifier) : sdk::CollectionViewCell(std::move(reuseIdentifier)) {
    filterImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    filterImageView->setClipsToBounds(true);
    filterImageView->isUserInteractionEnabled = false;
    filterImageView->setBackgroundColor(VizDS::VizColors::lowEmphasis());
    filterImageView->setCornerRadius(4);
}

std::shared_ptr<StoriesFilterCell> StoriesFilterCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<StoriesFilterCell>(reuseIdentifier);
    cell->addSubview(cell->filterImageView);
    return cell;
}

// Both are cleared together: with the address left in place, cellForItemAt would see a match for
// the same frame and return the cell without a picture.
void StoriesFilterCell::prepareForReuse() {
    shownAddress.clear();
    filterImageView->setImage(std::nullopt);
}

// The thumbnail covers the whole cell.
void StoriesFilterCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    filterImageView->setFrame(bounds());
}

std::shared_ptr<StoriesCaptureDataSource> StoriesCaptureDataSource::make(const std::shared_ptr<sdk::CollectionView>& collectionView) {
    auto source = std::make_shared<StoriesCaptureDataSource>();
    collectionView->registerCell(std::string(filterID), [](const std::string& id) { return StoriesFilterCell::make(id); });
    collectionView->setDataSource(source);
    collectionView->setDelegate(source);
    return source;
}

std::shared_ptr<sdk::CollectionViewCell> StoriesCaptureDataSource::cellForItemAt(sdk::CollectionView& collectionView,
                                                                               const sdk::IndexPath& indexPath) {
    auto dequeued = collectionView.dequeueReusableCell(std::string(filterID), indexPath);
    auto cell = std::dynamic_pointer_cast<StoriesFilterCell>(dequeued);
    if (!cell) return std::make_shared<sdk::CollectionViewCell>();
    const auto row = static_cast<std::size_t>(indexPath.item());
    cell->accessibilityIdentifier = "storiesFilter." + std::to_string(row);
    // A negative item becomes a huge row in the cast above, so this one test covers it too; the
    // cell then goes out without a load.
    if (row >= cellViewModels.size()) return cell;
    const auto address = thumbnailAddress(cellViewModels[row]);
    if (!address || cell->shownAddress == *address) return cell;
    const auto url = sdk::URL::fromString(*address);
    if (!url) return cell;
    // Set before the load starts, since the callback compares it with the address that load was
    // started for.
    cell->shownAddress = *address;
    std::weak_ptr<StoriesFilterCell> weak = cell;
    // Without a fade, the loader's successes come on the main queue, right after the picture.
    loadFrom(cell->filterImageView, *url, 0, [weak, wanted = *address](std::optional<RovadaCore::HttpAdapterError> error) {
        if (error) return;
        auto c = weak.lock();
        if (!c || c->shownAddress == wanted) return;
        // A late picture of the address a reused cell showed before gives way to the one it shows
        // now (cached, or none until it comes): no frame's thumbnail stands on another's cell.
        auto shown = sdk::URL::fromString(c->shownAddress);
        c->filterImageView->setImage(shown ? imageCache().object(shown->absoluteString()) : std::nullopt);
    });
    return cell;
}

void StoriesCaptureDataSource::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    if (indexPath.item() >= 0) select(static_cast<std::size_t>(indexPath.item()));
}

// The screen also calls this with row 0 after a load, so an empty list or an unset callback must
// do nothing.
void StoriesCaptureDataSource::select(std::size_t row) const {
    if (row >= cellViewModels.size() || !didSelectAnImage) return;
    didSelectAnImage(cellViewModels[row].imageURL, cellViewModels[row].id);
}

std::optional<std::string> StoriesCaptureDataSource::thumbnailAddress(const MoldureCellViewModel& model) {
    // The blank in "my frame.png" becomes %20, so the string can be parsed as a URL.
    auto encoded = sdk::addingPercentEncoding(model.miniImageURL, sdk::CharacterSet::urlQueryAllowed());
    if (!sdk::URL::fromString(encoded)) return std::nullopt;
    return encoded;
}

}  // namespace Rovada
