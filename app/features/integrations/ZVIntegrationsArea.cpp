// ZVIntegrationsArea.cpp — the integrations area's screens, hooks and services.
#include "features/integrations/ZVIntegrationsArea.h"

#include <mutex>


#include <VizCommon/VizAnalyticsManager.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/push/MarketingPushService.h>
#include <sdk/system/UserNotificationCenter.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/web/WebView.h>

#include "features/integrations/adapters/DeeplinkNavigators.h"
#include "features/integrations/adapters/DuridiAdapter.h"
#include "features/integrations/adapters/GrowthPathAdapter.h"
#include "features/integrations/adapters/RovadaAdapter.h"
#include "features/integrations/adapters/StoredSession.h"
#include "features/integrations/adapters/WellnessAdapter.h"
#include "features/integrations/adapters/ZorudedeViewController.h"
#include "features/integrations/analytics/RovadaAnalyticsProvider.h"
#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"
#include "features/integrations/analytics/ZVTagType.h"
#include "features/integrations/analytics/ZadovovPerformanceTracker.h"
#include "features/integrations/chat/ZVChatService.h"
#include "features/integrations/inbox/ZVNotificationsHistoryViewController.h"
#include "features/integrations/push/ZVPushController.h"
#include "features/integrations/push/ZVPushCoordinator.h"
#include "features/integrations/showcase/ShowcaseSignOut.h"
#include "features/integrations/push/ZVWebViewAction.h"
#include "features/integrations/web/CustomWKWebView.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/websso/SSOBackgroundLogin.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCoreDataStack.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVTabBarController.h"
#include "platform/uikit/MenuNavigation.h"

namespace Zadovov {
namespace {

// The session service keeps the consultant's chat: it is given the chat service for its
// messages once, and its session clean-up logs the chat out at every sign-out.
std::shared_ptr<ZVServiceClient> chatClient() {
    std::shared_ptr<ZVServiceClient> client = ZVService::shared();
    static std::once_flag installed;
    std::call_once(installed, [&client] { ZVChatService::install(*client); });
    return client;
}

}  // namespace

std::shared_ptr<sdk::ViewController> makeSellingScreen() { return RovadaAdapter().makeViewController(); }
std::shared_ptr<sdk::ViewController> makeMagazineScreen() {
    return DuridiAdapter(std::make_shared<ZVServiceDimensionsProvider>(), RovadaAnalyticsProvider::shared(),
                         std::make_shared<ZadovovPerformanceTracker>())
        .makeViewController();
}
std::shared_ptr<sdk::ViewController> makeWellnessScreen() { return WellnessAdapter(ZVConfig::shared()).makeViewController(); }
std::shared_ptr<sdk::ViewController> makePersonalDataScreen() {
    auto screen = std::make_shared<ZorudedeViewController>();
    screen->user = loadStoredUser();
    return screen;
}
std::shared_ptr<sdk::ViewController> makePersonalDataScreen(const ZVUser& user, const std::optional<std::string>& alternativePersonId) {
    auto screen = std::make_shared<ZorudedeViewController>();
    screen->user = user;
    screen->alternativePersonId = alternativePersonId;
    return screen;
}
std::shared_ptr<sdk::ViewController> makeGrowthPathScreen() {
    return GrowthPathAdapter([] { return ZVService::shared()->countryId(); }, ZVConfig::shared()).makeViewController();
}

const std::shared_ptr<ZVPushController>& appPushController() {
    static const auto controller = std::make_shared<ZVPushController>(std::make_shared<ZVDocumentStoreClient>());
    return controller;
}

void connectChat(const ZVUser& user) {
    const auto client = chatClient();
    if (user.code != 0 && client->endpointMessages) client->endpointMessages->connect(nullptr);
}

void registerIntegrationsArea(ZVIntegrationsAreaLinks links) {
    // The portal pages that need its own sign-on open behind a hidden sign-on in a web view whose
    // session is kept between launches.
    SSOBackgroundWebViewController::webViewFactory() = [](sdk::Rect frame) -> std::shared_ptr<sdk::WebView> {
        return std::make_shared<CustomWKWebView>(frame);
    };
    // The base screen's selling content and magazine are the frameworks' screens.
    auto& navigation = ZVMenuNavigation::shared();
    navigation.sellingContent = makeSellingScreen;
    navigation.digitalMagazine = makeMagazineScreen;

    auto& notebook = ZVNotebookEnvironment::shared();
    notebook.makeMagazineContainer = links.makeMagazineContainer;
    notebook.openNewOrder = [](sdk::ViewController& root, std::function<void(const std::string&, bool)> handler) {
        openNewOrder(root, std::move(handler));
    };
    notebook.presentBrowser = [](sdk::ViewController& from, const std::string& url, bool animated) {
        from.present(std::make_shared<sdk::SafariViewController>(url), animated);
    };
    // Mend: the selling tab is found by its title, since the third tab of this tab bar is "Más" and
    // a link to the consultant's disclosure would otherwise land on the menu; the third tab when
    // none is found.
    notebook.sellingTabIndex = [](sdk::TabBarController& tabs) -> std::size_t {
        const auto title = sellingTabTitle();
        const auto& controllers = tabs.viewControllers();
        for (std::size_t i = 0; i < controllers.size(); ++i)
            if (controllers[i]->tabBarItem().title == title) return i;
        return 2;
    };
    // The classic menu's options that open frameworks: the growth path, wellness and the personal
    // data of the embedded screens (whose "profile" option the profile area's container takes
    // over when it registers its scenes).
    sdk::Storyboard::registerFactory("Menu", "caminoCrecimiento", [] { return makeGrowthPathScreen(); });
    sdk::Storyboard::registerFactory("Menu", "wellness", [] { return makeWellnessScreen(); });
    sdk::Storyboard::registerFactory("Menu", "profile", [] { return makePersonalDataScreen(); });
    // The home's bell opens the inbox over the gateway's notifications; a debt opens the bills
    // payment when the payments area registered that screen, an order notification the order's
    // detail.
    auto& inbox = ZVInboxEnvironment::shared();
    inbox.makeOrderDetail = std::move(links.makeOrderDetail);
    inbox.makeBillsPayment = []() -> std::shared_ptr<sdk::ViewController> {
        if (!sdk::Storyboard::hasScene("Payment", "ZVBillsPaymentViewController")) return nullptr;
        return sdk::Storyboard{"Payment"}.instantiateViewController("ZVBillsPaymentViewController");
    };
    ZVNotificationsHistoryViewController::registerScene([] {
        return std::make_shared<ZVNotificationsHistoryViewModel>(
            std::make_shared<GraphQLNotificationsClient>(VizGraphQLClient::VizGraphQLClient::shared()), loadStoredUser());
    });
    ZorudedeViewController::openDataDeletion() = std::move(links.openDataDeletion);
    ZorudedeViewController::lookUpPerson() = std::move(links.lookUpPerson);

    // Each tagged base screen sends its screen hit as it appears.
    ZVScreenTracking::setShared(std::make_shared<ZVTagScreenTracking>());
    // A signed-out application's screen hits and events carry no consultant's dimensions, on
    // every road that ends her session.
    static auto logoutObserver = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::sessionDidEnd), nullptr, nullptr, [](const sdk::Notification&) {
            ZVAnalyticsCoordinator::shared().clearScreenDimensions();
            VizCommon::VizAnalyticsManager::shared().clearUserDimensions();
        });
    // The user configurator registers each configured consultant's contact attributes with both
    // marketing-push services through the shared push controller.
    CurrentUserConfigurator::pushRegistration() = [](const std::optional<std::string>& countryCode, std::int64_t userCode,
                                                     const std::optional<std::string>& email) {
        appPushController()->registerUser(countryCode, userCode, email);
    };
    // The chat logs out with the session's clean-up at each sign-out.
    (void)chatClient();
    // The showcase and the web pages forget the consultant at each sign-out.
    ShowcaseSignOut::install();
    CustomWKWebView::forgetSessionsAtEachSignOut();
}

void addIntegrationsLaunchHooks(ZVLaunchHooks& hooks, ZVIntegrationsAreaLinks links) {
    auto& environment = ZVPushEnvironment::shared();
    environment.window = [] { return applicationWindow(); };
    environment.storeContext = [] { return ZVCoreDataStack::shared().managedObjectContext(); };
    // The local store opens on a background queue while the launch goes on.
    environment.openStore = [](std::function<void()> opened) {
        sdk::DispatchQueue::global().async([opened = std::move(opened)]() mutable {
            (void)ZVCoreDataStack::shared().persistentStoreCoordinator();
            sdk::DispatchQueue::main().async(std::move(opened));
        });
    };
    // A tapped order push opens that order's detail, with its close button.
    environment.makeOrderDetail = std::move(links.makeOrderDetailFromPush);
    static const auto controller = appPushController();
    controller->marketingPushCoordinator()->start();
    ZVWebViewAction::registerWithService();
    hooks.configureNotificationCenter = [](sdk::UserNotificationCenter& center) {
        center.setDelegate(controller);
        center.setNotificationCategories(ZVPushController::notificationCategories());
        center.requestAuthorization(sdk::AuthorizationOptions::alert | sdk::AuthorizationOptions::sound |
                                        sdk::AuthorizationOptions::badge,
                                    [](bool, const std::optional<sdk::Error>& error) {
                                        controller->handleAuthorization(error, sdk::Application::shared());
                                    });
    };
    hooks.updateMarketingPushAttributes = [] { controller->marketingPushCoordinator()->updateApplicationAttributes(); };
    hooks.setPushToken = [](const std::optional<std::string>& token) { controller->currentToken = token; };
    hooks.recordPushToken = [](bool active) { active ? controller->sendDeviceToken() : controller->removeDeviceToken(); };
    hooks.registerDeviceToken = [](const std::vector<std::uint8_t>& token) {
        sdk::push::MarketingPushService::shared().registerDeviceToken(token);
    };
    hooks.sendPushEnabledEvent = [] { sdk::push::MarketingPushService::shared().sendPushEnabledEvent(); };
}

}  // namespace Zadovov
