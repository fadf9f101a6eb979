// ZVBillingModels.cpp — field tables and parameter dictionaries of the billing records.
#include "platform/rest/models/ZVBillingModels.h"

// Gives each billing record a table that pairs a member's name as text with a pointer to that
// member, for use by the shared model code. ZV_FIELD takes the text from the member's own name, so
// renaming a member also renames its key. Each table is a function-local static, built on the
// first call and returned by reference from then on. Two of the requests also build a parameter
// dictionary by hand, apart from their tables.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {

const ZVFieldTable<ZVDolmModelBillPayment>& ZVDolmModelBillPayment::fieldTable() {
    using R = ZVDolmModelBillPayment;
    static const ZVFieldTable<R> table{
        ZV_FIELD(R, number),          ZV_FIELD(R, orderingNumber),  ZV_FIELD(R, representativeCode),
        ZV_FIELD(R, open),            ZV_FIELD(R, overdue),         ZV_FIELD(R, issueDate),
        ZV_FIELD(R, dueDate),         ZV_FIELD(R, originalValue),   ZV_FIELD(R, openBalance),
        ZV_FIELD(R, currentOpenBalance), ZV_FIELD(R, paymentType),  ZV_FIELD(R, paymentPlanCode),
        ZV_FIELD(R, paymentPlanName), ZV_FIELD(R, overdueDays)};
    return table;
}

// Absent values are replaced and not left out, so the three keys are there in every case, unlike
// in the debt notification request below, which drops its key.
ZVJson ZVDolmModelBillPaymentRequest::parameters() const {
    return ZVJson{{"representativeCode", user ? user->code : 0},
                  {"sortOptions", "number desc"},
                  {"orderingNumber", orderingNumber.value_or("")}};
}

const ZVFieldTable<ZVDolmModelBillPaymentRequest>& ZVDolmModelBillPaymentRequest::fieldTable() {
    using R = ZVDolmModelBillPaymentRequest;
    static const ZVFieldTable<R> table{ZV_FIELD(R, user), ZV_FIELD(R, orderingNumber)};
    return table;
}

const ZVFieldTable<ZVDolmModelBillPaymentsRequest>& ZVDolmModelBillPaymentsRequest::fieldTable() {
    using R = ZVDolmModelBillPaymentsRequest;
    // The key is written by hand here, apart from the member's name. The filter is JSON already,
    // so the function passes it on unchanged, an absent one as absent.
    static const ZVFieldTable<R> table{codeOnlyField<R>(
        "filter", &R::filter, [](const std::optional<ZVJson>& f) { return f; })};
    return table;
}

const ZVFieldTable<ZVDolmModelDebtNotification>& ZVDolmModelDebtNotification::fieldTable() {
    using R = ZVDolmModelDebtNotification;
    // Same keys as in the bill table, but not the same types: overdueDays, for one, is text in a
    // bill and a number here.
    static const ZVFieldTable<R> table{
        ZV_FIELD(R, number),          ZV_FIELD(R, orderingNumber),  ZV_FIELD(R, representativeCode),
        ZV_FIELD(R, open),            ZV_FIELD(R, overdue),         ZV_FIELD(R, issueDate),
        ZV_FIELD(R, dueDate),         ZV_FIELD(R, originalValue),   ZV_FIELD(R, openBalance),
        ZV_FIELD(R, currentOpenBalance), ZV_FIELD(R, paymentType),  ZV_FIELD(R, paymentPlanCode),
        ZV_FIELD(R, paymentPlanName), ZV_FIELD(R, overdueDays)};
    return table;
}

ZVJson ZVDolmModelDebtNotificationRequest::parameters() const {
    // Starting from an object keeps the result a dictionary even when no code is present.
    ZVJson out = ZVJson::object();
    if (representativeCode) out["representativeCode"] = *representativeCode;
    return out;
}

const ZVFieldTable<ZVDolmModelDebtNotificationRequest>& ZVDolmModelDebtNotificationRequest::fieldTable() {
    using R = ZVDolmModelDebtNotificationRequest;
    static const ZVFieldTable<R> table{ZV_FIELD(R, representativeCode)};
    return table;
}

const ZVFieldTable<ZVDolmModelCreditData>& ZVDolmModelCreditData::fieldTable() {
    using R = ZVDolmModelCreditData;
    static const ZVFieldTable<R> table{ZV_FIELD(R, limit),           ZV_FIELD(R, allocatedToBill),
                                       ZV_FIELD(R, allocatedToExpire), ZV_FIELD(R, allocatedOverdue),
                                       ZV_FIELD(R, availableBalance), ZV_FIELD(R, orderMinimum)};
    return table;
}

}  // namespace Zadovov
