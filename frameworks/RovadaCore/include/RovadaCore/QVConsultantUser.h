// QVConsultantUser.h — the consultant and her commercial structure as the host hands them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RovadaCore {

struct QVCommercialStructure {
    std::string name;
    std::int64_t code = 0;
    std::int64_t level = 0;

    bool operator==(const QVCommercialStructure&) const = default;
};

struct QVConsultantUser {
    std::int64_t zkId = 0;
    std::optional<std::string> digitalSpace;
    std::optional<std::int64_t> segmentationLevel;
    std::optional<std::string> segmentationLevelName;
    std::vector<QVCommercialStructure> commercialStructureTree;

    // The structure list takes no part: two consultants that differ only there are equal.
    bool operator==(const QVConsultantUser& other) const {
        return zkId == other.zkId && digitalSpace == other.digitalSpace &&
               segmentationLevel == other.segmentationLevel && segmentationLevelName == other.segmentationLevelName;
    }
};

}  // namespace RovadaCore
