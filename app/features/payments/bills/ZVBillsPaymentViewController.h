// ZVBillsPaymentViewController.h — the consultant's bills: per country the pay-reference and
// card-payment rows, one card a bill, paging at the last card, the filter, the loader, the error
// or empty message, and the way to everything a bill offers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>

#include "features/payments/bills/ZVBillsPaymentViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov::payments {

namespace BillsIdentifiers {
inline constexpr std::string_view screen = "billsScreen";
inline constexpr std::string_view table = "bills.table";
inline constexpr std::string_view filter = "bills.filter";
inline constexpr std::string_view footer = "bills.footer";
inline constexpr std::string_view message = "bills.message";
}  // namespace BillsIdentifiers

class ZVBillsPaymentViewController final : public ZVViewController,
                                           public ZVFilterV2ViewModelDelegate,
                                           public LoadingState,
                                           public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "Payment";
    static constexpr double heightOfPayReferenceCell = 44;

    ZVBillsPaymentViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The model: the base view model when it is a bills model, else the signed-in consultant's.
    const std::shared_ptr<ZVBillsPaymentViewModel>& viewModel();

    void barButtonFilterPressed();
    void filterViewModel(ZVFilterV2ViewModel& viewModel, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>& structure) override;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<sdk::View>& loadErrorView() const { return loadErrorView_; }

private:
    class Table;
    void setupTableView();
    void bindViewModel();
    void resetPaging();
    void showMessage(const std::string& text, bool showsTryAgain);
    void removeLoadErrorView();
    void openWebPayment(const ZVTicketPaymentViewModel& row);
    void openOrderDetail(const std::string& orderNumber);
    void openDownload(const std::string& address);
    // An address that cannot open in the browser: the address error over the screen, the list
    // blocked until its button is pressed.
    void showAddressError();
    void openHelpArticle(const ZVHelpArticle& article);
    void push(const std::shared_ptr<sdk::ViewController>& screen);
    std::shared_ptr<ZVBillsPaymentViewController> me();

    std::shared_ptr<ZVBillsPaymentViewModel> viewModel_;
    std::shared_ptr<Table> table_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::BarButtonItem> barButtonFilter_;
    std::shared_ptr<sdk::ActivityIndicatorView> footer_;
    std::shared_ptr<SmallLoadingView> loadingView_ = SmallLoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<sdk::View> loadErrorView_;

    std::function<void(std::optional<std::string>, std::optional<double>)> didTouchgOrderItemsButton_;
    std::function<void()> loadHelpArticle_;
    std::function<void()> downloadStarted_;
    std::function<void()> downloadFailed_;
    std::function<void(std::string)> goToDownload_;
};

}  // namespace Zadovov::payments
