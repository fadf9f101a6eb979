// ZVOrderDetailViewController.h — the order detail screen: tracking, delivery address, information
// and bill rows, the pay and payment-methods buttons, and the screens it opens.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Lists.h>

#include "features/orders/ZVOrderDetailViewModel.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace OrderDetailIdentifiers {
inline constexpr std::string_view screen = "orderDetailScreen";
inline constexpr std::string_view table = "orderDetail.table";
inline constexpr std::string_view payButton = "orderDetail.pay";
inline constexpr std::string_view payFormButton = "orderDetail.payForm";
inline constexpr std::string_view close = "orderDetail.close";
}  // namespace OrderDetailIdentifiers

class ZVOrderDetailViewController final : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "OrderDetail";
    static constexpr double kPayAreaHeight = 116;
    // The close button's image when the detail was opened from a push.
    static constexpr std::string_view kCloseImageName = "ic-close";

    ZVOrderDetailViewController();

    // The title is always the localized "order_detail.title": one assigned through any reference
    // to the screen, its own type's or a base screen's, changes nothing.
    void setTitle(std::string title) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::optional<std::string> tagType() const override;

    virtual void setupTableView();
    virtual void bindViewModel();
    void buttonInvoicePressed();
    void payFormButtonPressed();
    void barButtonClosePressed();

    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    std::shared_ptr<sdk::View> payButtonView;
    std::shared_ptr<JXButton> payButton, payFormButton;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    class Table;
    std::shared_ptr<ZVOrderDetailViewModel> model() const { return viewModel<ZVOrderDetailViewModel>(); }
    void orderDidLoad();
    void showFailure();
    void openItems();
    void openTracing(const std::optional<Order>& order);
    void openHelpArticle(const ZVHelpArticle& article);

    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<Table> table_;
};

// A new detail screen of `orderId` over the shared gateway client, in the given mode.
std::shared_ptr<ZVOrderDetailViewController> makeOrderDetail(const std::string& orderId, ZVOrderInitMode mode,
                                                              ZVOrderDetailViewModel::Dependencies dependencies = {});
// The detail and items scenes under the "OrderDetail" storyboard.
void registerOrderDetailScenes();

}  // namespace Zadovov
