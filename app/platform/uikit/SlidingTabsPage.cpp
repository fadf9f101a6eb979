// SlidingTabsPage.cpp — paging between the data source's pages in step with the segments.
#include "platform/uikit/SlidingTabsPage.h"

#include <sdk/ui/Containers.h>

namespace Zadovov {

// Keeps a segmented control and a system page view on the same page. A segment change, a finished
// swipe and start() all go through moveActiveTab, which records the index in activeTab, has
// selectTab put the page into the pager and then sets the segment. Pages are not kept here: every
// lookup asks the weakly held data source for tabs() again. start() belongs after viewDidLoad,
// because the pager is found among the child controllers and viewDidLoad is what adds it there.
std::shared_ptr<sdk::PageViewController> ZVSlidingTabsPageViewController::pageViewController() const {
    for (const auto& child : children()) {
        if (auto page = std::dynamic_pointer_cast<sdk::PageViewController>(child)) return page;
    }
    return nullptr;
}

void ZVSlidingTabsPageViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->addSubview(viewSegmentedControl);
    viewSegmentedControl->addSubview(segmentedControl);
    view()->addSubview(viewSeparator);
    view()->addSubview(containerView);
    auto pager = std::make_shared<sdk::PageViewController>();
    addChild(pager);
    containerView->addSubview(pager->view());
    pager->didMoveToParent(shared_from_this());
    auto self = std::static_pointer_cast<ZVSlidingTabsPageViewController>(shared_from_this());
    pager->dataSource = self;
    pager->delegate = self;
    // The control belongs to this controller, so its action holds a weak pointer; a strong one
    // would keep the controller alive through its own control.
    std::weak_ptr<ZVSlidingTabsPageViewController> weak = self;
    segmentedControl->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->segmentedControlChanged();
        },
        sdk::ControlEvent::valueChanged);
}

// Stacks whatever is still on screen from the top. In a 320 by 500 view the bar takes 0 to 44, the
// separator 44 to 45 and the pages the remaining 455; with both removed the pages get all 500.
void ZVSlidingTabsPageViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    double top = 0;
    if (viewSegmentedControl->superview() == view()) {
        viewSegmentedControl->setFrame({0, top, bounds.width(), segmentedBarHeight});
        segmentedControl->setFrame({16, 6, std::max(0.0, bounds.width() - 32), segmentedBarHeight - 12});
        top += segmentedBarHeight;
    }
    if (viewSeparator->superview() == view()) {
        viewSeparator->setFrame({0, top, bounds.width(), separatorHeight});
        top += separatorHeight;
    }
    containerView->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
    if (auto pager = pageViewController()) {
        pager->view()->setFrame(containerView->bounds());
        for (const auto& page : pager->viewControllers())
            if (auto shown = page->viewIfLoaded()) shown->setFrame(pager->view()->bounds());
    }
}

// Call it after viewDidLoad, which adds both views. Taking them out of the view tree is also what
// viewDidLayoutSubviews tests, so the pages then move up into the freed space.
void ZVSlidingTabsPageViewController::hideSegmentedControl() {
    viewSegmentedControl->removeFromSuperview();
    viewSeparator->removeFromSuperview();
    if (auto pager = pageViewController()) {
        for (const auto& sub : pager->view()->subviews()) {
            if (auto scroll = std::dynamic_pointer_cast<sdk::ScrollView>(sub)) scroll->bounces = false;
        }
    }
}

// The old index is kept to choose the direction: 0 to 2 slides forward, 2 to 1 in reverse, and an
// unchanged index selects no page. activeTab changes before selectTab runs, so a page told through
// didSelectPage already reads the new value.
void ZVSlidingTabsPageViewController::moveActiveTab(int to) {
    const int old = activeTab;
    activeTab = to;
    if (old < to) selectTab(to, Direction::forward, true);
    if (to < old) selectTab(to, Direction::reverse, true);
    segmentedControl->setSelectedSegmentIndex(activeTab);
}

// activeTab starts at -1, so the first call counts as a forward move to page 0. Once page 0 is
// active, another call only sets the segment again.
void ZVSlidingTabsPageViewController::start() { moveActiveTab(0); }

void ZVSlidingTabsPageViewController::segmentedControlChanged() { moveActiveTab(segmentedControl->selectedSegmentIndex()); }

// Null for an index outside the list is how the pager learns that there is nothing beyond the
// first or last page.
std::shared_ptr<sdk::ViewController> ZVSlidingTabsPageViewController::pageAt(int index) const {
    auto source = dataSource.lock();
    if (!source) return nullptr;
    const auto pages = source->tabs();
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return nullptr;
    return std::dynamic_pointer_cast<sdk::ViewController>(pages[static_cast<std::size_t>(index)]);
}

void ZVSlidingTabsPageViewController::selectTab(int at, Direction direction, bool animated) {
    auto source = dataSource.lock();
    if (!source) return;
    const auto pages = source->tabs();
    if (at < 0 || static_cast<std::size_t>(at) >= pages.size()) return;
    auto page = std::dynamic_pointer_cast<sdk::ViewController>(pages[static_cast<std::size_t>(at)]);
    if (page) {
        if (auto pager = pageViewController()) pager->setViewControllers({page}, direction, animated);
    }
    // The page is told even when no pager was there to show it.
    pages[static_cast<std::size_t>(at)]->didSelectPage(at, *this, source->container());
}

// Gives -1 when the source is gone or no tab matches. The comparison is left to isSame, since the
// tabs are held by another base type than the controller passed in.
int ZVSlidingTabsPageViewController::positionOf(const std::shared_ptr<sdk::ViewController>& page) const {
    auto source = dataSource.lock();
    if (!source) return -1;
    const auto pages = source->tabs();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->isSame(page.get())) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<sdk::ViewController> ZVSlidingTabsPageViewController::viewControllerBefore(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& page) {
    if (!std::dynamic_pointer_cast<ZVViewControllerSelectable>(page) || !dataSource.lock()) return nullptr;
    // A page that is not among the tabs counts as position 0, so it has nothing before it and page
    // 1 after it.
    const int position = std::max(positionOf(page), 0);
    return pageAt(position - 1);
}

std::shared_ptr<sdk::ViewController> ZVSlidingTabsPageViewController::viewControllerAfter(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& page) {
    if (!std::dynamic_pointer_cast<ZVViewControllerSelectable>(page) || !dataSource.lock()) return nullptr;
    const int position = std::max(positionOf(page), 0);
    return pageAt(position + 1);
}

// The two flags are ignored and the pager is asked what it shows now. After a swipe that fell back
// to the old page the position equals activeTab, and no page is selected again.
void ZVSlidingTabsPageViewController::didFinishAnimating(sdk::PageViewController& pager, bool,
                                                         const std::vector<std::shared_ptr<sdk::ViewController>>&, bool) {
    const auto shown = pager.viewControllers();
    if (shown.empty() || !std::dynamic_pointer_cast<ZVViewControllerSelectable>(shown.front())) return;
    const int position = positionOf(shown.front());
    if (position < 0) return;
    moveActiveTab(position);
}

}  // namespace Zadovov
