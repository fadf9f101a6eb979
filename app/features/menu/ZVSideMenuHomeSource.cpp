// ZVSideMenuHomeSource.cpp — the home's shortcuts over the side menu, and the router opener.
#include "features/menu/ZVSideMenuHomeSource.h"

#include <algorithm>

#include <VizDS/VizDS.h>

#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuSelection.h"

namespace Zadovov {

// Supplies the home's shortcuts from the menu repository and turns a tap into a menu action, while
// the opener sends classic entries through selectMenuItem when the presenter is a live
// ZVViewController and through the base opener otherwise. A successful loadShortcutPaths fills two
// lists, adapted entries and icon names, which the title, icon and tap lookups read. Until that
// first success those lookups find nothing.
void ZVMenuRouterOpener::open(const std::shared_ptr<ZVMenuItem>& item, std::weak_ptr<sdk::ViewController> presenter) {
    if (!item) return;
    if (auto screen = std::dynamic_pointer_cast<ZVViewController>(presenter.lock())) {
        selectMenuItem(item, true, screen);
        return;
    }
    ZVMenuItemOpener::open(item, presenter);
}

ZVSideMenuShortcutSource::ZVSideMenuShortcutSource(std::shared_ptr<VizMenu::VizMenuRepositoryType> repository,
                                                   std::shared_ptr<GetProfileUseCaseProtocol> getProfileUseCase)
    : repository_(std::move(repository)), getProfileUseCase_(std::move(getProfileUseCase)) {}

void ZVSideMenuShortcutSource::loadShortcutPaths(std::function<void(Result<std::vector<std::string>>)> completion) {
    if (!repository_) return completion(Result<std::vector<std::string>>::error("menu unavailable"));
    // The callback captures a raw `this`, so this weak token, which expires with the source, is
    // checked before any member is touched. After destruction the completion is not called.
    std::weak_ptr<bool> alive = alive_;
    repository_->loadItems(getProfileUseCase_->execute(), [this, alive, completion](VizMenu::MenuItemsResult result) {
        if (!alive.lock()) return;
        if (!result.isSuccess()) return completion(Result<std::vector<std::string>>::error(result.error().localizedDescription()));
        VizMenu::VizMenuInfoAdapter adapter;
        // Cleared only once the result is a success: a reload replaces the entries instead of
        // appending, and a failed one leaves the previous lists usable.
        zvItems_.clear();
        iconIds_.clear();
        std::vector<std::string> paths;
        for (const auto& item : result.value()) {
            zvItems_.push_back(adapter.makeVizMenuInfo(item));
            // Taken from the repository's item because the adapted entry carries no icon name.
            iconIds_.emplace_back(item.id, item.iconId);
            paths.push_back(zvItems_.back().id);
        }
        completion(Result<std::vector<std::string>>::success(std::move(paths)));
    });
}

std::optional<std::string> ZVSideMenuShortcutSource::shortcutTitle(const std::string& id) const {
    for (const auto& item : zvItems_)
        if (item.id == id) return item.title;
    return std::nullopt;
}

std::optional<int> ZVSideMenuShortcutSource::shortcutIcon(const std::string& id) const {
    for (const auto& [entry, name] : iconIds_) {
        if (entry != id) continue;
        const auto icon = VizDSIcons::icon(name);
        // The first entry with this id decides, even when the icon set lacks its name; later
        // duplicates are not tried.
        return icon ? std::optional<int>(icon->position) : std::nullopt;
    }
    return std::nullopt;
}

bool ZVSideMenuShortcutSource::openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController> presenter) {
    // Menu order wins over the order of `ids`: with entries a, b and ids {b, a}, a is opened.
    const auto found = std::find_if(zvItems_.begin(), zvItems_.end(), [&](const VizMenu::VizMenuInfo& item) {
        return std::find(ids.begin(), ids.end(), item.id) != ids.end();
    });
    if (found == zvItems_.end()) return false;
    auto& environment = ZVMenuEnvironment::shared();
    // The hook may be unset, which counts as not impersonated.
    const bool impersonated = environment.isImpersonated && environment.isImpersonated();
    if (environment.logEvent)
        environment.logEvent("select_content", {{"content_type", "home"}, {"category", "shortcut"}, {"action", "select"},
                                                {"label", found->title}, {"impersonated", impersonated ? "true" : "false"}});
    auto screen = presenter.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Created once and kept, so later taps reuse the actions bound to the first navigation
    // controller.
    if (!menuActions && navigation) menuActions = std::make_shared<MenuActions>(navigation);
    if (menuActions) menuActions->handle(*found);
    return true;
}

}  // namespace Zadovov
