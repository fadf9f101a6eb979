// ZVCampaignsArea.cpp — the campaigns area's scenes and links.
#include "features/campaigns/ZVCampaignsArea.h"

#include "features/campaigns/ZVCampaignsScenes.h"

namespace Zadovov {

// Registers the campaigns scenes, then moves the three links into ZVAwardRoutes and
// ZVCampaignsHooks, so a second call would replace the links of the first.
void registerCampaignsArea(ZVCampaignsAreaLinks links) {
    registerCampaignsScenes();
    ZVAwardRoutes::reportScreen() = std::move(links.reportScreen);
    ZVAwardRoutes::pageScreen() = std::move(links.pageScreen);
    ZVCampaignsHooks::shared().makeOrderDetailViewModel = std::move(links.makeOrderDetailViewModel);
}

}  // namespace Zadovov
