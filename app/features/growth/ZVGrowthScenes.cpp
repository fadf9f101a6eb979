// ZVGrowthScenes.cpp — the growth area's scenes.
#include "features/growth/ZVGrowthScenes.h"

#include "features/growth/ZVGrowthPathController.h"

namespace Zadovov {

void registerGrowthScenes() {
    // The growth-path adapter opens "GrowthPath"/"ZVGrowthPathController" while the country's
    // switch keeps the development framework off.
    ZVViewController::registerScene<ZVGrowthPathController>();
}

}  // namespace Zadovov
