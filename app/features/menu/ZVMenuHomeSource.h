// ZVMenuHomeSource.h — the menu as the home's shortcuts use it: fetched for the signed-in
// profile, cached per country, and an entry opened from a tapped shortcut.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/menu/ZVMenuCache.h"
#include "features/menu/ZVOptionType.h"
#include "features/menu/ZVMenuShortcuts.h"

namespace sdk {
class ViewController;
}

namespace Zadovov {

// What the options carried out in place reach in the running application: the key window's tab
// bar, the bug-reporting kit's sheet and the application's address opener.
class ZVApplicationOptionEnvironment final : public ZVOptionHandlingEnvironment {
public:
    bool selectRootTab(int index) override;
    void invokeBugReporter(int attachmentTypesMask) override;
    bool canOpenURL(const std::string& url) override;
    void openURL(const std::string& url) override;
    void openCompanionAppStorePage() override;
};

// The menu query for the stored profile on the platform "App".
class ZVGraphQLMenuService final : public ZVMenuService {
public:
    static constexpr std::string_view platform = "App";
    explicit ZVGraphQLMenuService(std::shared_ptr<GraphQLMenuProtocol> client);
    void fetchMenu(std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) override;

private:
    std::shared_ptr<GraphQLMenuProtocol> client_;
};

// Opens a menu item: the options carried out in place, web pages in the in-app browser, and
// every other entry as the screen registered for it, or the generic error screen under the
// entry's title when no area shows its option.
class ZVMenuItemOpener {
public:
    virtual ~ZVMenuItemOpener() = default;
    virtual void open(const std::shared_ptr<ZVMenuItem>& item, std::weak_ptr<sdk::ViewController> presenter);
};

class ZVMenuShortcutSource {
public:
    ZVMenuShortcutSource(std::shared_ptr<MenuRepository> repository, std::shared_ptr<ZVMenuStore> store,
                         std::shared_ptr<ZVMenuItemOpener> opener = std::make_shared<ZVMenuItemOpener>());

    // A fetched menu, or the cached one when the fetch fails; the failure's text without either.
    void loadShortcutPaths(std::function<void(Result<std::vector<std::string>>)> completion);
    std::optional<std::string> shortcutTitle(const std::string& id) const;
    // The design-system icon of that entry's option, when it has one.
    std::optional<int> shortcutIcon(const std::string& id) const;
    bool openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController> presenter);
    bool hasMenu();
    // Whether the paths of the last load came from the cached menu because the fetch failed.
    bool isShowingCachedMenu() const { return showingCachedMenu_; }
    const std::optional<ZVMenuTree>& menu() const { return menu_; }

private:
    std::shared_ptr<MenuRepository> repository_;
    std::shared_ptr<ZVMenuStore> store_;
    std::shared_ptr<ZVMenuItemOpener> opener_;
    std::optional<ZVMenuTree> menu_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool showingCachedMenu_ = false;
};

}  // namespace Zadovov
