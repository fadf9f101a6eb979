// ZVContentArea.cpp — the content area's scenes and links.
#include "features/content/ZVContentArea.h"

#include "features/content/ZVContentScenes.h"
#include "features/content/shareables/ZVShareableViewController.h"
#include "platform/rest/clients/ZVRestSettings.h"

namespace Zadovov {

// Fills the shared content environment from the application's links, registers the scenes and
// hands the shareables container its menu entry source.
void registerContentArea(ZVContentAreaLinks links) {
    auto& content = ZVContentEnvironment::shared();
    // Copies `signedInUser` before the move below empties it, and calls it anew each time, so the
    // code follows the stored user.
    content.consultantCode = [signedInUser = links.signedInUser] {
        const auto user = signedInUser();
        return user ? std::optional<std::int64_t>(user->code) : std::nullopt;
    };
    content.signedInUser = std::move(links.signedInUser);
    content.refreshToken = [] { return ZVSessionStorage::standard()->string(ZVSessionKey::refreshToken).value_or(""); };
    content.sendEvent = std::move(links.sendEvent);
    registerContentScenes();
    ZVShareableContainerViewModel::storedShareablesItem() = std::move(links.storedShareablesItem);
}

}  // namespace Zadovov
