// GraphQLNotificationsClient.h — one page of the notification inbox with its unread count, and
// marking the inbox as read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

// What a notification is about: a bill to pay, an order ("value" of its data is the order's
// number), information only, or any other type text.
enum class ZVNotificationType { debt, order, news, unknown };
namespace notificationType {
// "debt", "order", "news", "unknown".
std::string_view rawValue(ZVNotificationType type);
// The raw values "debt", "order" and "news"; any other text, or none, is unknown.
ZVNotificationType fromText(std::optional<std::string_view> text);
}  // namespace notificationType

// One inbox notification, built from a record of the answer.
struct ZVNotification {
    std::string key;  // a fresh identifier
    std::string body;
    nlohmann::json data = nlohmann::json::object();
    bool didUserRead = false;
    sdk::Date date;
    ZVNotificationType type = ZVNotificationType::unknown;

    // "body", "data", "didUserRead" and "timestamp" (seconds since 1970) of the record; the
    // type is the "type" text inside "data".
    static ZVNotification fromRecord(const nlohmann::json& record);
};

// One option of a list filter: the text shown, the code sent for it, and whether it is chosen.
struct ZVFilterOption {
    std::string name;
    std::optional<std::string> code;
    bool isSelected = false;
};
// One filter of a list screen with its options.
struct ZVNotificationFilter {
    std::string name;
    std::vector<ZVFilterOption> options;
};

// What a list screen hands its requests: the custom properties of its request filter
// ("userCode" text, "number" text, "page" and "pageSize" integers), its filters, and the
// parameter texts its request strategy answers ("open", "overdue").
struct ZVNotificationRequestFilter {
    std::map<std::string, sdk::PropertyValue> customProperties;
    std::vector<ZVNotificationFilter> filters;
    std::map<std::string, std::string> parameters;
    std::optional<std::string> text(const std::string& key) const;
    std::optional<int64_t> integer(const std::string& key) const;
};

using ZVNotificationsPage = std::pair<int64_t, std::vector<ZVNotification>>;

class GraphQLNotificationsClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchNotifications(const ZVNotificationRequestFilter& requestFilter,
                                    std::function<void(Result<ZVNotificationsPage>)> completion) = 0;
    virtual void readNotifications(const std::string& userId) = 0;
};

class GraphQLNotificationsClient final : public GraphQLClientBase, public GraphQLNotificationsClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // A page whose list is missing or malformed holds no notification.
    void fetchNotifications(const ZVNotificationRequestFilter& requestFilter,
                            std::function<void(Result<ZVNotificationsPage>)> completion) override;
    void readNotifications(const std::string& userId) override;
};

}  // namespace Zadovov
