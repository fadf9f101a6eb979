// ZVPushNotification.cpp — raw values of a received push's type and status.
#include "features/integrations/push/ZVPushNotification.h"

#include <array>
#include <utility>

namespace Zadovov {

namespace {
// Keeps each push type beside its text in one table that is searched in both directions, so the
// two conversions cannot disagree; the status goes through its integer value instead.
constexpr std::array<std::pair<ZVPushNotificationType, std::string_view>, 4> kTypes{{
    {ZVPushNotificationType::none, "none"},
    {ZVPushNotificationType::openApp, "openApp"},
    {ZVPushNotificationType::url, "url"},
    {ZVPushNotificationType::dial, "dial"},
}};
}  // namespace

std::string_view rawValue(ZVPushNotificationType type) {
    for (const auto& [t, raw] : kTypes)
        if (t == type) return raw;
    return "none";
}

std::optional<ZVPushNotificationType> pushNotificationTypeFromRawValue(std::string_view raw) {
    // The match is exact and case-sensitive: "url" gives the url type, "URL" gives nullopt.
    for (const auto& [t, r] : kTypes)
        if (r == raw) return t;
    return std::nullopt;
}

int rawValue(ZVPushNotificationStatus status) { return static_cast<int>(status); }

// Compares the full 64-bit value before any narrowing, so 2, -1 or 4294967296 gives nullopt.
std::optional<ZVPushNotificationStatus> pushNotificationStatusFromRawValue(std::int64_t raw) {
    if (raw == 0) return ZVPushNotificationStatus::undetermined;
    if (raw == 1) return ZVPushNotificationStatus::read;
    return std::nullopt;
}

}  // namespace Zadovov
