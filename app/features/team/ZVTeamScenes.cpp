// ZVTeamScenes.cpp — the team area's scenes by class name and the menu options.
#include "features/team/ZVTeamScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/team/group/ZVMyGroupContainerViewController.h"
#include "features/team/group/ZVMyGroupViewController.h"

namespace Zadovov {

void registerTeamScenes() {
    ZVViewController::registerScene<ZVMyGroupContainerViewController>();
    ZVViewController::registerScene<ZVMyGroupViewController>();
    // The menu's "group" option: the leader's group with its own view model.
    sdk::Storyboard::registerFactory("Menu", "group", [] {
        auto screen = ZVViewController::instantiate<ZVMyGroupContainerViewController>();
        if (screen) screen->baseViewModel = ZVMyGroupContainerViewModel::make();
        return screen;
    });
}

}  // namespace Zadovov
