// ZVIndicatorsStructureSource.h — the child structures the indicators' filter screen offers.
#pragma once

#include <string>

#include "platform/graphql/clients/GraphQLStructureFetch.h"
#include "platform/uikit/filters/ZVFilterSources.h"

namespace Zadovov {

class ZVIndicatorsStructureSource final : public ZVStructureFiltersSource {
public:
    // Without a fetch, the structures query of the shared gateway.
    explicit ZVIndicatorsStructureSource(GraphQLStructureFetch fetch = nullptr);

    // The structures under `parentId`; the gateway's failure text when the query fails.
    void fetchStructures(const std::string& parentId, Completion completion) override;

    static StructureFilter structureFilter(const GraphQLStructureRecord& record);

private:
    GraphQLStructureFetch fetch_;
};

}  // namespace Zadovov
