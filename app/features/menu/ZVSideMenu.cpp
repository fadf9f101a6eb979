// ZVSideMenu.cpp — the side menu's actions, dispatch, coordinator, presenter and screen.
#include "features/menu/ZVSideMenu.h"

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>

#include "features/menu/VizMenuId.h"
#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVMenuSelection.h"
#include "features/menu/ZVMenuTabItem.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVSessionActions.h"
#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

namespace {

std::optional<ZVUser> storedUser() {
    const auto stored = sdk::UserDefaults::standard().string(std::string(ZVMenuSettingsZodod::storedUserKey));
    return stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
}

void leave(const std::optional<ZVMonitoringEvent>& action) {
    auto& monitoring = ZVMenuMonitoring::shared();
    if (action && monitoring.leave) monitoring.leave(*action);
}

// The entry's registered screen, or its own page, pushed on `navigation`.
void openAsMenuItem(const std::shared_ptr<sdk::NavigationController>& navigation, const VizMenu::VizMenuInfo& info,
                    std::string_view screenKey = {}, const std::optional<ZVMonitoringEvent>& keptAction = std::nullopt) {
    if (!navigation) return;
    auto item = menuItem(info);
    auto& environment = ZVMenuEnvironment::shared();
    if (keptAction && !screenKey.empty() && environment.screenKeepingAction)
        if (auto screen = environment.screenKeepingAction(screenKey, item, keptAction))
            return navigation->pushViewController(screen, true);
    if (!screenKey.empty() && environment.screenFor)
        if (auto screen = environment.screenFor(screenKey, item)) return navigation->pushViewController(screen, true);
    if (auto top = navigation->topViewController()) ZVMenuItemOpener().open(item, top);
}

}  // namespace

std::string_view menuItemTypeText(VizMenu::VizMenuItemType type) {
    switch (type) {
        case VizMenu::VizMenuItemType::default_: return "default";
        case VizMenu::VizMenuItemType::url: return "url";
        case VizMenu::VizMenuItemType::prismicId: return "prismicId";
    }
    return {};
}

ZVMenuMonitoring& ZVMenuMonitoring::shared() {
    static ZVMenuMonitoring monitoring;
    return monitoring;
}

std::optional<ZVMonitoringEvent> trackSelection(const VizMenu::VizMenuInfo& item, ZVCountryType country) {
    std::string type(menuItemTypeText(item.type));
    type = type.substr(0, type.find('('));
    if (type.empty()) return std::nullopt;
    ZVMonitoringEvent action;
    action.name = "Touch on " + type + " option at menu - " + item.id;
    const auto code = countryType::rawValue(country);
    action.events = {"Menu item title: " + item.title, "Country: " + (code.empty() ? std::string("none") : std::string(code))};
    if (auto& monitoring = ZVMenuMonitoring::shared(); monitoring.enter) monitoring.enter(action);
    return action;
}

// MARK: Actions

void ContainerMenuItemAction::perform(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                      const VizMenu::VizMenuInfo& item) {
    // A tabs container over the entry and its sub-items, its pages made as the menu makes them.
    auto screen = makeMenuItemContainer(menuItem(item));
    if (navigationController) navigationController->pushViewController(screen, true);
    leave(trackSelection(item, menuCountry()));
}

void ScreenMenuItemAction::perform(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                   const VizMenu::VizMenuInfo& item) {
    openAsMenuItem(navigationController, item, screenKey_);
    if (tracksSelection_) leave(trackSelection(item, menuCountry()));
}

void MyPostsMenuItemAction::perform(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                    const VizMenu::VizMenuInfo& item) {
    ScreenMenuItemAction::perform(navigationController, item);
    auto& environment = ZVMenuEnvironment::shared();
    if (environment.sendEvent)
        environment.sendEvent("menu", "click", "my disclosure",
                              environment.userParameters ? environment.userParameters() : ZVMenuEnvironment::Parameters{});
}

void ImpersonationMenuItemAction::perform(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                          const VizMenu::VizMenuInfo& item) {
    auto& environment = ZVMenuEnvironment::shared();
    if (navigationController) {
        // From the menu's entry she is never taken as acting already: the alert's events say so.
        if (step_ == Step::impersonate && environment.impersonate) environment.impersonate(navigationController, false);
        if (step_ == Step::leave && environment.leaveImpersonation) environment.leaveImpersonation(navigationController);
    }
    leave(trackSelection(item, menuCountry()));
}

void ExitMenuItemAction::perform(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                 const VizMenu::VizMenuInfo& item) {
    auto top = navigationController ? navigationController->topViewController() : nullptr;
    if (!top) return;
    showLogoutConfirmation(*top);
    leave(trackSelection(item, menuCountry()));
}

void ExitMenuItemAction::showLogoutConfirmation(sdk::ViewController& on) {
    auto confirm = sdk::AlertAction::make(menuText("logout.action", "Cerrar sesión"), sdk::AlertAction::Style::destructive,
                                          [](sdk::AlertAction&) {
                                              if (auto& logout = ZVMenuEnvironment::shared().logout) logout();
                                          });
    confirm->accessibilityIdentifier = std::string(LogoutIdentifiers::confirm);
    // The shared action sheet adds the cancel button and anchors itself for pop-over presentation.
    showAlert(on, menuText("logout.title", "¿Quieres cerrar sesión?"), std::nullopt, {confirm});
}

void WebViewMenuItemAction::perform(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                    const VizMenu::VizMenuInfo& item) {
    menuItem_ = item;
    const auto action = trackSelection(item, menuCountry());
    auto& environment = ZVMenuEnvironment::shared();
    if (item.id == "training" && environment.countryCodeISO && environment.countryCodeISO() == "MY") {
        // The training access screen keeps the performance action.
        openAsMenuItem(navigationController, item, "trainingAuthentication", action);
        return;
    }
    if (!navigationController) return;
    openWebPage(navigationController, item);
    leave(action);
}

std::string WebViewMenuItemAction::openWebPage(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                               const VizMenu::VizMenuInfo& item) {
    auto top = navigationController ? navigationController->topViewController() : nullptr;
    if (!top) return {};
    // Each parameter becomes a query item named by its value, whose value is its key between
    // braces: the placeholder the session fills in.
    std::string address = appendingQueryParameters(item.contentUrl, item.params);
    auto& environment = ZVMenuEnvironment::shared();
    const bool showcase = sdk::UserDefaults::standard().boolean(std::string(showcaseEnabledKey));
    if (menuItem_ && menuItem_->id == "newOrder" && !showcase && !address.empty() && environment.secureToken) {
        // The web sign-on token comes from the secure store only.
        if (const auto token = environment.secureToken(ssoTokenKey); token && !token->empty()) {
            if (address.back() != '?') address += address.find('?') == std::string::npos ? "?" : "&";
            address += std::string(ssoTokenKey) + "=" + *token;
        }
    }
    // The portal pages that need its own sign-on open behind the hidden sign-on.
    if (environment.openWithBackgroundSignOn &&
        environment.openWithBackgroundSignOn(item.id, item.title, address, navigationController, true))
        return address;
    std::weak_ptr<sdk::ViewController> presenter = top;
    if (environment.openWebPage)
        environment.openWebPage(address, [presenter](std::optional<std::string> url, std::optional<std::string> error) {
            presentMenuWebPage(url, error, presenter, true);
        });
    return address;
}

std::string NewOrderMenuItemBuilder::frontEndHost(std::string_view environment) {
    const std::string key = environment == "qa" ? "ORDER_FRONTEND_HOST_QA"
                            : environment == "prd" ? "ORDER_FRONTEND_HOST_PRD"
                                                   : "ORDER_FRONTEND_HOST_DEV";
    if (auto host = infoString(key)) return *host;
    return environment == "qa" ? "pedidos-qa.zadovov.test" : environment == "prd" ? "pedidos.zadovov.test" : "pedidos-dev.zadovov.test";
}

std::shared_ptr<ZVMenuItem> NewOrderMenuItemBuilder::makeMenuItem(std::string_view environment) {
    const std::string url = "https://" + frontEndHost(environment) + "/login";
    return std::make_shared<ZVMenuItem>("newOrder", menuText("more.newOrder", "Nuevo pedido"), false, url, std::string(), 4,
                                        std::vector<ZVRoleType>{ZVRoleType::all}, std::vector<std::shared_ptr<ZVMenuItem>>{},
                                        ZVOptionType::standardWebview(ZVStandardWebview::newOrder, url), ZVMenuType::button);
}

// MARK: Dispatch

std::vector<std::shared_ptr<MenuItemActionProtocol>> MenuActions::defaultActions() {
    return {std::make_shared<MyPostsMenuItemAction>("myPosts"),
            std::make_shared<DuridiMenuItemAction>("magazineDigital"),
            std::make_shared<ScreenMenuItemAction>("businessPlan", "growth", true),
            std::make_shared<ImpersonationMenuItemAction>("impersonate", ImpersonationMenuItemAction::Step::impersonate),
            std::make_shared<ImpersonationMenuItemAction>("leaveImpersonation", ImpersonationMenuItemAction::Step::leave),
            std::make_shared<ContainerMenuItemAction>("container"),
            std::make_shared<WebViewMenuItemAction>("url"),
            std::make_shared<ExitMenuItemAction>("exit"),
            std::make_shared<ScreenMenuItemAction>("wellness", "wellness", true),
            std::make_shared<ScreenMenuItemAction>("showcase", "showcase", false)};
}

MenuActions::MenuActions(std::weak_ptr<sdk::NavigationController> navigationController,
                         std::vector<std::shared_ptr<MenuItemActionProtocol>> actions)
    : navigationController_(std::move(navigationController)),
      actions_(actions.empty() ? defaultActions() : std::move(actions)) {}

std::optional<std::string> MenuActions::actionKey(const VizMenu::VizMenuInfo& item, bool showcaseEnabled) {
    using T = VizMenu::VizMenuItemType;
    if (item.type == T::url) {
        if (item.id == "newOrder" && showcaseEnabled) return std::string("showcase");
        return std::nullopt;
    }
    if (item.type == T::default_ && (item.id == "impersonate" || item.id == "changeImpersonation"))
        return std::string("impersonate");
    static const std::set<std::string> own = {"exit", "leaveImpersonation", "myPosts", "magazineDigital", "businessPlan", "wellness"};
    if (!own.count(item.id)) return std::string("container");
    return item.id;
}

void MenuActions::handle(const VizMenu::VizMenuInfo& item) {
    auto& environment = ZVMenuEnvironment::shared();
    if (environment.sendEvent) {
        if (item.id == "myPosts") environment.sendEvent("menu", "click", "Menu", {});
        else environment.sendEvent("Menu click", item.title, "Side bar", {});
    }
    if (!navigationController_.lock()) return;
    const auto key = actionKey(item, sdk::UserDefaults::standard().boolean(std::string(WebViewMenuItemAction::showcaseEnabledKey)));
    if (!key) return openWebPage(item);
    run(*key, item);
}

void MenuActions::openWebPage(const VizMenu::VizMenuInfo& item) { run("url", item); }

void MenuActions::run(const std::string& key, const VizMenu::VizMenuInfo& item) {
    for (const auto& action : actions_) {
        if (action->id() == key) {
            action->perform(navigationController_.lock(), item);
            return;
        }
    }
}

// MARK: Profile use cases

VizMenu::VizMenuUserInfo GetProfileUseCase::execute() {
    VizMenu::VizMenuUserInfo info;
    if (const auto user = storedUser()) info.code = std::to_string(user->code);
    const auto code = countryType::code(countryType::current());
    for (const auto country : VizCommon::country::allCases)
        if (!code.empty() && VizCommon::country::abbreviation(country) == code) info.country = country;
    auto& environment = ZVMenuEnvironment::shared();
    info.isImpersonated = environment.isImpersonated && environment.isImpersonated();
    return info;
}

void GetProfileDataUseCase::load(std::function<void()> completion) {
    // The stored user is the data; without one the load never completes.
    if (!storedUser()) return;
    sdk::DispatchQueue::main().async([completion] {
        if (completion) completion();
    });
}

VizProfile::ProfileConfiguration GetProfileDataUseCase::profileConfiguration() {
    VizProfile::ProfileConfiguration configuration;
    if (const auto user = storedUser()) configuration.userName = user->name.value_or(std::string());
    return configuration;
}

VizProfile::VizProfileRequest GetProfileDataUseCase::profileRequest() {
    VizProfile::VizProfileRequest request;
    if (const auto user = storedUser()) {
        request.code = user->roleName.value_or("");
        request.canImpersonate = user->canImpersonate;
    }
    return request;
}

// MARK: Presenter

std::shared_ptr<VizMenuPresenter> VizMenuPresenter::make(OpenMenuAction openMenuAction,
                                                         std::shared_ptr<GetProfileUseCaseProtocol> getProfileUseCase,
                                                         std::shared_ptr<GetProfileDataUseCaseProtocol> getProfileDataUseCase) {
    std::shared_ptr<VizMenuPresenter> presenter(new VizMenuPresenter());
    for (const auto id : vizMenuId::allCases()) presenter->availableItems.insert(std::string(vizMenuId::rawValue(id)));
    presenter->openMenuAction = std::move(openMenuAction);
    presenter->getProfileUseCase = std::move(getProfileUseCase);
    presenter->getProfileDataUseCase = std::move(getProfileDataUseCase);
    // The header's buttons ask for the consultant's code, or go back, where the menu stands.
    presenter->personateMenuItemAction = [](const std::shared_ptr<sdk::NavigationController>& navigation, bool impersonated) {
        if (const auto& impersonate = ZVMenuEnvironment::shared().impersonate; impersonate && navigation)
            impersonate(navigation, impersonated);
    };
    presenter->leaveImpersonationMenuItemAction = [](const std::shared_ptr<sdk::NavigationController>& navigation, bool) {
        if (const auto& leave = ZVMenuEnvironment::shared().leaveImpersonation; leave && navigation) leave(navigation);
    };
    presenter->currentProfile = presenter->getProfileUseCase->execute();
    if (!presenter->currentProfile->isImpersonated) {
        std::weak_ptr<VizMenuPresenter> weak = presenter;
        presenter->getProfileDataUseCase->load([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto screen = self->delegate.lock()) screen->loadMenu();
        });
    }
    return presenter;
}

void VizMenuPresenter::menuDidSelect(const VizMenu::VizMenuInfo& item) {
    auto& environment = ZVMenuEnvironment::shared();
    const bool impersonated = getProfileUseCase->execute().isImpersonated;
    if (environment.logEvent)
        environment.logEvent("select_content", {{"content_type", "menu"}, {"category", "menu"}, {"action", "click"},
                                                {"label", item.title}, {"impersonated", impersonated ? "true" : "false"}});
    if (openMenuAction) openMenuAction(item);
}

std::shared_ptr<sdk::NavigationController> VizMenuPresenter::menuNavigation() const {
    if (!vizMenu) return nullptr;
    auto controller = vizMenu->viewController();
    return controller ? controller->navigationController() : nullptr;
}

void VizMenuPresenter::didTapImpersonationButton(VizProfile::ButtonId id) {
    auto navigation = menuNavigation();
    if (!navigation) return;
    const bool impersonated = getProfileUseCase->execute().isImpersonated;
    using B = VizProfile::ButtonId;
    const std::string label = id == B::impersonate ? "ACESSO COMO CONSULTORA" : id == B::changeImpersonation ? "TROCAR ZK" : "VOLTAR AO PERFIL";
    auto& environment = ZVMenuEnvironment::shared();
    if (environment.logEvent)
        environment.logEvent("select_content", {{"content_type", "menu"}, {"category", "impersonation"}, {"action", "click"},
                                                {"label", label}, {"impersonated", impersonated ? "true" : "false"}});
    const auto& action = id == B::leaveImpersonation ? leaveImpersonationMenuItemAction : personateMenuItemAction;
    if (action) action(navigation, impersonated);
}

void VizMenuPresenter::didTapAccessProfileDetail() {
    if (!storedUser()) return;
    auto navigation = menuNavigation();
    if (!navigation) return;
    VizMenu::VizMenuInfo info;
    info.id = "profile";
    info.title = menuText("menu.profile", "Mi perfil");
    openAsMenuItem(navigation, info, "profile");
}

void VizMenuPresenter::didSelectShortcut(const VizShortcuts::ShortcutModel& shortcut) {
    if (!vizMenuInfos) return;
    for (const auto& item : *vizMenuInfos) {
        if (item.id == shortcut.id) {
            if (openMenuAction) openMenuAction(item);
            return;
        }
    }
}

void VizMenuPresenter::reloadIfProfileChanged() {
    const auto profile = getProfileUseCase->execute();
    if (currentProfile && *currentProfile == profile) return;
    currentProfile = profile;
    if (!vizMenu) return;
    if (const auto& set = vizMenu->setProfileAction()) set(profile);
    if (const auto& reload = vizMenu->reloadAction()) reload();
}

// MARK: Screen

std::shared_ptr<VizMenuViewController> VizMenuViewController::make(std::shared_ptr<VizMenuPresenter> presenter) {
    auto screen = std::make_shared<VizMenuViewController>(presenter);
    presenter->delegate = screen;
    if (presenter->getProfileUseCase->execute().isImpersonated) screen->loadMenu();
    return screen;
}

void VizMenuViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "sideMenuScreen";
    const std::string title = menuText("tab_bar.more", "Más");
    setTitle(title);
    if (auto navigation = navigationController()) navigation->tabBarItem().title = title;
    embedMenu();
}

void VizMenuViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    presenter_->reloadIfProfileChanged();
}

void VizMenuViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    if (auto& log = ZVMenuEnvironment::shared().logScreenView) log("Menu", "VizMenuViewController");
}

void VizMenuViewController::loadMenu() {
    // The factory sends the menu's and its shortcuts' events through the analytics tracker.
    const auto& tracker = ZVMenuEnvironment::shared().analyticsTracker;
    VizMenu::MenuFactory factory(presenter_, presenter_->getProfileUseCase->execute(), presenter_->type,
                                 VizCommon::VizConfigWrapper::shared(), tracker ? tracker() : nullptr);
    auto& data = *presenter_->getProfileDataUseCase;
    auto menu = factory.createMenu(presenter_, presenter_, data.profileConfiguration(), data.profileRequest(),
                                   data.impersonatedMyself(), {});
    if (!menu) return;
    presenter_->vizMenu = menu;
    if (isViewLoaded()) embedMenu();
}

void VizMenuViewController::embedMenu() {
    if (!presenter_->vizMenu) return;
    auto child = presenter_->vizMenu->viewController();
    if (!child || child->parent()) return;
    addChild(child);
    auto menuView = child->view();
    view()->addSubview(menuView);
    child->didMoveToParent(shared_from_this());
    // The menu fills the screen by its four edges, whatever size the screen takes later.
    menuView->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({menuView->topAnchor().constraintEqualTo(view()->topAnchor()),
                               menuView->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
                               menuView->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               menuView->bottomAnchor().constraintEqualTo(view()->bottomAnchor())});
}

// MARK: Coordinator

ZVProfileHeaderUseCases& ZVProfileHeaderUseCases::shared() {
    static ZVProfileHeaderUseCases useCases;
    return useCases;
}

MenuCoordinator::MenuCoordinator(std::weak_ptr<sdk::NavigationController> navigationController_)
    : navigationController(std::move(navigationController_)),
      menuActions(std::make_shared<MenuActions>(navigationController)) {
    const auto& provided = ZVProfileHeaderUseCases::shared();
    if (provided.makeProfile)
        if (auto useCase = provided.makeProfile()) getProfileUseCase = std::move(useCase);
    if (provided.makeProfileData)
        if (auto useCase = provided.makeProfileData()) getProfileDataUseCase = std::move(useCase);
}

void MenuCoordinator::start() {
    std::weak_ptr<MenuActions> actions = menuActions;
    auto presenter = VizMenuPresenter::make(
        [actions](const VizMenu::VizMenuInfo& item) {
            if (auto a = actions.lock()) a->handle(item);
        },
        getProfileUseCase, getProfileDataUseCase);
    auto screen = VizMenuViewController::make(presenter);
    auto navigation = navigationController.lock();
    currentViewController = navigation;
    if (navigation) navigation->setViewControllers({screen}, false);
    if (!delegate.lock()) delegate = presenter;
}

// MARK: Environment

std::optional<VizMenu::Environment> VizMenuWrapper::environment(std::string_view value) {
    if (value == "HML" || value == "QA") return VizMenu::Environment::hml();
    if (value == "PRD") return VizMenu::Environment::prd();
    if (value == "MOCKS") return VizMenu::Environment::mock("http://127.0.0.1:" + std::to_string(mockPort), "");
    return std::nullopt;
}

void VizMenuWrapper::configureEnvironment() {
    const auto value = infoString(InfoKeys::environment);
    if (!value) return;
    if (const auto environment = VizMenuWrapper::environment(*value)) VizMenu::VizMenuConfig::shared().configure(*environment);
}

std::string cycleInYearText(long long number) {
    const std::string text = std::to_string(number);
    if (text.size() < 5) return {};
    return text.substr(4, 2);
}

}  // namespace Zadovov
