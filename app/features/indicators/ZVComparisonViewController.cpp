// ZVComparisonViewController.cpp — the six-cycle comparison: its load, its matrix and its screen.
#include "features/indicators/ZVComparisonViewController.h"

#include <algorithm>
#include <cmath>

#include <VizDS/VizDS.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>

#include "features/indicators/ZVIndicatorsFilterRequest.h"
#include "features/indicators/ZVIndicatorsStructureSource.h"
#include "features/indicators/ZVIndicatorsRequestRules.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/SharedCells.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov {

namespace {

constexpr double kNameWidth = 150, kCycleWidth = 96, kRowHeight = 44;

}  // namespace

// MARK: Matrix view model

ZVComparisonCollectionViewModel::ZVComparisonCollectionViewModel()
    : graphQLCyclesProtocol(std::make_shared<GraphQLCycleClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      graphQLKpisProtocol(std::make_shared<GraphQLIndicatorClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      storedUser([] { return loadStoredUser(); }),
      coResponsibleCode([]() -> std::optional<std::int64_t> {
          const auto& co = ZVConfig::shared().coUser;
          if (co && co->personCode > 0) return co->personCode;
          return std::nullopt;
      }) {}

void ZVComparisonCollectionViewModel::loadComparison(const std::optional<Structure>& structure) {
    const auto load = slots_.beginLoad();
    const auto user = storedUser ? storedUser() : std::nullopt;
    const std::int64_t cycle = user && user->currentCycle ? user->currentCycle->number() : 0;
    if (!user || cycle == 0 || !graphQLCyclesProtocol || !graphQLKpisProtocol) {
        if (errorComparison) errorComparison();
        return;
    }
    const auto co = coResponsibleCode ? coResponsibleCode() : std::nullopt;
    const std::string userId = std::to_string(co.value_or(user->code));
    std::weak_ptr<ZVComparisonCollectionViewModel> weak = weak_from_this();
    graphQLCyclesProtocol->fetchCycles(cycle, offset, [weak, load, userId, structure](Result<std::vector<ZVCycleNumberRecord>> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) {
            if (self->errorComparison) self->errorComparison();
            return;
        }
        const auto& cycles = *result.successValue();
        // Six slots: later cycles of a longer answer are not asked; an empty answer shows the
        // empty matrix rather than a loader that never ends.
        if (cycles.empty()) return self->buildMatrix();
        for (std::size_t i = 0; i < cycles.size() && i < kZVComparisonSlotCount; ++i) {
            self->graphQLKpisProtocol->fetchKpis(userId, std::string(deph), cycles[i].number.value_or(0), structure,
                                                 [weak, load, i](Result<std::vector<IndicatorQL>> answer) {
                auto self = weak.lock();
                if (!self) return;
                if (!answer.isSuccess()) {
                    if (self->errorComparison) self->errorComparison();
                    return;
                }
                if (self->slots_.store(load, i, *answer.successValue())) self->buildMatrix();
            });
        }
    });
}

void ZVComparisonCollectionViewModel::buildMatrix() {
    matrix = buildComparisonMatrix(slots_.lists());
    if (finishLoad) finishLoad();
    if (onDataChanged) onDataChanged();
}

// MARK: Cycle columns

void ZVComparisonCollectionViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setupCollectionView();
}

void ZVComparisonCollectionViewController::setupCollectionView() {
    layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->itemSize = sdk::Size{kCycleWidth, kRowHeight};
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 0;
    collectionViewReports = std::make_shared<sdk::CollectionView>(view()->bounds(), layout);
    collectionViewReports->accessibilityIdentifier = "comparison.cycles";
    collectionViewReports->setBackgroundColor(sdk::Color::whiteColor());
    // The host scrolls the columns sideways; the rows all stand in the card.
    collectionViewReports->isScrollEnabled = false;
    auto me = std::static_pointer_cast<ZVComparisonCollectionViewController>(shared_from_this());
    collectionViewReports->setDataSource(std::static_pointer_cast<sdk::CollectionViewDataSource>(me));
    collectionViewReports->setDelegate(std::static_pointer_cast<sdk::CollectionViewDelegate>(me));
    const std::string cell(ZVReportCellLoadable::nibName);
    collectionViewReports->registerNib(cell, cell);
    view()->addSubview(collectionViewReports);
}

void ZVComparisonCollectionViewController::setItemSize(sdk::Size size) {
    if (!layout) return;
    layout->itemSize = size;
    layout->invalidateLayout();
}

int ZVComparisonCollectionViewController::numberOfSections(sdk::CollectionView&) {
    const auto rows = viewModel ? viewModel->matrix.size() : 0;
    return rows == 0 ? 1 : static_cast<int>(rows);
}

int ZVComparisonCollectionViewController::numberOfItemsInSection(sdk::CollectionView&, int section) {
    if (!viewModel || section < 0 || static_cast<std::size_t>(section) >= viewModel->matrix.size()) return 0;
    // The first cell of a row is its name, in the fixed column beside the cycles.
    const auto& row = viewModel->matrix[static_cast<std::size_t>(section)];
    return row.empty() ? 0 : static_cast<int>(row.size() - 1);
}

std::shared_ptr<sdk::CollectionViewCell> ZVComparisonCollectionViewController::cellForItemAt(sdk::CollectionView& collection,
                                                                                           const sdk::IndexPath& path) {
    auto cell = collection.dequeueReusableCell(std::string(ZVReportCellLoadable::nibName), path);
    const auto r = static_cast<std::size_t>(path.section), c = static_cast<std::size_t>(path.item()) + 1;
    if (auto* report = dynamic_cast<ZVReportCellLoadable*>(cell.get());
        report && viewModel && r < viewModel->matrix.size() && c < viewModel->matrix[r].size()) {
        // The header row holds the cycles' titles.
        report->loadReport(viewModel->matrix[r][c], r == 0);
    }
    if (cell) {
        cell->accessibilityIdentifier =
            std::string(ZVComparisonViewController::cellPrefix) + std::to_string(r) + "." + std::to_string(c);
        cell->setBackgroundColor(r % 2 == 1 ? std::optional(sdk::Color::hex("#FAFAFA")) : std::nullopt);
    }
    return cell;
}

// MARK: Screen

ZVComparisonViewModel::ZVComparisonViewModel() : user(loadStoredUser()) {}
ZVComparisonViewModel::ZVComparisonViewModel(std::optional<ZVUser> person) : user(std::move(person)) {}

ZVComparisonViewController::ZVComparisonViewController() : loadingView_(SmallLoadingView::make()) {}

void ZVComparisonViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    tableContainer = std::make_shared<sdk::View>();
    tableContainer->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*tableContainer, 12);
    view()->addSubview(tableContainer);
    // The names stay at the left while the cycles scroll sideways beside them, a page of whole
    // cycle columns at a time.
    namesColumn = sdk::View::make();
    namesColumn->setClipsToBounds(true);
    tableContainer->addSubview(namesColumn);
    contentTable = std::make_shared<sdk::ScrollView>();
    contentTable->setClipsToBounds(true);
    contentTable->isPagingEnabled = true;
    tableContainer->addSubview(contentTable);
    embedComparisonCollection();
    std::weak_ptr<ZVComparisonViewController> weak = std::static_pointer_cast<ZVComparisonViewController>(shared_from_this());
    filterBarButton = sdk::BarButtonItem::make(localizedForStoredCountry("indicators.filter"), [weak] {
        if (auto self = weak.lock()) self->showFilter();
    });
    filterBarButton->accessibilityIdentifier = std::string(filterIdentifier);
    filterBarButton->tintColor = VizDS::VizColors::primary();
    collectionViewModel->errorComparison = [weak] { if (auto self = weak.lock()) self->showLoadError(); };
    collectionViewModel->finishLoad = [weak] {
        if (auto self = weak.lock(); self && self->errorView_) self->hideGeneralError();
    };
    collectionViewModel->onDataChanged = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->stopLoading();
            self->renderMatrix();
        });
    };
}

void ZVComparisonViewController::setupButtons() {
    if (!filterBarButton) return;
    if (auto container = containerViewController(shared_from_this())) container->navigationItem().rightBarButtonItems = {filterBarButton};
}

void ZVComparisonViewController::embedComparisonCollection() {
    collection_ = std::make_shared<ZVComparisonCollectionViewController>();
    collection_->viewModel = collectionViewModel;
    addChild(collection_);
    collection_->view()->setFrame(contentTable->bounds());
    contentTable->addSubview(collection_->view());
    collection_->didMoveToParent(shared_from_this());
}

void ZVComparisonViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setTitle(localizedForStoredCountry("more.comparison"));
    setNavigationBarShadowUnlessPaged(*this);
    setupButtons();
    startLoading();
    auto m = model();
    collectionViewModel->loadComparison(indicatorsStructureInput(m ? m->structureFilter : std::nullopt));
}

void ZVComparisonViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!tableContainer) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double bottom = contentBottom(*this);
    tableContainer->setFrame(sdk::Rect(12, insets.top + 12, bounds.width() - 24, std::max(0.0, bottom - insets.top - 24)));
    const auto inside = tableContainer->bounds();
    namesColumn->setFrame(sdk::Rect(0, 0, std::min(kNameWidth, inside.width()), inside.height()));
    contentTable->setFrame(sdk::Rect(namesColumn->frame().maxX(), 0, std::max(0.0, inside.width() - kNameWidth), inside.height()));
    placeCells();
}

double ZVComparisonViewController::cycleColumnWidth() const {
    const double visible = contentTable ? contentTable->bounds().width() : 0;
    const double columns = std::floor(visible / kCycleWidth);
    return columns >= 1 ? visible / columns : kCycleWidth;
}

void ZVComparisonViewController::placeCells() {
    const double width = cycleColumnWidth();
    const std::size_t rows = collectionViewModel->matrix.size();
    for (const auto& cell : cells_) {
        const auto r = cellPlaces_.at(cell.get()).first;
        cell->setFrame(sdk::Rect(8, kRowHeight * static_cast<double>(r), kNameWidth - 8, kRowHeight));
    }
    const sdk::Size content{width * kZVComparisonSlotCount, kRowHeight * static_cast<double>(rows)};
    if (collection_) {
        collection_->view()->setFrame(sdk::Rect(0, 0, content.width, content.height));
        if (collection_->collectionViewReports) {
            collection_->collectionViewReports->setFrame(collection_->view()->bounds());
            collection_->setItemSize({width, kRowHeight});
        }
    }
    contentTable->setContentSize(content);
}

void ZVComparisonViewController::renderMatrix() {
    for (auto& cell : cells_) cell->removeFromSuperview();
    cells_.clear();
    cellPlaces_.clear();
    const auto& matrix = collectionViewModel->matrix;
    for (std::size_t r = 0; r < matrix.size(); ++r) {
        if (matrix[r].empty()) continue;
        auto label = std::make_shared<sdk::Label>();
        label->accessibilityIdentifier = std::string(cellPrefix) + std::to_string(r) + ".0";
        label->font = sdk::Font::boldSystemFont(13);
        label->textColor = sdk::Color::hex("#333333");
        label->numberOfLines = 2;
        label->setText(matrix[r][0]);
        if (r % 2 == 1) label->setBackgroundColor(sdk::Color::hex("#FAFAFA"));
        namesColumn->addSubview(label);
        cellPlaces_[label.get()] = {r, 0};
        cells_.push_back(label);
    }
    placeCells();
    if (collection_ && collection_->collectionViewReports) {
        collection_->collectionViewReports->reloadData();
        collection_->collectionViewReports->layoutIfNeeded();
    }
}

void ZVComparisonViewController::showLoadError() {
    stopLoading();
    if (errorView_) errorView_->removeFromSuperview();
    errorView_ = nullptr;
    showGeneralError(localizedForStoredCountry("error_load_generic"));
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = "comparison.error";
    if (errorView_->tryAgainButton) errorView_->tryAgainButton->accessibilityIdentifier = "comparison.retry";
    std::weak_ptr<ZVComparisonViewController> weak = std::static_pointer_cast<ZVComparisonViewController>(shared_from_this());
    errorView_->onTryAgainDidPressed = [weak] { if (auto self = weak.lock()) self->retryComparison(); };
}

void ZVComparisonViewController::retryComparison() {
    startLoading();
    collectionViewModel->loadComparison(std::nullopt);
}

void ZVComparisonViewController::showFilter() {
    auto m = model();
    presentFilterScreen(*this, std::make_shared<ZVIndicatorsFilterRequest>(),
                        std::make_shared<ZVIndicatorsFilterUser>(m ? m->user : std::nullopt),
                        std::static_pointer_cast<ZVComparisonViewController>(shared_from_this()), nullptr,
                        structureSource ? structureSource : std::make_shared<ZVIndicatorsStructureSource>());
}

void ZVComparisonViewController::filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>&,
                                                 const std::optional<StructureFilter>& structure) {
    if (auto m = model()) m->structureFilter = structure;
}

}  // namespace Zadovov
