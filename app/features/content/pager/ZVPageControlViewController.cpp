// ZVPageControlViewController.cpp — the pager of tab screens.
#include "features/content/pager/ZVPageControlViewController.h"

#include <cmath>

#include <sdk/ui/Screen.h>

#include "features/content/pages/ZVPageViewController.h"
#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

// Builds a horizontal pager out of tabs and reports its movement to a weakly held delegate. The
// factory kept here is shared by all pagers and has to be set before make runs, which fills two
// parallel lists, the options and the screens. Loading the view chains the screens side by side in
// one paging scroll view. The scroll callbacks then turn offsets into page indexes and per-page
// fractions, carrying the last position in initialOffset and initialindex from one callback to the
// next.
ZVPageControlViewController::ScreenFactory& ZVPageControlViewController::nativeScreenFactory() {
    static ScreenFactory factory;
    return factory;
}

std::shared_ptr<ZVPageControlViewController> ZVPageControlViewController::make(
    const std::vector<std::shared_ptr<ZVTabProtocol>>& tabs) {
    auto pager = std::make_shared<ZVPageControlViewController>();
    for (const auto& tab : tabs) {
        if (!tab) continue;
        std::shared_ptr<ZVViewModel> model;
        if (auto item = tab->menuItem()) model = ZVViewModelBuilder::build(*item);
        std::shared_ptr<sdk::ViewController> screen;
        // A page view model decides the screen by itself; the factory is asked only for other
        // tabs, and may answer null, which ends in the error screen below.
        if (auto page = std::dynamic_pointer_cast<ZVPageViewModel>(model)) {
            screen = ZVPageViewController::make(page);
        } else if (auto& factory = nativeScreenFactory()) {
            screen = factory(*tab);
        }
        // A tab no area shows is the generic error screen.
        if (!screen) screen = ZVErrorMessageViewController::make();
        if (auto base = std::dynamic_pointer_cast<ZVViewController>(screen)) {
            if (model && (!base->baseViewModel || tab->menuItem())) base->baseViewModel = model;
            base->completion = nullptr;
        }
        // Option and screen are pushed together, also for an error screen, so the same index means
        // the same tab in both lists. A null tab was skipped before this point and leaves no gap.
        pager->options.push_back(tab->option());
        pager->viewControllers.push_back(screen);
    }
    return pager;
}

std::shared_ptr<sdk::ScrollView> ZVPageControlViewController::pageView() {
    if (!pageView_) {
        pageView_ = sdk::View::make<sdk::ScrollView>();
        pageView_->translatesAutoresizingMaskIntoConstraints = false;
        pageView_->setBackgroundColor(sdk::Color::whiteColor());
        pageView_->isPagingEnabled = true;
        pageView_->showsHorizontalScrollIndicator = false;
        // shared_from_this needs the pager to be owned by a shared_ptr already, as make ensures,
        // so pageView must not be called from a constructor.
        pageView_->delegate = std::static_pointer_cast<ZVPageControlViewController>(shared_from_this());
        pageView_->accessibilityIdentifier = "pager.scroll";
    }
    return pageView_;
}

void ZVPageControlViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    layoutPages();
}

void ZVPageControlViewController::layoutPages() {
    auto scroll = pageView();
    auto root = view();
    root->addSubview(scroll);
    scroll->topAnchor().constraintEqualTo(root->topAnchor())->setActive(true);
    scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor())->setActive(true);
    scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor())->setActive(true);
    scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor())->setActive(true);
    std::shared_ptr<sdk::View> previous;
    for (const auto& screen : viewControllers) {
        auto page = screen->view();
        scroll->addSubview(page);
        addChild(screen);
        screen->didMoveToParent(shared_from_this());
        page->translatesAutoresizingMaskIntoConstraints = false;
        (previous ? page->leadingAnchor().constraintEqualTo(previous->trailingAnchor())
                  : page->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()))
            ->setActive(true);
        page->topAnchor().constraintEqualTo(scroll->topAnchor())->setActive(true);
        page->bottomAnchor().constraintEqualTo(scroll->bottomAnchor())->setActive(true);
        // Page height is tied to the root view and not to the scroll view, whose edges only define
        // the content size. The content is thus as tall as the view and moves sideways only.
        page->heightAnchor().constraintEqualTo(root->heightAnchor())->setActive(true);
        page->widthAnchor().constraintEqualTo(root->widthAnchor())->setActive(true);
        previous = page;
    }
    // The last page closes the chain and so gives the content its width: three pages in a 390 wide
    // view make 1170. Without it the scroll view has no width to scroll.
    if (previous) previous->trailingAnchor().constraintEqualTo(scroll->trailingAnchor())->setActive(true);
}

void ZVPageControlViewController::scrollToPage(int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= viewControllers.size()) return;
    const auto size = view()->bounds().size;
    pageView()->scrollRectToVisible({size.width * at, 0, size.width, size.height}, true);
}

void ZVPageControlViewController::scrollViewWillBeginDragging(sdk::ScrollView& scroll) {
    const double width = sdk::Screen::main().bounds().width();
    initialOffset = scroll.contentOffset().x;
    initialindex = width > 0 ? static_cast<int>(initialOffset / width) : 0;
}

// Splits one movement into signed fractions of a page width, one per page touched, the page left
// coming first. With width 400, going from 300 on page 0 to 500 gives (0, 0.25) and (1, 0.25);
// going back gives (1, -0.25) and (0, -0.25). A jump over several pages lists just the first and
// the last, and the last takes the remainder.
std::vector<std::pair<int, double>> ZVPageControlViewController::scrollPairs(double previousOffset, int previousIndex,
                                                                            double offset, double width) {
    std::vector<std::pair<int, double>> pairs;
    if (width <= 0) return pairs;
    const int index = static_cast<int>(offset / width);
    std::vector<int> touched = index == previousIndex ? std::vector<int>{index} : std::vector<int>{previousIndex, index};
    double p = previousOffset;
    for (int m : touched) {
        if (m == index) {
            pairs.emplace_back(m, (offset - p) / width);
        } else {
            // Moving forward leaves a page at its right edge, moving back at its left edge. That
            // edge becomes the starting point for the next page's share.
            const double boundary = offset > previousOffset ? width * (m + 1) : width * m;
            pairs.emplace_back(m, (boundary - p) / width);
            p = boundary;
        }
    }
    return pairs;
}

void ZVPageControlViewController::scrollViewDidScroll(sdk::ScrollView& scroll) {
    const double width = sdk::Screen::main().bounds().width();
    if (width <= 0) return;
    const double offset = scroll.contentOffset().x;
    const int index = static_cast<int>(offset / width);
    auto pairs = scrollPairs(initialOffset, initialindex, offset, width);
    // The new position is stored before the delegate is told, so each report covers only the
    // movement since the previous one.
    initialindex = index;
    initialOffset = offset;
    if (auto owner = delegate.lock()) owner->pageControl(*this, pairs, index, offset);
}

void ZVPageControlViewController::scrollViewDidEndDecelerating(sdk::ScrollView& scroll) {
    const double width = view()->bounds().width();
    if (width <= 0) return;
    const int index = static_cast<int>(scroll.contentOffset().x / width);
    if (auto owner = delegate.lock()) owner->pageControl(*this, index);
}

}  // namespace Zadovov
