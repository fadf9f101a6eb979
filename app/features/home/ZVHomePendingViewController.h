// ZVHomePendingViewController.h — the page a home entry opens while the feature that owns its
// screen (the inbox, the content area) is not part of the application: the entry's title and a
// short notice, never a tap that does nothing. The feature's registered scene replaces it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Label.h>

#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace HomePendingIdentifiers {
inline constexpr std::string_view notifications = "home.pending.notifications";
inline constexpr std::string_view shareables = "home.pending.shareables";
inline constexpr std::string_view camera = "home.pending.camera";
inline constexpr std::string_view story = "home.pending.story";
inline constexpr std::string_view message = "home.pending.message";
}  // namespace HomePendingIdentifiers

class ZVHomePendingViewController final : public ZVViewController {
public:
    static constexpr std::string_view noticeTitleKey = "home.coming_soon";

    ZVHomePendingViewController(std::string title, std::string identifier);
    void viewDidLoad() override;

    const std::string& pageTitle() const { return title_; }

private:
    std::string title_;
    std::string identifier_;
    std::shared_ptr<sdk::Label> message_;
};

// The scene `identifier` of `storyboard` when a feature registered it, else the pending page
// titled `title` under `pendingIdentifier`.
std::shared_ptr<sdk::ViewController> homeSceneOrPending(std::string_view storyboard, std::string_view identifier,
                                                        std::string_view pendingIdentifier, std::string title);

}  // namespace Zadovov
