// ZVPushNotification.h — the records of a received push: its type and status, the in-memory
// record, the stored entity's name and attributes, and the builder of a record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

namespace Zadovov {

enum class ZVPushNotificationType { none, openApp, url, dial };
std::string_view rawValue(ZVPushNotificationType type);
std::optional<ZVPushNotificationType> pushNotificationTypeFromRawValue(std::string_view raw);

enum class ZVPushNotificationStatus { undetermined = 0, read = 1 };
int rawValue(ZVPushNotificationStatus status);
std::optional<ZVPushNotificationStatus> pushNotificationStatusFromRawValue(std::int64_t raw);

struct ZVPushNotification {
    std::string pushId;
    std::optional<std::int64_t> userCode;
    std::optional<std::string> title;
    std::optional<std::string> body;
    std::optional<std::string> url;
    std::optional<sdk::Date> date;
    ZVPushNotificationStatus status = ZVPushNotificationStatus::undetermined;
    ZVPushNotificationType type = ZVPushNotificationType::none;
};

// The stored entity of received pushes; the application observes it and never writes it.
struct CDPush {
    static constexpr std::string_view entityName = "CDPush";
    static constexpr std::string_view pushId = "pushId";
    static constexpr std::string_view title = "title";
    static constexpr std::string_view userCode = "userCode";
    static constexpr std::string_view url = "url";
    static constexpr std::string_view pushDate = "pushDate";
    static constexpr std::string_view body = "body";
    static constexpr std::string_view status = "status";
    static constexpr std::string_view type = "type";
};

struct ZVPushNotificationBuilder {
    std::optional<std::int64_t> userCode;
    std::optional<sdk::PropertyDictionary> userInfo;
};

}  // namespace Zadovov
