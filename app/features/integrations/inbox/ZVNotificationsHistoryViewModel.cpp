// ZVNotificationsHistoryViewModel.cpp — loading, paging and selecting inbox notifications.
#include "features/integrations/inbox/ZVNotificationsHistoryViewModel.h"

#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Keeps the inbox list and turns it into rows. A load asks the manager for the handler's current
// page, joins the answer to the rows held and passes the result through setNotifications, which
// rebuilds the rows and then calls the listener. The loading flag, the last loaded page and the
// paging handler together decide whether a request goes out. Selection looks up the list by row
// number, so list and rows have to stay in the same order.
std::string ZVPushNotificationCellViewModel::subtitle() const { return ZVNotificationsHistoryViewModel::subtitle(notification); }

ZVNotificationsHistoryViewModel::ZVNotificationsHistoryViewModel(std::shared_ptr<GraphQLNotificationsClientProtocol> client,
                                                                 std::optional<ZVUser> user,
                                                                 std::vector<ZVNotification> notifications)
    : user_(std::move(user)),
      manager_(std::make_shared<ZVNotificationManager>(client)),
      notifications_(std::move(notifications)) {
    // Read back from the manager instead of the argument, so read-marking goes through the client
    // the manager holds, also when none was passed in.
    client_ = manager_->graphQLNofiticationsProtocol();
    // No listener can be set yet, so this only builds the rows; dataSource_ holds a value from
    // here on, if only an empty list.
    setNotifications(notifications_);
}

void ZVNotificationsHistoryViewModel::setNotifications(std::vector<ZVNotification> notifications) {
    notifications_ = std::move(notifications);
    std::vector<std::shared_ptr<ZVPushNotificationCellViewModel>> rows;
    rows.reserve(notifications_.size());
    for (const auto& notification : notifications_) rows.push_back(std::make_shared<ZVPushNotificationCellViewModel>(notification));
    dataSource_ = std::move(rows);
    // Told last, so a listener that reads the list or the rows finds both already replaced.
    if (onDataSourceChanged) onDataSourceChanged();
}

ZVNotificationRequestFilter ZVNotificationsHistoryViewModel::filter() const {
    ZVNotificationRequestFilter filter;
    if (user_) filter.customProperties.insert_or_assign("userCode", sdk::PropertyValue(std::to_string(user_->code)));
    filter.customProperties.insert_or_assign("page", sdk::PropertyValue(std::int64_t{paginatedTableHandler.currentPage}));
    filter.customProperties.insert_or_assign("pageSize", sdk::PropertyValue(std::int64_t{paginatedTableHandler.pageSize}));
    return filter;
}

void ZVNotificationsHistoryViewModel::loadNotifications() {
    // Held notifications are not loaded again; only a page past them, once the handler moved on.
    const bool laterPage = !notifications_.empty();
    // With page 1 held and the handler still on 1, 1 <= 1 stops the call; after the handler moves
    // to 2 it goes through. An empty inbox may ask again at any time.
    if (loading_ || (laterPage && paginatedTableHandler.currentPage <= loadedPage_)) return;
    loading_ = true;
    const int page = paginatedTableHandler.currentPage;
    // A pending request does not keep the model alive. The model must be owned by a shared_ptr, or
    // the lock below fails and the answer is dropped.
    std::weak_ptr<ZVNotificationsHistoryViewModel> weak = weak_from_this();
    manager_->fetchNotifications(filter(), [weak, page, laterPage](std::optional<int64_t> count, std::vector<ZVNotification> list) {
        auto self = weak.lock();
        if (!self) return;
        self->loading_ = false;
        // A failed load brings nothing: a first page shows the empty view; a later one keeps the
        // rows held and ends the paging, so no page is asked for again and again.
        if (!count) self->paginatedTableHandler.finish();
        // A page of 19 ends the paging, one of 20 does not, so a total of exactly 40 takes a
        // third, empty answer to end it.
        if (list.size() < static_cast<std::size_t>(pageSize)) self->paginatedTableHandler.finish();
        if (count) {
            self->loadedPage_ = page;
            self->paginatedTableHandler.pageDidLoad();
        }
        auto all = laterPage ? self->notifications_ : std::vector<ZVNotification>{};
        all.insert(all.end(), list.begin(), list.end());
        // Runs after a failure too, so the listener hears of it even when no row changed.
        self->setNotifications(std::move(all));
    });
}

void ZVNotificationsHistoryViewModel::loadNextPage() {
    // With nothing held, moving the handler on would skip the page that was never loaded.
    if (!canLoadNextPage() || notifications_.empty()) return;
    paginatedTableHandler.nextPage();
    loadNotifications();
}

void ZVNotificationsHistoryViewModel::markAllAsRead() {
    if (!user_ || !client_) return;
    client_->readNotifications(std::to_string(user_->code));
}

void ZVNotificationsHistoryViewModel::selectNotification(const sdk::IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= notifications_.size()) return;
    // A copy, since a callback below may replace the list.
    const auto notification = notifications_[static_cast<std::size_t>(indexPath.row)];
    ZVAnalyticsCoordinator::shared().sendEvent("Notifications", "View", notification.body);
    switch (notification.type) {
        case ZVNotificationType::debt:
            if (onDebtNotificationSelected) onDebtNotificationSelected();
            return;
        case ZVNotificationType::order: {
            const auto value = notification.data.find("value");
            // Only a JSON integer opens an order: 4512 is passed on as "4512", while the same
            // digits sent as text open nothing.
            if (value == notification.data.end() || !value->is_number_integer()) return;
            if (onOrderNotificationSelected) onOrderNotificationSelected(std::to_string(value->get<std::int64_t>()));
            return;
        }
        case ZVNotificationType::news:
        case ZVNotificationType::unknown: return;
    }
}

std::string ZVNotificationsHistoryViewModel::subtitle(const ZVNotification& notification) {
    auto& helper = DateHelper::shared();
    // The joint is the Spanish one in every country; the hour reads in her country's language.
    return helper.shortDateFormatter().string(notification.date) + std::string(dateJoint) +
           inCountryLanguage(helper.hourFormatter()).string(notification.date);
}

}  // namespace Zadovov
