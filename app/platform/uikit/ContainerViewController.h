// ContainerViewController.h — a screen of tabs over swipeable pages built from a tab container,
// the protocol through which a child screen fills the container's navigation bar, and the
// keyboard manager that lifts a form's content on small screens.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Containers.h>

#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVContainerPager;

class ZVContainerPagerDelegate {
public:
    virtual ~ZVContainerPagerDelegate() = default;
    virtual void pager(ZVContainerPager& pager, int didShowPage) = 0;
    virtual void pager(ZVContainerPager& pager, const std::vector<std::pair<int, double>>& progress, double offsetX) = 0;
};

// The pages of a container: one child screen per tab, side by side in a paging scroll view.
class ZVContainerPager final : public sdk::ViewController, public sdk::ScrollViewDelegate, public ZVPagedContainer {
public:
    std::size_t pageCount() const override { return pages_.size(); }
    explicit ZVContainerPager(std::vector<std::shared_ptr<sdk::ViewController>> pages);
    std::weak_ptr<ZVContainerPagerDelegate> delegate;
    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    const std::vector<std::shared_ptr<sdk::ViewController>>& pages() const { return pages_; }
    int currentPage() const { return current_; }
    // Scrolls to a page within range (an index outside is ignored).
    void scrollToPage(int index, bool animated);
    void viewDidLoad() override;
    void scrollViewDidScroll(sdk::ScrollView&) override;
    void scrollViewDidEndDecelerating(sdk::ScrollView&) override;

private:
    std::vector<std::shared_ptr<sdk::ViewController>> pages_;
    int current_ = 0;
    double lastOffset_ = 0;
};

// Child screens that put their buttons into the navigation bar of whoever shows them.
class ContainerSetupButtonsProtocol {
public:
    virtual ~ContainerSetupButtonsProtocol() = default;
    virtual void setupButtons() = 0;
    // The screen whose navigation item the child fills: an enclosing container, else itself.
    static std::shared_ptr<sdk::ViewController> containerViewController(const std::shared_ptr<sdk::ViewController>& of);
};

class ZVContainerViewController final : public ZVViewController,
                                        public ZVSlidingTabBarViewControllerDelegate,
                                        public ZVContainerPagerDelegate {
public:
    static constexpr double kTabBarHeight = 56;
    // Builds the child screen of a tab (the menu area's option factory supplies it); a tab it
    // makes none for shows the generic error screen.
    using PageFactory = std::function<std::shared_ptr<sdk::ViewController>(const ZVTabProtocol&)>;

    std::shared_ptr<ZVTabsContainer> tabsContainer;
    PageFactory pageFactory;
    int indexForNotifications = 0;

    std::shared_ptr<ZVSlidingTabBarViewController> tabBar();
    std::shared_ptr<ZVContainerPager> page();
    std::shared_ptr<sdk::ViewController> currentViewController();
    ContainerSetupButtonsProtocol* currentButtonsSetup();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setupTabBar();
    void setupPage();

    void slidingTabBar(ZVSlidingTabBarViewController&, int didSelectTabAt) override;
    void pager(ZVContainerPager&, int didShowPage) override;
    void pager(ZVContainerPager&, const std::vector<std::pair<int, double>>& progress, double offsetX) override;

private:
    void changeTab(int index, bool fromTabBar);
    std::size_t tabCount() const { return tabsContainer ? tabsContainer->tabs.size() : 0; }
    std::shared_ptr<ZVSlidingTabBarViewController> tabBar_;
    std::shared_ptr<ZVContainerPager> page_;
};

// Lifts a scroll view's content above the keyboard on the listed screen classes.
class ZVKeyboardManager {
public:
    ZVKeyboardManager(std::shared_ptr<sdk::ScrollView> scrollView, std::vector<ScreenType> iPhonesToManage);
    ~ZVKeyboardManager();
    ZVKeyboardManager(const ZVKeyboardManager&) = delete;
    ZVKeyboardManager& operator=(const ZVKeyboardManager&) = delete;
    void keyboardWillShow(const sdk::Notification& sender);
    void keyboardWillHide();
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::vector<ScreenType> iPhonesToManage;

private:
    bool manages() const;
    std::vector<sdk::NotificationCenter::ObserverToken> tokens_;
};

}  // namespace Zadovov
