// ZVGrowthScenes.cpp — the growth area's scenes and the menu's cycle option.
#include "features/growth/ZVGrowthScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/growth/ZVGrowthPathController.h"
#include "features/growth/ZVGrowthStyle.h"
#include "features/growth/ZVMyCycleContainerViewController.h"
#include "features/growth/ZVSettableCycleViewModel.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

std::function<std::shared_ptr<sdk::ViewController>(const std::string& documentId)>& growthPageScreen() {
    static std::function<std::shared_ptr<sdk::ViewController>(const std::string&)> make;
    return make;
}

std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults& page)>& growthPageViewModel() {
    static std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults&)> make;
    return make;
}

std::function<ZVGrowthIconRow(const std::string& title, int icon, std::function<void()> action)>& growthIconRowButton() {
    static std::function<ZVGrowthIconRow(const std::string&, int, std::function<void()>)> make;
    return make;
}

ZVGrowthMenuEntryLookup& growthMenuEntry() {
    static ZVGrowthMenuEntryLookup lookup;
    return lookup;
}

void registerGrowthScenes() {
    // The growth-path adapter opens "GrowthPath"/"ZVGrowthPathController" while the country's
    // switch keeps the development framework off.
    ZVViewController::registerScene<ZVGrowthPathController>();
    ZVViewController::registerScene<ZVMyCycleContainerViewController>();
    ZVViewController::registerScene<ZVMyCycleViewController>();
    // A cycle tab that no menu entry carries pages over a settable cycle, which the my-cycle
    // container hands its page.
    ZVPageControlViewController::registerTabViewModel("cycle",
                                                      [](const ZVTabProtocol&) { return std::make_shared<ZVSettableCycleViewModel>(); });
    ZVViewModelBuilder::registerFactory("cycle", [](const ZVTabMenuItem&) { return std::make_shared<ZVSettableCycleViewModel>(); });
    // The menu's cycle option opens the my-cycle container, with the cycle picker on top, under
    // the title of the cycle (its tabs are the pages alone).
    sdk::Storyboard::registerFactory("Menu", "cycle", [] {
        auto screen = ZVViewController::instantiate<ZVMyCycleContainerViewController>();
        if (!screen) return std::shared_ptr<sdk::ViewController>();
        auto model = std::make_shared<ZVMyCycleContainerViewModel>();
        model->tabsContainer = std::make_shared<ZVTabsContainer>(growthText("my_cycle.title"), std::nullopt,
                                                                 std::vector<std::shared_ptr<ZVTabProtocol>>{});
        screen->baseViewModel = model;
        return std::static_pointer_cast<sdk::ViewController>(screen);
    });
    // A menu entry with a "cyclePages" tab opens the container over a view model that carries
    // the entry's tabs: the pages take that tab's place, and the entry's title is the screen's.
    ZVMenuNavigation::shared().myCycleContainer = [](std::shared_ptr<ZVTabsContainer> container) -> std::shared_ptr<sdk::ViewController> {
        auto model = std::make_shared<ZVMyCycleContainerViewModel>();
        model->tabsContainer = std::move(container);
        auto screen = sdk::Storyboard(std::string(ZVMyCycleContainerViewController::kStoryboardName))
                          .instantiateViewController("ZVMyCycleContainerViewController");
        if (auto base = std::dynamic_pointer_cast<ZVViewController>(screen)) {
            base->baseViewModel = model;
            base->completion = nullptr;
        }
        return screen;
    };
}

}  // namespace Zadovov
