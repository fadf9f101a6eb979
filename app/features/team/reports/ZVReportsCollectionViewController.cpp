// ZVReportsCollectionViewController.cpp — the report grid and its two cells.
#include "features/team/reports/ZVReportsCollectionViewController.h"

#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Storyboard.h>

#include "features/team/ZVTeamText.h"
#include "features/team/reports/ZVReportLink.h"

namespace Zadovov {

// MARK: Text cell

void ZVReportCollectionViewCellv2::build() {
    // The methods that use the label call this first, so it runs many times; only the first call
    // makes the label and adds it.
    if (titleLabel) return;
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->numberOfLines = 2;
    // A text wraps at its spaces; a word wider than its column shrinks the text instead of
    // breaking across two lines.
    titleLabel->adjustsFontSizeToFitWidth = true;
    titleLabel->minimumScaleFactor = 0.6;
    contentView()->addSubview(titleLabel);
}

// Draws the cell from viewModel, which must be set before the call; without one the label keeps
// its last text. A view model without content gives an empty text.
void ZVReportCollectionViewCellv2::setupLabels() {
    build();
    if (!viewModel) return;
    titleLabel->setText(viewModel->reportContent ? viewModel->reportContent->content : std::string());
    switch (viewModel->typeCell) {
        case ZVReportsCellType::titleCell:
            titleLabel->textColor = sdk::Color::black();
            titleLabel->font = sdk::Font::boldSystemFont(15);
            break;
        case ZVReportsCellType::separatorCell:
            titleLabel->setText("");
            // Only this case adds the line, and only resetCell takes it away, so a separator cell
            // must pass through prepareForReuse before it shows a text.
            addSeparator();
            break;
        case ZVReportsCellType::contentCell:
            titleLabel->textColor = sdk::Color::hex("#bbbbbb");
            titleLabel->font = sdk::Font::boldSystemFont(15);
            break;
    }
    setNeedsLayout();
}

void ZVReportCollectionViewCellv2::loadReport(const std::string& text, bool isTitle) {
    ZVReportContent content;
    content.content = text;
    // The text gets a view model of its own, so this path ends in the same setupLabels as the
    // report grid. No delegate is set on it.
    viewModel = std::make_shared<ZVReportsCellViewModel>(content, isTitle ? ZVReportsCellType::titleCell : ZVReportsCellType::contentCell);
    setupLabels();
}

void ZVReportCollectionViewCellv2::registerNib() {
    // The name is tied to a factory that makes the cell in code, so this has to run before a grid
    // asks for the nib by that name.
    sdk::Nib::registerFactory(std::string(nibName), [] { return std::make_shared<ZVReportCollectionViewCellv2>(std::string(nibName)); });
}

void ZVReportCollectionViewCellv2::addSeparator() {
    if (!viewSeparator) {
        viewSeparator = std::make_shared<sdk::View>();
        viewSeparator->setBackgroundColor(sdk::Color::hex("#e0e0e0"));
    }
    addSubview(viewSeparator);
    // layoutSubviews sets this same frame again when the cell's size changes; keep the two in
    // step.
    viewSeparator->setFrame(sdk::Rect(0, 10, bounds().width(), 1));
}

// Clears what the last use left: font, text, background and line. The text colour and viewModel
// stay, and setupLabels sets the colour again for titles and contents.
void ZVReportCollectionViewCellv2::resetCell() {
    build();
    titleLabel->font = sdk::Font::systemFont(17);
    titleLabel->setText("");
    setBackgroundColor(std::nullopt);
    // The line is taken out of the cell but kept, so addSeparator can add the same view again.
    if (viewSeparator) viewSeparator->removeFromSuperview();
}

void ZVReportCollectionViewCellv2::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    resetCell();
}

void ZVReportCollectionViewCellv2::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    build();
    // Four points stay free on each side, so a cell 140 wide has a label 132 wide; a cell narrower
    // than 8 gets width 0 instead of a negative one.
    titleLabel->setFrame(sdk::Rect(4, 0, std::max(0.0, bounds().width() - 8), bounds().height()));
    if (viewSeparator) viewSeparator->setFrame(sdk::Rect(0, 10, bounds().width(), 1));
}

// MARK: Button cell

void ZVReportButtonCollectionViewCell::build() {
    if (showMoreButton) return;
    showMoreButton = sdk::Button::make();
    showMoreButton->setTitle(teamText("reports.show_more"));
    showMoreButton->setTitleColor(VizDS::VizColors::primary());
    showMoreButton->layer()->cornerRadius = 4;
    // The cell owns the button and the button owns this action, so a strong capture would keep the
    // cell alive for good. shared_from_this needs a cell already held by a shared_ptr, so this
    // cannot run in a constructor.
    std::weak_ptr<ZVReportButtonCollectionViewCell> weak =
        std::static_pointer_cast<ZVReportButtonCollectionViewCell>(shared_from_this());
    showMoreButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->notifyShowMore(); },
                              sdk::ControlEvent::touchUpInside);
    contentView()->addSubview(showMoreButton);
}

void ZVReportButtonCollectionViewCell::setViewModel(std::shared_ptr<ZVReportsCellViewModel> model) {
    build();
    viewModel_ = std::move(model);
    if (!viewModel_) return;
    // Set on each new model, because a reused cell still has the visibility of its previous link.
    // A model without content hides the button.
    const bool shows = viewModel_->reportContent && ZVReportLink::shouldShowButton(*viewModel_->reportContent);
    showMoreButton->setHidden(!shows);
    showMoreButton->layer()->cornerRadius = 4;
    showMoreButton->accessibilityIdentifier =
        "reports.showMore." + (viewModel_->reportContent ? viewModel_->reportContent->content : std::string());
}

// Passes the link to the model's delegate, which in the report grid is the grid's view model. The
// delegate is held weakly, so a press after it is gone does nothing.
void ZVReportButtonCollectionViewCell::notifyShowMore() {
    if (!viewModel_ || !viewModel_->reportContent) return;
    if (auto d = viewModel_->delegate.lock()) d->showMoreDidPress(viewModel_->reportContent->content);
}

void ZVReportButtonCollectionViewCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    build();
    // Four points stay free on all sides: a cell of 140 by 40 has a button of 132 by 32, and
    // smaller cells never give a negative size.
    showMoreButton->setFrame(sdk::Rect(4, 4, std::max(0.0, bounds().width() - 8), std::max(0.0, bounds().height() - 8)));
}

// MARK: Grid

std::shared_ptr<ZVReportsCollectionViewModel> ZVReportsCollectionViewController::viewModel() {
    // The first call settles which view model is used: the one the base class holds, or a new one
    // when that gives none. Later calls return the same object.
    if (!viewModel_) {
        viewModel_ = ZVViewController::viewModel<ZVReportsCollectionViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVReportsCollectionViewModel>();
    }
    return viewModel_;
}

void ZVReportsCollectionViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::whiteColor());
    auto model = viewModel();
    auto me = std::static_pointer_cast<ZVReportsCollectionViewController>(shared_from_this());
    // The callbacks below are stored in the view model, which this controller owns; weak
    // references keep the two from holding each other alive.
    std::weak_ptr<ZVReportsCollectionViewController> weak = me;
    model->finishLoad = [weak] {
        if (auto self = weak.lock()) self->handleReportFinished();
    };
    model->errorReport = [weak] {
        auto self = weak.lock();
        if (self && self->loadReportDidFail) self->loadReportDidFail();
    };
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->itemSize = sdk::Size{cellWidth, cellHeight};
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 0;
    collectionViewReports = std::make_shared<sdk::CollectionView>(view()->bounds(), layout);
    collectionViewReports->accessibilityIdentifier = "reports.grid";
    collectionViewReports->setDataSource(std::static_pointer_cast<sdk::CollectionViewDataSource>(me));
    collectionViewReports->setDelegate(std::static_pointer_cast<sdk::CollectionViewDelegate>(me));
    // Both cell types must be registered before the grid asks for cells, since cellForItemAt
    // dequeues them by these identifiers.
    collectionViewReports->registerCell<ZVReportCollectionViewCellv2>(ZVReportCollectionViewCellv2::reuseIdentifier);
    collectionViewReports->registerCell<ZVReportButtonCollectionViewCell>(ZVReportButtonCollectionViewCell::reuseIdentifier);
    view()->addSubview(collectionViewReports);
    model->onDataChanged = [weak] {
        // Views may only be touched on the main queue. The controller can go away before the block
        // runs, so the block locks its own weak reference.
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->handleDataChanged();
        });
    };
    model->onShowMoreDidPressed = [weak](const std::string& link) {
        auto self = weak.lock();
        auto d = self ? self->delegate.lock() : nullptr;
        // The string argument picks the show-more overload of reportsCollection; a ZVReport would
        // pick the one for a loaded report.
        if (d) d->reportsCollection(*self, link);
    };
}

void ZVReportsCollectionViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    collectionViewReports->setFrame(view()->bounds());
    auto model = viewModel();
    // Without a report there are 0 columns, and the items keep the default width of 140.
    const int columns = model->report ? static_cast<int>(model->report->columns.size()) : 0;
    const double width = view()->bounds().width();
    // Three columns in a view 375 wide get 125 points each, while six would get 62 and are held at
    // 90. Rounding down keeps the shared widths from adding up to more than the view.
    if (auto layout = std::dynamic_pointer_cast<sdk::CollectionViewFlowLayout>(collectionViewReports->collectionViewLayout())) {
        // The columns share the width, none narrower than 90 points.
        const double item = columns > 0 && width > 0 ? std::max(90.0, std::floor(width / columns)) : cellWidth;
        // Reloading only on a changed width matters, because a reload can cause another layout
        // pass, which would then reload again without end.
        if (layout->itemSize.width != item) {
            layout->itemSize = sdk::Size{item, cellHeight};
            collectionViewReports->reloadData();
        }
    }
}

void ZVReportsCollectionViewController::load(const ZVReport& report, const std::string& userId,
                                             const std::vector<std::shared_ptr<Filter>>& filters, int page) {
    // viewDidLoad makes the grid and sets the view model's callbacks, so the view has to exist
    // before the request goes out.
    loadViewIfNeeded();
    startLoading();
    auto model = viewModel();
    // The request is built from these fields, so all four are set before loadReport. Only the id
    // of this report is sent; a good answer then replaces the whole report.
    model->report = report;
    model->userId = userId;
    model->filters = filters;
    model->page = page;
    model->loadReport();
}

// Runs after a good answer has replaced the report, so the page total comes from the server's
// answer and not from the report handed to load.
void ZVReportsCollectionViewController::handleReportFinished() {
    auto model = viewModel();
    if (!model->report) return;
    if (checkEnablePagination) checkEnablePagination(static_cast<int>(model->report->totalPages));
    if (loadReportHideError) loadReportHideError();
}

void ZVReportsCollectionViewController::handleDataChanged() {
    auto model = viewModel();
    // The delegate hears of the new report before the grid reloads.
    if (model->report)
        if (auto d = delegate.lock()) d->reportsCollection(*this, *model->report);
    stopLoading();
    // The answer can have another number of columns, so a layout pass is needed to work out the
    // item width again.
    view()->setNeedsLayout();
    collectionViewReports->reloadData();
}

int ZVReportsCollectionViewController::numberOfSections(sdk::CollectionView&) { return viewModel()->numberOfSections(); }

int ZVReportsCollectionViewController::numberOfItemsInSection(sdk::CollectionView&, int section) {
    return viewModel()->numberOfItems(section);
}

std::shared_ptr<sdk::CollectionViewCell> ZVReportsCollectionViewController::cellForItemAt(sdk::CollectionView& grid,
                                                                                          const sdk::IndexPath& at) {
    auto model = viewModel();
    // Separators have no content and so are never link cells; they take the text cell below, which
    // chooses its look by the model's type.
    if (model->isLinkCell(at)) {
        auto cell = std::dynamic_pointer_cast<ZVReportButtonCollectionViewCell>(
            grid.dequeueReusableCell(ZVReportButtonCollectionViewCell::reuseIdentifier, at));
        // The grid must get a cell back, so a plain one stands in when the dequeued cell is not of
        // the expected type.
        if (!cell) return std::make_shared<sdk::CollectionViewCell>();
        cell->setViewModel(model->cellViewModel(at));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<ZVReportCollectionViewCellv2>(
        grid.dequeueReusableCell(ZVReportCollectionViewCellv2::reuseIdentifier, at));
    if (!cell) return std::make_shared<sdk::CollectionViewCell>();
    // The model comes first, because setupLabels reads it.
    cell->viewModel = model->cellViewModel(at);
    cell->setupLabels();
    return cell;
}

}  // namespace Zadovov
