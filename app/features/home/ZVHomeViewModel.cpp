// ZVHomeViewModel.cpp — loading the home's menu paths, notification count and version check.
#include "features/home/ZVHomeViewModel.h"

#include <cctype>

#include <sdk/foundation/UserDefaults.h>

namespace Zadovov {

// Loads the home's data through the services it is given and publishes it through optional
// callbacks, next to the text comparison that tells whether the running version is behind the
// recommended one. The menu, notification and version requests do not depend on each other and can
// be started in any order. Each hands its service a closure with a weak reference, so the view
// model must be owned by a shared_ptr, and an answer that arrives after it is gone stores nothing.
// New values are stored before the callback is raised, so a listener can read them back from the
// accessors.
int compareNumerically(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Leading zeros are dropped from both runs but one digit is kept, so "007" equals "7"
            // and "000" still compares as "0".
            auto ra = a.substr(i, ei - i), rb = b.substr(j, ej - j);
            while (ra.size() > 1 && ra.front() == '0') ra.remove_prefix(1);
            while (rb.size() > 1 && rb.front() == '0') rb.remove_prefix(1);
            // Without leading zeros the longer run is the larger number, so no conversion is
            // needed and a very long run cannot overflow. For "2.9" and "2.10" the runs are "9"
            // and "10", one digit against two, which gives -1.
            if (ra.size() != rb.size()) return ra.size() < rb.size() ? -1 : 1;
            if (const int c = ra.compare(rb); c != 0) return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i == a.size() && j == b.size()) return 0;
    // All compared parts were equal, so the text with something left over is the greater: "1.2"
    // comes before "1.2.0".
    return i == a.size() ? -1 : 1;
}

// The notification manager exists only when a notifications client is given. Without one manager_
// stays null and loadNotifications returns at once.
ZVHomeViewModel::ZVHomeViewModel(std::shared_ptr<ZVHomeMenuSource> menu,
                                 std::shared_ptr<GraphQLNotificationsClientProtocol> notifications,
                                 std::shared_ptr<GraphQLVersionsProtocol> versions, ZVHomeSettingsZodod settings,
                                 std::optional<std::int64_t> userCode, std::optional<std::string> currentAppVersion)
    : menu_(std::move(menu)),
      manager_(notifications ? std::make_shared<ZVNotificationManager>(std::move(notifications)) : nullptr),
      versions_(std::move(versions)),
      settings_(settings),
      userCode_(userCode),
      currentAppVersion_(std::move(currentAppVersion)) {}

void ZVHomeViewModel::loadMenu() {
    if (!menu_) return;
    std::weak_ptr<ZVHomeViewModel> weak = weak_from_this();
    menu_->loadShortcutPaths([weak](Result<std::vector<std::string>> result) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* paths = result.successValue()) {
            self->shortcutsPaths_ = *paths;
            if (self->didSetShortcutPaths) self->didSetShortcutPaths();
            // A successful answer can still hold the cached menu's paths, so the source is asked
            // after the paths are published.
            if (self->menu_->isShowingCachedMenu() && self->onMenuShownFromCache) self->onMenuShownFromCache();
            return;
        }
        self->handleMenuFailure(*result.errorMessage());
    });
}

void ZVHomeViewModel::handleMenuFailure(const std::string& message) {
    // With a cached menu the strip keeps what it shows and the screen says it is the kept one;
    // without one the screen says so and offers to try again instead of staying empty.
    if (menu_ && menu_->hasMenu()) {
        if (onMenuShownFromCache) onMenuShownFromCache();
        return;
    }
    if (onMenuFailed) onMenuFailed(message);
}

void ZVHomeViewModel::loadNotifications() {
    if (!settings_.loadNotifications || !manager_) return;
    ZVNotificationRequestFilter filter;
    if (userCode_) filter.customProperties["userCode"] = sdk::PropertyValue(std::to_string(*userCode_));
    std::weak_ptr<ZVHomeViewModel> weak = weak_from_this();
    manager_->fetchNotifications(filter, [weak](std::optional<int64_t> count, std::vector<ZVNotification> list) {
        auto self = weak.lock();
        if (!self) return;
        // A failed request shows an empty inbox, never a stale count.
        self->notifications_ = std::move(list);
        self->unreadNotificationsNum_ = count.value_or(0);
        if (self->onUnreadNotificationsDidLoad) self->onUnreadNotificationsDidLoad(self->unreadNotificationsNum_);
    });
}

void ZVHomeViewModel::checkAppVersion(std::function<void(bool)> completion) {
    auto& defaults = sdk::UserDefaults::standard();
    if (!defaults.boolean(shouldVerifyAppVersionKey)) return;
    if (!versions_) {
        if (completion) completion(false);
        return;
    }
    std::weak_ptr<ZVHomeViewModel> weak = weak_from_this();
    versions_->fetchVersions([weak, completion = std::move(completion)](Result<ZVVersionsRecord> result) {
        auto self = weak.lock();
        const auto* versions = result.successValue();
        if (!self || !versions) {
            if (completion) completion(false);
            return;
        }
        // No alert is due when either version is unknown. With "4.9.1" running and "4.10.0"
        // recommended, 9 is below 10 and show becomes true.
        const bool show = !versions->recommended.empty() && self->currentAppVersion_ &&
                          compareNumerically(*self->currentAppVersion_, versions->recommended) < 0;
        // The flag is lowered only once a versions record has arrived, so a failed fetch leaves
        // the check pending for the next call.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(false), shouldVerifyAppVersionKey);
        if (completion) completion(show);
    });
}

}  // namespace Zadovov
