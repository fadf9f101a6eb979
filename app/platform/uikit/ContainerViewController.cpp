// ContainerViewController.cpp — the tabs container, its pager and the keyboard manager.
#include "platform/uikit/ContainerViewController.h"

#include <algorithm>
#include <cmath>

#include <sdk/system/Keyboard.h>
#include <sdk/ui/Navigation.h>

#include "platform/uikit/ZVErrorMessageViewController.h"

namespace Zadovov {

ZVContainerPager::ZVContainerPager(std::vector<std::shared_ptr<sdk::ViewController>> pages) : pages_(std::move(pages)) {}

void ZVContainerPager::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    scrollView->isPagingEnabled = true;
    scrollView->setFrame(view()->bounds());
    view()->addSubview(scrollView);
    scrollView->delegate = std::static_pointer_cast<ZVContainerPager>(shared_from_this());
    const double w = view()->bounds().width();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        addChild(pages_[i]);
        pages_[i]->view()->setFrame({w * static_cast<double>(i), 0, w, view()->bounds().height()});
        scrollView->addSubview(pages_[i]->view());
        pages_[i]->didMoveToParent(shared_from_this());
    }
    scrollView->setContentSize({w * static_cast<double>(pages_.size()), view()->bounds().height()});
}

void ZVContainerPager::scrollToPage(int index, bool animated) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return;
    current_ = index;
    const double w = view()->bounds().width();
    const double target = w * index;
    // The scroll passes over the pages between as an animated scroll does, half a page at a time:
    // each step is a scroll report from the offset before it, so the owner's indicator travels
    // over every tab on the way and its last report comes from within the target page.
    double offset = scrollView->contentOffset().x;
    const double step = offset < target ? w / 2 : -w / 2;
    if (w > 0)
        while (std::abs(target - offset) > w / 2) {
            offset += step;
            scrollView->setContentOffset({offset, 0}, false);
        }
    scrollView->setContentOffset({target, 0}, animated);
}

void ZVContainerPager::scrollViewDidScroll(sdk::ScrollView& scroll) {
    const double w = view()->bounds().width();
    if (w <= 0) return;
    const double offset = scroll.contentOffset().x;
    const int previous = static_cast<int>(std::floor(lastOffset_ / w));
    const int now = static_cast<int>(std::floor(offset / w));
    std::vector<std::pair<int, double>> progress;
    if (previous != now) {
        const double boundary = std::max(previous, now) * w;
        progress.push_back({previous, (boundary - lastOffset_) / w});
        progress.push_back({now, (offset - boundary) / w});
    } else {
        progress.push_back({now, (offset - lastOffset_) / w});
    }
    lastOffset_ = offset;
    if (auto d = delegate.lock()) d->pager(*this, progress, offset);
}

void ZVContainerPager::scrollViewDidEndDecelerating(sdk::ScrollView& scroll) {
    const double w = view()->bounds().width();
    if (w <= 0) return;
    current_ = static_cast<int>(std::lround(scroll.contentOffset().x / w));
    if (auto d = delegate.lock()) d->pager(*this, current_);
}

namespace {

// The screen whose navigation item the bar shows: the screen itself, or the screen it is embedded
// in that stands on the navigation stack.
std::shared_ptr<sdk::ViewController> barOwner(std::shared_ptr<sdk::ViewController> screen) {
    while (screen) {
        auto parent = screen->parent();
        if (!parent || std::dynamic_pointer_cast<sdk::NavigationController>(parent)) return screen;
        screen = parent;
    }
    return screen;
}

}  // namespace

std::shared_ptr<sdk::ViewController> ContainerSetupButtonsProtocol::containerViewController(
    const std::shared_ptr<sdk::ViewController>& of) {
    auto current = of;
    while (current) {
        auto parent = current->parent();
        // A tabs container embedded in another screen fills that screen's bar.
        if (std::dynamic_pointer_cast<ZVContainerViewController>(parent)) return barOwner(parent);
        if (!parent || std::dynamic_pointer_cast<sdk::NavigationController>(parent)) return current;
        current = parent;
    }
    return of;
}

std::shared_ptr<ZVSlidingTabBarViewController> ZVContainerViewController::tabBar() {
    if (!tabBar_) {
        tabBar_ = std::make_shared<ZVSlidingTabBarViewController>(
            tabsContainer ? tabsContainer->tabs : std::vector<std::shared_ptr<ZVTabProtocol>>{});
        tabBar_->view()->translatesAutoresizingMaskIntoConstraints = false;
        tabBar_->delegate = std::static_pointer_cast<ZVContainerViewController>(shared_from_this());
    }
    return tabBar_;
}

std::shared_ptr<ZVContainerPager> ZVContainerViewController::page() {
    if (!page_) {
        std::vector<std::shared_ptr<sdk::ViewController>> pages;
        if (tabsContainer) {
            for (const auto& tab : tabsContainer->tabs) {
                // A tab no area shows is the generic error screen.
                auto screen = pageFactory ? pageFactory(*tab) : nullptr;
                pages.push_back(screen ? screen : ZVErrorMessageViewController::make());
            }
        }
        page_ = std::make_shared<ZVContainerPager>(std::move(pages));
        page_->view()->translatesAutoresizingMaskIntoConstraints = false;
        page_->delegate = std::static_pointer_cast<ZVContainerViewController>(shared_from_this());
    }
    return page_;
}

std::shared_ptr<sdk::ViewController> ZVContainerViewController::currentViewController() {
    const auto& pages = page()->pages();
    if (indexForNotifications < 0 || static_cast<std::size_t>(indexForNotifications) >= pages.size()) return nullptr;
    return pages[static_cast<std::size_t>(indexForNotifications)];
}

ContainerSetupButtonsProtocol* ZVContainerViewController::currentButtonsSetup() {
    return dynamic_cast<ContainerSetupButtonsProtocol*>(currentViewController().get());
}

void ZVContainerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    if (tabCount() > 1) setupTabBar();
    setupPage();
    setTitle(tabsContainer ? tabsContainer->title : std::string());
}

void ZVContainerViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) setNavigationBarShadow(*nav, false);
    if (auto setup = currentButtonsSetup()) setup->setupButtons();
}

void ZVContainerViewController::setupTabBar() {
    auto bar = tabBar();
    addChild(bar);
    view()->addSubview(bar->view());
    bar->didMoveToParent(shared_from_this());
    auto v = bar->view();
    sdk::Constraint::activate({v->topAnchor().constraintEqualTo(view()->topAnchor()),
                               v->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               v->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
                               v->heightAnchor().constraintEqualToConstant(kTabBarHeight)});
    addShadow(*v, 0);
}

void ZVContainerViewController::setupPage() {
    auto pager = page();
    addChild(pager);
    view()->addSubview(pager->view());
    pager->didMoveToParent(shared_from_this());
    auto v = pager->view();
    sdk::Constraint::activate({tabCount() > 1 ? v->topAnchor().constraintEqualTo(tabBar()->view()->bottomAnchor())
                                              : v->topAnchor().constraintEqualTo(view()->topAnchor()),
                               v->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               v->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
                               v->bottomAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->bottomAnchor())});
}

void ZVContainerViewController::changeTab(int index, bool fromTabBar) {
    indexForNotifications = index;
    if (fromTabBar) {
        page()->scrollToPage(index, true);
    } else if (tabBar_) {
        tabBar_->selectTab(index);
    }
    if (auto owner = barOwner(shared_from_this())) {
        owner->navigationItem().rightBarButtonItems.clear();
        owner->navigationItem().leftBarButtonItems.clear();
    }
    if (auto setup = currentButtonsSetup()) setup->setupButtons();
}

void ZVContainerViewController::slidingTabBar(ZVSlidingTabBarViewController&, int index) { changeTab(index, true); }
void ZVContainerViewController::pager(ZVContainerPager&, int index) { changeTab(index, false); }
void ZVContainerViewController::pager(ZVContainerPager&, const std::vector<std::pair<int, double>>& progress,
                                      double offsetX) {
    if (tabBar_) tabBar_->moveIndicator(progress, offsetX);
}

ZVKeyboardManager::ZVKeyboardManager(std::shared_ptr<sdk::ScrollView> scroll, std::vector<ScreenType> iPhones)
    : scrollView(std::move(scroll)), iPhonesToManage(std::move(iPhones)) {
    auto& center = sdk::NotificationCenter::defaultCenter();
    tokens_.push_back(center.addObserver(std::string(sdk::Keyboard::willShowNotification), nullptr, nullptr,
                                         [this](const sdk::Notification& n) { keyboardWillShow(n); }));
    tokens_.push_back(center.addObserver(std::string(sdk::Keyboard::willHideNotification), nullptr, nullptr,
                                         [this](const sdk::Notification&) { keyboardWillHide(); }));
}

ZVKeyboardManager::~ZVKeyboardManager() {
    for (const auto& t : tokens_) sdk::NotificationCenter::defaultCenter().removeObserver(t);
}

bool ZVKeyboardManager::manages() const {
    return std::find(iPhonesToManage.begin(), iPhonesToManage.end(), screenType()) != iPhonesToManage.end();
}

void ZVKeyboardManager::keyboardWillShow(const sdk::Notification& sender) {
    if (!manages() || !scrollView) return;
    auto frame = sdk::Keyboard::endFrame(sender);
    if (!frame) return;
    const sdk::EdgeInsets insets{scrollView->contentInset.top, 0, frame->height(), 0};
    scrollView->contentInset = insets;
    scrollView->scrollIndicatorInsets = insets;
}

void ZVKeyboardManager::keyboardWillHide() {
    if (!manages() || !scrollView) return;
    scrollView->contentInset = {};
    scrollView->scrollIndicatorInsets = {};
}

}  // namespace Zadovov
