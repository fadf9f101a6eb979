// ZVIndicatorsScenes.cpp — the indicator area's scenes and the menu options that open them.
#include "features/indicators/ZVIndicatorsScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/indicators/ZVComparisonViewController.h"
#include "features/indicators/ZVIndicatorsRulesViewController.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/indicators/ZVMultiplierMapViewController.h"
#include "features/indicators/ZVSimulatorViewController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

void registerIndicatorsScenes() {
    ZVViewController::registerScene<ZVIndicatorsV2ContainerViewController>();
    ZVViewController::registerScene<ZVIndicatorsViewController>();
    ZVViewController::registerScene<ZVMultiplierMapViewController>();
    ZVViewController::registerScene<ZVIndicatorsRulesViewController>();
    ZVViewController::registerScene<ZVComparisonViewController>();
    ZVViewController::registerScene<ZVSimulatorViewController>();
    // The menu's indicators option ("myMetrics" in the side menu) opens the container; "rules",
    // "simulator" and "comparison" their screens.
    sdk::Storyboard::registerFactory("Menu", "metrics", [] { return makeIndicatorsScreen(); });
    // An indicators tab that no menu entry carries pages over her own indicators.
    ZVPageControlViewController::registerTabViewModel("metrics", [](const ZVTabProtocol&) {
        auto model = std::make_shared<ZVIndicatorsV2ContainerViewModel>();
        model->title = localizedForStoredCountry("profile.myIndicators");
        return model;
    });
    // A menu entry of the indicators: its person's indicators when it carries one, her own otherwise;
    // the comparison likewise.
    ZVViewModelBuilder::registerFactory("metrics", [](const ZVTabMenuItem& item) -> std::shared_ptr<ZVViewModel> {
        if (const auto* user = item.user())
            return std::make_shared<ZVIndicatorsV2ContainerViewModel>(*user, localizedForStoredCountry("profile.indicators"));
        auto model = std::make_shared<ZVIndicatorsV2ContainerViewModel>();
        model->title = localizedForStoredCountry("profile.myIndicators");
        return model;
    });
    ZVViewModelBuilder::registerFactory("comparison", [](const ZVTabMenuItem& item) -> std::shared_ptr<ZVViewModel> {
        if (const auto* user = item.user()) return std::make_shared<ZVComparisonViewModel>(*user);
        return std::make_shared<ZVComparisonViewModel>();
    });
    sdk::Storyboard::registerFactory("Menu", "rules", [] { return ZVViewController::instantiate<ZVIndicatorsRulesViewController>(); });
    sdk::Storyboard::registerFactory("Menu", "simulator", [] { return ZVViewController::instantiate<ZVSimulatorViewController>(); });
    sdk::Storyboard::registerFactory("Menu", "comparison", [] {
        auto screen = ZVViewController::instantiate<ZVComparisonViewController>();
        if (screen) screen->baseViewModel = std::make_shared<ZVComparisonViewModel>();
        return screen;
    });
}

}  // namespace Zadovov
