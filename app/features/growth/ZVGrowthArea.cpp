// ZVGrowthArea.cpp — the growth area's scenes and links.
#include "features/growth/ZVGrowthArea.h"

namespace Zadovov {

void registerGrowthArea(ZVGrowthAreaLinks links) {
    registerGrowthScenes();
    growthPageScreen() = std::move(links.pageScreen);
    growthMenuEntry() = std::move(links.menuEntry);
    growthPageViewModel() = std::move(links.pageViewModel);
    growthIconRowButton() = std::move(links.iconRowButton);
}

}  // namespace Zadovov
