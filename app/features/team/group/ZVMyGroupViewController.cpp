// ZVMyGroupViewController.cpp — the member table of one group page.
#include "features/team/group/ZVMyGroupViewController.h"

#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>

#include "features/team/ZVTeamText.h"
#include "platform/uikit/Buttons.h"

namespace Zadovov {

// Runs the member table of a page between its view model, which holds the members, sections and
// paging, and the container behind the model's delegate, which is asked for members. viewDidLoad
// builds the views and binds the model, whose callbacks then lead to finishLoading or
// showLoadError on the main queue. Pull to refresh, retry and the display of the last row send
// requests the other way. The table callbacks read the model afresh and fall back to empty answers
// without one. The model must be set before the view loads, since binding happens just there, and
// a shared_ptr must own the controller, since shared_from_this is used throughout.
std::shared_ptr<ZVEmptyTableView> ZVMyGroupViewController::emptyView() {
    if (!emptyView_) emptyView_ = ZVEmptyTableView::make();
    return emptyView_;
}

std::shared_ptr<sdk::RefreshControl> ZVMyGroupViewController::refreshControl() {
    if (!refreshControl_) {
        refreshControl_ = std::make_shared<sdk::RefreshControl>();
        refreshControl_->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
        // The controller owns the control and the control keeps this action, so a strong capture
        // would form a cycle that frees neither.
        std::weak_ptr<ZVMyGroupViewController> weak = std::static_pointer_cast<ZVMyGroupViewController>(shared_from_this());
        refreshControl_->addAction(
            [weak](sdk::Control&) {
                if (auto self = weak.lock()) self->handleRefresh();
            },
            sdk::ControlEvent::valueChanged);
    }
    return refreshControl_;
}

void ZVMyGroupViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::whiteColor());
    // The table is added first so that the activity view, added later with the same frame, can
    // cover it during a load.
    configureTableView();
    activityView = std::make_shared<sdk::View>();
    activityView->setBackgroundColor(sdk::Color::whiteColor());
    activityView->setHidden(true);
    activityIndicator = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
    activityView->addSubview(activityIndicator);
    view()->addSubview(activityView);
    // Binding comes last because finishLoading uses the table and the activity views, which are
    // null until the steps above have run.
    bindViewModel();
}

void ZVMyGroupViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    tableView->setFrame(bounds);
    activityView->setFrame(bounds);
    // Half the indicator's width of 40 is taken from the middle to centre it: a page 390 wide
    // gives x = 195 - 20 = 175.
    activityIndicator->setFrame(sdk::Rect(bounds.width() / 2 - 20, 80, 40, 40));
}

void ZVMyGroupViewController::configureTableView() {
    tableView = std::make_shared<sdk::TableView>(view()->bounds());
    tableView->accessibilityIdentifier = "group.members";
    tableView->estimatedRowHeight = ZVPersonTableViewCell::rowHeight;
    tableView->rowHeight = ZVPersonTableViewCell::rowHeight;
    // Selection mode needs several rows selected at once; outside it didSelectRowAt clears the
    // selection again straight away.
    tableView->allowsMultipleSelection = true;
    auto self = std::static_pointer_cast<ZVMyGroupViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<sdk::TableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<sdk::TableViewDelegate>(self));
    // A plain view is the footer's resting state; willDisplayCell swaps in the spinner while a
    // further page is loading.
    tableView->setTableFooterView(std::make_shared<sdk::View>());
    // cellForRowAt dequeues with this same identifier, so the registration has to stand before the
    // first reload.
    tableView->registerCell<ZVPersonTableViewCell>(ZVPersonTableViewCell::reuseIdentifier);
    tableView->setRefreshControl(refreshControl());
    view()->addSubview(tableView);
}

void ZVMyGroupViewController::bindViewModel() {
    auto model = viewModel<ZVMyGroupViewModel>();
    if (!model) return;
    std::weak_ptr<ZVMyGroupViewController> weak = std::static_pointer_cast<ZVMyGroupViewController>(shared_from_this());
    model->onDataSourceChanged = [weak] {
        // The hop to the main queue lets the model raise its callback from another thread, and the
        // weak pointer lets the controller go while the block is still queued.
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->finishLoading();
        });
    };
    model->onDataSourceFailed = [weak](std::optional<ZVNetworkError> error) {
        // The error is captured by value because the block runs after the callback has returned.
        sdk::DispatchQueue::main().async([weak, error] {
            if (auto self = weak.lock()) self->showLoadError(error);
        });
    };
}

void ZVMyGroupViewController::showActivity() {
    // The activity views are created in viewDidLoad, so without this a call made before the page
    // is first shown would use null pointers.
    loadViewIfNeeded();
    activityView->setHidden(false);
    activityIndicator->setHidden(false);
    activityIndicator->startAnimating();
}

// Ends both kinds of loading display, the pull to refresh and the covering activity view, then
// shows what the model holds. It does not load the view itself, so viewDidLoad must have run
// before.
void ZVMyGroupViewController::finishLoading() {
    refreshControl()->endRefreshing();
    activityIndicator->setHidden(true);
    activityView->setHidden(true);
    activityIndicator->stopAnimating();
    reloadTable();
    // A first page (a search, a filter, a refresh) is shown from its top.
    auto model = viewModel<ZVMyGroupViewModel>();
    if (model && model->paginatedTableHandler.currentPage == 1) tableView->setContentOffset(sdk::Point{0, 0});
}

void ZVMyGroupViewController::reloadTable() {
    tableView->reloadData();
    auto model = viewModel<ZVMyGroupViewModel>();
    // With members present the footer is left alone: a paging spinner stays until the last row is
    // displayed again, which either asks for another page or removes it.
    if (!model || model->_dataSource.empty()) {
        spinner->stopAnimating();
        tableView->setTableFooterView(std::make_shared<sdk::View>());
        tableView->setBackgroundView(emptyView());
    } else {
        tableView->setBackgroundView(nullptr);
    }
}

void ZVMyGroupViewController::showLoadError(const std::optional<ZVNetworkError>& error) {
    // A 404 counts as an answer without members, not as a failure: the load ends normally and the
    // table shows what the model has, or the empty view. Other codes, and an error without a code,
    // go on to the error view.
    if (error && error->statusCode && *error->statusCode == 404) {
        finishLoading();
        return;
    }
    showGeneralError(teamText("error_load_generic2"));
    std::weak_ptr<ZVMyGroupViewController> weak = std::static_pointer_cast<ZVMyGroupViewController>(shared_from_this());
    // The error view reaches this field through setErrorView, so it is looked at after
    // showGeneralError and may still be null.
    if (errorView_) {
        errorView_->accessibilityIdentifier = "group.error";
        errorView_->onTryAgainDidPressed = [weak] {
            if (auto self = weak.lock()) self->retryAfterError();
        };
    }
}

void ZVMyGroupViewController::retryAfterError() {
    hideGeneralError();
    auto model = viewModel<ZVMyGroupViewModel>();
    auto d = model ? model->delegate.lock() : nullptr;
    if (d) d->reloadPage(shared_from_this(), false);
}

void ZVMyGroupViewController::handleRefresh() {
    auto model = viewModel<ZVMyGroupViewModel>();
    if (!model) return;
    // Paging is reset before the container is asked, so the request does not start from the page
    // reached by scrolling.
    model->paginatedTableHandler.reset();
    if (auto d = model->delegate.lock()) d->reloadPage(shared_from_this(), true);
}

// Call this while the table is editing. Otherwise didSelectRowAt would deselect each row again and
// open its user, and didDeselectRowAt would leave the ticks in the model unchanged.
void ZVMyGroupViewController::selectAllRows(bool selected) {
    const int sections = tableView->numberOfSections();
    for (int section = 0; section < sections; ++section) {
        const int rows = tableView->numberOfRows(section);
        for (int row = 0; row < rows; ++row) {
            const sdk::IndexPath path{section, row};
            if (selected) {
                tableView->selectRow(path, false);
                // The delegate method is called by hand so that the model is ticked too, including
                // rows that have not been displayed. Each row recounts and tells the container: 6
                // rows give 6 notices.
                didSelectRowAt(*tableView, path);
            } else {
                tableView->deselectRow(path, false);
                didDeselectRowAt(*tableView, path);
            }
        }
    }
}

int ZVMyGroupViewController::numberOfSections(sdk::TableView&) {
    auto model = viewModel<ZVMyGroupViewModel>();
    return model ? static_cast<int>(model->_sectionsArray.size()) : 0;
}

int ZVMyGroupViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    auto model = viewModel<ZVMyGroupViewModel>();
    return model ? model->numberOfRows(section) : 0;
}

std::shared_ptr<sdk::TableViewCell> ZVMyGroupViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& at) {
    auto cell = table.dequeueReusableCell(ZVPersonTableViewCell::reuseIdentifier, at);
    auto person = std::dynamic_pointer_cast<ZVPersonTableViewCell>(cell);
    auto model = viewModel<ZVMyGroupViewModel>();
    if (!person || !model) return cell ? cell : std::make_shared<sdk::TableViewCell>();
    // The model hands out the same cell view model for the same member, so a tick survives the
    // reuse of cells.
    person->load(model->cellViewModel(at));
    return person;
}

std::optional<std::string> ZVMyGroupViewController::titleForHeaderInSection(sdk::TableView&, int section) {
    auto model = viewModel<ZVMyGroupViewModel>();
    return model ? std::optional<std::string>(model->sectionTitle(section)) : std::nullopt;
}

std::shared_ptr<sdk::View> ZVMyGroupViewController::viewForHeaderInSection(sdk::TableView&, int section) {
    auto model = viewModel<ZVMyGroupViewModel>();
    auto header = std::make_shared<HeaderLabel>();
    header->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    header->setText(model ? model->sectionTitle(section) : std::string());
    header->textColor = VizDS::VizColors::primary();
    return header;
}

double ZVMyGroupViewController::heightForHeaderInSection(sdk::TableView&, int section) {
    auto model = viewModel<ZVMyGroupViewModel>();
    // A section without rows gets no height, so no bare header strip is shown.
    return model && model->numberOfRows(section) > 0 ? headerHeight : 0;
}

void ZVMyGroupViewController::willDisplayCell(sdk::TableView& table, const std::shared_ptr<sdk::TableViewCell>&,
                                              const sdk::IndexPath& at) {
    auto model = viewModel<ZVMyGroupViewModel>();
    if (!model) return;
    const int lastSection = table.numberOfSections() - 1;
    // Paging starts at the very last row: with sections of 3 and 5 rows, just section 1, row 4
    // passes.
    if (at.section != lastSection || at.row != table.numberOfRows(lastSection) - 1) return;
    if (model->paginatedTableHandler.canFetchNextPage()) {
        // An answer arriving during this call cannot overtake the spinner set below, since the
        // model's callbacks are queued on the main queue.
        model->fetchNextPage(shared_from_this());
        spinner->startAnimating();
        spinner->setFrame(sdk::Rect(0, 0, table.bounds().width(), 44));
        table.setTableFooterView(spinner);
        spinner->setHidden(false);
    } else {
        spinner->stopAnimating();
        table.setTableFooterView(std::make_shared<sdk::View>());
    }
}

void ZVMyGroupViewController::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& at) {
    auto model = viewModel<ZVMyGroupViewModel>();
    if (!model) return;
    // In selection mode a tap ticks the row and the selection stays; otherwise the highlight fades
    // and the tap opens the member.
    if (table.isEditing) {
        model->setRowSelected(at, true);
        return;
    }
    table.deselectRow(at, true);
    model->didSelectUser(at);
}

void ZVMyGroupViewController::didDeselectRowAt(sdk::TableView& table, const sdk::IndexPath& at) {
    auto model = viewModel<ZVMyGroupViewModel>();
    if (!model || !table.isEditing) return;
    model->setRowSelected(at, false);
}

}  // namespace Zadovov
