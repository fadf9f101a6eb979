// ZVOrderDetailDeliveryAddressTableViewCell.h — the delivery address row of the order detail, and
// the section header (title and quantity) the order items screens reuse.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

namespace Zadovov {

class ZVOrderDetailDeliveryAddressTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr double height = 96;

    explicit ZVOrderDetailDeliveryAddressTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    void awakeFromNib();
    void prepareForReuse() override;
    void layoutSubviews() override;
    // A present, non-empty address, else the no-information text.
    void configure(const std::optional<std::string>& address);

    std::shared_ptr<sdk::View> containerView;
    std::shared_ptr<sdk::Label> titleLabel, labelAddress;

private:
    bool built_ = false;
};

class ZVOrderDetailHeaderView final : public sdk::TableViewHeaderFooterView {
public:
    explicit ZVOrderDetailHeaderView(std::string reuseIdentifier = {});
    std::shared_ptr<sdk::Label> labelTitle, labelQuantity;
    // Sets both labels (building them into the view on first use).
    void configure(const std::string& title, const std::string& quantity);
    void layoutSubviews() override;
};

}  // namespace Zadovov
