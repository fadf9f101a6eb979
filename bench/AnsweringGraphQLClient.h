// AnsweringGraphQLClient.h — the GraphQL client of the benchmarks: it answers each operation at
// once with a response body of its own, read as the client's request chain reads a server's body
// (sdk::graphql::parseResponse over the operation's selections), so the feature clients' own
// decoding runs on it without the network.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <VizGraphQLClient/VizGraphQLClientType.h>
#include <sdk/graphql/GraphQLResponseParser.h>

namespace bench {

class AnsweringGraphQLClient final : public VizGraphQLClient::VizGraphQLClientType {
public:
    // The response body of each operation, by operation name.
    std::map<std::string, std::string, std::less<>> bodies;

    void setup(const std::string&) override {}
    void setDefaultHeader(const std::string&, const std::string&) override {}
    void removeHeader(const std::string&) override {}
    void performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> mutation,
                          VizGraphQLClient::ErasedCompletion completion) override {
        answer(*mutation, completion);
    }
    void fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                        VizGraphQLClient::ErasedCompletion completion) override {
        answer(*query, completion);
    }
    void ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                                      VizGraphQLClient::ErasedCompletion completion) override {
        answer(*query, completion);
    }

private:
    void answer(const sdk::graphql::GraphQLOperation& operation, const VizGraphQLClient::ErasedCompletion& completion) const {
        using Answer = VizGraphQLClient::QueryResult<sdk::graphql::GraphQLResult<sdk::graphql::ResultMap>>;
        if (!completion) return;
        const auto body = bodies.find(operation.operationName());
        if (body == bodies.end()) {
            completion(Answer::error(sdk::Error{"bench", 1, "no answer for " + std::string(operation.operationName()), {}}));
            return;
        }
        auto parsed = sdk::graphql::parseResponse(operation.rootSelections(), body->second);
        if (!parsed) {
            completion(Answer::error(parsed.error()));
            return;
        }
        sdk::graphql::GraphQLResult<sdk::graphql::ResultMap> result;
        result.data = std::move(parsed.value().data);
        result.errors = std::move(parsed.value().errors);
        completion(Answer::success(std::move(result)));
    }
};

}  // namespace bench
