// ZVSideMenuHomeSource.h — the home's shortcuts when the side menu is on: the entries loaded from
// the menu service, and a tapped shortcut handed to the menu actions; and the classic road, where
// a shortcut's entry goes through the selection router.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <VizMenu/VizMenuRepository.h>

#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVSideMenu.h"

namespace Zadovov {

// Opens a classic-menu entry through the selection router (its screen when the presenter is no
// base screen).
class ZVMenuRouterOpener final : public ZVMenuItemOpener {
public:
    void open(const std::shared_ptr<ZVMenuItem>& item, std::weak_ptr<sdk::ViewController> presenter) override;
};

class ZVSideMenuShortcutSource {
public:
    ZVSideMenuShortcutSource(std::shared_ptr<VizMenu::VizMenuRepositoryType> repository,
                             std::shared_ptr<GetProfileUseCaseProtocol> getProfileUseCase = std::make_shared<GetProfileUseCase>());
    // The identifiers of the top-level entries, or the failure's text.
    void loadShortcutPaths(std::function<void(Result<std::vector<std::string>>)> completion);
    std::optional<std::string> shortcutTitle(const std::string& id) const;
    // The design-system icon the menu names for that entry (its `iconId`), when the icon set has it.
    std::optional<int> shortcutIcon(const std::string& id) const;
    // Logs the tap and hands the first entry with one of `ids` to the menu actions over the
    // presenter's navigation controller; false when no entry has one.
    bool openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController> presenter);
    const std::vector<VizMenu::VizMenuInfo>& zvItems() const { return zvItems_; }
    // The actions (made on the first tap with a navigation controller; replaceable in tests).
    std::shared_ptr<MenuActions> menuActions;

private:
    std::shared_ptr<VizMenu::VizMenuRepositoryType> repository_;
    std::shared_ptr<GetProfileUseCaseProtocol> getProfileUseCase_;
    std::vector<VizMenu::VizMenuInfo> zvItems_;
    // Each entry's icon name, as the menu sent it (the entry the application receives has none).
    std::vector<std::pair<std::string, std::string>> iconIds_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zadovov
