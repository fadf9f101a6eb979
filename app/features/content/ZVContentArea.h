// ZVContentArea.h — the content area's wiring, called once at start-up.
#pragma once

#include <functional>
#include <memory>

#include "features/content/ZVContentEnvironment.h"
#include "platform/uikit/Tabs.h"

namespace Zadovov {

// What the content area takes from the rest of the application.
struct ZVContentAreaLinks {
    // The signed-in consultant as stored.
    decltype(ZVContentEnvironment::signedInUser) signedInUser;
    // An analytics event (category, action, label).
    decltype(ZVContentEnvironment::sendEvent) sendEvent;
    // The stored menu's shareables entry, when a menu is stored.
    std::function<std::shared_ptr<ZVTabMenuItem>()> storedShareablesItem;
};

// The content area's scenes (pages, shareables, the personal QR code, ...), the consultant and
// session they read, their analytics, and the menu's shareables entry.
void registerContentArea(ZVContentAreaLinks links);

}  // namespace Zadovov
