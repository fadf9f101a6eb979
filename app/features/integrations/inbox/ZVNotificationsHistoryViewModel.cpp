// ZVNotificationsHistoryViewModel.cpp — loading, paging and selecting inbox notifications.
#include "features/integrations/inbox/ZVNotificationsHistoryViewModel.h"

#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

ZVNotificationType notificationType(const ZVNotification& notification) {
    if (notification.type == "debt") return ZVNotificationType::debt;
    if (notification.type == "order") return ZVNotificationType::order;
    if (notification.type == "news") return ZVNotificationType::news;
    return ZVNotificationType::unknown;
}

ZVNotificationsHistoryViewModel::ZVNotificationsHistoryViewModel(std::shared_ptr<GraphQLNotificationsClientProtocol> client,
                                                                 std::optional<ZVUser> user,
                                                                 std::vector<ZVNotification> notifications)
    : client_(std::move(client)), user_(std::move(user)), notifications_(std::move(notifications)) {}

void ZVNotificationsHistoryViewModel::setNotifications(std::vector<ZVNotification> notifications) {
    notifications_ = std::move(notifications);
    if (onDataSourceChanged) onDataSourceChanged();
}

void ZVNotificationsHistoryViewModel::loadNotifications() {
    if (!notifications_.empty() || loading_) return;
    fetch(1);
}

void ZVNotificationsHistoryViewModel::loadNextPage() {
    if (!canLoadNextPage() || notifications_.empty()) return;
    fetch(page_ + 1);
}

void ZVNotificationsHistoryViewModel::fetch(int page) {
    if (!client_) return;
    loading_ = true;
    if (onProgress) onProgress(true);
    ZVNotificationRequestFilter filter;
    if (user_) filter.customProperties.insert_or_assign("userCode", sdk::PropertyValue(std::to_string(user_->code)));
    filter.customProperties.insert_or_assign("page", sdk::PropertyValue(std::int64_t{page}));
    filter.customProperties.insert_or_assign("pageSize", sdk::PropertyValue(std::int64_t{pageSize}));
    std::weak_ptr<ZVNotificationsHistoryViewModel> weak = weak_from_this();
    client_->fetchNotifications(filter, [weak, page](Result<ZVNotificationsPage> result) {
        auto self = weak.lock();
        if (!self) return;
        self->loading_ = false;
        // A failed load counts as a page that brought nothing (the client's text is dropped): the
        // inbox keeps what it holds, shows its empty view when that is nothing, and asks for no
        // further page.
        static const std::vector<ZVNotification> nothing;
        const auto* received = result.successValue();
        const auto& list = received ? received->second : nothing;
        if (received) self->page_ = page;
        if (list.size() < static_cast<std::size_t>(pageSize)) self->finished_ = true;
        auto all = page == 1 ? std::vector<ZVNotification>{} : self->notifications_;
        all.insert(all.end(), list.begin(), list.end());
        if (self->onProgress) self->onProgress(false);
        self->setNotifications(std::move(all));
    });
}

void ZVNotificationsHistoryViewModel::markAllAsRead() {
    if (!user_ || !client_) return;
    client_->readNotifications(std::to_string(user_->code));
}

void ZVNotificationsHistoryViewModel::selectNotification(std::size_t row) {
    if (row >= notifications_.size()) return;
    const auto notification = notifications_[row];
    ZVAnalyticsCoordinator::shared().sendEvent("Notifications", "View", notification.body);
    switch (notificationType(notification)) {
        case ZVNotificationType::debt:
            if (onDebtNotificationSelected) onDebtNotificationSelected();
            return;
        case ZVNotificationType::order: {
            const auto value = notification.data.find("value");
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
