// ZVMenuWiring.h — the menu area as the application assembles it: the More tab over the menu
// service and the per-country cache, and the menu environment over the running services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/ViewController.h>

#include "features/menu/ZVOptionType.h"
#include "platform/graphql/clients/GraphQLMenuClient.h"

namespace Zadovov {

class GraphQLMenuRepository;
class ZVMenuStore;
class ZVTabMenuItem;

// The menu cache file in the documents folder, opened once for the process. Opening it (reading
// its model, creating or checking its tables) is the background queue's work: the application
// prepares it at launch, and the screens that need it find it open.
void prepareMenuStore();
// The open menu cache (nothing when it cannot be opened); waits for the opening when it is
// still under way.
std::shared_ptr<ZVMenuStore> sharedMenuStore();
// Makes each end of a session (Notifications::sessionDidEnd, whichever road ended it) delete the menu kept in `store`: it is the menu of her
// profile, and a next consultant whose own menu cannot be fetched would be shown hers. The
// observation lasts until the token is removed from the default centre.
sdk::NotificationCenter::ObserverToken forgetMenuAtSignOut(std::function<std::shared_ptr<ZVMenuStore>()> store);

// The signed-in user's menu over the shared GraphQL client, cached in `store`.
std::shared_ptr<GraphQLMenuRepository> makeMenuRepository(std::shared_ptr<ZVMenuStore> store);

// The stored menu's entry of an id as a tab's menu item; nothing when no menu is stored or it
// holds no such entry.
std::shared_ptr<ZVTabMenuItem> storedMenuTabItem(const std::string& id);

// The cached menu's entry that opens `option`, as the menu service delivered it (its page id and
// its screens'), read from `store`: an entry without a page when the menu holds none for the
// option, an error when no menu is cached. The completion runs before the call returns.
void findStoredMenuEntry(const std::shared_ptr<ZVMenuStore>& store, ZVNativeOption option,
                         const std::function<void(Result<ZVMenuItemResponse>)>& completion);

// The "More" tab's navigation controller, over the shared GraphQL client and the menu cache file
// in the documents folder.
std::shared_ptr<sdk::ViewController> makeMoreTab();

}  // namespace Zadovov
