// ZVBusinessStatusType.cpp — status tables by country, status colours and order units.
#include "features/orders/ZVBusinessStatusType.h"

#include <array>

namespace Zadovov::businessStatus {

using S = ZVBusinessStatusType;

// Translates integers into order statuses in two separate ways: by the enum's own values, and by
// order status codes whose meaning depends on the country. An order's status goes through
// fromOrderStatus to fromCode, which reads one of two twelve-entry tables, and the result can be
// handed to colors. Nothing here keeps state, and a code with no meaning ends as undefined rather
// than as an error. The unit total at the end does not depend on the status.
int rawValue(ZVBusinessStatusType status) { return static_cast<int>(status); }

std::optional<ZVBusinessStatusType> fromRawValue(std::int64_t raw) {
    switch (raw) {
        case 0: return S::undefined;
        case 1: return S::captioning;
        case 2: return S::canceled;
        case 3: return S::separated;
        case 4: return S::pending;
        case 5: return S::shipped;
        case 6: return S::delivered;
        case 7: return S::reserved;
        case 8: return S::approved;
        case 11: return S::cancelledSGI;
        case 12: return S::reorder;
        default: return std::nullopt;
    }
}

ZVBusinessStatusType fromCode(std::int64_t code, ZVCountryType country) {
    // The table lookup below does no checking of its own, so this range test is what keeps its
    // index within 0 to 11.
    if (code < 1 || code > 12) return S::undefined;
    static constexpr std::array<S, 12> peruMalaysia{S::approved, S::undefined, S::approved, S::separated,
                                                    S::reserved, S::shipped,   S::delivered, S::pending,
                                                    S::undefined, S::canceled, S::cancelledSGI, S::reorder};
    static constexpr std::array<S, 12> others{S::captioning, S::canceled, S::separated, S::pending,
                                              S::shipped,    S::delivered, S::reserved, S::approved,
                                              S::undefined,  S::undefined, S::cancelledSGI, S::reorder};
    const bool alternate = country == ZVCountryType::peru || country == ZVCountryType::malaysia;
    // Codes start at 1 and the tables at 0. Code 4 reads entry 3, which is separated for Peru and
    // Malaysia but pending elsewhere.
    return (alternate ? peruMalaysia : others)[static_cast<std::size_t>(code - 1)];
}

ZVBusinessStatusType fromOrderStatus(const OrderStatus& status, ZVCountryType country) {
    return status.code ? fromCode(*status.code, country) : S::undefined;
}

Colors colors(ZVBusinessStatusType status) {
    switch (status) {
        case S::canceled:
        case S::cancelledSGI: return {"#e74627", "#ffbfb3", "#f04f23", "#f58230"};
        case S::delivered: return {"8cc760", "ecffc6", "#8EBE2F", "#86DDD4"};
        default: return {"#fcc433", "fff3cd", "#F3971F", "#fcc433"};
    }
}

}  // namespace Zadovov::businessStatus

namespace Zadovov {

std::string orderTotalUnits(const Order& order) {
    // An order with no items, gifts or cut items gives "0", not an empty text.
    std::int64_t total = 0;
    for (const auto& item : order.items) total += item.quantity;
    for (const auto& gift : order.gifts) total += gift.quantity;
    for (const auto& cut : order.cutItems) total += cut.quantity;
    return std::to_string(total);
}

}  // namespace Zadovov
