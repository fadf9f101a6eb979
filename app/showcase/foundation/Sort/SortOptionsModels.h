// SortOptionsModels.h — the sort orders a cards answer offers, as the two card screens mark the
// one in force and the sort sheet shows them.
#pragma once

#include <string>
#include <vector>

#include <VizDS/VizDS.h>

#include "Foundation/ViewStates.h"

namespace VizShowcase::SortOptionsModels {

struct ViewModel {
    struct SortOption {
        std::string id;
        Label label;
        bool selected = false;
        bool operator==(const SortOption&) const = default;
    };
    std::vector<SortOption> sortOptions;
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;
    bool operator==(const ViewModel&) const = default;
};

}  // namespace VizShowcase::SortOptionsModels
