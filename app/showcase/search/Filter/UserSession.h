// UserSession.h — the filter state the home and the search keep apart between requests and
// between openings of the filter sheet, and the theme of the sheet being shown. Read and
// written on the main queue only.
#pragma once

#include <optional>

#include <VizDS/VizDS.h>

#include "Filter/FilterViewModel.h"
#include "Models/FilterOptions.h"

namespace VizShowcase {

class UserSession {
public:
    static UserSession& shared();

    std::optional<FilterViewModel> cardSearchFilterViewModel;
    std::optional<FilterViewModel> showcaseFilterViewModel;
    std::optional<FilterOptions> cardSearchFilterOptions;
    std::optional<FilterOptions> showcaseFilterOptions;
    VizDS::AvailableTheme filterTheme = VizDS::AvailableTheme::neutral;

    // Back to the state at creation (for a new session and for tests).
    void reset();
};

}  // namespace VizShowcase
