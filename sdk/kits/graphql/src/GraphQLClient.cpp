// GraphQLClient.cpp — the client's type-erased core and its request-chain transport.
#include <sdk/graphql/GraphQLClient.h>

#include <sdk/graphql/GraphQLClientError.h>
#include <sdk/graphql/URLSessionClient.h>

namespace sdk::graphql {
namespace {

// Turns a client call into a running request chain and brings the answer back on the caller's
// queue. Fetching and performing differ only in the cache policy they pass to the client's own
// send, which wraps the handler in a hop to the queue and calls the transport. The transport
// checks the endpoint, gathers the request's context, takes the steps from its provider and starts
// the chain, which doubles as the cancel handle.
bool isHTTPURL(const std::string& text) {
    auto schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos) return false;
    std::string scheme;
    // Lowercasing lets "HTTPS" pass as well. The cast to unsigned char is needed because tolower
    // is undefined for negative char values.
    for (std::size_t i = 0; i < schemeEnd; ++i) scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
    if (scheme != "http" && scheme != "https") return false;
    auto hostStart = schemeEnd + 3;
    auto hostEnd = text.find_first_of("/?#", hostStart);
    return (hostEnd == std::string::npos ? text.size() : hostEnd) > hostStart;
}

// The handle of a request that never started: cancelling does nothing.
class FinishedRequest final : public Cancellable {
public:
    void cancel() override {}
};

}  // namespace

RequestChainNetworkTransport::RequestChainNetworkTransport(std::shared_ptr<RequestStepProvider> provider,
                                                           std::string endpointURL,
                                                           std::map<std::string, std::string> additionalHeaders)
    : provider_(std::move(provider)), endpointURL_(std::move(endpointURL)), additionalHeaders_(std::move(additionalHeaders)) {}

std::shared_ptr<Cancellable> RequestChainNetworkTransport::send(std::shared_ptr<const GraphQLOperation> operation,
                                                                CachePolicy policy, Handler handler) {
    // A bad endpoint is answered before send returns, on the calling thread, and the caller still
    // gets a handle it can cancel.
    if (!isHTTPURL(endpointURL_)) {
        if (handler) {
            handler(failure(Error{std::string(requestErrorDomain), RequestErrorCode::invalidEndpoint,
                                  "The GraphQL endpoint \"" + endpointURL_ + "\" is not an http(s) URL.",
                                  {}}));
        }
        return std::make_shared<FinishedRequest>();
    }
    auto request = std::make_shared<GraphQLRequestContext>();
    request->operation = operation;
    request->cachePolicy = policy;
    request->endpoint = endpointURL_;
    request->additionalHeaders = additionalHeaders_;
    // The operation is dereferenced here, so it must not be null; this is also why the context
    // above took a copy of the pointer and not a move.
    auto chain = RequestChain::make(provider_->steps(*operation), std::move(handler));
    chain->kickoff(std::move(request));
    return chain;
}

GraphQLClient::GraphQLClient(std::shared_ptr<RequestChainNetworkTransport> transport, std::shared_ptr<GraphQLStore> store)
    : transport_(std::move(transport)), store_(std::move(store)) {}

GraphQLClient::GraphQLClient(std::string endpointURL, std::map<std::string, std::string> additionalHeaders)
    : store_(std::make_shared<GraphQLStore>()) {
    // The steps get the same store as the client, so what they write is what store_ shows. By the
    // provider's default, releasing it also invalidates the URL-session client made here.
    auto provider = std::make_shared<DefaultRequestStepProvider>(std::make_shared<URLSessionClient>(), store_);
    transport_ = std::make_shared<RequestChainNetworkTransport>(std::move(provider), std::move(endpointURL),
                                                                std::move(additionalHeaders));
}

std::shared_ptr<Cancellable> GraphQLClient::fetchOperation(std::shared_ptr<const GraphQLOperation> query,
                                                           CachePolicy policy, DispatchQueue& queue,
                                                           ResultHandler<ResultMap> handler) {
    return send(std::move(query), policy, queue, std::move(handler));
}

std::shared_ptr<Cancellable> GraphQLClient::performOperation(std::shared_ptr<const GraphQLOperation> mutation,
                                                             bool publishResultToStore, DispatchQueue& queue,
                                                             ResultHandler<ResultMap> handler) {
    // A mutation never reads the cache; publishing decides whether its answer is written.
    auto policy = publishResultToStore ? CachePolicy::fetchIgnoringCacheData : CachePolicy::fetchIgnoringCacheCompletely;
    return send(std::move(mutation), policy, queue, std::move(handler));
}

std::shared_ptr<Cancellable> GraphQLClient::send(std::shared_ptr<const GraphQLOperation> operation, CachePolicy policy,
                                                 DispatchQueue& queue, ResultHandler<ResultMap> handler) {
    // Only the queue's address is kept, so the queue must outlive the last callback.
    DispatchQueue* target = &queue;
    return transport_->send(std::move(operation), policy,
                            [target, handler = std::move(handler)](Result<GraphQLResult<ResultMap>, Error> result) {
                                if (!handler) return;
                                // The handler is copied into each task because
                                // returnCacheDataAndFetch can bring two results through this same
                                // wrapper.
                                target->async([handler, result = std::move(result)]() { handler(result); });
                            });
}

}  // namespace sdk::graphql
