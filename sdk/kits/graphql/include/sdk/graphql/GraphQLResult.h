// GraphQLResult.h — what a GraphQL request hands back: the typed data, the response's errors
// and where the answer came from; plus the cache policies and the cancellable handle.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <sdk/graphql/GraphQLOperation.h>
#include <sdk/graphql/GraphQLResponseParser.h>

namespace sdk::graphql {

enum class ResultSource { cache, server };

template <class Data>
struct GraphQLResult {
    std::optional<Data> data;                         // the "data" object, built from its result map
    std::optional<std::vector<GraphQLError>> errors;  // the "errors" list, when the response had one
    ResultSource source = ResultSource::server;
    bool operator==(const GraphQLResult&) const = default;
};

// Builds the typed result of a result-map result.
template <class Data>
GraphQLResult<Data> makeTypedResult(GraphQLResult<ResultMap> result) {
    GraphQLResult<Data> typed;
    if (result.data) typed.data.emplace(*result.data);
    typed.errors = std::move(result.errors);
    typed.source = result.source;
    return typed;
}

// Where a query's answer may come from, and whether the server's answer is stored.
enum class CachePolicy {
    returnCacheDataElseFetch,      // the cache when it holds the whole answer, else the server (stored)
    fetchIgnoringCacheData,        // always the server; its answer is stored
    fetchIgnoringCacheCompletely,  // always the server; the cache is neither read nor written
    returnCacheDataDontFetch,      // the cache only; a cache miss fails
    returnCacheDataAndFetch,       // the cached answer when there is one, then the server's (stored):
                                   // the handler is called once or twice
};

// A request in flight. Cancelling answers the handler once with a transport error whose code
// is sdk::URLError::cancelled (unless it was already answered); nothing after that.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
};

}  // namespace sdk::graphql
