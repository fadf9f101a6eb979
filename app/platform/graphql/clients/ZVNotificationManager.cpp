// ZVNotificationManager.cpp — one page of the inbox through the notifications client.
#include "platform/graphql/clients/ZVNotificationManager.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

namespace Zadovov {

ZVNotificationManager::ZVNotificationManager(std::shared_ptr<GraphQLNotificationsClientProtocol> client)
    : client_(client ? std::move(client)
                     : std::make_shared<GraphQLNotificationsClient>(VizGraphQLClient::VizGraphQLClient::shared())) {}

void ZVNotificationManager::fetchNotifications(const ZVNotificationRequestFilter& filter, Completion completion) {
    if (onProgressStart) onProgressStart(true);
    notifications_.clear();
    std::weak_ptr<ZVNotificationManager> weak = weak_from_this();
    client_->fetchNotifications(filter, [weak, completion = std::move(completion)](Result<ZVNotificationsPage> result) {
        auto self = weak.lock();
        if (const auto* page = result.successValue()) {
            if (self) {
                self->notifications_ = page->second;
                self->unreadNotificationsNum_ = page->first;
                if (completion) completion(page->first, page->second);
            }
        } else if (completion) {
            completion(std::nullopt, {});
        }
        if (self && self->onProgressStart) self->onProgressStart(false);
    });
}

}  // namespace Zadovov
