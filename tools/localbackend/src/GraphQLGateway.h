// GraphQLGateway.h — the GraphQL gateway: POSTed operations answered for the request's persona,
// by operations written in C++ or from fixtures chosen by name and variables.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "LocalBackend.h"

namespace httplib {
struct Request;
struct Response;
}

namespace LocalBackend {

struct GraphQLAnswer {
    int status = 200;
    std::string body;  // JSON
};

class StateStore;
struct OperationRequest;

// The answer to one POSTed GraphQL request body, for the thread's current persona (none outside
// a request): an operation written in C++ when one is registered under its name, else the
// fixture graphql/<operationName>.json (the persona's own first) — the answer itself, or cases
// chosen by the variables (OperationAnswers.h). The name comes from "operationName" or, failing
// that, from the operation text ("query Name(...)"). A body that is not a JSON object, a missing
// or unusable name and an unknown operation get a GraphQL "errors" answer.
GraphQLAnswer answerGraphQL(const LocalBackendConfig& config, std::string_view requestBody);

// The operation's name as written in its text, or empty.
std::string operationNameFromQuery(std::string_view query);

// Serves a POSTed GraphQL request: a fault asked for the operation comes first, then the
// persona (the token's, or the consultant a leader acts for; another's is refused), then `own`
// (a gateway's operations answered by its own code: true when it answered), then answerGraphQL.
using OwnOperations = std::function<bool(const nlohmann::json& request, const httplib::Request&, httplib::Response&)>;
void serveGraphQL(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res,
                  const OwnOperations& own = nullptr);

// An operation answered by code rather than by a fixture: nothing leaves it to the fixture.
// Handlers run under the state's lock; they read and change collections through `state`.
using OperationHandler = std::function<std::optional<GraphQLAnswer>(const LocalBackendConfig& config, StateStore& state,
                                                                    const OperationRequest& request)>;

// Registers an operation's handler from its own source file, as the routes do.
struct OperationRegistration {
    OperationRegistration(std::string operationName, OperationHandler handler);
};

}  // namespace LocalBackend
