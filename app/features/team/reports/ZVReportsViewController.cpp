// ZVReportsViewController.cpp — picking, paging, filtering and following a report.
#include "features/team/reports/ZVReportsViewController.h"

#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Navigation.h>

#include "features/team/ZVTeamText.h"
#include "features/team/reports/ZVReportFilterItem.h"
#include "features/team/reports/ZVReportsContainerViewController.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/filters/ZVFilterSources.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov {

// Lets the user pick a report, or opens one by id, and shows it page by page in a child grid with
// filters and links to follow. firstLoad asks either for the picker's list or for the given
// report; applyReport, reloadSelectedReport and loadReportById all pass through loadIntoGrid. The
// grid answers through its delegate, which stores the loaded report in reportSelected, and through
// checkEnablePagination, which updates the page bar. The page number lives in the view model and
// the filters here, so both must be set before a load is started.
std::shared_ptr<ZVEmptyTableView> ZVReportsViewController::emptyView() {
    if (!emptyView_) {
        emptyView_ = ZVEmptyTableView::make();
        emptyView_->accessibilityIdentifier = "reports.empty";
    }
    return emptyView_;
}

// Made once, on first use, with a plain construction as the fallback when instantiate gives
// nothing. The delegate is set here, before a caller can start a load.
std::shared_ptr<ZVReportsCollectionViewController> ZVReportsViewController::reportsCollectionViewController() {
    if (!collection_) {
        collection_ = ZVViewController::instantiate<ZVReportsCollectionViewController>();
        if (!collection_) collection_ = std::make_shared<ZVReportsCollectionViewController>();
        // Two casts are needed: shared_from_this gives a base controller pointer, which is first
        // taken down to this class and then up to the delegate interface.
        collection_->delegate = std::static_pointer_cast<ZVReportsCollectionViewControllerDelegate>(
            std::static_pointer_cast<ZVReportsViewController>(shared_from_this()));
    }
    return collection_;
}

void ZVReportsViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::whiteColor());
    root->accessibilityIdentifier = "reports.screen";
    auto me = std::static_pointer_cast<ZVReportsViewController>(shared_from_this());
    std::weak_ptr<ZVReportsViewController> weak = me;
    const auto primary = VizDS::VizColors::primary();

    // contentView holds both the grid and the page bar, so showing or hiding it acts on the two
    // together.
    contentView = std::make_shared<sdk::View>();
    root->addSubview(contentView);
    contentTable = std::make_shared<sdk::View>();
    contentView->addSubview(contentTable);
    contentPagination = std::make_shared<sdk::View>();
    contentPagination->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    contentView->addSubview(contentPagination);
    previousPage = sdk::Button::make();
    previousPage->accessibilityIdentifier = "reports.previous";
    previousPage->setTitle(teamText("reports.previous"));
    previousPage->setTitleColor(primary);
    // The button keeps this action and the screen keeps the button, so the capture is weak to
    // avoid a cycle; the other buttons do the same.
    previousPage->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->movePage(ZVReportsButtonType::previous); },
                            sdk::ControlEvent::touchUpInside);
    contentPagination->addSubview(previousPage);
    nextPage = sdk::Button::make();
    nextPage->accessibilityIdentifier = "reports.next";
    nextPage->setTitle(teamText("reports.next"));
    nextPage->setTitleColor(primary);
    nextPage->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->movePage(ZVReportsButtonType::next); },
                        sdk::ControlEvent::touchUpInside);
    contentPagination->addSubview(nextPage);
    page = std::make_shared<sdk::Label>();
    page->accessibilityIdentifier = "reports.page";
    page->textAlignment = sdk::TextAlignment::center;
    contentPagination->addSubview(page);

    showReports = sdk::Button::make();
    showReports->accessibilityIdentifier = "reports.choose";
    showReports->setTitle(teamText("reports.select"));
    showReports->setTitleColor(primary);
    showReports->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->togglePicker(); },
                           sdk::ControlEvent::touchUpInside);
    root->addSubview(showReports);
    // Added to the root after contentView, so the open picker lies over the grid; their frames
    // overlap.
    pickerReports = std::make_shared<sdk::PickerView>();
    pickerReports->accessibilityIdentifier = "reports.picker";
    pickerReports->setBackgroundColor(sdk::Color::whiteColor());
    root->addSubview(pickerReports);
    viewConfirmate = std::make_shared<sdk::View>();
    viewConfirmate->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    root->addSubview(viewConfirmate);
    confirmate = sdk::Button::make();
    confirmate->accessibilityIdentifier = "reports.apply";
    confirmate->setTitle(teamText("accept"));
    confirmate->setTitleColor(primary);
    confirmate->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->applyReport(); },
                          sdk::ControlEvent::touchUpInside);
    viewConfirmate->addSubview(confirmate);

    filterBarButton = sdk::BarButtonItem::make(teamText("reports.filter"), [weak] {
        if (auto self = weak.lock()) self->openFilters();
    });
    filterBarButton->accessibilityIdentifier = "reports.filter";
    filterBarButton->tintColor = primary;
    navigationItem().setRightBarButtonItem(filterBarButton);

    auto collection = reportsCollectionViewController();
    addChild(collection);
    contentTable->addSubview(collection->view());
    collection->didMoveToParent(me);

    // Needs the views built above, as it hides them and sets the picker's delegate. bindViewModel
    // must follow before firstLoad, which calls a callback set there.
    setupViews();
    bindViewModel();
    startLoading();
    // A report given by id is loaded through the main queue, so the grid is asked only after this
    // method returns and the callbacks below are in place.
    firstLoad();
    collection->checkEnablePagination = [weak](int totalPages) {
        if (auto self = weak.lock()) self->updatePagination(totalPages);
    };
    collection->loadReportDidFail = [weak] {
        if (auto self = weak.lock()) self->handleReportLoadFailure();
    };
    collection->loadReportHideError = [weak] {
        auto self = weak.lock();
        if (self && self->errorView_) self->errorView_->setAlpha(0);
    };
    if (auto model = reportsViewModel()) {
        // Page and filter changes come back through this callback and reload the report already
        // shown.
        model->loadPagesReport = [weak] {
            if (auto self = weak.lock()) self->reloadSelectedReport();
        };
    }
}

void ZVReportsViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    navigationItem().title = teamText("reports");
    setTitle(teamText("reports"));
    // Among two or more pages the tab strip stands under the bar, which then casts no shadow.
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVReportsViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    layoutViews();
}

void ZVReportsViewController::layoutViews() {
    const auto bounds = view()->bounds();
    // Before the view has a size, a width of 375 stands in, so the widths computed below do not
    // turn negative.
    const double width = bounds.width() > 0 ? bounds.width() : 375;
    const double top = bounds.minY() + view()->safeAreaInsets().top;
    showReports->setFrame(sdk::Rect(16, top + 8, width - 32, 44));
    pickerReports->setFrame(sdk::Rect(0, top + 56, width, 180));
    viewConfirmate->setFrame(sdk::Rect(0, top + 236, width, 56));
    confirmate->setFrame(sdk::Rect(16, 6, width - 32, 44));
    // The button ends at top + 52, so the content starts 8 below it. The picker runs from top + 56
    // to top + 236, and the confirm bar follows directly.
    const double contentTop = top + 60;
    // For bounds from 0 to 812 with insets of 44 and 34, the content starts at 104 and is 674
    // high: 622 for the grid and 52 for the page bar. The clamps keep heights at zero or more in a
    // very short view.
    const double contentHeight = std::max(0.0, bounds.maxY() - view()->safeAreaInsets().bottom - contentTop);
    contentView->setFrame(sdk::Rect(0, contentTop, width, contentHeight));
    const double barHeight = 52;
    contentTable->setFrame(sdk::Rect(0, 0, width, std::max(0.0, contentHeight - barHeight)));
    if (collection_) collection_->view()->setFrame(contentTable->bounds());
    contentPagination->setFrame(sdk::Rect(0, std::max(0.0, contentHeight - barHeight), width, barHeight));
    previousPage->setFrame(sdk::Rect(8, 4, 110, 44));
    nextPage->setFrame(sdk::Rect(width - 118, 4, 110, 44));
    // Fills the gap between the two page buttons: at a width of 375 it runs from 120 to 255, while
    // the buttons end at 118 and start at 257.
    page->setFrame(sdk::Rect(120, 4, std::max(0.0, width - 240), 44));
    if (emptyView_ && emptyView_->superview()) emptyView_->setFrame(bounds);
}

// The screen starts bare; the load handlers and the picker button reveal these views later.
// contentTable needs no flag of its own, since it is hidden with contentView.
void ZVReportsViewController::setupViews() {
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{showReports, contentView, pickerReports, confirmate, viewConfirmate,
                                                                 contentPagination})
        v->setHidden(true);
    auto me = std::static_pointer_cast<ZVReportsViewController>(shared_from_this());
    pickerReports->delegate = std::static_pointer_cast<sdk::PickerViewDelegate>(me);
    pickerReports->dataSource = std::static_pointer_cast<sdk::PickerViewDataSource>(me);
}

void ZVReportsViewController::bindViewModel() {
    auto model = reportsViewModel();
    if (!model) return;
    std::weak_ptr<ZVReportsViewController> weak = std::static_pointer_cast<ZVReportsViewController>(shared_from_this());
    // The handlers for the list and for the load touch views, so they are moved to the main queue.
    // The weak pointer is locked only there, so a screen closed in the meantime is left alone.
    model->onDataPickerDidFail = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->handlePickerFailure(); });
    };
    model->onDataPickerDidLoad = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->handlePickerLoaded(); });
    };
    model->loadReport = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->loadReportById(); });
    };
    model->onShowMoreDidPressed = [weak](std::shared_ptr<ZVTabMenuItem> item, std::optional<std::int64_t> userId) {
        if (auto self = weak.lock()) self->openReportsContainer(item, userId);
    };
}

void ZVReportsViewController::firstLoad() {
    auto model = reportsViewModel();
    if (!model) return;
    if (model->reportId) {
        // This is the callback set in bindViewModel, which leads to loadReportById; it is not a
        // method of the view model.
        if (model->loadReport) model->loadReport();
    } else {
        model->loadReportsPicker();
    }
}

void ZVReportsViewController::handlePickerLoaded() {
    stopLoading();
    showReports->setHidden(false);
    auto model = reportsViewModel();
    // An empty list hides the choose button again, as there would be nothing to pick.
    if (model && !model->pickerData.empty()) pickerReports->reloadAllComponents();
    else showEmptyView();
}

// Hides the controls that need a report and lays the same lazily made view over the whole screen;
// layoutViews keeps its frame current while it is attached.
void ZVReportsViewController::showEmptyView() {
    showReports->setHidden(true);
    contentPagination->setHidden(true);
    auto empty = emptyView();
    view()->addSubview(empty);
    empty->setFrame(view()->bounds());
}

void ZVReportsViewController::handlePickerFailure() {
    stopLoading();
    showGeneralError(teamText("error_load_generic"));
    std::weak_ptr<ZVReportsViewController> weak = std::static_pointer_cast<ZVReportsViewController>(shared_from_this());
    if (errorView_) {
        errorView_->accessibilityIdentifier = "reports.error";
        // The error view is faded to zero and kept, and firstLoad then repeats the request that
        // suits the view model.
        errorView_->onTryAgainDidPressed = [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->errorView_) self->errorView_->setAlpha(0);
            self->startLoading();
            self->firstLoad();
        };
    }
}

int ZVReportsViewController::numberOfRowsInComponent(sdk::PickerView&, int) {
    auto model = reportsViewModel();
    return model ? static_cast<int>(model->pickerData.size()) : 0;
}

std::optional<std::string> ZVReportsViewController::titleForRow(sdk::PickerView&, int row, int) {
    auto model = reportsViewModel();
    // The row is checked against the current list: with three reports, rows 0 to 2 have a title
    // and others give none.
    if (!model || row < 0 || row >= static_cast<int>(model->pickerData.size())) return std::nullopt;
    return model->pickerData[static_cast<std::size_t>(row)].name;
}

void ZVReportsViewController::togglePicker() {
    // Each view flips its own flag. They stay in step because setupViews and applyReport hide all
    // three together.
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{pickerReports, viewConfirmate, confirmate}) v->setHidden(!v->isHidden());
    // On opening, the wheel is put back on the row held in indexSelect.
    if (!pickerReports->isHidden()) pickerReports->selectRow(indexSelect, 0);
}

// Starts the picked report afresh: the page goes back to 1 and the filters are emptied before
// loadIntoGrid, which sends both with the request.
void ZVReportsViewController::applyReport() {
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{pickerReports, viewConfirmate, confirmate}) v->setHidden(true);
    contentView->setHidden(false);
    auto model = reportsViewModel();
    if (!model) return;
    model->page = 1;
    // Both page buttons stay off until updatePagination learns how many pages the new report has.
    nextPage->setEnabled(false);
    previousPage->setEnabled(false);
    filterSelected.clear();
    // Guards the index used below: an empty list, a negative index, or index 3 in a list of three
    // ends here without a load.
    if (model->pickerData.empty() || indexSelect < 0 || indexSelect >= static_cast<int>(model->pickerData.size())) return;
    loadIntoGrid(model->pickerData[static_cast<std::size_t>(indexSelect)]);
    showReports->setTitle(model->pickerData[static_cast<std::size_t>(indexSelect)].name);
}

// The single place that hands the grid its request. The user, filters and page are read at the
// moment of the call; without a view model the user is "0" and the page is 1.
void ZVReportsViewController::loadIntoGrid(const ZVReport& report) {
    auto model = reportsViewModel();
    auto collection = reportsCollectionViewController();
    if (!collection) return;
    collection->load(report, model ? model->userIdText() : std::string("0"), filterSelected, model ? model->page : 1);
}

void ZVReportsViewController::movePage(ZVReportsButtonType direction) {
    auto model = reportsViewModel();
    if (!model) return;
    // changePage takes no argument, so the direction is stored before the call.
    model->buttonType = direction;
    model->changePage();
}

void ZVReportsViewController::reloadSelectedReport() {
    // reportSelected is set when the grid has delivered a report, so before the first one there is
    // nothing to reload.
    if (!reportsViewModel() || !reportSelected) return;
    loadIntoGrid(*reportSelected);
    // With the buttons off, a second tap cannot move the page again while this one is being
    // loaded.
    nextPage->setEnabled(false);
    previousPage->setEnabled(false);
}

void ZVReportsViewController::updatePagination(int totalPages) {
    auto model = reportsViewModel();
    if (!model) return;
    model->totalPage = totalPages;
    // On page 1 of 3 only next is enabled, on page 2 both are, and on page 3 only previous. With a
    // total of 0 or 1, page 1 has neither.
    previousPage->setEnabled(model->page > 1);
    nextPage->setEnabled(model->page < model->totalPage);
    const auto format = teamText("report-pagination");
    // The text is filled in two passes, first with the current page and then with the total, so
    // the translated format has to name them in that order.
    auto text = fillFormat(fillFormat(format, std::to_string(model->page)), std::to_string(totalPages));
    page->setText(text);
    contentPagination->setHidden(false);
    stopLoading();
}

void ZVReportsViewController::reportsCollection(ZVReportsCollectionViewController&, const ZVReport& loaded) {
    showReports->setTitle(loaded.name);
    contentPagination->setHidden(false);
    showReports->setHidden(false);
    auto model = reportsViewModel();
    // A report opened by id cannot be swapped for another: the button then shows its name but does
    // not open the picker.
    showReports->setEnabled(model && !model->reportId);
    // Only another report's page brings its filter options; the same report keeps the filters chosen.
    if (!reportSelected || reportSelected->id != loaded.id) filterSelected = ZVReportFilterItem::fromAnswers(loaded.filterOptions);
    // Stored after the comparison above; set earlier, the ids would always match and a new report
    // would never bring its own filters.
    reportSelected = loaded;
}

void ZVReportsViewController::handleReportLoadFailure() {
    stopLoading();
    showGeneralError(teamText("error_load_generic"));
    std::weak_ptr<ZVReportsViewController> weak = std::static_pointer_cast<ZVReportsViewController>(shared_from_this());
    if (errorView_) {
        errorView_->accessibilityIdentifier = "reports.error";
        // The retry goes through reloadSelectedReport, so it asks again with the page and filters
        // as they stand.
        errorView_->onTryAgainDidPressed = [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->startLoading();
            self->reloadSelectedReport();
        };
    }
}

void ZVReportsViewController::loadReportById() {
    auto model = reportsViewModel();
    showReports->setEnabled(model && !model->reportId);
    contentView->setHidden(false);
    if (model && model->reportId) {
        // Only the id is known at this point; the name and the filter options are taken from the
        // loaded report when the grid delivers it.
        ZVReport report;
        report.id = *model->reportId;
        loadIntoGrid(report);
    }
    stopLoading();
}

void ZVReportsViewController::openFilters() {
    // The filter options come with a loaded report, so without one the user gets an alert and no
    // filter screen.
    if (!reportSelected) {
        auto alert = sdk::AlertController::make(teamText("error_no_report_selected"), "");
        alert->addAction(sdk::AlertAction::make(teamText("accept")));
        present(alert, true);
        return;
    }
    // Runs before the storyboard is asked for the filter scene by its name.
    registerFilterScenes();
    auto me = std::static_pointer_cast<ZVReportsViewController>(shared_from_this());
    auto filterModel = ZVFilterV2ViewModel::make(filterSelected, std::make_shared<ZVOptionalFilterUser<ZVUser>>(loadStoredUser()));
    // The choice made on the filter screen returns through filterViewModel below.
    filterModel->delegate = std::static_pointer_cast<ZVFilterV2ViewModelDelegate>(me);
    auto screen = std::dynamic_pointer_cast<ZVViewController>(sdk::Storyboard("Common").instantiateViewController("ZVFilterV2ViewController"));
    if (!screen) return;
    screen->baseViewModel = filterModel;
    screen->completion = completion;
    present(std::make_shared<sdk::NavigationController>(screen), true);
}

void ZVReportsViewController::filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>& chosen,
                                              const std::optional<StructureFilter>&) {
    auto model = reportsViewModel();
    // The filters narrow a report picked from the list; a report given by id has no list.
    if (!model || model->pickerData.empty()) return;
    filterSelected = chosen;
    // The filtered result may have fewer pages: staying on page 5 when only 2 are left would ask
    // for a page that does not exist. It is set before the reload, which reads it.
    model->page = 1;
    if (model->loadPagesReport) model->loadPagesReport();
}

void ZVReportsViewController::reportsCollection(ZVReportsCollectionViewController&, const std::string& link) {
    // The link is left to the view model; openReportsContainer is bound to its
    // onShowMoreDidPressed and does the navigation.
    if (auto model = reportsViewModel()) model->showMore(link);
}

void ZVReportsViewController::openReportsContainer(const std::shared_ptr<ZVTabMenuItem>& menuItem, std::optional<std::int64_t> userId) {
    auto navigation = navigationController();
    if (!navigation || !menuItem) return;
    // An empty userId is allowed: the container then shows its tabs without a lookup.
    auto model = std::make_shared<ZVReportsContainerViewModel>(ZVTabsContainer::make(menuItem), userId);
    auto container = std::make_shared<ZVReportsContainerViewController>();
    // Set before the push, because the container's viewDidLoad binds to the view model and stops
    // early without one.
    container->viewModel = model;
    navigation->pushViewController(container, true);
}

// As a page in a container, this screen's own navigation item is not the one on the bar, so the
// filter button goes on the host's. ZVReportsContainerViewController calls this after clearing the
// buttons of the previous tab.
void ZVReportsViewController::setupButtons() {
    if (auto host = ContainerSetupButtonsProtocol::containerViewController(shared_from_this()))
        host->navigationItem().setRightBarButtonItem(filterBarButton);
}

}  // namespace Zadovov
