// ZVPayReferenceTableViewCell.h — the one-line row through which a list opens the pay reference.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "features/payments/ZVPaymentEntryCell.h"

namespace Zadovov::payments {

class ZVPayReferenceTableViewCell final : public ZVPaymentEntryCell {
public:
    static constexpr std::string_view identifier = "bills.payReference";
    explicit ZVPayReferenceTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = "ZVPayReferenceTableViewCell")
        : ZVPaymentEntryCell(style, std::move(reuseIdentifier), identifier) {}
};

}  // namespace Zadovov::payments
