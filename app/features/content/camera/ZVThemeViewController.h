// ZVThemeViewController.h — the camera's strip of frames: square thumbs scrolling sideways,
// the chosen one framed in white; the camera embeds it over its bottom band.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Lists.h>

#include "features/content/camera/ZVThemeViewModel.h"
#include "platform/uikit/CellBinding.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVThemeCollectionViewCell final : public sdk::CollectionViewCell, public Loadable<ZVThemeCellViewModel> {
public:
    static constexpr const char* identifier = "ZVThemeCollectionViewCell";
    static constexpr double cornerRadius = 10;
    explicit ZVThemeCollectionViewCell(std::string reuseIdentifier = identifier);
    // Registers the cell under its identifier.
    static void registerIn(sdk::CollectionView& view);
    std::shared_ptr<sdk::ImageView> themeImageView;
    std::weak_ptr<ZVThemeCellViewModel> viewModel;
    void load(const std::shared_ptr<ZVThemeCellViewModel>& viewModel) override;
    void layoutSubviews() override;
    void prepareForReuse() override;

private:
    void setThemeImageView(std::shared_ptr<sdk::ImageView> imageView);
};

class ZVThemeViewController final : public ZVViewController,
                                    public sdk::CollectionViewDataSource,
                                    public sdk::CollectionViewDelegate,
                                    public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr std::string_view kStoryboardName = "Shareable";
    static constexpr double itemSide = 68;

    std::shared_ptr<sdk::CollectionView> collectionView();
    // The base view model when it is a theme view model, otherwise a new one without a closure.
    std::shared_ptr<ZVThemeViewModel> viewModel();

    void viewDidLoad() override;

    int numberOfItemsInSection(sdk::CollectionView&, int) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;

private:
    std::shared_ptr<sdk::CollectionView> collectionView_;
    std::shared_ptr<ZVThemeViewModel> viewModel_;
};

}  // namespace Zadovov
