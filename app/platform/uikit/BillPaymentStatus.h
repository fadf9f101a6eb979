// BillPaymentStatus.h — the status of one bill as the order and payment screens show it: its
// label text, its colours and, for settled bills, its description.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Color.h>

namespace Zadovov {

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
}  // namespace billPaymentStatus

}  // namespace Zadovov
