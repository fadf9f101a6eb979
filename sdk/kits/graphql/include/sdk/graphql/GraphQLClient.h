// GraphQLClient.h — the GraphQL client: operations sent through a request-chain transport,
// answers read with the operations' selections, a normalised store, results on a given queue.
//
// The typed entry points are thin templates over a type-erased core:
//   client.fetch(query, CachePolicy::returnCacheDataElseFetch, DispatchQueue::main(),
//                [](sdk::Result<GraphQLResult<GetOrdersQuery::Data>, sdk::Error> result) { ... });
//   client.perform(mutation, /*publishResultToStore=*/true, DispatchQueue::main(), handler);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/graphql/GraphQLCache.h>
#include <sdk/graphql/GraphQLOperation.h>
#include <sdk/graphql/GraphQLResult.h>
#include <sdk/graphql/RequestSteps.h>

namespace sdk::graphql {

// Sends operations to one endpoint with the steps a provider gives, adding its headers.
class RequestChainNetworkTransport {
public:
    using Handler = RequestChain::Handler;

    RequestChainNetworkTransport(std::shared_ptr<RequestStepProvider> provider, std::string endpointURL,
                                 std::map<std::string, std::string> additionalHeaders = {});

    // Runs the chain; `handler` is called on the thread that ends it. An endpoint that is not
    // an absolute http(s) URL fails with invalidEndpoint, sending nothing.
    std::shared_ptr<Cancellable> send(std::shared_ptr<const GraphQLOperation> operation, CachePolicy policy,
                                      Handler handler);

    const std::string& endpointURL() const { return endpointURL_; }
    const std::map<std::string, std::string>& additionalHeaders() const { return additionalHeaders_; }

private:
    std::shared_ptr<RequestStepProvider> provider_;
    std::string endpointURL_;
    std::map<std::string, std::string> additionalHeaders_;
};

class GraphQLClient {
public:
    template <class Data>
    using ResultHandler = std::function<void(Result<GraphQLResult<Data>, Error>)>;

    GraphQLClient(std::shared_ptr<RequestChainNetworkTransport> transport, std::shared_ptr<GraphQLStore> store);
    // A client with a fresh in-memory store, the default steps and a URL session of the
    // default configuration.
    explicit GraphQLClient(std::string endpointURL, std::map<std::string, std::string> additionalHeaders = {});

    // Fetches a query under `policy`; the handler runs on `queue` (once; twice under
    // returnCacheDataAndFetch when the cache had an answer).
    template <TypedOperation Q>
    std::shared_ptr<Cancellable> fetch(const Q& query, CachePolicy policy = CachePolicy::returnCacheDataElseFetch,
                                       DispatchQueue& queue = DispatchQueue::main(),
                                       ResultHandler<typename Q::Data> handler = {}) {
        return fetchOperation(std::make_shared<Q>(query), policy, queue, typed<typename Q::Data>(std::move(handler)));
    }

    // Performs a mutation; with `publishResultToStore` its data is written into the store.
    template <TypedOperation M>
    std::shared_ptr<Cancellable> perform(const M& mutation, bool publishResultToStore = true,
                                         DispatchQueue& queue = DispatchQueue::main(),
                                         ResultHandler<typename M::Data> handler = {}) {
        return performOperation(std::make_shared<M>(mutation), publishResultToStore, queue,
                                typed<typename M::Data>(std::move(handler)));
    }

    // The type-erased core of the two above: results carry the checked result map.
    std::shared_ptr<Cancellable> fetchOperation(std::shared_ptr<const GraphQLOperation> query, CachePolicy policy,
                                                DispatchQueue& queue, ResultHandler<ResultMap> handler);
    std::shared_ptr<Cancellable> performOperation(std::shared_ptr<const GraphQLOperation> mutation,
                                                  bool publishResultToStore, DispatchQueue& queue,
                                                  ResultHandler<ResultMap> handler);

    const std::shared_ptr<GraphQLStore>& store() const { return store_; }
    const std::shared_ptr<RequestChainNetworkTransport>& transport() const { return transport_; }

private:
    template <class Data>
    static ResultHandler<ResultMap> typed(ResultHandler<Data> handler) {
        if (!handler) return {};
        return [handler = std::move(handler)](Result<GraphQLResult<ResultMap>, Error> result) {
            if (result.isFailure()) {
                handler(failure(std::move(result).error()));
            } else {
                handler(makeTypedResult<Data>(std::move(result).value()));
            }
        };
    }

    std::shared_ptr<Cancellable> send(std::shared_ptr<const GraphQLOperation> operation, CachePolicy policy,
                                      DispatchQueue& queue, ResultHandler<ResultMap> handler);

    std::shared_ptr<RequestChainNetworkTransport> transport_;
    std::shared_ptr<GraphQLStore> store_;
};

}  // namespace sdk::graphql
