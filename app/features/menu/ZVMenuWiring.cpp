// ZVMenuWiring.cpp — the More tab as the running application builds it.
#include "features/menu/ZVMenuWiring.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVMoreMenuNavigationController.h"
#include "features/menu/ZVMoreViewController.h"
#include "features/menu/ZVSideMenu.h"
#include "platform/shell/ZVCoreDataStack.h"

namespace Zadovov {

std::shared_ptr<sdk::ViewController> makeMoreTab() {
    auto menuStore = [] {
        static std::weak_ptr<ZVMenuStore> shared;
        if (auto store = shared.lock()) return store;
        const std::string path = ZVCoreDataStack::shared().applicationDocumentsDirectory() + "/ZadovovMenu.sqlite";
        std::shared_ptr<ZVMenuStore> store = DatabaseMenuRepository::open(path);
        shared = store;
        return store;
    };
    auto classic = [menuStore] {
        auto store = menuStore();
        auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
        auto repository = std::make_shared<GraphQLMenuRepository>(
            std::make_shared<ZVGraphQLMenuService>(std::make_shared<GraphQLMenuClient>(graphQL)), store);
        return std::static_pointer_cast<sdk::ViewController>(
            std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, store)));
    };
    auto startSideMenu = [](MoreMenuNavigationController& navigation) {
        auto coordinator = std::make_shared<MenuCoordinator>(
            std::static_pointer_cast<sdk::NavigationController>(navigation.shared_from_this()));
        coordinator->start();
        // The coordinator lives as long as the tab's navigation controller.
        navigation.menuCoordinator = coordinator;
    };
    return std::make_shared<MoreMenuNavigationController>(std::make_shared<ZVMenuSettingsZodod>(), classic, startSideMenu);
}

}  // namespace Zadovov
