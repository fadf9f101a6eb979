// RequestChain.h — the chain of request steps a GraphQL request passes through (build the
// body and headers, read the cache, fetch, check the status, parse, write the cache), each step
// handing the request on to the next or ending it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/graphql/GraphQLOperation.h>
#include <sdk/graphql/GraphQLResult.h>

namespace sdk::graphql {

// The HTTP request a chain sends. Header names are kept exactly as given: two names that
// differ in letter case are two headers.
struct HTTPRequestParts {
    std::string method = "POST";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool operator==(const HTTPRequestParts&) const = default;
};

struct HTTPResponseParts {
    long statusCode = 0;
    std::map<std::string, std::string> headers;
    std::string body;
    bool operator==(const HTTPResponseParts&) const = default;
};

// Everything one request carries through its chain.
struct GraphQLRequestContext {
    std::shared_ptr<const GraphQLOperation> operation;
    CachePolicy cachePolicy = CachePolicy::returnCacheDataElseFetch;
    std::string endpoint;
    std::map<std::string, std::string> additionalHeaders;
    HTTPRequestParts httpRequest;                     // filled by the body step
    std::optional<HTTPResponseParts> httpResponse;    // filled by the network step
    std::optional<GraphQLResult<ResultMap>> result;   // filled by the parsing step

    // Whether the server's answer is written into the store.
    bool writesToCache() const { return cachePolicy != CachePolicy::fetchIgnoringCacheCompletely; }
    // Whether the cache is consulted before the server.
    bool readsFromCache() const;
};

class RequestChain;

// One step of a chain. A step does its part and then calls exactly one of the chain's
// proceed / returnValue / fail (possibly later, from another thread).
class RequestStep {
public:
    virtual ~RequestStep() = default;
    virtual void intercept(const std::shared_ptr<RequestChain>& chain,
                           const std::shared_ptr<GraphQLRequestContext>& request) = 0;
};

class RequestChain final : public Cancellable, public std::enable_shared_from_this<RequestChain> {
public:
    using Handler = std::function<void(Result<GraphQLResult<ResultMap>, Error>)>;

    // `handler` is called on the thread that ends the chain: once, or twice when a step returns
    // an intermediate value first.
    static std::shared_ptr<RequestChain> make(std::vector<std::shared_ptr<RequestStep>> steps, Handler handler);

    void kickoff(std::shared_ptr<GraphQLRequestContext> request);
    // Hands the request to the next step; past the last step the chain fails.
    void proceed(const std::shared_ptr<GraphQLRequestContext>& request);
    // Ends the chain with a value.
    void returnValue(GraphQLResult<ResultMap> result);
    // Delivers a value and lets the chain go on (the cached answer before the server's).
    void returnIntermediateValue(GraphQLResult<ResultMap> result);
    // Ends the chain with an error.
    void fail(Error error);

    void cancel() override;
    bool isCancelled() const;
    bool isFinished() const;
    // A step with work in flight says how to stop it; cleared when the step hands on.
    void setCancelHook(std::function<void()> hook);

private:
    RequestChain(std::vector<std::shared_ptr<RequestStep>> steps, Handler handler);
    void deliver(Result<GraphQLResult<ResultMap>, Error> result, bool final);

    std::vector<std::shared_ptr<RequestStep>> steps_;
    Handler handler_;
    mutable std::mutex mutex_;
    std::size_t next_ = 0;
    bool finished_ = false;
    bool cancelled_ = false;
    std::function<void()> cancelHook_;
};

}  // namespace sdk::graphql
