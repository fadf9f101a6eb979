// ZVIndicatorsStructureSource.cpp — the indicators' filter structures.
#include "features/indicators/ZVIndicatorsStructureSource.h"

namespace Zadovov {

// Turns the gateway's structure records into the structures of the filter screen: fetchStructures
// runs the stored fetch and maps the records in their order, and the shared gateway's query stands
// in when no fetch is given.
ZVIndicatorsStructureSource::ZVIndicatorsStructureSource(GraphQLStructureFetch fetch)
    : fetch_(fetch ? std::move(fetch) : graphQLGatewayStructures()) {}

StructureFilter ZVIndicatorsStructureSource::structureFilter(const GraphQLStructureRecord& record) {
    StructureFilter out;
    out.id = record.id;
    out.name = record.name;
    out.parent = ParentStructure{record.parentId, record.parentName};
    out.level = LevelStructure{record.levelId, record.levelName};
    return out;
}

// A parent without children completes with an empty list, which is a success; the error text is
// kept for a failed query.
void ZVIndicatorsStructureSource::fetchStructures(const std::string& parentId, Completion completion) {
    fetch_(parentId, [completion = std::move(completion)](GraphQLStructuresResult result) {
        if (!completion) return;
        if (!result) {
            completion(sdk::failure(result.error()));
            return;
        }
        std::vector<StructureFilter> structures;
        for (const auto& record : result.value()) structures.push_back(structureFilter(record));
        completion(std::move(structures));
    });
}

}  // namespace Zadovov
