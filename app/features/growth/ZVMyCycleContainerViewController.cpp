// ZVMyCycleContainerViewController.cpp — the my-cycle container's summary, page rows and states.
#include "features/growth/ZVMyCycleContainerViewController.h"

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/growth/ZVGrowthScenes.h"
#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Lists the pages of the current cycle in a table under a child summary screen and opens the
// tapped one. viewDidLoad builds the views, shows the loading view and binds the view model, whose
// callbacks then start the content load, reload the table or put up a placeholder. The rows are
// read straight from the view model's pagesDetail, with no copy kept here. On a failure or an
// empty answer the loaded callback runs first, so loading has stopped and the table is empty
// before the placeholder appears.
ZVMyCycleContainerCell::ZVMyCycleContainerCell(Style style, std::string id) : sdk::TableViewCell(style, std::move(id)) {
    selectionStyle = SelectionStyle::none;
}

// The label is made on the first layout and reused afterwards, so nameLabel is null until this has
// run once. It keeps 16 points free on both sides: a cell 320 wide gives a label of 288, and one
// narrower than 32 gives 0 instead of a negative width.
void ZVMyCycleContainerCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    if (!nameLabel) {
        nameLabel = std::make_shared<sdk::Label>();
        nameLabel->font = sdk::Font::systemFont(15, sdk::Font::Weight::medium);
        nameLabel->textColor = sdk::Color::hex("#333333");
        contentView()->addSubview(nameLabel);
    }
    const auto b = contentView()->bounds();
    nameLabel->setFrame(sdk::Rect(16, 0, std::max(0.0, b.width() - 32), b.height()));
}

// The controller owns this object through table_, so it points back weakly; a strong pointer would
// keep both alive for good. Once the controller is gone the table has no rows and taps do nothing.
class ZVMyCycleContainerViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVMyCycleContainerViewController> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::TableView&) override { return 1; }
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        return owner ? static_cast<int>(owner->viewModel()->pagesDetail.size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto owner = owner_.lock();
        auto cell = std::dynamic_pointer_cast<ZVMyCycleContainerCell>(
            table.dequeueReusableCell(std::string(ZVMyCycleContainerCell::reuseIdentifier), path));
        if (!cell || !owner) return std::make_shared<sdk::TableViewCell>();
        // Forces the layout that creates nameLabel, which is dereferenced below; a cell fresh from
        // the queue may not have been laid out yet.
        cell->layoutSubviews();
        const auto& pages = owner->viewModel()->pagesDetail;
        const auto row = static_cast<std::size_t>(path.row);
        cell->accessibilityIdentifier = "myCycle.page." + std::to_string(path.row);
        cell->nameLabel->setText(row < pages.size() ? pages[row].title.value_or("") : "");
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return rowHeight; }
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
        auto owner = owner_.lock();
        if (!owner) return;
        const auto& pages = owner->viewModel()->pagesDetail;
        // The row is checked against the current pages, since pagesDetail can be replaced between
        // the table's last reload and the tap. A negative row turns into a huge unsigned value and
        // fails the same check.
        if (static_cast<std::size_t>(path.row) < pages.size()) owner->openCyclePage(pages[static_cast<std::size_t>(path.row)]);
    }

private:
    std::weak_ptr<ZVMyCycleContainerViewController> owner_;
};

ZVMyCycleContainerViewController::ZVMyCycleContainerViewController() : loadingView_(LoadingViewWithTips::make()) {}

// The choice is made once and cached: the callbacks are bound to the object returned here, and the
// table and the retry must reach that same object.
std::shared_ptr<ZVMyCycleContainerViewModel> ZVMyCycleContainerViewController::viewModel() {
    if (!viewModel_) {
        viewModel_ = ZVViewController::viewModel<ZVMyCycleContainerViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVMyCycleContainerViewModel>();
    }
    return viewModel_;
}

void ZVMyCycleContainerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto v = view();
    v->accessibilityIdentifier = std::string(screenIdentifier);
    v->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    myCycle = std::make_shared<ZVMyCycleViewController>();
    auto settable = ZVViewController::viewModel<ZVSettableCycleViewModel>();
    // Set before the child's view is first requested below, so the child has its view model when
    // that view is built.
    myCycle->baseViewModel = settable ? settable : std::make_shared<ZVSettableCycleViewModel>();
    addChild(myCycle);
    v->addSubview(myCycle->view());
    myCycle->didMoveToParent(shared_from_this());
    tableContainer = std::make_shared<sdk::View>();
    tableContainer->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*tableContainer, 5);
    v->addSubview(tableContainer);
    // The shadow sits on the outer view and the rounded corners on the inner one, because a view
    // clipped to its corners would cut off its own shadow.
    tableSubContainer = std::make_shared<sdk::View>();
    Zadovov::setCornerRadius(*tableSubContainer, 5);
    tableContainer->addSubview(tableSubContainer);
    tableView = std::make_shared<sdk::TableView>(sdk::Rect(0, 0, 320, 300));
    tableView->accessibilityIdentifier = "myCycle.pages";
    tableSubContainer->addSubview(tableView);
    view()->layoutIfNeeded();
    // Comes before bindViewModel, which ends by starting the load. The table's data source can
    // still be set after it, because the view model continues on the main queue and so not before
    // this method has returned.
    startLoading();
    bindViewModel();
    setupTableView();
}

void ZVMyCycleContainerViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVMyCycleContainerViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // Layout can run before viewDidLoad has built the views. The table view is the last one made,
    // so once it exists the containers and the child do too.
    if (!tableView) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double bottom = contentBottom(*this);
    myCycle->view()->setFrame(sdk::Rect(0, 0, bounds.width(), insets.top + ZVMyCycleViewController::preferredHeight));
    const double top = myCycle->view()->frame().maxY() + 12;
    // With a width of 320, top at 200 and bottom at 500, the card is 292 wide and 288 high: 14
    // points at each side and 12 below. The height stops at 0 when the summary leaves no room.
    tableContainer->setFrame(sdk::Rect(14, top, bounds.width() - 28, std::max(0.0, bottom - top - 12)));
    tableSubContainer->setFrame(tableContainer->bounds());
    tableView->setFrame(tableSubContainer->bounds());
}

void ZVMyCycleContainerViewController::setupTableView() {
    std::weak_ptr<ZVMyCycleContainerViewController> weak =
        std::static_pointer_cast<ZVMyCycleContainerViewController>(shared_from_this());
    table_ = std::make_shared<Table>(weak);
    tableView->setDataSource(table_);
    tableView->setDelegate(table_);
    tableView->registerCell<ZVMyCycleContainerCell>(std::string(ZVMyCycleContainerCell::reuseIdentifier));
}

// Every callback holds the controller weakly, as the controller owns the view model that stores
// them. They must all be set before the last line, because loadCurrentSubcycle calls
// onCalendarLoaded before it returns.
void ZVMyCycleContainerViewController::bindViewModel() {
    std::weak_ptr<ZVMyCycleContainerViewController> weak =
        std::static_pointer_cast<ZVMyCycleContainerViewController>(shared_from_this());
    auto vm = viewModel();
    vm->onPagesLoaded = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The title is the menu entry's, as its tabs container holds it; none without one.
        const auto& container = self->viewModel()->tabsContainer;
        self->setTitle(container ? container->title : std::string());
        self->stopLoading();
        self->view()->setNeedsDisplay();
        self->tableView->reloadData();
        self->view()->layoutIfNeeded();
    };
    vm->onCalendarLoaded = [weak] { if (auto self = weak.lock()) self->viewModel()->loadContent(); };
    vm->onPagesError = [weak] { if (auto self = weak.lock()) self->showPlaceholder(false); };
    vm->onPagesEmpty = [weak] { if (auto self = weak.lock()) self->showPlaceholder(true); };
    vm->loadCurrentSubcycle();
}

// When openPage is set it takes over completely. Otherwise a missing navigation controller, page
// factory, document or storyboard scene makes the tap do nothing.
void ZVMyCycleContainerViewController::openCyclePage(const ZVCyclePage& page) {
    if (openPage) return openPage(page);
    // The content page screen over the page the search answered, pushed over the container.
    auto navigation = navigationController();
    const auto& make = growthPageViewModel();
    if (!navigation || !make || !page.document || !sdk::Storyboard::hasScene("Page", "ZVPageViewController")) return;
    auto model = make(*page.document);
    auto screen = std::dynamic_pointer_cast<ZVViewController>(sdk::Storyboard("Page").instantiateViewController("ZVPageViewController"));
    if (!model || !screen) return;
    // The model is handed over before the push, so the screen has it by the time it is shown.
    screen->baseViewModel = std::move(model);
    screen->completion = nullptr;
    navigation->pushViewController(screen, true);
}

void ZVMyCycleContainerViewController::showPlaceholder(bool empty) {
    stopLoading();
    // Takes down the placeholder of an earlier attempt so that two never stack. The error view
    // read below is the one showGeneralError hands back through setErrorView.
    if (errorView_) errorView_->removeFromSuperview();
    errorView_ = nullptr;
    if (empty) {
        showGeneralError(growthText("my_cycle.error_empty.body"), growthText("my_cycle.error_empty.title"),
                         sdk::Image::named("gray-question-mark"), false);
    } else {
        showGeneralError(growthText("error_load_generic"));
    }
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = empty ? "myCycle.empty" : "myCycle.error";
    if (errorView_->tryAgainButton) errorView_->tryAgainButton->accessibilityIdentifier = "myCycle.retry";
    // An empty answer is a valid result, so its placeholder gets no retry handler.
    if (empty) return;
    std::weak_ptr<ZVMyCycleContainerViewController> weak =
        std::static_pointer_cast<ZVMyCycleContainerViewController>(shared_from_this());
    // The retry clears the placeholder, shows the loading view again and repeats the whole chain
    // from the subcycle, not just the request that failed.
    errorView_->onTryAgainDidPressed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->hideGeneralError();
        if (self->errorView_) self->errorView_->removeFromSuperview();
        self->errorView_ = nullptr;
        self->startLoading();
        self->viewModel()->loadCurrentSubcycle();
    };
}

}  // namespace Zadovov
