// FilterViewModel.h — what the filter sheet shows of an answer's filter data and the screen's
// current filter, the filter buttons' title, and the module's currency text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/ViewStates.h"
#include "Models/FilterOptions.h"

namespace VizShowcase {

struct FilterDataModel {
    std::optional<std::string> id;
    std::optional<Label> name;
    bool selected = false;
    bool operator==(const FilterDataModel&) const = default;
};

struct PointsViewModel {
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t selectedMin = 0;
    std::int64_t selectedMax = 0;
    bool operator==(const PointsViewModel&) const = default;
};

struct FilterViewModel {
    std::optional<std::vector<FilterDataModel>> categories;
    std::optional<std::vector<FilterDataModel>> lines;
    std::optional<PointsViewModel> points;
    std::optional<FilterOptions> filterOptions;
    bool operator==(const FilterViewModel&) const = default;

    // Rows in the answer's order, each selected when the options hold its id (a row without id
    // matches the empty text); the chosen range is taken unchanged, else the whole range.
    static FilterViewModel make(const FilterData& from, const std::optional<FilterOptions>& selected);
};

// Chosen product categories + product lines + 1 for a points range; 0 without options.
int chosenFilterCount(const std::optional<FilterOptions>& options);

// The filter button's title: "filterButton", followed by " (<count>)" when the count is above 0.
std::string filterButtonTitle(const std::optional<FilterOptions>& options);

// A number in the currency format of the session language's locale; nothing when the formatter
// gives nothing.
std::optional<std::string> currencyText(float value);

}  // namespace VizShowcase
