// Workers.h — the command objects behind the notebook's requests: each starts one request per
// execute(), remembers whether its last run brought a decoded answer, and hands the result to
// its weakly held delegate on the main queue.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <Tabulo/Starter.h>

#include "Results.h"
#include "SellOutCartServices.h"

namespace Tabulo {

// The three workers share one shape: an injected service makes the request, an injected queue
// carries the result to the delegate, and an atomic flag answers isFinishedSuccessfully(). Code
// that knows only Executable can start a run and ask for its outcome, while the result itself
// travels through the delegate. Set the delegate before execute(), and keep both worker and
// delegate alive elsewhere, because nothing here owns them during a request. Open orders and
// checkout have factories behind an interface; the association worker has a static function
// instead.
class DispatchQueuing {
public:
    virtual ~DispatchQueuing() = default;
    // The work is a std::function, so whatever a block captures must be copyable, including a
    // result moved into it.
    virtual void async(std::function<void()> work) const = 0;
};

// Always asynchronous on the main queue, also when called on the main thread.
class DispatchMainQueueWrapper final : public DispatchQueuing {
public:
    void async(std::function<void()> work) const override;
};

class Executable {
public:
    virtual ~Executable() = default;
    // False covers two cases, no answer yet and an answer without a response, so it can't serve
    // alone as a sign of failure.
    virtual bool isFinishedSuccessfully() const = 0;
    virtual void execute() = 0;
};

class AssociateConsultantToCartWorkerDelegate {
public:
    virtual ~AssociateConsultantToCartWorkerDelegate() = default;
    // The reference is to a result held by the queued block; copy it to keep it beyond the call.
    virtual void didAssociateConsultantToCart(const OrderResult& result) = 0;
};

// Create it through std::make_shared, since execute() reaches the object again through its own
// weak pointer.
class AssociateConsultantToCartWorker final : public Executable,
                                              public std::enable_shared_from_this<AssociateConsultantToCartWorker> {
public:
    AssociateConsultantToCartWorker(std::shared_ptr<const SellOutCartServiceRequestable> service, std::string cartUUID,
                                    std::uint64_t consultantId, std::shared_ptr<const DispatchQueuing> dispatchMainQueue);
    static std::shared_ptr<AssociateConsultantToCartWorker> factoryMethod(const std::string& cartUUID,
                                                                          std::uint64_t consultantId,
                                                                          const std::string& domainUrl,
                                                                          const Authorization& authorization);

    // execute() doesn't reset the flag: after a success it stays true during the next run until
    // that run's answer arrives.
    bool isFinishedSuccessfully() const override { return finishedSuccessfully_; }
    void execute() override;
    // Weak, so an object that owns the worker and is also its delegate forms no ownership cycle.
    // With the delegate gone the flag is still updated, but the result goes nowhere.
    std::weak_ptr<AssociateConsultantToCartWorkerDelegate> delegate;

private:
    // Atomic because the service's completion writes it on whatever thread it runs, while readers
    // may be on another.
    std::atomic<bool> finishedSuccessfully_{false};
    std::shared_ptr<const SellOutCartServiceRequestable> service_;
    // The cart and consultant are fixed at construction, so a repeated execute() sends the same
    // pair.
    std::string cartUUID_;
    std::uint64_t consultantId_;
    std::shared_ptr<const DispatchQueuing> dispatchMainQueue_;
};

class GetOpenOrdersWorkerDelegate {
public:
    virtual ~GetOpenOrdersWorkerDelegate() = default;
    virtual void didGetOpenOrders(const OpenOrdersResult& result) = 0;
};

class GetOpenOrdersWorker final : public Executable, public std::enable_shared_from_this<GetOpenOrdersWorker> {
public:
    GetOpenOrdersWorker(std::shared_ptr<const SellOutCartsStatusOpenServiceRequestable> service,
                        std::shared_ptr<const DispatchQueuing> dispatchMainQueue);
    bool isFinishedSuccessfully() const override { return finishedSuccessfully_; }
    void execute() override;
    std::weak_ptr<GetOpenOrdersWorkerDelegate> delegate;

private:
    std::atomic<bool> finishedSuccessfully_{false};
    std::shared_ptr<const SellOutCartsStatusOpenServiceRequestable> service_;
    std::shared_ptr<const DispatchQueuing> dispatchMainQueue_;
};

// Returns the concrete worker rather than an Executable, so the caller can set its delegate before
// running it.
class GetOpenOrdersWorkerCreating {
public:
    virtual ~GetOpenOrdersWorkerCreating() = default;
    virtual std::shared_ptr<GetOpenOrdersWorker> create() const = 0;
};

struct GetOpenOrdersWorkerFactory final : GetOpenOrdersWorkerCreating {
    std::string country;
    std::uint64_t consultantId = 0;
    std::string jwtAuthorization;
    std::string domainUrl;
    // The parameters bear the members' names; inside the initializers std::move(country) takes the
    // parameter, not the member.
    GetOpenOrdersWorkerFactory(std::string country, std::uint64_t consultantId, std::string jwtAuthorization,
                               std::string domainUrl)
        : country(std::move(country)), consultantId(consultantId), jwtAuthorization(std::move(jwtAuthorization)),
          domainUrl(std::move(domainUrl)) {}
    std::shared_ptr<GetOpenOrdersWorker> create() const override;
};

// Starts and results need not alternate. Two overlapping runs give two didStartCheckout() calls
// before the first didCheckout(), so count the runs rather than toggling a state if they may
// overlap.
class CheckoutWorkerDelegate {
public:
    virtual ~CheckoutWorkerDelegate() = default;
    virtual void didStartCheckout() = 0;
    virtual void didCheckout(const CheckoutResult& result) = 0;
};

// Each execute() sends the customer's products in a request of its own; each answer updates the
// flag and reaches the delegate in the order the answers arrive.
class CheckoutWorker final : public Executable, public std::enable_shared_from_this<CheckoutWorker> {
public:
    CheckoutWorker(std::shared_ptr<const SellOutCartCheckoutServiceRequestable> service,
                   std::shared_ptr<const DispatchQueuing> dispatchMainQueue);
    bool isFinishedSuccessfully() const override { return finishedSuccessfully_; }
    void execute() override;
    std::weak_ptr<CheckoutWorkerDelegate> delegate;

private:
    std::atomic<bool> finishedSuccessfully_{false};
    std::shared_ptr<const SellOutCartCheckoutServiceRequestable> service_;
    std::shared_ptr<const DispatchQueuing> dispatchMainQueue_;
};

class CheckoutWorkerCreating {
public:
    virtual ~CheckoutWorkerCreating() = default;
    virtual std::shared_ptr<CheckoutWorker> create() const = 0;
};

struct CheckoutWorkerFactory final : CheckoutWorkerCreating {
    std::string country;
    std::uint64_t consultantId = 0;
    Authorization authorization;
    std::string domainUrl;
    CheckoutWorkerFactory(std::string country, std::uint64_t consultantId, Authorization authorization,
                          std::string domainUrl)
        : country(std::move(country)), consultantId(consultantId), authorization(std::move(authorization)),
          domainUrl(std::move(domainUrl)) {}
    std::shared_ptr<CheckoutWorker> create() const override;
};

}  // namespace Tabulo
