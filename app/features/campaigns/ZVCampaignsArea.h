// ZVCampaignsArea.h — the campaigns area's wiring, called once at start-up.
#pragma once

#include "features/campaigns/ZVAwardListViewController.h"
#include "features/campaigns/ZVCampaignsHooks.h"

namespace Zadovov {

// What the campaigns area takes from the rest of the application.
struct ZVCampaignsAreaLinks {
    // A recognition's report: the team area's reports screen on that report.
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& reportId)> reportScreen;
    // A campaign's "see more": the content area's page of that document.
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& pageId)> pageScreen;
    // The order behind an indication: the orders area's detail view model of it.
    decltype(ZVCampaignsHooks::makeOrderDetailViewModel) makeOrderDetailViewModel;
};

// The awards area (campaigns, recognitions, highlighted wall) by the menu's recognition option,
// with the screens it opens of other areas.
void registerCampaignsArea(ZVCampaignsAreaLinks links);

}  // namespace Zadovov
