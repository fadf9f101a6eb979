// ZVBillingCreditData.h — a consultant's credit with the commercial back end.
#pragma once

#include <optional>

#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

// Carries six amounts, each optional, so that a missing amount stays distinct from zero. A record
// starts empty or takes all six values at once in its constructor. Those parameters share one
// type, so swapped arguments compile unnoticed; keep them in the order in which the members are
// declared.
struct ZVDolmModelCreditData : ZVModelBase {
    std::optional<ZVNumber> limit, allocatedToBill, allocatedToExpire, allocatedOverdue, availableBalance, orderMinimum;

    ZVDolmModelCreditData() = default;
    ZVDolmModelCreditData(std::optional<ZVNumber> limit, std::optional<ZVNumber> allocatedToBill,
                          std::optional<ZVNumber> allocatedToExpire, std::optional<ZVNumber> allocatedOverdue,
                          std::optional<ZVNumber> availableBalance, std::optional<ZVNumber> orderMinimum)
        : limit(std::move(limit)), allocatedToBill(std::move(allocatedToBill)),
          allocatedToExpire(std::move(allocatedToExpire)), allocatedOverdue(std::move(allocatedOverdue)),
          availableBalance(std::move(availableBalance)), orderMinimum(std::move(orderMinimum)) {}
    static const ZVFieldTable<ZVDolmModelCreditData>& fieldTable();
};

}  // namespace Zadovov
