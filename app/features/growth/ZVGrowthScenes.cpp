// ZVGrowthScenes.cpp — the growth area's scenes and the menu's cycle option.
#include "features/growth/ZVGrowthScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/growth/ZVGrowthPathController.h"
#include "features/growth/ZVMyCycleContainerViewController.h"

namespace Zadovov {

std::function<std::shared_ptr<sdk::ViewController>(const std::string& documentId)>& growthPageScreen() {
    static std::function<std::shared_ptr<sdk::ViewController>(const std::string&)> make;
    return make;
}

void registerGrowthScenes() {
    // The growth-path adapter opens "GrowthPath"/"ZVGrowthPathController" while the country's
    // switch keeps the development framework off.
    ZVViewController::registerScene<ZVGrowthPathController>();
    ZVViewController::registerScene<ZVMyCycleContainerViewController>();
    ZVViewController::registerScene<ZVMyCycleViewController>();
    // The menu's cycle option opens the my-cycle container, with the cycle picker on top.
    sdk::Storyboard::registerFactory("Menu", "cycle", [] {
        auto screen = ZVViewController::instantiate<ZVMyCycleContainerViewController>();
        if (!screen) return std::shared_ptr<sdk::ViewController>();
        screen->baseViewModel = std::make_shared<ZVSettableCycleViewModel>();
        // A page row opens that page's content screen over the container.
        std::weak_ptr<ZVMyCycleContainerViewController> weak = screen;
        screen->openPage = [weak](const ZVCyclePage& page) {
            auto self = weak.lock();
            auto navigation = self ? self->navigationController() : nullptr;
            const auto& make = growthPageScreen();
            if (!navigation || !make || page.id.empty()) return;
            if (auto content = make(page.id)) navigation->pushViewController(content, true);
        };
        return std::static_pointer_cast<sdk::ViewController>(screen);
    });
}

}  // namespace Zadovov
