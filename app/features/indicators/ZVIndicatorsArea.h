// ZVIndicatorsArea.h — the indicators area's wiring, called once at start-up.
#pragma once

#include "features/indicators/ZVIndicatorsViewController.h"

namespace Zadovov {

// What the indicators area takes from the rest of the application.
struct ZVIndicatorsAreaLinks {
    // An indicator's results by person: the team area's group screen for it.
    ZVIndicatorsRoutes::GroupResultsViewModel groupResultsViewModel;
    // One of an indicator's people: the profile area's container on her fetched record.
    ZVIndicatorsRoutes::PersonProfile personProfile;
};

// The indicators container and its screens by the menu's options, the group screen an
// indicator's results by person open, and the profile one of an indicator's people opens.
void registerIndicatorsArea(ZVIndicatorsAreaLinks links);

// The comparison screen for a person's data.
std::shared_ptr<sdk::ViewController> makeComparisonScreen(const ZVUser& person);

}  // namespace Zadovov
