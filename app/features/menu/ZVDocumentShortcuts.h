// ZVDocumentShortcuts.h — the shortcuts of the stored profile as the document database lists
// them, each matched to the menu item it opens, with the built-in list when they cannot be read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/menu/ZVMenuItem.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

struct ZVShortcut {
    std::shared_ptr<ZVMenuItem> menuItem;
    std::string title;
    // The name of the shortcut's image; nothing for an option without one.
    std::optional<std::string> image;
    std::int64_t order = 0;
};

namespace documentShortcuts {

// The home's built-in shortcuts: "Ordenes", "Mi Ciclo", "Revista" and "Mis Cursos".
std::vector<ZVShortcut> fallbackShortcuts();

struct Sources {
    // The qualifying shortcut documents; nothing when the read failed.
    std::function<void(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)>)> entries;
    // The menu; nothing when it could not be loaded.
    std::function<void(std::function<void(std::optional<ZVMenuTree>)>)> menu;
    std::function<std::optional<ZVUser>()> storedUser;
    std::function<std::optional<ZVProfileType>()> storedProfile;
};

// The sources the application runs on: the document database (or the given document store),
// the menu service with the menu cache, and the stored user and profile.
Sources applicationSources(std::shared_ptr<const ZVDocumentStoreClientProtocol> documents = nullptr);

// The shortcut documents matched to the menu: an entry whose menu item is a sub-item opens its
// parent on it; the fallback list when the documents or the menu cannot be read. Delivered once.
void fetchShortcuts(const Sources& sources, std::function<void(std::vector<ZVShortcut>)> completion);
void fetchShortcuts(std::function<void(std::vector<ZVShortcut>)> completion);

// The shortcuts as the areas outside the menu hold them, read anew at each call: each one's menu
// item with its identifier and address, in shortcut order.
ZVShortcutMenuItemsSource shortcutMenuItems(Sources sources);

}  // namespace documentShortcuts
}  // namespace Zadovov
