// OfferCardsBasketFlow.h — how a screen of offer cards (the home, an offers list) puts a card in
// the basket: nothing is sent without the consultant's cart (a dialog says so), a product out of
// stock goes only once she confirms, and the outcome is shown: the dialogs of a refused add, or
// the changed card in its row with the basket badge and a snackbar of the card's message.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ViewController.h>

#include "Cards/CardInteractor.h"
#include "Cards/CardPresenter.h"
#include "Offers/OffersView.h"

namespace VizShowcase {

// A base of the screen itself: the table's add and the card part's outcomes are answered here.
class OfferCardsBasketFlow : public OffersViewDelegate, public CardViewControllerProtocol {
public:
    // The card part that sends the basket changes; without it an add does nothing.
    std::shared_ptr<CardInteractor> cardInteractor;

    // The card with the counter's quantity (0 when none), at its row.
    void addToBasket(OffersView& offersView, const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity,
                     std::int64_t index) override;
    void displayAddToBasketError(const std::string& message) override;
    void displayErrorData(const ErrorData& errorData) override;
    void displayUpdatedCard(const OfferCardsModels::CardViewModel& card, std::int64_t index) override;

protected:
    // The screen the dialogs are presented from (this screen), and its table of cards.
    virtual std::shared_ptr<sdk::ViewController> basketFlowScreen() = 0;
    virtual std::shared_ptr<OffersView> basketFlowOffersView() = 0;
    virtual void refreshBasketBadge() = 0;

private:
    void sendToBasket(const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity, std::int64_t index);
};

}  // namespace VizShowcase
