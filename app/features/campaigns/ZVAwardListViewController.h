// ZVAwardListViewController.h — the campaigns and recognitions tabs: one table section per
// campaign of the tab's award type, with loading, empty and error states, and the routes to a
// campaign's content page and a recognition's report.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Lists.h>

#include "features/campaigns/ZVAwardCells.h"
#include "features/campaigns/ZVAwardV2ViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The screens of other areas the awards tabs open, built by main.cpp; by default the scenes
// "Page"/"ZVPageViewController" and "Reports"/"ZVReportsViewController".
struct ZVAwardRoutes {
    static std::function<std::shared_ptr<sdk::ViewController>(const std::string& pageId)>& pageScreen();
    static std::function<std::shared_ptr<sdk::ViewController>(const std::string& reportId)>& reportScreen();
};

class ZVAwardListViewController : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    ZVAwardListViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::function<void(const std::string& pageId)> seeMorePressed;
    const std::shared_ptr<sdk::TableView>& campaignsTableView() const { return tableView_; }

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    void openPage(const std::string& id);
    void handleCampaignsLoaded();
    void handleCampaignsEmpty();
    void handleCampaignsError();
    // Leaves the tab: the error fades, the first tab is chosen and the screen pops.
    void leaveCampaigns();

protected:
    virtual std::shared_ptr<ZVAwardV2ViewModel> model() const = 0;
    virtual ZVAwardType awardType() const = 0;
    virtual void bindCells() = 0;
    // The rows the tab's table dequeues, each under its class's name.
    virtual void registerCells(sdk::TableView& table) = 0;
    // Rows besides the goals of a section: the header and the separator, for recognitions the
    // report row.
    virtual int extraRows(int section) = 0;
    virtual std::shared_ptr<sdk::TableViewCell> cell(sdk::TableView& table, int section, int row, int rows) = 0;
    virtual double rowHeight(sdk::TableView& table, int section, int row, int rows) = 0;
    void showState(const std::string& title, const std::string& message, const std::string& image);
    bool isLastSection(int section) const;

private:
    class Table;
    std::shared_ptr<Table> table_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
};

class ZVCampaignsViewController final : public ZVAwardListViewController {
public:
    static constexpr std::string_view kStoryboardName = "Campaigns";
    std::shared_ptr<ZVCampaignsViewModel> viewModel = std::make_shared<ZVCampaignsViewModel>();

protected:
    std::shared_ptr<ZVAwardV2ViewModel> model() const override { return viewModel; }
    ZVAwardType awardType() const override { return viewModel->awardType; }
    void bindCells() override;
    void registerCells(sdk::TableView& table) override;
    int extraRows(int) override { return 2; }
    std::shared_ptr<sdk::TableViewCell> cell(sdk::TableView& table, int section, int row, int rows) override;
    double rowHeight(sdk::TableView& table, int section, int row, int rows) override;
};

class ZVRecognitionsViewController final : public ZVAwardListViewController {
public:
    static constexpr std::string_view kStoryboardName = "Recognitions";
    std::shared_ptr<ZVRecognitionsViewModel> viewModel = std::make_shared<ZVRecognitionsViewModel>();
    std::function<void(const std::string& reportId)> seeReportPressed;
    void openReport(const std::string& reportId);
    void presentReport(const ZVRecognitionsReportViewModel& report);

protected:
    std::shared_ptr<ZVAwardV2ViewModel> model() const override { return viewModel; }
    ZVAwardType awardType() const override { return viewModel->awardType; }
    void bindCells() override;
    void registerCells(sdk::TableView& table) override;
    int extraRows(int) override { return 3; }
    std::shared_ptr<sdk::TableViewCell> cell(sdk::TableView& table, int section, int row, int rows) override;
    double rowHeight(sdk::TableView& table, int section, int row, int rows) override;
};

}  // namespace Zadovov
