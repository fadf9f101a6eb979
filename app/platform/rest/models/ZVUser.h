// ZVUser.h — the consultant record as far as the REST stack reads it: code, name, profile,
// current cycle, structures and the back-end switch, mapped to and from its stored JSON text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVCommercialStructureModels.h"

namespace Zadovov {

// The commercial cycle: wraps the back end's cycle record.
struct ZVCycle : ZVModelBase {
    std::shared_ptr<ZVDolmModelCycle> dolmCycle;

    ZVCycle() = default;
    explicit ZVCycle(ZVDolmModelCycle cycle) : dolmCycle(std::make_shared<ZVDolmModelCycle>(std::move(cycle))) {}
    static const ZVFieldTable<ZVCycle>& fieldTable();
};

struct ZVUser : ZVModelBase {
    std::int64_t code = 0;
    std::optional<std::string> name;
    std::optional<std::string> mainEmail;
    std::shared_ptr<ZVCycle> currentCycle;
    std::string address;
    std::optional<std::vector<ZVDolmModelCommercialStructure>> structures;
    std::optional<std::string> userProfileString;
    bool canImpersonate = false;
    bool isCollaborator = false;
    bool isPrepaid = false;
    bool isVaskCountryApiBackend = false;

    static const ZVFieldTable<ZVUser>& fieldTable();
};

}  // namespace Zadovov
