// ProductsViewController.h — the product sticker picker: a search field and a list of product
// pictures that loads its first page at once, the next as the end comes into view, and searches
// after a pause in typing; a tap hands the product to the editor and closes the picker.
#pragma once

#include <memory>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include "Stickers.h"

namespace Rovada {

class StickerDelegate {
public:
    virtual ~StickerDelegate() = default;
    virtual void didSelectAnProduct(const ProductsCellViewModel& product) = 0;
    virtual void handleStickerGenericError() = 0;
    virtual void handleStickerNoInternetError() = 0;
};

class ProductsViewController final : public sdk::ViewController,
                                     public ProductViewModelDelegate,
                                     public sdk::TableViewDataSource,
                                     public sdk::TableViewDelegate {
public:
    ProductsViewController(std::shared_ptr<ProductViewModel> viewModel, std::shared_ptr<HasToggleSettings> dependencies)
        : viewModel_(std::move(viewModel)), dependencies_(std::move(dependencies)) {}
    std::weak_ptr<StickerDelegate> delegate;

    void viewDidLoad() override;
    void didButtonExit() { dismiss(true); }
    void didButtonTryAgain() { viewModel_->tryAgainClicked(); }
    void didSelectAnProduct(const ProductsCellViewModel& product);

    void didGetSticker(const std::vector<ProductsCellViewModel>& stickers) override;
    void startLoading() override { activityIndicator_->startAnimating(); }
    void stopLoading() override;
    void handleStickerNoInternetError() override;
    void handleStickerGenericError() override;
    void showErrorMessage(const std::string& title, const std::string& message) override;
    void hideErrorMessage() override;
    void showTryAgainButton() override;
    void hideTryAgainButton() override { tryAgainButton_->setHidden(true); }

    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(cells_.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath& indexPath) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;

    const std::shared_ptr<sdk::TextField>& searchTextField() const { return searchTextField_; }
    const std::shared_ptr<sdk::TableView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<sdk::Label>& messageTitleLabel() const { return messageTitleLabel_; }
    const std::shared_ptr<sdk::Button>& tryAgainButton() const { return tryAgainButton_; }
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicator() const { return activityIndicator_; }
    const std::vector<ProductsCellViewModel>& cellViewModels() const { return cells_; }

private:
    void onMain(std::function<void(ProductsViewController&)> work);
    std::shared_ptr<ProductViewModel> viewModel_;
    std::shared_ptr<HasToggleSettings> dependencies_;
    std::vector<ProductsCellViewModel> cells_;
    std::shared_ptr<sdk::TextField> searchTextField_;
    std::shared_ptr<sdk::TableView> collectionView_;
    std::shared_ptr<sdk::Button> backButton_, tryAgainButton_;
    std::shared_ptr<sdk::Label> messageTitleLabel_, messageLabel_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator_;
};

struct ProductsFactory {
    // The text search when "md_search_sticker_text" is on, the product-code search otherwise.
    static std::shared_ptr<ProductsViewController> make(std::shared_ptr<StickerDelegate> delegate,
                                                        std::shared_ptr<DependencyContainer> dependencies = nullptr);
};

}  // namespace Rovada
