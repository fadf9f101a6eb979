// CardInteractor.cpp — the add and update mutations of a card and their answers.
#include "Cards/CardInteractor.h"

#include <sdk/foundation/DispatchQueue.h>

#include "Foundation/Localization.h"

namespace VizShowcase {


// Turns a card's new quantity into one of two basket mutations and hands the answer to the
// presenter. updateBasket gathers the cart id, products and cycle, then the card's isUpdate flag
// picks the worker. The worker's completion hops to the main queue and ends in handleAdded or
// handleUpdated. The workers are public and may be null, which is checked before a send; the
// presenter is fixed here and used unchecked, so it must not be null.
CardInteractor::CardInteractor(std::shared_ptr<CardPresenterProtocol> presenter,
                               std::shared_ptr<AddToBasketMutationWorkerProtocol> addWorker,
                               std::shared_ptr<UpdateBasketProductWorkerProtocol> updateWorker,
                               VirazEdad::VizSessionManager& sessionManager, ConsultantSingleton& consultantSingleton)
    : addToBasketMutationWorker(std::move(addWorker)),
      updateBasketProductWorker(std::move(updateWorker)),
      presenter_(std::move(presenter)),
      sessionManager_(sessionManager),
      consultantSingleton_(consultantSingleton) {}

// Without a cart id, a product list or a current cycle the call ends silently: nothing is
// presented and cardViewModel_ keeps its earlier value.
void CardInteractor::updateBasket(const OfferCardsModels::CardViewModel& card, std::int64_t quantity, std::int64_t index) {
    const auto cartId = consultantSingleton_.cartId();
    if (!cartId || cartId->empty()) return;
    if (!card.card.products) return;
    const auto cycle = sessionManager_.getCurrentCycle();
    if (!cycle) return;

    // A card showing 2 that is changed to 5 is kept as previousQuantity 2, quantity 5.
    OfferCardsModels::CardViewModel sent = card;
    sent.previousQuantity = card.quantity;
    sent.quantity = quantity;
    cardViewModel_ = sent;
    // Each answer presents the card it was sent for (`sent`), not the latest one stored: an
    // earlier answer would otherwise put a later card's product in place of its own in the list.

    const std::string context(rawValue(card.card.context));
    const std::string version(consultantSingleton_.isUnifiedBasketsEnabled() ? unifiedVersion : separateVersion);
    // A pending request doesn't keep the interactor alive. This needs an owning shared_ptr:
    // without one the pointer is empty and the answer is dropped.
    std::weak_ptr<CardInteractor> weak = weak_from_this();

    if (card.isUpdate) {
        UpdateBasketProductsModels::Request variables{*cartId, {}, context, cycle->number, version};
        // Each product gets the full new quantity, not the difference. One without an itemId is
        // identified by its code as text, so code 123 becomes "123".
        for (const auto& product : *card.card.products)
            variables.products.push_back({product.itemId.value_or(std::to_string(product.code)), quantity});
        if (!updateBasketProductWorker) return;
        updateBasketProductWorker->execute(UpdateBasketProducts(std::move(variables)), [weak, sent, index](UpdateBasketProductWorker::Result result) {
            sdk::DispatchQueue::main().async([weak, sent, index, result = std::move(result)] {
                // Locking on the main queue keeps the interactor alive until its handler returns.
                if (auto self = weak.lock()) self->handleUpdated(result, sent, index);
            });
        });
        return;
    }
    AddToBasketModels::Request variables{*cartId, {}, context, cycle->number, version};
    for (const auto& product : *card.card.products) variables.input.push_back({product.code, quantity});
    if (!addToBasketMutationWorker) return;
    addToBasketMutationWorker->execute(AddToBasketMutation(std::move(variables)), [weak, sent, index](AddToBasketMutationWorker::Result result) {
        sdk::DispatchQueue::main().async([weak, sent, index, result = std::move(result)] {
            if (auto self = weak.lock()) self->handleAdded(result, sent, index);
        });
    });
}

void CardInteractor::handleAdded(const AddToBasketMutationWorker::Result& result, const OfferCardsModels::CardViewModel& card,
                                 std::int64_t index) {
    if (!result) return presenter_->presentError(std::string(VirazEdad::errorDescription(result.error())));
    const auto& products = result.value().data.basketProducts;
    if (!products) return;
    // A successful answer can still carry errorData, which wins over presenting the products.
    if (products->errorData) return presenter_->presentErrorData(*products->errorData);
    presenter_->presentAddedProduct(*products, card, index);
}

void CardInteractor::handleUpdated(const UpdateBasketProductWorker::Result& result, const OfferCardsModels::CardViewModel& card,
                                   std::int64_t index) {
    if (!result) return presenter_->presentError(std::string(VirazEdad::errorDescription(result.error())));
    presenter_->presentUpdatedProduct(result.value().data.updateBasketProducts, card, index);
}

}  // namespace VizShowcase
