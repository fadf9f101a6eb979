// QueryWorker.h — the query workers: each asks the host for the session headers, sends its
// operation, and after an authorisation refusal (401 or 403) asks the host once for a new token
// and sends the operation again with it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <VirazEdad/NetworkService.h>
#include <VizShowcase/ShowcaseHostManagerProtocol.h>

#include "Network/ShowcaseQueries.h"
#include "Network/WorkerNetworkService.h"

namespace VizShowcase {

// The header the host's token goes under, and its scheme word.
inline constexpr std::string_view authorizationHeader = "authorization";
inline constexpr std::string_view bearerScheme = "Bearer ";

// The header value of a token: the scheme word is added unless the token carries it.
std::string bearerAuthorization(const std::string& token);

// What a completion of one execution needs: it runs once at most, whichever path ends it.
template <class Result>
class WorkerCompletion {
public:
    explicit WorkerCompletion(std::function<void(Result)> completion) : completion_(std::move(completion)) {}
    void operator()(Result result) {
        std::function<void(Result)> done;
        {
            std::lock_guard lock(mutex_);
            done.swap(completion_);
        }
        if (done) done(std::move(result));
    }

private:
    std::mutex mutex_;
    std::function<void(Result)> completion_;
};

// Adds the host's headers to the operation's own; a name the operation carries keeps its value.
inline void mergeSessionHeaders(VirazEdad::RequestHeaders& headers, const SessionHeaders& session) {
    for (const auto& [name, value] : session) headers.emplace(name, value);
}

// Held through a shared pointer: the pending callbacks of an execution hold the worker weakly.
template <class R>
class QueryWorkerProtocol : public std::enable_shared_from_this<QueryWorkerProtocol<R>> {
public:
    using RequestType = R;
    using Result = sdk::Result<typename R::Response, VirazEdad::NetworkError>;
    using Completion = std::function<void(Result)>;

    virtual ~QueryWorkerProtocol() = default;

    std::shared_ptr<ShowcaseHostManagerProtocol> hostManager;

    // A new GraphQL service at each read while none is set.
    std::shared_ptr<VirazEdad::NetworkService> networkService() const {
        return networkService_ ? networkService_ : std::make_shared<VirazEdad::GraphQLNetworkService>();
    }
    void setNetworkService(std::shared_ptr<VirazEdad::NetworkService> service) { networkService_ = std::move(service); }

    // The completion runs once, with the decoded answer or the error; it is dropped only when
    // the worker is released while the host's headers or a new token are awaited.
    virtual void execute(R request, Completion completion) {
        auto done = std::make_shared<WorkerCompletion<Result>>(std::move(completion));
        auto host = hostManager;
        if (!host) return send(std::move(request), done, false);
        std::weak_ptr<QueryWorkerProtocol> weak = this->weak_from_this();
        host->getSessionHeader([weak, request = std::move(request), done](std::optional<SessionHeaders> headers,
                                                                          std::optional<sdk::Error> error) mutable {
            if (!headers || error) return (*done)(sdk::failure(VirazEdad::NetworkError::invalidVariables));
            mergeSessionHeaders(request.headers, *headers);
            auto self = weak.lock();
            if (!self) return;
            self->send(std::move(request), done, false);
        });
    }

protected:
    QueryWorkerProtocol(std::shared_ptr<ShowcaseHostManagerProtocol> host, std::shared_ptr<VirazEdad::NetworkService> service)
        : hostManager(std::move(host)), networkService_(std::move(service)) {}

private:
    void send(R request, std::shared_ptr<WorkerCompletion<Result>> done, bool refreshed) {
        std::weak_ptr<QueryWorkerProtocol> weak = this->weak_from_this();
        auto service = networkService();
        const R sent = request;
        service->template execute<R>(sent, [weak, request = std::move(request), done, refreshed](Result result) mutable {
            if (result) return (*done)(std::move(result));
            const auto error = result.error();
            if (error != VirazEdad::NetworkError::unauthorized && error != VirazEdad::NetworkError::notPermitted)
                return (*done)(std::move(result));
            auto self = weak.lock();
            // One refresh per execution: a rerun refused again is the login error.
            if (!self || !self->hostManager || refreshed) return (*done)(sdk::failure(VirazEdad::NetworkError::loginError));
            self->hostManager->refreshToken([weak, request = std::move(request), done](std::optional<std::string> token,
                                                                                        std::optional<sdk::Error> failure) mutable {
                if (failure) return (*done)(sdk::failure(VirazEdad::NetworkError::loginError));
                // A refresh that brings no token sends the operation again without "authorization".
                if (token && !token->empty())
                    request.headers[std::string(authorizationHeader)] = bearerAuthorization(*token);
                else
                    request.headers.erase(std::string(authorizationHeader));
                auto self = weak.lock();
                if (!self) return;
                self->send(std::move(request), done, true);
            });
        });
    }

    std::shared_ptr<VirazEdad::NetworkService> networkService_;
};

// One class per query, each with its own protocol and the fixture key of its recorded answer.
#define ZV_SHOWCASE_QUERY_WORKER(Worker, Operation, Key)                                                                  \
    class Worker##Protocol : public QueryWorkerProtocol<Operation> {                                                      \
    protected:                                                                                                            \
        using QueryWorkerProtocol::QueryWorkerProtocol;                                                                   \
    };                                                                                                                    \
    class Worker final : public Worker##Protocol {                                                                        \
    public:                                                                                                               \
        static constexpr std::string_view fixtureKey = Key;                                                               \
        explicit Worker(std::shared_ptr<ShowcaseHostManagerProtocol> host = nullptr,                                      \
                        std::shared_ptr<VirazEdad::NetworkService> service = nullptr)                                     \
            : Worker##Protocol(std::move(host), WorkerNetworkService::serviceFor(fixtureKey, std::move(service))) {}      \
    };

ZV_SHOWCASE_QUERY_WORKER(ShowcaseQueryWorker, ShowcaseQueryRequest, "networkResponse")
ZV_SHOWCASE_QUERY_WORKER(OfferCardsQueryWorker, CardsQueryRequest, "offersCardNetwork")
ZV_SHOWCASE_QUERY_WORKER(OffersListWorker, OffersListRequest, "offersListNetwork")
ZV_SHOWCASE_QUERY_WORKER(SyncBasketWorker, SyncBasketRequest, "syncBasketNetwork")
ZV_SHOWCASE_QUERY_WORKER(BasketWorker, BasketQueryRequest, "basketNetwork")
ZV_SHOWCASE_QUERY_WORKER(CardSearchWorker, CardSearchRequest, "cardSearchNetworkResponse")
ZV_SHOWCASE_QUERY_WORKER(AutocompleteWorker, AutocompleteRequest, "autoCompleteNetwork")

#undef ZV_SHOWCASE_QUERY_WORKER

}  // namespace VizShowcase
