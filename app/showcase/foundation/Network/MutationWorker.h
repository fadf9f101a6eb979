// MutationWorker.h — the mutation workers: each asks the host for the session headers and sends
// its operation; whatever the network service reports, a refusal included, reaches the caller
// unchanged: a mutation is never sent twice.
#pragma once

#include <memory>
#include <string_view>

#include <VirazEdad/NetworkService.h>
#include <VizShowcase/ShowcaseHostManagerProtocol.h>

#include "Network/QueryWorker.h"
#include "Network/ShowcaseMutations.h"
#include "Network/WorkerNetworkService.h"

namespace VizShowcase {

// Runs a mutation in two steps: the host supplies the session headers, which are merged into the
// request, and the network service then executes it and its result goes to the completion. The
// base template holds the host, the service and this flow; the macro further down makes a concrete
// worker for an operation. A worker with a host must be owned by a shared_ptr, because the header
// callback finds it again through a weak pointer.
template <class R>
class MutationWorkerProtocol : public std::enable_shared_from_this<MutationWorkerProtocol<R>> {
public:
    using RequestType = R;
    using Result = sdk::Result<typename R::Response, VirazEdad::NetworkError>;
    using Completion = std::function<void(Result)>;

    virtual ~MutationWorkerProtocol() = default;

    std::shared_ptr<ShowcaseHostManagerProtocol> hostManager;

    std::shared_ptr<VirazEdad::NetworkService> networkService() const {
        // Without a service of its own the worker makes a new GraphQL service at each call and
        // doesn't keep it.
        return networkService_ ? networkService_ : std::make_shared<VirazEdad::GraphQLNetworkService>();
    }
    void setNetworkService(std::shared_ptr<VirazEdad::NetworkService> service) { networkService_ = std::move(service); }

    virtual void execute(R request, Completion completion) {
        // Shared so that the header callback and the service callback refer to one and the same
        // completion object.
        auto done = std::make_shared<WorkerCompletion<Result>>(std::move(completion));
        auto host = hostManager;
        // With no host the request goes out at once, carrying just the headers it already had.
        if (!host) return send(networkService(), std::move(request), done);
        // A weak pointer, so a pending header request doesn't keep the worker alive.
        std::weak_ptr<MutationWorkerProtocol> weak = this->weak_from_this();
        host->getSessionHeader([weak, request = std::move(request), done](std::optional<SessionHeaders> headers,
                                                                          std::optional<sdk::Error> error) mutable {
            // Missing headers and a reported error end alike, as invalidVariables; the host's own
            // error is not passed on, and nothing is sent.
            if (!headers || error) return (*done)(sdk::failure(VirazEdad::NetworkError::invalidVariables));
            mergeSessionHeaders(request.headers, *headers);
            auto self = weak.lock();
            // The worker was released while the headers were being fetched, so the mutation is not
            // sent.
            if (!self) return;
            // The service is looked up only now, so one set while the headers were pending is the
            // one used.
            send(self->networkService(), std::move(request), done);
        });
    }

protected:
    MutationWorkerProtocol(std::shared_ptr<ShowcaseHostManagerProtocol> host, std::shared_ptr<VirazEdad::NetworkService> service)
        : hostManager(std::move(host)), networkService_(std::move(service)) {}

private:
    // The service's callback does not hold the worker: its result is always delivered.
    static void send(const std::shared_ptr<VirazEdad::NetworkService>& service, R request,
                     std::shared_ptr<WorkerCompletion<Result>> done) {
        service->template execute<R>(request, [done](Result result) { (*done)(std::move(result)); });
    }

    std::shared_ptr<VirazEdad::NetworkService> networkService_;
};

// Makes an abstract-style base with a protected constructor and a final worker on top of it. The
// key is a static constant, so it can be handed to serviceFor before the base class is
// constructed.
#define ZV_SHOWCASE_MUTATION_WORKER(Worker, Operation, Key)                                                               \
    class Worker##Protocol : public MutationWorkerProtocol<Operation> {                                                   \
    protected:                                                                                                            \
        using MutationWorkerProtocol::MutationWorkerProtocol;                                                             \
    };                                                                                                                    \
    class Worker final : public Worker##Protocol {                                                                        \
    public:                                                                                                               \
        static constexpr std::string_view fixtureKey = Key;                                                               \
        explicit Worker(std::shared_ptr<ShowcaseHostManagerProtocol> host = nullptr,                                      \
                        std::shared_ptr<VirazEdad::NetworkService> service = nullptr)                                     \
            : Worker##Protocol(std::move(host), WorkerNetworkService::serviceFor(fixtureKey, std::move(service))) {}      \
    };

ZV_SHOWCASE_MUTATION_WORKER(AddToBasketMutationWorker, AddToBasketMutation, "addToBasketNetwork")
ZV_SHOWCASE_MUTATION_WORKER(UpdateBasketProductWorker, UpdateBasketProducts, "updateBasketProductNetwork")
ZV_SHOWCASE_MUTATION_WORKER(RemoveFromBasketWorker, RemoveFromBasketMutation, "removeFromBasketNetwork")
ZV_SHOWCASE_MUTATION_WORKER(SendBasketOrderMutationWorker, SendBasketOrderRequest, "sendBasketOrderNetwork")
ZV_SHOWCASE_MUTATION_WORKER(CleanSearchHistoryWorker, CleanSearchHistoryMutation, "cleanSearchHistoryNetwork")

#undef ZV_SHOWCASE_MUTATION_WORKER

}  // namespace VizShowcase
