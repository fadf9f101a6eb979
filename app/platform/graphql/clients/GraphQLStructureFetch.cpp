// GraphQLStructureFetch.cpp — the structures query through the gateway's structure client.
#include "platform/graphql/clients/GraphQLStructureFetch.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/graphql/clients/GraphQLTeamClients.h"

namespace Zadovov {

// Wraps the structures client in a plain function, so that callers need none of the team types.
// Each call makes its own client over the shared gateway client, and its answer is either
// flattened into records, in the order received, or passed on as a failure text, which is empty
// when the result carries no message.
GraphQLStructureFetch graphQLGatewayStructures() {
    return [](const std::string& parentId, std::function<void(GraphQLStructuresResult)> completion) {
        auto client = std::make_shared<GraphQStructureClient>(VizGraphQLClient::VizGraphQLClient::shared());
        // The client stays alive until its answer has come.
        client->fetchStructures(parentId, [client, completion = std::move(completion)](
                                              Result<std::vector<TeamStructureFilter>> result) {
            if (!completion) return;
            if (!result.isSuccess()) {
                completion(sdk::failure(result.errorMessage() ? *result.errorMessage() : std::string()));
                return;
            }
            std::vector<GraphQLStructureRecord> records;
            for (const auto& s : *result.successValue()) {
                // The record is filled by position and its six fields are all strings, so two
                // swapped values would still compile; keep this order in step with the struct.
                records.push_back({s.id, s.name, s.parent.id, s.parent.name, s.level.id, s.level.name});
            }
            completion(std::move(records));
        });
    };
}

}  // namespace Zadovov
