// AutocompleteConverter.h — turns the autocomplete answer's suggestions into the rows of the
// suggestion list.
#pragma once

#include <optional>
#include <vector>

#include "Models/AutocompleteCard.h"
#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

class AutocompleteConverter {
public:
    AutocompleteConverter() = delete;
    static AutocompleteModels::ViewModel convert(const std::optional<std::vector<AutocompleteCard>>& cards);
    static AutocompleteModels::ViewModel::Card convert(const AutocompleteCard& card);
};

}  // namespace VizShowcase
