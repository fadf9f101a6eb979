// ZVIndicatorsArea.cpp — the indicators area's scenes and links.
#include "features/indicators/ZVIndicatorsArea.h"

#include "features/indicators/ZVComparisonViewController.h"
#include "features/indicators/ZVIndicatorsScenes.h"

namespace Zadovov {

// Connects the indicators area to the rest of the application by registering its scenes and
// storing the links it is given, and builds the comparison screen for a person. Registering again
// replaces the stored links.
void registerIndicatorsArea(ZVIndicatorsAreaLinks links) {
    registerIndicatorsScenes();
    ZVIndicatorsRoutes::groupResultsViewModel() = std::move(links.groupResultsViewModel);
    ZVIndicatorsRoutes::personProfile() = std::move(links.personProfile);
}

std::shared_ptr<sdk::ViewController> makeComparisonScreen(const ZVUser& person) {
    auto screen = ZVViewController::instantiate<ZVComparisonViewController>();
    // Instantiation may yield null, which is passed on to the caller; otherwise the view model is
    // attached before the screen is handed out.
    if (screen) screen->baseViewModel = std::make_shared<ZVComparisonViewModel>(person);
    return screen;
}

}  // namespace Zadovov
