// GraphQLStructureFetch.h — the child structures of a parent as the structures query of the
// GraphQL gateway answers them, in a plain record that screens of any area can take (without the
// team clients' own types).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>

namespace Zadovov {

struct GraphQLStructureRecord {
    std::string id, name, parentId, parentName, levelId, levelName;
    bool operator==(const GraphQLStructureRecord&) const = default;
};

using GraphQLStructuresResult = sdk::Result<std::vector<GraphQLStructureRecord>, std::string>;
using GraphQLStructureFetch =
    std::function<void(const std::string& parentId, std::function<void(GraphQLStructuresResult)> completion)>;

// The structures query of the shared GraphQL gateway; a failure carries the gateway's text.
GraphQLStructureFetch graphQLGatewayStructures();

}  // namespace Zadovov
