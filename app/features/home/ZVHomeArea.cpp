// ZVHomeArea.cpp — the home area's scenes and links.
#include "features/home/ZVHomeArea.h"

#include <VizCommon/VizConfigWrapper.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Navigation.h>

#include "features/home/ZVHomeCards.h"
#include "features/home/ZVNews.h"
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/GraphQLVersionsClient.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVServiceProtocol.h"
#include "platform/shell/ZVTabBarController.h"

namespace Zadovov {

void registerHomeArea(ZVHomeAreaLinks links) {
    ZVHomeEnvironment environment;
    environment.makeViewModel = [makeMenuSource = links.makeMenuSource] {
        auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
        auto menu = makeMenuSource();
        const auto user = sharedService()->storedUser();
        return std::make_shared<ZVHomeViewModel>(menu, std::make_shared<GraphQLNotificationsClient>(graphQL),
                                                 std::make_shared<GraphQLVersionsClient>(graphQL), ZVHomeSettingsZodod{},
                                                 user ? std::optional<std::int64_t>(user->code) : std::nullopt,
                                                 applicationVersion());
    };
    environment.makeCardSettings = []() -> std::optional<ZVHomeCardSettings> {
        const auto user = sharedService()->storedUser();
        const bool legacy = usesLegacyCards(VizCommon::VizConfigWrapper::shared().decodableValue<bool>("app_enable_v4_cards", false),
                                            ZVConfig::shared().isEnabledForCurrentCountry());
        return ZVHomeCardSettings::read(user ? std::optional<std::int64_t>(user->code) : std::nullopt, legacy);
    };
    // The stories of the stored consultant's current cycle and subcycle.
    auto currentCycle = [storedUser = links.storedUser] {
        const auto user = storedUser();
        const auto cycle = user && user->currentCycleGQL ? user->currentCycleGQL : nullptr;
        return std::pair{cycle ? std::optional<std::int64_t>(cycle->cycleId) : std::nullopt,
                         cycle && cycle->subcycle ? std::optional<std::string>(cycle->subcycle->subcycleId) : std::nullopt};
    };
    environment.makeStoriesViewModel = [storedUser = links.storedUser, storiesFromReply = links.storiesFromReply] {
        return std::make_shared<ZVStoriesHighlightViewModel>(std::make_shared<ZVServiceStoriesSource>(
            ZVServiceClient::sharedClient(), std::make_shared<GraphQLCalendarClient>(VizGraphQLClient::VizGraphQLClient::shared()),
            storedUser(), storiesFromReply));
    };
    // A story of the strip opens its shareable's detail, looked up in the same cycle's shareables.
    environment.configureStories = [currentCycle, sendEvent = links.sendEvent,
                                    makeStoryDetail = links.makeStoryDetail,
                                    makeImageVisor = links.makeImageVisor,
                                    markStoryPosition = links.markStoryPosition](ZVStoriesHighlightViewController& strip) {
        // The create cell records that the camera was opened from the home, then opens it.
        strip.openCamera = [camera = strip.openCamera, sendEvent] {
            sendEvent("Shareable", "Open-camera-home", "");
            if (camera) camera();
        };
        strip.makeImageVisor = makeImageVisor;
        strip.markStoryPosition = markStoryPosition;
        strip.makeStoryScreen = [currentCycle, makeStoryDetail](const ZVStory& story) -> std::shared_ptr<sdk::ViewController> {
            if (!makeStoryDetail) return nullptr;
            auto [cycleId, subcycleId] = currentCycle();
            return makeStoryDetail(story, cycleId, subcycleId);
        };
    };
    environment.makeNewsViewModel = [] {
        const auto user = sharedService()->storedUser();
        auto source = std::make_shared<ZVServiceNewsSource>(ZVServiceClient::sharedClient(), std::make_shared<ZVDocumentStoreClient>());
        return std::make_shared<ZVNewsViewModel>(source, applicationVersion(),
                                                 user ? std::optional<std::int64_t>(user->code) : std::nullopt);
    };
    environment.trackCardEvent = std::move(links.trackCardEvent);
    environment.makeNavigatorFactory = std::move(links.makeNavigatorFactory);
    environment.logScreenView = std::move(links.logScreenView);
    environment.logEvent = std::move(links.logEvent);
    environment.sendEvent = links.sendEvent;
    environment.makeNotificationsScreen = std::move(links.makeNotificationsScreen);
    environment.updateAnalyticsUser = std::move(links.updateAnalyticsUser);
    environment.countryCodeISO = std::move(links.countryCodeISO);
    // The More tab after the home: the classic list or the side menu, as the user's switch says.
    // The selling tab holds the placeholder the tab bar swaps for the selling framework's home.
    environment.makeOtherTabs = [makeSellingPlaceholder = links.makeSellingPlaceholder, makeMoreTab = links.makeMoreTab] {
        auto selling = std::make_shared<sdk::NavigationController>(makeSellingPlaceholder());
        selling->setTabBarItem(sdk::TabBarItem(sellingTabTitle(), sdk::Image::named(std::string(ZVTabBarController::sellingImage))));
        selling->tabBarItem().accessibilityIdentifier = "tab.posteos";
        auto more = makeMoreTab();
        more->tabBarItem().image = sdk::Image::named("ic-tabBar-more");
        return std::vector<std::shared_ptr<sdk::ViewController>>{selling, more};
    };
    // The home's bell opens the inbox's scene "Main"/"ZVNotificationsHistoryViewController" and
    // the stories strip the content area's scenes "Shareable"/"ZVShareableViewController" (see
    // all), "Shareable"/"ZVCameraViewController" (create) and "ShareableDetail"/
    // "ZVShareableDetailViewController" (a story), which those areas register at start-up; an
    // entry whose scene is not registered opens the home's pending page.
    registerHomeScenes(std::move(environment));

    // Each sign-in brings the stored profile and structure in line with the signed-in user.
    static auto loginObserver = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::userDidLogin), nullptr, nullptr, [storedUser = links.storedUser](const sdk::Notification&) {
            if (const auto user = storedUser()) ZVHomeUserConfigurator::configure(*user);
        });
    ZVHomeUserConfigurator::onUserConfigured = std::move(links.onUserConfigured);
    ZVHomeUserConfigurator::setCurrentUser = std::move(links.setCurrentUser);
}

}  // namespace Zadovov
