// FilterViewModel.cpp — building the filter sheet's rows and range from an answer's filter data.
#include "Filter/FilterViewModel.h"

#include <algorithm>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/NumberFormatter.h>

#include "Foundation/Localization.h"

namespace VizShowcase {
namespace zv_filter_view_model {
namespace {

// Turns an answer's filter data and the screen's current filter into what the filter sheet
// displays, and sums the same filter up for the filter buttons. Both lists pass through rows(),
// where a missing list stays missing rather than becoming an empty one, so the sheet can tell the
// two apart. No state is kept between calls; the currency text reads the session's language anew
// each time.
std::optional<std::vector<FilterDataModel>> rows(const std::optional<std::vector<FilterDataItem>>& items,
                                                 const std::optional<std::vector<std::string>>& chosen) {
    if (!items) return std::nullopt;
    std::vector<FilterDataModel> out;
    out.reserve(items->size());
    for (const auto& item : *items) {
        const std::string id = item.id.value_or(std::string());
        const bool selected = chosen && std::find(chosen->begin(), chosen->end(), id) != chosen->end();
        out.push_back({item.id, Label{item.name, false, std::nullopt}, selected});
    }
    return out;
}

}  // namespace
}  // namespace zv_filter_view_model

FilterViewModel FilterViewModel::make(const FilterData& from, const std::optional<FilterOptions>& selected) {
    FilterViewModel model;
    model.categories = zv_filter_view_model::rows(from.productCategories, selected ? selected->productCategories : std::nullopt);
    model.lines = zv_filter_view_model::rows(from.productLines, selected ? selected->productLines : std::nullopt);
    // Read in place: a copy of the optional range is what GCC took for possibly unset.
    const PointsData* chosen = selected && selected->points ? &*selected->points : nullptr;
    // With an answer range of 0 to 5000 and a chosen range of 1000 to 2000 this gives {0, 5000,
    // 1000, 2000}; without a chosen range, {0, 5000, 0, 5000}.
    model.points = PointsViewModel{from.points.min, from.points.max, chosen ? chosen->min : from.points.min,
                                   chosen ? chosen->max : from.points.max};
    model.filterOptions = selected;
    return model;
}

int chosenFilterCount(const std::optional<FilterOptions>& options) {
    if (!options) return 0;
    // Two categories, one line and a points range count as 4. An absent list and an empty one both
    // add 0, and a range adds 1 however wide it is.
    return static_cast<int>((options->productCategories ? options->productCategories->size() : 0) +
                            (options->productLines ? options->productLines->size() : 0) + (options->points ? 1 : 0));
}

std::string filterButtonTitle(const std::optional<FilterOptions>& options) {
    const auto count = chosenFilterCount(options);
    std::string title = localizedShowcase("filterButton");
    if (count > 0) title += " (" + std::to_string(count) + ")";
    return title;
}

// The formatter is built on each call, so a change of session language shows in the next text.
std::optional<std::string> currencyText(float value) {
    sdk::NumberFormatter formatter;
    formatter.setLocale(sdk::Locale(VirazEdad::VizSessionManager::shared().getLanguage()));
    formatter.setNumberStyle(sdk::NumberFormatter::Style::currency);
    return formatter.string(value);
}

}  // namespace VizShowcase
