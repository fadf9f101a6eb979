// BackgroundSelection.h — choosing another background for a post: the row of thumbnails (its
// data source and tiles: spinner, retry tile, chosen overlay) and the sheet over the dimmed
// editor that holds it, with its header ("Confirmar") and instruction.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>

#include <Rovada/BottomSheet.h>
#include <Rovada/ImageLoader.h>

#include "Backgrounds.h"

namespace Rovada {

class BackgroundsDataSourceDelegate {
public:
    virtual ~BackgroundsDataSourceDelegate() = default;
    virtual void didSelect(int backgroundAt) = 0;
};

// The retry tile: a reload glyph over "Carregar" / "Reload" / "Cargar".
class ReloadBackgroundView final : public sdk::View, public RovadaCore::CodeView {
public:
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override {}

    std::shared_ptr<sdk::StackView> stackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<VizDS::ui::IconView> reloadIconView;
    std::shared_ptr<sdk::Label> reloadLabel = std::make_shared<sdk::Label>();
};

// The chosen tile's tint with a check mark.
class SelectedBackgroundView final : public sdk::View, public RovadaCore::CodeView {
public:
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override {}

    std::shared_ptr<VizDS::ui::IconView> checkMarkView;
};

// One thumbnail: the picture under the chosen overlay, the retry tile and the spinner above.
class SelectBackgroundCell final : public sdk::CollectionViewCell {
public:
    explicit SelectBackgroundCell(std::string reuseIdentifier = {}) : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}
    // Built with its views; the collection view's registration uses this.
    static std::shared_ptr<SelectBackgroundCell> make(const std::string& reuseIdentifier);

    std::function<void()> onPrepareForReuse = [] {};
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView = std::make_shared<sdk::ActivityIndicatorView>();
    std::shared_ptr<sdk::ImageView> imageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<ReloadBackgroundView> reloadView;
    std::shared_ptr<SelectedBackgroundView> backgroundSelectedView;

    bool hasBackground() const { return imageView->image().has_value(); }
    bool isReloadViewVisible() const { return !reloadView->isHidden(); }
    // The overlay drawn over the picture: the chosen view while selected, nothing otherwise.
    std::shared_ptr<sdk::View> selectedBackgroundView() const;

    void setSelected(bool selected) override;
    void showLoading();
    // Both hand their work to the main queue. A picture meant for an earlier use of the cell
    // (`forUse` no longer current) is dropped.
    void setup(const sdk::Image& image, std::optional<int> forUse = std::nullopt);
    void setupReload(std::optional<int> forUse = std::nullopt);
    void prepareForReuse() override;
    // Counts the cell's uses; changes at every reuse.
    int currentUse() const { return use_; }
    void layoutSubviews() override;

private:
    void build();
    int use_ = 0;
};

// Serves the thumbnail row; keeps one tile chosen and reports a pick of another loaded tile.
class BackgroundsDataSource final : public sdk::CollectionViewDataSource,
                                    public sdk::CollectionViewDelegate,
                                    public sdk::CollectionViewDelegateFlowLayout,
                                    public std::enable_shared_from_this<BackgroundsDataSource> {
public:
    static constexpr std::string_view cellID = "selectBackgroundCellID";
    static constexpr double itemSide = 80;

    // Registers the tile and serves the collection view.
    static std::shared_ptr<BackgroundsDataSource> make(std::shared_ptr<sdk::CollectionView> collectionView,
                                                       std::shared_ptr<ImageLoaderProtocol> loader);

    std::weak_ptr<BackgroundsDataSourceDelegate> delegate;
    // Replaces the entries; the row is reloaded by its owner.
    void setViewModels(std::vector<BackgroundViewModel> viewModels) { viewModels_ = std::move(viewModels); }
    const std::vector<BackgroundViewModel>& viewModels() const { return viewModels_; }
    // Chooses the row (the first without one) and scrolls it to the left edge; no report.
    void selectFirst(std::optional<int> index);
    const std::optional<sdk::IndexPath>& currentSelectedIndexPath() const { return currentSelectedIndexPath_; }
    const std::shared_ptr<sdk::CollectionView>& collectionView() const { return collectionView_; }

    int numberOfSections(sdk::CollectionView&) override { return 1; }
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(viewModels_.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& collectionView,
                                                           const sdk::IndexPath& indexPath) override;
    void didSelectItemAt(sdk::CollectionView& collectionView, const sdk::IndexPath& indexPath) override;
    bool shouldDeselectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override {
        return indexPath != currentSelectedIndexPath_;
    }
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override {
        return sdk::Size{itemSide, itemSide};
    }

    BackgroundsDataSource(std::shared_ptr<sdk::CollectionView> collectionView, std::shared_ptr<ImageLoaderProtocol> loader)
        : collectionView_(std::move(collectionView)), loader_(std::move(loader)) {}

private:
    std::vector<BackgroundViewModel> viewModels_;
    std::shared_ptr<sdk::CollectionView> collectionView_;
    std::optional<sdk::IndexPath> currentSelectedIndexPath_;
    std::shared_ptr<ImageLoaderProtocol> loader_;
};

// What the sheet's view reports to its screen.
class SelectBackgroundViewModelDelegate : public BackgroundsDataSourceDelegate,
                                          public BottomSheetHeaderViewDelegate,
                                          public BottomSheetViewDelegate {};

// The instruction over the thumbnail row.
class SelectBackgroundBottomSheetContentView final : public sdk::View, public RovadaCore::CodeView {
public:
    static constexpr double rowHeight = 80;
    // Without a loader, the framework's: over the shared URL session and the shared image cache.
    static std::shared_ptr<SelectBackgroundBottomSheetContentView> make(std::vector<BackgroundViewModel> backgrounds,
                                                                        std::shared_ptr<ImageLoaderProtocol> loader = nullptr);

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void layoutSubviews() override;
    void reloadData() { collectionView->reloadData(); }
    void selectItem() { dataSource->selectFirst(selectedBackgroundIndex); }
    double preferredHeight() const;

    std::shared_ptr<sdk::StackView> stackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::CollectionViewFlowLayout> layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    std::shared_ptr<sdk::CollectionView> collectionView;
    std::shared_ptr<BackgroundsDataSource> dataSource;
    std::optional<int> selectedBackgroundIndex;

private:
    std::vector<BackgroundViewModel> backgrounds_;
};

// The white sheet: header ("Molduras" / "Confirmar") over the content, top corners rounded.
class SelectBackgroundBottomSheetView final : public sdk::View, public RovadaCore::CodeView {
public:
    static std::shared_ptr<SelectBackgroundBottomSheetView> make(std::vector<BackgroundViewModel> backgrounds,
                                                                 std::shared_ptr<ImageLoaderProtocol> loader = nullptr);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override {}
    void layoutSubviews() override;
    double preferredHeight() const { return BottomSheetHeaderView::height + contentView->preferredHeight(); }

    std::shared_ptr<BottomSheetView> bottomSheetView;
    std::shared_ptr<BottomSheetHeaderView> headerView;
    std::shared_ptr<SelectBackgroundBottomSheetContentView> contentView;
    std::vector<BackgroundViewModel> backgrounds;
};

class SelectBackgroundViewProtocol {
public:
    virtual ~SelectBackgroundViewProtocol() = default;
    virtual std::shared_ptr<SelectBackgroundViewModelDelegate> delegate() const = 0;
    virtual void setDelegate(const std::shared_ptr<SelectBackgroundViewModelDelegate>& delegate) = 0;
    virtual void reloadData() = 0;
    virtual void selectItem() = 0;
    virtual std::shared_ptr<sdk::View> asView() = 0;
};

// The dimmed area over the editor (a tap on it closes the screen) and the sheet at the bottom.
class SelectBackgroundView final : public sdk::View,
                                   public SelectBackgroundViewProtocol,
                                   public SelectBackgroundViewModelDelegate,
                                   public RovadaCore::CodeView {
public:
    static std::shared_ptr<SelectBackgroundView> make(std::vector<BackgroundViewModel> backgrounds, int selectedBackgroundIndex,
                                                      std::shared_ptr<ImageLoaderProtocol> loader = nullptr);

    std::shared_ptr<SelectBackgroundViewModelDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SelectBackgroundViewModelDelegate>& delegate) override { delegate_ = delegate; }
    void reloadData() override { bottomSheetView->contentView->reloadData(); }
    void selectItem() override { bottomSheetView->contentView->selectItem(); }
    std::shared_ptr<sdk::View> asView() override { return shared_from_this(); }

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void layoutSubviews() override;
    // The empty area's tap: closes unless the touch (in the empty area) lies on the sheet.
    void dismissBottomSheet(sdk::GestureRecognizer& recognizer);

    void didSelect(int backgroundAt) override;
    void onBottomSheetActionClicked() override;
    void onBottomSheetCloseClicked() override;
    void onDismissBottomSheet() override;

    std::shared_ptr<sdk::View> emptyView = std::make_shared<sdk::View>();
    std::shared_ptr<SelectBackgroundBottomSheetView> bottomSheetView;
    std::shared_ptr<sdk::TapGestureRecognizer> dismissRecognizer;
    std::vector<BackgroundViewModel> backgrounds;
    int selectedBackgroundIndex = 0;

private:
    std::weak_ptr<SelectBackgroundViewModelDelegate> delegate_;
    std::shared_ptr<ImageLoaderProtocol> loader_;
};

// Reports the last picked background to the editor when confirmed, then closes.
class SelectBackgroundViewController final : public sdk::ViewController, public SelectBackgroundViewModelDelegate {
public:
    static std::shared_ptr<SelectBackgroundViewController> make(std::shared_ptr<SelectBackgroundViewProtocol> view);
    explicit SelectBackgroundViewController(std::shared_ptr<SelectBackgroundViewProtocol> view)
        : customView_(std::move(view)) {}

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void didSelect(int backgroundAt) override { selectedBackgroundIndex = backgroundAt; }
    void onBottomSheetActionClicked() override;
    void onBottomSheetCloseClicked() override { dismiss(true); }
    void onDismissBottomSheet() override { dismiss(true); }

    std::weak_ptr<BackgroundsDataSourceDelegate> delegate;
    std::optional<int> selectedBackgroundIndex;
    const std::shared_ptr<SelectBackgroundViewProtocol>& customView() const { return customView_; }

private:
    std::shared_ptr<SelectBackgroundViewProtocol> customView_;
};

}  // namespace Rovada
