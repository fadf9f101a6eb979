// ZVOrderDetailInfoTableViewCell.h — the information row of the order detail (cycle, date, form of
// payment, points, element count and values, with the see-items button) and its view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVOrderDetailInfoCellViewModel final : public ZVViewModel {
public:
    ZVOrderDetailInfoCellViewModel(const std::optional<Order>& order, std::function<void()> didTouchCell);

    std::string cycle, formOfPayment, totalPoint, orderDate, elementCount;
    std::optional<float> totalAmount;
    std::string orderValue, finalValue, quotaValue;
    std::function<void()> didTouchCell;
};

class ZVOrderDetailInfoTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr double height = 260;
    static constexpr std::string_view seeItemsIdentifier = "orderDetail.seeItems";

    explicit ZVOrderDetailInfoTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    // Builds the row's views once the cell is held by a shared pointer.
    void awakeFromNib();
    void prepareForReuse() override;
    void layoutSubviews() override;
    void clearLabels();
    void setupCell();
    void didTouchSeeItemButton();

    std::shared_ptr<sdk::View> containerView;
    std::shared_ptr<sdk::Label> cycleLabel, formOfPaymentLabel, totalPointLabel, orderDateLabel, elementCountLabel,
        orderValueLabel, quotaValueLabel, finalValueLabel;
    std::shared_ptr<sdk::Button> seeItemsButton;
    std::shared_ptr<ZVOrderDetailInfoCellViewModel> viewModel;

private:
    bool built_ = false;
};

}  // namespace Zadovov
