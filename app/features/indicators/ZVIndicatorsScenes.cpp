// ZVIndicatorsScenes.cpp — the indicator area's scenes and the menu options that open them.
#include "features/indicators/ZVIndicatorsScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/indicators/ZVMultiplierMapViewController.h"

namespace Zadovov {

void registerIndicatorsScenes() {
    ZVViewController::registerScene<ZVIndicatorsV2ContainerViewController>();
    ZVViewController::registerScene<ZVIndicatorsViewController>();
    ZVViewController::registerScene<ZVMultiplierMapViewController>();
    // The menu's indicators option ("myMetrics" in the side menu) opens the container.
    sdk::Storyboard::registerFactory("Menu", "metrics", [] { return makeIndicatorsScreen(); });
}

}  // namespace Zadovov
