// ZVReportsCollectionViewController.h — the grid of one report page: headings, separators and
// rows, with a show-more button on the cells whose link opens a person's screens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/team/reports/ZVReportsCollectionViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/SharedCells.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// Shows one page of a report as a grid whose first sections are headings and separators, followed
// by the rows. The owner calls load, the controller hands the values to its view model, and the
// answer comes back through the view model's callbacks, which reload the grid. Text cells and
// button cells each draw themselves from a cell view model. A press on a button travels from the
// cell through its view model's delegate to the grid's view model, and from there through the
// controller to the controller's delegate.
class ZVReportsCollectionViewController;

// Both calls share a name and differ in their second argument: the report that was loaded, or the
// link of the pressed button.
class ZVReportsCollectionViewControllerDelegate {
public:
    virtual ~ZVReportsCollectionViewControllerDelegate() = default;
    virtual void reportsCollection(ZVReportsCollectionViewController& collection, const ZVReport& didLoad) = 0;
    virtual void reportsCollection(ZVReportsCollectionViewController& collection, const std::string& didPressShowMore) = 0;
};

class ZVReportCollectionViewCellv2 final : public sdk::CollectionViewCell, public ZVReportCellLoadable {
public:
    static constexpr const char* reuseIdentifier = "ZVReportCollectionViewCellv2";
    using sdk::CollectionViewCell::CollectionViewCell;
    std::shared_ptr<sdk::Label> titleLabel;
    // Set this before setupLabels, which draws from it.
    std::shared_ptr<ZVReportsCellViewModel> viewModel;
    std::shared_ptr<sdk::View> viewSeparator;
    void setupLabels();
    // A grid of another area hands the text itself: the cell makes its view model.
    void loadReport(const std::string& text, bool isTitle) override;
    // The cell's interface file, for the grids of other areas.
    static void registerNib();
    void resetCell();
    void addSeparator();
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    void build();
};

class ZVReportButtonCollectionViewCell final : public sdk::CollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "ZVReportButtonCollectionViewCell";
    using sdk::CollectionViewCell::CollectionViewCell;
    std::shared_ptr<sdk::Button> showMoreButton;
    std::shared_ptr<ZVReportsCellViewModel> viewModel() const { return viewModel_; }
    // Shows the button only for a link worth following.
    void setViewModel(std::shared_ptr<ZVReportsCellViewModel> model);
    // Does nothing without a view model that has content.
    void notifyShowMore();
    void layoutSubviews() override;

private:
    void build();
    std::shared_ptr<ZVReportsCellViewModel> viewModel_;
};

class ZVReportsCollectionViewController final : public ZVViewController,
                                                public LoadingState,
                                                public sdk::CollectionViewDataSource,
                                                public sdk::CollectionViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Reports";
    // The width is the fallback while no columns or no view width are known; the height holds for
    // all items.
    static constexpr double cellWidth = 140, cellHeight = 40;

    // Gets the total number of pages after each good answer; it may be left empty, like the two
    // callbacks below.
    std::function<void(int)> checkEnablePagination;
    // Runs when the report request fails; the grid keeps the cells it had.
    std::function<void()> loadReportDidFail;
    // Runs after each good answer, right after checkEnablePagination.
    std::function<void()> loadReportHideError;
    std::shared_ptr<sdk::CollectionView> collectionViewReports;
    // Held weakly, so the owner has to keep the delegate alive.
    std::weak_ptr<ZVReportsCollectionViewControllerDelegate> delegate;
    std::shared_ptr<ZVReportsCollectionViewModel> viewModel();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void load(const ZVReport& report, const std::string& userId, const std::vector<std::shared_ptr<Filter>>& filters, int page);

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

    int numberOfSections(sdk::CollectionView&) override;
    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;

private:
    void handleReportFinished();
    void handleDataChanged();
    // Empty until viewModel() first runs, so read it through that method.
    std::shared_ptr<ZVReportsCollectionViewModel> viewModel_;
    // Made together with the controller, so loadingView() has a view to give even before the
    // screen is loaded.
    std::shared_ptr<LoadingView> loadingView_ = std::make_shared<LoadingView>();
};

}  // namespace Zadovov
