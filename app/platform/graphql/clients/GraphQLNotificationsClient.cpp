// GraphQLNotificationsClient.cpp — "GetNotifications" into inbox notifications, "ReadNotifications".
#include "platform/graphql/clients/GraphQLNotificationsClient.h"

#include <cstdio>
#include <mutex>
#include <random>

#include "platform/graphql/catalogue/MenuNotificationOperations.h"
#include "platform/graphql/clients/GraphQLCycleClient.h"

namespace Zadovov {
namespace {

std::string newIdentifier() {
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    const uint64_t a = generator(), b = generator();
    char text[37];
    std::snprintf(text, sizeof text, "%08X-%04X-4%03X-%04X-%012llX", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFF),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3FFF)),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
    return text;
}

}  // namespace

ZVNotification ZVNotification::fromRecord(const nlohmann::json& record) {
    ZVNotification n;
    n.key = newIdentifier();
    n.body = answer::text(record, "body").value_or("");
    if (const auto* data = answer::object(record, "data")) n.data = *data;
    n.didUserRead = answer::flag(record, "didUserRead").value_or(false);
    n.date = sdk::Date{answer::number(record, "timestamp").value_or(0)};
    const auto type = answer::text(n.data, "type");
    n.type = notificationType::fromText(type ? std::optional<std::string_view>(*type) : std::nullopt);
    return n;
}

namespace notificationType {
std::string_view rawValue(ZVNotificationType type) {
    switch (type) {
        case ZVNotificationType::debt: return "debt";
        case ZVNotificationType::order: return "order";
        case ZVNotificationType::news: return "news";
        case ZVNotificationType::unknown: break;
    }
    return "unknown";
}

ZVNotificationType fromText(std::optional<std::string_view> text) {
    if (!text) return ZVNotificationType::unknown;
    if (*text == "debt") return ZVNotificationType::debt;
    if (*text == "order") return ZVNotificationType::order;
    if (*text == "news") return ZVNotificationType::news;
    return ZVNotificationType::unknown;
}
}  // namespace notificationType

std::optional<std::string> ZVNotificationRequestFilter::text(const std::string& key) const {
    auto it = customProperties.find(key);
    if (it == customProperties.end() || !it->second.string()) return std::nullopt;
    return *it->second.string();
}

std::optional<int64_t> ZVNotificationRequestFilter::integer(const std::string& key) const {
    auto it = customProperties.find(key);
    if (it == customProperties.end() || it->second.kind() != sdk::PropertyValue::Kind::integer) return std::nullopt;
    return it->second.integerValue();
}

void GraphQLNotificationsClient::fetchNotifications(const ZVNotificationRequestFilter& requestFilter,
                                                    std::function<void(Result<ZVNotificationsPage>)> completion) {
    const auto userId = requestFilter.text("userCode");
    const auto page = requestFilter.integer("page");
    const auto pageSize = requestFilter.integer("pageSize");
    GraphQLFailure failure{"GraphQL-Notifications", nlohmann::json::object(), "menssage"};
    if (userId) failure.context["userId"] = *userId;
    if (page) failure.context["page"] = *page;
    if (pageSize) failure.context["pageSize"] = *pageSize;
    client()->fetch(GetNotificationsQuery(userId.value_or(""), page, pageSize),
                    answerHandler<GetNotificationsQuery::Data, ZVNotificationsPage>(
                        std::move(completion), std::move(failure),
                        [](const nlohmann::json& data) -> std::optional<ZVNotificationsPage> {
                            const auto* inbox = answer::object(data, "notifications");
                            if (!inbox) return std::nullopt;
                            const auto unread = answer::text(*inbox, "unreadNotificationsNum");
                            const auto count = unread ? parseDecimalInteger(*unread) : std::nullopt;
                            std::vector<ZVNotification> notifications;
                            // Only records become notifications: a missing list, or an element
                            // that is no record, adds none, so her inbox never shows a blank
                            // notification of 1970 nor loses its real ones to one null element.
                            if (const auto* list = answer::list(*inbox, "notifications")) {
                                for (const auto& record : *list) {
                                    if (record.is_object()) notifications.push_back(ZVNotification::fromRecord(record));
                                }
                            }
                            return ZVNotificationsPage{count.value_or(0), std::move(notifications)};
                        }));
}

void GraphQLNotificationsClient::readNotifications(const std::string& userId) {
    client()->perform(ReadNotificationsMutation(userId, true),
                      answerHandler<ReadNotificationsMutation::Data, Nothing>(
                          [](Result<Nothing>) {}, {"GraphQL-EditNotifications", {{"userId", userId}}, ""},
                          [](const nlohmann::json&) { return std::optional<Nothing>(Nothing{}); },
                          [] { return Result<Nothing>::success({}); }));
}

}  // namespace Zadovov
