// LeaderAnswers.cpp — a consultant's leader ("Leader", asked with her "id"): the leader her own
// user record names, as her "GetUser" answer tells her (so both answers name one person), or
// none for a consultant without a leader. A user record that cannot be had is the same error.
// graphql/Leader.json is only the sample of the answer: the demo consultant's leader.
#include "GraphQLGateway.h"
#include "OperationAnswers.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

const OperationRegistration registration(
    "Leader", [](const LocalBackendConfig& config, StateStore&, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const Json asked{{"operationName", "GetUser"}, {"query", "query GetUser { user { leader } }"}, {"variables", request.variables}};
        auto record = answerGraphQL(config, asked.dump());
        const auto parsed = Json::parse(record.body, nullptr, false);
        const Json* user = nullptr;
        if (parsed.is_object() && parsed.contains("data") && parsed["data"].is_object() && parsed["data"].contains("user"))
            user = &parsed["data"]["user"];
        if (!user || !user->is_object()) return record;  // her record's own error (or none)
        return GraphQLAnswer{200, Json{{"data", {{"user", {{"__typename", "User"}, {"leader", user->value("leader", Json())}}}}}}.dump()};
    });

}  // namespace
}  // namespace LocalBackend
