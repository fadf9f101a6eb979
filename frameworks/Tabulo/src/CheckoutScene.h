// CheckoutScene.h — the screen that sends the customer's products to the consultant's cart: it
// runs the checkout under the loading view and then pushes the matching status screen, or shows
// the error dialog from which the checkout can run again.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>

#include <Tabulo/NotebookNavigationDelegate.h>
#include <VizCommon/VizAnalyticsManager.h>

#include "ProductsCheckoutStatusScene.h"
#include "Views/Dialog.h"
#include "Views/LoadingView.h"
#include "Views/ViewKit.h"
#include "Workers.h"

namespace Tabulo {

class Loading {
public:
    virtual ~Loading() = default;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
};

struct CheckoutAnalyticsScreen final : VizCommon::VizAnalyticsScreenType {
    enum class Case { error };
    static std::optional<CheckoutAnalyticsScreen> fromRawValue(const std::string& raw) {
        if (raw == "Error") return CheckoutAnalyticsScreen{};
        return std::nullopt;
    }
    std::string name() const override { return "Error"; }
};

class CheckoutViewModelDelegate : public Loading {
public:
    virtual void showAllProductsAdded(const CheckoutResponse& response) = 0;
    virtual void showProductsPartiallyAdded(const CheckoutResponse& response) = 0;
    virtual void showNoProductAdded(const CheckoutResponse& response) = 0;
    virtual void showDialog(const DialogPresenter& presenter, Dialog::Action didTapButton,
                            Dialog::Action didTapBackgroundView, Dialog::Action didTapCloseIcon) = 0;
    virtual void tryAgain() = 0;
    virtual void goToHomeScreen() = 0;
};

class CheckoutViewModeling {
public:
    virtual ~CheckoutViewModeling() = default;
    virtual void checkout() = 0;
};

class CheckoutViewModel final : public CheckoutViewModeling,
                                public CheckoutWorkerDelegate,
                                public std::enable_shared_from_this<CheckoutViewModel> {
public:
    CheckoutViewModel(std::shared_ptr<Executable> checkoutWorker,
                      std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager);
    std::weak_ptr<CheckoutViewModelDelegate> delegate;

    void checkout() override { checkoutWorker_->execute(); }
    void didStartCheckout() override;
    void didCheckout(const CheckoutResult& result) override;

private:
    void showFeedback(const CheckoutResponse& response, std::int64_t httpStatusCode);
    void showGenericError();
    std::shared_ptr<Executable> checkoutWorker_;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager_;
};

class CheckoutRoutering {
public:
    virtual ~CheckoutRoutering() = default;
    virtual void showAllProductsAdded(const ViewController& from, const CheckoutResponse& response) const = 0;
    virtual void showProductsPartiallyAdded(const ViewController& from, const CheckoutResponse& response) const = 0;
    virtual void showNoProductAdded(const ViewController& from, const CheckoutResponse& response) const = 0;
};

class CheckoutRouter final : public CheckoutRoutering {
public:
    CheckoutRouter(std::shared_ptr<const AllProductsAddedCreating> allProductsAddedFactory,
                   std::shared_ptr<const ProductsPartiallyAddedCreating> productsPartiallyAddedFactory,
                   std::shared_ptr<const NoProductAddedCreating> noProductAddedFactory);
    void showAllProductsAdded(const ViewController& from, const CheckoutResponse& response) const override;
    void showProductsPartiallyAdded(const ViewController& from, const CheckoutResponse& response) const override;
    void showNoProductAdded(const ViewController& from, const CheckoutResponse& response) const override;

private:
    std::shared_ptr<const AllProductsAddedCreating> allProductsAddedFactory_;
    std::shared_ptr<const ProductsPartiallyAddedCreating> productsPartiallyAddedFactory_;
    std::shared_ptr<const NoProductAddedCreating> noProductAddedFactory_;
};

class CheckoutViewController : public sdk::ViewController, public CheckoutViewModelDelegate {
public:
    CheckoutViewController(std::shared_ptr<CheckoutViewModeling> viewModel, std::shared_ptr<const CheckoutRoutering> router,
                           std::shared_ptr<const ViewControllerWrapperCreating> wrapperFactory,
                           std::shared_ptr<const DialogCreating> dialogFactory,
                           std::weak_ptr<NotebookNavigationDelegate> navigationDelegate);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void startLoading() override;
    void stopLoading() override;
    void showAllProductsAdded(const CheckoutResponse& response) override;
    void showProductsPartiallyAdded(const CheckoutResponse& response) override;
    void showNoProductAdded(const CheckoutResponse& response) override;
    void showDialog(const DialogPresenter& presenter, Dialog::Action didTapButton, Dialog::Action didTapBackgroundView,
                    Dialog::Action didTapCloseIcon) override;
    void tryAgain() override;
    void goToHomeScreen() override;

    const std::shared_ptr<Dialog>& dialog() const { return dialog_; }
    const std::shared_ptr<LoadingView>& loadingView();
    const std::shared_ptr<CheckoutViewModeling>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<CheckoutViewModeling> viewModel_;
    std::shared_ptr<const CheckoutRoutering> router_;
    std::shared_ptr<const ViewControllerWrapperCreating> wrapperFactory_;
    std::shared_ptr<const DialogCreating> dialogFactory_;
    std::shared_ptr<Dialog> dialog_;
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate_;
    std::shared_ptr<LoadingView> loadingView_;
};

class CheckoutConfiguring {
public:
    virtual ~CheckoutConfiguring() = default;
};
struct CheckoutConfigurator final : CheckoutConfiguring {};

class CheckoutCreating {
public:
    virtual ~CheckoutCreating() = default;
    virtual std::shared_ptr<sdk::ViewController> createViewController() const = 0;
};

struct CheckoutFactory final : CheckoutCreating {
    std::shared_ptr<const CheckoutWorkerCreating> checkoutWorkerFactory;
    std::shared_ptr<const CheckoutConfiguring> configurator;
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate;
    CheckoutFactory(std::shared_ptr<const CheckoutWorkerCreating> workers,
                    std::shared_ptr<const CheckoutConfiguring> configurator,
                    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate)
        : checkoutWorkerFactory(std::move(workers)), configurator(std::move(configurator)),
          navigationDelegate(std::move(navigationDelegate)) {}
    std::shared_ptr<sdk::ViewController> createViewController() const override;
};

}  // namespace Tabulo
