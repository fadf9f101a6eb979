// ZVGrowthScenes.cpp — the growth area's scenes and the menu's cycle option.
#include "features/growth/ZVGrowthScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/growth/ZVGrowthPathController.h"
#include "features/growth/ZVMyCycleContainerViewController.h"

namespace Zadovov {

void registerGrowthScenes() {
    // The growth-path adapter opens "GrowthPath"/"ZVGrowthPathController" while the country's
    // switch keeps the development framework off.
    ZVViewController::registerScene<ZVGrowthPathController>();
    ZVViewController::registerScene<ZVMyCycleContainerViewController>();
    ZVViewController::registerScene<ZVMyCycleViewController>();
    // The menu's cycle option opens the my-cycle container, with the cycle picker on top.
    sdk::Storyboard::registerFactory("Menu", "cycle", [] {
        auto screen = ZVViewController::instantiate<ZVMyCycleContainerViewController>();
        if (screen) screen->baseViewModel = std::make_shared<ZVSettableCycleViewModel>();
        return std::static_pointer_cast<sdk::ViewController>(screen);
    });
}

}  // namespace Zadovov
