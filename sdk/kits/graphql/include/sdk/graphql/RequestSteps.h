// RequestSteps.h — the client's standard request steps and the provider that lines them up.
#pragma once

#include <memory>
#include <vector>

#include <sdk/graphql/GraphQLCache.h>
#include <sdk/graphql/RequestChain.h>

namespace sdk::graphql {

class URLSessionClient;

// Answers from the store under the cache-reading policies: a complete answer ends the chain
// (or, under returnCacheDataAndFetch, is delivered before the chain goes on); a miss goes on,
// or fails with cacheMiss under returnCacheDataDontFetch.
class CacheReadStep final : public RequestStep {
public:
    explicit CacheReadStep(std::shared_ptr<GraphQLStore> store) : store_(std::move(store)) {}
    void intercept(const std::shared_ptr<RequestChain>& chain,
                   const std::shared_ptr<GraphQLRequestContext>& request) override;

private:
    std::shared_ptr<GraphQLStore> store_;
};

// Builds the GraphQL-over-HTTP POST: the JSON body {"query", "operationName", "variables"}
// ("variables" left out for an operation without a variables map), the JSON content headers
// and the additional headers.
class RequestBodyStep final : public RequestStep {
public:
    void intercept(const std::shared_ptr<RequestChain>& chain,
                   const std::shared_ptr<GraphQLRequestContext>& request) override;
    // The body the step sends for an operation.
    static Result<std::string, Error> makeBody(const GraphQLOperation& operation);
};

// Sends the request through the URL-session client; a transport failure ends the chain.
class NetworkFetchStep final : public RequestStep {
public:
    explicit NetworkFetchStep(std::shared_ptr<URLSessionClient> client) : client_(std::move(client)) {}
    void intercept(const std::shared_ptr<RequestChain>& chain,
                   const std::shared_ptr<GraphQLRequestContext>& request) override;

private:
    std::shared_ptr<URLSessionClient> client_;
};

// Ends the chain with an HTTP error for a status outside 200...299.
class ResponseCodeStep final : public RequestStep {
public:
    void intercept(const std::shared_ptr<RequestChain>& chain,
                   const std::shared_ptr<GraphQLRequestContext>& request) override;
};

// Reads the body into a result (data checked against the operation's selections, errors).
class ResponseParsingStep final : public RequestStep {
public:
    void intercept(const std::shared_ptr<RequestChain>& chain,
                   const std::shared_ptr<GraphQLRequestContext>& request) override;
};

// Writes the server's data into the store (unless the policy forbids it) and ends the chain
// with the result.
class CacheWriteStep final : public RequestStep {
public:
    explicit CacheWriteStep(std::shared_ptr<GraphQLStore> store) : store_(std::move(store)) {}
    void intercept(const std::shared_ptr<RequestChain>& chain,
                   const std::shared_ptr<GraphQLRequestContext>& request) override;

private:
    std::shared_ptr<GraphQLStore> store_;
};

// Gives the steps of each request.
class RequestStepProvider {
public:
    virtual ~RequestStepProvider() = default;
    virtual std::vector<std::shared_ptr<RequestStep>> steps(const GraphQLOperation& operation) = 0;
};

// cache read → body and headers → network fetch → status check → parse → cache write.
// When `invalidateClientOnDestruction` is set, the URL-session client is invalidated when the
// provider is released.
class DefaultRequestStepProvider final : public RequestStepProvider {
public:
    DefaultRequestStepProvider(std::shared_ptr<URLSessionClient> client, std::shared_ptr<GraphQLStore> store,
                               bool invalidateClientOnDestruction = true);
    ~DefaultRequestStepProvider() override;
    std::vector<std::shared_ptr<RequestStep>> steps(const GraphQLOperation& operation) override;

private:
    std::shared_ptr<URLSessionClient> client_;
    std::shared_ptr<GraphQLStore> store_;
    bool invalidateClientOnDestruction_;
};

}  // namespace sdk::graphql
