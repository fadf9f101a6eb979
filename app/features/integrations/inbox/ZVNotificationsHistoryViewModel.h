// ZVNotificationsHistoryViewModel.h — the notification inbox's state: pages of 20 loaded from
// the gateway and appended (a failed load brings none), the row texts, what a tapped
// notification opens, and the read-marking when the inbox is left.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

enum class ZVNotificationType { debt, order, news, unknown };
// "debt", "order" and "news"; any other text is unknown.
ZVNotificationType notificationType(const ZVNotification& notification);

class ZVNotificationsHistoryViewModel final : public ZVViewModel,
                                              public std::enable_shared_from_this<ZVNotificationsHistoryViewModel> {
public:
    static constexpr int pageSize = 20;
    // Between a row's day and its hour.
    static constexpr std::string_view dateJoint = " a las ";

    ZVNotificationsHistoryViewModel(std::shared_ptr<GraphQLNotificationsClientProtocol> client,
                                    std::optional<ZVUser> user, std::vector<ZVNotification> notifications = {});

    // The first page, unless notifications are already held.
    void loadNotifications();
    // The next page, appended, while the pages are not finished and no load runs. A page that
    // fails, or brings fewer than 20, finishes the pages.
    void loadNextPage();
    bool canLoadNextPage() const { return !finished_ && !loading_; }
    bool isLoading() const { return loading_; }
    int currentPage() const { return page_; }

    void markAllAsRead();
    void selectNotification(std::size_t row);
    void setNotifications(std::vector<ZVNotification> notifications);

    // "dd/MM/yyyy a las h:mma", the hour in her country's language ("a. m." in Spanish, "am" in
    // Malaysia's English).
    static std::string subtitle(const ZVNotification& notification);

    const std::vector<ZVNotification>& notifications() const { return notifications_; }

    std::function<void()> onDataSourceChanged;
    std::function<void(bool loading)> onProgress;
    std::function<void()> onDebtNotificationSelected;
    std::function<void(const std::string& orderId)> onOrderNotificationSelected;

private:
    void fetch(int page);

    std::shared_ptr<GraphQLNotificationsClientProtocol> client_;
    std::optional<ZVUser> user_;
    std::vector<ZVNotification> notifications_;
    int page_ = 1;
    bool finished_ = false;
    bool loading_ = false;
};

}  // namespace Zadovov
