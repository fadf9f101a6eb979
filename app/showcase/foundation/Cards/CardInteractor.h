// CardInteractor.h — the card screens' one card action: put a card's products into the basket
// with a quantity, or change the quantity of a card already there.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <VirazEdad/VizSessionManager.h>

#include "Cards/CardPresenter.h"
#include "Models/CardViewModel.h"
#include "Models/ConsultantSingleton.h"
#include "Network/MutationWorker.h"

namespace VizShowcase {

class CardInteractorProtocol {
public:
    virtual ~CardInteractorProtocol() = default;
    // On the main queue: the card as its cell shows it, the new quantity, its position.
    virtual void updateBasket(const OfferCardsModels::CardViewModel& card, std::int64_t quantity, std::int64_t index) = 0;
};

// Each call sends its own mutation and keeps its own card and position: its answer shows that
// card at that position, whatever other calls came since, so an earlier answer never puts the
// latest call's card in the place of another card of the list. Answers are handled on the main
// queue and dropped when the interactor is gone by then.
class CardInteractor final : public CardInteractorProtocol, public std::enable_shared_from_this<CardInteractor> {
public:
    static constexpr std::string_view unifiedVersion = "v2";
    static constexpr std::string_view separateVersion = "v1";

    CardInteractor(std::shared_ptr<CardPresenterProtocol> presenter, std::shared_ptr<AddToBasketMutationWorkerProtocol> addWorker,
                   std::shared_ptr<UpdateBasketProductWorkerProtocol> updateWorker,
                   VirazEdad::VizSessionManager& sessionManager = VirazEdad::VizSessionManager::shared(),
                   ConsultantSingleton& consultantSingleton = ConsultantSingleton::shared());

    void updateBasket(const OfferCardsModels::CardViewModel& card, std::int64_t quantity, std::int64_t index) override;

    const std::shared_ptr<CardPresenterProtocol>& presenter() const { return presenter_; }
    // The card of the latest call that was sent, with its previous and new quantity.
    const std::optional<OfferCardsModels::CardViewModel>& cardViewModel() const { return cardViewModel_; }

    std::shared_ptr<AddToBasketMutationWorkerProtocol> addToBasketMutationWorker;
    std::shared_ptr<UpdateBasketProductWorkerProtocol> updateBasketProductWorker;

private:
    void handleAdded(const AddToBasketMutationWorker::Result& result, const OfferCardsModels::CardViewModel& card, std::int64_t index);
    void handleUpdated(const UpdateBasketProductWorker::Result& result, const OfferCardsModels::CardViewModel& card,
                       std::int64_t index);

    const std::shared_ptr<CardPresenterProtocol> presenter_;
    VirazEdad::VizSessionManager& sessionManager_;
    ConsultantSingleton& consultantSingleton_;
    std::optional<OfferCardsModels::CardViewModel> cardViewModel_;
};

}  // namespace VizShowcase
