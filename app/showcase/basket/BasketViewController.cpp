// BasketViewController.cpp — the classic basket screen's life cycle, requests and answers.
#include "BasketViewController.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/ui/Navigation.h>

#include "Analytics/AnalyticsSingleton.h"
#include "BasketDialogs.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Models/ConsultantSingleton.h"

namespace VizShowcase {
// Drives the basket screen in a loop of request and answer: a tap arrives through a delegate
// method, the overlay goes up, the interactor is called, and one of the display methods takes the
// overlay down and shows the result. Loads follow the same path but use the shimmer in place of
// the overlay. didGoToOrder links the two, since it is set on the way to the cart and handed to
// the next load. Callbacks given to dialogs and snackbars hold the controller weakly, so they do
// nothing once it is gone.
std::int64_t sessionCycleNumber() {
    const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
    return cycle ? cycle->number : 0;
}

// A stored but empty id counts as no cart.
bool hasCartId() {
    const auto cartId = ConsultantSingleton::shared().cartId();
    return cartId && !cartId->empty();
}

// The cycle is read once, here. If the session moves to another cycle while the screen is open,
// its loads and removals still use the first one.
BasketViewController::BasketViewController() : cartRouter(VirazEdad::Router::shared().cart()), selectedCycle(sessionCycleNumber()) {}

std::shared_ptr<BasketView> BasketViewController::basketView() {
    // Built on first use, so calls that come before loadView() work too and get the same view.
    if (!basketView_) basketView_ = BasketView::make();
    return basketView_;
}

void BasketViewController::loadView() { setView(basketView()); }

void BasketViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // shared_from_this() needs a shared_ptr owning the controller, which a constructor does not
    // have yet, so this wiring waits for viewDidLoad().
    std::weak_ptr<BasketViewController> weak = std::static_pointer_cast<BasketViewController>(shared_from_this());
    BasketNavigation::configure(shared_from_this(), [weak] {
        if (auto self = weak.lock()) self->close();
    }, [weak] {
        if (auto self = weak.lock()) self->openHelp();
    });
    setupDelegates();
    setupErrorAction();
}

void BasketViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    Shimmer::startShimmer(*basketView());
    // Loads on each appearance, so coming back from the cart refreshes the basket.
    if (interactor) interactor->loadBasket(selectedCycle, didGoToOrder);
    // Cleared only after being passed on, so one trip to the cart marks one appearance: after a
    // sent order the next appearance loads with true, and the one after that with false.
    didGoToOrder = false;
}

void BasketViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Takes away the overlay that displaySentOrder() left up under the cart, once the user is back
    // on this screen.
    hideLoading();
}

void BasketViewController::setupDelegates() {
    auto self = std::static_pointer_cast<BasketViewController>(shared_from_this());
    basketView()->setBasketContextDelegate(self);
    basketView()->setBasketProductAddDelegate(self);
    // BasketView holds this delegate weakly, so the controller owning the view makes no cycle
    // here.
    basketView()->delegate = self;
}

void BasketViewController::setupErrorAction() {
    std::weak_ptr<BasketViewController> weak = std::static_pointer_cast<BasketViewController>(shared_from_this());
    errorAction = std::make_shared<BasketErrorAction>(navigationController(), cartRouter, [weak] {
        if (auto self = weak.lock()) self->hideLoading();
    });
}

// Also called when no overlay is up, as on the first appearance, so each step has to be harmless
// on a view that is not in the tree.
void BasketViewController::hideLoading() {
    auto view = basketView();
    view->progressIndicator->stopAnimating();
    view->overlayView->removeFromSuperview();
    view->progressIndicator->removeFromSuperview();
}

void BasketViewController::close() {
    if (auto navigation = navigationController()) navigation->dismiss(true);
    // Tells the owner on closing whether or not anything was changed.
    if (updateCompletion) updateCompletion();
}

void BasketViewController::openHelp() {
    // Logged for the tap itself, even if no guidance screen can then be shown.
    VirazEdad::AnalyticsProvider::shared().logEvent("click_question_mark", {{"content_name", std::string("Tutorial")}, {"flow", std::string("Showcase")}});
    if (auto guidance = VirazEdad::Router::shared().guidance()) {
        auto screen = guidance->start(0, false);
        auto navigation = navigationController();
        if (screen && navigation) navigation->present(screen, true);
    }
}

void BasketViewController::openCart(bool shouldSync) {
    // Mend: a cart that shows nothing leaves no overlay behind, as after a sent order.
    if (!openHostCart(cartRouter, navigationController(), shouldSync)) hideLoading();
    // Set whether or not the cart came up, so a synced attempt marks the next load as well.
    // Opening without a sync leaves the flag as it was.
    if (shouldSync) didGoToOrder = true;
}

void BasketViewController::reloadBasket() {
    Shimmer::startShimmer(*basketView());
    // Passes the flag on without clearing it; that is left to viewWillAppear().
    if (interactor) interactor->loadBasket(selectedCycle, didGoToOrder);
}

// Redraws the rows from what the brand blocks already hold, without a request.
void BasketViewController::reloadBrandTables() {
    basketView()->zododContext->tableView->reloadData();
    basketView()->vivoziContext->tableView->reloadData();
}

void BasketViewController::reloadAfterWarning() {
    reloadBasket();
    AnalyticsSingleton::shared().logGeneralErrorClick(ErrorAnalyticsModel{"click_error", "error bag", "calculate_price"});
}

void BasketViewController::displayBasket(const BasketModels::ViewModel& viewModel) {
    hideLoading();
    Shimmer::stopShimmer(*basketView());
    basketView()->configure(viewModel.basketSection);
}

void BasketViewController::displayBasketError(const std::string&) {
    hideLoading();
    Shimmer::stopShimmer(*basketView());
    basketView()->showError();
}

void BasketViewController::displaySentOrder(const SendBasketOrderModels::ViewModel&) {
    // The cart covers the basket while it opens, the loading overlay staying under it.
    const bool cartShown = openHostCart(cartRouter, navigationController(), true);
    // From here the next viewWillAppear() or reloadBasket() asks for the basket with the flag set.
    didGoToOrder = true;
    // Mend: when the host's cart shows nothing (no router, or a cart page it refuses to open),
    // nothing would ever take the overlay away and the basket would stay under a spinner that
    // never stops, its order long sent: it goes at once.
    if (!cartShown) hideLoading();
}

void BasketViewController::displaySendOrderError(const std::string&) {
    hideLoading();
    std::weak_ptr<BasketViewController> weak = std::static_pointer_cast<BasketViewController>(shared_from_this());
    BasketDialogs::showSendBasketToCartError(navigationController(), localizedShowcase("sendBasketToCartErrorTitle"),
                                             localizedShowcase("sendBasketToCartErrorBody"), [weak] {
                                                 // The order did not go through, so the cart opens
                                                 // without a sync and didGoToOrder keeps its value.
                                                 if (auto self = weak.lock()) self->openCart(false);
                                             });
    AnalyticsSingleton::shared().logBagErrorView("send order");
}

void BasketViewController::displayRemovedProduct(const RemoveFromBasketModels::ViewModel& viewModel) {
    hideLoading();
    // A change is shown with update(), so the event for a viewed basket is not logged again.
    basketView()->update(viewModel.basketSection);
    if (updateCompletion) updateCompletion();
    BasketSnackbar::showSuccess(localizedShowcase("basketProductRemoveSuccess"));
}

void BasketViewController::displayRemoveError(const std::string&) {
    hideLoading();
    BasketDialogs::showRemoveFromBasketError(navigationController(), localizedShowcase("removeFromBasketErrorTitle"),
                                             localizedShowcase("removeFromBasketErrorBody"));
}

void BasketViewController::displayUpdatedQuantity(const BasketSection& section) {
    hideLoading();
    basketView()->update(section);
    if (updateCompletion) updateCompletion();
    BasketSnackbar::showUpdateSuccess();
}

void BasketViewController::displayUpdateError(const std::string&) {
    hideLoading();
    // Runs before the dialog opens, so the rows behind it are already redrawn. Of the dialog's two
    // callbacks, the first fetches the basket again and does not resend the quantity, while the
    // second just redraws.
    reloadBrandTables();
    std::weak_ptr<BasketViewController> weak = std::static_pointer_cast<BasketViewController>(shared_from_this());
    BasketDialogs::showUpdateAmountError(navigationController(), localizedShowcase("updateAmountBasketErrorTitle"),
                                         localizedShowcase("updateAmountBasketErrorMessage"), [weak] {
                                             if (auto self = weak.lock()) self->reloadBasket();
                                         }, [weak] {
                                             if (auto self = weak.lock()) self->reloadBrandTables();
                                         });
}

// The protocol demands this override, but this screen shows no score.
void BasketViewController::displayProductiveScore(const std::optional<std::vector<ProductiveScoreItemViewModel>>&) {}

void BasketViewController::displayWarning(const ErrorData& warningData) {
    std::weak_ptr<BasketViewController> weak = std::static_pointer_cast<BasketViewController>(shared_from_this());
    BasketSnackbar::showWarning(warningData, [weak] {
        // The click is logged from this callback, separately from the view event logged when the
        // warning appears.
        if (auto self = weak.lock()) self->reloadAfterWarning();
    });
    AnalyticsSingleton::shared().logBagErrorView("calculate_price");
}

void BasketViewController::displaySendOrderWarning(const ErrorData& warningData) {
    std::weak_ptr<BasketViewController> weak = std::static_pointer_cast<BasketViewController>(shared_from_this());
    BasketDialogs::showExchangeInformation(navigationController(), warningData.title, BasketDialogs::cleanedExchangeMessage(warningData.message),
                                           [weak] {
                                               // Going on from the exchange notice opens the cart
                                               // with a sync, as a sent order does.
                                               if (auto self = weak.lock()) self->openCart(true);
                                           });
    VirazEdad::AnalyticsProvider::shared().logEvent("view_content", {{"content_type", std::string("modal")},
                                                                     {"content_name", std::string("exchange information")},
                                                                     {"content_group", std::string("showcase")},
                                                                     {"custom_content_group", std::string("showcase")}});
}

void BasketViewController::displayAddedProduct(const AddToBasketModels::ViewModel& viewModel) {
    hideLoading();
    // An answer without a section has nothing to draw, so it ends with the overlay gone and no
    // success message.
    if (!viewModel.basketSection) return;
    basketView()->update(*viewModel.basketSection);
    if (updateCompletion) updateCompletion();
    BasketSnackbar::showSuccess(localizedShowcase("basketProductAddSuccess"));
}

void BasketViewController::displayAddProductFailure(const AddToBasketModels::ViewModel&) {
    hideLoading();
    // A failure clears the row and reports in a snackbar, while displayAddProductError() leaves
    // the typed values alone and puts its message in the row.
    if (auto row = basketView()->productAddView) row->reset();
    BasketSnackbar::showAddProductError();
}

void BasketViewController::displayAddProductError(const AddToBasketModels::ViewModel& viewModel) {
    hideLoading();
    if (auto row = basketView()->productAddView)
        row->showError(viewModel.errorMessage && viewModel.errorMessage->text ? *viewModel.errorMessage->text : std::string());
}

void BasketViewController::productAddView(BasketProductAddView&, std::int64_t code, std::int64_t quantity) {
    // Shown before the interactor is called, so that an answer given during the call finds the
    // overlay up and can remove it.
    basketView()->showLoading();
    if (interactor) interactor->addProduct(code, quantity);
    // Without a cart nothing is sent and nothing will answer: the overlay goes at once.
    if (!hasCartId()) hideLoading();
    // Runs whatever the outcome of the add, and again from displayAddedProduct() when it succeeds.
    if (updateCompletion) updateCompletion();
}

void BasketViewController::didRequestRemove(const std::optional<BasketProduct>& product, Context context, std::int64_t index) {
    basketView()->showLoading();
    if (interactor) interactor->removeProduct(product, std::string(rawValue(context)), selectedCycle);
    // Without a product there is nothing to remove either, so the overlay is not left waiting for
    // an answer.
    if (!hasCartId() || !product) hideLoading();
    // Records the request with the line's full quantity, before the outcome is known.
    if (product) AnalyticsSingleton::shared().logRemoveFromCart(*product, index, product->quantity);
    if (presentedViewController()) dismiss(true);
}

void BasketViewController::didRequestQuantityChange(const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                                                    std::optional<Context> context) {
    basketView()->showLoading();
    if (interactor) interactor->updateQuantity(product, quantity, contextText(context));
}

// Ignores the category and the brand and just closes the basket.
void BasketViewController::didRequestCrossSellCategory(const std::string&, Context) {
    if (auto navigation = navigationController()) navigation->dismiss(true);
}

// Orders one brand's cart. The outcome comes back through displaySentOrder(),
// displaySendOrderError() or displaySendOrderWarning().
void BasketViewController::didRequestOrder(Context context) {
    basketView()->showLoading();
    if (interactor) interactor->sendOrder(std::string(rawValue(context)));
}

// The view has already put its content back before calling this, so only the load is left to do.
void BasketViewController::didTapTryAgain() { reloadBasket(); }

// The error view stays up behind the cart. On return viewWillAppear() loads again, and a
// successful load removes it.
void BasketViewController::didExceedTryAgainLimit() { openCart(false); }

}  // namespace VizShowcase
