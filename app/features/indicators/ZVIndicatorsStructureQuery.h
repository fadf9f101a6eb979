// ZVIndicatorsStructureQuery.h — the child structures of a parent as the structures query of the
// GraphQL gateway answers them, in a record of the indicators' own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>

namespace Zadovov {

struct ZVIndicatorsStructureRecord {
    std::string id, name, parentId, parentName, levelId, levelName;
    bool operator==(const ZVIndicatorsStructureRecord&) const = default;
};

using ZVIndicatorsStructuresResult = sdk::Result<std::vector<ZVIndicatorsStructureRecord>, std::string>;
using ZVIndicatorsStructureFetch =
    std::function<void(const std::string& parentId, std::function<void(ZVIndicatorsStructuresResult)> completion)>;

// The structures query of the shared GraphQL gateway; a failure carries the gateway's text.
ZVIndicatorsStructureFetch zvIndicatorsGatewayStructures();

}  // namespace Zadovov
