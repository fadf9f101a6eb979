// DeeplinkNavigators.cpp — the framework deep links and the notebook's way back.
#include "features/integrations/adapters/DeeplinkNavigators.h"

#include <algorithm>
#include <mutex>

#include <Tabulo/Starter.h>

#include "features/integrations/adapters/StoredSession.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

// Turns a link's path into a kind, the kind into a navigator, and lets the navigator act on the
// tab bar controller. The notebook's navigator copies the session when it is made, then pushes the
// framework's screen on the selected tab's stack, with a ZVNotebookNavigation as the delegate that
// later moves that same stack. Links and delegate share one ZVNotebookEnvironment, whose unset
// hooks mean a default or a skipped step, so they must be filled before either is used.
std::optional<DeeplinkKind> deeplinkKind(std::string_view path) {
    if (path == "/mod/notebook") return DeeplinkKind::notebook;
    if (path == "/mod/my_disclosure") return DeeplinkKind::myDisclosure;
    return std::nullopt;
}

ZVNotebookEnvironment& ZVNotebookEnvironment::shared() {
    static ZVNotebookEnvironment environment;
    return environment;
}

void RovadaNavigator::navigate(sdk::TabBarController& from, const std::vector<sdk::URLQueryItem>&) {
    // Indexes count from zero, so 2 is the third tab. A set hook is asked at each navigation.
    const auto& index = ZVNotebookEnvironment::shared().sellingTabIndex;
    from.setSelectedIndex(index ? index(from) : 2);
}

void NotebookStarterWrapper::start(sdk::TabBarController& from, const std::vector<sdk::URLQueryItem>& queryItems) {
    // The cast gives null when the selected tab is not a navigation controller, and the link is
    // then ignored.
    auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(from.selectedViewController());
    if (!navigation) return;
    const auto item = std::find_if(queryItems.begin(), queryItems.end(),
                                   [](const sdk::URLQueryItem& q) { return q.name == cartIdItem; });
    // The first item with the name decides: if it has no value the link stops, even if a later
    // duplicate has one.
    if (item == queryItems.end() || !item->value) return;
    // The sign check must come before the cast to unsigned below, where -1 would turn into
    // 18446744073709551615. A code of 0 passes.
    if (!consultantId || *consultantId < 0) return;
    Tabulo::CartForConsultant cart(*item->value, static_cast<std::uint64_t>(*consultantId), country);
    auto starter = Tabulo::Starter::make(accessToken, authorizationProvider, std::move(cart),
                                         ZVNotebookNavigation::of(navigation));
    if (!starter) return;
    auto screen = starter->createRootViewController();
    if (!screen) return;
    // Done only once the new screen exists, so a failed start leaves the covered screen's title as
    // it was.
    if (auto top = navigation->topViewController()) top->navigationItem().title = "";
    navigation->pushViewController(screen, true);
}

std::shared_ptr<NotebookNavigator> NotebookNavigatorFactory::makeNavigator() {
    const auto user = loadStoredUser();
    // Without a stored user the navigator is still made, but with no consultant id, and its start
    // then stops before building a cart.
    return std::make_shared<NotebookNavigator>(std::make_shared<NotebookStarterWrapper>(
        storedToken(persistencyKey::rawValue(ZVPersistencyKey::accessToken)),
        std::string(NotebookStarterWrapper::authorizationProviderValue),
        user ? std::optional<std::int64_t>(user->code) : std::nullopt, storedCountryCode()));
}

std::shared_ptr<DeeplinkNavigatable> ZVNavigatorFactory::makeNavigator(DeeplinkKind kind) {
    // Any other kind falls through to the notebook, so a new kind needs its own branch here.
    if (kind == DeeplinkKind::myDisclosure) return std::make_shared<RovadaNavigator>();
    return notebookNavigatorFactory->makeNavigator();
}

std::shared_ptr<ZVNotebookNavigation> ZVNotebookNavigation::of(const std::shared_ptr<sdk::NavigationController>& navigationController) {
    // Tabulo holds its delegate weakly: each navigation controller's delegate lives here while
    // the controller does.
    static std::mutex mutex;
    // The controller is held weakly here and in the delegate itself, so this list never keeps a
    // closed stack alive.
    static std::vector<std::pair<std::weak_ptr<sdk::NavigationController>, std::shared_ptr<ZVNotebookNavigation>>> delegates;
    std::lock_guard lock(mutex);
    // Delegates of destroyed controllers are dropped at the next call, not at the moment the
    // controller dies.
    std::erase_if(delegates, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [navigation, delegate] : delegates)
        if (navigation.lock() == navigationController) return delegate;
    auto delegate = std::make_shared<ZVNotebookNavigation>(navigationController);
    delegates.emplace_back(navigationController, delegate);
    return delegate;
}

void ZVNotebookNavigation::goToCart() {
    auto navigation = navigationController_.lock();
    if (!navigation) return;
    const auto screens = navigation->viewControllers();
    if (screens.empty()) return;
    auto root = screens.front();
    auto& environment = ZVNotebookEnvironment::shared();
    if (!environment.openNewOrder) return;
    // The pending handler holds the stack weakly: it does not prolong its life, and an answer that
    // comes after the stack is gone does nothing.
    std::weak_ptr<sdk::NavigationController> weak = navigation;
    environment.openNewOrder(*root, [weak](const std::string& url, bool animated) {
        auto navigation = weak.lock();
        if (!navigation) return;
        auto& environment = ZVNotebookEnvironment::shared();
        // The top screen is looked up when the address arrives, as it may have changed since the
        // request. Without a browser hook the stack still goes back to its root.
        if (auto top = navigation->topViewController(); top && environment.presentBrowser)
            environment.presentBrowser(*top, url, animated);
        navigation->popToRootViewController(true);
    });
}

void ZVNotebookNavigation::goToHomeScreen() {
    if (auto navigation = navigationController_.lock()) navigation->popToRootViewController(true);
}

void ZVNotebookNavigation::goToMagazine() {
    auto navigation = navigationController_.lock();
    if (!navigation) return;
    // Going back comes before the hook is checked: with no hook or no container the user ends at
    // the root, otherwise the container lies directly above it.
    navigation->popToRootViewController(true);
    auto& environment = ZVNotebookEnvironment::shared();
    if (!environment.makeMagazineContainer) return;
    if (auto container = environment.makeMagazineContainer()) navigation->pushViewController(container, true);
}

Tabulo::Environment notebookEnvironment(AppEnvironment environment) {
    switch (environment) {
        case AppEnvironment::mocks:
        case AppEnvironment::dev: return Tabulo::Environment::dev;
        case AppEnvironment::qa: return Tabulo::Environment::hml;
        // Production shares the last return with any value outside the enumerators.
        case AppEnvironment::prd: break;
    }
    return Tabulo::Environment::prd;
}

}  // namespace Zadovov
