// ZVNotificationsHistoryViewModel.h — the notification inbox's state: pages of 20 loaded through
// the notification manager and appended (a failed load brings none), one cell view model a row,
// what a tapped notification opens, and the read-marking when the inbox is left.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/ZVNotificationManager.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// One row of the inbox.
class ZVPushNotificationCellViewModel final : public ZVViewModel {
public:
    explicit ZVPushNotificationCellViewModel(ZVNotification notification) : notification(std::move(notification)) {}
    const ZVNotification notification;
    // "dd/MM/yyyy a las h:mma".
    std::string subtitle() const;
};

class ZVNotificationsHistoryViewModel final : public ZVViewModel,
                                              public std::enable_shared_from_this<ZVNotificationsHistoryViewModel> {
public:
    static constexpr int pageSize = 20;
    // Between a row's day and its hour.
    static constexpr std::string_view dateJoint = " a las ";

    // The manager loads over the given client (the shared GraphQL client's without one).
    ZVNotificationsHistoryViewModel(std::shared_ptr<GraphQLNotificationsClientProtocol> client,
                                    std::optional<ZVUser> user, std::vector<ZVNotification> notifications = {});

    // The handler's current page, unless notifications are held: the first page of an empty
    // inbox; once the handler has moved on past the pages held, that later page, appended.
    void loadNotifications();
    // What the last row does while the handler allows it: the handler moves on a page and the
    // next page loads.
    void loadNextPage();
    bool canLoadNextPage() const { return paginatedTableHandler.canFetchNextPage(); }
    bool isLoading() const { return loading_; }
    int currentPage() const { return paginatedTableHandler.currentPage; }

    void markAllAsRead();
    void selectNotification(const sdk::IndexPath& indexPath);
    void selectNotification(std::size_t row) { selectNotification(sdk::IndexPath{0, static_cast<int>(row)}); }
    // Keeps the list, makes one cell view model a notification in the same order, and tells.
    void setNotifications(std::vector<ZVNotification> notifications);

    // "dd/MM/yyyy a las h:mma", the hour in her country's language ("a. m." in Spanish, "am" in
    // Malaysia's English).
    static std::string subtitle(const ZVNotification& notification);

    const std::optional<ZVUser>& user() const { return user_; }
    const std::shared_ptr<GraphQLNotificationsClientProtocol>& graphQLNofiticationsProtocol() const { return client_; }
    const std::shared_ptr<ZVNotificationManager>& manager() const { return manager_; }
    const std::vector<ZVNotification>& notifications() const { return notifications_; }
    const std::optional<std::vector<std::shared_ptr<ZVPushNotificationCellViewModel>>>& dataSource() const { return dataSource_; }

    PaginatedTableHandler paginatedTableHandler{pageSize};

    std::function<void()> onDataSourceChanged;
    std::function<void()> onDebtNotificationSelected;
    std::function<void(const std::string& orderId)> onOrderNotificationSelected;

private:
    ZVNotificationRequestFilter filter() const;

    std::optional<ZVUser> user_;
    std::shared_ptr<GraphQLNotificationsClientProtocol> client_;
    std::shared_ptr<ZVNotificationManager> manager_;
    std::vector<ZVNotification> notifications_;
    std::optional<std::vector<std::shared_ptr<ZVPushNotificationCellViewModel>>> dataSource_;
    // The last page whose notifications are held.
    int loadedPage_ = 1;
    bool loading_ = false;
};

}  // namespace Zadovov
