// VizGraphQLClient.h — the process-wide GraphQL client of the application: one gateway URL,
// default headers sent with every operation, and a client instance (with its cache) rebuilt
// after every header change. Every completion runs on the main queue.
#pragma once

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
// The longest an operation may take from sending to its whole answer, in seconds: a gateway
// that keeps the connection alive with a byte now and then still ends the request.
inline constexpr double defaultRequestLimitSeconds = 120;

class VizGraphQLClient final : public VizGraphQLClientType {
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

    // Replaces the base URL; an instance already built keeps the URL it was built with.
    void setup(const std::string& baseUrl) override;
    // Adds or replaces a default header (names compared exactly) and drops the built instance.
    void setDefaultHeader(const std::string& value, const std::string& forName) override;
    // Removes a default header if set, and drops the built instance either way.
    void removeHeader(const std::string& forName) override;

    // Sends the mutation and writes its result into the cache.
    void performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> mutation,
                          ErasedCompletion completion) override;
    // Sends the query cache-first.
    void fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                        ErasedCompletion completion) override;
    // Sends the query to the server, neither reading nor writing the cache.
    void ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                                      ErasedCompletion completion) override;

    const std::map<std::string, std::string>& headers() const { return headers_; }
    // The base URL given to setup, if any.
    const std::optional<std::string>& baseUrl() const { return baseUrl_; }
    // The longest an operation may take, in seconds.
    double requestLimitSeconds() const { return requestLimitSeconds_; }

private:
    explicit VizGraphQLClient(double requestLimitSeconds) : requestLimitSeconds_(requestLimitSeconds) {}
    // The instance, built on first use; nullptr without a usable base URL.
    std::shared_ptr<sdk::graphql::GraphQLClient> client();
    void send(std::shared_ptr<const sdk::graphql::GraphQLOperation> operation, bool isMutation,
              sdk::graphql::CachePolicy policy, ErasedCompletion completion);

    double requestLimitSeconds_;
    std::optional<std::string> baseUrl_;
    std::map<std::string, std::string> headers_;
    std::shared_ptr<sdk::graphql::GraphQLClient> client_;
};

}  // namespace VizGraphQLClient
