// ZVOrderBillViewController.h — the bills of one order, a card each, and what the cards lead to:
// the order's detail and items, the payment-methods article, the ticket, the bill-payment page
// and the hosted checkout.
#pragma once

#include <memory>
#include <string_view>

#include <VizDS/Feedback.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/payments/orderbill/ZVOrderBillViewModel.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::payments {

namespace OrderBillIdentifiers {
inline constexpr std::string_view screen = "orderBillScreen";
inline constexpr std::string_view table = "orderBill.table";
inline constexpr std::string_view snackbar = "orderBill.snackbar";
inline constexpr std::string_view message = "orderBill.message";
}  // namespace OrderBillIdentifiers

class ZVOrderBillViewController final : public ZVViewController, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "OrderBill";
    // The design system's snackbar of a checkout that could not start: colour 2, duration 1,
    // position 1 by its numbers.
    static constexpr int kSnackbarColor = 2, kSnackbarDuration = 1, kSnackbarPosition = 1;

    ZVOrderBillViewController() = default;
    // Made from its scene: a screen already inside a navigation controller names that
    // controller's tab after itself.
    void awakeFromNib();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The bills model: one handed in, or one built over the installments an opener handed in.
    std::shared_ptr<ZVOrderBillViewModel> viewModel();

    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<sdk::ActivityIndicatorView> spinner = std::make_shared<sdk::ActivityIndicatorView>();
    // The last checkout error's snackbar, while it is shown.
    std::shared_ptr<VizDS::ui::VizSnackbarView> snackbar;

private:
    class Table;
    void setupTableView();
    void bindViewModel();
    void showSpinner();
    void stopSpinner();
    void showDownloadAlert();
    void openDownload(const std::string& address);
    void showInvalidURLError();
    void showSnackbar(const std::string& message);
    void push(const std::shared_ptr<sdk::ViewController>& screen);

    std::shared_ptr<ZVOrderBillViewModel> viewModel_;
    std::shared_ptr<Table> table_;
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov::payments
