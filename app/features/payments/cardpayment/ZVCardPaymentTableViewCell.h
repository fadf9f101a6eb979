// ZVCardPaymentTableViewCell.h — the one-line row through which the bills list opens the card payment.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

namespace Zadovov::payments {

class ZVCardPaymentTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr double height = 44;
    static constexpr std::string_view identifier = "bills.cardPayment";
    explicit ZVCardPaymentTableViewCell(Style style = Style::defaultStyle,
                                        std::string reuseIdentifier = "ZVCardPaymentTableViewCell");
    std::shared_ptr<sdk::Label> titleLabel;
    // Puts the label in the row (once) and shows the text.
    void setTitle(const std::string& text);
};

}  // namespace Zadovov::payments
