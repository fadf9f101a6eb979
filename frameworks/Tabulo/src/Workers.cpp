// Workers.cpp — running the notebook's requests and reporting on the main queue.
#include "Workers.h"

#include <atomic>

#include <sdk/foundation/DispatchQueue.h>

namespace Tabulo {

// Runs three kinds of request in one pattern: execute() asks the service, the completion records
// whether a response came, and a block on the main queue passes the result to the delegate. Both
// later steps hold the worker only weakly, so whoever starts it must keep a strong reference until
// the delegate has been told; otherwise the result is dropped silently. The factory functions join
// the network services to the real main queue and leave the delegate for the caller to set.
void DispatchMainQueueWrapper::async(std::function<void()> work) const { sdk::DispatchQueue::main().async(std::move(work)); }

AssociateConsultantToCartWorker::AssociateConsultantToCartWorker(
    std::shared_ptr<const SellOutCartServiceRequestable> service, std::string cartUUID, std::uint64_t consultantId,
    std::shared_ptr<const DispatchQueuing> dispatchMainQueue)
    : service_(std::move(service)), cartUUID_(std::move(cartUUID)), consultantId_(consultantId),
      dispatchMainQueue_(std::move(dispatchMainQueue)) {}

std::shared_ptr<AssociateConsultantToCartWorker> AssociateConsultantToCartWorker::factoryMethod(
    const std::string& cartUUID, std::uint64_t consultantId, const std::string& domainUrl,
    const Authorization& authorization) {
    auto service = std::make_shared<SellOutCartService>(ServiceParts::standard(), domainUrl, authorization);
    return std::make_shared<AssociateConsultantToCartWorker>(service, cartUUID, consultantId,
                                                             std::make_shared<DispatchMainQueueWrapper>());
}

void AssociateConsultantToCartWorker::execute() {
    // Needs a worker owned by a shared_ptr. Otherwise weak_from_this() gives an empty pointer, and
    // the answer is dropped at the first lock.
    std::weak_ptr<AssociateConsultantToCartWorker> weak = weak_from_this();
    service_->associateConsultantToCart(cartUUID_, consultantId_, [weak](OrderResult result) {
        auto self = weak.lock();
        if (!self) return;
        // Set before the hand-over, so the flag may already be true while the delegate has yet to
        // hear. Only the response counts: a result with both a response and an error is a success.
        self->finishedSuccessfully_ = result.response.has_value();
        // Captures the weak pointer and not self, so a waiting block doesn't prolong the worker's
        // life. The result moves into the block because the completion's parameter is gone when
        // the block runs.
        self->dispatchMainQueue_->async([weak, result = std::move(result)] {
            auto worker = weak.lock();
            if (!worker) return;
            // The delegate is looked up when the block runs, so one replaced during the request
            // receives the result in place of the earlier one.
            if (auto d = worker->delegate.lock()) d->didAssociateConsultantToCart(result);
        });
    });
}

GetOpenOrdersWorker::GetOpenOrdersWorker(std::shared_ptr<const SellOutCartsStatusOpenServiceRequestable> service,
                                         std::shared_ptr<const DispatchQueuing> dispatchMainQueue)
    : service_(std::move(service)), dispatchMainQueue_(std::move(dispatchMainQueue)) {}

void GetOpenOrdersWorker::execute() {
    std::weak_ptr<GetOpenOrdersWorker> weak = weak_from_this();
    service_->getOpenOrders([weak](OpenOrdersResult result) {
        auto self = weak.lock();
        if (!self) return;
        self->finishedSuccessfully_ = result.response.has_value();
        self->dispatchMainQueue_->async([weak, result = std::move(result)] {
            auto worker = weak.lock();
            if (!worker) return;
            if (auto d = worker->delegate.lock()) d->didGetOpenOrders(result);
        });
    });
}

// Each call builds a fresh service and worker, so workers from one factory share no success flag.
std::shared_ptr<GetOpenOrdersWorker> GetOpenOrdersWorkerFactory::create() const {
    auto service = std::make_shared<SellOutCartsStatusOpenService>(
        domainUrl, SellOutCartsStatusOpenServiceParameters{country, consultantId}, jwtAuthorization,
        ServiceParts::standard());
    return std::make_shared<GetOpenOrdersWorker>(service, std::make_shared<DispatchMainQueueWrapper>());
}

CheckoutWorker::CheckoutWorker(std::shared_ptr<const SellOutCartCheckoutServiceRequestable> service,
                               std::shared_ptr<const DispatchQueuing> dispatchMainQueue)
    : service_(std::move(service)), dispatchMainQueue_(std::move(dispatchMainQueue)) {}

void CheckoutWorker::execute() {
    // Runs directly on the caller's thread before the request begins, so even a service that
    // answers at once can't report a result ahead of the start.
    if (auto d = delegate.lock()) d->didStartCheckout();
    std::weak_ptr<CheckoutWorker> weak = weak_from_this();
    service_->checkout([weak](CheckoutResult result) {
        auto self = weak.lock();
        if (!self) return;
        self->finishedSuccessfully_ = result.checkoutResponse.has_value();
        self->dispatchMainQueue_->async([weak, result = std::move(result)] {
            auto worker = weak.lock();
            if (!worker) return;
            if (auto d = worker->delegate.lock()) d->didCheckout(result);
        });
    });
}

std::shared_ptr<CheckoutWorker> CheckoutWorkerFactory::create() const {
    auto service = std::make_shared<SellOutCartCheckoutService>(authorization, country, consultantId, domainUrl,
                                                                ServiceParts::standard());
    return std::make_shared<CheckoutWorker>(service, std::make_shared<DispatchMainQueueWrapper>());
}

}  // namespace Tabulo
