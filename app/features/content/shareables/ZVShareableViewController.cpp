// ZVShareableViewController.cpp — the shareables list, its tab container and the category screen.
#include "features/content/shareables/ZVShareableViewController.h"

#include <algorithm>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/content/ZVContentEnvironment.h"
#include "features/content/shareables/ZVShareableScreens.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/ContainerViewController.h"

namespace Zadovov {

namespace zv_shareable_view_controller {
namespace {

// The built-in entry of the stories tab when the stored menu has none.
class BuiltInStoriesItem final : public ZVTabMenuItem {
public:
    // The id is a fixed literal while the title below goes through localized(), so the id stays
    // the same whatever the language.
    std::string id() const override { return "Historias"; }
    std::string title() const override { return localized("tab_bar.stories"); }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return "shareables"; }
    bool isNativeOption() const override { return true; }
    // With no stored menu to read there are no child screens to list, so the entry hands over an
    // empty list.
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return {}; }
};

}  // namespace
}  // namespace zv_shareable_view_controller

// The key joins the localized notice text and the consultant's code, so each consultant on a
// device has a flag of their own: code 123 gives the text followed by "123", and no code gives the
// bare text. As the text is part of the key, a change of its wording or of the language leads to
// another key, and the notice counts as not yet understood.
std::string ZVShareableViewController::noticeKey(std::optional<std::int64_t> code) {
    return localized("shareable.understood") + (code ? std::to_string(*code) : std::string());
}

// The order matters. The table must exist before bind(), whose callbacks reload it, and before the
// notice, which becomes its header. The callbacks must be in place before loadShareables(), or a
// load that answers at once would find nobody listening and the loading state would stay on.
void ZVShareableViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "shareables.list";
    takeStoriesTitleWhenAlone();
    startLoading();
    setupTableView();
    bind();
    if (auto model = viewModel()) model->loadShareables();
    // consultantCode is a hook that may be unset, and calling an empty std::function throws, so it
    // is tested first. No hook and no code both end as nullopt, which noticeKey accepts.
    const auto code = ZVContentEnvironment::shared().consultantCode ? ZVContentEnvironment::shared().consultantCode() : std::nullopt;
    if (!sdk::UserDefaults::standard().boolean(noticeKey(code))) showUnderstoodNotice();
}

// The screen holds its model and the model holds these callbacks, so they capture the screen
// weakly: a strong capture would make a cycle that keeps both alive. A load that ends after the
// screen is gone then does nothing.
void ZVShareableViewController::bind() {
    auto model = viewModel();
    if (!model) return;
    std::weak_ptr<ZVShareableViewController> weak = std::static_pointer_cast<ZVShareableViewController>(shared_from_this());
    // The flag passed by the model is ignored: each successful load leads to the same full reload.
    // The weak pointer is locked only at the innermost step, so neither the queue nor the
    // animation keeps a closed screen alive.
    model->onShareablesDidLoad = [weak](bool) {
        sdk::DispatchQueue::main().async([weak] {
            // The rows come in once a short still animation has ended.
            sdk::View::animate(0.3, [] {}, [weak](bool) {
                auto self = weak.lock();
                if (!self) return;
                self->stopLoading();
                self->hideGeneralError();
                if (self->errorView_) self->errorView_->removeFromSuperview();
                self->tableView->reloadData();
            });
        });
    };
    // A failure ends the loading state, shows the error and wires its retry button. errorView_ is
    // read only after showGeneralError(), and when it is still empty there is nothing to wire.
    model->onLoadFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->showGeneralError(localized("shareable.failed"));
        if (!self->errorView_) return;
        self->errorView_->accessibilityIdentifier = "shareables.error";
        if (self->errorView_->tryAgainButton) self->errorView_->tryAgainButton->accessibilityIdentifier = "shareables.retry";
        // A retry puts the screen back in its loading state and asks the model again. The
        // callbacks set by bind() are still on the model, so the new outcome comes back through
        // them and bind() need not run twice.
        self->errorView_->onTryAgainDidPressed = [weak] {
            auto again = weak.lock();
            if (!again) return;
            again->hideGeneralError();
            again->startLoading();
            if (auto m = again->viewModel()) m->loadShareables();
        };
    };
}

// The title is tried again here because the view can load before the controller has its parent, in
// which case the attempt in viewDidLoad finds no navigation controller. Once a title is set, the
// call returns at its first test.
void ZVShareableViewController::viewWillAppear(bool animated) {
    takeStoriesTitleWhenAlone();
    ZVViewController::viewWillAppear(animated);
    // The container sets this same shadow to false when it appears. Both screens set it on each
    // appearance because the navigation bar is shared by the screens of the stack.
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
}

// Inside the stories tab the container's bar shows its title. Pushed on its own (the home's "see
// all"), the list stands in the container's place and carries the title the container would.
void ZVShareableViewController::takeStoriesTitleWhenAlone() {
    // A title that is already there is kept. The parent must itself be a navigation controller:
    // under the container the list's parent is another controller, so the cast fails and the list
    // stays untitled.
    if (!title().empty() || !std::dynamic_pointer_cast<sdk::NavigationController>(parent())) return;
    // A throwaway container model resolves the title the way the container does, stored menu entry
    // first and built-in entry otherwise, so both routes to the list read the same.
    ZVShareableContainerViewModel stories;
    stories.loadTabs();
    if (stories.tabsContainer) setTitle(stories.tabsContainer->title);
}

void ZVShareableViewController::setupTableView() {
    tableView = sdk::View::make<sdk::TableView>();
    tableView->accessibilityIdentifier = "shareables.table";
    view()->addSubview(tableView);
    fillSuperview(*tableView);
    auto self = std::static_pointer_cast<ZVShareableViewController>(shared_from_this());
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    tableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    // The bottom inset lets the last row scroll up from the lower edge, where the camera button
    // floats over the list.
    tableView->contentInset = {20, 0, 50, 0};
    // Cells are built in code, with no nib loaded to trigger awakeFromNib(), so the factory calls
    // it itself before handing the cell over.
    tableView->registerCell(ZVShareableTableViewCell::identifier, [](const std::string& id) {
        auto cell = std::make_shared<ZVShareableTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->awakeFromNib();
        return cell;
    });
    // The camera, over the list's lower corner.
    auto camera = sdk::Button::make();
    camera->setImage(sdk::Image::named("content-camera"));
    camera->setTitle(localized("shareable.camera"));
    camera->setBackgroundColor(sdk::Color::hex("#f4ac34"));
    camera->setTitleColor(sdk::Color::whiteColor());
    // Half of the 44-point height set below, which makes the ends fully round. Change the two
    // together.
    camera->layer()->cornerRadius = 22;
    camera->accessibilityIdentifier = "shareables.camera";
    // Added after the table, so the button is drawn above the rows and gets the touches there.
    view()->addSubview(camera);
    camera->translatesAutoresizingMaskIntoConstraints = false;
    // As wide as its icon and title with room on either side, never narrower than the pill.
    camera->contentEdgeInsets = sdk::EdgeInsets{0, 8, 0, 20};
    camera->widthAnchor().constraintGreaterThanOrEqualToConstant(120)->setActive(true);
    camera->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    camera->trailingAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->trailingAnchor(), -16)->setActive(true);
    camera->bottomAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->bottomAnchor(), -16)->setActive(true);
    // The button belongs to this screen's view and keeps its action, so the action may hold the
    // screen only weakly.
    std::weak_ptr<ZVShareableViewController> weak = self;
    camera->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->cameraButton();
        },
        sdk::ControlEvent::touchUpInside);
    // Read once, at set-up: a camera hook registered after this screen has loaded does not bring
    // the button back. cameraButton() tests the hook again for itself.
    camera->setHidden(!ZVShareableScreens::shared().camera);
}

// Puts the notice above the rows as the table's header. Needs tableView, so it can run only after
// setupTableView().
void ZVShareableViewController::showUnderstoodNotice() {
    auto model = std::make_shared<ZVUnderstoodViewModel>(localized("shareable.understood"), localized("shareable.understood.title"),
                                                         localized("shareable.understood.description"));
    // The table takes only the notice's view, so the controller is kept in notice_ for as long as
    // the notice shows.
    notice_ = std::make_shared<ZVUnderstoodViewController>(model);
    auto notice = notice_;
    auto header = notice->view();
    header->accessibilityIdentifier = "shareables.notice";
    // The view may have no width yet at load time, and 375 then stands in for it: 375 - 22 gives a
    // header 353 wide. The width is worked out once and is not tied to the view by a constraint.
    const double width = (view()->bounds().width() > 0 ? view()->bounds().width() : 375) - 22;
    header->setFrame({2, 0, width, 171});
    // The card lays out its own texts and button; this one has no QR text.
    if (auto card = notice->card()) card->qrText->setHidden(true);
    addShadow(*header, 3);
    tableView->setTableHeaderView(header);
    std::weak_ptr<ZVShareableViewController> weak = std::static_pointer_cast<ZVShareableViewController>(shared_from_this());
    // The notice keeps this callback and the screen keeps the notice, hence the weak capture.
    // Changing the header inside the transition block is what makes the removal fade.
    notice->setOnUnderstoodTapped([weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        // The notice fades out of the list in a cross-dissolve of half a second.
        sdk::View::transition(self->view(), 0.5, sdk::transitionCrossDissolve, [weak] {
            auto shown = weak.lock();
            if (!shown) return;
            shown->tableView->setTableHeaderView(nullptr);
            shown->notice_.reset();
            shown->tableView->reloadData();
        });
    });
}

// Without a registered camera, or when the hook returns null, the tap does nothing.
void ZVShareableViewController::cameraButton() {
    auto& screens = ZVShareableScreens::shared();
    if (!screens.camera) return;
    if (auto camera = screens.camera()) present(camera, true);
}

int ZVShareableViewController::numberOfRowsInSection(sdk::TableView&, int) {
    auto model = viewModel();
    return model ? static_cast<int>(model->categoryShareables.size()) : 0;
}

// Fills a reused cell for its row. A row outside the model's current list gets the cell back
// unfilled, so a model that shrank between the count and this call causes no read past its end.
std::shared_ptr<sdk::TableViewCell> ZVShareableViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto dequeued = table.dequeueReusableCell(ZVShareableTableViewCell::identifier, path);
    auto cell = std::dynamic_pointer_cast<ZVShareableTableViewCell>(dequeued);
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    auto model = viewModel();
    const auto row = static_cast<std::size_t>(path.row);
    if (!model || row >= model->categoryShareables.size()) return cell;
    const auto& category = model->categoryShareables[row];
    // A new cell model on each call, set before the inner collection reloads at the end, so the
    // reload finds this row's category.
    cell->viewModel = std::make_shared<ZVShareableTableCellViewModel>(category);
    cell->categoryLabel->setText(category->category.value_or(""));
    // The row number makes the identifiers unique within the list: the third category is
    // "shareables.category.2" and its button "shareables.more.2".
    cell->accessibilityIdentifier = "shareables.category." + std::to_string(path.row);
    cell->labelButton->accessibilityIdentifier = "shareables.more." + std::to_string(path.row);
    std::weak_ptr<ZVShareableTableViewCell> weakCell = cell;
    for (const auto& button : {cell->labelButton, cell->imageButton}) {
        // Cells come back here each time they are reused. Without this test each pass would add
        // one more action, and one tap would then run setupSeeAllButton() several times. The
        // action captures the cell and not the category, so it need not be replaced when the cell
        // moves to another row.
        if (button->hasActions(sdk::ControlEvent::touchUpInside)) continue;
        button->addAction(
            [weakCell](sdk::Control&) {
                if (auto c = weakCell.lock()) c->setupSeeAllButton();
            },
            sdk::ControlEvent::touchUpInside);
    }
    cell->myParent = std::static_pointer_cast<ZVViewController>(shared_from_this());
    // The inner collection of a reused cell still shows the tiles of its former category until it
    // is reloaded.
    cell->collectionView->reloadData();
    return cell;
}

// Returns a reference to one process-wide hook, so callers install a source by assigning to the
// result. It starts empty. Being a function-local static, it is built on first use and does not
// depend on the initialization order of other files.
std::function<std::shared_ptr<ZVTabMenuItem>()>& ZVShareableContainerViewModel::storedShareablesItem() {
    static std::function<std::shared_ptr<ZVTabMenuItem>()> source;
    return source;
}

// Two cases lead to the built-in entry: no source is installed, or the source returns null. Each
// call replaces tabsContainer, but a strip or pager already created from the former one keeps the
// tabs it was given.
void ZVShareableContainerViewModel::loadTabs() {
    std::shared_ptr<ZVTabMenuItem> item;
    if (auto& source = storedShareablesItem()) item = source();
    if (!item) item = std::make_shared<zv_shareable_view_controller::BuiltInStoriesItem>();
    tabsContainer = ZVTabsContainer::make(item);
}

void ZVShareableContainerViewController::awakeFromNib() {
    if (auto navigation = navigationController()) navigation->tabBarItem().title = localized("tab_bar.stories");
}

// Creates the strip on first use and returns the same one afterwards. It takes its tabs at that
// moment, so loadTabs() must come first: a strip made earlier would stay empty.
std::shared_ptr<ZVSlidingTabBarViewController> ZVShareableContainerViewController::tabBar() {
    if (!tabBar_) {
        tabBar_ = std::make_shared<ZVSlidingTabBarViewController>(
            containerModel->tabsContainer ? containerModel->tabsContainer->tabs : std::vector<std::shared_ptr<ZVTabProtocol>>{});
        // The first tab is selected before the delegate is set, so this selection cannot call back
        // into slidingTabBar(), which would create the pager and scroll it during set-up.
        tabBar_->selectTab(0);
        tabBar_->view()->translatesAutoresizingMaskIntoConstraints = false;
        tabBar_->delegate = std::static_pointer_cast<ZVShareableContainerViewController>(shared_from_this());
    }
    return tabBar_;
}

// Created on first use from the same tabs as the strip, so an index means the same tab in both. As
// with the strip, tabs loaded later do not reach it.
std::shared_ptr<ZVPageControlViewController> ZVShareableContainerViewController::page() {
    if (!page_) {
        page_ = ZVPageControlViewController::make(containerModel->tabsContainer ? containerModel->tabsContainer->tabs
                                                                                : std::vector<std::shared_ptr<ZVTabProtocol>>{});
        page_->view()->translatesAutoresizingMaskIntoConstraints = false;
        page_->delegate = std::static_pointer_cast<ZVShareableContainerViewController>(shared_from_this());
    }
    return page_;
}

void ZVShareableContainerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // The shareables this screen opens may be movies, whose player needs the movie library: it
    // loads on a background queue while the consultant looks through them.
    sdk::DispatchQueue::global().async([] { (void)sdk::video::loadLibraryAhead(); });
    view()->setBackgroundColor(sdk::Color::whiteColor());
    view()->accessibilityIdentifier = "shareables.container";
    setupTabs();
}

void ZVShareableContainerViewController::setupTabs() {
    startLoading();
    // Tabs already put in the model are kept. They are loaded here only when there are none.
    if (!containerModel->tabsContainer) containerModel->loadTabs();
    const auto count = containerModel->tabsContainer->tabs.size();
    // A single tab needs no strip, and the page then starts at the top of the safe area. The strip
    // must be added before the pager, whose top is tied to the strip's bottom: activating that
    // constraint requires both views to be in one hierarchy.
    if (count >= 2) addTabBar();
    addPageContainer();
    setTitle(containerModel->tabsContainer->title);
    stopLoading();
    view()->setNeedsDisplay();
}

void ZVShareableContainerViewController::addTabBar() {
    auto bar = tabBar();
    // Containment follows the toolkit's order: addChild() first, then the view and its
    // constraints, then didMoveToParent().
    addChild(bar);
    view()->addSubview(bar->view());
    // The screen's view runs under the navigation bar: its top edge as the bar leaves it is the
    // top of its safe area.
    bar->view()->topAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->topAnchor())->setActive(true);
    bar->view()->leadingAnchor().constraintEqualTo(view()->leadingAnchor())->setActive(true);
    bar->view()->trailingAnchor().constraintEqualTo(view()->trailingAnchor())->setActive(true);
    bar->view()->heightAnchor().constraintEqualToConstant(56)->setActive(true);
    bar->didMoveToParent(shared_from_this());
    // The strip's bottom shadow over the pages.
    addBottomShadow(*bar->view());
}

// tabBar_ is read directly here and not through tabBar(), which would create a strip on a screen
// that has none. The superview test leaves out a strip that was made but never added.
void ZVShareableContainerViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // The strip's shadow band is drawn along its bounds: drawn again once they are laid out, since
    // the band drawn at set-up, before the strip had a size, would cast no shadow.
    if (tabBar_ && tabBar_->view()->superview() == view()) addBottomShadow(*tabBar_->view());
}

void ZVShareableContainerViewController::addPageContainer() {
    auto pager = page();
    addChild(pager);
    view()->addSubview(pager->view());
    // This must stay the same test as in setupTabs(). If it were true without addTabBar() having
    // run, tabBar() would create a strip outside the hierarchy and the pager would be tied to it.
    const bool withBar = containerModel->tabsContainer->tabs.size() >= 2;
    pager->view()->topAnchor().constraintEqualTo(withBar ? tabBar()->view()->bottomAnchor() : view()->safeAreaLayoutGuide()->topAnchor())
        ->setActive(true);
    pager->view()->leadingAnchor().constraintEqualTo(view()->leadingAnchor())->setActive(true);
    pager->view()->trailingAnchor().constraintEqualTo(view()->trailingAnchor())->setActive(true);
    // The bottom is tied to the view itself and not to its safe area, so the pages run on to the
    // screen's lower edge.
    pager->view()->bottomAnchor().constraintEqualTo(view()->bottomAnchor())->setActive(true);
    pager->didMoveToParent(shared_from_this());
}

void ZVShareableContainerViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

// A tap on the strip moves the pager, and pageControl() below does the reverse for a page change.
// Both store the index first, because setupShownPageButtons() reads it to find the page in front.
void ZVShareableContainerViewController::slidingTabBar(ZVSlidingTabBarViewController&, int at) {
    indexForNotifications = at;
    page()->scrollToPage(at);
    setupShownPageButtons();
}

void ZVShareableContainerViewController::pageControl(ZVPageControlViewController&, int at) {
    indexForNotifications = at;
    // With a single tab there is no strip, so the member is tested and the creating accessor
    // avoided.
    if (tabBar_) tabBar_->selectTab(at);
    setupShownPageButtons();
}

// Passes the pager's scroll progress on, so the strip's indicator moves along with the pages. The
// selected index is left alone here.
void ZVShareableContainerViewController::pageControl(ZVPageControlViewController&, const std::vector<std::pair<int, double>>& pairs,
                                                     int, double offset) {
    if (tabBar_) tabBar_->moveIndicator(pairs, offset);
}

void ZVShareableContainerViewController::setupShownPageButtons() {
    const auto& screens = page()->viewControllers;
    // The sign is tested before the cast, since -1 as an unsigned size would become a huge number.
    // With two pages, indexes 0 and 1 pass and 2 is refused.
    if (indexForNotifications < 0 || static_cast<std::size_t>(indexForNotifications) >= screens.size()) return;
    // Pages that do not implement the protocol are passed over, and the buttons stay as they are.
    if (auto buttons = std::dynamic_pointer_cast<ContainerSetupButtonsProtocol>(screens[static_cast<std::size_t>(indexForNotifications)]))
        buttons->setupButtons();
}

// The full width picks the share and the content width is what gets shared out. At 375 with no
// side insets a tile is 0.47 * 375 = 176.25 wide; at 320 it is 0.42 * 320 = 134.4. Both shares are
// below one half, so two tiles fit on a line with room to spare.
double ZVCategoryViewController::tileWidth(double boundsWidth, double contentWidth) {
    return contentWidth * (boundsWidth > 335 ? 0.47 : 0.42);
}

double ZVCategoryViewController::tileGap(double boundsWidth, double contentWidth) {
    // What two tiles leave is split in three: left edge, middle, right edge. At 375 that is (375 -
    // 352.5) / 3 = 7.5. The lower bound of 0 matters when the content width is negative, as with
    // side insets wider than a view not yet laid out.
    return std::max(0.0, (contentWidth - 2 * tileWidth(boundsWidth, contentWidth)) / 3);
}

void ZVCategoryViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "shareables.category";
    // The category's name is optional, and without it the title is left as it was.
    if (auto model = viewModel(); model && model->category && model->category->category) setTitle(*model->category->category);
    setupCollectionView();
}

void ZVCategoryViewController::setupCollectionView() {
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::vertical;
    // A default only: minimumInteritemSpacingForSectionAt() below answers with the computed gap
    // for the section.
    layout->minimumInteritemSpacing = 4;
    collectionView = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    collectionView->translatesAutoresizingMaskIntoConstraints = false;
    collectionView->setBackgroundColor(sdk::Color::whiteColor());
    collectionView->accessibilityIdentifier = "shareables.grid";
    auto self = std::static_pointer_cast<ZVCategoryViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    collectionView->contentInset = {25, 0, 0, 0};
    // The tile class must be registered before the collection first asks for a cell, because
    // cellForItemAt() dequeues by its identifier.
    ZVShareableCategoryCollectionViewCell::registerIn(*collectionView);
    view()->addSubview(collectionView);
    fillSuperview(*collectionView);
}

int ZVCategoryViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    auto model = viewModel();
    return model && model->category ? static_cast<int>(model->category->shareables.size()) : 0;
}

std::shared_ptr<sdk::CollectionViewCell> ZVCategoryViewController::cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell(ZVShareableCategoryCollectionViewCell::identifier, path);
    auto tile = std::dynamic_pointer_cast<ZVShareableCategoryCollectionViewCell>(cell);
    auto model = viewModel();
    if (!tile || !model || !model->category) return cell;
    const auto index = static_cast<std::size_t>(path.item());
    if (index >= model->category->shareables.size()) return cell;
    // The model goes in before configure(), so that a reused tile is set up from the new shareable
    // and not from its former one.
    tile->viewModel = std::make_shared<ZVShareableCollectionCellViewModel>(model->category->shareables[index]);
    tile->configure();
    return tile;
}

void ZVCategoryViewController::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) {
    auto model = viewModel();
    if (!model || !model->category) return;
    const auto index = static_cast<std::size_t>(path.item());
    if (index >= model->category->shareables.size()) return;
    // A shared pointer to the shareable is taken now, so the later block opens the tapped item
    // even if the category's list has changed meanwhile.
    std::shared_ptr<ZVShareable> chosen = model->category->shareables[index];
    std::weak_ptr<ZVCategoryViewController> weak = std::static_pointer_cast<ZVCategoryViewController>(shared_from_this());
    // Opening waits for a later turn of the main queue, after the collection has finished handling
    // the tap. If the screen has gone by then, nothing opens.
    sdk::DispatchQueue::main().async([weak, chosen] {
        if (auto self = weak.lock()) self->openShareable(chosen);
    });
}

// Width, side insets and spacing all come from tileWidth() and tileGap() with the same two widths,
// so a line adds up: 2 * 176.25 + 3 * 7.5 = 375. Changing one of the three methods alone could
// push the second tile onto the next line. The height is fixed at 270.
std::optional<sdk::Size> ZVCategoryViewController::sizeForItemAt(sdk::CollectionView& view, const sdk::IndexPath&) {
    const auto inset = view.contentInset;
    const double content = view.bounds().width() - inset.left - inset.right;
    return sdk::Size{tileWidth(view.bounds().width(), content), 270};
}

// The two tiles of a line stand with the same room at both sides of the grid and between them.
std::optional<sdk::EdgeInsets> ZVCategoryViewController::insetForSectionAt(sdk::CollectionView& view, int) {
    const auto inset = view.contentInset;
    const double gap = tileGap(view.bounds().width(), view.bounds().width() - inset.left - inset.right);
    return sdk::EdgeInsets{0, gap, 0, gap};
}

// The same gap as at the sides, and the third of the three parts that tileGap() shares out.
std::optional<double> ZVCategoryViewController::minimumInteritemSpacingForSectionAt(sdk::CollectionView& view, int) {
    const auto inset = view.contentInset;
    return tileGap(view.bounds().width(), view.bounds().width() - inset.left - inset.right);
}

void ZVCategoryViewController::openShareable(const std::shared_ptr<ZVShareable>& shareable) {
    zvOpenShareable(shareable, shared_from_this());
}

}  // namespace Zadovov
