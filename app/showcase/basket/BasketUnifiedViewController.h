// BasketUnifiedViewController.h — the unified basket screen: both brands' carts on one screen,
// one order for both, the order points, and the same requests and answers as the classic one.
#pragma once

#include <functional>
#include <memory>

#include <VirazEdad/Router.h>

#include "BasketInteractor.h"
#include "BasketPresenter.h"
#include "BasketUnifiedView.h"

namespace VizShowcase {

// Puts a single screen between the basket's views and its interactor. The view delegates'
// overrides take in taps, typed codes and changed quantities, and the display overrides take in
// the answers, a success and its failures arriving through separate methods. The cart router and
// the cycle are const, so they stay as they were at construction, while didGoToOrder changes as
// the screen is used.
class BasketUnifiedViewController final : public BaseViewController,
                                          public BasketViewControllerProtocol,
                                          public BasketUnifiedViewDelegate,
                                          public BasketContextCellDelegate,
                                          public BasketProductAddDelegate {
public:
    BasketUnifiedViewController();

    const std::string unifiedContext{unifiedBasketContext};
    // Empty until an owner sets it. Calling an empty std::function throws, so test it before each
    // call.
    std::function<void()> updateCompletion;
    const std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter;
    const std::int64_t selectedCycle;
    bool didGoToOrder = false;
    std::shared_ptr<BasketUnifiedView> basketUnifiedView();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void reloadBasket();
    void hideLoading();
    void close();
    void openHelp();
    void openCart(bool shouldSync);

    void displayBasket(const BasketModels::ViewModel& viewModel) override;
    void displayBasketError(const std::string& message) override;
    void displaySentOrder(const SendBasketOrderModels::ViewModel& viewModel) override;
    void displaySendOrderError(const std::string& message) override;
    void displayRemovedProduct(const RemoveFromBasketModels::ViewModel& viewModel) override;
    void displayRemoveError(const std::string& message) override;
    void displayUpdatedQuantity(const BasketSection& section) override;
    void displayUpdateError(const std::string& message) override;
    void displayProductiveScore(const std::optional<std::vector<ProductiveScoreItemViewModel>>& items) override;
    void displayWarning(const ErrorData& warningData) override;
    void displaySendOrderWarning(const ErrorData& warningData) override;
    void displayAddedProduct(const AddToBasketModels::ViewModel& viewModel) override;
    void displayAddProductFailure(const AddToBasketModels::ViewModel& viewModel) override;
    void displayAddProductError(const AddToBasketModels::ViewModel& viewModel) override;

    void retryLoading() override;
    // The delegate's tap, which says nothing about syncing. It is a separate overload from
    // openCart(bool), and giving that one a default argument would make a plain openCart() call
    // ambiguous.
    void openCart() override;
    void openOffers(const std::string& category, Context context) override;
    void sendOrder() override;
    // Both product and context can be absent, so neither may be read without a test.
    void didTapRemove(BasketContextCell& cell, const std::optional<BasketProduct>& product, std::int64_t index,
                      std::optional<Context> context) override;
    void didChangeQuantity(BasketContextCell& cell, const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                           std::optional<Context> context) override;
    void productAddView(BasketProductAddView& view, std::int64_t code, std::int64_t quantity) override;

private:
    void setupErrorAction();
    // Code outside the class reaches the view through basketUnifiedView().
    std::shared_ptr<BasketUnifiedView> view_;
};

}  // namespace VizShowcase
