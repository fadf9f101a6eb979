// ZVMoreMenuNavigationController.h — the navigation controller of the "More" tab: when its view
// loads it shows the side menu for users the new-menu switch lists, the classic list otherwise.
#pragma once

#include <functional>
#include <memory>

#include <sdk/ui/Navigation.h>

#include "features/menu/ZVMenuItem.h"

namespace Zadovov {

class MoreMenuNavigationController final : public sdk::NavigationController {
public:
    // `classicList` makes the "ZVMoreViewController" list; `startSideMenu` installs the side menu
    // on this controller (the menu coordinator's start).
    MoreMenuNavigationController(std::shared_ptr<ZVMenuSettingsType> settings,
                                 std::function<std::shared_ptr<sdk::ViewController>()> classicList,
                                 std::function<void(MoreMenuNavigationController&)> startSideMenu);
    void viewDidLoad() override;
    const std::shared_ptr<ZVMenuSettingsType>& settings() const { return settings_; }
    bool startedSideMenu() const { return startedSideMenu_; }
    // What the side menu keeps alive with the tab (its coordinator).
    std::shared_ptr<void> menuCoordinator;

private:
    std::shared_ptr<ZVMenuSettingsType> settings_;
    std::function<std::shared_ptr<sdk::ViewController>()> classicList_;
    std::function<void(MoreMenuNavigationController&)> startSideMenu_;
    bool startedSideMenu_ = false;
};

}  // namespace Zadovov
