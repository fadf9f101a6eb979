// GraphQLResponseParser.h — reading a GraphQL response body and checking its "data" against
// an operation's field-selection lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/graphql/GraphQLOperation.h>

namespace sdk::graphql {

// Builds the result map of `selections` from a response's "data" object (or from any object
// shaped like one). Every selected field is read under its response key, recursively through
// object, non-null and list output types:
// - a non-null field that is missing or null fails the whole read;
// - a nullable field that is missing is present as null in the result;
// - scalars must have their kind: string and enumeration a JSON string, int64 a JSON integer
//   that fits, double any JSON number (stored as a double), boolean a JSON boolean;
// - a type case reads the entries of the member that the object's "__typename" names (or its
//   default entries) into the same result map;
// - keys the selections do not name are dropped.
// A failure is a responseErrorDomain / selectionMismatch error whose description and userInfo
// "path" name the offending field ("orders.0.id").
Result<ResultMap, Error> readResult(const SelectionSet& selections, const nlohmann::json& data);

// One entry of a response's "errors" list.
struct GraphQLError {
    struct Location {
        long line = 0;
        long column = 0;
        bool operator==(const Location&) const = default;
    };
    std::string message;
    std::vector<Location> locations;
    nlohmann::json path = nlohmann::json::array();  // strings (keys) and integers (indices)
    nlohmann::json extensions;                      // null when the entry has none
    bool operator==(const GraphQLError&) const = default;
};

// A response body taken apart: "data" (checked against the selections; nullopt when the body
// holds null or no data) and "errors" (nullopt when the body has no such list).
struct GraphQLResponseBody {
    std::optional<ResultMap> data;
    std::optional<std::vector<GraphQLError>> errors;
    bool operator==(const GraphQLResponseBody&) const = default;
};

// Parses a response body: malformed JSON, a body that is not an object, a body with neither
// "data" nor "errors", a malformed "errors" list or "data" that does not match the selections
// each fail with their responseErrorDomain code. Never throws.
Result<GraphQLResponseBody, Error> parseResponse(const SelectionSet& selections, std::string_view body);

}  // namespace sdk::graphql
