// ZVNotificationsHistoryViewController.h — the notification inbox the home's bell opens: one row
// a notification, later pages as the last row shows, the empty view (also after a failed load),
// and what a debt or an order opens.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/integrations/constants/ZVStoryboardName.h"
#include "features/integrations/inbox/ZVNotificationsHistoryViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// Screens of other areas the inbox opens (the executable wires them; nothing opens without).
struct ZVInboxEnvironment {
    std::function<std::shared_ptr<sdk::ViewController>()> makeBillsPayment;
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& orderId)> makeOrderDetail;
    static ZVInboxEnvironment& shared();
};

// One notification: its image, its whole text on as many lines as it takes, and its date under it.
class ZVPushNotificationTableViewCell final : public sdk::TableViewCell {
public:
    explicit ZVPushNotificationTableViewCell(const std::string& reuseIdentifier);
    // The row of its view model: the text, the date, the picture and the title's colour by the
    // read flag; nothing without a view model.
    void configure();
    // Takes a view model of the notification and configures.
    void configure(const ZVNotification& notification);
    // A row handed out again is no longer the last one until the table says so.
    void prepareForReuse() override;
    // The last row casts the card's shadow under it; every other row none.
    void layoutSubviews() override;

    std::shared_ptr<ZVPushNotificationCellViewModel> viewModel;
    std::shared_ptr<sdk::Label> labelTitle;
    std::shared_ptr<sdk::Label> labelSubtitle;
    // The line over the first row only.
    std::shared_ptr<sdk::View> topLineView;
    std::shared_ptr<sdk::ImageView> notificationImage;
    bool isLast = false;

private:
    // Its views, made on first use (the cell is not yet shared while it is being made).
    void buildViews();
};

class ZVNotificationsHistoryViewController final : public ZVViewController,
                                                   public LoadingState,
                                                   public sdk::TableViewDataSource,
                                                   public sdk::TableViewDelegate {
public:
    static constexpr std::string_view storyboard = ZVStoryboardName::main;
    static constexpr std::string_view identifier = "ZVNotificationsHistoryViewController";
    static constexpr std::string_view cellIdentifier = "ZVPushNotificationTableViewCell";
    static constexpr std::string_view tableIdentifier = "inbox.table";
    static constexpr std::string_view emptyIdentifier = "inbox.empty";
    static constexpr std::string_view footerIdentifier = "inbox.footer";

    explicit ZVNotificationsHistoryViewController(std::shared_ptr<ZVNotificationsHistoryViewModel> viewModel);
    // Registers the screen under "Main" with its class name.
    static void registerScene(std::function<std::shared_ptr<ZVNotificationsHistoryViewModel>()> makeViewModel);

    void viewDidLoad() override;
    // The inbox's bar, on every appearance: with its shadow and in the primary tint.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return sdk::TableView::automaticDimension; }

    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    const std::shared_ptr<ZVNotificationsHistoryViewModel>& model() const { return viewModel_; }

private:
    void dataSourceChanged();

    std::shared_ptr<ZVNotificationsHistoryViewModel> viewModel_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<ZVEmptyTableView> emptyView_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
};

}  // namespace Zadovov
