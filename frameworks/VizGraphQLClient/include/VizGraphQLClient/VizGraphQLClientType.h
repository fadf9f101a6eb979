// VizGraphQLClientType.h — what the GraphQL feature clients are handed: header settings and
// the three operations (cache-first fetch, cache-bypassing fetch, mutation).
//
// The operations are virtual in a type-erased form (an operation and a completion that gets the
// result map read with the operation's selections); the typed templates build the operation's
// `Data` from it. A fake replaces the three erased functions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/graphql/GraphQLOperation.h>
#include <sdk/graphql/GraphQLResult.h>

#include <VizGraphQLClient/QueryResult.h>

namespace VizGraphQLClient {

template <class Data>
using OperationCompletion = std::function<void(QueryResult<sdk::graphql::GraphQLResult<Data>>)>;
using ErasedCompletion = OperationCompletion<sdk::graphql::ResultMap>;

class VizGraphQLClientType {
public:
    virtual ~VizGraphQLClientType() = default;

    virtual void setup(const std::string& baseUrl) = 0;
    virtual void setDefaultHeader(const std::string& value, const std::string& forName) = 0;
    virtual void removeHeader(const std::string& forName) = 0;

    virtual void performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> mutation,
                                  ErasedCompletion completion) = 0;
    virtual void fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                                ErasedCompletion completion) = 0;
    virtual void ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation> query,
                                              ErasedCompletion completion) = 0;
    // Forgets every cached query answer, so that the next fetch of any query asks the gateway:
    // what changed without a mutation of this client (an order placed through another gateway)
    // is read anew. A client that keeps no cache has nothing to forget.
    virtual void dropCachedAnswers() {}

    template <sdk::graphql::TypedOperation M>
    void perform(const M& mutation, OperationCompletion<typename M::Data> completion) {
        performOperation(std::make_shared<M>(mutation), typed<typename M::Data>(std::move(completion)));
    }
    template <sdk::graphql::TypedOperation Q>
    void fetch(const Q& query, OperationCompletion<typename Q::Data> completion) {
        fetchOperation(std::make_shared<Q>(query), typed<typename Q::Data>(std::move(completion)));
    }
    template <sdk::graphql::TypedOperation Q>
    void ignoreCacheAndFetch(const Q& query, OperationCompletion<typename Q::Data> completion) {
        ignoreCacheAndFetchOperation(std::make_shared<Q>(query), typed<typename Q::Data>(std::move(completion)));
    }

private:
    template <class Data>
    static ErasedCompletion typed(OperationCompletion<Data> completion) {
        return [completion = std::move(completion)](QueryResult<sdk::graphql::GraphQLResult<sdk::graphql::ResultMap>> result) {
            if (!completion) return;
            if (const auto* error = result.errorValue()) {
                completion(QueryResult<sdk::graphql::GraphQLResult<Data>>::error(*error));
                return;
            }
            const auto& value = *result.successValue();
            if (!value) {
                completion(QueryResult<sdk::graphql::GraphQLResult<Data>>::success(std::nullopt));
                return;
            }
            completion(QueryResult<sdk::graphql::GraphQLResult<Data>>::success(
                sdk::graphql::makeTypedResult<Data>(*value)));
        };
    }
};

}  // namespace VizGraphQLClient
