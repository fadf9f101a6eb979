// ZVReportsViewController.h — the reports screen: a report picked from the person's list (or
// one given report), its grid page by page, its filters, and its links to a person's screens.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "features/team/reports/ZVReportsCollectionViewController.h"
#include "features/team/reports/ZVReportsViewModel.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

namespace Zadovov {

// Controller that serves as data source and delegate of its report picker, and as delegate of the
// filter view model and of the collection controller that shows the report. Turning the picker's
// wheel does no more than store a row in indexSelect, so applying the choice is a separate step.
// The report list and the page state live in the view model, reached through a typed accessor. The
// loading and error states use small overrides that expose the private overlay views and name the
// controller's root view as their host.
class ZVReportsViewController final : public ZVViewController,
                                      public sdk::PickerViewDataSource,
                                      public sdk::PickerViewDelegate,
                                      public ZVFilterV2ViewModelDelegate,
                                      public ContainerSetupButtonsProtocol,
                                      public ZVReportsCollectionViewControllerDelegate,
                                      public LoadingState,
                                      public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "Reports";

    // Row last chosen on the wheel. It is 0 before any choice and also when there are no reports
    // at all, so it does not prove that a row exists: check it against the size of the list before
    // indexing.
    int indexSelect = 0;
    // Empty until a report has been set, so a reader has to handle having none.
    std::optional<ZVReport> reportSelected;
    std::vector<std::shared_ptr<Filter>> filterSelected;
    std::shared_ptr<ZVReportsCollectionViewController> reportsCollectionViewController();
    // Asks the base class for the model at each call, so this class holds no second pointer that
    // could go out of step with it.
    std::shared_ptr<ZVReportsViewModel> reportsViewModel() const { return viewModel<ZVReportsViewModel>(); }

    std::shared_ptr<sdk::Button> showReports;
    std::shared_ptr<sdk::View> contentTable;
    std::shared_ptr<sdk::PickerView> pickerReports;
    std::shared_ptr<sdk::View> viewConfirmate;
    std::shared_ptr<sdk::Button> confirmate;
    std::shared_ptr<sdk::View> contentView;
    std::shared_ptr<sdk::View> contentPagination;
    std::shared_ptr<sdk::Button> previousPage, nextPage;
    std::shared_ptr<sdk::Label> page;
    std::shared_ptr<sdk::BarButtonItem> filterBarButton;
    std::shared_ptr<ZVEmptyTableView> emptyView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void togglePicker();
    void applyReport();
    void movePage(ZVReportsButtonType direction);
    void openFilters();
    void reloadSelectedReport();
    void openReportsContainer(const std::shared_ptr<ZVTabMenuItem>& menuItem, std::optional<std::int64_t> userId);

    // With a single wheel the component argument tells the other picker callbacks nothing, which
    // is why they leave it unnamed.
    int numberOfComponents(sdk::PickerView&) override { return 1; }
    int numberOfRowsInComponent(sdk::PickerView&, int) override;
    std::optional<std::string> titleForRow(sdk::PickerView&, int row, int) override;
    // Stopping the wheel at row 3 sets indexSelect to 3 and starts no request.
    void didSelectRow(sdk::PickerView&, int row, int) override { indexSelect = row; }

    void filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>& structure) override;
    void setupButtons() override;
    void reportsCollection(ZVReportsCollectionViewController&, const ZVReport& didLoad) override;
    void reportsCollection(ZVReportsCollectionViewController&, const std::string& didPressShowMore) override;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    // Taken by value and moved in; passing null clears the stored view.
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    void setupViews();
    void bindViewModel();
    void firstLoad();
    void handlePickerLoaded();
    void handlePickerFailure();
    void showEmptyView();
    void updatePagination(int totalPages);
    void handleReportLoadFailure();
    void loadReportById();
    void loadIntoGrid(const ZVReport& report);
    void layoutViews();
    std::shared_ptr<ZVReportsCollectionViewController> collection_;
    std::shared_ptr<ZVEmptyTableView> emptyView_;
    // Made together with the controller, so loadingView() has a view to give from the start, while
    // errorView_ starts out null.
    std::shared_ptr<LoadingView> loadingView_ = std::make_shared<LoadingView>();
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
