// RequestChain.cpp — running the steps of one request in order.
#include <sdk/graphql/RequestChain.h>

#include <sdk/graphql/GraphQLClientError.h>

namespace sdk::graphql {

bool GraphQLRequestContext::readsFromCache() const {
    switch (cachePolicy) {
        case CachePolicy::returnCacheDataElseFetch:
        case CachePolicy::returnCacheDataDontFetch:
        case CachePolicy::returnCacheDataAndFetch: return true;
        case CachePolicy::fetchIgnoringCacheData:
        case CachePolicy::fetchIgnoringCacheCompletely: return false;
    }
    return false;
}

std::shared_ptr<RequestChain> RequestChain::make(std::vector<std::shared_ptr<RequestStep>> steps, Handler handler) {
    return std::shared_ptr<RequestChain>(new RequestChain(std::move(steps), std::move(handler)));
}

RequestChain::RequestChain(std::vector<std::shared_ptr<RequestStep>> steps, Handler handler)
    : steps_(std::move(steps)), handler_(std::move(handler)) {}

void RequestChain::kickoff(std::shared_ptr<GraphQLRequestContext> request) {
    {
        std::lock_guard lock(mutex_);
        next_ = 0;
    }
    proceed(request);
}

void RequestChain::proceed(const std::shared_ptr<GraphQLRequestContext>& request) {
    std::shared_ptr<RequestStep> step;
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        cancelHook_ = nullptr;
        if (next_ < steps_.size()) step = steps_[next_++];
    }
    if (!step) {
        fail(Error{std::string(requestErrorDomain), 0, "The request chain ended without a result.", {}});
        return;
    }
    step->intercept(shared_from_this(), request);
}

void RequestChain::returnValue(GraphQLResult<ResultMap> result) { deliver(std::move(result), true); }

void RequestChain::returnIntermediateValue(GraphQLResult<ResultMap> result) { deliver(std::move(result), false); }

void RequestChain::fail(Error error) { deliver(failure(std::move(error)), true); }

void RequestChain::deliver(Result<GraphQLResult<ResultMap>, Error> result, bool final) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        if (final) {
            finished_ = true;
            cancelHook_ = nullptr;
            handler = std::move(handler_);
            handler_ = nullptr;
        } else {
            handler = handler_;
        }
    }
    if (handler) handler(std::move(result));
}

void RequestChain::cancel() {
    std::function<void()> hook;
    {
        std::lock_guard lock(mutex_);
        if (finished_ || cancelled_) return;
        cancelled_ = true;
        hook = std::move(cancelHook_);
        cancelHook_ = nullptr;
    }
    if (hook) hook();
    Error error{std::string(transportErrorDomain), URLError::cancelled, "The request was cancelled.",
                {{"underlyingDomain", URLError::domain}}};
    fail(std::move(error));
}

bool RequestChain::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

bool RequestChain::isFinished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void RequestChain::setCancelHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    if (finished_) return;
    cancelHook_ = std::move(hook);
}

}  // namespace sdk::graphql
