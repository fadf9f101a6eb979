// BillPaymentStatus.h — the status of one bill as the payment screens show it: its label text,
// its colours and, for settled bills, its description; and the status an installment has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Color.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"

namespace Zadovov::payments {

enum class BillPaymentStatus { expired, outstanding, paid, normal, canceled };

namespace billPaymentStatus {
// The text keys and hexadecimal colours of each status.
std::string_view titleKeyName(BillPaymentStatus status);
std::optional<std::string_view> descriptionKeyName(BillPaymentStatus status);
std::optional<std::string_view> textColorHex(BillPaymentStatus status);        // none: system black
std::optional<std::string_view> backgroundColorHex(BillPaymentStatus status);  // none: system black

// The looked-up texts for the selected country (read at the time of the call).
std::string titleKey(BillPaymentStatus status);
std::optional<std::string> descriptionText(BillPaymentStatus status);
sdk::Color textColor(BillPaymentStatus status);
sdk::Color backgroundColor(BillPaymentStatus status);

// The status of an installment: canceled when its order's status code is 2, else expired when
// overdue, else paid when not open, else outstanding. Never normal.
BillPaymentStatus of(const Installment& installment);
}  // namespace billPaymentStatus

}  // namespace Zadovov::payments
