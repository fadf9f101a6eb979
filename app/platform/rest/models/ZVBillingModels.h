// ZVBillingModels.h — a consultant's bills, debt notifications and credit data, and the
// requests for them with their parameter dictionaries.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/rest/models/ZVBillingCreditData.h"
#include "platform/rest/models/ZVModelBase.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// One bill of an order: codes, dates and amounts are text, only `open` and `overdue` numbers.
struct ZVDolmModelBillPayment : ZVModelBase {
    std::optional<std::string> number, orderingNumber, representativeCode;
    std::optional<ZVNumber> open, overdue;
    std::optional<std::string> issueDate, dueDate, originalValue, openBalance, currentOpenBalance, paymentType,
        paymentPlanCode, paymentPlanName, overdueDays;
    static const ZVFieldTable<ZVDolmModelBillPayment>& fieldTable();
};

struct ZVDolmModelBillPaymentRequest : ZVModelBase {
    std::shared_ptr<ZVUser> user;
    std::optional<std::string> orderingNumber;
    // "representativeCode" (the user's code, 0 without user), "sortOptions" "number desc",
    // "orderingNumber" ("" when absent).
    ZVJson parameters() const;
    static const ZVFieldTable<ZVDolmModelBillPaymentRequest>& fieldTable();
};

// The request for a page of bills; the payments feature's list filter rides along as its
// values (code only).
struct ZVDolmModelBillPaymentsRequest : ZVModelBase {
    std::optional<ZVJson> filter;
    static const ZVFieldTable<ZVDolmModelBillPaymentsRequest>& fieldTable();
};

struct ZVDolmModelDebtNotification : ZVModelBase {
    std::optional<ZVNumber> number, orderingNumber, representativeCode, open, overdue;
    std::optional<sdk::Date> issueDate, dueDate;
    std::optional<ZVNumber> originalValue, openBalance, currentOpenBalance, paymentType, paymentPlanCode;
    std::optional<std::string> paymentPlanName;
    std::optional<ZVNumber> overdueDays;
    static const ZVFieldTable<ZVDolmModelDebtNotification>& fieldTable();
};

struct ZVDolmModelDebtNotificationRequest : ZVModelBase {
    std::optional<std::int64_t> representativeCode;  // code only
    // {"representativeCode": n} when present, else empty.
    ZVJson parameters() const;
    static const ZVFieldTable<ZVDolmModelDebtNotificationRequest>& fieldTable();
};


}  // namespace Zadovov
