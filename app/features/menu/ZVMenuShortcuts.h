// ZVMenuShortcuts.h — the home's shortcuts over the menu tree: the identifiers the strip may
// show, and the item behind a tapped shortcut.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/menu/ZVMenuItem.h"

namespace Zadovov {

namespace menuShortcuts {
// Every top-level identifier in order, then the children's, parent by parent.
std::vector<std::string> paths(const ZVMenuTree& menu);
// The first top-level item with one of `ids`; otherwise the first parent with such a child,
// made to open on that child: the child moves to the front of the parent's own list (the
// stored menu changes, so later taps see it) and becomes its starting child. Nothing when no
// item carries one of the identifiers.
std::shared_ptr<ZVMenuItem> itemForShortcut(ZVMenuTree& menu, const std::vector<std::string>& ids);
}  // namespace menuShortcuts

}  // namespace Zadovov
