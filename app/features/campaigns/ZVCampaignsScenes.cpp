// ZVCampaignsScenes.cpp — the awards screens by their storyboards and the menu's options.
#include "features/campaigns/ZVCampaignsScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/campaigns/MGMBannerView.h"
#include "features/campaigns/ZVAwardListViewController.h"
#include "features/campaigns/ZVAwardTabBarController.h"
#include "features/campaigns/ZVCampaignsResellersViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

void registerCampaignsScenes() {
    ZVViewController::registerScene<ZVAwardTabBarController>();
    ZVViewController::registerScene<ZVCampaignsViewController>();
    ZVViewController::registerScene<ZVRecognitionsViewController>();
    // The menu's recognition option opens the awards area.
    sdk::Storyboard::registerFactory("Menu", "recognition", [] {
        auto screen = std::make_shared<ZVAwardTabBarController>();
        screen->baseViewModel = std::make_shared<ZVViewModel>();
        return std::static_pointer_cast<sdk::ViewController>(screen);
    });
    // The goal and reseller-campaigns options open the reseller-indication campaigns list.
    ZVViewController::registerScene<ZVCampaignsResellersViewController>();
    // Only the goal entry's view model is the campaigns list's; the reseller campaigns entry gets
    // a plain one.
    ZVViewModelBuilder::registerFactory("goal", [](const ZVTabMenuItem&) { return std::make_shared<ZVCampaignsResellersViewModel>(); });
    for (const char* option : {"goal", "campaigns_resellers"}) {
        sdk::Storyboard::registerFactory("Menu", option, [] {
            auto screen = ZVViewController::instantiate<ZVCampaignsResellersViewController>();
            if (screen) screen->baseViewModel = screen->viewModel;
            return std::static_pointer_cast<sdk::ViewController>(screen);
        });
    }
    // The profile places the invitation banner from its interface file, 335 by 84 points.
    sdk::Nib::registerFactory("MGMBannerView", [] { return MGMBannerView::make(sdk::Rect(0, 0, 335, 84)); });
}

}  // namespace Zadovov
