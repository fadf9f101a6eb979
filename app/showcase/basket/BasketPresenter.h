// BasketPresenter.h — the basket scene's presenter, which turns the interactor's outcomes into
// view models and hands each to the basket screen on the main queue, the display protocol both
// basket screens adopt, and the basket's navigation bar.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/ViewController.h>

#include "BasketSceneModels.h"
#include "Models/ErrorData.h"
#include "Views/Dialog.h"

namespace VizShowcase {

class BasketInteractorProtocol;

class BasketViewControllerProtocol {
public:
    virtual ~BasketViewControllerProtocol() = default;
    std::shared_ptr<BasketInteractorProtocol> interactor;
    virtual void displayBasket(const BasketModels::ViewModel& viewModel) = 0;
    virtual void displayBasketError(const std::string& message) = 0;
    virtual void displaySentOrder(const SendBasketOrderModels::ViewModel& viewModel) = 0;
    virtual void displaySendOrderError(const std::string& message) = 0;
    virtual void displayRemovedProduct(const RemoveFromBasketModels::ViewModel& viewModel) = 0;
    virtual void displayRemoveError(const std::string& message) = 0;
    virtual void displayUpdatedQuantity(const BasketSection& section) = 0;
    virtual void displayUpdateError(const std::string& message) = 0;
    virtual void displayProductiveScore(const std::optional<std::vector<ProductiveScoreItemViewModel>>& items) = 0;
    virtual void displayWarning(const ErrorData& warningData) = 0;
    virtual void displaySendOrderWarning(const ErrorData& warningData) = 0;
    virtual void displayAddedProduct(const AddToBasketModels::ViewModel& viewModel) = 0;
    virtual void displayAddProductFailure(const AddToBasketModels::ViewModel& viewModel) = 0;
    virtual void displayAddProductError(const AddToBasketModels::ViewModel& viewModel) = 0;
};

class BasketPresenterProtocol : public BasePresenterProtocol {
public:
    virtual void presentBasket(const BasketSection& section) = 0;
    virtual void presentBasketError(const std::string& message) = 0;
    virtual void presentSentOrder(bool sendBasketResponse) = 0;
    virtual void presentSendOrderError(const std::string& message) = 0;
    virtual void presentSendOrderWarning(const ErrorData& warningData) = 0;
    virtual void presentRemovedProduct(const BasketSection& section) = 0;
    virtual void presentRemoveError(const std::string& message) = 0;
    virtual void presentUpdatedQuantity(const BasketSection& section) = 0;
    virtual void presentUpdateError(const std::string& message) = 0;
    virtual void presentProductiveScore(const std::vector<Basket>& carts) = 0;
    virtual void presentWarning(const ErrorData& warningData) = 0;
    virtual void presentAddedProduct(const TotalBasketProducts& totals) = 0;
    virtual void presentAddProductError(const std::string& message) = 0;
    virtual void presentAddProductFailure() = 0;
};

class BasketPresenter final : public BasePresenter, public BasketPresenterProtocol {
public:
    // The screen; held weakly, so a closed screen drops every late answer.
    std::weak_ptr<BasketViewControllerProtocol> viewController;

    std::shared_ptr<BaseViewControllerProtocol> baseViewController() const override;
    void presentError(const ErrorData& errorData) override { BasePresenter::presentError(errorData); }

    void presentBasket(const BasketSection& section) override;
    void presentBasketError(const std::string& message) override;
    void presentSentOrder(bool sendBasketResponse) override;
    void presentSendOrderError(const std::string& message) override;
    void presentSendOrderWarning(const ErrorData& warningData) override;
    void presentRemovedProduct(const BasketSection& section) override;
    void presentRemoveError(const std::string& message) override;
    void presentUpdatedQuantity(const BasketSection& section) override;
    void presentUpdateError(const std::string& message) override;
    void presentProductiveScore(const std::vector<Basket>& carts) override;
    void presentWarning(const ErrorData& warningData) override;
    void presentAddedProduct(const TotalBasketProducts& totals) override;
    void presentAddProductError(const std::string& message) override;
    void presentAddProductFailure() override;

private:
    // One main-queue block; it does nothing once the presenter or the screen is gone.
    void onMain(std::function<void(BasketViewControllerProtocol&)> display);
    void presentMessage(const std::string& message, void (BasketViewControllerProtocol::*display)(const std::string&));
    void presentWarningData(const ErrorData& warningData, void (BasketViewControllerProtocol::*display)(const ErrorData&));
};

// The basket screens' navigation bar: close, the title and, with unified baskets and the help
// switch on, help. Its views are made once and shared by every basket screen.
class BasketNavigation {
public:
    static void configure(const std::shared_ptr<sdk::ViewController>& screen, std::function<void()> closeAction,
                          std::function<void()> helpAction);
    static std::shared_ptr<sdk::StackView> barStackView();
    static std::shared_ptr<VizDS::ui::VizIconButton> closeButton();
    static std::shared_ptr<sdk::Label> titleLabel();
    static std::shared_ptr<VizDS::ui::VizIconButton> helpButton();
    // The next basket screen makes the views again, its title decided by the consultant then
    // signed in (her toggles, her language).
    static void reset();
};

}  // namespace VizShowcase
