// ShowcaseFilterState.cpp — the home's chosen filters.
#include "State/ShowcaseFilterState.h"

namespace VizShowcase {
namespace zv_showcase_filter_state {
namespace {

// Keeps one process-wide optional set of filters in a function-local static, built on first use.
// The getter hands out a copy, so a caller's edits reach it through the setter alone, which
// replaces it whole.
std::optional<FilterOptions>& stored() {
    static std::optional<FilterOptions> options;
    return options;
}

}  // namespace
}  // namespace zv_showcase_filter_state

std::optional<FilterOptions> showcaseFilterOptions() { return zv_showcase_filter_state::stored(); }
void setShowcaseFilterOptions(std::optional<FilterOptions> options) { zv_showcase_filter_state::stored() = std::move(options); }

int chosenFilterCount(const std::optional<FilterOptions>& options) {
    if (!options) return 0;
    // An absent list counts 0, like an empty one: two categories, one line and a points range give
    // 2 + 1 + 1 = 4.
    return static_cast<int>((options->productCategories ? options->productCategories->size() : 0) +
                            (options->productLines ? options->productLines->size() : 0) + (options->points ? 1 : 0));
}

}  // namespace VizShowcase
