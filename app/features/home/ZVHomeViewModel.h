// ZVHomeViewModel.h — the home's data and the services behind it: the menu that feeds the
// shortcuts, the unread-notification count of the bell, and the once-per-sign-in version check.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/GraphQLVersionsClient.h"
#include "platform/graphql/clients/ZVNotificationManager.h"
#include "platform/uikit/ZVViewModel.h"

namespace sdk {
class ViewController;
}

namespace Zadovov {

// The menu as the home sees it (the menu area answers it; the application wires it in).
class ZVHomeMenuSource {
public:
    virtual ~ZVHomeMenuSource() = default;
    // The identifiers of the entries the shortcuts may show, or the failure's text.
    virtual void loadShortcutPaths(std::function<void(Result<std::vector<std::string>>)> completion) = 0;
    // The title of the entry behind `id`, for the strip; nothing when no entry has it.
    virtual std::optional<std::string> shortcutTitle(const std::string& id) = 0;
    // The design-system icon of the entry behind `id`, for the strip's tile; nothing when it has none.
    virtual std::optional<int> shortcutIcon(const std::string& /*id*/) { return std::nullopt; }
    // Opens the entry behind a tapped shortcut from `presenter`; false when none matches.
    virtual bool openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController> presenter) = 0;
    // Whether a cached menu is there to fall back on.
    virtual bool hasMenu() = 0;
    // Whether the paths of the last load came from the cached menu because the fetch failed.
    virtual bool isShowingCachedMenu() { return false; }
};

// Whether the home switches its optional modules on.
struct ZVHomeSettingsZodod {
    bool loadMenu = true;
    bool loadUser = true;
    bool loadNotifications = true;
    bool isTabBarVisible = true;
    bool isShakeReportEnabled = true;
    bool operator==(const ZVHomeSettingsZodod&) const = default;
};

// Numeric text comparison: runs of digits compare as numbers ("2.9" < "2.10").
int compareNumerically(std::string_view a, std::string_view b);

class ZVHomeViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVHomeViewModel> {
public:
    static constexpr std::string_view shouldVerifyAppVersionKey = "shouldVerifyAppVersion";

    ZVHomeViewModel(std::shared_ptr<ZVHomeMenuSource> menu,
                    std::shared_ptr<GraphQLNotificationsClientProtocol> notifications,
                    std::shared_ptr<GraphQLVersionsProtocol> versions, ZVHomeSettingsZodod settings = {},
                    std::optional<std::int64_t> userCode = std::nullopt,
                    std::optional<std::string> currentAppVersion = std::nullopt);

    // Inputs.
    void loadMenu();
    void loadNotifications();
    // Completes with true when the update alert is due; not at all while no check is pending.
    void checkAppVersion(std::function<void(bool)> completion);

    // Outputs.
    std::function<void(int64_t)> onUnreadNotificationsDidLoad;
    std::function<void()> didSetShortcutPaths;
    // A menu that could not be loaded with no cached one to show.
    std::function<void(const std::string&)> onMenuFailed;
    // The menu could not be fetched and the shortcuts are those of the menu kept from before.
    std::function<void()> onMenuShownFromCache;

    const std::vector<std::string>& shortcutsPaths() const { return shortcutsPaths_; }
    int64_t unreadNotificationsNum() const { return unreadNotificationsNum_; }
    const std::vector<ZVNotification>& notifications() const { return notifications_; }
    const ZVHomeSettingsZodod& homeSettings() const { return settings_; }
    const std::shared_ptr<ZVHomeMenuSource>& menuSource() const { return menu_; }
    const std::shared_ptr<ZVNotificationManager>& manager() const { return manager_; }
    const std::optional<std::string>& currentAppVersion() const { return currentAppVersion_; }

    void handleMenuFailure(const std::string& message);

private:
    std::shared_ptr<ZVHomeMenuSource> menu_;
    // Loads the inbox for the bell's badge.
    std::shared_ptr<ZVNotificationManager> manager_;
    std::shared_ptr<GraphQLVersionsProtocol> versions_;
    ZVHomeSettingsZodod settings_;
    std::optional<std::int64_t> userCode_;
    std::optional<std::string> currentAppVersion_;
    std::vector<std::string> shortcutsPaths_;
    int64_t unreadNotificationsNum_ = 0;
    std::vector<ZVNotification> notifications_;
};

}  // namespace Zadovov
