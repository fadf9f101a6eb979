// BillPaymentStatus.h — the status an installment has, in the status of a bill that the order
// and payment screens share.
#pragma once

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/uikit/BillPaymentStatus.h"

namespace Zadovov::payments {

using Zadovov::BillPaymentStatus;

namespace billPaymentStatus {
using namespace Zadovov::billPaymentStatus;

// The status of an installment: canceled when its order's status code is 2, else expired when
// overdue, else paid when not open, else outstanding. Never normal.
BillPaymentStatus of(const Installment& installment);
}  // namespace billPaymentStatus

}  // namespace Zadovov::payments
