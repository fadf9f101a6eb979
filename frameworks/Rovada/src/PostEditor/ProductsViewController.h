// ProductsViewController.h — the product sticker picker: over a blurred, darkened backdrop a back
// button, a search field and a grid of product pictures that loads its first page at once, the
// next as the end comes into view, and searches after a pause in typing; a tap hands the product
// to the editor and closes the picker.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>

#include "Stickers.h"

namespace Rovada {

class StickerDelegate {
public:
    virtual ~StickerDelegate() = default;
    virtual void didSelectAnProduct(const ProductsCellViewModel& product) = 0;
    virtual void handleStickerGenericError() = 0;
    virtual void handleStickerNoInternetError() = 0;
};

// A backdrop that blurs what lies behind it; drawn here as a pale veil of its style.
class BlurEffectView final : public sdk::View {
public:
    enum class Style { light, dark };
    explicit BlurEffectView(Style style);
    Style style() const { return style_; }
    std::vector<std::string> describedStates() const override;

private:
    Style style_;
};

// One product picture of the grid, with its indicator while the picture downloads.
class ProductCell final : public sdk::CollectionViewCell {
public:
    // A cell with its picture and indicator in place.
    static std::shared_ptr<ProductCell> make(const std::string& reuseIdentifier);
    explicit ProductCell(std::string reuseIdentifier = {});
    void configureWith(const ProductsCellViewModel& viewModel);
    void prepareForReuse() override;

    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<sdk::ImageView> stickerView;

private:
    void buildViewHierarchy();
    void setupConstraints();
    void setupAdditionalConfiguration();
    RovadaCore::TaskHandle task_;
};

class ProductsDataSourceDelegate {
public:
    virtual ~ProductsDataSourceDelegate() = default;
    virtual void didSelectAnProduct(const ProductsCellViewModel& product) = 0;
};

// Source and flow-layout answers of the grid: 104-point squares, 16 points above the section;
// the end of the grid asks for the next page.
class ProductsDataSource final : public sdk::CollectionViewDataSource,
                                 public sdk::CollectionViewDelegate,
                                 public sdk::CollectionViewDelegateFlowLayout,
                                 public std::enable_shared_from_this<ProductsDataSource> {
public:
    static constexpr std::string_view productID = "productID";
    static std::shared_ptr<ProductsDataSource> make(const std::shared_ptr<sdk::CollectionView>& collectionView,
                                                    std::shared_ptr<ProductViewModel> viewModel);
    explicit ProductsDataSource(std::shared_ptr<ProductViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

    void setCellViewModels(std::vector<ProductsCellViewModel> cellViewModels) { cellViewModels_ = std::move(cellViewModels); }
    const std::vector<ProductsCellViewModel>& cellViewModels() const { return cellViewModels_; }
    void registerIn(sdk::CollectionView& collectionView);
    std::weak_ptr<ProductsDataSourceDelegate> delegate;

    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(cellViewModels_.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::CollectionView&, const std::shared_ptr<sdk::CollectionViewCell>&,
                         const sdk::IndexPath& indexPath) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override { return sdk::Size{104, 104}; }
    std::optional<sdk::EdgeInsets> insetForSectionAt(sdk::CollectionView&, int) override {
        return sdk::EdgeInsets{16, 0, 0, 0};
    }

private:
    std::vector<ProductsCellViewModel> cellViewModels_;
    std::shared_ptr<ProductViewModel> viewModel_;
};

class ProductsViewController final : public sdk::ViewController,
                                     public ProductViewModelDelegate,
                                     public ProductsDataSourceDelegate,
                                     public sdk::TextFieldDelegate {
public:
    static constexpr std::string_view tryAgainTitle = "Tentar novamente";
    static constexpr std::string_view errorImageName = "IllustrationLinedSad";

    // Builds every view and wires itself as the view model's view and the data source's delegate.
    static std::shared_ptr<ProductsViewController> make(std::shared_ptr<ProductViewModel> viewModel,
                                                        std::shared_ptr<DependencyContainer> dependencies);
    ProductsViewController(std::shared_ptr<ProductViewModel> viewModel, std::shared_ptr<DependencyContainer> dependencies);
    std::weak_ptr<StickerDelegate> delegate;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void didButtonExit() { dismiss(true); }
    void didButtonTryAgain() { viewModel_->tryAgainClicked(); }
    void didSelectAnProduct(const ProductsCellViewModel& product) override;

    void didGetSticker(const std::vector<ProductsCellViewModel>& stickers) override;
    void startLoading() override { activityIndicator_->startAnimating(); }
    void stopLoading() override;
    void handleStickerNoInternetError() override;
    void handleStickerGenericError() override;
    void showErrorMessage(const std::string& title, const std::string& message) override;
    void hideErrorMessage() override;
    void showTryAgainButton() override;
    void hideTryAgainButton() override { tryAgainButton_->setHidden(true); }

    // With free-text search every change goes in; with code search a deletion goes in, a text
    // without a digit does not, and the field keeps to six characters.
    bool shouldChangeCharactersIn(sdk::TextField& field, sdk::Range range, const std::string& replacement) override;
    bool textFieldShouldReturn(sdk::TextField& field) override;

    const std::shared_ptr<BlurEffectView>& blurEffectView() const { return blurEffectView_; }
    const std::shared_ptr<VizDS::ui::VizIconButton>& backButton() const { return backButton_; }
    const std::shared_ptr<sdk::View>& searchBackgroundView() const { return searchBackgroundView_; }
    const std::shared_ptr<VizDS::ui::IconView>& searchIcon() const { return searchIcon_; }
    const std::shared_ptr<sdk::TextField>& searchTextField();
    const std::shared_ptr<sdk::View>& dividerLineView() const { return dividerLineView_; }
    const std::shared_ptr<sdk::CollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<sdk::ImageView>& imageViewError();
    const std::shared_ptr<sdk::Label>& messageTitleLabel() const { return messageTitleLabel_; }
    const std::shared_ptr<sdk::Label>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<VizDS::ui::VizButton>& tryAgainButton() const { return tryAgainButton_; }
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicator() const { return activityIndicator_; }
    const std::vector<ProductsCellViewModel>& cellViewModels() const { return dataSource_->cellViewModels(); }

private:
    void buildViewHierarchy();
    void setupConstraints();
    void setupAdditionalConfiguration();
    bool isFreeTextSearch() const;
    void onMain(std::function<void(ProductsViewController&)> work);

    std::shared_ptr<ProductsDataSource> dataSource_;
    std::shared_ptr<ProductViewModel> viewModel_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<sdk::CollectionView> collectionView_;
    std::shared_ptr<sdk::View> dividerLineView_;
    std::shared_ptr<VizDS::ui::VizIconButton> backButton_;
    std::shared_ptr<sdk::View> searchBackgroundView_;
    std::shared_ptr<VizDS::ui::IconView> searchIcon_;
    std::shared_ptr<sdk::TextField> searchTextField_;
    std::shared_ptr<BlurEffectView> blurEffectView_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator_;
    std::shared_ptr<sdk::ImageView> imageViewError_;
    std::shared_ptr<sdk::Label> messageTitleLabel_, messageLabel_;
    std::shared_ptr<VizDS::ui::VizButton> tryAgainButton_;
    std::vector<std::shared_ptr<sdk::Constraint>> constraints_;
};

struct ProductsFactory {
    // The text search when "md_search_sticker_text" is on, the product-code search otherwise.
    static std::shared_ptr<ProductsViewController> make(std::shared_ptr<StickerDelegate> delegate,
                                                        std::shared_ptr<DependencyContainer> dependencies = nullptr);
};

}  // namespace Rovada
