// VizGraphQLClient.h — the process-wide GraphQL client of the application: one gateway URL,
// default headers sent with every operation, and a client instance (with its cache) rebuilt
// after every header change. Every completion runs on the main queue.
//
// What a mutation changed is what the next operations read: an operation sent while a mutation
// is on its way waits for the mutation's answer, and that answer drops the cached query answers
// (the client cannot tell which of them the mutation made stale), so a screen that reloads after
// an action asks the gateway again. A read waits so for `heldReadLimitSeconds` at most (on the
// shared clock): a mutation that hangs does not freeze every screen on the client; past the
// limit the read goes to the gateway, neither reading nor writing the cache.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/graphql/GraphQLClient.h>

#include <VizGraphQLClient/QueryResult.h>
#include <VizGraphQLClient/VizGraphQLClientType.h>

namespace VizGraphQLClient {

// The error an operation completes with when there is no usable base URL.
inline constexpr std::string_view errorDomain = "VizGraphQLClient";
inline constexpr long noValidBaseUrlCode = 1;
inline constexpr std::string_view noValidBaseUrlDescription = "No valid base URL";
// The error of an operation still waiting for a mutation's answer when its client goes away.
inline constexpr long cancelledCode = 2;
inline constexpr std::string_view cancelledDescription = "Cancelled";
// The longest an operation may take from sending to its whole answer, in seconds: a gateway
// that keeps the connection alive with a byte now and then still ends the request.
inline constexpr double defaultRequestLimitSeconds = 120;
// The longest a read (a query) waits for the answer of a mutation on its way, in seconds of the
// shared clock; past it the read is sent at once, bypassing the cache both ways (the gateway may
// or may not have acted on the mutation yet).
inline constexpr double heldReadLimitSeconds = 3;

class VizGraphQLClient final : public VizGraphQLClientType, public std::enable_shared_from_this<VizGraphQLClient> {
public:
    // The process-wide client, created on first use; feature clients keep the pointer.
    static std::shared_ptr<VizGraphQLClientType> shared();
    // Replaces the process-wide client (tests); nullptr installs a new, unconfigured one.
    static void setShared(std::shared_ptr<VizGraphQLClientType> client);
    // A new, unconfigured client: the process-wide one, or one of a caller's own; every
    // operation ends, with a time-out error at the latest, `requestLimitSeconds` after it is sent.
    static std::shared_ptr<VizGraphQLClient> make(double requestLimitSeconds = defaultRequestLimitSeconds);
    // A new, unconfigured client for tests to install with setShared.
    static std::shared_ptr<VizGraphQLClient> makeForTesting();
    // Operations still held are answered with the cancelled error, on the main queue.
    ~VizGraphQLClient() override;

    // Replaces the base URL; an instance already built keeps the URL it was built with.
    void setup(const std::string& baseUrl) override;
    // Adds or replaces a default header (names compared exactly) and drops the built instance.
    void setDefaultHeader(const std::string& value, const std::string& forName) override;
    // Removes a default header if set, and drops the built instance either way.
    void removeHeader(const std::string& forName) override;

    // Sends the mutation and writes its result into the cache; its answer, whatever it is, drops
    // the cached query answers before the completion runs.
    void performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> mutation,
                          ErasedCompletion completion) override;
    // Sends the query cache-first.
    void fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                        ErasedCompletion completion) override;
    // Sends the query to the server, neither reading nor writing the cache.
    void ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                                      ErasedCompletion completion) override;
    // Empties the cache of the built instance; a query already on its way still answers its caller.
    void dropCachedAnswers() override;

    const std::map<std::string, std::string>& headers() const { return headers_; }
    // Operations waiting for the answer of the mutation on its way (a read for
    // `heldReadLimitSeconds` at most).
    std::size_t heldOperationCount() const { return held_.size(); }
    // The base URL given to setup, if any.
    const std::optional<std::string>& baseUrl() const { return baseUrl_; }
    // The longest an operation may take, in seconds.
    double requestLimitSeconds() const { return requestLimitSeconds_; }

private:
    explicit VizGraphQLClient(double requestLimitSeconds) : requestLimitSeconds_(requestLimitSeconds) {}
    // The instance, built on first use; nullptr without a usable base URL.
    std::shared_ptr<sdk::graphql::GraphQLClient> client();
    // Holds the operation while a mutation is on its way, sends it otherwise.
    void send(std::shared_ptr<const sdk::graphql::GraphQLOperation> operation, bool isMutation,
              sdk::graphql::CachePolicy policy, ErasedCompletion completion);
    // Sends the operation now.
    void dispatch(std::shared_ptr<const sdk::graphql::GraphQLOperation> operation, bool isMutation,
                  sdk::graphql::CachePolicy policy, ErasedCompletion completion);
    // A held read whose waiting limit has passed: sent now, past the cache, if still held.
    void releaseHeldRead(std::uint64_t number);
    // Once the mutation on its way has answered: the held operations, in the order they came, up
    // to the next mutation.
    void sendHeldOperations();

    struct HeldOperation {
        std::uint64_t number = 0;
        std::shared_ptr<const sdk::graphql::GraphQLOperation> operation;
        bool isMutation = false;
        sdk::graphql::CachePolicy policy;
        ErasedCompletion completion;
    };

    double requestLimitSeconds_;
    std::optional<std::string> baseUrl_;
    std::map<std::string, std::string> headers_;
    std::shared_ptr<sdk::graphql::GraphQLClient> client_;
    // Main queue only, as every operation.
    bool mutationOnItsWay_ = false;
    std::deque<HeldOperation> held_;
    std::uint64_t lastHeldNumber_ = 0;
};

}  // namespace VizGraphQLClient
