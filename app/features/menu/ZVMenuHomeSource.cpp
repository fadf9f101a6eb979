// ZVMenuHomeSource.cpp — the home's menu source and the opening of a menu item.
#include "features/menu/ZVMenuHomeSource.h"

#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuTabItem.h"

#include <sdk/analytics/BugReporter.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include <sdk/foundation/UserDefaults.h>

#include "features/menu/ZVMoreViewController.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/shell/ZVRouter.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace {

const ZVMenuItem* findItem(const ZVMenuTree& menu, const std::string& id) {
    for (const auto& item : menu.menuItems) {
        if (item->id == id) return item.get();
        for (const auto& child : item->screens)
            if (child->id == id) return child.get();
    }
    return nullptr;
}

}  // namespace

bool ZVApplicationOptionEnvironment::selectRootTab(int index) {
    auto window = applicationWindow();
    auto tabs = window ? std::dynamic_pointer_cast<sdk::TabBarController>(window->rootViewController()) : nullptr;
    if (!tabs) return false;
    tabs->setSelectedIndex(static_cast<std::size_t>(index));
    return true;
}

void ZVApplicationOptionEnvironment::invokeBugReporter(int attachmentTypesMask) {
    auto& reporter = sdk::analytics::BugReporter::shared();
    reporter.setEnabledAttachmentTypes(attachmentTypesMask);
    reporter.show();
}

bool ZVApplicationOptionEnvironment::canOpenURL(const std::string& url) { return sdk::Application::shared().canOpenURL(url); }

void ZVApplicationOptionEnvironment::openURL(const std::string& url) { sdk::Application::shared().open(url); }

void ZVApplicationOptionEnvironment::openCompanionAppStorePage() { ZVRouter::shared().openCompanionAppStorePage(); }

ZVGraphQLMenuService::ZVGraphQLMenuService(std::shared_ptr<GraphQLMenuProtocol> client) : client_(std::move(client)) {}

void ZVGraphQLMenuService::fetchMenu(std::function<void(Result<std::vector<ZVMenuItemResponse>>)> completion) {
    if (!client_) {
        completion(Result<std::vector<ZVMenuItemResponse>>::error("menu unavailable"));
        return;
    }
    client_->fetchMenu(std::string(profileType::rawValue(profileType::current())), std::string(platform), std::move(completion));
}

void ZVMenuItemOpener::open(const std::shared_ptr<ZVMenuItem>& item, std::weak_ptr<sdk::ViewController> presenter) {
    if (!item) return;
    if (const auto url = item->optionType.url()) {
        presentSafari(*url, std::nullopt, presenter, true);
        return;
    }
    ZVApplicationOptionEnvironment environment;
    if (item->optionType.handle(environment)) return;
    auto screen = presenter.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    // An entry whose tabs hold the cycle's pages opens the my-cycle container over its tabs.
    if (openMyCycleContainer(*screen, ZVTabsContainer::make(std::make_shared<ZVMenuTabItem>(item)), true)) return;
    std::shared_ptr<sdk::ViewController> target;
    const std::string key = storedOption::text(item->optionType);
    // A content document opens as the screen the content area makes for the entry itself.
    if (key == storedOption::prismic && ZVMenuEnvironment::shared().screenFor)
        target = ZVMenuEnvironment::shared().screenFor(key, item);
    // A feature that registered its screen under the option's key opens it, under the entry's title.
    if (!target && sdk::Storyboard::hasScene("Menu", key)) {
        target = sdk::Storyboard{"Menu"}.instantiateViewController(key);
        if (target && !item->title.empty()) target->setTitle(item->title);
    }
    // An option no area shows opens the generic error screen, under the entry's title.
    if (!target) {
        target = ZVErrorMessageViewController::make();
        target->setTitle(item->title.empty() ? item->optionType.title() : item->title);
    }
    navigation->pushViewController(target, true);
}

ZVMenuShortcutSource::ZVMenuShortcutSource(std::shared_ptr<MenuRepository> repository, std::shared_ptr<ZVMenuStore> store,
                                           std::shared_ptr<ZVMenuItemOpener> opener)
    : repository_(std::move(repository)), store_(std::move(store)), opener_(std::move(opener)) {}

void ZVMenuShortcutSource::loadShortcutPaths(std::function<void(Result<std::vector<std::string>>)> completion) {
    if (!repository_) {
        completion(Result<std::vector<std::string>>::error("menu unavailable"));
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    repository_->getMenu([this, alive, completion](Result<ZVMenu> result) {
        if (!alive.lock()) return;
        std::optional<ZVMenuTree> tree;
        showingCachedMenu_ = !result.isSuccess();
        if (const auto* menu = result.successValue()) {
            tree = ZVMenuBuilder::build(*menu);
            DatabaseMenuTreeRepository::sort(*tree);
        } else {
            // The last good menu stays usable when the fetch fails.
            DatabaseMenuTreeRepository cached(store_);
            cached.getMenu([&](Result<ZVMenuTree> read) {
                if (const auto* menu = read.successValue()) tree = *menu;
            });
        }
        if (!tree) {
            completion(Result<std::vector<std::string>>::error(*result.errorMessage()));
            return;
        }
        // A signed-in consultant's shortcuts offer only the entries her role and profile allow.
        const auto stored = sdk::UserDefaults::standard().string(std::string(ZVMoreViewModel::storedUserKey));
        if (const auto user = stored ? ZVUser::fromStoredText(*stored) : std::nullopt; user && user->roleName)
            tree->menuItems = ZVMoreViewModel::filterByRole(tree->menuItems);
        menu_ = std::move(tree);
        completion(Result<std::vector<std::string>>::success(menuShortcuts::paths(*menu_)));
    });
}

std::optional<std::string> ZVMenuShortcutSource::shortcutTitle(const std::string& id) const {
    if (!menu_) return std::nullopt;
    const auto* item = findItem(*menu_, id);
    if (!item) return std::nullopt;
    return item->title.empty() ? item->optionType.title() : item->title;
}

std::optional<int> ZVMenuShortcutSource::shortcutIcon(const std::string& id) const {
    if (!menu_) return std::nullopt;
    const auto* item = findItem(*menu_, id);
    return item ? item->optionType.designSystemIcon() : std::nullopt;
}

bool ZVMenuShortcutSource::openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController> presenter) {
    if (!menu_) return false;
    auto item = menuShortcuts::itemForShortcut(*menu_, ids);
    if (!item) return false;
    if (opener_) opener_->open(item, std::move(presenter));
    return true;
}

bool ZVMenuShortcutSource::hasMenu() {
    if (menu_) return true;
    return repository_ && repository_->hasMenu();
}

}  // namespace Zadovov
