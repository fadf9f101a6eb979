// ZVTeamArea.cpp — the team area's scenes and links.
#include "features/team/ZVTeamArea.h"

#include "features/team/ZVTeamScenes.h"
#include "features/team/reports/ZVReportsViewController.h"
#include "features/team/reports/ZVReportsViewModel.h"

namespace Zadovov {

// Registers the team scenes and moves the caller's hooks into the shared ZVTeamEnvironment, where
// the area's lookups find them. Each hook is assigned by name, so one added to that type needs its
// own line here, and an empty hook in `links` overwrites the one already stored. The
// makeTeamReportsScreen overloads differ only in what their view model is made from.
void registerTeamArea(ZVTeamEnvironment links) {
    registerTeamScenes();
    auto& environment = ZVTeamEnvironment::shared();
    environment.isNativeOption = std::move(links.isNativeOption);
    environment.isStandardWebview = std::move(links.isStandardWebview);
    environment.makeProfile = std::move(links.makeProfile);
    environment.sendEvent = std::move(links.sendEvent);
    environment.menuItemFor = std::move(links.menuItemFor);
    environment.tabMatchesRole = std::move(links.tabMatchesRole);
    environment.setMenuItemUser = std::move(links.setMenuItemUser);
    environment.menuItemUser = std::move(links.menuItemUser);
    environment.makeTabScreen = std::move(links.makeTabScreen);
}

std::shared_ptr<sdk::ViewController> makeTeamReportsScreen(const ZVUser& person) {
    auto screen = ZVViewController::instantiate<ZVReportsViewController>();
    // The view model is attached before the caller gets the screen; a null screen is passed on as
    // null.
    if (screen) screen->baseViewModel = ZVReportsViewModel::make(person);
    return screen;
}

std::shared_ptr<sdk::ViewController> makeTeamReportsScreen(const std::string& reportId) {
    auto screen = ZVViewController::instantiate<ZVReportsViewController>();
    if (screen) screen->baseViewModel = ZVReportsViewModel::make(reportId);
    return screen;
}

}  // namespace Zadovov
