// ZVMoreMenuNavigationController.cpp — the More tab's choice between the two menus.
#include "features/menu/ZVMoreMenuNavigationController.h"

#include "features/menu/ZVMenuEnvironment.h"

namespace Zadovov {

MoreMenuNavigationController::MoreMenuNavigationController(
    std::shared_ptr<ZVMenuSettingsType> settings, std::function<std::shared_ptr<sdk::ViewController>()> classicList,
    std::function<void(MoreMenuNavigationController&)> startSideMenu)
    : settings_(std::move(settings)), classicList_(std::move(classicList)), startSideMenu_(std::move(startSideMenu)) {
    tabBarItem().title = menuText("tab_bar.more", "Más");
    tabBarItem().accessibilityIdentifier = "tab.more";
}

void MoreMenuNavigationController::viewDidLoad() {
    sdk::NavigationController::viewDidLoad();
    // When the settings cannot tell, the classic list shows.
    if (settings_ && settings_->isNewMenuEnabled() && startSideMenu_) {
        startedSideMenu_ = true;
        startSideMenu_(*this);
        return;
    }
    if (classicList_)
        if (auto list = classicList_()) setViewControllers({list}, false);
}

}  // namespace Zadovov
