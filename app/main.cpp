// main.cpp — the process entry of the application: starts the run loop with the principal
// delegate, which hands every call on to the application's delegate and its launch sequence.
// The areas above the shell plug in here as they land (sign-in's session and login flow, the
// frameworks' environments, push and the selling framework's set-up).
#include <malloc.h>

#include <charconv>
#include <memory>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/PhotoLibrary.h>
#include <sdk/net/URLTransport.h>

#include <Consentra/ConsentraConfig.h>
#include <Hovera/VizHome.h>
#include <Tabulo/NotebookConfiguration.h>
#include <VizMenu/VizMenuConfig.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <Rovada/RovadaInterface.h>
#include <Rovada/RovadaServices.h>
#include <sdk/journey/Journey.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/web/WebView.h>

#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/Signpost.h>
#include <sdk/foundation/UserDefaults.h>

#include "features/calendar/attendance/ZVAssistanceScenes.h"
#include "features/menu/ZVSideMenu.h"
#include "features/profile/profile/ZVProfileHeaderUseCases.h"
#include "features/profile/profile/ZVProfileV2Container.h"
#include "features/profile/settings/ZVDataDeletionLauncher.h"
#include "features/profile/terms/ZVSignInScreens.h"
#include "features/calendar/attendance/ZVAssistanceViewController.h"
#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"
#include "features/calendar/calendar/ZVCalendarViewController.h"
#include "features/calendar/recycling/ZVRecyclingViewController.h"
#include "features/campaigns/MGMBannerView.h"
#include "features/campaigns/ZVAwardListViewController.h"
#include "features/campaigns/ZVCampaignsHooks.h"
#include "features/campaigns/ZVCampaignsScenes.h"
#include "features/growth/ZVConsultantGrowthModuleViewController.h"
#include "features/growth/ZVCyclesDetailsViewController.h"
#include "features/growth/ZVGoalTableView.h"
#include "features/growth/ZVGrowthScenes.h"
#include "features/growth/ZVLeaderGrowthModuleViewController.h"
#include "features/indicators/ZVIndicatorsScenes.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/calendar/training/ZVTrainingAuthenticationViewController.h"
#include "features/home/ZVSubcycleModule.h"
#include "features/home/ZVHomeUserConfigurator.h"
#include "features/home/ZVHomeViewController.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVMenuItem.h"
#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuWiring.h"
#include "features/menu/ZVGateMenuLoader.h"
#include "features/menu/ZVOptionType.h"
#include "features/team/ZVTeamEnvironment.h"
#include "features/team/registers/GlobalPeopleManagementService.h"
#include "features/team/coresponsible/ZVCoResponsibleViewController.h"
#include "features/team/ZVTeamScenes.h"
#include "features/team/reports/ZVReportsViewController.h"
#include "features/team/reports/ZVReportsViewModel.h"
#include "features/team/group/ZVMyGroupContainerViewModel.h"
#include "features/indicators/ZVComparisonViewController.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/menu/ZVMenuTabItem.h"
#include "features/menu/ZVSideMenuHomeSource.h"
#include "features/orders/ZVOrderDetailViewController.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "features/payments/ZVPaymentsEnvironment.h"
#include "features/payments/bills/ZVBillsPaymentViewController.h"
#include "features/payments/creditdata/ZVCreditDataModuleViewController.h"
#include "features/payments/bills/ZVBillsPaymentViewModel.h"
#include "features/payments/ZVPaymentsScenes.h"
#include "features/orders/ZVOrderTracingViewController.h"
#include "features/orders/ZVStockViewController.h"
#include "features/orders/WebViewShowcaseCart.h"
#include "features/orders/ZVOrdersViewController.h"
#include "features/integrations/adapters/ConsentraWrapper.h"
#include "features/integrations/adapters/DeeplinkNavigators.h"
#include "features/integrations/adapters/DuridiAdapter.h"
#include "features/integrations/adapters/GrowthPathAdapter.h"
#include "features/integrations/adapters/RovadaAdapter.h"
#include "features/integrations/adapters/WellnessAdapter.h"
#include "features/integrations/adapters/ZorudedeViewController.h"
#include "features/integrations/analytics/RovadaAnalyticsProvider.h"
#include "features/integrations/inbox/ZVNotificationsHistoryViewController.h"
#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"
#include "features/integrations/analytics/ZVTagType.h"
#include "features/integrations/analytics/ZVMonitoringActions.h"
#include "features/integrations/push/ZVPushController.h"
#include "features/integrations/push/ZVWebViewAction.h"
#include "features/integrations/showcase/ShowcaseAccessCheck.h"
#include "features/integrations/showcase/ShowcaseMenuItemAction.h"
#include "features/integrations/adapters/StoredSession.h"
#include <sdk/push/MarketingPushService.h>
#include <sdk/system/UserNotificationCenter.h>
#include "features/integrations/analytics/ZadovovPerformanceTracker.h"
#include "features/integrations/chat/ZVChatService.h"
#include "features/integrations/web/CustomWKWebView.h"
#include "platform/authentication/websso/SSOBackgroundLogin.h"
#include <sdk/data/Keychain.h>
#include "platform/authentication/classic/ZVClassicLogin.h"
#include "platform/authentication/impersonation/ZVImpersonationViewController.h"
#include "platform/authentication/login/LoginCoordinator.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/login/ZVGateUserConfigurator.h"
#include "platform/authentication/login/ZVGateUserLoading.h"
#include "platform/authentication/password/ZVChangePassword.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVCoreDataStack.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVTabBarController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/MenuNavigation.h"
#include "features/content/ZVContentEnvironment.h"
#include "features/content/ZVContentScenes.h"
#include "features/content/pages/ZVPageViewController.h"
#include "features/content/pages/ZVPageViewModel.h"
#include "features/content/shareables/ZVShareableViewController.h"
#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/uikit/ZVViewController.h"

namespace {

// How long the ending process waits for background work to end, and then for what stopping the
// rest set going (the cancelled transfers' completions) to run.
constexpr double kBackgroundWorkSeconds = 2;
constexpr double kStoppedWorkSeconds = 2;

// The base screens' analytics tags as the tab bar tells them apart.
std::optional<Zadovov::ZVTabTag> tabTag(const sdk::ViewController& screen) {
    const auto* base = dynamic_cast<const Zadovov::ZVViewController*>(&screen);
    auto tag = base ? base->tagType() : std::nullopt;
    if (!tag) return std::nullopt;
    const std::string lower = sdk::ascii::lowercased(*tag);
    using Zadovov::ZVTabTag;
    if (lower.rfind("profile", 0) == 0) return ZVTabTag::profile;  // with or without an identifier
    if (lower == "home") return ZVTabTag::home;
    if (lower == "orders") return ZVTabTag::orders;
    if (lower == "conversation") return ZVTabTag::conversation;
    if (lower == "more") return ZVTabTag::more;
    if (lower == "posteos") return ZVTabTag::posteos;
    return std::nullopt;
}

// The home reaches the menu through its own interface; the menu area answers it: the side
// menu's entries when the user's new-menu switch is on, the classic menu otherwise.
class HomeMenuSource final : public Zadovov::ZVHomeMenuSource {
public:
    HomeMenuSource(std::shared_ptr<Zadovov::ZVMenuShortcutSource> source, std::shared_ptr<Zadovov::ZVSideMenuShortcutSource> side)
        : source_(std::move(source)), side_(std::move(side)) {}
    void loadShortcutPaths(std::function<void(Zadovov::Result<std::vector<std::string>>)> completion) override {
        side_ ? side_->loadShortcutPaths(std::move(completion)) : source_->loadShortcutPaths(std::move(completion));
    }
    std::optional<std::string> shortcutTitle(const std::string& id) override {
        return side_ ? side_->shortcutTitle(id) : source_->shortcutTitle(id);
    }
    std::optional<int> shortcutIcon(const std::string& id) override {
        return side_ ? side_->shortcutIcon(id) : source_->shortcutIcon(id);
    }
    bool openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController> presenter) override {
        return side_ ? side_->openShortcut(ids, std::move(presenter)) : source_->openShortcut(ids, std::move(presenter));
    }
    bool hasMenu() override { return side_ ? !side_->zvItems().empty() : source_->hasMenu(); }
    bool isShowingCachedMenu() override { return !side_ && source_->isShowingCachedMenu(); }

private:
    std::shared_ptr<Zadovov::ZVMenuShortcutSource> source_;
    std::shared_ptr<Zadovov::ZVSideMenuShortcutSource> side_;
};

void wireMenu() {
    using namespace Zadovov;
    auto& menu = ZVMenuEnvironment::shared();
    menu.countryCodeISO = [] { return ZVService::shared()->countryCodeISO(); };
    menu.userParameters = [] { return ZVService::shared()->userParameters(); };
    menu.isImpersonated = [] { return ZVService::shared()->isImpersonated(); };
    menu.logout = [] { ZVService::shared()->logout(); };
    menu.openWebPage = [](const std::optional<std::string>& text,
                          std::function<void(std::optional<std::string>, std::optional<std::string>)> done) {
        ZVService::shared()->openWebPage(text, [done](std::optional<sdk::URL> url, std::optional<ZVNetworkError> error) {
            if (url) return done(url->absoluteString(), std::nullopt);
            done(std::nullopt, error ? std::optional<std::string>(error->message) : std::nullopt);
        });
    };
    // The training sign-on of the session's REST service and its address placeholders.
    auto training = std::make_shared<ZVTrainingService>();
    training->trainingSSOLogin = [](std::shared_ptr<ZVEventReporter> event,
                                    ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> callback) {
        static const auto client = ZVServiceClient::make({});
        client->trainingSSOLogin(std::move(event), std::move(callback));
    };
    training->openWebPage = menu.openWebPage;
    training->storedUser = [] { return loadStoredUser(); };
    ZVTrainingService::shared() = training;
    // The profile header's impersonation buttons: the code alert, and the way back, over one
    // interactor made when a button is first tapped (the session is there by then).
    struct HeaderImpersonation {
        std::shared_ptr<PersonateMenuItemAction> personate;
        std::shared_ptr<LeaveImpersonationMenuItemAction> leave;
    };
    auto header = [] {
        static const HeaderImpersonation actions = [] {
            auto interactor = makePersonateInteractor();
            return HeaderImpersonation{std::make_shared<PersonateMenuItemAction>("impersonate", interactor, nullptr),
                                       std::make_shared<LeaveImpersonationMenuItemAction>("leaveImpersonation", interactor)};
        }();
        return actions;
    };
    menu.impersonate = [header](const std::shared_ptr<sdk::NavigationController>& navigation, bool impersonated) {
        header().personate->impersonate(navigation, impersonated);
    };
    menu.leaveImpersonation = [header](const std::shared_ptr<sdk::NavigationController>& navigation) {
        header().leave->impersonate(navigation, false);
    };
    menu.secureToken = [](std::string_view key) {
        return sdk::Keychain::shared()->readString({std::string(ZVPersistencyCoordinator::secureStoreService), std::string(key), {}});
    };
}

// The signed-in user's menu over the gateway, cached in the menu's own store.
std::shared_ptr<Zadovov::GraphQLMenuRepository> makeMenuRepository(std::shared_ptr<Zadovov::ZVMenuStore> store) {
    using namespace Zadovov;
    auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
    return std::make_shared<GraphQLMenuRepository>(
        std::make_shared<ZVGraphQLMenuService>(std::make_shared<GraphQLMenuClient>(graphQL)), std::move(store));
}
std::shared_ptr<Zadovov::ZVMenuStore> openMenuStore() {
    using namespace Zadovov;
    return sharedMenuStore();
}

// The classic sign-in loads the consultant's menu before it goes on; a failed load fails it.
void wireClassicLogin() {
    Zadovov::setClassicLoginMenuLoader([](std::function<void(std::optional<std::string>)> done) {
        auto repository = makeMenuRepository(openMenuStore());
        repository->getMenu([repository, done](Zadovov::Result<Zadovov::ZVMenu> result) {
            if (const auto* message = result.errorMessage()) return done(*message);
            done(std::nullopt);
        });
    });
}

// The code sign-on learns the consultant's person from the register by her code.
void wirePersonLookup() {
    Zadovov::LoginService::setPersonLookup(
        [](const std::string& code, std::function<void(std::optional<std::string>)> done) {
            auto service = std::make_shared<Zadovov::GlobalPeopleManagementService>();
            service->getPerson(code, [service, done](sdk::Result<Zadovov::PersonResponse, std::string> result) {
                done(result ? result.value().person.personId : std::nullopt);
            });
        });
}

void wireHome() {
    using namespace Zadovov;
    wireMenu();
    ZVHomeEnvironment environment;
    environment.makeViewModel = [] {
        auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
        std::shared_ptr<ZVMenuStore> store = openMenuStore();
        auto repository = makeMenuRepository(store);
        std::shared_ptr<ZVSideMenuShortcutSource> side;
        if (ZVMenuSettingsZodod().isNewMenuEnabled())
            side = std::make_shared<ZVSideMenuShortcutSource>(std::make_shared<VizMenu::VizMenuRepository>(
                std::make_shared<VizMenu::MenuProvider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0, std::nullopt)));
        auto menu = std::make_shared<HomeMenuSource>(
            std::make_shared<ZVMenuShortcutSource>(repository, store, std::make_shared<ZVMenuRouterOpener>()), side);
        const auto user = sharedService()->storedUser();
        return std::make_shared<ZVHomeViewModel>(menu, std::make_shared<GraphQLNotificationsClient>(graphQL),
                                                 std::make_shared<GraphQLVersionsClient>(graphQL), ZVHomeSettingsZodod{},
                                                 user ? std::optional<std::int64_t>(user->code) : std::nullopt,
                                                 applicationVersion());
    };
    environment.makeCardSettings = []() -> std::optional<ZVHomeCardSettings> {
        const auto user = sharedService()->storedUser();
        return ZVHomeCardSettings::read(user ? std::optional<std::int64_t>(user->code) : std::nullopt, false);
    };
    environment.makeStoriesViewModel = [] {
        const auto user = loadStoredUser(ZVMenuSettingsZodod::storedUserKey);
        const auto cycle = user && user->currentCycleGQL ? user->currentCycleGQL : nullptr;
        return std::make_shared<ZVStoriesHighlightViewModel>(std::make_shared<ZVServiceStoriesSource>(
            ZVServiceClient::make({}), cycle ? std::optional<std::int64_t>(cycle->cycleId) : std::nullopt,
            cycle && cycle->subcycle ? std::optional<std::string>(cycle->subcycle->subcycleId) : std::nullopt));
    };
    // A story of the strip opens its shareable's detail, looked up in the same cycle's shareables.
    environment.configureStories = [](ZVStoriesHighlightViewController& strip) {
        // The create cell records that the camera was opened from the home, then opens it.
        strip.openCamera = [camera = strip.openCamera] {
            ZVAnalyticsCoordinator::shared().sendEvent("Shareable", "Open-camera-home", "");
            if (camera) camera();
        };
        std::weak_ptr<sdk::ViewController> weak = strip.shared_from_this();
        strip.openStory = [weak](const ZVStory& story, std::size_t) {
            auto self = weak.lock();
            auto navigation = self ? self->navigationController() : nullptr;
            if (!navigation) return;
            const auto user = loadStoredUser(ZVMenuSettingsZodod::storedUserKey);
            const auto cycle = user && user->currentCycleGQL ? user->currentCycleGQL : nullptr;
            auto model = std::make_shared<ZVShareableDetailViewModel>(std::make_shared<ZVShareable>());
            model->shareable->id = story.id;
            model->story = ZVShareableDetailViewModel::StoryLookup{
                story.id, cycle ? std::optional<std::int64_t>(cycle->cycleId) : std::nullopt,
                cycle && cycle->subcycle ? std::optional<std::string>(cycle->subcycle->subcycleId) : std::nullopt};
            navigation->pushViewController(ZVShareableDetailViewController::make(model), true);
        };
    };
    environment.makeNewsViewModel = [] {
        const auto user = sharedService()->storedUser();
        auto source = std::make_shared<ZVServiceNewsSource>(ZVServiceClient::make({}), std::make_shared<ZVDocumentStoreClient>());
        return std::make_shared<ZVNewsViewModel>(source, applicationVersion(),
                                                 user ? std::optional<std::int64_t>(user->code) : std::nullopt);
    };
    // The cards' hits go to the hit stream with the card as product.
    environment.trackCardEvent = [](std::string_view action, const std::string& label, const sdk::cards::Card& card) {
        const auto kind = action == "view" ? CardAction::view : action == "click" ? CardAction::click : CardAction::link;
        ZVAnalyticsCoordinator::shared().trackCardEvent(kind, label, card);
    };
    // The More tab after the home: the classic list or the side menu, as the user's switch says.
    // The selling tab holds the placeholder the tab bar swaps for the selling framework's home.
    environment.makeOtherTabs = [] {
        auto selling = std::make_shared<sdk::NavigationController>(std::make_shared<ZVRovadaViewController>());
        selling->setTabBarItem(sdk::TabBarItem(sellingTabTitle(), sdk::Image::named(std::string(ZVTabBarController::sellingImage))));
        selling->tabBarItem().accessibilityIdentifier = "tab.posteos";
        auto more = makeMoreTab();
        more->tabBarItem().image = sdk::Image::named("ic-tabBar-more");
        return std::vector<std::shared_ptr<sdk::ViewController>>{selling, more};
    };
    registerHomeScenes(std::move(environment));

    // Each sign-in brings the stored profile and structure in line with the signed-in user.
    static auto loginObserver = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::userDidLogin), nullptr, nullptr, [](const sdk::Notification&) {
            if (const auto user = loadStoredUser(ZVMenuSettingsZodod::storedUserKey))
                ZVHomeUserConfigurator::configure(*user);
        });
    // Each configured consultant learns from the order system whether the showcase is open to her.
    ZVHomeUserConfigurator::onUserConfigured = [](const ZVUser& user) {
        ShowcaseAccessCheck::run(ShowcaseAccessCheck::liveRepository());
        // The consultant's dimensions of the hit stream: her first structure, its parent, her country.
        const ZVDolmModelCommercialStructure* structure =
            user.structures && !user.structures->empty() ? &user.structures->front() : nullptr;
        const std::string country = ZVService::shared()->countryCodeISO();
        ZVAnalyticsCoordinator::shared().configureDimensions(
            user, structure ? std::optional<std::int64_t>(structure->code) : std::nullopt,
            structure ? structure->name : std::nullopt,
            structure && structure->parent ? structure->parent->name : std::nullopt,
            country.empty() ? std::nullopt : std::optional<std::string>(country));
    };
}

// The user configurator's push controller: it registers the signed-in consultant's contact
// attributes with both marketing-push services at each sign-in.
void wirePushUserRegistration() {
    using namespace Zadovov;
    // The menu's measured selections are the monitoring service's actions.
    ZVMenuMonitoring::shared().enter = [](const ZVMonitoringEvent& event) { ZVMonitoringActions::shared().enter(event); };
    ZVMenuMonitoring::shared().leave = [](const ZVMonitoringEvent& event) { ZVMonitoringActions::shared().leave(event); };
    // Each tagged base screen sends its screen hit as it appears.
    ZVScreenTracking::setShared(std::make_shared<ZVTagScreenTracking>());
    // A signed-out application's screen hits carry no consultant's dimensions.
    static auto logoutObserver = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::userDidLogout), nullptr, nullptr,
        [](const sdk::Notification&) { ZVAnalyticsCoordinator::shared().clearScreenDimensions(); });
    static auto loginObserver = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::userDidLogin), nullptr, nullptr, [](const sdk::Notification&) {
            static auto controller = std::make_shared<ZVPushController>(std::make_shared<ZVDocumentStoreClient>());
            const auto user = loadStoredUser(ZVMenuSettingsZodod::storedUserKey);
            if (!user) return;
            const std::string country = storedCountryCode();
            controller->registerUser(country.empty() ? std::nullopt : std::optional<std::string>(country), user->code,
                                     user->mainEmail);
        });
}

// The REST service client that keeps the consultant's chat: it makes the chat service for its
// messages, connects it for each configured consultant and logs it out at sign-out.
void wireChat() {
    using namespace Zadovov;
    static const auto client = [] {
        auto made = ZVServiceClient::make({});
        ZVChatService::install(*made);
        return made;
    }();
    ZVHomeUserConfigurator::setCurrentUser = [](const ZVUser& user) {
        if (user.code != 0 && client->endpointMessages) client->endpointMessages->connect(nullptr);
    };
    static auto logoutObserver = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::userDidLogout), nullptr, nullptr, [](const sdk::Notification&) {
            if (!client->endpointMessages) return;
            client->endpointMessages->deauthenticate([](bool, const std::optional<ZVNetworkError>&) {
                if (client->endpointMessages) client->endpointMessages->disconnect(nullptr);
            });
        });
}

// The application delegate's push controller: the notification centre's delegate and the holder
// of the messaging token; its marketing-push coordinator announces the launch as it is made.
const std::shared_ptr<Zadovov::ZVPushController>& appPushController() {
    using namespace Zadovov;
    static const auto controller = std::make_shared<ZVPushController>(std::make_shared<ZVDocumentStoreClient>());
    return controller;
}

void wirePushHooks(Zadovov::ZVLaunchHooks& hooks) {
    using namespace Zadovov;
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
    environment.makeOrderDetail = [](const std::string& orderId) -> std::shared_ptr<sdk::ViewController> {
        return makeOrderDetail(orderId, ZVOrderInitMode::fromPush);
    };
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

// The base screen's menu operations: the selling content and the magazine are the screens their
// features registered in the menu's storyboard (nothing opens while none is); the new-order page
// is the session's web page over the order front end ("ORDER_WEB_URL", a run-time setting).
void wireMenuOperations() {
    auto& menu = Zadovov::ZVMenuNavigation::shared();
    auto scene = [](std::string key) {
        return [key]() -> std::shared_ptr<sdk::ViewController> {
            if (!sdk::Storyboard::hasScene("Menu", key)) return nullptr;
            return sdk::Storyboard{"Menu"}.instantiateViewController(key);
        };
    };
    menu.sellingContent = scene("shareables");
    menu.digitalMagazine = scene("duridi");
    menu.newOrderPage = [](Zadovov::ZVMenuNavigation::PageCompletion completion) {
        const auto front = Zadovov::infoString("ORDER_WEB_URL");
        Zadovov::ZVService::shared()->openWebPage(
            front ? std::optional<std::string>(*front + "/login") : std::nullopt,
            [completion](std::optional<sdk::URL> url, std::optional<Zadovov::ZVNetworkError> error) {
                completion(url ? std::optional<std::string>(url->absoluteString()) : std::nullopt,
                           error ? std::optional<std::string>(error->message) : std::nullopt);
            });
    };
}

// The framework adapters: each opening builds its configuration anew from the stored session.
std::shared_ptr<sdk::ViewController> makeSellingScreen() { return Zadovov::RovadaAdapter().makeViewController(); }
std::shared_ptr<sdk::ViewController> makeMagazineScreen() {
    return Zadovov::DuridiAdapter(std::make_shared<Zadovov::ZVServiceDimensionsProvider>(),
                                  Zadovov::RovadaAnalyticsProvider::shared(),
                                  std::make_shared<Zadovov::ZadovovPerformanceTracker>())
        .makeViewController();
}
std::shared_ptr<sdk::ViewController> makeWellnessScreen() {
    return Zadovov::WellnessAdapter(Zadovov::ZVConfig::shared()).makeViewController();
}
// The embedded profile screens for the signed-in consultant.
std::shared_ptr<sdk::ViewController> makePersonalDataScreen() {
    auto screen = std::make_shared<Zadovov::ZorudedeViewController>();
    screen->user = Zadovov::loadStoredUser();
    return screen;
}
std::shared_ptr<sdk::ViewController> makeGrowthPathScreen() {
    return Zadovov::GrowthPathAdapter([] { return Zadovov::ZVService::shared()->countryId(); }, Zadovov::ZVConfig::shared())
        .makeViewController();
}

// The selling framework's way back into the application: the delegate's rotation switches are
// the application delegate's own.
class SellingAppDelegate final : public Rovada::RovadaAppDelegate {};

void wireFrameworks() {
    using namespace Zadovov;
    auto& menu = ZVMenuEnvironment::shared();
    menu.screenFor = [](std::string_view key, const std::shared_ptr<ZVMenuItem>& item) -> std::shared_ptr<sdk::ViewController> {
        std::shared_ptr<sdk::ViewController> screen;
        if (key == "posteos") screen = makeSellingScreen();
        else if (key == "duridi") screen = makeMagazineScreen();
        else if (key == "growth") screen = makeGrowthPathScreen();
        else if (key == "wellness") screen = makeWellnessScreen();
        else if (key == "zorudede") screen = makePersonalDataScreen();
        // The side menu's profile header: the signed-in consultant's profile.
        else if (key == "profile" && sdk::Storyboard::hasScene("ProfileV2", "ZVProfileV2ContainerViewController"))
            screen = sdk::Storyboard("ProfileV2").instantiateViewController("ZVProfileV2ContainerViewController");
        else if (key == "showcase") screen = ShowcaseMenuItemAction().makeShowcaseScreen();
        else if (key == "prismic" && item) {
            // A content document of the menu opens as its content page.
            if (const auto* document = std::get_if<ZVOptionType::Prismic>(&item->optionType.value()))
                screen = zvMakeContentPage(document->pageId.empty() ? item->prismicId.value_or("") : document->pageId);
            if (screen) screen->setTitle(item->title);
        }
        else if (key == "trainingAuthentication") {
            auto training = std::make_shared<ZVTrainingAuthenticationViewController>();
            training->configure(ZVTrainingMenuItem{item ? item->title : std::string()}, nullptr);
            screen = training;
        }
        if (screen && item && (key == "growth" || key == "wellness")) screen->setTitle(item->title);
        return screen;
    };
    // The portal pages that need its own sign-on open behind a hidden sign-on in a web view whose
    // session is kept between launches.
    SSOBackgroundWebViewController::webViewFactory() = [](sdk::Rect frame) -> std::shared_ptr<sdk::WebView> {
        return std::make_shared<CustomWKWebView>(frame);
    };
    menu.openWithBackgroundSignOn = [](const std::string& id, const std::string& title, const std::string& address,
                                       const std::shared_ptr<sdk::NavigationController>& navigation, bool animated) {
        if (!navigation) return false;
        BackgroundSSOInsideWebViewRouter router(navigation, WebviewSSOLogin{ZVService::shared()->countryId(), id, title, address});
        if (!router.shouldSignOnInBackground()) return false;
        router.open(animated);
        return true;
    };
    auto& navigation = ZVMenuNavigation::shared();
    navigation.sellingContent = makeSellingScreen;
    // The indicators option with the co-responsible choice on: whose indicators first, then the
    // indicators, opened as the menu opens its entries once the picker is gone.
    navigation.coResponsiblePicker = [](std::function<void(bool)> selected) -> std::shared_ptr<sdk::ViewController> {
        auto choice = ZVViewController::instantiate<ZVCoResponsibleViewController>();
        if (!choice) choice = std::make_shared<ZVCoResponsibleViewController>();
        choice->baseViewModel = std::make_shared<ZVCoResponsibleViewModel>();
        choice->onCoResponsibleSelected = std::move(selected);
        return choice;
    };
    navigation.optionHandlesItself = [](const ZVTabMenuItem& item, sdk::ViewController& from) {
        const auto* entry = dynamic_cast<const ZVMenuTabItem*>(&item);
        if (!entry || !entry->menuItem()) return false;
        ZVMenuItemOpener().open(entry->menuItem(), from.weak_from_this());
        return true;
    };
    navigation.digitalMagazine = makeMagazineScreen;

    auto& notebook = ZVNotebookEnvironment::shared();
    notebook.makeMagazineContainer = makeMagazineScreen;
    notebook.openNewOrder = [](sdk::ViewController& root, std::function<void(const std::string&, bool)> handler) {
        openNewOrder(root, std::move(handler));
    };
    notebook.presentBrowser = [](sdk::ViewController& from, const std::string& url, bool animated) {
        from.present(std::make_shared<sdk::SafariViewController>(url), animated);
    };
    // The selling tab, wherever the tab bar put it; the third tab when none is found.
    notebook.sellingTabIndex = [](sdk::TabBarController& tabs) -> std::size_t {
        const auto title = sellingTabTitle();
        const auto& controllers = tabs.viewControllers();
        for (std::size_t i = 0; i < controllers.size(); ++i)
            if (controllers[i]->tabBarItem().title == title) return i;
        return 2;
    };
    // The classic menu's options that open frameworks: the growth path, wellness and, while the
    // profile area is not there, the personal data of the embedded screens.
    sdk::Storyboard::registerFactory("Menu", "caminoCrecimiento", [] { return makeGrowthPathScreen(); });
    sdk::Storyboard::registerFactory("Menu", "wellness", [] { return makeWellnessScreen(); });
    sdk::Storyboard::registerFactory("Menu", "profile", [] { return makePersonalDataScreen(); });
    // The attendance entry by its option, and the workshop detail it opens.
    registerAssistanceScenes();
    // The calendar, by the menu's calendar option.
    registerCalendarScenes();
    sdk::Storyboard::registerFactory("Menu", "calendar", [] { return ZVViewController::instantiate<ZVCalendarViewController>(); });
    sdk::Storyboard::registerFactory("Menu", "assistance", [] { return ZVViewController::instantiate<ZVAssistanceViewController>(); });
    // The recycling information screen, by its option and by its own scene.
    ZVViewController::registerScene<ZVRecyclingViewController>();
    sdk::Storyboard::registerFactory("Menu", "recycling", [] { return ZVViewController::instantiate<ZVRecyclingViewController>(); });
    // The indicators container and its screens, by the menu's options.
    registerIndicatorsScenes();
    // The payment screens: the bills ("accounts"), the pay reference, the card payment, the order
    // bill and the checkout; they open the order's detail and items of the orders area.
    payments::registerPaymentsScenes();
    // The menu names the pay reference by its option's own text.
    sdk::Storyboard::registerFactory("Menu", std::string(nativeOption::rawValue(ZVNativeOption::payReference)), [] {
        return sdk::Storyboard("PayReference").instantiateViewController("ZVPayReferenceViewController");
    });
    auto& payments = payments::ZVPaymentsEnvironment::shared();
    payments.makeOrderDetail = [](const std::string& orderId) -> std::shared_ptr<sdk::ViewController> {
        return makeOrderDetail(orderId, ZVOrderInitMode::fromApp);
    };
    payments.openOrderItems = [](sdk::ViewController& from, const Order& order, std::optional<double>) {
        openOrderItems(from, order, false);
    };
    // The growth path (the adapter's own screen) and the consultant's cycle.
    registerGrowthScenes();
    growthPageScreen() = [](const std::string& documentId) -> std::shared_ptr<sdk::ViewController> {
        return ZVPageViewController::make(ZVPageViewModel::make(documentId));
    };
    // The awards area (campaigns, recognitions, highlighted wall) by the menu's recognition option.
    registerCampaignsScenes();
    // A recognition's report is the team area's reports screen on that report; a campaign's "see
    // more" is the content area's page of that document.
    ZVAwardRoutes::reportScreen() = [](const std::string& reportId) -> std::shared_ptr<sdk::ViewController> {
        auto screen = ZVViewController::instantiate<ZVReportsViewController>();
        if (screen) screen->baseViewModel = ZVReportsViewModel::make(reportId);
        return screen;
    };
    ZVAwardRoutes::pageScreen() = [](const std::string& pageId) -> std::shared_ptr<sdk::ViewController> {
        return ZVPageViewController::make(ZVPageViewModel::make(pageId));
    };
    // A standard campaign's goals also show in the growth area's goals table, with their gauges.
    ZVCampaignsHooks::shared().makeGoalsTable = [](const std::vector<ZVGoalCampaign>& goals) -> std::shared_ptr<sdk::TableView> {
        auto table = ZVGoalTableView::make();
        table->items = goals;
        return table;
    };
    // The home's bell opens the inbox over the gateway's notifications; a debt opens the bills
    // payment once its area registers that screen, an order notification the order's detail.
    auto& inbox = ZVInboxEnvironment::shared();
    inbox.makeOrderDetail = [](const std::string& orderId) -> std::shared_ptr<sdk::ViewController> {
        return makeOrderDetail(orderId, ZVOrderInitMode::fromApp);
    };
    inbox.makeBillsPayment = []() -> std::shared_ptr<sdk::ViewController> {
        if (!sdk::Storyboard::hasScene("Payment", "ZVBillsPaymentViewController")) return nullptr;
        return sdk::Storyboard{"Payment"}.instantiateViewController("ZVBillsPaymentViewController");
    };
    ZVNotificationsHistoryViewController::registerScene([] {
        return std::make_shared<ZVNotificationsHistoryViewModel>(
            std::make_shared<GraphQLNotificationsClient>(VizGraphQLClient::VizGraphQLClient::shared()), loadStoredUser());
    });
    ZorudedeViewController::openDataDeletion() = [](const std::shared_ptr<sdk::NavigationController>& from,
                                                    const std::shared_ptr<sdk::ViewController>& root) {
        profile::ZVDataDeletionLauncher::open(from, root);
    };
}

// The profile area: its container opens from the menu's "profile" option, and opens the personal
// data of the embedded screens and the password change of the sign-in area.
// The side menu's profile header over the profile area's use cases.
class ProfileHeaderUseCase final : public Zadovov::GetProfileUseCaseProtocol {
public:
    VizMenu::VizMenuUserInfo execute() override { return useCase_.execute(); }

private:
    Zadovov::profile::GetProfileUseCase useCase_;
};
class ProfileHeaderDataUseCase final : public Zadovov::GetProfileDataUseCaseProtocol {
public:
    void load(std::function<void()> completion) override { useCase_->execute(std::move(completion)); }
    VizProfile::ProfileConfiguration profileConfiguration() override { return useCase_->makeProfileConfiguration().configuration; }
    VizProfile::VizProfileRequest profileRequest() override { return useCase_->makeProfileConfiguration().request; }
    bool impersonatedMyself() override { return useCase_->makeProfileConfiguration().impersonatedMyself; }

private:
    std::shared_ptr<Zadovov::profile::GetProfileDataUseCase> useCase_ = std::make_shared<Zadovov::profile::GetProfileDataUseCase>();
};

void wireProfile() {
    auto& header = Zadovov::ZVProfileHeaderUseCases::shared();
    header.makeProfile = [] { return std::make_shared<ProfileHeaderUseCase>(); };
    header.makeProfileData = [] { return std::make_shared<ProfileHeaderDataUseCase>(); };
    auto& hooks = Zadovov::profile::ZVProfileHooks::shared();
    hooks.makePersonalData = [] { return makePersonalDataScreen(); };
    hooks.makeChangePassword = []() -> std::shared_ptr<sdk::ViewController> {
        auto model = std::make_shared<Zadovov::ZVChangePasswordViewModel>(Zadovov::ZVService::shared());
        return std::make_shared<Zadovov::ZVChangePasswordViewController>(model);
    };
    // The profile page's rows open the areas' screens by their menu options (the signed-in
    // consultant's own), and the personal QR code once the content area registers it.
    auto menuScene = [](const char* option) -> std::shared_ptr<sdk::ViewController> {
        if (!sdk::Storyboard::hasScene("Menu", option)) return nullptr;
        return sdk::Storyboard("Menu").instantiateViewController(option);
    };
    // A member's profile opens her own orders, indicators and bills.
    auto isSignedIn = [](const Zadovov::ZVUser& user) {
        const auto stored = Zadovov::loadStoredUser();
        return stored && stored->code == user.code;
    };
    hooks.makeOrders = [menuScene, isSignedIn](const Zadovov::ZVUser& user) -> std::shared_ptr<sdk::ViewController> {
        if (isSignedIn(user)) return menuScene("orders");
        Zadovov::ZVOrdersViewModel::Dependencies deps;
        deps.sendEvent = [](const std::string& category, const std::string& action, const std::string& label) {
            Zadovov::ZVAnalyticsCoordinator::shared().sendEvent(category, action, label);
        };
        return std::make_shared<Zadovov::ZVOrdersViewController>(Zadovov::ZVOrdersViewModel::make(user, std::move(deps)));
    };
    hooks.makeIndicators = [menuScene](const Zadovov::ZVUser& user, bool isCurrentUser) -> std::shared_ptr<sdk::ViewController> {
        if (isCurrentUser) return menuScene("metrics");
        auto screen = Zadovov::makeIndicatorsScreen();
        screen->baseViewModel = std::make_shared<Zadovov::ZVIndicatorsV2ContainerViewModel>(
            user, Zadovov::localizedForStoredCountry("profile.indicators"));
        return screen;
    };
    hooks.makeBills = [menuScene, isSignedIn](const Zadovov::ZVUser& user) -> std::shared_ptr<sdk::ViewController> {
        if (isSignedIn(user)) return menuScene("accounts");
        auto screen = Zadovov::ZVViewController::instantiate<Zadovov::payments::ZVBillsPaymentViewController>();
        if (!screen) return nullptr;
        screen->baseViewModel = Zadovov::payments::ZVBillsPaymentViewModel::make(user);
        return screen;
    };
    // The home's subcycle card for the subcycle of her current cycle.
    hooks.makeSubcycleModule = [](const Zadovov::Subcycle& subcycle) -> std::shared_ptr<sdk::ViewController> {
        auto model = std::make_shared<Zadovov::ZVSubcycleModuleViewModel>();
        model->subcycle = subcycle;
        model->configure();
        auto module = std::make_shared<Zadovov::ZVSubcycleModuleViewController>();
        module->viewModel = model;
        return module;
    };
    // The payments' credit data inside the profile.
    hooks.makeCreditDataModule = [](const Zadovov::ZVUser& user) -> std::shared_ptr<sdk::ViewController> {
        auto model = std::make_shared<Zadovov::payments::ZVCreditDataModuleViewModel>();
        model->userID = std::to_string(user.code);
        return std::make_shared<Zadovov::payments::ZVCreditDataModuleViewController>(model);
    };
    // The growth area's modules inside the profile: the consultant's growth with her current
    // cycle, and the leader's growth, each only while its progress is shown.
    hooks.makeConsultantGrowthModule = [](const Zadovov::ZVUser& user,
                                          Zadovov::profile::ZVGrowthModuleEvents events) -> std::shared_ptr<sdk::ViewController> {
        auto module = std::make_shared<Zadovov::ZVConsultantGrowthModuleViewController>(user);
        if (!module->viewModel->isProgressVisible()) return nullptr;
        module->hideModule = events.hideModule;
        module->hideDetail = events.hideDetail;
        module->expandToDetailedPointsLayout = events.expandToDetailedPointsLayout;
        module->isErrorView = events.isErrorView;
        module->getUserGrowth = [user, show = events.showCurrentCycle](const std::optional<Zadovov::UserGrowth>& growth) {
            if (!show) return;
            if (!growth) return show(nullptr, std::nullopt);
            show(std::make_shared<Zadovov::ZVCurrentCycleViewController>(user, *growth, Zadovov::ZVGrowthModuleType::points), growth);
        };
        return module;
    };
    hooks.makeLeaderGrowthModule = [](const Zadovov::ZVUser& user,
                                      Zadovov::profile::ZVGrowthModuleEvents events) -> std::shared_ptr<sdk::ViewController> {
        auto module = std::make_shared<Zadovov::ZVLeaderGrowthModuleViewController>(user);
        if (!module->viewModel->isProgressVisible()) return nullptr;
        module->hideModule = events.hideModule;
        module->isErrorView = events.isErrorView;
        return module;
    };
    hooks.makeCyclesDetails = [](const Zadovov::ZVUser& user, const Zadovov::UserGrowth& growth, bool previousCycles,
                                 const std::string& title) -> std::shared_ptr<sdk::ViewController> {
        auto screen = std::make_shared<Zadovov::ZVCyclesDetailsViewController>();
        screen->viewModel = std::make_shared<Zadovov::ZVCyclesDetailsViewModel>(user, growth, previousCycles);
        screen->currentTitle = title;
        screen->growthModuleType = previousCycles ? Zadovov::ZVGrowthModuleType::points : Zadovov::ZVGrowthModuleType::revenue;
        return screen;
    };
    hooks.makeMyQR = []() -> std::shared_ptr<sdk::ViewController> {
        if (!sdk::Storyboard::hasScene("QRGenerator", "ZVQRGeneratorViewController")) return nullptr;
        return sdk::Storyboard("QRGenerator").instantiateViewController("ZVQRGeneratorViewController");
    };
    // The invitation banner of the campaigns area.
    hooks.makeInvitationBanner = []() -> std::shared_ptr<sdk::View> {
        return sdk::Nib::instantiate<Zadovov::MGMBannerView>("MGMBannerView");
    };
    Zadovov::profile::registerProfileScenes();
}

// The content area: its scenes, the consultant and session it reads, its analytics, the menu's
// content pages and shareables entry, and the home's stories strip.
void wireContent() {
    using namespace Zadovov;
    auto& content = ZVContentEnvironment::shared();
    content.consultantCode = [] {
        const auto user = loadStoredUser();
        return user ? std::optional<std::int64_t>(user->code) : std::nullopt;
    };
    content.signedInUser = [] { return loadStoredUser(); };
    content.refreshToken = [] {
        return ZVSessionStorage::standard()->string(ZVSessionKey::refreshToken).value_or("");
    };
    content.sendEvent = [](const std::string& category, const std::string& action, const std::string& label) {
        ZVAnalyticsCoordinator::shared().sendEvent(category, action, label);
    };
    registerContentScenes();
    ZVShareableContainerViewModel::storedShareablesItem() = []() -> std::shared_ptr<ZVTabMenuItem> {
        std::shared_ptr<ZVTabMenuItem> found;
        DatabaseMenuTreeRepository(openMenuStore()).getMenu([&](Result<ZVMenuTree> result) {
            const auto* tree = result.successValue();
            if (!tree) return;
            for (const auto& item : tree->menuItems)
                if (item && item->id == "shareables") {
                    found = std::make_shared<ZVMenuTabItem>(item);
                    return;
                }
        });
        return found;
    };
}

// HOOKS (inbox and content features): the home's bell opens the scene "Main"/
// "ZVNotificationsHistoryViewController", and the stories strip the scenes "Shareable"/
// "ZVShareableViewController" (see all), "Shareable"/"ZVCameraViewController" (create) and
// "ShareableDetail"/"ZVShareableDetailViewController" (a story). Until the inbox and content
// features register them, each opens the home's pending page for it; a feature registers its
// scene at start-up (here) and the home opens it from then on.

}  // namespace

// curl speaks TLS through OpenSSL; GnuTLS is mapped only because libraries behind curl (RTMP,
// LDAP, neither of which the application speaks) link it. Its implicit start-up, which loads the
// system's PKCS #11 modules and its settings, would cost about a megabyte. This is GnuTLS's own
// switch for an application to skip it (what its GNUTLS_SKIP_GLOBAL_INIT macro defines); the
// executable exports it so the library sees it. A caller of GnuTLS starts it itself.
extern "C" int _gnutls_global_init_skip(void) { return 1; }

int main(int argc, char** argv) {
    // The application's threads (transfers, background queues, the frameworks' own) share two
    // allocation arenas: one arena a thread kept a megabyte or more of free pages each, for
    // allocations that are small and short.
    mallopt(M_ARENA_MAX, 2);
    // Blocks of 128 KiB and more (pictures, drawn surfaces, bodies) have pages of their own that go
    // back to the system when freed. Left alone, the allocator raises that bound after each such
    // free, and the next pictures land in the arenas, whose freed pages it keeps.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    sdk::signpost::mark("main");
    // The transfer library's start-up (TLS included) runs on a background queue while the
    // areas are wired; the first session made on the main queue finds it done.
    sdk::DispatchQueue::global().async([] { sdk::URLTransport::prepare(); });
    // The keyboard comes and goes with text entry, as on a device.
    sdk::Keyboard::followTextInput(true);
    // Web views fetch their pages through the URL session, as the phone's web engine does.
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    wireHome();
    // The orders list opens from the menu options "orders" and "group-orders".
    Zadovov::registerOrdersScenes([] {
        Zadovov::ZVOrdersViewModel::Dependencies deps;
        deps.sendEvent = [](const std::string& category, const std::string& action, const std::string& label) {
            Zadovov::ZVAnalyticsCoordinator::shared().sendEvent(category, action, label);
        };
        return deps;
    });
    // The leader's group by the menu's "group" option; its search is an analytics event.
    Zadovov::registerTeamScenes();
    // The menu's options as the report links name them.
    Zadovov::ZVTeamEnvironment::shared().isNativeOption = [](const std::string& text) {
        return Zadovov::nativeOption::fromRawValue(text).has_value();
    };
    Zadovov::ZVTeamEnvironment::shared().isStandardWebview = [](const std::string& text) {
        return Zadovov::standardWebview::fromRawValue(text).has_value();
    };
    // A member of the leader's group opens the profile container on her own record.
    Zadovov::ZVTeamEnvironment::shared().makeProfile = [](const Zadovov::ZVUser& user,
                                                          const std::string& type) -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<Zadovov::profile::ZVProfileV2ContainerViewController>(
            std::make_shared<Zadovov::profile::ZVProfileV2ContainerViewModel>(user, type));
    };
    Zadovov::ZVTeamEnvironment::shared().sendEvent = [](const std::string& category, const std::string& action,
                                                        const std::string& label) {
        Zadovov::ZVAnalyticsCoordinator::shared().sendEvent(category, action, label);
    };
    // A report link opens the stored menu's entry of its option; each of its tabs shows the linked
    // person's data (the indicators, reports and comparison are made for her) and only the tabs
    // her role may see are kept. An indicator's results by person open the group's screen.
    Zadovov::ZVTeamEnvironment::shared().menuItemFor = [](const std::string& option, bool native,
                                                          const std::string& url) -> std::shared_ptr<Zadovov::ZVTabMenuItem> {
        Zadovov::DatabaseMenuTreeRepository repository(openMenuStore());
        return Zadovov::ZVMenuTabItem::stored(repository, Zadovov::ZVMenuTabItem::option(option, native, url));
    };
    Zadovov::ZVTeamEnvironment::shared().tabMatchesRole = [](const Zadovov::ZVTabMenuItem& item, Zadovov::ZVProfileType profile,
                                                             const std::string& roleName) {
        const auto* entry = dynamic_cast<const Zadovov::ZVMenuTabItem*>(&item);
        return !entry || entry->admits(profile, roleName);
    };
    Zadovov::ZVTeamEnvironment::shared().makeTabScreen = [](const Zadovov::ZVTabProtocol& tab,
                                                            const std::optional<Zadovov::ZVUser>& person)
        -> std::shared_ptr<sdk::ViewController> {
        using namespace Zadovov;
        if (!person) return nullptr;
        const auto option = nativeOption::fromRawValue(tab.option());
        if (option == ZVNativeOption::metrics) return makeIndicatorsScreen(*person);
        if (option == ZVNativeOption::reports) {
            auto screen = ZVViewController::instantiate<ZVReportsViewController>();
            if (screen) screen->baseViewModel = ZVReportsViewModel::make(*person);
            return screen;
        }
        if (option == ZVNativeOption::comparison) {
            auto screen = ZVViewController::instantiate<ZVComparisonViewController>();
            if (screen) screen->baseViewModel = std::make_shared<ZVComparisonViewModel>(*person);
            return screen;
        }
        return nullptr;
    };
    Zadovov::ZVIndicatorsRoutes::groupResultsViewModel() = [](const std::optional<std::string>& indicatorName,
                                                              std::optional<std::int64_t> businessRole)
        -> std::shared_ptr<Zadovov::ZVViewModel> {
        return Zadovov::ZVMyGroupContainerViewModel::makeForIndicator(indicatorName, businessRole.value_or(0));
    };
    Zadovov::registerOrderTracingScenes();
    Zadovov::registerOrderDetailScenes();
    // The showcase opens the consultant's cart through the cart router.
    Zadovov::registerShowcaseCart([] { return Zadovov::sessionTokenStore(); });
    // The stock consultation, by the menu's "checkStock" option; each consultation is an event.
    Zadovov::registerStockScenes([] {
        Zadovov::ZVStockViewModel::Dependencies deps;
        deps.sendEvent = [](const std::string& category, const std::string& action, const std::string& label) {
            Zadovov::ZVAnalyticsCoordinator::shared().sendEvent(category, action, label);
        };
        return deps;
    });
    wireMenuOperations();
    // The system's share sheets offer saving pictures and videos to the photo library.
    sdk::installSaveToCameraRollActivity();
    wireContent();
    wireClassicLogin();
    wirePersonLookup();
    wireFrameworks();
    wirePushUserRegistration();
    wireChat();
    // After the frameworks: the profile container stands in front of their personal data screen.
    wireProfile();
    const std::string principal(Zadovov::ZVPrincipalDelegate::className);
    sdk::Application::registerDelegateClass(principal, [] {
        // The session service becomes the shell's shared service before the launch runs.
        Zadovov::ZVService::shared();
        Zadovov::registerImpersonation();
        Zadovov::registerClassicLoginScenes();
        Zadovov::ZVLaunchHooks hooks;
        // The sign-in road's legal screens of the profile area: the login screen's terms, selling
        // guidelines and digital signature, and the loading gate's terms and pending agreements.
        auto signInScreens = std::make_shared<Zadovov::profile::ZVSignInScreens>();
        hooks.loginFlowFactory = Zadovov::makeLoginFlowFactory(signInScreens);
        // The classic login's terms are the same screen.
        Zadovov::setClassicLoginTermsPresenter([signInScreens](const Zadovov::ZVUser&, std::function<void()> accepted,
                                                               std::function<void()> closed) {
            signInScreens->presentClassicTermsAndConditions(std::move(accepted), std::move(closed));
        });
        // A consultant who signed in before goes straight to her home: the stored session is
        // taken up again (the gateway's headers with it) and the home's user configuration
        // follows the stored user.
        hooks.restoreSession = [] {
            if (!Zadovov::ZVService::shared()->resumeStoredSession()) return false;
            if (const auto user = Zadovov::loadStoredUser(Zadovov::ZVMenuSettingsZodod::storedUserKey))
                Zadovov::ZVHomeUserConfigurator::configure(*user);
            return true;
        };
        hooks.configureHomeBarEnvironment = [](Zadovov::ZVFrameworkEnvironment environment) {
            using E = Zadovov::ZVFrameworkEnvironment;
            Hovera::VizHome::shared().configure(environment == E::prd   ? Hovera::Environment::prd
                                                : environment == E::hml ? Hovera::Environment::hml
                                                                        : Hovera::Environment::dev);
        };
        hooks.configureNotebookEnvironment = [](Zadovov::ZVFrameworkEnvironment) {
            Zadovov::NotebookConfigurationWrapper([] { return Zadovov::AppEnvironmentConfig::environment(); },
                                                  Tabulo::NotebookConfiguration::shared())
                .configure();
        };
        // The selling framework's initial properties: the delegate, the analytics tracker, the brand.
        hooks.configureSellingFramework = [](Zadovov::AppDelegate&) {
            static auto delegate = std::make_shared<SellingAppDelegate>();
            Rovada::RovadaServices::setInitialProperties(delegate, Zadovov::RovadaAnalyticsProvider::shared(), "zodod");
        };
        // The side menu's environment from the bundle's "ENVIRONMENT"; an unknown one keeps its default.
        hooks.configureMenuEnvironment = [] { Zadovov::VizMenuWrapper::configureEnvironment(); };
        hooks.configureDataDeletion = [] { Zadovov::profile::ZVDataDeletionLauncher::configure(); };
        // The menu cache opens on a background queue while the launch goes on.
        hooks.configureServices.push_back([] { Zadovov::prepareMenuStore(); });
        // The sign-in's answer is read with the back end's date patterns: their formatters are
        // built on a background queue while the launch goes on.
        hooks.configureServices.push_back([] { sdk::DispatchQueue::global().async([] { Zadovov::loadDateReadersAhead(); }); });
        hooks.configureServices.push_back([signInScreens] {
            Zadovov::ZQLoadingConditionDependencies gate = Zadovov::loadingGateDependencies();
            // The gate loads the signed-in profile's menu into the menu cache before the consultant.
            gate.menuRepository = std::make_shared<Zadovov::ZVGateMenuLoader>(
                [] { return std::static_pointer_cast<Zadovov::MenuRepository>(makeMenuRepository(openMenuStore())); });
            gate.graphQLProtocol = std::make_shared<Zadovov::ZVGateUserLoading>();
            // The loaded consultant becomes the current user and her sign-in is announced.
            gate.configurator = std::make_shared<Zadovov::ZVGateUserConfigurator>();
            gate.screens = signInScreens;
            gate.termsViewModel = signInScreens;
            Zadovov::setLoadingGateDependencies(std::move(gate));
            Zadovov::ZVTabBarEnvironment tabs = Zadovov::tabBarEnvironment();
            tabs.tagType = tabTag;
            tabs.makeSellingHome = makeSellingScreen;
            // The selling framework's fonts and the consultant's configuration (her stored user,
            // cycle and dates) are read off the main queue; the home is made from them on the main
            // queue, where its own registration passes over the fonts read here and reports only
            // the files that failed.
            tabs.prepareSellingHome = [] {
                Rovada::ResourcesManager::registerFonts(sdk::Bundle::forModule("Rovada"), [](const std::string&) {});
                auto configuration = std::make_shared<const Rovada::RovadaConfiguration>(Zadovov::RovadaAdapter::makeConfiguration());
                return std::function<std::shared_ptr<sdk::ViewController>()>(
                    [configuration] { return Zadovov::RovadaAdapter().makeRovada(*configuration); });
            };
            Zadovov::setTabBarEnvironment(std::move(tabs));
        });
        wirePushHooks(hooks);
        auto delegate = std::make_shared<Zadovov::AppDelegate>(std::move(hooks));
        // The shell logs a handed-over push's view itself; the push controller does the rest.
        delegate->pushHandler = [](const nlohmann::json& userInfo, std::function<void(int)> completion) {
            appPushController()->handleRemoteNotification(&sdk::Application::shared(), userInfo,
                                                                  std::move(completion), false);
        };
        // Links into the frameworks open from the window's root through the application's navigators.
        delegate->deepLinkHandler = [](const std::string& url) {
            auto window = Zadovov::applicationWindow();
            if (!window || !window->rootViewController()) return false;
            auto link = std::make_shared<Zadovov::Deeplink>(
                std::make_shared<Zadovov::ZVNavigatorFactory>(), window->rootViewController(),
                std::make_shared<VizCommon::VizPersistenceManager>(VizCommon::UserDefaultsPersistenceProvider::standard()));
            link->handle(url);
            return true;
        };
        return std::make_shared<Zadovov::ZVPrincipalDelegate>(delegate);
    });
    const int code = sdk::journey::ApplicationMainWithJourney(argc, argv, principal);
    // What the session left running in the background (a post, a replay, a store write) ends
    // before the process's objects are destroyed; a server that does not answer holds the end
    // back a short while only: its transfer is then cancelled, no new one is sent, and the
    // completions run before the static objects they write into (an operation's selections)
    // are destroyed.
    sdk::RunLoop::endBackgroundWork(kBackgroundWorkSeconds, kStoppedWorkSeconds);
    return code;
}
