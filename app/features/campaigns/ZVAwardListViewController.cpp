// ZVAwardListViewController.cpp — the campaigns and recognitions tabs.
#include "features/campaigns/ZVAwardListViewController.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

namespace zv_award_list_view_controller {
namespace {

// Runs the campaigns and recognitions tabs: a shared base controller loads the campaigns of its
// award type and shows them as table sections, while two subclasses decide the rows. The inner
// Table answers the table view by asking the controller for counts, cells and heights. A section
// is a header row, its goals, for recognitions a report row, and a separator, so cell() and
// rowHeight() must agree on which index is which. The view model reports back through callbacks
// that reload the table or show an error. Presses travel from cell to controller and on to a
// screen from ZVAwardRoutes.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }

// Asks for the scene first and returns null when there is none; openPage() and openReport() then
// push nothing.
std::shared_ptr<sdk::ViewController> scene(const char* storyboard, const char* identifier) {
    if (!sdk::Storyboard::hasScene(storyboard, identifier)) return nullptr;
    return sdk::Storyboard(storyboard).instantiateViewController(identifier);
}

// A row of the awards tabs for the view model at `index` of `models`, configured and laid out
// at the table's width; nothing without that view model.
template <class Cell, class Models>
std::shared_ptr<Cell> awardRow(sdk::TableView& table, int s, int r, const Models& models, std::size_t index) {
    auto cell = table.dequeueReusableCell<Cell>(Cell::kIdentifier, {s, r});
    // The campaigns and the row models are separate lists, so the index is checked. Null isn't
    // passed on to the table: cellForRowAt() puts a plain cell in its place.
    if (!cell || index >= models.size()) return nullptr;
    cell->viewModel = models[index];
    // Order matters: configure() reads the view model, and layout() measures the texts and
    // progress that configure() has set.
    cell->configure();
    cell->layout(table.bounds().width());
    return cell;
}

// The row of the goal above `r` of section `s` (the header takes row 0).
template <class Cell, class Model>
std::shared_ptr<Cell> goalRow(sdk::TableView& table, int s, int r, const std::vector<std::vector<std::shared_ptr<Model>>>& goalCells) {
    // A lasting empty list for a section without goals; awardRow() takes the list by reference and
    // finds no model at any index.
    static const std::vector<std::shared_ptr<Model>> none;
    const auto section = static_cast<std::size_t>(s);
    // Row 1 shows goal 0. Were r 0, the cast of -1 would give a huge index, which awardRow() turns
    // into null.
    return awardRow<Cell>(table, s, r, section < goalCells.size() ? goalCells[section] : none, static_cast<std::size_t>(r - 1));
}

// The separator under a section; an empty row under the last one.
std::shared_ptr<sdk::TableViewCell> separatorRow(sdk::TableView& table, int s, int r, bool lastSection) {
    // rowHeight() gives this row height 0, so a bare cell is enough.
    if (lastSection) return std::make_shared<sdk::TableViewCell>();
    auto cell = table.dequeueReusableCell<ZVRecognitionsFooterTableViewCell>(ZVRecognitionsFooterTableViewCell::kIdentifier, {s, r});
    if (cell) cell->layout(table.bounds().width());
    return cell;
}

}  // namespace
}  // namespace zv_award_list_view_controller

// Returns a reference to one stored function, so assigning to it replaces the route for the whole
// program. The default opens its scene without using the id. reportScreen() works the same way.
std::function<std::shared_ptr<sdk::ViewController>(const std::string&)>& ZVAwardRoutes::pageScreen() {
    static std::function<std::shared_ptr<sdk::ViewController>(const std::string&)> route = [](const std::string&) {
        return zv_award_list_view_controller::scene("Page", "ZVPageViewController");
    };
    return route;
}

std::function<std::shared_ptr<sdk::ViewController>(const std::string&)>& ZVAwardRoutes::reportScreen() {
    static std::function<std::shared_ptr<sdk::ViewController>(const std::string&)> route = [](const std::string&) {
        return zv_award_list_view_controller::scene("Reports", "ZVReportsViewController");
    };
    return route;
}

// Holds the controller weakly because the controller owns this object through table_; a strong
// pointer would keep both alive for good. Once the controller is gone it reports no sections and
// no rows, and hands out plain cells.
class ZVAwardListViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVAwardListViewController> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::TableView&) override {
        auto o = owner_.lock();
        return o ? static_cast<int>(campaignsOfType(o->model()->campaignsArray, o->awardType()).size()) : 0;
    }
    int numberOfRowsInSection(sdk::TableView&, int section) override {
        auto o = owner_.lock();
        // The goals plus the tab's fixed rows: three goals make 5 rows for campaigns and 6 for
        // recognitions.
        return o ? o->model()->goalsCount(section, o->awardType()) + o->extraRows(section) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto o = owner_.lock();
        if (!o) return std::make_shared<sdk::TableViewCell>();
        // The count comes from the same method the table asks, as it does for heights, so the rows
        // counted from the end are found at the same index in both.
        auto cell = o->cell(table, path.section, path.row, numberOfRowsInSection(table, path.section));
        if (!cell) cell = std::make_shared<sdk::TableViewCell>();
        // Set on each request, so a reused cell takes the name of its new place: the header of the
        // second section is "awards.row.1.0".
        cell->accessibilityIdentifier = "awards.row." + std::to_string(path.section) + "." + std::to_string(path.row);
        return cell;
    }
    double heightForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto o = owner_.lock();
        if (!o) return 0;
        return o->rowHeight(table, path.section, path.row, numberOfRowsInSection(table, path.section));
    }
    double heightForHeaderInSection(sdk::TableView&, int) override { return 0; }
    double heightForFooterInSection(sdk::TableView&, int) override { return 0; }

private:
    std::weak_ptr<ZVAwardListViewController> owner_;
};

ZVAwardListViewController::ZVAwardListViewController()
    : loadingView_(LoadingViewWithTips::make(zv_award_list_view_controller::text("loading-view.loading"), "", -70)) {}

void ZVAwardListViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::hex("f8f8f8"));
    tableView_ = std::make_shared<sdk::TableView>(view()->bounds());
    tableView_->setBackgroundColor(sdk::Color::clear());
    tableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
    // Has to come before the table asks for rows, which are dequeued by the identifiers registered
    // here.
    registerCells(*tableView_);
    // shared_from_this() needs the controller to be held by a shared pointer already. The
    // callbacks below get a weak one, since the controller owns the view model that stores them.
    std::weak_ptr<ZVAwardListViewController> weak = std::static_pointer_cast<ZVAwardListViewController>(shared_from_this());
    table_ = std::make_shared<Table>(weak);
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    view()->addSubview(tableView_);
    // Binding: the base's load builds the cells, the screen shows what came.
    auto vm = model();
    std::weak_ptr<ZVAwardV2ViewModel> weakModel = vm;
    // The callbacks are set before loadCampaigns(), so an answer that comes at once still finds
    // them.
    bindCells();
    vm->onCampaignsIsEmpty = [weak] { if (auto s = weak.lock()) s->handleCampaignsEmpty(); };
    vm->showError = [weak] { if (auto s = weak.lock()) s->handleCampaignsError(); };
    vm->loadCampaigns(awardType());
    startLoading();
    // Replaces a handler set before the view loads. Rows look this member up when pressed, so one
    // set later also works for rows already on screen.
    seeMorePressed = [weak](const std::string& id) { if (auto s = weak.lock()) s->openPage(id); };
}

void ZVAwardListViewController::viewWillAppear(bool) {
    // Reappearing only reloads the table; no analytics screen view for the tabs.
    if (tableView_) tableView_->reloadData();
}

void ZVAwardListViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // Rows take their width from the table when they are made, so a new width reaches them when
    // they are next requested.
    if (tableView_) tableView_->setFrame(view()->bounds());
}

void ZVAwardListViewController::openPage(const std::string& id) {
    auto nav = navigationController();
    if (!nav) return;
    // The route is looked up at the press, so a later replacement counts. An empty route or a null
    // screen leaves the user where they are.
    auto& route = ZVAwardRoutes::pageScreen();
    if (auto screen = route ? route(id) : nullptr) nav->pushViewController(screen, true);
}

void ZVAwardListViewController::handleCampaignsLoaded() {
    if (tableView_) tableView_->reloadData();
    stopLoading();
}

// Title and message are text keys, looked up here; image is an image name. Loading stops first, so
// the error doesn't share the screen with it.
void ZVAwardListViewController::showState(const std::string& title, const std::string& message, const std::string& image) {
    using zv_award_list_view_controller::text;
    stopLoading();
    showGeneralError(text(message), text(title), sdk::Image::named(image), true, text("error_button_home"));
    // The view arrives through setErrorView(), so it is checked before being used.
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = "awards.error";
    std::weak_ptr<ZVAwardListViewController> weak = std::static_pointer_cast<ZVAwardListViewController>(shared_from_this());
    // The button leaves the tab; it doesn't load again. The weak pointer avoids a cycle, as the
    // controller owns the error view.
    errorView_->onTryAgainDidPressed = [weak] { if (auto s = weak.lock()) s->leaveCampaigns(); };
}

void ZVAwardListViewController::handleCampaignsEmpty() { showState("error_empty.title", "error.button_try_again", "gray-question-mark"); }

void ZVAwardListViewController::handleCampaignsError() { showState("error_oops", "error_sorry", "ic-warning"); }

void ZVAwardListViewController::leaveCampaigns() {
    hideGeneralError();
    // The tab is chosen before the pop, while the screen is still inside its containers. A missing
    // container just skips its step.
    if (auto tabs = tabBarController()) tabs->setSelectedIndex(0);
    if (auto nav = navigationController()) nav->popViewController(false);
}

bool ZVAwardListViewController::isLastSection(int section) const {
    // Uses the same filter as numberOfSections(), so the two agree: with three campaigns, section
    // 2 is the last.
    return section + 1 == static_cast<int>(campaignsOfType(model()->campaignsArray, awardType()).size());
}

// MARK: Campaigns

void ZVCampaignsViewController::bindCells() {
    std::weak_ptr<ZVCampaignsViewModel> weakModel = viewModel;
    std::weak_ptr<ZVCampaignsViewController> weak = std::static_pointer_cast<ZVCampaignsViewController>(shared_from_this());
    // The view model stores this callback itself, so a strong capture would make it own itself and
    // never be released.
    viewModel->onCampaignsDidLoad = [weakModel] { if (auto m = weakModel.lock()) m->buildCells(); };
    viewModel->campaignsLoaded = [weak] { if (auto s = weak.lock()) s->handleCampaignsLoaded(); };
}

// Must list the classes cell() dequeues; a new kind of row needs an entry here as well as its
// branches in cell() and rowHeight().
void ZVCampaignsViewController::registerCells(sdk::TableView& table) {
    table.registerCell<ZVAwardHeaderViewCell>(ZVAwardHeaderViewCell::kIdentifier);
    table.registerCell<ZVCampaignGoalCell>(ZVCampaignGoalCell::kIdentifier);
    table.registerCell<ZVRecognitionsFooterTableViewCell>(ZVRecognitionsFooterTableViewCell::kIdentifier);
}

// With two goals there are 4 rows: 0 is the header, 1 and 2 the goals, 3 the separator. Null is a
// valid answer and becomes a plain cell.
std::shared_ptr<sdk::TableViewCell> ZVCampaignsViewController::cell(sdk::TableView& table, int s, int r, int rows) {
    const auto section = static_cast<std::size_t>(s);
    std::weak_ptr<ZVCampaignsViewController> weak = std::static_pointer_cast<ZVCampaignsViewController>(shared_from_this());
    if (r == 0) {
        auto cell = zv_award_list_view_controller::awardRow<ZVAwardHeaderViewCell>(table, s, r, viewModel->headerCells, section);
        if (!cell) return nullptr;
        // Set again on each request, because a reused cell may still carry an old handler.
        cell->seeMorePressed = [weak](const std::string& id) { if (auto self = weak.lock(); self && self->seeMorePressed) self->seeMorePressed(id); };
        return cell;
    }
    if (r == rows - 1) return zv_award_list_view_controller::separatorRow(table, s, r, isLastSection(s));
    return zv_award_list_view_controller::goalRow<ZVCampaignGoalCell>(table, s, r, viewModel->goalCells);
}

double ZVCampaignsViewController::rowHeight(sdk::TableView& table, int s, int r, int rows) {
    const auto section = static_cast<std::size_t>(s);
    if (r == rows - 1) return isLastSection(s) ? 0 : ZVRecognitionsFooterTableViewCell::kHeight;
    // The height is measured from the model, as the table may ask before a cell exists. It uses
    // the same table width that awardRow() passes to layout().
    if (r == 0)
        return section < viewModel->headerCells.size() ? ZVAwardHeaderViewCell::height(*viewModel->headerCells[section], table.bounds().width())
                                                       : 0;
    return ZVCampaignGoalCell::kHeight;
}

// MARK: Recognitions

void ZVRecognitionsViewController::bindCells() {
    std::weak_ptr<ZVRecognitionsViewModel> weakModel = viewModel;
    std::weak_ptr<ZVRecognitionsViewController> weak = std::static_pointer_cast<ZVRecognitionsViewController>(shared_from_this());
    viewModel->onCampaignsDidLoad = [weakModel] { if (auto m = weakModel.lock()) m->buildCells(); };
    viewModel->campaignsLoaded = [weak] { if (auto s = weak.lock()) s->handleCampaignsLoaded(); };
    // Report presses go through this member, as page presses do through seeMorePressed, so another
    // handler can take the place of openReport().
    seeReportPressed = [weak](const std::string& id) { if (auto s = weak.lock()) s->openReport(id); };
}

void ZVRecognitionsViewController::registerCells(sdk::TableView& table) {
    table.registerCell<ZVAwardHeaderViewCell>(ZVAwardHeaderViewCell::kIdentifier);
    table.registerCell<ZVRecognitionsTableViewCell>(ZVRecognitionsTableViewCell::kIdentifier);
    table.registerCell<ZVRecognitionsReportTableViewCell>(ZVRecognitionsReportTableViewCell::kIdentifier);
    table.registerCell<ZVRecognitionsFooterTableViewCell>(ZVRecognitionsFooterTableViewCell::kIdentifier);
}

void ZVRecognitionsViewController::openReport(const std::string& reportId) {
    auto nav = navigationController();
    if (!nav) return;
    auto& route = ZVAwardRoutes::reportScreen();
    if (auto screen = route ? route(reportId) : nullptr) nav->pushViewController(screen, true);
}

// hasReport() has to mean that reportId is set, since it is dereferenced right after. The report
// row makes the same test before it calls, so its presses take this branch; the alert answers
// direct callers whose report is missing.
void ZVRecognitionsViewController::presentReport(const ZVRecognitionsReportViewModel& report) {
    using zv_award_list_view_controller::text;
    if (report.hasReport()) {
        if (seeReportPressed) seeReportPressed(*report.reportId);
        return;
    }
    auto alert = sdk::AlertController::make(text("error_load_generic"), text("award-error.report.message"),
                                            sdk::AlertController::Style::alert);
    alert->addAction(sdk::AlertAction::make(text("accept"), sdk::AlertAction::Style::defaultStyle, nullptr));
    present(alert, true);
}

std::shared_ptr<sdk::TableViewCell> ZVRecognitionsViewController::cell(sdk::TableView& table, int s, int r, int rows) {
    const auto section = static_cast<std::size_t>(s);
    std::weak_ptr<ZVRecognitionsViewController> weak = std::static_pointer_cast<ZVRecognitionsViewController>(shared_from_this());
    if (r == 0) {
        auto cell = zv_award_list_view_controller::awardRow<ZVAwardHeaderViewCell>(table, s, r, viewModel->headerCells, section);
        if (!cell) return nullptr;
        cell->seeMorePressed = [weak](const std::string& id) { if (auto self = weak.lock(); self && self->seeMorePressed) self->seeMorePressed(id); };
        return cell;
    }
    // Second from the end, whatever the number of goals: with none, the rows are header 0, report
    // 1 and separator 2. The test must come before the goal branch, which would otherwise take
    // this row.
    if (r == rows - 2) {
        auto cell = zv_award_list_view_controller::awardRow<ZVRecognitionsReportTableViewCell>(table, s, r, viewModel->reportCells, section);
        if (!cell) return nullptr;
        auto report = cell->viewModel;
        cell->reportLabel->accessibilityIdentifier = "awards.report." + std::to_string(s);
        std::weak_ptr<ZVRecognitionsReportViewModel> weakReport = report;
        // Both captures are weak, so a cell kept by the table doesn't prolong the life of the
        // screen or the report; once either is gone, a press does nothing.
        cell->seeReportPressed = [weak, weakReport] {
            auto self = weak.lock();
            auto rep = weakReport.lock();
            if (self && rep) self->presentReport(*rep);
        };
        return cell;
    }
    if (r == rows - 1) return zv_award_list_view_controller::separatorRow(table, s, r, isLastSection(s));
    return zv_award_list_view_controller::goalRow<ZVRecognitionsTableViewCell>(table, s, r, viewModel->goalCells);
}

double ZVRecognitionsViewController::rowHeight(sdk::TableView& table, int s, int r, int rows) {
    const auto section = static_cast<std::size_t>(s);
    if (r == rows - 1) return isLastSection(s) ? 0 : ZVRecognitionsFooterTableViewCell::kHeight;
    // A section without a report keeps this row at height 0. The row count stays at goals plus 3,
    // so the indexes counted from the end don't shift.
    if (r == rows - 2)
        return section < viewModel->reportCells.size() && viewModel->reportCells[section]->hasReport()
                   ? ZVRecognitionsReportTableViewCell::kHeight
                   : 0;
    if (r == 0)
        return section < viewModel->headerCells.size() ? ZVAwardHeaderViewCell::height(*viewModel->headerCells[section], table.bounds().width())
                                                       : 0;
    return ZVRecognitionsTableViewCell::kHeight;
}

}  // namespace Zadovov
