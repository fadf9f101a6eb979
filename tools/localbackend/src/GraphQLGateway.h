// GraphQLGateway.h — the GraphQL gateway: POSTed operations answered from fixtures by name.
#pragma once

#include <string>
#include <string_view>

#include "LocalBackend.h"

namespace LocalBackend {

struct GraphQLAnswer {
    int status = 200;
    std::string body;  // JSON
};

// The answer to one POSTed GraphQL request body: the fixture graphql/<operationName>.json,
// with the name from "operationName" or, failing that, from the operation text ("query
// Name(...)"). A body that is not a JSON object, a missing or unusable name and an unknown
// operation get a GraphQL "errors" answer.
GraphQLAnswer answerGraphQL(const LocalBackendConfig& config, std::string_view requestBody);

// The operation's name as written in its text, or empty.
std::string operationNameFromQuery(std::string_view query);

}  // namespace LocalBackend
