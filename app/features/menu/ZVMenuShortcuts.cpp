// ZVMenuShortcuts.cpp — shortcut identifiers and lookups over the menu tree.
#include "features/menu/ZVMenuShortcuts.h"

#include <algorithm>

namespace Zadovov {

namespace {
// Lists the identifiers a menu tree holds and finds the entry behind a tapped shortcut. The lookup
// tries the whole top level before it looks at children, so a parent is rearranged only when no
// top-level entry matched. That rearrangement changes the tree's own items, which is why the
// lookup takes the tree by non-const reference.
bool isOneOf(const std::string& id, const std::vector<std::string>& ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

std::vector<std::string> menuShortcuts::paths(const ZVMenuTree& menu) {
    std::vector<std::string> result;
    for (const auto& item : menu.menuItems) result.push_back(item->id);
    for (const auto& item : menu.menuItems)
        for (const auto& child : item->screens) result.push_back(child->id);
    return result;
}

std::shared_ptr<ZVMenuItem> menuShortcuts::itemForShortcut(ZVMenuTree& menu, const std::vector<std::string>& ids) {
    for (const auto& item : menu.menuItems)
        if (isOneOf(item->id, ids)) return item;
    for (const auto& parent : menu.menuItems) {
        for (const auto& child : parent->screens) {
            if (!isOneOf(child->id, ids)) continue;
            // This copy keeps the child alive and readable while the erase below shifts the vector
            // `child` refers into. With B found, [A, B, C] becomes [B, A, C].
            const auto found = child;
            parent->startingMenuId = found->id;
            auto& screens = parent->screens;
            screens.erase(std::remove_if(screens.begin(), screens.end(),
                                         [&](const std::shared_ptr<ZVMenuItem>& s) { return s->id == found->id; }),
                          screens.end());
            screens.insert(screens.begin(), found);
            return parent;
        }
    }
    return nullptr;
}

}  // namespace Zadovov
