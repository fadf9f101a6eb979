// ZVNotificationManager.h — loads the notification inbox through the notifications client: the
// home's unread badge and the inbox's pages both come through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVNotificationManager final : public ZVViewModel, public std::enable_shared_from_this<ZVNotificationManager> {
public:
    using Completion = std::function<void(std::optional<int64_t> unreadCount, std::vector<ZVNotification> notifications)>;

    // Over the given client; without one, a client over the shared GraphQL client.
    explicit ZVNotificationManager(std::shared_ptr<GraphQLNotificationsClientProtocol> client = nullptr);

    // The page of the filter ("userCode", "page", "pageSize"): progress starts, the list empties,
    // then on success the list and the count are kept and handed over; on failure no count and
    // no notification (the client's text is dropped). Progress ends while the manager exists.
    void fetchNotifications(const ZVNotificationRequestFilter& filter, Completion completion);

    const std::shared_ptr<GraphQLNotificationsClientProtocol>& graphQLNofiticationsProtocol() const { return client_; }
    const std::vector<ZVNotification>& notifications() const { return notifications_; }
    int64_t unreadNotificationsNum() const { return unreadNotificationsNum_; }

    std::function<void()> onDataSourceChanged;
    std::function<void(bool started)> onProgressStart;

private:
    std::shared_ptr<GraphQLNotificationsClientProtocol> client_;
    std::vector<ZVNotification> notifications_;
    int64_t unreadNotificationsNum_ = 0;
};

}  // namespace Zadovov
