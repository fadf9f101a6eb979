// ZVSideMenu.h — the side-menu road of the "More" tab: the menu item actions chosen by id, the
// dispatch that picks one for a selected entry, the coordinator that installs the side menu,
// the presenter that answers the menu, profile-header and shortcut frameworks, the menu screen,
// the framework's environment at launch and the new-order entry.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <VizMenu/MenuFactory.h>
#include <VizMenu/VizMenu.h>
#include <VizMenu/VizMenuConfig.h>
#include <VizMenu/VizMenuModels.h>
#include <VizProfile/VizProfile.h>
#include <VizShortcuts/VizShortcuts.h>
#include <sdk/ui/Navigation.h>

#include "features/menu/ZVMenuItem.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The text form of an entry's type: "default", "url", "prismicId".
std::string_view menuItemTypeText(VizMenu::VizMenuItemType type);

// The selection's performance action: "Touch on <type> option at menu - <id>" with the title and
// country events; nothing when the type gives no text.
std::optional<ZVMonitoringEvent> trackSelection(const VizMenu::VizMenuInfo& item, ZVCountryType country);
// Where entered performance actions go (the monitoring service; tests read them).
struct ZVMenuMonitoring {
    std::function<void(const ZVMonitoringEvent&)> enter;
    std::function<void(const ZVMonitoringEvent&)> leave;
    static ZVMenuMonitoring& shared();
};

class MenuItemActionProtocol {
public:
    virtual ~MenuItemActionProtocol() = default;
    virtual std::string id() const = 0;
    virtual void perform(const std::shared_ptr<sdk::NavigationController>& navigationController,
                         const VizMenu::VizMenuInfo& item) = 0;
};

// Opens the entry as the application's menu item: its registered screen or its own page.
class ContainerMenuItemAction final : public MenuItemActionProtocol {
public:
    explicit ContainerMenuItemAction(std::string id) : id_(std::move(id)) {}
    std::string id() const override { return id_; }
    void perform(const std::shared_ptr<sdk::NavigationController>& navigationController, const VizMenu::VizMenuInfo& item) override;

private:
    std::string id_;
};

// An action whose screen another area owns ("duridi", "posteos", "showcase", ...): that area's
// screen when it registered one, otherwise the entry's own page.
class ScreenMenuItemAction : public MenuItemActionProtocol {
public:
    ScreenMenuItemAction(std::string id, std::string screenKey, bool tracksSelection)
        : id_(std::move(id)), screenKey_(std::move(screenKey)), tracksSelection_(tracksSelection) {}
    std::string id() const override { return id_; }
    void perform(const std::shared_ptr<sdk::NavigationController>& navigationController, const VizMenu::VizMenuInfo& item) override;

private:
    std::string id_;
    std::string screenKey_;
    bool tracksSelection_;
};

class DuridiMenuItemAction final : public ScreenMenuItemAction {
public:
    explicit DuridiMenuItemAction(std::string id) : ScreenMenuItemAction(std::move(id), "duridi", false) {}
};

class MyPostsMenuItemAction final : public ScreenMenuItemAction {
public:
    explicit MyPostsMenuItemAction(std::string id) : ScreenMenuItemAction(std::move(id), "posteos", true) {}
    void perform(const std::shared_ptr<sdk::NavigationController>& navigationController, const VizMenu::VizMenuInfo& item) override;
};

// Acting as a consultant ("impersonate": the code alert over the menu) or going back to the
// leader's own profile ("leaveImpersonation"): the authentication area's actions on the menu's
// navigation controller, then the selection's performance action, entered and left at once.
class ImpersonationMenuItemAction final : public MenuItemActionProtocol {
public:
    enum class Step { impersonate, leave };
    ImpersonationMenuItemAction(std::string id, Step step) : id_(std::move(id)), step_(step) {}
    std::string id() const override { return id_; }
    void perform(const std::shared_ptr<sdk::NavigationController>& navigationController, const VizMenu::VizMenuInfo& item) override;

private:
    std::string id_;
    Step step_;
};

class ExitMenuItemAction final : public MenuItemActionProtocol {
public:
    explicit ExitMenuItemAction(std::string id) : id_(std::move(id)) {}
    std::string id() const override { return id_; }
    void perform(const std::shared_ptr<sdk::NavigationController>& navigationController, const VizMenu::VizMenuInfo& item) override;
    // The logout sheet: the destructive "logout.action" (logs out) and "cancel".
    virtual void showLogoutConfirmation(sdk::ViewController& on);

private:
    std::string id_;
};

class WebViewMenuItemAction final : public MenuItemActionProtocol {
public:
    static constexpr std::string_view ssoTokenKey = "sso_token";
    static constexpr std::string_view showcaseEnabledKey = "showcaseEnabled";
    explicit WebViewMenuItemAction(std::string id) : id_(std::move(id)) {}
    std::string id() const override { return id_; }
    void perform(const std::shared_ptr<sdk::NavigationController>& navigationController, const VizMenu::VizMenuInfo& item) override;
    // Opens the entry as a web page; the address, or the empty text without a screen on top.
    std::string openWebPage(const std::shared_ptr<sdk::NavigationController>& navigationController,
                            const VizMenu::VizMenuInfo& item);
    const std::optional<VizMenu::VizMenuInfo>& menuItem() const { return menuItem_; }

private:
    std::string id_;
    std::optional<VizMenu::VizMenuInfo> menuItem_;
};

struct NewOrderMenuItemBuilder {
    // The order front end's host of each environment (settings of the build).
    static std::string frontEndHost(std::string_view environment);
    static std::shared_ptr<ZVMenuItem> makeMenuItem(std::string_view environment);
};

class MenuActions {
public:
    // `actions` empty: the ten of the application, in their search order.
    explicit MenuActions(std::weak_ptr<sdk::NavigationController> navigationController,
                         std::vector<std::shared_ptr<MenuItemActionProtocol>> actions = {});
    virtual ~MenuActions() = default;
    virtual void handle(const VizMenu::VizMenuInfo& item);
    virtual void openWebPage(const VizMenu::VizMenuInfo& item);
    // The key of the action an entry runs; nothing when it goes to openWebPage.
    static std::optional<std::string> actionKey(const VizMenu::VizMenuInfo& item, bool showcaseEnabled);
    const std::vector<std::shared_ptr<MenuItemActionProtocol>>& actions() const { return actions_; }
    static std::vector<std::shared_ptr<MenuItemActionProtocol>> defaultActions();

private:
    void run(const std::string& key, const VizMenu::VizMenuInfo& item);
    std::weak_ptr<sdk::NavigationController> navigationController_;
    std::vector<std::shared_ptr<MenuItemActionProtocol>> actions_;
};

// The signed-in user as the side menu sees her, and the header's inputs.
class GetProfileUseCaseProtocol {
public:
    virtual ~GetProfileUseCaseProtocol() = default;
    virtual VizMenu::VizMenuUserInfo execute() = 0;
};
class GetProfileDataUseCaseProtocol {
public:
    virtual ~GetProfileDataUseCaseProtocol() = default;
    virtual void load(std::function<void()> completion) = 0;
    virtual VizProfile::ProfileConfiguration profileConfiguration() = 0;
    virtual VizProfile::VizProfileRequest profileRequest() = 0;
    virtual bool impersonatedMyself() = 0;
};
// Over the stored user "ZVUserKey" and the menu environment.
class GetProfileUseCase final : public GetProfileUseCaseProtocol {
public:
    VizMenu::VizMenuUserInfo execute() override;
};
class GetProfileDataUseCase final : public GetProfileDataUseCaseProtocol {
public:
    void load(std::function<void()> completion) override;
    VizProfile::ProfileConfiguration profileConfiguration() override;
    VizProfile::VizProfileRequest profileRequest() override;
    bool impersonatedMyself() override { return false; }
};

// The use cases a new menu coordinator starts with when the executable provides them (the
// profile area's); the placeholders above otherwise.
struct ZVProfileHeaderUseCases {
    std::function<std::shared_ptr<GetProfileUseCaseProtocol>()> makeProfile;
    std::function<std::shared_ptr<GetProfileDataUseCaseProtocol>()> makeProfileData;
    static ZVProfileHeaderUseCases& shared();
};

class VizMenuPresenterDelegate {
public:
    virtual ~VizMenuPresenterDelegate() = default;
    virtual void loadMenu() = 0;
};

class VizMenuPresenter final : public VizMenu::VizMenuDelegate,
                               public VizProfile::VizProfileDelegate,
                               public VizShortcuts::VizShortcutsDelegate,
                               public std::enable_shared_from_this<VizMenuPresenter> {
public:
    using OpenMenuAction = std::function<void(const VizMenu::VizMenuInfo&)>;
    using ImpersonateAction = std::function<void(const std::shared_ptr<sdk::NavigationController>&, bool isImpersonated)>;

    static std::shared_ptr<VizMenuPresenter> make(OpenMenuAction openMenuAction,
                                                  std::shared_ptr<GetProfileUseCaseProtocol> getProfileUseCase,
                                                  std::shared_ptr<GetProfileDataUseCaseProtocol> getProfileDataUseCase);

    std::set<std::string> equalFromFilter() const override { return availableItems; }
    std::set<std::string> differentFromFilter() const override { return itemsToFilter; }
    void menuDidLoad(const std::vector<VizMenu::VizMenuInfo>& items) override { vizMenuInfos = items; }
    void menuDidSelect(const VizMenu::VizMenuInfo& item) override;
    void didTapImpersonationButton(VizProfile::ButtonId id) override;
    void didTapAccessProfileDetail() override;
    void didSelectShortcut(const VizShortcuts::ShortcutModel& shortcut) override;
    void reloadIfProfileChanged();

    VizMenu::MenuType type = VizMenu::MenuType::zadovov;
    std::set<std::string> itemsToFilter;
    std::set<std::string> availableItems;
    std::optional<VizMenu::VizMenuUserInfo> currentProfile;
    std::shared_ptr<VizMenu::VizMenuProtocol> vizMenu;
    OpenMenuAction openMenuAction;
    std::shared_ptr<GetProfileUseCaseProtocol> getProfileUseCase;
    std::shared_ptr<GetProfileDataUseCaseProtocol> getProfileDataUseCase;
    ImpersonateAction personateMenuItemAction;
    ImpersonateAction leaveImpersonationMenuItemAction;
    std::optional<std::vector<VizMenu::VizMenuInfo>> vizMenuInfos;
    std::weak_ptr<VizMenuPresenterDelegate> delegate;

private:
    VizMenuPresenter() = default;
    std::shared_ptr<sdk::NavigationController> menuNavigation() const;
};

class VizMenuViewController final : public ZVViewController, public VizMenuPresenterDelegate {
public:
    static std::shared_ptr<VizMenuViewController> make(std::shared_ptr<VizMenuPresenter> presenter);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void loadMenu() override;
    void embedMenu();
    const std::shared_ptr<VizMenuPresenter>& presenter() const { return presenter_; }

    explicit VizMenuViewController(std::shared_ptr<VizMenuPresenter> presenter) : presenter_(std::move(presenter)) {}

private:
    std::shared_ptr<VizMenuPresenter> presenter_;
};

class MenuCoordinator {
public:
    explicit MenuCoordinator(std::weak_ptr<sdk::NavigationController> navigationController);
    virtual ~MenuCoordinator() = default;
    virtual void start();
    std::weak_ptr<sdk::NavigationController> navigationController;
    std::shared_ptr<MenuActions> menuActions;
    // Weak: the navigation controller it names keeps this coordinator.
    std::weak_ptr<sdk::ViewController> currentViewController;
    std::weak_ptr<VizMenuPresenter> delegate;
    // The use cases the presenter is built with (replaceable in tests).
    std::shared_ptr<GetProfileUseCaseProtocol> getProfileUseCase = std::make_shared<GetProfileUseCase>();
    std::shared_ptr<GetProfileDataUseCaseProtocol> getProfileDataUseCase = std::make_shared<GetProfileDataUseCase>();
};

struct VizMenuWrapper {
    static constexpr int mockPort = 3014;
    // "HML" and "QA" homologation, "PRD" production, "MOCKS" the local mock server; else nothing.
    static std::optional<VizMenu::Environment> environment(std::string_view value);
    // From the bundle's "ENVIRONMENT"; a missing or unknown value keeps the framework's default.
    static void configureEnvironment();
};

// The fifth and sixth characters of the number's decimal text (the cycle of a year-cycle code).
std::string cycleInYearText(long long number);

}  // namespace Zadovov
