// ZVCardPaymentViewController.h — the card payment screen: the consultant's name, reference,
// e-mail and debt, the total or a partial amount, and the pay button that opens the card
// payment page.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "features/payments/cardpayment/ZVCardPaymentViewModel.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/TextFields.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::payments {

namespace CardPaymentIdentifiers {
inline constexpr std::string_view screen = "cardPaymentScreen";
inline constexpr std::string_view options = "cardPayment.options";
inline constexpr std::string_view partialAmount = "cardPayment.partialAmount";
inline constexpr std::string_view payButton = "cardPayment.pay";
inline constexpr std::string_view debt = "cardPayment.debt";
inline constexpr std::string_view message = "cardPayment.message";
}  // namespace CardPaymentIdentifiers

class ZVCardPaymentViewController final : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "CardPayment";

    ZVCardPaymentViewController() = default;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    const std::shared_ptr<ZVCardPaymentViewModel>& viewModel();

    // Total (0) or partial (1): the field shows for a partial amount, emptied on every change.
    void optionChanged(int index);
    void partialAmountChanged();
    void payPressed();

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    std::shared_ptr<sdk::Label> nameLabel, rppLabel, emailLabel, debtLabel, descriptionLabel;
    // The partial amount: a titled field whose inner text field takes the typing.
    std::shared_ptr<JXTextField> partialAmountTextField;
    std::shared_ptr<ZVLoaderButton> paymentButton;
    // Total or partial: two segments, the chosen one in the design system's primary colour.
    std::shared_ptr<sdk::SegmentedControl> segmentedControlTab;
    int selectedOption() const { return selectedOption_; }

private:
    void bindViewModel();
    void showUserName();
    void showPayReferenceInfo();
    void showLoadError();
    void setPayEnabled(bool enabled);
    void setupOptions();

    std::shared_ptr<ZVCardPaymentViewModel> viewModel_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
    int selectedOption_ = 0;
};

}  // namespace Zadovov::payments
