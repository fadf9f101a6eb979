// ZVMenuWiring.cpp — the More tab as the running application builds it.
#include "features/menu/ZVMenuWiring.h"

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>

#include <future>
#include <mutex>
#include <optional>

#include "features/menu/ZVMenuCache.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVMenuTabItem.h"
#include "features/menu/ZVMoreMenuNavigationController.h"
#include "features/menu/ZVMoreViewController.h"
#include "features/menu/ZVSideMenu.h"
#include "platform/shell/ZVCoreDataStack.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov {
namespace zv_menu_wiring {
namespace {

// Assembles the menu area: one menu store, opened on a background queue and shared through a
// future, then the repositories over it and the More tab with its two menus. Whoever asks first
// starts the opening, and `sharedMenuStore` blocks its caller until the store is there. The
// lookups write their results into locals through completions, so they count on the store's reads
// finishing before the call returns.
struct MenuStoreOpening {
    std::mutex mutex;
    std::optional<std::shared_future<std::shared_ptr<ZVMenuStore>>> store;
};

MenuStoreOpening& opening() {
    static auto* o = new MenuStoreOpening();  // lives until exit: a background open may end late
    return *o;
}

std::shared_future<std::shared_ptr<ZVMenuStore>> startOpening() {
    auto& o = opening();
    std::lock_guard lock(o.mutex);
    // The check and the assignment happen under one lock, so two first callers, say the launch
    // preparation and a screen, start a single opening.
    if (o.store) return *o.store;
    // A promise cannot be copied, so the block holds it through a shared pointer, which also keeps
    // it alive until the value is set.
    auto promise = std::make_shared<std::promise<std::shared_ptr<ZVMenuStore>>>();
    o.store = promise->get_future().share();
    const std::string path = ZVCoreDataStack::shared().applicationDocumentsDirectory() + "/ZadovovMenu.sqlite";
    sdk::DispatchQueue::global().async([promise, path] {
        // A failed opening is kept as well: later callers get the same null store without another
        // attempt.
        promise->set_value(std::shared_ptr<ZVMenuStore>(DatabaseMenuRepository::open(path)));
    });
    return *o.store;
}

}  // namespace
}  // namespace zv_menu_wiring

void prepareMenuStore() { (void)zv_menu_wiring::startOpening(); }

std::shared_ptr<ZVMenuStore> sharedMenuStore() { return zv_menu_wiring::startOpening().get(); }

sdk::NotificationCenter::ObserverToken forgetMenuAtSignOut(std::function<std::shared_ptr<ZVMenuStore>()> store) {
    return sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::sessionDidEnd), nullptr, nullptr, [store = std::move(store)](const sdk::Notification&) {
            // The store is asked for when the session ends, not at registration, so adding the
            // observer does not wait for the opening.
            if (auto kept = store ? store() : nullptr) kept->deleteAll();
        });
}

std::shared_ptr<GraphQLMenuRepository> makeMenuRepository(std::shared_ptr<ZVMenuStore> store) {
    auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
    return std::make_shared<GraphQLMenuRepository>(
        std::make_shared<ZVGraphQLMenuService>(std::make_shared<GraphQLMenuClient>(graphQL)), std::move(store), storedForm);
}

std::shared_ptr<ZVTabMenuItem> storedMenuTabItem(const std::string& id) {
    std::shared_ptr<ZVTabMenuItem> found;
    DatabaseMenuTreeRepository(sharedMenuStore()).getMenu([&](Result<ZVMenuTree> result) {
        const auto* tree = result.successValue();
        if (!tree) return;
        // Only top-level entries are compared, and the first with the id wins.
        for (const auto& item : tree->menuItems)
            if (item && item->id == id) {
                found = std::make_shared<ZVMenuTabItem>(item);
                return;
            }
    });
    return found;
}

namespace {

// Copies the entry and, by recursion, its non-null sub-items. A missing page id becomes an empty
// string; the option type, profile codes and starting child are not carried over.
ZVMenuItemResponse entryOf(const ZVMenuItem& item) {
    ZVMenuItemResponse entry;
    entry.id = item.id;
    entry.title = item.title;
    entry.isNew = item.isNew;
    entry.prismicId = item.prismicId.value_or("");
    entry.url = item.url;
    entry.order = static_cast<int64_t>(item.order);
    entry.infoPrismicPage = item.infoPrismicPage;
    for (const auto& screen : item.screens)
        if (screen) entry.screens.push_back(entryOf(*screen));
    return entry;
}

}  // namespace

void findStoredMenuEntry(const std::shared_ptr<ZVMenuStore>& store, ZVNativeOption option,
                         const std::function<void(Result<ZVMenuItemResponse>)>& completion) {
    if (!completion) return;
    DatabaseMenuTreeRepository repository(store);
    repository.getMenu([&](Result<ZVMenuTree> menu) {
        // This first read only settles whether a menu is cached, so its error is reported before
        // any search for the option.
        if (const auto* message = menu.errorMessage()) {
            completion(Result<ZVMenuItemResponse>::error(*message));
            return;
        }
        repository.findMenuItem(ZVOptionType::nativeOption(option), [&](Result<std::shared_ptr<ZVMenuItem>> found) {
            const auto* item = found.successValue();
            if (!item || !*item) {
                completion(Result<ZVMenuItemResponse>::error(found.errorMessage() ? *found.errorMessage() : std::string()));
                return;
            }
            completion(Result<ZVMenuItemResponse>::success(entryOf(**item)));
        });
    });
}

std::shared_ptr<sdk::ViewController> makeMoreTab() {
    auto menuStore = [] { return sharedMenuStore(); };
    // The controller calls this from its `viewDidLoad`, and only for the classic list, so building
    // the tab does not wait for the store.
    auto classic = [menuStore] {
        auto store = menuStore();
        auto repository = makeMenuRepository(store);
        return std::static_pointer_cast<sdk::ViewController>(
            std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, store)));
    };
    auto startSideMenu = [](MoreMenuNavigationController& navigation) {
        // `shared_from_this` needs a controller that is already owned, which holds because this
        // runs when its view loads and not in its constructor.
        auto coordinator = std::make_shared<MenuCoordinator>(
            std::static_pointer_cast<sdk::NavigationController>(navigation.shared_from_this()));
        coordinator->start();
        // The coordinator lives as long as the tab's navigation controller.
        navigation.menuCoordinator = coordinator;
    };
    return std::make_shared<MoreMenuNavigationController>(std::make_shared<ZVMenuSettingsZodod>(), classic, startSideMenu);
}

}  // namespace Zadovov
