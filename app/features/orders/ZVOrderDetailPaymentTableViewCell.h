// ZVOrderDetailPaymentTableViewCell.h — the bill row of the order detail (ticket and order numbers,
// expiration, price, status text and status line) with its view model and the bill's status.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/uikit/BillPaymentStatus.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

namespace billPaymentStatus {
// The start and end colours of the order detail's status line, left to right.
std::vector<std::string_view> gradientColors(BillPaymentStatus status);
}  // namespace billPaymentStatus

class ZVOrderDetailPaymentCellViewModel final : public ZVViewModel {
public:
    explicit ZVOrderDetailPaymentCellViewModel(const Order& order);

    std::optional<std::string> numberTicket, orderNumberDescription, expirationDate, price;
    BillPaymentStatus billPaymentStatus = BillPaymentStatus::normal;
    std::optional<std::string> orderNumber;
};

class ZVOrderDetailPaymentTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr double height = 150;
    static constexpr std::string_view expiredColor = "#f04f23";

    explicit ZVOrderDetailPaymentTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    void awakeFromNib();
    void prepareForReuse() override;
    void layoutSubviews() override;
    void setupCell();
    // Paints the status line with the status's two colours; a reused row drops its former ones.
    void applyStatusGradient();
    void drawSeparators();

    std::shared_ptr<sdk::View> shadowView, containerView, topSeparatorLineView, bottomSeparatorLineView;
    std::shared_ptr<sdk::Label> numberTicketLabel, orderNumberLabel, priceLabel, expirationDateLabel, statusTicketLabel;
    std::shared_ptr<sdk::View> statusLineView;
    // The status line's gradient, left to right; each status gradient replaces it.
    std::shared_ptr<sdk::GradientLayer> gradientLayer = sdk::GradientLayer::make();
    std::shared_ptr<ZVOrderDetailPaymentCellViewModel> viewModel;

private:
    bool built_ = false;
};

}  // namespace Zadovov
