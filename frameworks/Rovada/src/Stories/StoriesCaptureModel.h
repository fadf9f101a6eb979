// StoriesCaptureModel.h — the stories camera's frames: the view model that loads them into cell
// models and reports a failed load, and the strip's selection.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Lists.h>

#include <RovadaCore/AnalyticEvent.h>

#include <Rovada/MediaProcessing.h>

namespace Rovada {

struct MoldureCellViewModel {
    std::string id, miniImageURL, imageURL;
    bool operator==(const MoldureCellViewModel&) const = default;
};

class StoriesCaptureViewModelDelegate {
public:
    virtual ~StoriesCaptureViewModelDelegate() = default;
    virtual void didGetMoldures(const std::vector<MoldureCellViewModel>& moldures) = 0;
};

class StoriesCaptureViewModel final {
public:
    StoriesCaptureViewModel(std::shared_ptr<MoldureRepository> repository, std::shared_ptr<RovadaCore::AnalyticsTracker> tracker)
        : repository_(std::move(repository)), tracker_(std::move(tracker)) {}
    std::weak_ptr<StoriesCaptureViewModelDelegate> delegate;

    // The frames in the reply's order to the delegate; a failure is an error event only.
    void getMoldures();
    void trackEvent(const RovadaCore::AnalyticEventConvertible& event);

private:
    std::shared_ptr<MoldureRepository> repository_;
    std::shared_ptr<RovadaCore::AnalyticsTracker> tracker_;
};

// One thumbnail of the frames strip, filling the cell on a low-emphasis tile with round corners.
class StoriesFilterCell final : public sdk::CollectionViewCell {
public:
    explicit StoriesFilterCell(std::string reuseIdentifier = {});
    // Built with its thumbnail view; the strip's registration uses this.
    static std::shared_ptr<StoriesFilterCell> make(const std::string& reuseIdentifier);
    std::shared_ptr<sdk::ImageView> filterImageView = std::make_shared<sdk::ImageView>();
    // The thumbnail address the cell shows now (a late picture for an earlier address is dropped).
    std::string shownAddress;
    void prepareForReuse() override;
    void layoutSubviews() override;
};

// Serves the frames strip: one section of 60 by 60 thumbnails; a pick reports the frame's
// full-size address and identifier.
class StoriesCaptureDataSource final : public sdk::CollectionViewDataSource,
                                       public sdk::CollectionViewDelegate,
                                       public sdk::CollectionViewDelegateFlowLayout,
                                       public std::enable_shared_from_this<StoriesCaptureDataSource> {
public:
    static constexpr std::string_view filterID = "filterID";
    static constexpr double itemSide = 60;

    StoriesCaptureDataSource() = default;
    // Registers the cell on the strip and serves it; each thumbnail is loaded into its cell with the
    // framework's loader (loadFrom), without a fade.
    static std::shared_ptr<StoriesCaptureDataSource> make(const std::shared_ptr<sdk::CollectionView>& collectionView);

    std::vector<MoldureCellViewModel> cellViewModels;
    // Full-size address and identifier of the picked frame.
    std::function<void(const std::string& imageURL, const std::string& identifier)> didSelectAnImage;
    // Rows beyond the models are ignored.
    void select(std::size_t row) const;
    // The thumbnail's address percent-encoded with the query's characters ("%" too); nothing when
    // that makes no URL.
    static std::optional<std::string> thumbnailAddress(const MoldureCellViewModel& model);

    int numberOfSections(sdk::CollectionView&) override { return 1; }
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(cellViewModels.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& collectionView,
                                                           const sdk::IndexPath& indexPath) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override {
        return sdk::Size{itemSide, itemSide};
    }
};

}  // namespace Rovada
