// ZVReportsContainerViewController.cpp — the person's tabs of a report link.
#include "features/team/reports/ZVReportsContainerViewController.h"

#include <sdk/ui/Navigation.h>


#include "features/team/ZVTeamEnvironment.h"
#include "features/team/ZVTeamText.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/ViewExtensions.h"

#include <algorithm>

namespace Zadovov {

// Looks up the person a report link names and then shows the tabs of a menu option as a strip over
// swipeable pages. viewDidLoad binds the view model's callbacks and starts the lookup, which ends
// in showTabs or showLookupError. showTabs takes the tab list once into shownTabs_, and both the
// strip and the pager are built from it, so their indexes agree. A tap on the strip and a swipe of
// the pages both store indexForNotifications and end in tabChanged, which hands the navigation bar
// to the screen now shown.
void ZVReportsContainerViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::whiteColor());
    view()->accessibilityIdentifier = "reports.container";
    setTitle(viewModel && viewModel->tabsContainer ? viewModel->tabsContainer->title : std::string());
    if (!viewModel) return;
    // The view model is held by this screen and keeps these callbacks, so a strong capture would
    // make a cycle that frees neither.
    std::weak_ptr<ZVReportsContainerViewController> weak =
        std::static_pointer_cast<ZVReportsContainerViewController>(shared_from_this());
    viewModel->tabsReadyToLoad = [weak] {
        if (auto self = weak.lock()) self->showTabs();
    };
    // Mend: a failed lookup shows the error with a retry, never the tabs without her, which
    // would show the leader's own data under the person's report.
    viewModel->onUserLoadFailed = [weak](const std::string&) {
        if (auto self = weak.lock()) self->showLookupError();
    };
    // Loading starts before loadUser because, without a person to look up, loadUser calls
    // tabsReadyToLoad at once, and showTabs then stops the loading.
    startLoading();
    viewModel->loadUser();
}

void ZVReportsContainerViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

void ZVReportsContainerViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    // Until showTabs has run there is no pager to place, and page_ is used below without a null
    // check.
    if (!tabsShown_) return;
    const auto bounds = view()->bounds();
    const bool withBar = shownTabs_.size() > 1;
    if (withBar) {
        tabBar_->view()->setFrame(sdk::Rect(0, bounds.minY(), bounds.width(), kTabBarHeight));
        // The shadow band follows the strip's bounds: drawn again once they are laid out.
        addBottomShadow(*tabBar_->view());
    }
    // With a strip, the pages start 56 below the top edge: bounds from 0 to 700 give a top of 56
    // and a height of 644. The clamp keeps the height from going negative when the view is shorter
    // than the strip.
    const double top = withBar ? bounds.minY() + kTabBarHeight : bounds.minY();
    page_->view()->setFrame(sdk::Rect(0, top, bounds.width(), std::max(0.0, bounds.maxY() - top)));
}

// Built on first use from shownTabs_, so the first call has to come after showTabs has filled that
// list. Later calls return the same strip.
std::shared_ptr<ZVSlidingTabBarViewController> ZVReportsContainerViewController::tabBar() {
    if (!tabBar_) {
        tabBar_ = std::make_shared<ZVSlidingTabBarViewController>(viewModel ? shownTabs_ : std::vector<std::shared_ptr<ZVTabProtocol>>{});
        tabBar_->view()->translatesAutoresizingMaskIntoConstraints = false;
        tabBar_->delegate = std::static_pointer_cast<ZVReportsContainerViewController>(shared_from_this());
    }
    return tabBar_;
}

std::shared_ptr<ZVPageControlViewController> ZVReportsContainerViewController::page() {
    if (!page_) {
        // Each tab's screen is made from its menu item, which carries the person looked up.
        ZVPageControlViewController::ScreenFactory screens = [](const ZVTabProtocol& tab, const std::shared_ptr<ZVViewModel>&) {
            auto screen = ZVTeamEnvironment::shared().tabScreen(tab);
            // A tab the environment has no screen for gets a blank controller, so the factory does
            // not return null.
            return screen ? screen : std::make_shared<sdk::ViewController>();
        };
        page_ = ZVPageControlViewController::make(shownTabs_, screens);
        // Placed by its frame under the strip (its pages follow it by their constraints).
        page_->view()->translatesAutoresizingMaskIntoConstraints = true;
        page_->delegate = std::static_pointer_cast<ZVReportsContainerViewController>(shared_from_this());
    }
    return page_;
}

// The index is checked against the pager's own list: with three pages, 0 to 2 give a screen and -1
// or 3 give null.
std::shared_ptr<sdk::ViewController> ZVReportsContainerViewController::currentViewController() {
    if (!page_) return nullptr;
    const auto& pages = page_->viewControllers;
    if (indexForNotifications < 0 || static_cast<std::size_t>(indexForNotifications) >= pages.size()) return nullptr;
    return pages[static_cast<std::size_t>(indexForNotifications)];
}

ContainerSetupButtonsProtocol* ZVReportsContainerViewController::currentButtonsSetup() {
    // The pointer is borrowed: the shared pointer it is taken from ends with this statement, and
    // the pager's list keeps the screen alive. A null screen, or one without the interface, gives
    // null.
    return dynamic_cast<ContainerSetupButtonsProtocol*>(currentViewController().get());
}

void ZVReportsContainerViewController::showTabs() {
    stopLoading();
    // A second call still stops the loading but adds no second strip or pager.
    if (!viewModel || tabsShown_) return;
    tabsShown_ = true;
    // Filled before addTabBar and addPages, which build from this list. A single tab gets no
    // strip, which is why other methods test tabBar_ before using it.
    shownTabs_ = viewModel->tabs();
    if (shownTabs_.size() > 1) addTabBar();
    addPages();
    // Forces a layout pass now that tabsShown_ is set, so viewDidLayoutSubviews gives the new
    // views their frames at once.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void ZVReportsContainerViewController::addTabBar() {
    auto bar = tabBar();
    addChild(bar);
    view()->addSubview(bar->view());
    bar->didMoveToParent(shared_from_this());
    // The strip's bottom shadow over the pages below it.
    addBottomShadow(*bar->view());
}

void ZVReportsContainerViewController::addPages() {
    if (!viewModel) return;
    auto pager = page();
    addChild(pager);
    view()->addSubview(pager->view());
    pager->didMoveToParent(shared_from_this());
}

void ZVReportsContainerViewController::slidingTabBar(ZVSlidingTabBarViewController&, int index) {
    // The index is stored before tabChanged runs, because currentButtonsSetup finds the screen
    // through it.
    indexForNotifications = index;
    page()->scrollToPage(index);
    tabChanged();
}

void ZVReportsContainerViewController::pageControl(ZVPageControlViewController&, int index) {
    indexForNotifications = index;
    // The strip follows a swiped page here; with a single tab there is none to move.
    if (tabBar_) tabBar_->selectTab(index);
    tabChanged();
}

void ZVReportsContainerViewController::pageControl(ZVPageControlViewController&, const std::vector<std::pair<int, double>>& progress,
                                                   int, double offset) {
    // While the pages are still moving only the indicator follows; the stored index and the bar
    // buttons wait for the page to be shown.
    if (tabBar_) tabBar_->moveIndicator(progress, offset);
}

void ZVReportsContainerViewController::tabChanged() {
    // Cleared first, so a screen that sets up no buttons does not keep those of the tab left
    // behind.
    navigationItem().leftBarButtonItems.clear();
    navigationItem().rightBarButtonItems.clear();
    if (auto setup = currentButtonsSetup()) setup->setupButtons();
}

void ZVReportsContainerViewController::showLookupError() {
    stopLoading();
    showGeneralError(teamText("error_load_generic"));
    std::weak_ptr<ZVReportsContainerViewController> weak =
        std::static_pointer_cast<ZVReportsContainerViewController>(shared_from_this());
    if (errorView_) {
        errorView_->accessibilityIdentifier = "reports.container.error";
        // The retry calls loadUser again with the callbacks bound in viewDidLoad, so it can end in
        // the tabs or back in this error. The capture is weak because this screen owns the error
        // view that holds the handler.
        errorView_->onTryAgainDidPressed = [weak] {
            auto self = weak.lock();
            if (!self || !self->viewModel) return;
            self->hideGeneralError();
            self->startLoading();
            self->viewModel->loadUser();
        };
    }
}

}  // namespace Zadovov
