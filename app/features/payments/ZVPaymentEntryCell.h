// ZVPaymentEntryCell.h — a one-line link row of the payment lists: one blue label the row puts in once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

namespace Zadovov::payments {

class ZVPaymentEntryCell : public sdk::TableViewCell {
public:
    static constexpr double height = 44;
    std::shared_ptr<sdk::Label> titleLabel;
    // Puts the label in the row (once) and shows the text.
    void setTitle(const std::string& text);

protected:
    ZVPaymentEntryCell(Style style, std::string reuseIdentifier, std::string_view identifier);
};

}  // namespace Zadovov::payments
