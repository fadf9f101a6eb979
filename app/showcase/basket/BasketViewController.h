// BasketViewController.h — the classic basket screen: one block per brand, sending the
// consultant's requests to the basket interactor and showing its answers, dialogs and
// snackbars, and opening the host's cart.
#pragma once

#include <functional>
#include <memory>

#include <VirazEdad/Router.h>

#include "BasketInteractor.h"
#include "BasketPresenter.h"
#include "BasketView.h"

namespace VizShowcase {

// Acts as delegate to the view it owns and as the receiver of the presenter's answers, so a
// request leaves through one group of overrides and comes back through another. It must be owned
// by a shared_ptr before viewDidLoad(), where it hands itself to the view and builds its weak
// callbacks. The router and the cycle are fixed at construction, while the view is made on demand.
class BasketViewController final : public BaseViewController,
                                   public BasketViewControllerProtocol,
                                   public BasketProductAddDelegate,
                                   public BasketContextViewDelegate,
                                   public BasketViewDelegate {
public:
    BasketViewController();

    // Optional. It tells the owner that the basket may have changed: after a successful add,
    // removal or quantity change, when an add is requested, and on closing.
    std::function<void()> updateCompletion;
    const std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter;
    const std::int64_t selectedCycle;
    // True from a synced opening of the cart until the next viewWillAppear() has passed it to the
    // interactor.
    bool didGoToOrder = false;
    // Never null: the first call creates the view and later calls return the same one.
    std::shared_ptr<BasketView> basketView();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void hideLoading();
    void close();
    void openHelp();
    // shouldSync is true when an order leads to the cart, and false when the cart is just a way
    // out after an error.
    void openCart(bool shouldSync);
    void reloadBasket();
    void reloadBrandTables();
    // For the warning snackbar's action: a plain reload plus the click event.
    void reloadAfterWarning();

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
    // For a failed add that is reported outside the add-by-code row; displayAddProductError() is
    // for one whose message belongs in it.
    void displayAddProductFailure(const AddToBasketModels::ViewModel& viewModel) override;
    void displayAddProductError(const AddToBasketModels::ViewModel& viewModel) override;

    void productAddView(BasketProductAddView& view, std::int64_t code, std::int64_t quantity) override;
    void didRequestRemove(const std::optional<BasketProduct>& product, Context context, std::int64_t index) override;
    void didRequestQuantityChange(const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                                  std::optional<Context> context) override;
    void didRequestCrossSellCategory(const std::string& category, Context context) override;
    void didRequestOrder(Context context) override;
    void didTapTryAgain() override;
    void didExceedTryAgainLimit() override;

private:
    // Both setup methods run from viewDidLoad() and not from the constructor, since they need
    // shared_from_this().
    void setupDelegates();
    void setupErrorAction();
    // Null until basketView() is first called, so go through that accessor even inside the class.
    std::shared_ptr<BasketView> basketView_;
};

// The cycle the basket screens start with: the session's current one, 0 without one.
std::int64_t sessionCycleNumber();
// Whether the consultant has a cart on the gateway, without which adds and removals go nowhere.
bool hasCartId();

}  // namespace VizShowcase
