// PageControlViewController.cpp — the pager of tab screens.
#include "platform/uikit/PageControlViewController.h"

#include <cmath>
#include <map>
#include <typeinfo>

#include <sdk/ui/Screen.h>
#include <sdk/ui/Storyboard.h>

#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

namespace {

// Builds a screen for each tab, lays the screens side by side in a paging scroll view and turns
// scroll reports into page numbers and shares for the owner. make fills options and
// viewControllers in step, so one index serves both, and they must be filled before the view
// loads, because that is when the pages are laid out. initialOffset and initialindex hold where
// the last report ended, and the next one is measured from there. The view model factories sit in
// a function-local static map, created on first use, so registering works even during static
// initialization.
std::map<std::string, ZVPageControlViewController::TabViewModelFactory>& tabViewModels() {
    static std::map<std::string, ZVPageControlViewController::TabViewModelFactory> factories;
    return factories;
}

// typeid matches the exact type, so a model of a derived class does not count as plain, where a
// dynamic_cast would accept it.
bool isPlainViewModel(const std::shared_ptr<ZVViewModel>& model) { return model && typeid(*model) == typeid(ZVViewModel); }

}  // namespace

ZVPageControlViewController::ScreenFactory& ZVPageControlViewController::nativeScreenFactory() {
    static ScreenFactory factory;
    return factory;
}

void ZVPageControlViewController::registerTabViewModel(const std::string& option, TabViewModelFactory factory) {
    tabViewModels()[option] = std::move(factory);
}

std::shared_ptr<ZVViewModel> ZVPageControlViewController::tabViewModel(const ZVTabProtocol& tab) {
    auto it = tabViewModels().find(tab.option());
    // An unregistered option, an empty factory and a factory that returns null all end in a plain
    // model, so callers never get null.
    auto model = it != tabViewModels().end() && it->second ? it->second(tab) : nullptr;
    return model ? model : std::make_shared<ZVViewModel>();
}

std::shared_ptr<ZVPageControlViewController> ZVPageControlViewController::make(
    const std::vector<std::shared_ptr<ZVTabProtocol>>& tabs, const ScreenFactory& screens) {
    auto pager = std::make_shared<ZVPageControlViewController>();
    for (const auto& tab : tabs) {
        // A skipped tab takes no page number: from the tabs a, null, b the pager gets a as page 0
        // and b as page 1.
        if (!tab) continue;
        auto item = tab->menuItem();
        std::shared_ptr<ZVViewModel> model = item ? ZVViewModelBuilder::build(*item) : tabViewModel(*tab);
        std::shared_ptr<sdk::ViewController> screen = screens ? screens(*tab, model) : nullptr;
        if (!screen) {
            if (auto& factory = nativeScreenFactory()) screen = factory(*tab, model);
        }
        // The scene is looked up first so that an option without one falls through to the error
        // screen and is never instantiated.
        if (!screen && sdk::Storyboard::hasScene("Menu", tab->option()))
            screen = sdk::Storyboard{"Menu"}.instantiateViewController(tab->option());
        // A tab no area shows is the generic error screen.
        if (!screen) screen = ZVErrorMessageViewController::make();
        if (auto base = std::dynamic_pointer_cast<ZVViewController>(screen)) {
            // A screen that came with its own view model keeps it when nothing more than a plain
            // one was built for the tab: the plain one would leave it without its data.
            if (!base->baseViewModel || !isPlainViewModel(model)) base->baseViewModel = model;
            base->completion = nullptr;
        }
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
        // shared_from_this needs a pager that a shared_ptr already owns, as make leaves it, so
        // pageView must not be called from a constructor.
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
        page->heightAnchor().constraintEqualTo(root->heightAnchor())->setActive(true);
        // Pages are sized by the root view and not by the scroll view, whose content size itself
        // follows from the pages.
        page->widthAnchor().constraintEqualTo(root->widthAnchor())->setActive(true);
        previous = page;
    }
    // Closes the horizontal chain from the scroll view's leading edge through the pages to its
    // trailing edge. The chain sets the content width: three pages 400 wide give 1200. With no
    // pages there is nothing to close.
    if (previous) previous->trailingAnchor().constraintEqualTo(scroll->trailingAnchor())->setActive(true);
}

void ZVPageControlViewController::scrollToPage(int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= viewControllers.size()) return;
    // The pages stand where their constraints put them before the rectangle is measured: the
    // pass runs from the top of the hierarchy, whose region holds the pager's constraints.
    std::shared_ptr<sdk::View> top = view();
    while (auto up = top->superview()) top = up;
    top->layoutIfNeeded();
    const auto size = view()->bounds().size;
    // The scroll passes over the pages between as the phone's animated scroll does, half a page
    // at a time: each step is a scroll report, so the owner's indicator travels over every tab
    // on the way and the last report comes from within the target page.
    auto scroll = pageView();
    const double target = size.width * at;
    double offset = scroll->contentOffset().x;
    // The step's sign follows the direction of travel. From offset 0 to page 2 on pages 400 wide,
    // the target is 800 and the loop stops at 200, 400 and 600; the remaining 200 is not more than
    // half a page, so the animated call below covers it.
    const double step = offset < target ? size.width / 2 : -size.width / 2;
    // With a width of 0 the step would be 0 too, and from any offset other than 0 the loop would
    // never end.
    if (size.width > 0)
        while (std::abs(target - offset) > size.width / 2) {
            offset += step;
            scroll->setContentOffset({offset, scroll->contentOffset().y}, false);
        }
    pageView()->scrollRectToVisible({size.width * at, 0, size.width, size.height}, true);
}

void ZVPageControlViewController::scrollViewWillBeginDragging(sdk::ScrollView& scroll) {
    const double width = sdk::Screen::main().bounds().width();
    // Gives the first report of the drag its starting point. The page is measured by the main
    // screen's width, as in scrollViewDidScroll, so that the two agree.
    initialOffset = scroll.contentOffset().x;
    initialindex = width > 0 ? static_cast<int>(initialOffset / width) : 0;
}

// Splits one movement into a signed share of a page for the page left and the page entered, cut at
// the edge between them. On pages 400 wide, going from 300 to 500 gives page 0 a share of 0.25 and
// page 1 a share of 0.25; going back gives -0.25 for page 1, then -0.25 for page 0. The shares add
// up to the whole movement, and a move within one page gives a single pair.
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
            // Moving forward, the old page is left at its right edge; moving back, at its left
            // edge. The next share starts from that edge.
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
    // The cast cuts toward zero, so pulling the first page to an offset of -50 on pages 400 wide
    // still reports page 0.
    const int index = static_cast<int>(offset / width);
    auto pairs = scrollPairs(initialOffset, initialindex, offset, width);
    // Stored only after scrollPairs has read the old values, and before the owner is told, so the
    // next report starts where this one ended.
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
