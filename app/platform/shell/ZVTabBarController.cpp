// ZVTabBarController.cpp — the run-time adjustments of the home's tabs and their analytics.
#include "platform/shell/ZVTabBarController.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <Hovera/HomeNavigationController.h>
#include <Metrivo/MetrivoConstants.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Storyboard.h>

#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVHitEvents.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov {

namespace {
// Adjusts the home's tabs at run time, reports tab selections to analytics and makes the award
// screens. When the view loads the shareables tabs are dropped; at each appearance the first tab
// is made the home, a selling placeholder is replaced, and the profile tab goes if the new menu is
// on. Tabs are recognised by the first screen of their navigation stack, with hooks from
// `ZVTabBarEnvironment` deciding kinds and tags. The environment is copied when a controller is
// built, and one mutex guards it together with the award screen factories.
std::mutex gEnvironmentMutex;
ZVTabBarEnvironment gEnvironment;
std::function<std::shared_ptr<sdk::ViewController>()> gHighlightedWall;
std::function<void(sdk::ViewController&)> gPrepare;

// A tab that is not a navigation controller, or whose stack is empty, has no first screen. The
// kind and tag lookups then find nothing, and the tab is left alone.
std::shared_ptr<sdk::ViewController> firstScreen(const std::shared_ptr<sdk::ViewController>& tab) {
    auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(tab);
    if (!navigation) return nullptr;
    auto stack = navigation->viewControllers();
    return stack.empty() ? nullptr : stack.front();
}

// The cast to `unsigned char` is needed because `std::toupper` is undefined for negative values,
// which a plain `char` can hold for non-ASCII bytes.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The new side menu is on when the remote switch lists the stored profile for the stored country.
bool defaultNewMenuEnabled(ZVServiceProtocol& service) {
    // Without a stored user the menu stays off, even if a profile preference is still present.
    if (!service.storedUser()) return false;
    const auto profile = upper(ZVPersistencyCoordinator::string(ZVPersistencyKey::profile).value_or(""));
    const auto menus = ZVConfig::shared().menuZorudede();
    auto it = menus.find(std::string(countryType::code(countryType::current())));
    // An empty profile is turned away here so that it cannot match an empty entry in the list.
    if (it == menus.end() || profile.empty()) return false;
    // Both sides are upper-cased, so a stored "gv" matches a listed "GV".
    return std::any_of(it->second.begin(), it->second.end(), [&](const std::string& p) { return upper(p) == profile; });
}
}  // namespace

// Only tab bars built after this call see the new environment; existing ones keep the copy they
// were constructed with.
void setTabBarEnvironment(ZVTabBarEnvironment environment) {
    std::lock_guard lock(gEnvironmentMutex);
    gEnvironment = std::move(environment);
}

ZVTabBarEnvironment tabBarEnvironment() {
    std::lock_guard lock(gEnvironmentMutex);
    return gEnvironment;
}

// The text depends on the current country. It both names the selling tab and identifies it in
// `trackTabSelection`, so the two uses must go on sharing this function.
std::string sellingTabTitle() { return localized(ZVTabBarController::sellingTitleKey, countryType::current()); }

// A new analytics manager of the application's (none before the executable installed its maker).
ZVTabBarController::ZVTabBarController()
    : ZVTabBarController(sharedService(), ZVConfig::metrivoManagerMaker() ? ZVConfig::metrivoManagerMaker()() : nullptr,
                         tabBarEnvironment()) {}

// A null service is replaced by the shared one, so `serviceConfig_` can be used unchecked. A null
// `metrivo` is kept and just turns off the `selectContent` event.
ZVTabBarController::ZVTabBarController(std::shared_ptr<ZVServiceProtocol> serviceConfig,
                                       std::shared_ptr<MetrivoProtocol> metrivo,
                                       ZVTabBarEnvironment environment)
    : serviceConfig_(serviceConfig ? std::move(serviceConfig) : sharedService()),
      metrivo_(std::move(metrivo)),
      environment_(std::move(environment)) {}

// Nothing observes the default centre on the tab bar's behalf, so there is nothing to remove.
ZVTabBarController::~ZVTabBarController() = default;

void ZVTabBarController::viewDidLoad() {
    sdk::TabBarController::viewDidLoad();
    // `shared_from_this` requires the controller to be owned by a shared pointer before its view
    // loads, as it is when the registered scene factory makes it.
    delegate = std::static_pointer_cast<ZVTabBarController>(shared_from_this());
    configureTabs();
    const auto primary = VizDS::VizColors::primary();
    tabBar()->setTintColor(primary);
    view()->setTintColor(primary);
    overrideUserInterfaceStyle = sdk::UserInterfaceStyle::light;
}

// These steps run at each appearance, so each must be harmless when repeated: the home step stops
// at an existing home controller, the selling step needs a placeholder, and the profile step
// changes nothing once the tab is gone.
void ZVTabBarController::viewWillAppear(bool animated) {
    sdk::TabBarController::viewWillAppear(animated);
    ensureHomeTab();
    // Only a placeholder still in its tab is replaced: a later appearance has nothing to read.
    const auto tabs = viewControllers();
    const bool placeholder = std::any_of(tabs.begin(), tabs.end(), [this](const auto& tab) {
        return kindOfFirstScreen(tab) == ZVTabRootKind::selling;
    });
    if (placeholder) {
        // The preparation hook runs only while a placeholder exists. When it is unset or returns
        // an empty maker, `replaceSellingTab` falls back to `makeSellingHome`.
        const auto make = environment_.prepareSellingHome ? environment_.prepareSellingHome()
                                                          : std::function<std::shared_ptr<sdk::ViewController>()>();
        replaceSellingTab(make);
    }
    if (newMenuEnabled()) removeProfileTab();
}

// An environment hook, when set, decides alone, and the stored user, profile and country are not
// consulted.
bool ZVTabBarController::newMenuEnabled() const {
    if (environment_.isNewMenuEnabled) return environment_.isNewMenuEnabled();
    return defaultNewMenuEnabled(*serviceConfig_);
}

// The environment's answer takes precedence over the screen's own `tabRootKind`, which is asked
// only when no hook is set.
std::optional<ZVTabRootKind> ZVTabBarController::kindOfFirstScreen(const std::shared_ptr<sdk::ViewController>& tab) const {
    auto screen = firstScreen(tab);
    if (!screen) return std::nullopt;
    if (environment_.rootKind) return environment_.rootKind(*screen);
    if (auto* providing = dynamic_cast<const ZVTabRootKindProviding*>(screen.get())) return providing->tabRootKind();
    return std::nullopt;
}

// Tags come only from the environment. Without a `tagType` hook no tab is removed as the profile
// tab, and selections can be recognised only by title.
std::optional<ZVTabTag> ZVTabBarController::tagOfFirstScreen(const std::shared_ptr<sdk::ViewController>& tab) const {
    auto screen = firstScreen(tab);
    if (!screen || !environment_.tagType) return std::nullopt;
    return environment_.tagType(*screen);
}

// Refuses just one case: tapping the tab at `blockedReselectionIndex` while it is already
// selected. Reaching that tab from another one, or reselecting any other tab, is allowed.
bool ZVTabBarController::shouldSelect(sdk::TabBarController&, const std::shared_ptr<sdk::ViewController>& controller) {
    return !(selectedIndex() == blockedReselectionIndex && controller == selectedViewController());
}

void ZVTabBarController::didSelect(sdk::TabBarController&, const std::shared_ptr<sdk::ViewController>& controller) {
    trackTabSelection(controller);
}

void ZVTabBarController::configureTabs() {
    auto tabs = viewControllers();
    // An unknown kind is an empty optional and never equals `shareables`, so tabs that cannot be
    // identified are kept.
    std::erase_if(tabs, [this](const auto& tab) { return kindOfFirstScreen(tab) == ZVTabRootKind::shareables; });
    setViewControllers(std::move(tabs));
}

void ZVTabBarController::ensureHomeTab() {
    auto tabs = viewControllers();
    // A `HomeNavigationController` in front means the work was done earlier. Without this check
    // each appearance would build a new home and lose the navigation stack of the old one.
    if (tabs.empty() || std::dynamic_pointer_cast<Hovera::HomeNavigationController>(tabs.front())) return;
    const std::string board(RootScenes::mainStoryboard), scene(homeViewControllerIdentifier);
    if (!sdk::Storyboard::hasScene(board, scene)) return;  // the home area has not registered its screen
    auto home = sdk::Storyboard(board).instantiateViewController(scene);
    if (!home) return;
    auto* kind = dynamic_cast<const ZVTabRootKindProviding*>(home.get());
    // The scene must prove to be a home screen before it replaces the first tab, either through
    // the environment's `rootKind` or, without that hook, through its own `tabRootKind`.
    const bool isHome = environment_.rootKind ? environment_.rootKind(*home) == ZVTabRootKind::home
                                              : kind && kind->tabRootKind() == ZVTabRootKind::home;
    if (!isHome) return;
    auto navigation = std::make_shared<Hovera::HomeNavigationController>(home);
    navigation->setTabBarItem(sdk::TabBarItem(std::string(homeTitle), sdk::Image::named(std::string(homeImage))));
    // The first tab is overwritten, not inserted before, so the number of tabs and the positions
    // of the others stay the same.
    tabs.front() = navigation;
    setViewControllers(std::move(tabs), false);
}

void ZVTabBarController::replaceSellingTab(const std::function<std::shared_ptr<sdk::ViewController>()>& make) {
    auto tabs = viewControllers();
    auto found = std::find_if(tabs.begin(), tabs.end(),
                              [this](const auto& tab) { return kindOfFirstScreen(tab) == ZVTabRootKind::selling; });
    const auto& maker = make ? make : environment_.makeSellingHome;
    // When there is no maker, or it returns nothing, the placeholder stays in its tab, and the
    // next appearance finds it and tries again.
    if (found == tabs.end() || !maker) return;
    auto sellingHome = maker();
    if (!sellingHome) return;
    auto navigation = std::make_shared<sdk::NavigationController>(sellingHome);
    navigation->navigationBar()->prefersLargeTitles = true;
    // The icon is drawn in the bar's tint.
    navigation->setTabBarItem(sdk::TabBarItem(
        sellingTabTitle(), sdk::Image::named(std::string(sellingImage)).withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate)));
    // The tab keeps the identifier its placeholder had.
    navigation->tabBarItem().accessibilityIdentifier = (*found)->tabBarItem().accessibilityIdentifier;
    *found = navigation;
    // `tabs` is a local list, so the bar changes only with this call. The placeholder's identifier
    // had to be read before `*found` was overwritten.
    setViewControllers(std::move(tabs), false);
}

void ZVTabBarController::removeProfileTab() {
    auto tabs = viewControllers();
    const auto before = tabs.size();
    std::erase_if(tabs, [this](const auto& tab) { return tagOfFirstScreen(tab) == ZVTabTag::profile; });
    // The list is set again only if a tab was really removed, which spares the bar a needless
    // reset at each appearance.
    if (tabs.size() != before) setViewControllers(std::move(tabs));
}

// One selection can send two separate reports: a `selectContent` event, which needs a title and an
// analytics manager, and a hit event chosen by tag or, failing that, by title.
void ZVTabBarController::trackTabSelection(const std::shared_ptr<sdk::ViewController>& controller) {
    if (!controller) return;
    const auto& title = controller->tabBarItem().title;
    if (!title.empty() && metrivo_) {
        using Metrivo::MetrivoParamsKeysConstants;
        namespace keys = Metrivo::metrivoParamsKeysConstants;
        Metrivo::MetrivoParams params{
            {std::string(keys::rawValue(MetrivoParamsKeysConstants::contentType)), std::string("bottom_bar")},
            {std::string(keys::rawValue(MetrivoParamsKeysConstants::category)), std::string("bottom_bar")},
            {std::string(keys::rawValue(MetrivoParamsKeysConstants::action)), std::string("click")},
            {std::string(keys::rawValue(MetrivoParamsKeysConstants::label)), title},
            {std::string(keys::rawValue(MetrivoParamsKeysConstants::impersonated)),
             std::string(serviceConfig_->isImpersonated() ? "true" : "false")},
        };
        metrivo_->logEvent(Metrivo::MetrivoEventsConstants::selectContent, params);
    }
    // The tag is looked at first because it does not depend on the displayed text. A tagged tab
    // always returns from this block, so it can never also be reported as the selling tab.
    if (auto tag = tagOfFirstScreen(controller)) {
        constexpr std::string_view bottomBar = "Bottom bar (iOS)";
        switch (*tag) {
            case ZVTabTag::profile: return sendHitEvent("Menu click", "Perfil", std::string(bottomBar));
            case ZVTabTag::home: return sendHitEvent("Menu click", "Home", std::string(bottomBar));
            case ZVTabTag::orders: return sendHitEvent("Menu click", "Pedidos", std::string(bottomBar));
            case ZVTabTag::conversation: return sendHitEvent("Menu click", "Mensageria", std::string(bottomBar));
            case ZVTabTag::more: return sendHitEvent("Menu click", "Mais", std::string(bottomBar));
            // This tab reports with its own category, action and label, unlike the "Menu click"
            // events of the other tags.
            case ZVTabTag::posteos: return sendHitEvent("menu", "click", std::string("NavBar"));
        }
        return;
    }
    // An untagged selling tab is recognised by its localized title, which works only while the
    // country is the one the tab was titled for.
    if (title == sellingTabTitle()) sendHitEvent("home", "click", std::string("my disclosure"));
}

// MARK: - Award tabs

namespace tabItem {

namespace {
constexpr std::pair<TabItem, std::string_view> kRaw[] = {
    {TabItem::highlighted, "highlighted"}, {TabItem::recognitions, "recognitions"}, {TabItem::campaigns, "campaigns"}};
}

// A value outside the table gives an empty text, not an error.
std::string_view rawValue(TabItem item) {
    for (const auto& [c, raw] : kRaw) {
        if (c == item) return raw;
    }
    return {};
}

// The comparison is exact, so "Campaigns" with a capital gives nothing.
std::optional<TabItem> fromRawValue(std::string_view raw) {
    for (const auto& [c, text] : kRaw) {
        if (text == raw) return c;
    }
    return std::nullopt;
}

// The factory shares the environment's mutex and may be replaced at any time; `makeViewController`
// uses whichever is set when it is called.
void setHighlightedWallFactory(std::function<std::shared_ptr<sdk::ViewController>()> factory) {
    std::lock_guard lock(gEnvironmentMutex);
    gHighlightedWall = std::move(factory);
}

void setScreenPreparation(std::function<void(sdk::ViewController&)> prepare) {
    std::lock_guard lock(gEnvironmentMutex);
    gPrepare = std::move(prepare);
}

std::shared_ptr<sdk::ViewController> makeViewController(TabItem item) {
    std::function<std::shared_ptr<sdk::ViewController>()> wall;
    std::function<void(sdk::ViewController&)> prepare;
    {
        // The functions are copied under the lock and called after it is released. The mutex is
        // not recursive, so a factory that reached `tabBarEnvironment` or one of the setters while
        // it was held would deadlock.
        std::lock_guard lock(gEnvironmentMutex);
        wall = gHighlightedWall;
        prepare = gPrepare;
    }
    // The highlighted wall comes only from its factory and is not passed to `prepare`. Until a
    // factory is set, the result is null and callers must handle that.
    if (item == TabItem::highlighted) return wall ? wall() : nullptr;
    // Only two items remain here, so everything other than `recognitions` is made from the
    // "Campaigns" storyboard. A new `TabItem` would need its own branch.
    const bool recognitions = item == TabItem::recognitions;
    auto screen = sdk::Storyboard(recognitions ? "Recognitions" : "Campaigns")
                      .instantiateViewController(recognitions ? "ZVRecognitionsViewController" : "ZVCampaignsViewController");
    if (screen && prepare) prepare(*screen);
    return screen;
}

}  // namespace tabItem

// Registers the scene that the router asks for as `RootScenes::home`. An existing registration
// wins, so a second call has no effect and its `storyboardTabs` is ignored.
void registerTabBarScene(std::function<std::vector<std::shared_ptr<sdk::ViewController>>()> storyboardTabs) {
    const std::string board(RootScenes::mainStoryboard), scene(RootScenes::home);
    if (sdk::Storyboard::hasScene(board, scene)) return;
    // The callback is captured by value because the factory outlives this call. It runs again for
    // each tab bar made; without one, the tab bar starts with no tabs from here.
    sdk::Storyboard::registerFactory(board, scene, [storyboardTabs] {
        auto tabs = std::make_shared<ZVTabBarController>();
        if (storyboardTabs) tabs->setViewControllers(storyboardTabs());
        return tabs;
    });
}

}  // namespace Zadovov
