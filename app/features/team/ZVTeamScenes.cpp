// ZVTeamScenes.cpp — the team area's scenes by class name and the menu options.
#include "features/team/ZVTeamScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/team/coresponsible/ZVCoResponsibleViewController.h"
#include "features/team/group/ZVMyGroupContainerViewController.h"
#include "features/team/group/ZVMyGroupViewController.h"
#include "features/team/group/ZVPersonTableViewCell.h"
#include "features/team/reports/ZVReportsCollectionViewController.h"
#include "features/team/reports/ZVReportsViewController.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

void registerTeamScenes() {
    // The chosen co-responsible lasts until a sign-out or another consultant's sign-in.
    ZVCoResponsibleSession::shared().install();
    ZVViewController::registerScene<ZVCoResponsibleViewController>();
    ZVViewController::registerScene<ZVMyGroupContainerViewController>();
    ZVViewController::registerScene<ZVMyGroupViewController>();
    // The member's row, for the lists of people of other areas.
    ZVPersonTableViewCell::registerNib();
    // A group tab that no menu entry carries pages over the leader's group.
    ZVPageControlViewController::registerTabViewModel("group", [](const ZVTabProtocol&) { return ZVMyGroupContainerViewModel::make(); });
    // Menu entries of the group and of the reports get their view models; the reports are the
    // entry's person's when it carries one.
    ZVViewModelBuilder::registerFactory("group", [](const ZVTabMenuItem&) { return ZVMyGroupContainerViewModel::make(); });
    ZVViewModelBuilder::registerFactory("reports", [](const ZVTabMenuItem& item) {
        return ZVReportsViewModel::make(item.user() ? std::optional<ZVUser>(*item.user()) : std::nullopt);
    });
    // The menu's "group" option: the leader's group with its own view model.
    sdk::Storyboard::registerFactory("Menu", "group", [] {
        auto screen = ZVViewController::instantiate<ZVMyGroupContainerViewController>();
        if (screen) screen->baseViewModel = ZVMyGroupContainerViewModel::make();
        return screen;
    });
    // The reports screen by its scene (other areas push it) and by the menu's "reports" option.
    ZVViewController::registerScene<ZVReportsViewController>();
    ZVViewController::registerScene<ZVReportsCollectionViewController>();
    // The report grid's text cell, for the grids of other areas.
    ZVReportCollectionViewCellv2::registerNib();
    sdk::Storyboard::registerFactory("Menu", "reports", [] {
        auto screen = ZVViewController::instantiate<ZVReportsViewController>();
        if (screen) screen->baseViewModel = ZVReportsViewModel::make();
        return screen;
    });
}

}  // namespace Zadovov
