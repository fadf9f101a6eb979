// CardPresenter.h — the card actions' outcome turned into what a card screen shows: the card
// marked as in the basket with its message, the basket count, or an error dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Models/BasketModels.h"
#include "Models/CardViewModel.h"
#include "Models/ErrorData.h"

namespace VizShowcase {

// What the card screens (home, offers, search) do with the outcome, on the main queue.
class CardViewControllerProtocol {
public:
    virtual ~CardViewControllerProtocol() = default;
    virtual void displayAddToBasketError(const std::string& message) = 0;
    virtual void displayErrorData(const ErrorData& errorData) = 0;
    virtual void displayUpdatedCard(const OfferCardsModels::CardViewModel& card, std::int64_t index) = 0;
};

class CardPresenterProtocol {
public:
    virtual ~CardPresenterProtocol() = default;
    virtual void presentAddedProduct(const TotalBasketProducts& basketProducts, const OfferCardsModels::CardViewModel& viewModel,
                                     std::int64_t index) = 0;
    virtual void presentError(const std::string& message) = 0;
    virtual void presentUpdatedProduct(const BasketSection& section, const OfferCardsModels::CardViewModel& viewModel,
                                       std::int64_t index) = 0;
    virtual void presentErrorData(const ErrorData& errorData) = 0;
};

// Called on the main queue; every call into the screen is posted to the main queue and dropped
// when the presenter or the screen is gone by then. The screen is held weakly (it holds its
// interactor, which holds this presenter).
class CardPresenter final : public CardPresenterProtocol, public std::enable_shared_from_this<CardPresenter> {
public:
    explicit CardPresenter(std::weak_ptr<CardViewControllerProtocol> viewController) : viewController_(std::move(viewController)) {}

    void presentAddedProduct(const TotalBasketProducts& basketProducts, const OfferCardsModels::CardViewModel& viewModel,
                             std::int64_t index) override;
    void presentError(const std::string& message) override;
    void presentUpdatedProduct(const BasketSection& section, const OfferCardsModels::CardViewModel& viewModel,
                               std::int64_t index) override;
    void presentErrorData(const ErrorData& errorData) override;

    std::shared_ptr<CardViewControllerProtocol> viewController() const { return viewController_.lock(); }

private:
    template <class Call>
    void onMain(Call call);

    std::weak_ptr<CardViewControllerProtocol> viewController_;
};

}  // namespace VizShowcase
