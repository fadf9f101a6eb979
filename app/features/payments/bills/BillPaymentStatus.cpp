// BillPaymentStatus.cpp — the status of an installment.
#include "features/payments/bills/BillPaymentStatus.h"

namespace Zadovov::payments::billPaymentStatus {

// The first match wins, so an overdue installment of an order with code 2 is canceled and not
// expired; a missing code just moves on to the next test.
BillPaymentStatus of(const Installment& installment) {
    if (installment.orderStatus.code && *installment.orderStatus.code == 2) return BillPaymentStatus::canceled;
    if (installment.isOverdue) return BillPaymentStatus::expired;
    if (!installment.isOpen) return BillPaymentStatus::paid;
    return BillPaymentStatus::outstanding;
}

}  // namespace Zadovov::payments::billPaymentStatus
