// ZVBusinessStatusType.h — the business status of an order, read from its status code by country,
// the colours the order screens paint it with, and the units of an order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

enum class ZVBusinessStatusType : int {
    undefined = 0,
    captioning = 1,
    canceled = 2,
    separated = 3,
    pending = 4,
    shipped = 5,
    delivered = 6,
    reserved = 7,
    approved = 8,
    cancelledSGI = 11,
    reorder = 12,
};

namespace businessStatus {

int rawValue(ZVBusinessStatusType status);
// The case of a raw value; nothing for 9, 10, negatives and values above 12.
std::optional<ZVBusinessStatusType> fromRawValue(std::int64_t raw);
// The status an order status code stands for in a country (Peru and Malaysia number their
// statuses differently); codes outside 1...12 are `undefined`.
ZVBusinessStatusType fromCode(std::int64_t code, ZVCountryType country);
// The same for an order's status, whose code may be absent (`undefined`).
ZVBusinessStatusType fromOrderStatus(const OrderStatus& status, ZVCountryType country);

// The hexadecimal colour texts of a status, as the screens hold them ("#" optional).
struct Colors {
    std::string_view text;
    std::string_view box;
    std::string_view gradientStart;
    std::string_view gradientEnd;
    bool operator==(const Colors&) const = default;
};
Colors colors(ZVBusinessStatusType status);

}  // namespace businessStatus

// The number of units of an order: the quantities of its items, gifts and cut items added up,
// in decimal without grouping.
std::string orderTotalUnits(const Order& order);

}  // namespace Zadovov
