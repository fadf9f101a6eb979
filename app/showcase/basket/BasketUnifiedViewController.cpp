// BasketUnifiedViewController.cpp — the unified basket screen's life cycle, requests and answers.
#include "BasketUnifiedViewController.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <sdk/ui/Navigation.h>

#include "Analytics/AnalyticsSingleton.h"
#include "BasketDialogs.h"
#include "State/LinkSingleton.h"
#include "BasketViewController.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"

namespace VizShowcase {
// Runs the basket screen as a loop between one view and an interactor: view callbacks put up a
// progress overlay and send a request, and the display methods take the answer, clear the overlay
// and redraw. Loading works apart from this, with a shimmering skeleton in place of the content.
// The flag didGoToOrder links two visits to the screen: it is raised on the way to the host's cart
// and handed to the next load. Code that adds a request must make sure that some path ends in
// hideLoading, or the overlay stays.
BasketUnifiedViewController::BasketUnifiedViewController()
    : cartRouter(VirazEdad::Router::shared().cart()), selectedCycle(sessionCycleNumber()) {}

// Builds the view on first use and keeps it, so loadView, the delegate wiring and the display
// methods share one instance, whichever asks first.
std::shared_ptr<BasketUnifiedView> BasketUnifiedViewController::basketUnifiedView() {
    if (!view_) view_ = BasketUnifiedView::make();
    return view_;
}

void BasketUnifiedViewController::loadView() { setView(basketUnifiedView()); }

void BasketUnifiedViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = std::static_pointer_cast<BasketUnifiedViewController>(shared_from_this());
    // The navigation closures hold the screen weakly: they can outlive it without keeping it
    // alive, and do nothing once it is gone.
    std::weak_ptr<BasketUnifiedViewController> weak = self;
    BasketNavigation::configure(self, [weak] {
        if (auto screen = weak.lock()) screen->close();
    }, [weak] {
        if (auto screen = weak.lock()) screen->openHelp();
    });
    auto view = basketUnifiedView();
    // The view stores its delegates as weak pointers, so handing it this controller, which owns
    // the view, makes no ownership cycle. They are set before the first load, which viewWillAppear
    // starts.
    view->contextCellDelegate = self;
    view->setBasketProductAddDelegate(self);
    view->delegate = self;
    setupErrorAction();
}

void BasketUnifiedViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The order matters: reloadBasket reads didGoToOrder, and only then is it cleared. After an
    // order is sent the flag is true, so the next appearance loads with true, and a retry after
    // that loads with false.
    reloadBasket();
    didGoToOrder = false;
}

void BasketUnifiedViewController::reloadBasket() {
    auto view = basketUnifiedView();
    // The skeleton replaces the content before the request goes out, so an answer that arrives
    // inside loadBasket still finds it up and can take it down.
    view->contentStackView->setHidden(true);
    view->skeletonView->setHidden(false);
    Shimmer::startShimmer(*view->skeletonView);
    if (interactor) interactor->loadBasket(selectedCycle, didGoToOrder);
}

void BasketUnifiedViewController::setupErrorAction() {
    // shared_from_this needs a shared_ptr that already owns the controller, so this runs from
    // viewDidLoad and could not move to the constructor.
    std::weak_ptr<BasketUnifiedViewController> weak = std::static_pointer_cast<BasketUnifiedViewController>(shared_from_this());
    errorAction = std::make_shared<BasketErrorAction>(navigationController(), cartRouter, [weak] {
        if (auto screen = weak.lock()) screen->hideLoading();
    });
}

// Undoes showProgress. It is also called after plain loads, which show the skeleton and not the
// overlay.
void BasketUnifiedViewController::hideLoading() {
    auto view = basketUnifiedView();
    view->progressIndicator->stopAnimating();
    view->overlayView->removeFromSuperview();
    view->progressIndicator->removeFromSuperview();
}

void BasketUnifiedViewController::close() {
    if (auto navigation = navigationController()) navigation->dismiss(true);
    // Runs on every close, whether or not the basket changed, so the callback can't take it as a
    // sign of a change.
    if (updateCompletion) updateCompletion();
}

void BasketUnifiedViewController::openHelp() {
    // The tap is logged before the guidance lookup, so it counts even when no tutorial can be
    // presented.
    VirazEdad::AnalyticsProvider::shared().logEvent("click_question_mark", {{"content_name", std::string("Tutorial")}, {"flow", std::string("Showcase")}});
    if (auto guidance = VirazEdad::Router::shared().guidance()) {
        auto screen = guidance->start(0, false);
        auto navigation = navigationController();
        if (screen && navigation) navigation->present(screen, true);
    }
}

void BasketUnifiedViewController::openCart(bool shouldSync) {
    // Mend: when the host's cart shows nothing, the overlay the exchange notice left would stay
    // with its spinner over a basket whose order is sent: it goes at once.
    if (!openHostCart(cartRouter, navigationController(), shouldSync)) hideLoading();
    // Only a synced opening marks the next load as a return from ordering; opening the cart just
    // to look at it leaves the flag alone.
    if (shouldSync) didGoToOrder = true;
}

void BasketUnifiedViewController::displayBasket(const BasketModels::ViewModel& viewModel) {
    hideLoading();
    auto view = basketUnifiedView();
    view->contentStackView->setHidden(false);
    view->skeletonView->setHidden(true);
    Shimmer::stopShimmer(*view->skeletonView);
    view->display(viewModel.basketSection);
}

void BasketUnifiedViewController::displayBasketError(const std::string&) {
    hideLoading();
    auto view = basketUnifiedView();
    view->skeletonView->setHidden(true);
    Shimmer::stopShimmer(*view->skeletonView);
    view->contentStackView->setHidden(true);
    view->errorStackView->setHidden(false);
    VirazEdad::AnalyticsProvider::shared().logEvent(
        "view_content", {{"content_type", std::string("view_error")}, {"category", std::string("error bag")}, {"label", std::string("load_cart")}});
}

void BasketUnifiedViewController::displaySentOrder(const SendBasketOrderModels::ViewModel&) {
    hideLoading();
    openHostCart(cartRouter, navigationController(), true);
    // Read by the reload in the next viewWillAppear, which then clears it.
    didGoToOrder = true;
}

void BasketUnifiedViewController::displaySendOrderError(const std::string&) {
    hideLoading();
    std::weak_ptr<BasketUnifiedViewController> weak = std::static_pointer_cast<BasketUnifiedViewController>(shared_from_this());
    BasketDialogs::showSendBasketToCartError(navigationController(), localizedShowcase("sendBasketToCartErrorTitle"),
                                             localizedShowcase("sendBasketToCartErrorBody"), [weak] {
                                                 // Passes false because the order was not sent: the
                                                 // cart opens without a sync and didGoToOrder stays
                                                 // as it was.
                                                 if (auto screen = weak.lock()) screen->openCart(false);
                                             });
    AnalyticsSingleton::shared().logSendOrderErrorView();
}

void BasketUnifiedViewController::displayRemovedProduct(const RemoveFromBasketModels::ViewModel& viewModel) {
    hideLoading();
    basketUnifiedView()->display(viewModel.basketSection);
    // Called after the view has the new section, and only on success; displayRemoveError leaves
    // both the view and the callback alone.
    if (updateCompletion) updateCompletion();
    BasketSnackbar::showSuccess(localizedShowcase("basketProductRemoveSuccess"));
}

void BasketUnifiedViewController::displayRemoveError(const std::string&) {
    hideLoading();
    BasketDialogs::showRemoveFromBasketError(navigationController(), localizedShowcase("removeFromBasketErrorTitle"),
                                             localizedShowcase("removeFromBasketErrorBody"));
}

void BasketUnifiedViewController::displayUpdatedQuantity(const BasketSection& section) {
    hideLoading();
    basketUnifiedView()->display(section);
    if (updateCompletion) updateCompletion();
    BasketSnackbar::showUpdateSuccess();
}

void BasketUnifiedViewController::displayUpdateError(const std::string&) {
    hideLoading();
    // The view's section was not replaced, so reloading the table rebuilds the cells from the
    // basket as it was before the attempted change.
    basketUnifiedView()->productsTableView->reloadData();
    std::weak_ptr<BasketUnifiedViewController> weak = std::static_pointer_cast<BasketUnifiedViewController>(shared_from_this());
    BasketDialogs::showUpdateAmountError(navigationController(), localizedShowcase("updateAmountBasketErrorTitle"),
                                         localizedShowcase("updateAmountBasketErrorMessage"), [weak] {
                                             // One dialog action fetches the basket again; the
                                             // other only redraws the table from what the view
                                             // already holds.
                                             if (auto screen = weak.lock()) screen->reloadBasket();
                                         }, [weak] {
                                             if (auto screen = weak.lock()) screen->basketUnifiedView()->productsTableView->reloadData();
                                         });
}

void BasketUnifiedViewController::displayProductiveScore(const std::optional<std::vector<ProductiveScoreItemViewModel>>& items) {
    auto view = basketUnifiedView();
    // updateProductiveScore takes no argument, so the field has to be set first. With no items the
    // section is still present, but holds an empty optional.
    view->productiveScoreSection = ProductiveScoreViewModel{items};
    view->updateProductiveScore();
}

void BasketUnifiedViewController::displayWarning(const ErrorData& warningData) {
    std::weak_ptr<BasketUnifiedViewController> weak = std::static_pointer_cast<BasketUnifiedViewController>(shared_from_this());
    BasketSnackbar::showWarning(warningData, [weak] {
        if (auto screen = weak.lock()) screen->reloadBasket();
    });
}

void BasketUnifiedViewController::displaySendOrderWarning(const ErrorData& warningData) {
    std::weak_ptr<BasketUnifiedViewController> weak = std::static_pointer_cast<BasketUnifiedViewController>(shared_from_this());
    BasketDialogs::showExchangeInformation(navigationController(), warningData.title, BasketDialogs::cleanedExchangeMessage(warningData.message),
                                           [weak] {
                                               // The sync happens only once the user acts on the
                                               // notice. The overlay from sendOrder stays up behind
                                               // it until then, as nothing here hides it.
                                               if (auto screen = weak.lock()) screen->openCart(true);
                                           });
}

void BasketUnifiedViewController::displayAddedProduct(const AddToBasketModels::ViewModel& viewModel) {
    hideLoading();
    // An answer without a section only clears the overlay: the row keeps its input and no success
    // is shown.
    if (!viewModel.basketSection) return;
    auto view = basketUnifiedView();
    view->display(*viewModel.basketSection);
    // The row is null while adding by code is off, hence the check here and in the two failure
    // methods.
    if (view->productAddView) view->productAddView->reset();
    if (updateCompletion) updateCompletion();
    BasketSnackbar::showSuccess(localizedShowcase("basketProductAddSuccess"));
    // An answer without a score leaves the one on display untouched.
    if (viewModel.productiveScore) {
        view->productiveScoreSection = viewModel.productiveScore;
        view->updateProductiveScore();
    }
}

void BasketUnifiedViewController::displayAddProductFailure(const AddToBasketModels::ViewModel&) {
    hideLoading();
    // Here the row is cleared and the message goes to a snackbar, whereas displayAddProductError
    // keeps the row and shows the text in it, using an empty string when the answer has none.
    if (auto row = basketUnifiedView()->productAddView) row->reset();
    BasketSnackbar::showAddProductError();
}

void BasketUnifiedViewController::displayAddProductError(const AddToBasketModels::ViewModel& viewModel) {
    hideLoading();
    if (auto row = basketUnifiedView()->productAddView)
        row->showError(viewModel.errorMessage && viewModel.errorMessage->text ? *viewModel.errorMessage->text : std::string());
}

void BasketUnifiedViewController::retryLoading() { reloadBasket(); }

void BasketUnifiedViewController::openCart() { openCart(false); }

void BasketUnifiedViewController::openOffers(const std::string& category, Context context) {
    // The pending link is stored before the dismissal starts, so it is already in place for any
    // code that runs as the screen goes away.
    LinkSingleton::shared().setPending(LinkSingleton::Kind::popover, category, context);
    if (auto navigation = navigationController()) navigation->dismiss(true);
}

void BasketUnifiedViewController::sendOrder() {
    // The overlay goes up before the request, here and in the handlers below; the other way round,
    // an answer given inside the call would hide nothing and the overlay would then stay.
    basketUnifiedView()->showProgress();
    if (interactor) interactor->sendOrder(unifiedContext);
}

void BasketUnifiedViewController::didTapRemove(BasketContextCell&, const std::optional<BasketProduct>& product, std::int64_t index,
                                               std::optional<Context> context) {
    basketUnifiedView()->showProgress();
    if (interactor) interactor->removeProduct(product, contextText(context), sessionCycleNumber());
    // Without a cart or a line nothing is sent and nothing will answer: the overlay goes at once.
    if (!hasCartId() || !product) hideLoading();
    // Logged at the tap, not on the answer, so removals that later fail are counted too.
    if (product) AnalyticsSingleton::shared().logRemoveFromCartBagList(*product, index, product->quantity);
}

void BasketUnifiedViewController::didChangeQuantity(BasketContextCell&, const std::optional<BasketProduct>& product,
                                                    std::optional<std::int64_t> quantity, std::optional<Context> context) {
    basketUnifiedView()->showProgress();
    if (interactor) interactor->updateQuantity(product, quantity, contextText(context));
}

void BasketUnifiedViewController::productAddView(BasketProductAddView&, std::int64_t code, std::int64_t quantity) {
    basketUnifiedView()->showProgress();
    if (interactor) interactor->addProduct(code, quantity);
    if (!hasCartId()) hideLoading();
    // Runs as soon as the request is made and again in displayAddedProduct, so the callback must
    // cope with two calls for one added product.
    if (updateCompletion) updateCompletion();
}

}  // namespace VizShowcase
