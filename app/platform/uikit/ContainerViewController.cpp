// ContainerViewController.cpp — the tabs container, its pager and the keyboard manager.
#include "platform/uikit/ContainerViewController.h"

#include <algorithm>
#include <cmath>

#include <sdk/system/Keyboard.h>
#include <sdk/ui/Navigation.h>

#include "platform/uikit/Drawing.h"
#include "platform/uikit/ZVErrorMessageViewController.h"

namespace Zadovov {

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

std::shared_ptr<ZVPageControlViewController> ZVContainerViewController::page() {
    if (!page_) {
        ZVPageControlViewController::ScreenFactory screens;
        if (pageFactory)
            screens = [factory = pageFactory](const ZVTabProtocol& tab, const std::shared_ptr<ZVViewModel>&) { return factory(tab); };
        page_ = ZVPageControlViewController::make(tabsContainer ? tabsContainer->tabs : std::vector<std::shared_ptr<ZVTabProtocol>>{},
                                                  screens);
        page_->view()->translatesAutoresizingMaskIntoConstraints = false;
        page_->delegate = std::static_pointer_cast<ZVContainerViewController>(shared_from_this());
    }
    return page_;
}

std::shared_ptr<sdk::ViewController> ZVContainerViewController::currentViewController() {
    const auto& pages = page()->viewControllers;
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
    setupShownPageButtons();
}

void ZVContainerViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    // The strip was filled before it stood in a window: it lays its tabs out now that it does.
    if (tabBar_ && tabBar_->collectionView) tabBar_->collectionView->setNeedsLayout();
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
    addBottomShadow(*v);
}

void ZVContainerViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // The strip's shadow band is drawn along its bounds: drawn again once they are laid out, since
    // the band drawn at set-up, before the strip had a size, would cast no shadow.
    if (tabBar_ && tabBar_->view()->superview() == view()) addBottomShadow(*tabBar_->view());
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
        page()->scrollToPage(index);
    } else if (tabBar_) {
        tabBar_->selectTab(index);
    }
    if (auto owner = barOwner(shared_from_this())) {
        owner->navigationItem().rightBarButtonItems.clear();
        owner->navigationItem().leftBarButtonItems.clear();
    }
    setupShownPageButtons();
}

void ZVContainerViewController::setupShownPageButtons() {
    if (auto setup = currentButtonsSetup()) {
        setup->setupButtons();
        return;
    }
    // A page that keeps its buttons in its own navigation item (the bills' filter) has them
    // shown in the bar that shows: inside the container they would be lost otherwise.
    auto shown = currentViewController();
    auto owner = barOwner(shared_from_this());
    if (!shown || !owner || owner == shown) return;
    const auto& item = shown->navigationItem();
    if (!item.rightBarButtonItems.empty()) owner->navigationItem().rightBarButtonItems = item.rightBarButtonItems;
    if (!item.leftBarButtonItems.empty()) owner->navigationItem().leftBarButtonItems = item.leftBarButtonItems;
}

void ZVContainerViewController::slidingTabBar(ZVSlidingTabBarViewController&, int index) { changeTab(index, true); }
void ZVContainerViewController::pageControl(ZVPageControlViewController&, int index) { changeTab(index, false); }
void ZVContainerViewController::pageControl(ZVPageControlViewController&, const std::vector<std::pair<int, double>>& progress,
                                            int, double offset) {
    if (tabBar_) tabBar_->moveIndicator(progress, offset);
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
