// ZVComparisonViewController.h — a person's indicators side by side over six cycles: the cycles
// around her current one, the indicators of each at the network depth, and the matrix of cycle
// headers, names and value texts, with a structure filter and the error view with its retry.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/indicators/ZVComparisonMatrix.h"
#include "platform/graphql/clients/GraphQLCycleClient.h"
#include "platform/graphql/clients/GraphQLIndicatorClient.h"
#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ReportCellViewModel.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

namespace Zadovov {

class ZVComparisonCollectionViewModel final : public ZVViewModel,
                                              public std::enable_shared_from_this<ZVComparisonCollectionViewModel> {
public:
    static constexpr std::int64_t offset = -6;
    static constexpr std::string_view deph = "Rede";

    ZVComparisonCollectionViewModel();
    std::shared_ptr<GraphQLCycleClientProtocol> graphQLCyclesProtocol;
    std::shared_ptr<GraphQLIndicatorClientProtocol> graphQLKpisProtocol;
    // Who is compared: the signed-in user, or the chosen co-responsible person (replaced by tests).
    std::function<std::optional<ZVUser>()> storedUser;
    std::function<std::optional<std::int64_t>()> coResponsibleCode;

    std::vector<std::vector<std::string>> matrix;  // row 0 the headers, then one row per indicator
    // The matrix as report cells, seven to a row: the name (a heading) then one value per cycle;
    // the first row holds the empty corner and the cycles' headings.
    std::vector<std::vector<std::shared_ptr<ZVReportsCellViewModel>>> collectionViewCellViewModels;
    std::function<void()> finishLoad, errorComparison, onDataChanged;

    // A new load: the six slots are cleared and answers of earlier loads are dropped.
    void loadComparison(const std::optional<Structure>& structure);
    void buildMatrix();
    // Whether the item's content is a link (a button cell) rather than a text.
    bool isLinkItem(const sdk::IndexPath& path) const;
    const ZVComparisonSlots& slots() const { return slots_; }
    // The header text of a cycle number (see comparisonCycleTitle).
    static std::string cycleTitle(std::int64_t cycle) { return comparisonCycleTitle(cycle); }

private:
    ZVComparisonSlots slots_;
};

// The matrix: one section per row, one report cell (the shared cell of the report grids) per
// column, the names in the first column and the header row as headings.
class ZVComparisonCollectionViewController final : public ZVViewController,
                                                   public sdk::CollectionViewDataSource,
                                                   public sdk::CollectionViewDelegate,
                                                   public sdk::CollectionViewDelegateFlowLayout {
public:
    std::shared_ptr<sdk::CollectionView> collectionViewReports;
    std::shared_ptr<sdk::CollectionViewFlowLayout> layout;
    std::shared_ptr<ZVComparisonCollectionViewModel> viewModel;
    double namesWidth = 150, cycleWidth = 96, rowHeight = 44;

    void viewDidLoad() override;
    void setupCollectionView();
    // The names' column this wide, each cycle column that wide, every row that tall.
    void setColumnWidths(double names, double cycle, double rowHeight);
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath& path) override;

    int numberOfSections(sdk::CollectionView&) override;
    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
};

class ZVComparisonViewModel final : public ZVViewModel {
public:
    ZVComparisonViewModel();
    explicit ZVComparisonViewModel(std::optional<ZVUser> user);
    std::optional<ZVUser> user;
    // What the filter screen is handed at every opening: made once, with the user's code, page 1
    // and 20 a page, over the indicators' strategy.
    std::shared_ptr<ZVRequestFilter> requestFilter;
    std::optional<StructureFilter> structureFilter;
    void setupRequestFilter();
};

class ZVComparisonViewController final : public ZVViewController,
                                         public ContainerSetupButtonsProtocol,
                                         public LoadingState,
                                         public ZVCanShowGeneralError,
                                         public ZVFilterV2ViewModelDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Comparison";
    static constexpr std::string_view screenIdentifier = "comparison.screen";
    static constexpr std::string_view filterIdentifier = "comparison.filter";
    static constexpr std::string_view cellPrefix = "comparison.cell.";

    ZVComparisonViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void retryComparison();
    void showFilter();
    // The filter button goes into the navigation bar of the container showing the screen, or
    // of the screen itself when it stands alone.
    void setupButtons() override;
    std::shared_ptr<sdk::BarButtonItem> filterBarButton;
    void filterViewModel(ZVFilterV2ViewModel& viewModel, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>& structure) override;

    // The structures the filter screen offers (the gateway's unless a test replaces them).
    std::shared_ptr<ZVStructureFiltersSource> structureSource;

    std::shared_ptr<ZVComparisonCollectionViewModel> collectionViewModel = std::make_shared<ZVComparisonCollectionViewModel>();

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    // Shows the view model's matrix in the embedded collection: the names' column, then the
    // cycles, the first screen showing whole cycle columns beside the names; wider than the card,
    // it scrolls sideways.
    void renderMatrix();
    double cycleColumnWidth() const;
    std::shared_ptr<sdk::ScrollView> cyclesView() const { return contentTable; }
    const std::shared_ptr<ZVComparisonCollectionViewController>& comparisonCollectionVC() const { return collection_; }

private:
    void showLoadError();
    void placeCells();
    void embedComparisonCollection();
    std::shared_ptr<ZVComparisonViewModel> model() const { return viewModel<ZVComparisonViewModel>(); }

    std::shared_ptr<sdk::View> tableContainer;
    std::shared_ptr<sdk::ScrollView> contentTable;
    std::shared_ptr<ZVComparisonCollectionViewController> collection_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
