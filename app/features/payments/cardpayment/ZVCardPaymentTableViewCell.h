// ZVCardPaymentTableViewCell.h — the one-line row through which the bills list opens the card payment.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "features/payments/ZVPaymentEntryCell.h"

namespace Zadovov::payments {

class ZVCardPaymentTableViewCell final : public ZVPaymentEntryCell {
public:
    static constexpr std::string_view identifier = "bills.cardPayment";
    explicit ZVCardPaymentTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = "ZVCardPaymentTableViewCell")
        : ZVPaymentEntryCell(style, std::move(reuseIdentifier), identifier) {}
};

}  // namespace Zadovov::payments
