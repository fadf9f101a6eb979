// BasketInteractor.h — the basket scene's logic: load the basket of a cycle, add a product by
// its code, change or remove a line and send an order, each through its worker; the answers
// update the basket badge and reach the presenter on the main queue.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <VirazEdad/VizSessionManager.h>

#include "BasketPresenter.h"
#include "Models/ConsultantSingleton.h"
#include "Network/MutationWorker.h"
#include "Network/QueryWorker.h"

namespace VizShowcase {

class BasketInteractorProtocol {
public:
    virtual ~BasketInteractorProtocol() = default;
    virtual void loadBasket(std::int64_t cycle, bool sync) = 0;
    virtual void addProduct(std::int64_t code, std::optional<std::int64_t> quantity) = 0;
    virtual void sendOrder(const std::string& context) = 0;
    virtual void removeProduct(const std::optional<BasketProduct>& product, const std::string& context, std::int64_t cycle) = 0;
    virtual void updateQuantity(const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                                const std::string& context) = 0;
};

// Every request that answers with a basket (load, add, change, removal) takes a number when it
// is made; an answer is shown only when no later request's answer has been shown already, so a
// late answer never puts an older basket or badge over a newer one.
class BasketInteractor final : public BasketInteractorProtocol, public std::enable_shared_from_this<BasketInteractor> {
public:
    // The fixture of the basket query's recorded answer.
    static constexpr std::string_view basketNetworkFixture = "basketNetwork";

    BasketInteractor(std::shared_ptr<BasketPresenterProtocol> presenter, std::shared_ptr<BasketWorkerProtocol> basketWorker,
                     std::shared_ptr<SendBasketOrderMutationWorkerProtocol> sendBasketOrderMutationWorker,
                     std::shared_ptr<RemoveFromBasketWorkerProtocol> removeFromBasketMutationWorker,
                     std::shared_ptr<UpdateBasketProductWorkerProtocol> updateBasketProductsMutationWorker,
                     std::shared_ptr<AddToBasketMutationWorkerProtocol> addToBasketWorker,
                     VirazEdad::VizSessionManager& sessionManager = VirazEdad::VizSessionManager::shared(),
                     ConsultantSingleton& consultantSingleton = ConsultantSingleton::shared());

    void loadBasket(std::int64_t cycle, bool sync) override;
    void addProduct(std::int64_t code, std::optional<std::int64_t> quantity) override;
    void sendOrder(const std::string& context) override;
    void removeProduct(const std::optional<BasketProduct>& product, const std::string& context, std::int64_t cycle) override;
    void updateQuantity(const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                        const std::string& context) override;

    const std::shared_ptr<BasketPresenterProtocol> presenter;
    const std::shared_ptr<BasketWorkerProtocol> basketWorker;
    const std::shared_ptr<SendBasketOrderMutationWorkerProtocol> sendBasketOrderMutationWorker;
    const std::shared_ptr<RemoveFromBasketWorkerProtocol> removeFromBasketMutationWorker;
    const std::shared_ptr<UpdateBasketProductWorkerProtocol> updateBasketProductsMutationWorker;
    const std::shared_ptr<AddToBasketMutationWorkerProtocol> addToBasketWorker;

private:
    std::string version() const;
    std::int64_t currentCycle() const;
    // On the main queue: a number for a request that answers with a basket, and whether its
    // answer may still be shown (marking it shown when it may), so a late answer never puts an
    // older basket over a newer one.
    std::uint64_t nextTicket();
    bool takeAnswer(std::uint64_t ticket);

    void presentSection(const BasketSection& section, void (BasketPresenterProtocol::*present)(const BasketSection&));
    void handleAdded(const AddToBasketMutationWorker::Result& result, std::int64_t code, std::optional<std::int64_t> quantity);
    void handleSent(const SendBasketOrderMutationWorker::Result& result);

    VirazEdad::VizSessionManager& sessionManager_;
    ConsultantSingleton& consultantSingleton_;
    std::uint64_t issued_ = 0;
    std::uint64_t shown_ = 0;
};

}  // namespace VizShowcase
