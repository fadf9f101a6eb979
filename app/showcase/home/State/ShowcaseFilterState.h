// ShowcaseFilterState.h — the filters the consultant chose on the showcase home, kept apart from
// the search's, and how many values they hold for the category row's filter text.
#pragma once

#include <optional>

#include "Models/FilterOptions.h"

namespace VizShowcase {

// Read and written on the main queue.
std::optional<FilterOptions> showcaseFilterOptions();
void setShowcaseFilterOptions(std::optional<FilterOptions> options);

// Chosen product categories + product lines + 1 for a points range; 0 without options.
int chosenFilterCount(const std::optional<FilterOptions>& options);

}  // namespace VizShowcase
