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
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/LoadingView.h"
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
    std::function<void()> finishLoad, errorComparison, onDataChanged;

    // A new load: the six slots are cleared and answers of earlier loads are dropped.
    void loadComparison(const std::optional<Structure>& structure);
    void buildMatrix();
    const ZVComparisonSlots& slots() const { return slots_; }
    // The header text of a cycle number (see comparisonCycleTitle).
    static std::string cycleTitle(std::int64_t cycle) { return comparisonCycleTitle(cycle); }

private:
    ZVComparisonSlots slots_;
};

// The cycle columns of the matrix: one section per row, one report text cell per cycle (the
// shared cell of the report grids), the header row as headings.
class ZVComparisonCollectionViewController final : public ZVViewController,
                                                   public sdk::CollectionViewDataSource,
                                                   public sdk::CollectionViewDelegate {
public:
    std::shared_ptr<sdk::CollectionView> collectionViewReports;
    std::shared_ptr<sdk::CollectionViewFlowLayout> layout;
    std::shared_ptr<ZVComparisonCollectionViewModel> viewModel;

    void viewDidLoad() override;
    void setupCollectionView();
    // One cell of a cycle column this wide and that tall.
    void setItemSize(sdk::Size size);

    int numberOfSections(sdk::CollectionView&) override;
    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
};

class ZVComparisonViewModel final : public ZVViewModel {
public:
    ZVComparisonViewModel();
    explicit ZVComparisonViewModel(std::optional<ZVUser> user);
    std::optional<ZVUser> user;
    std::optional<StructureFilter> structureFilter;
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

    // Shows the view model's matrix: the names column fixed at the left, the cycle columns (the
    // embedded collection) in the sideways scroll beside it, each as wide as a whole share of the
    // visible width.
    void renderMatrix();
    double cycleColumnWidth() const;
    std::shared_ptr<sdk::View> namesView() const { return namesColumn; }
    std::shared_ptr<sdk::ScrollView> cyclesView() const { return contentTable; }
    const std::shared_ptr<ZVComparisonCollectionViewController>& comparisonCollectionVC() const { return collection_; }

private:
    void showLoadError();
    void placeCells();
    void embedComparisonCollection();
    std::shared_ptr<ZVComparisonViewModel> model() const { return viewModel<ZVComparisonViewModel>(); }

    std::shared_ptr<sdk::View> tableContainer;
    std::shared_ptr<sdk::ScrollView> contentTable;
    std::shared_ptr<sdk::View> namesColumn;
    std::map<const sdk::View*, std::pair<std::size_t, std::size_t>> cellPlaces_;
    std::shared_ptr<ZVComparisonCollectionViewController> collection_;
    std::vector<std::shared_ptr<sdk::View>> cells_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
