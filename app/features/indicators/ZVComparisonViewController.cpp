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

// Loads a person's indicators for up to six cycles and draws them as a grid of names and values.
// An appearance of the screen, a retry or an applied filter starts a load: the cycles are fetched
// first, then the indicators of each, and each answer goes into the slot of its cycle. Each stored
// answer rebuilds the matrix and its cells, so the grid fills column by column, and the redraw is
// queued on the main queue. The load token ties answers to their load, and callbacks hold weak
// references, so an answer may outlive the screen.
constexpr double kNameWidth = 150, kCycleWidth = 96, kRowHeight = 44;

}  // namespace

// MARK: Matrix view model

ZVComparisonCollectionViewModel::ZVComparisonCollectionViewModel()
    : graphQLCyclesProtocol(std::make_shared<GraphQLCycleClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      graphQLKpisProtocol(std::make_shared<GraphQLIndicatorClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      storedUser([] { return loadStoredUser(); }),
      coResponsibleCode([]() -> std::optional<std::int64_t> {
          const auto& co = ZVConfig::shared().coUser;
          // A code of zero or below counts as no co-responsible person, and the load falls back to
          // the user's own code.
          if (co && co->personCode > 0) return co->personCode;
          return std::nullopt;
      }) {}

void ZVComparisonCollectionViewModel::loadComparison(const std::optional<Structure>& structure) {
    // Taken before the checks below, so even a load that ends at once in an error makes the
    // answers still on their way stale. Only the slots are cleared: the matrix and its cells keep
    // the former figures until buildMatrix runs.
    const auto load = slots_.beginLoad();
    const auto user = storedUser ? storedUser() : std::nullopt;
    // Zero stands for no user, no current cycle or a cycle numbered 0; the check below treats all
    // three as an error.
    const std::int64_t cycle = user && user->currentCycle ? user->currentCycle->number() : 0;
    if (!user || cycle == 0 || !graphQLCyclesProtocol || !graphQLKpisProtocol) {
        // This can run before loadComparison returns, so callers start the loader first; started
        // afterwards, it would cover the error with nothing left to stop it.
        if (errorComparison) errorComparison();
        return;
    }
    const auto co = coResponsibleCode ? coResponsibleCode() : std::nullopt;
    // The co-responsible code replaces only the person asked about; the cycles are still counted
    // from the stored user's current one.
    const std::string userId = std::to_string(co.value_or(user->code));
    // The model must be owned by a shared_ptr: without one this pointer is empty and every answer
    // would be dropped.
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
        // The index is both the cycle's place in the answer and its slot, so columns keep the
        // order of the cycles whichever indicators arrive first. Of eight cycles, those at 0 to 5
        // are asked.
        for (std::size_t i = 0; i < cycles.size() && i < kZVComparisonSlotCount; ++i) {
            self->graphQLKpisProtocol->fetchKpis(userId, std::string(deph), cycles[i].number.value_or(0), structure,
                                                 [weak, load, i](Result<std::vector<IndicatorQL>> answer) {
                auto self = weak.lock();
                if (!self) return;
                if (!answer.isSuccess()) {
                    if (self->errorComparison) self->errorComparison();
                    return;
                }
                // A refused answer leaves the matrix alone. After the first accepted one, its
                // column has values while the other five show "-" under empty headers, until their
                // own answers come.
                if (self->slots_.store(load, i, *answer.successValue())) self->buildMatrix();
            });
        }
    });
}

// Rebuilds everything from the slots, keeping matrix and cells the same shape, which the
// collection relies on when it counts sections from one and items from the other. With all slots
// empty the result is a single row of seven empty headings.
void ZVComparisonCollectionViewModel::buildMatrix() {
    matrix = buildComparisonMatrix(slots_.lists());
    collectionViewCellViewModels.clear();
    for (std::size_t r = 0; r < matrix.size(); ++r) {
        std::vector<std::shared_ptr<ZVReportsCellViewModel>> row;
        for (std::size_t c = 0; c < matrix[r].size(); ++c) {
            // The corner, the cycles' headers and the names are headings; the values are contents.
            const auto type = r == 0 || c == 0 ? ZVReportsCellType::titleCell : ZVReportsCellType::contentCell;
            row.push_back(std::make_shared<ZVReportsCellViewModel>(ZVReportContent{matrix[r][c]}, type));
        }
        collectionViewCellViewModels.push_back(std::move(row));
    }
    // The error view goes first and at once, while the redraw is only queued by the screen's
    // onDataChanged.
    if (finishLoad) finishLoad();
    if (onDataChanged) onDataChanged();
}

// Positions outside the grid answer false; a negative one turns into a huge unsigned number and
// fails the same range check.
bool ZVComparisonCollectionViewModel::isLinkItem(const sdk::IndexPath& path) const {
    const auto r = static_cast<std::size_t>(path.section), c = static_cast<std::size_t>(path.item());
    if (r >= collectionViewCellViewModels.size() || c >= collectionViewCellViewModels[r].size()) return false;
    const auto& content = collectionViewCellViewModels[r][c]->reportContent;
    return content && !content->isHeadline && content->type == ZVReportType::link;
}

// MARK: Matrix collection

void ZVComparisonCollectionViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setupCollectionView();
}

void ZVComparisonCollectionViewController::setupCollectionView() {
    layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->itemSize = sdk::Size{kCycleWidth, kRowHeight};
    // The content is exactly as wide as its seven columns, so any gap between items would push the
    // last one onto another line.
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
    // One string serves as nib name and reuse identifier; cellForItemAt must dequeue with the same
    // one.
    const std::string cell(ZVReportCellLoadable::nibName);
    collectionViewReports->registerNib(cell, cell);
    view()->addSubview(collectionViewReports);
}

void ZVComparisonCollectionViewController::setColumnWidths(double names, double cycle, double height) {
    namesWidth = names;
    cycleWidth = cycle;
    rowHeight = height;
    // The layout has to ask for the item sizes again. Before the view loads there is no layout
    // yet, and the widths simply wait in their fields.
    if (layout) layout->invalidateLayout();
}

std::optional<sdk::Size> ZVComparisonCollectionViewController::sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath& path) {
    return sdk::Size{path.item() == 0 ? namesWidth : cycleWidth, rowHeight};
}

int ZVComparisonCollectionViewController::numberOfSections(sdk::CollectionView&) {
    const auto rows = viewModel ? viewModel->matrix.size() : 0;
    // Without a matrix there is still one section, for which numberOfItemsInSection returns 0.
    return rows == 0 ? 1 : static_cast<int>(rows);
}

int ZVComparisonCollectionViewController::numberOfItemsInSection(sdk::CollectionView&, int section) {
    // The sign is checked before the cast, which would turn a negative section into a huge index.
    if (!viewModel || section < 0 || static_cast<std::size_t>(section) >= viewModel->collectionViewCellViewModels.size()) return 0;
    return static_cast<int>(viewModel->collectionViewCellViewModels[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<sdk::CollectionViewCell> ZVComparisonCollectionViewController::cellForItemAt(sdk::CollectionView& collection,
                                                                                           const sdk::IndexPath& path) {
    // The comparison's contents are all texts: every item is the report's text cell.
    auto cell = collection.dequeueReusableCell(std::string(ZVReportCellLoadable::nibName), path);
    const auto r = static_cast<std::size_t>(path.section), c = static_cast<std::size_t>(path.item());
    if (auto* report = dynamic_cast<ZVReportCellLoadable*>(cell.get());
        report && viewModel && r < viewModel->collectionViewCellViewModels.size() && c < viewModel->collectionViewCellViewModels[r].size()) {
        const auto& item = *viewModel->collectionViewCellViewModels[r][c];
        report->loadReport(item.reportContent ? item.reportContent->content : std::string(), item.typeCell == ZVReportsCellType::titleCell);
    }
    if (cell) {
        // Row 2, column 3 gets "comparison.cell.2.3"; row 0 and column 0 are the headings.
        cell->accessibilityIdentifier =
            std::string(ZVComparisonViewController::cellPrefix) + std::to_string(r) + "." + std::to_string(c);
        // Odd rows are tinted. Even rows set no colour explicitly, since a reused cell would
        // otherwise keep the tint of its former row.
        cell->setBackgroundColor(r % 2 == 1 ? std::optional(sdk::Color::hex("#FAFAFA")) : std::nullopt);
    }
    return cell;
}

// MARK: Screen

ZVComparisonViewModel::ZVComparisonViewModel() : user(loadStoredUser()) { setupRequestFilter(); }
ZVComparisonViewModel::ZVComparisonViewModel(std::optional<ZVUser> person) : user(std::move(person)) { setupRequestFilter(); }

void ZVComparisonViewModel::setupRequestFilter() {
    requestFilter = std::make_shared<ZVRequestFilter>(std::make_shared<ZVIndicatorsRequestStrategy>());
    ZVParameters properties;
    // Without a user the code is left out altogether, rather than sent as a zero.
    if (user) properties[std::string(ZVRequestFilter::userCode)] = user->code;
    properties[std::string(ZVRequestFilter::page)] = 1;
    properties[std::string(ZVRequestFilter::pageSize)] = 20;
    requestFilter->customProperties = properties;
}

ZVComparisonViewController::ZVComparisonViewController() : loadingView_(LoadingView::make()) {}

void ZVComparisonViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    tableContainer = std::make_shared<sdk::View>();
    tableContainer->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*tableContainer, 12);
    view()->addSubview(tableContainer);
    // The matrix scrolls sideways when its columns are wider than the card.
    contentTable = std::make_shared<sdk::ScrollView>();
    contentTable->setClipsToBounds(true);
    contentTable->showsHorizontalScrollIndicator = false;
    tableContainer->addSubview(contentTable);
    // Needs contentTable to exist already, as the collection's view is put inside it.
    embedComparisonCollection();
    std::weak_ptr<ZVComparisonViewController> weak = std::static_pointer_cast<ZVComparisonViewController>(shared_from_this());
    filterBarButton = sdk::BarButtonItem::make(localizedForStoredCountry("indicators.filter"), [weak] {
        if (auto self = weak.lock()) self->showFilter();
    });
    filterBarButton->accessibilityIdentifier = std::string(filterIdentifier);
    filterBarButton->tintColor = VizDS::VizColors::primary();
    // The callbacks are set here because loads start in viewWillAppear, after the view has loaded.
    collectionViewModel->errorComparison = [weak] { if (auto self = weak.lock()) self->showLoadError(); };
    collectionViewModel->finishLoad = [weak] {
        if (auto self = weak.lock(); self && self->errorView_) self->hideGeneralError();
    };
    collectionViewModel->onDataChanged = [weak] {
        // Several answers may queue several redraws; each one reads the matrix as it is when it
        // runs, so a late redraw shows the newest figures. The screen is looked up again inside,
        // as it may be gone by then.
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->stopLoading();
            self->renderMatrix();
        });
    };
}

void ZVComparisonViewController::setupButtons() {
    // The button is made in viewDidLoad, so a container asking earlier gets nothing.
    if (!filterBarButton) return;
    if (auto container = containerViewController(shared_from_this())) container->navigationItem().rightBarButtonItems = {filterBarButton};
}

void ZVComparisonViewController::embedComparisonCollection() {
    collection_ = std::make_shared<ZVComparisonCollectionViewController>();
    collection_->viewModel = collectionViewModel;
    // The child is added before its view and told of its parent after it, the order that view
    // controller containment expects. Asking for the child's view also loads it and so creates its
    // collection.
    addChild(collection_);
    collection_->view()->setFrame(contentTable->bounds());
    contentTable->addSubview(collection_->view());
    collection_->didMoveToParent(shared_from_this());
}

void ZVComparisonViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setTitle(localizedForStoredCountry("more.comparison"));
    setNavigationBarShadowUnlessPaged(*this);
    // On its own the screen fills its own bar; a container asks only the page it shows.
    if (containerViewController(shared_from_this()) == shared_from_this()) setupButtons();
    startLoading();
    auto m = model();
    // Each appearance loads afresh, with the structure last applied in the filter, if there is
    // one.
    collectionViewModel->loadComparison(indicatorsStructureInput(m ? m->structureFilter : std::nullopt));
}

void ZVComparisonViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!tableContainer) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double bottom = contentBottom(*this);
    // Leaves 12 points on every side: with a top inset of 44 and a bottom at 800, the card starts
    // at 56 and is 732 tall, ending at 788. The max keeps the height from going negative when
    // there is little room.
    tableContainer->setFrame(sdk::Rect(12, insets.top + 12, bounds.width() - 24, std::max(0.0, bottom - insets.top - 24)));
    contentTable->setFrame(tableContainer->bounds());
    placeCells();
}

double ZVComparisonViewController::cycleColumnWidth() const {
    // Whole cycle columns fill what the names leave of the card.
    const double visible = contentTable ? std::max(0.0, contentTable->bounds().width() - kNameWidth) : 0;
    const double columns = std::floor(visible / kCycleWidth);
    // A card 351 wide leaves 201 beside the names: two whole columns of 96 fit, and each is
    // widened to 100.5. When not even one fits, the width stays 96 and the matrix is scrolled.
    return columns >= 1 ? visible / columns : kCycleWidth;
}

void ZVComparisonViewController::placeCells() {
    const double width = cycleColumnWidth();
    const std::size_t rows = collectionViewModel->collectionViewCellViewModels.size();
    // All six cycle columns count, filled or not: at 100.5 each the content is 753 wide. Four rows
    // make it 176 tall.
    const sdk::Size content{kNameWidth + width * kZVComparisonSlotCount, kRowHeight * static_cast<double>(rows)};
    if (collection_) {
        collection_->view()->setFrame(sdk::Rect(0, 0, content.width, content.height));
        if (collection_->collectionViewReports) {
            collection_->collectionViewReports->setFrame(collection_->view()->bounds());
            collection_->setColumnWidths(kNameWidth, width, kRowHeight);
        }
    }
    contentTable->setContentSize(content);
}

void ZVComparisonViewController::renderMatrix() {
    // The frames come first, because a new answer may have added rows and the collection, which
    // doesn't scroll, must be tall enough for them before it reloads.
    placeCells();
    if (collection_ && collection_->collectionViewReports) {
        collection_->collectionViewReports->reloadData();
        collection_->collectionViewReports->layoutIfNeeded();
    }
}

void ZVComparisonViewController::showLoadError() {
    stopLoading();
    // Each of the six indicator requests can fail by itself, so an earlier error view is taken
    // away first or they would pile up. Clearing the pointer also means that one found after
    // showGeneralError is the new one.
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
    if (!m || !m->requestFilter) return;
    // The filter screen reads and writes the view model's one request filter, so the structure
    // she chose is shown again the next time she opens it.
    presentFilterScreen(*this, std::make_shared<ZVIndicatorsFilterRequest>(m->requestFilter),
                        std::make_shared<ZVIndicatorsFilterUser>(m->user),
                        std::static_pointer_cast<ZVComparisonViewController>(shared_from_this()), nullptr,
                        structureSource ? structureSource : std::make_shared<ZVIndicatorsStructureSource>());
}

void ZVComparisonViewController::filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>&,
                                                 const std::optional<StructureFilter>& structure) {
    auto m = model();
    if (!m) return;
    // Kept for the next appearance, which loads with it again; an empty structure removes the
    // filter.
    m->structureFilter = structure;
    // Loaded at once: the filter's sheet never hides the screen, so waiting for its next appearance
    // would leave the matrix of the structure before on show while the filter names this one.
    startLoading();
    collectionViewModel->loadComparison(indicatorsStructureInput(structure));
}

}  // namespace Zadovov
