// CheckoutScene.cpp — running the checkout and routing its outcome.
#include "CheckoutScene.h"

namespace Tabulo {

CheckoutViewModel::CheckoutViewModel(std::shared_ptr<Executable> checkoutWorker,
                                     std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager)
    : checkoutWorker_(std::move(checkoutWorker)), analyticsManager_(std::move(analyticsManager)) {}

void CheckoutViewModel::didStartCheckout() {
    if (auto d = delegate.lock()) d->startLoading();
}

void CheckoutViewModel::didCheckout(const CheckoutResult& result) {
    if (auto d = delegate.lock()) d->stopLoading();
    if (result.checkoutResponse) {
        showFeedback(*result.checkoutResponse, result.httpStatusCode);
    } else if (result.error) {
        showGenericError();
    }
}

void CheckoutViewModel::showFeedback(const CheckoutResponse& response, std::int64_t httpStatusCode) {
    switch (response.message) {
        case CheckoutResponseMessage::cartSubmittedSuccess:
            if (auto d = delegate.lock()) d->showAllProductsAdded(response);
            return;
        case CheckoutResponseMessage::cartSubmittedPartialSuccess:
            if (auto d = delegate.lock()) d->showProductsPartiallyAdded(response);
            return;
        case CheckoutResponseMessage::cartSubmittedError:
            if (httpStatusCode == 422) {
                if (auto d = delegate.lock()) d->showNoProductAdded(response);
            } else {
                showGenericError();
            }
            return;
    }
}

void CheckoutViewModel::showGenericError() {
    analyticsManager_->track(CheckoutAnalyticsScreen());
    DialogPresenter presenter{Localization::whoopsWeHadAProblem(), Localization::weAreExperiencingInstability(),
                              Localization::update()};
    auto d = delegate.lock();
    if (!d) return;
    std::weak_ptr<CheckoutViewModel> weak = weak_from_this();
    auto toDelegate = [weak](void (CheckoutViewModelDelegate::*call)()) {
        return [weak, call] {
            auto self = weak.lock();
            if (!self) return;
            if (auto screen = self->delegate.lock()) ((*screen).*call)();
        };
    };
    d->showDialog(presenter, toDelegate(&CheckoutViewModelDelegate::tryAgain),
                  toDelegate(&CheckoutViewModelDelegate::goToHomeScreen),
                  toDelegate(&CheckoutViewModelDelegate::goToHomeScreen));
}

CheckoutRouter::CheckoutRouter(std::shared_ptr<const AllProductsAddedCreating> all,
                               std::shared_ptr<const ProductsPartiallyAddedCreating> partially,
                               std::shared_ptr<const NoProductAddedCreating> none)
    : allProductsAddedFactory_(std::move(all)), productsPartiallyAddedFactory_(std::move(partially)),
      noProductAddedFactory_(std::move(none)) {}

namespace {
std::string cycleText(const CheckoutResponse& response) {
    return response.consultant.cycle ? Cycle::onlyCode(*response.consultant.cycle) : std::string();
}
void pushHidingBack(const ViewController& from, const std::shared_ptr<sdk::ViewController>& screen) {
    screen->navigationItem().hidesBackButton = true;
    from.push(screen);
}
}  // namespace

void CheckoutRouter::showAllProductsAdded(const ViewController& from, const CheckoutResponse& r) const {
    pushHidingBack(from, allProductsAddedFactory_->createViewController(AllProductsAddedFactoryInput(
                             cycleText(r), r.summary.addedPoints, r.summary.addedProducts, r.products)));
}

void CheckoutRouter::showProductsPartiallyAdded(const ViewController& from, const CheckoutResponse& r) const {
    pushHidingBack(from, productsPartiallyAddedFactory_->createViewController(ProductsPartiallyAddedFactoryInput(
                             cycleText(r), r.summary.addedPoints, r.summary.addedProducts, r.summary.errorProducts,
                             r.products, r.products)));
}

void CheckoutRouter::showNoProductAdded(const ViewController& from, const CheckoutResponse& r) const {
    pushHidingBack(from, noProductAddedFactory_->createViewController(
                             NoProductAddedFactoryInput(cycleText(r), r.summary.errorProducts, r.products)));
}

CheckoutViewController::CheckoutViewController(std::shared_ptr<CheckoutViewModeling> viewModel,
                                               std::shared_ptr<const CheckoutRoutering> router,
                                               std::shared_ptr<const ViewControllerWrapperCreating> wrapperFactory,
                                               std::shared_ptr<const DialogCreating> dialogFactory,
                                               std::weak_ptr<NotebookNavigationDelegate> navigationDelegate)
    : viewModel_(std::move(viewModel)), router_(std::move(router)), wrapperFactory_(std::move(wrapperFactory)),
      dialogFactory_(std::move(dialogFactory)), navigationDelegate_(std::move(navigationDelegate)) {}

const std::shared_ptr<LoadingView>& CheckoutViewController::loadingView() {
    if (!loadingView_) loadingView_ = std::make_shared<LoadingView>(std::make_shared<Colors>(), std::make_shared<Sizer>());
    return loadingView_;
}

void CheckoutViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->setBackgroundColor(VizDS::VizColors::background());
    viewModel_->checkout();
}

void CheckoutViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    navigationItem().title = Localization::checkout();
}

void CheckoutViewController::startLoading() {
    auto loading = loadingView();
    view()->addSubview(loading);
    pinEdges(loading, view());
    loading->startLoading();
}

void CheckoutViewController::stopLoading() {
    loadingView()->stopLoading();
    loadingView_->removeFromSuperview();
}

void CheckoutViewController::showAllProductsAdded(const CheckoutResponse& response) {
    router_->showAllProductsAdded(wrapperFactory_->make(shared_from_this()), response);
}

void CheckoutViewController::showProductsPartiallyAdded(const CheckoutResponse& response) {
    router_->showProductsPartiallyAdded(wrapperFactory_->make(shared_from_this()), response);
}

void CheckoutViewController::showNoProductAdded(const CheckoutResponse& response) {
    router_->showNoProductAdded(wrapperFactory_->make(shared_from_this()), response);
}

void CheckoutViewController::showDialog(const DialogPresenter& presenter, Dialog::Action didTapButton,
                                        Dialog::Action didTapBackgroundView, Dialog::Action didTapCloseIcon) {
    if (dialog_) dialog_->removeFromScreen();
    dialog_ = dialogFactory_->createDialog(presenter, view(), std::move(didTapButton), std::move(didTapBackgroundView),
                                           std::move(didTapCloseIcon));
    dialog_->show();
}

void CheckoutViewController::tryAgain() { viewModel_->checkout(); }

void CheckoutViewController::goToHomeScreen() {
    if (auto host = navigationDelegate_.lock()) host->goToHomeScreen();
}

std::shared_ptr<sdk::ViewController> CheckoutFactory::createViewController() const {
    auto worker = checkoutWorkerFactory->create();
    auto viewModel = std::make_shared<CheckoutViewModel>(worker, sharedAnalyticsManager());
    worker->delegate = viewModel;
    auto router = std::make_shared<CheckoutRouter>(std::make_shared<AllProductsAddedFactory>(navigationDelegate),
                                                   std::make_shared<ProductsPartiallyAddedFactory>(navigationDelegate),
                                                   std::make_shared<NoProductAddedFactory>(navigationDelegate));
    auto screen = std::make_shared<CheckoutViewController>(viewModel, router, std::make_shared<ViewControllerWrapperFactory>(),
                                                           std::make_shared<DialogFactory>(), navigationDelegate);
    viewModel->delegate = screen;
    return screen;
}

}  // namespace Tabulo
