// main.cpp — the process entry of the application: starts the run loop with the principal
// delegate, which hands every call on to the application's delegate and its launch sequence.
// Each area registers its own scenes and hooks from its registration function (`register...Area`);
// main calls them in order and hands each what it opens of other areas, which only the
// executable links together.
#include <malloc.h>

#include <charconv>
#include <cstdio>
#include <memory>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/PhotoLibrary.h>
#include <sdk/net/URLTransport.h>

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

#include "features/calendar/ZVCalendarArea.h"
#include "features/menu/ZVSideMenu.h"
#include "features/profile/profile/ZVProfileHeaderUseCases.h"
#include "features/profile/ZVProfileArea.h"
#include "features/profile/profile/ZVProfileV2Container.h"
#include "features/profile/settings/ConsentraWrapper.h"
#include "features/profile/terms/ZVSignInScreens.h"
#include "features/campaigns/MGMBannerView.h"
#include "features/campaigns/ZVCampaignsArea.h"
#include "features/growth/ZVConsultantGrowthModuleViewController.h"
#include "features/growth/ZVCyclesDetailsViewController.h"
#include "features/growth/ZVGrowthArea.h"
#include "features/growth/ZVLeaderGrowthModuleViewController.h"
#include "features/indicators/ZVIndicatorsArea.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/calendar/training/ZVTrainingAuthenticationViewController.h"
#include "features/home/ZVSubcycleModule.h"
#include "features/home/ZVHomeUserConfigurator.h"
#include "features/home/ZVHomeArea.h"
#include "features/home/ZVHomeViewController.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVMenuItem.h"
#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuWiring.h"
#include "features/menu/ZVGateMenuLoader.h"
#include "features/menu/ZVOptionType.h"
#include "features/team/registers/GlobalPeopleManagementService.h"
#include "features/team/coresponsible/ZVCoResponsibleViewController.h"
#include "features/team/ZVTeamArea.h"
#include "features/team/group/ZVMyGroupContainerViewModel.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/menu/ZVMenuSelection.h"
#include "features/menu/ZVMenuTabItem.h"
#include "features/menu/ZVSideMenuHomeSource.h"
#include "features/orders/ZVOrderDetailViewController.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "features/payments/bills/ZVBillsPaymentViewController.h"
#include "features/payments/creditdata/ZVCreditDataModuleViewController.h"
#include "features/payments/bills/ZVBillsPaymentViewModel.h"
#include "features/payments/ZVPaymentsArea.h"
#include "features/orders/ZVOrdersArea.h"
#include "features/orders/ZVOrdersViewController.h"
#include "features/integrations/ZVIntegrationsArea.h"
#include "features/integrations/adapters/DeeplinkNavigators.h"
#include "features/integrations/adapters/RovadaAdapter.h"
#include "features/integrations/analytics/MetrivoManager.h"
#include "features/integrations/analytics/RovadaAnalyticsProvider.h"
#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"
#include "features/integrations/analytics/ZVTagType.h"
#include "features/integrations/analytics/ZVMonitoringActions.h"
#include "features/integrations/inbox/ZVNotificationsHistoryViewController.h"
#include "features/integrations/push/ZVPushController.h"
#include "features/integrations/showcase/ShowcaseAccessCheck.h"
#include "features/integrations/showcase/ShowcaseMenuItemAction.h"
#include "features/integrations/adapters/StoredSession.h"
#include "platform/authentication/websso/SSOBackgroundLogin.h"
#include <sdk/data/Keychain.h>
#include "platform/authentication/classic/ZVClassicLogin.h"
#include "platform/authentication/impersonation/ZVImpersonationSession.h"
#include "platform/authentication/login/LoginCoordinator.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/login/ZVGateUserConfigurator.h"
#include "platform/authentication/login/ZVGateUserLoading.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVTabBarController.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/ZVViewModelBuilder.h"
#include "platform/uikit/ZVUIKitScenes.h"
#include "features/content/ZVContentArea.h"
#include "features/content/ZVContentScenes.h"
#include "features/content/pages/ZVPageViewController.h"
#include "features/content/shareables/ZVShareableViewController.h"
#include "features/content/shareables/ZVShareable.h"
#include "features/content/shareables/ZVShareableScreens.h"
#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "platform/uikit/ZVViewController.h"
#include <sdk/foundation/JSON.h>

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

// An analytics event (category, action, label) of an area's screens.
void sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label) {
    Zadovov::ZVAnalyticsCoordinator::shared().sendEvent(category, action, label);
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
    // The menu's named events, its screen views and its framework's tracker are the analytics
    // manager's.
    menu.logEvent = [](const std::string& name, const ZVMenuEnvironment::Parameters& parameters) {
        for (int raw = 0;; ++raw) {
            const auto event = Metrivo::metrivoEventsConstants::fromRawValue(raw);
            if (!event) return;
            if (Metrivo::metrivoEventsConstants::event(*event) != name) continue;
            Metrivo::MetrivoParams sent;
            for (const auto& [key, value] : parameters) sent[key] = value;
            MetrivoManager().logEvent(*event, sent);
            return;
        }
    };
    menu.logScreenView = [](const std::string& name, const std::string& screenClass) {
        MetrivoManager().logScreenView(name, screenClass);
    };
    menu.analyticsTracker = [] { return eventAnalyticsTracker(); };
    menu.logout = [] { ZVService::shared()->logout(); };
    menu.openWebPage = [](const std::optional<std::string>& text,
                          std::function<void(std::optional<std::string>, std::optional<std::string>)> done) {
        ZVService::shared()->openWebPage(text, [done](std::optional<sdk::URL> url, std::optional<ZVNetworkError> error) {
            if (url) return done(url->absoluteString(), std::nullopt);
            done(std::nullopt, error ? std::optional<std::string>(error->message) : std::nullopt);
        });
    };
    // The menu's impersonation entries and the profile header's buttons: the code alert, and the
    // way back, over one interactor made when one is first tapped (the session is there by then).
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

using Zadovov::makeMenuRepository;
std::shared_ptr<Zadovov::ZVMenuStore> openMenuStore() { return Zadovov::sharedMenuStore(); }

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

// A consultant's person id from the register by her code; none when the lookup failed (the
// service writes why to the console) or found no person id.
void lookUpPersonId(const std::string& code, std::function<void(std::optional<std::string>)> done) {
    auto service = std::make_shared<Zadovov::GlobalPeopleManagementService>();
    service->getPerson(code, [service, done](sdk::Result<Zadovov::PersonResponse, std::string> result) {
        if (!result) return done(std::nullopt);
        auto personId = result.value().person.personId;
        if (!personId || personId->empty()) {
            std::fprintf(stdout, "%sPerson ID not found\n", std::string(Zadovov::GlobalPeopleManagementService::failurePrefix).c_str());
            return done(std::nullopt);
        }
        done(std::move(personId));
    });
}

// The code sign-on learns the consultant's person from the register by her code.
void wirePersonLookup() { Zadovov::LoginService::setPersonLookup(lookUpPersonId); }

void wireHome() {
    using namespace Zadovov;
    wireMenu();
    ZVHomeAreaLinks links;
    links.makeMenuSource = []() -> std::shared_ptr<ZVHomeMenuSource> {
        std::shared_ptr<ZVMenuStore> store = openMenuStore();
        auto repository = makeMenuRepository(store);
        std::shared_ptr<ZVSideMenuShortcutSource> side;
        if (ZVMenuSettingsZodod().isNewMenuEnabled())
            side = std::make_shared<ZVSideMenuShortcutSource>(std::make_shared<VizMenu::VizMenuRepository>(
                std::make_shared<VizMenu::MenuProvider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0, std::nullopt)));
        return std::make_shared<HomeMenuSource>(
            std::make_shared<ZVMenuShortcutSource>(repository, store, std::make_shared<ZVMenuRouterOpener>()), side);
    };
    links.storedUser = [] { return loadStoredUser(); };
    links.sendEvent = sendAnalyticsEvent;
    // The cards' hits go to the hit stream with the card as product.
    links.trackCardEvent = [](std::string_view action, const std::string& label, const sdk::cards::Card& card) {
        const auto kind = action == "view" ? CardAction::view : action == "click" ? CardAction::click : CardAction::link;
        ZVAnalyticsCoordinator::shared().trackCardEvent(kind, label, card);
    };
    links.makeStoryDetail = [](const ZVStory& story, std::optional<std::int64_t> cycleId,
                               std::optional<std::string> subcycleId) -> std::shared_ptr<sdk::ViewController> {
        // The story's own shareable when the strip holds it; otherwise looked up by its id.
        if (auto shareable = std::static_pointer_cast<ZVShareable>(story.shareable)) {
            return ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(shareable));
        }
        auto model = std::make_shared<ZVShareableDetailViewModel>(std::make_shared<ZVShareable>());
        model->shareable->id = story.id;
        model->story = ZVShareableDetailViewModel::StoryLookup{story.id, cycleId, std::move(subcycleId)};
        return ZVShareableDetailViewController::make(model);
    };
    // A chosen story's shareable learns its place in the strip's loaded list.
    links.markStoryPosition = [](const ZVStory& story, std::size_t count, std::size_t item) {
        if (auto shareable = std::static_pointer_cast<ZVShareable>(story.shareable))
            shareable->shareableIndexPath = ShareableIndexPath::make(count, static_cast<int>(item));
    };
    links.makeImageVisor = [](const ZVStory& story) -> std::shared_ptr<sdk::ViewController> {
        auto shareable = std::static_pointer_cast<ZVShareable>(story.shareable);
        const auto& make = ZVShareableScreens::shared().imageVisor;
        return shareable && make ? make(shareable) : nullptr;
    };
    // The strip's stories are the content area's shareables, every result mapped by its builder
    // in the order received (the strip lists them without categories). A reply that is no JSON
    // is a failed search; one without results empties the strip.
    links.storiesFromReply = [](std::string_view text) -> std::optional<std::vector<ZVStory>> {
        const auto json = sdk::json::parseOrDiscarded(text);
        if (json.is_discarded()) return std::nullopt;
        const auto response = ZVShareableResponse::fromJSON(json);
        std::vector<ZVStory> stories;
        for (const auto& result : response.results) {
            const auto shareable = ZVShareableBuilder::shareable(result, response);
            // One detail whose first attributed text has a text, in "Editables": the image visor's.
            const auto& details = shareable->shareableDetails;
            const bool editable = details.size() == 1 && details.front() && !details.front()->atributedText.empty() &&
                                  details.front()->atributedText.front().text.has_value() &&
                                  shareable->category == std::optional<std::string>("Editables");
            stories.push_back(ZVStory{shareable->id.value_or(""), shareable->thumbImageUrl, shareable->isVideo(),
                                      shareable->category, editable, shareable});
        }
        return stories;
    };
    links.makeSellingPlaceholder = [] { return std::make_shared<ZVRovadaViewController>(); };
    links.makeMoreTab = [] { return makeMoreTab(); };
    // Each configured consultant learns from the order system whether the showcase is open to her.
    // The consultant's dimensions of the hit stream: her first structure, its parent, her country.
    const auto sendDimensions = [](const ZVHomeAnalyticsUser& record) {
        const std::optional<std::string> country =
            record.countryCodeISO.empty() ? std::nullopt : std::optional<std::string>(record.countryCodeISO);
        ZVAnalyticsCoordinator::shared().configureDimensions(record.user, record.structureCode, record.structureName,
                                                             record.parentStructureName, country);
    };
    links.onUserConfigured = [sendDimensions](const ZVUser& user) {
        ShowcaseAccessCheck::run(ShowcaseAccessCheck::liveRepository());
        sendDimensions(ZVHomeAnalyticsUser::of(user, ZVService::shared()->countryCodeISO()));
    };
    // Each configured consultant's chat connects.
    links.setCurrentUser = connectChat;
    // A link kept before the sign-in opens through the frameworks' navigators; the home's screen
    // view goes to the event channel.
    links.makeNavigatorFactory = []() -> std::shared_ptr<NavigatorFactory> { return std::make_shared<ZVNavigatorFactory>(); };
    links.logScreenView = [](const std::string& name, const std::string& screenClass) {
        MetrivoManager().logScreenView(name, screenClass);
    };
    links.logEvent = [](Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) {
        MetrivoManager().logEvent(event, parameters);
    };
    // The bell's inbox starts from the notifications the home loaded.
    links.makeNotificationsScreen = [](const std::vector<ZVNotification>& notifications) -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<ZVNotificationsHistoryViewController>(std::make_shared<ZVNotificationsHistoryViewModel>(
            std::make_shared<GraphQLNotificationsClient>(VizGraphQLClient::VizGraphQLClient::shared()), loadStoredUser(), notifications));
    };
    // As the home loads, the stored consultant's dimensions again.
    links.updateAnalyticsUser = sendDimensions;
    links.countryCodeISO = [] { return ZVService::shared()->countryCodeISO(); };
    registerHomeArea(std::move(links));
}

// The profile area's container on another person's record: its scene, given a view model of her
// and no completion.
std::shared_ptr<sdk::ViewController> personProfile(const Zadovov::ZVUser& user, const std::string& type) {
    using Zadovov::profile::ZVProfileV2ContainerViewController;
    auto screen = Zadovov::ZVViewController::instantiate<ZVProfileV2ContainerViewController>();
    if (!screen) screen = std::make_shared<ZVProfileV2ContainerViewController>();
    screen->viewModel = std::make_shared<Zadovov::profile::ZVProfileV2ContainerViewModel>(user, type);
    screen->completion = nullptr;
    return screen;
}

// The team area reaches the menu's options and stored entries, the profile area's container for
// a member of the leader's group, and the indicators area's screens for a report link's tabs.
void wireTeam() {
    using namespace Zadovov;
    ZVTeamEnvironment links;
    // The menu's options as the report links name them.
    links.isNativeOption = [](const std::string& text) { return nativeOption::fromRawValue(text).has_value(); };
    links.isStandardWebview = [](const std::string& text) { return standardWebview::fromRawValue(text).has_value(); };
    // A member of the leader's group opens the profile container on her own record.
    links.makeProfile = personProfile;
    links.sendEvent = sendAnalyticsEvent;
    // A report link opens the stored menu's entry of its option; each of its tabs shows the linked
    // person's data (the indicators, reports and comparison are made for her) and only the tabs
    // her role may see are kept.
    links.menuItemFor = [](const std::string& option, bool native, const std::string& url) -> std::shared_ptr<ZVTabMenuItem> {
        DatabaseMenuTreeRepository repository(openMenuStore());
        return ZVMenuTabItem::stored(repository, ZVMenuTabItem::option(option, native, url));
    };
    links.tabMatchesRole = [](const ZVTabMenuItem& item, ZVProfileType profile, const std::string& roleName) {
        const auto* entry = dynamic_cast<const ZVMenuTabItem*>(&item);
        return !entry || entry->admits(profile, roleName);
    };
    // The person of a report link goes into the menu entry of each of its tabs.
    links.setMenuItemUser = [](ZVTabMenuItem& item, const ZVUser& person) {
        if (auto* entry = dynamic_cast<ZVMenuTabItem*>(&item); entry && entry->menuItem()) entry->menuItem()->user = person;
    };
    links.menuItemUser = [](const ZVTabMenuItem& item) -> std::optional<ZVUser> {
        const auto* entry = dynamic_cast<const ZVMenuTabItem*>(&item);
        return entry && entry->menuItem() ? entry->menuItem()->user : std::nullopt;
    };
    // The other tabs are their options' own screens, as the menu opens them (their areas' scenes).
    links.makeTabScreen = [](const ZVTabProtocol& tab, const std::optional<ZVUser>& person) -> std::shared_ptr<sdk::ViewController> {
        const auto native = nativeOption::fromRawValue(tab.option());
        if (person && native == ZVNativeOption::metrics) return makeIndicatorsScreen(*person);
        if (person && native == ZVNativeOption::reports) return makeTeamReportsScreen(*person);
        if (person && native == ZVNativeOption::comparison) return makeComparisonScreen(*person);
        const auto item = tab.menuItem();
        const auto scene = optionScreen(ZVMenuTabItem::option(tab.option(), item ? item->isNativeOption() : native.has_value(), ""));
        if (!scene.storyboard || !sdk::Storyboard::hasScene(std::string(*scene.storyboard), std::string(scene.className)))
            return nullptr;
        auto screen = sdk::Storyboard(std::string(*scene.storyboard)).instantiateViewController(std::string(scene.className));
        if (screen && screen->title().empty()) screen->setTitle(tab.title());
        return screen;
    };
    registerTeamArea(std::move(links));
}

// The menu's measured selections are the monitoring service's actions.
void wireMenuMonitoring() {
    using namespace Zadovov;
    ZVMenuMonitoring::shared().enter = [](const ZVMonitoringEvent& event) { ZVMonitoringActions::shared().enter(event); };
    ZVMenuMonitoring::shared().leave = [](const ZVMonitoringEvent& event) { ZVMonitoringActions::shared().leave(event); };
}

// What the integrations area opens of the orders and profile areas.
Zadovov::ZVIntegrationsAreaLinks integrationsLinks() {
    using namespace Zadovov;
    return {[](const std::string& orderId) { return makeOrderDetail(orderId, ZVOrderInitMode::fromApp); },
            [](const std::string& orderId) { return makeOrderDetail(orderId, ZVOrderInitMode::fromPush); },
            [](const std::shared_ptr<sdk::NavigationController>& from, const std::shared_ptr<sdk::ViewController>& root) {
                profile::ConsentraWrapper::open(from, root);
            },
            [](const std::string& personId, std::function<void(sdk::Result<std::string, std::string>)> done) {
                auto service = std::make_shared<GlobalPeopleManagementService>();
                service->getPerson(personId, [service, done](sdk::Result<PersonResponse, std::string> result) {
                    // The answer comes on the session's queue; the screen's log line on the main one.
                    sdk::DispatchQueue::main().async([result = std::move(result), done] {
                        if (!result) return done(sdk::Result<std::string, std::string>::fail(result.error()));
                        const auto& found = result.value().person.personId;
                        if (!found || found->empty()) return done(sdk::Result<std::string, std::string>::fail("Person ID not found"));
                        done(*found);
                    });
                });
            },
            // Set by the menu area once it is wired (wireMenuOperations).
            nullptr};
}

// The base screen's new-order page is the session's web page over the order front end
// ("ORDER_WEB_URL", a run-time setting); its selling content and magazine are the frameworks'
// screens the integrations area gives it.
void wireMenuOperations() {
    auto& menu = Zadovov::ZVMenuNavigation::shared();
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

// The content area's page of a document.
std::shared_ptr<sdk::ViewController> contentPage(const std::string& documentId) {
    return Zadovov::ZVPageViewController::make(Zadovov::ZVPageViewModel::make(documentId));
}

// The selling framework's way back into the application: the delegate's rotation switches are
// the application delegate's own.
class SellingAppDelegate final : public Rovada::RovadaAppDelegate {
public:
    // The application delegate's switch is the one its supported orientations read; its work on
    // going to the background runs the block the framework installs here.
    void attach(Zadovov::AppDelegate& application) {
        application_ = application.weak_from_this();
        std::weak_ptr<SellingAppDelegate> weak = self_;
        application.whatToDoWhenEnterBackGround = [weak] {
            auto self = weak.lock();
            if (self && self->whatToDoWhenEnterBackGround) self->whatToDoWhenEnterBackGround();
        };
    }
    bool shouldRotate() const override {
        auto application = application_.lock();
        return application ? application->shouldRotate : Rovada::RovadaAppDelegate::shouldRotate();
    }
    void setShouldRotate(bool rotate) override {
        if (auto application = application_.lock()) application->shouldRotate = rotate;
        else Rovada::RovadaAppDelegate::setShouldRotate(rotate);
    }
    std::weak_ptr<SellingAppDelegate> self_;

private:
    std::weak_ptr<Zadovov::AppDelegate> application_;
};

void wireFrameworks() {
    using namespace Zadovov;
    auto integrations = integrationsLinks();
    // The notebook's way to the magazine: a tabs container over the magazine's menu item.
    integrations.makeMagazineContainer = []() -> std::shared_ptr<sdk::ViewController> {
        return makeMenuItemContainer(digitalMagazineMenuItem());
    };
    registerIntegrationsArea(integrations);
    auto& menu = ZVMenuEnvironment::shared();
    menu.screenFor = [](std::string_view key, const std::shared_ptr<ZVMenuItem>& item) -> std::shared_ptr<sdk::ViewController> {
        std::shared_ptr<sdk::ViewController> screen;
        if (key == "posteos") screen = makeSellingScreen();
        // The magazine's option opens by either of its names (its case and its raw text).
        else if (key == "duridi" || key == "magazineDigital") screen = makeMagazineScreen();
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
        else if (key == "trainingAuthentication")
            screen = makeTrainingAuthentication(item ? item->title : std::string(), nullptr);
        if (screen && item && (key == "growth" || key == "wellness")) screen->setTitle(item->title);
        return screen;
    };
    // The training access takes over the menu tap's running monitoring action.
    menu.screenKeepingAction = [](std::string_view key, const std::shared_ptr<ZVMenuItem>& item,
                                  const std::optional<ZVMonitoringEvent>& action) -> std::shared_ptr<sdk::ViewController> {
        if (key != "trainingAuthentication") return nullptr;
        return makeTrainingAuthentication(item ? item->title : std::string(),
                                          action ? ZVMonitoringActions::shared().take(*action) : nullptr);
    };
    // The portal pages that need its own sign-on open behind a hidden sign-on.
    menu.openWithBackgroundSignOn = [](const std::string& id, const std::string& title, const std::string& address,
                                       const std::shared_ptr<sdk::NavigationController>& navigation, bool animated) {
        if (!navigation) return false;
        BackgroundSSOInsideWebViewRouter router(navigation, WebviewSSOLogin{ZVService::shared()->countryId(), id, title, address});
        if (!router.shouldSignOnInBackground()) return false;
        router.open(animated);
        return true;
    };
    auto& navigation = ZVMenuNavigation::shared();
    // The indicators option with the co-responsible choice on: whose indicators first, then the
    // indicators, opened as the menu opens its entries once the picker is gone.
    navigation.coResponsiblePicker = [](std::function<void(bool)> selected) -> std::shared_ptr<sdk::ViewController> {
        auto choice = ZVViewController::instantiate<ZVCoResponsibleViewController>();
        if (!choice) choice = std::make_shared<ZVCoResponsibleViewController>();
        choice->baseViewModel = std::make_shared<ZVCoResponsibleViewModel>();
        choice->onCoResponsibleSelected = std::move(selected);
        return choice;
    };
    registerMenuItemOpening();
    // A content document's tab pages over the document's own page; a page the entry carries
    // already loaded is shown as it is.
    ZVViewModelBuilder::registerFactory(std::string(storedOption::prismic), [](const ZVTabMenuItem& item) -> std::shared_ptr<ZVViewModel> {
        const auto* entry = dynamic_cast<const ZVMenuTabItem*>(&item);
        if (!entry || !entry->menuItem()) return nullptr;
        const auto& menuItem = *entry->menuItem();
        if (const auto* loaded = std::get_if<ZVOptionType::PrismicPage>(&menuItem.optionType.value())) {
            auto page = std::make_shared<ZVPage>();
            page->title = loaded->page.title;
            return ZVPageViewModel::make(std::move(page));
        }
        const auto* document = std::get_if<ZVOptionType::Prismic>(&menuItem.optionType.value());
        if (!document) return nullptr;
        return zvMakeContentPageViewModel(document->pageId.empty() ? menuItem.prismicId.value_or("") : document->pageId);
    });
    registerCalendarArea({menu.openWebPage, [] { return loadStoredUser(); }, zvContentPageViewModel});
    // An indicator's results by person are the team area's group screen for it; one of the people
    // of a group indicator opens her own profile.
    registerIndicatorsArea({[](const std::optional<std::string>& indicatorName, std::optional<std::int64_t> businessRole)
                                -> std::shared_ptr<ZVViewModel> {
        return ZVMyGroupContainerViewModel::makeForIndicator(indicatorName, businessRole.value_or(0));
    },
                            personProfile});
    payments::registerPaymentsArea({std::string(nativeOption::rawValue(ZVNativeOption::payReference)),
                                    [](const std::string& orderId) { return makeOrderDetail(orderId, ZVOrderInitMode::fromApp); },
                                    [](sdk::ViewController& from, const Order& order, std::optional<double>) {
                                        openOrderItems(from, order, false);
                                    }});
    registerGrowthArea({contentPage, [](std::function<void(Result<ZVMenuItemResponse>)> completion) {
                            findStoredMenuEntry(openMenuStore(), ZVNativeOption::growth, completion);
                        },
                        zvContentPageViewModel,
                        [](const std::string& title, int icon, std::function<void()> action) {
                            auto row = profile::ZVProfileCommonButtonWithIconView::make(title, icon, std::move(action));
                            return ZVGrowthIconRow{row, row->button};
                        }});
    registerCampaignsArea({[](const std::string& reportId) { return makeTeamReportsScreen(reportId); },
                           contentPage,
                           [](const std::string& orderId, std::shared_ptr<GraphQLOrderClientProtocol> client, ZVOrderInitMode mode)
                               -> std::shared_ptr<ZVOrderDetailViewModelType> {
                               return ZVOrderDetailViewModel::make(orderId, std::move(client), mode);
                           }});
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
    Zadovov::profile::ZVProfileHooks hooks;
    hooks.makePersonalData = [](const Zadovov::ZVUser& user, const std::optional<std::string>& alternativePersonId) {
        return Zadovov::makePersonalDataScreen(user, alternativePersonId);
    };
    hooks.lookUpPerson = lookUpPersonId;
    // A member's own orders, indicators and bills.
    hooks.makeOrders = [](const Zadovov::ZVUser& user) -> std::shared_ptr<sdk::ViewController> {
        Zadovov::ZVOrdersViewModel::Dependencies deps;
        deps.sendEvent = sendAnalyticsEvent;
        return std::make_shared<Zadovov::ZVOrdersViewController>(Zadovov::ZVOrdersViewModel::make(user, std::move(deps)));
    };
    hooks.makeIndicators = [](const Zadovov::ZVUser& user, bool) -> std::shared_ptr<sdk::ViewController> {
        auto screen = Zadovov::makeIndicatorsScreen();
        screen->baseViewModel = std::make_shared<Zadovov::ZVIndicatorsV2ContainerViewModel>(
            user, Zadovov::localizedForStoredCountry("profile.indicators"));
        return screen;
    };
    hooks.makeBills = [](const Zadovov::ZVUser& user) -> std::shared_ptr<sdk::ViewController> {
        auto screen = Zadovov::ZVViewController::instantiate<Zadovov::payments::ZVBillsPaymentViewController>();
        if (!screen) return nullptr;
        screen->baseViewModel = Zadovov::payments::ZVBillsPaymentViewModel::make(user);
        return screen;
    };
    // The profile's subcycle card for the subcycle of her current cycle.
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
    // The invitation banner of the campaigns area.
    hooks.makeInvitationBanner = []() -> std::shared_ptr<sdk::View> {
        return sdk::Nib::instantiate<Zadovov::MGMBannerView>("MGMBannerView");
    };
    Zadovov::profile::registerProfileArea(std::move(hooks));
}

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
    // The remote-configuration facade holds the application's analytics manager from its creation.
    Zadovov::ZVConfig::metrivoManagerMaker() = [] { return std::make_shared<Zadovov::MetrivoManager>(); };
    // The transfer library's start-up (TLS included) runs on a background queue while the
    // areas are wired; the first session made on the main queue finds it done.
    sdk::DispatchQueue::global().async([] { sdk::URLTransport::prepare(); });
    // The keyboard comes and goes with text entry, as on a device.
    sdk::Keyboard::followTextInput(true);
    // Web views fetch their pages through the URL session, as the phone's web engine does.
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    // The UI kit's own scenes first: every area's screens may open them.
    Zadovov::registerUIKitScenes();
    wireHome();
    Zadovov::registerOrdersArea({sendAnalyticsEvent});
    wireTeam();
    wireMenuOperations();
    // The system's share sheets offer saving pictures and videos to the photo library.
    sdk::installSaveToCameraRollActivity();
    // The content area reads the stored consultant, sends its events and finds the menu's
    // shareables entry.
    Zadovov::registerContentArea({[] { return Zadovov::loadStoredUser(); }, sendAnalyticsEvent,
                                  [] { return Zadovov::storedMenuTabItem("shareables"); }});
    wireClassicLogin();
    wirePersonLookup();
    wireFrameworks();
    wireMenuMonitoring();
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
            // The home bar reads the property its own way: "HML" is its development service,
            // "QA" its homologation one, anything else production.
            const char* property = environment == E::prd ? "PRD" : environment == E::hml ? "QA" : "HML";
            Hovera::VizHome::shared().configure(Hovera::environmentFromProperty(std::string(property)));
        };
        hooks.configureNotebookEnvironment = [](Zadovov::ZVFrameworkEnvironment) {
            Zadovov::NotebookConfigurationWrapper([] { return Zadovov::AppEnvironmentConfig::environment(); },
                                                  Tabulo::NotebookConfiguration::shared())
                .configure();
        };
        // The selling framework's initial properties: the delegate, the analytics tracker, the brand.
        hooks.configureSellingFramework = [](Zadovov::AppDelegate& application) {
            static auto delegate = std::make_shared<SellingAppDelegate>();
            delegate->self_ = delegate;
            delegate->attach(application);
            Rovada::RovadaServices::setInitialProperties(delegate, Zadovov::RovadaAnalyticsProvider::shared(), "zodod");
        };
        // The side menu's environment from the bundle's "ENVIRONMENT"; an unknown one keeps its default.
        hooks.configureMenuEnvironment = [] { Zadovov::VizMenuWrapper::configureEnvironment(); };
        hooks.configureDataDeletion = [] { Zadovov::profile::ConsentraWrapper::configure(); };
        // The menu cache opens on a background queue while the launch goes on; each sign-out
        // empties it.
        hooks.configureServices.push_back([] {
            Zadovov::prepareMenuStore();
            static const auto forgetMenu = Zadovov::forgetMenuAtSignOut(Zadovov::sharedMenuStore);
            (void)forgetMenu;
        });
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
            tabs.makeSellingHome = Zadovov::makeSellingScreen;
            // The selling framework's fonts and the consultant's configuration (her stored user,
            // cycle and dates) are read as the tab bar appears; the home is made from them, where
            // its own registration passes over the fonts read here and reports only the files
            // that failed.
            tabs.prepareSellingHome = [] {
                Rovada::ResourcesManager::registerFonts(sdk::Bundle::forModule("Rovada"), [](const std::string&) {});
                auto configuration = std::make_shared<const Rovada::RovadaConfiguration>(Zadovov::RovadaAdapter::makeConfiguration());
                return std::function<std::shared_ptr<sdk::ViewController>()>(
                    [configuration] { return Zadovov::RovadaAdapter().makeRovada(*configuration); });
            };
            Zadovov::setTabBarEnvironment(std::move(tabs));
        });
        Zadovov::addIntegrationsLaunchHooks(hooks, integrationsLinks());
        auto delegate = std::make_shared<Zadovov::AppDelegate>(std::move(hooks));
        // The shell logs a handed-over push's view itself; the push controller does the rest.
        delegate->pushHandler = [](const nlohmann::json& userInfo, std::function<void(int)> completion) {
            Zadovov::appPushController()->handleRemoteNotification(&sdk::Application::shared(), userInfo,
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
