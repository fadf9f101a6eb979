// SortOptionsModels.h — a sort order as the showcase keeps and shows it, and the sort sheet's
// model: the options with the chosen one marked, and the sheet's theme.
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
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::showcase;
    bool operator==(const ViewModel&) const = default;
};

}  // namespace VizShowcase::SortOptionsModels
