// GraphQLClientError.h — the error domains and codes the GraphQL client reports.
#pragma once

#include <string_view>

namespace sdk::graphql {

// The request could not be carried: no connection, time-out, cancelled by the caller and the
// like. `code` is the transport's own code (an sdk::URLError code); userInfo "underlyingDomain"
// names the transport's domain.
inline constexpr std::string_view transportErrorDomain = "sdk.graphql.TransportError";

// The server answered with a status outside 200...299. `code` is the HTTP status; userInfo
// "statusCode" holds it as text and "body" the start of the answer's body.
inline constexpr std::string_view httpErrorDomain = "sdk.graphql.HTTPResponseError";

// The answer arrived but is not a usable GraphQL response.
inline constexpr std::string_view responseErrorDomain = "sdk.graphql.ResponseError";
namespace ResponseErrorCode {
inline constexpr long malformedJSON = 1;         // the body is not a JSON object
inline constexpr long missingDataAndErrors = 2;  // neither a "data" object nor an "errors" list
inline constexpr long selectionMismatch = 3;     // "data" does not match the field selections;
                                                 // userInfo "path" names the offending field
inline constexpr long malformedErrors = 4;       // "errors" is not a list of error objects
}  // namespace ResponseErrorCode

// A cache-only request whose answer is not complete in the cache.
inline constexpr std::string_view cacheErrorDomain = "sdk.graphql.CacheError";
namespace CacheErrorCode {
inline constexpr long cacheMiss = 1;
}  // namespace CacheErrorCode

// The client could not build the request (an endpoint that is not an absolute HTTP URL, ...).
inline constexpr std::string_view requestErrorDomain = "sdk.graphql.RequestError";
namespace RequestErrorCode {
inline constexpr long invalidEndpoint = 1;
inline constexpr long unserializableVariables = 2;
}  // namespace RequestErrorCode

}  // namespace sdk::graphql
