// ZVMyGroupViewController.h — one page of the group: the member table in letter sections, pull
// to refresh, paging on scrolling, the empty and error views, and the ticks of selection mode.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>

#include "features/team/group/ZVMyGroupViewModel.h"
#include "features/team/group/ZVPersonTableViewCell.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// Serves as data source and delegate of its own table and as host of the general error view, while
// the members, ticks and paging live in the view model. A container calls showActivity before a
// load; the model's callbacks end it through finishLoading or showLoadError. The table and the
// activity views exist once viewDidLoad has run, whereas the empty view and the refresh control
// are made on first use.
class ZVMyGroupViewController final : public ZVViewController,
                                      public ZVCanShowGeneralError,
                                      public sdk::TableViewDataSource,
                                      public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Group";
    static constexpr double headerHeight = 40;

    // Null until viewDidLoad; showActivity forces the view to load, but finishLoading, reloadTable
    // and selectAllRows expect it to be there.
    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<sdk::View> activityView;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator;
    std::shared_ptr<ZVEmptyTableView> emptyView();
    bool allRowsSelected = false;
    std::shared_ptr<sdk::RefreshControl> refreshControl();
    // Made with the controller, so reloadTable can stop it even if no further page was ever
    // requested.
    std::shared_ptr<sdk::ActivityIndicatorView> spinner = std::make_shared<sdk::ActivityIndicatorView>();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Every row of every section selected (or deselected) as by taps, without animation.
    void selectAllRows(bool selected);
    void showActivity();
    void finishLoading();
    void reloadTable();
    void showLoadError(const std::optional<ZVNetworkError>& error);
    void retryAfterError();
    void handleRefresh();

    // These three overrides let the general error code keep its view in this class and place it
    // over the page.
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    std::optional<std::string> titleForHeaderInSection(sdk::TableView&, int section) override;
    // The same constant is set as the table's rowHeight in configureTableView; change both
    // together.
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return ZVPersonTableViewCell::rowHeight; }
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView&, int section) override;
    double heightForHeaderInSection(sdk::TableView&, int section) override;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    void didDeselectRowAt(sdk::TableView&, const sdk::IndexPath&) override;

private:
    void configureTableView();
    void bindViewModel();
    // Null until setErrorView is called, so showLoadError checks it before setting the retry
    // action.
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<ZVEmptyTableView> emptyView_;
    std::shared_ptr<sdk::RefreshControl> refreshControl_;
};

}  // namespace Zadovov
