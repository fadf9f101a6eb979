// ZVTicketPaymentTableViewCell.h — the card of one bill: its number, order, due date, amount and
// status, the coloured status line, and the actions its status allows.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Lists.h>

#include "features/payments/bills/ZVTicketPaymentViewModel.h"

namespace Zadovov::payments {

class ZVTicketPaymentTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr double height = 236;
    // Without the items row (Peru's bills) the card ends under its buttons.
    static constexpr double heightWithoutItems = 198;
    // The row's height in the stored country.
    static double rowHeight();
    // The card's identifier is this prefix and the bill's number; its parts add ".download",
    // ".pay", ".payMethods", ".items", ".orderNumber", ".status" and ".paid".
    static constexpr std::string_view identifierPrefix = "bills.ticket.";

    explicit ZVTicketPaymentTableViewCell(Style style = Style::defaultStyle,
                                          std::string reuseIdentifier = "ZVTicketPaymentTableViewCell");

    std::shared_ptr<sdk::View> shadowView, mainView, statusLineView, statusView, separatorView;
    std::shared_ptr<sdk::Label> numberTicketLabel, orderNumberLabel, expirationDateLabel, priceLabel, statusLabel, labelPaid;
    std::shared_ptr<sdk::Button> payMethodsButton, orderNumberButton, payButton, downloadTicketButton, itemsLabel, itemsArrow,
        payMethodsLeft;
    std::shared_ptr<sdk::GradientLayer> gradientLayer = sdk::GradientLayer::make();

    std::function<void(std::string orderNumber, std::optional<double> amount)> goToOrderItems;
    std::function<void()> goToPayMethods;
    std::function<void(std::optional<std::string>)> goToTracing;
    std::function<void()> downloadStarted;
    std::function<void(std::string address)> goToDownload;
    std::function<void()> downloadFailed;

    std::shared_ptr<ZVTicketPaymentViewModel> viewModel;

    void configure();
    void drawStatusGradient();
    void updateActionButtons();

    // The taps.
    void didTouchNumber();
    void didTouchPayButton();
    void paymentMethodsLeft();
    void paymentMethodsRight();
    void itemDetails();
    void didTouchDownloadTicketButton();

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    void build();
    bool built_ = false;
};

}  // namespace Zadovov::payments
