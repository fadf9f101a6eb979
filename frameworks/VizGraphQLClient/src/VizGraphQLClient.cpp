// VizGraphQLClient.cpp — building the client instance from the base URL and headers, and the
// three operations over it.
#include <VizGraphQLClient/VizGraphQLClient.h>

#include <algorithm>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/graphql/URLSessionClient.h>
#include <sdk/net/URL.h>

namespace VizGraphQLClient {
namespace {

using sdk::graphql::CachePolicy;
using sdk::graphql::GraphQLResult;
using sdk::graphql::ResultMap;

std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}

// Answers an operation that is not sent with this client's error, on the main queue.
void failLater(ErasedCompletion completion, long code, std::string_view description) {
    if (!completion) return;
    sdk::DispatchQueue::main().async([completion = std::move(completion), code, text = std::string(description)] {
        completion(QueryResult<GraphQLResult<ResultMap>>::error(sdk::Error{std::string(errorDomain), code, text, {}}));
    });
}

std::shared_ptr<VizGraphQLClientType>& sharedSlot() {
    static std::shared_ptr<VizGraphQLClientType> slot = VizGraphQLClient::make();
    return slot;
}

}  // namespace

std::shared_ptr<VizGraphQLClientType> VizGraphQLClient::shared() {
    std::lock_guard lock(sharedMutex());
    return sharedSlot();
}

void VizGraphQLClient::setShared(std::shared_ptr<VizGraphQLClientType> client) {
    std::lock_guard lock(sharedMutex());
    sharedSlot() = client ? std::move(client) : make();
}

std::shared_ptr<VizGraphQLClient> VizGraphQLClient::make(double requestLimitSeconds) {
    return std::shared_ptr<VizGraphQLClient>(new VizGraphQLClient(requestLimitSeconds));
}

std::shared_ptr<VizGraphQLClient> VizGraphQLClient::makeForTesting() { return make(); }

VizGraphQLClient::~VizGraphQLClient() {
    for (auto& held : held_) failLater(std::move(held.completion), cancelledCode, cancelledDescription);
}

void VizGraphQLClient::setup(const std::string& baseUrl) { baseUrl_ = baseUrl; }

void VizGraphQLClient::setDefaultHeader(const std::string& value, const std::string& forName) {
    headers_[forName] = value;
    client_.reset();
}

void VizGraphQLClient::removeHeader(const std::string& forName) {
    headers_.erase(forName);
    client_.reset();
}

std::shared_ptr<sdk::graphql::GraphQLClient> VizGraphQLClient::client() {
    if (client_) return client_;
    auto url = sdk::URL::fromString(baseUrl_.value_or(""));
    if (!url) return nullptr;
    auto store = std::make_shared<sdk::graphql::GraphQLStore>();
    auto configuration = sdk::URLSessionConfiguration::defaultConfiguration();
    // A limit of the client's own over the whole operation: with the session's defaults alone an
    // answer that trickles in a byte at a time would keep its caller waiting for days.
    configuration.timeoutIntervalForResource = requestLimitSeconds_;
    configuration.maximumBodyLength = sdk::URLBodyLimit::jsonAnswer;
    // The answers are read (parsed, checked, cached) on a queue of their own; only the result
    // reaches the main queue.
    auto sessionClient = std::make_shared<sdk::graphql::URLSessionClient>(
        std::move(configuration), sdk::DispatchQueue::make("com.zadovov.graphql.answers"));
    auto provider = std::make_shared<sdk::graphql::DefaultRequestStepProvider>(sessionClient, store,
                                                                               /*invalidateClientOnDestruction=*/true);
    auto transport = std::make_shared<sdk::graphql::RequestChainNetworkTransport>(provider, url->absoluteString(), headers_);
    client_ = std::make_shared<sdk::graphql::GraphQLClient>(transport, store);
    return client_;
}

void VizGraphQLClient::send(std::shared_ptr<const sdk::graphql::GraphQLOperation> operation, bool isMutation,
                            CachePolicy policy, ErasedCompletion completion) {
    if (mutationOnItsWay_) {
        const std::uint64_t number = ++lastHeldNumber_;
        held_.push_back(HeldOperation{number, std::move(operation), isMutation, policy, std::move(completion)});
        if (!isMutation) {
            // A mutation keeps its place behind the one on its way; a read waits a while only.
            std::weak_ptr<VizGraphQLClient> weak = weak_from_this();
            sdk::DispatchQueue::main().asyncAfter(heldReadLimitSeconds, [weak, number] {
                if (auto self = weak.lock()) self->releaseHeldRead(number);
            });
        }
        return;
    }
    dispatch(std::move(operation), isMutation, policy, std::move(completion));
}

void VizGraphQLClient::releaseHeldRead(std::uint64_t number) {
    auto it = std::find_if(held_.begin(), held_.end(), [number](const HeldOperation& held) { return held.number == number; });
    if (it == held_.end()) return;  // sent already, after the mutation's answer
    auto read = std::move(*it);
    held_.erase(it);
    // What the cache holds may be what the mutation changes, and what the gateway answers now
    // may come before the mutation's effect: neither is kept.
    dispatch(std::move(read.operation), false, CachePolicy::fetchIgnoringCacheCompletely, std::move(read.completion));
}

void VizGraphQLClient::dispatch(std::shared_ptr<const sdk::graphql::GraphQLOperation> operation, bool isMutation,
                                CachePolicy policy, ErasedCompletion completion) {
    auto instance = client();
    if (!instance) {
        // Nothing is sent; the caller still hears back, on the main queue (it would otherwise
        // wait for ever).
        failLater(std::move(completion), noValidBaseUrlCode, noValidBaseUrlDescription);
        return;
    }
    auto deliver = [completion](sdk::Result<GraphQLResult<ResultMap>, sdk::Error> result) {
        if (!completion) return;
        if (result.isFailure()) {
            completion(QueryResult<GraphQLResult<ResultMap>>::error(std::move(result).error()));
        } else {
            completion(QueryResult<GraphQLResult<ResultMap>>::success(std::move(result).value()));
        }
    };
    if (!isMutation) {
        instance->fetchOperation(std::move(operation), policy, sdk::DispatchQueue::main(), std::move(deliver));
        return;
    }
    mutationOnItsWay_ = true;
    std::weak_ptr<VizGraphQLClient> weak = weak_from_this();
    std::weak_ptr<sdk::graphql::GraphQLClient> ranOn = instance;
    instance->performOperation(std::move(operation), /*publishResultToStore=*/true, sdk::DispatchQueue::main(),
                               [weak, ranOn, deliver](sdk::Result<GraphQLResult<ResultMap>, sdk::Error> result) {
                                   if (auto self = weak.lock()) {
                                       if (auto instance = ranOn.lock()) instance->store()->clear();
                                       if (self->client_) self->client_->store()->clear();
                                       self->mutationOnItsWay_ = false;
                                       // What waited goes first: it was asked for before anything
                                       // the completion asks for.
                                       self->sendHeldOperations();
                                   }
                                   deliver(std::move(result));
                               });
}

void VizGraphQLClient::sendHeldOperations() {
    while (!mutationOnItsWay_ && !held_.empty()) {
        auto next = std::move(held_.front());
        held_.pop_front();
        send(std::move(next.operation), next.isMutation, next.policy, std::move(next.completion));
    }
}

void VizGraphQLClient::performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> mutation,
                                        ErasedCompletion completion) {
    send(std::move(mutation), true, CachePolicy::fetchIgnoringCacheData, std::move(completion));
}

void VizGraphQLClient::fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                                      ErasedCompletion completion) {
    send(std::move(query), false, CachePolicy::returnCacheDataElseFetch, std::move(completion));
}

void VizGraphQLClient::ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                                                    ErasedCompletion completion) {
    send(std::move(query), false, CachePolicy::fetchIgnoringCacheCompletely, std::move(completion));
}

void VizGraphQLClient::dropCachedAnswers() {
    if (client_) client_->store()->clear();
}

}  // namespace VizGraphQLClient
