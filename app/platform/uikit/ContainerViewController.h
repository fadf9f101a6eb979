// ContainerViewController.h — a screen of tabs over swipeable pages built from a tab container,
// the protocol through which a child screen fills the container's navigation bar, and the
// keyboard manager that lifts a form's content on small screens.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Containers.h>

#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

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
                                        public ZVPageControlViewControllerDelegate {
public:
    static constexpr double kTabBarHeight = 56;
    // Builds the child screen of a tab before the pager's own road (the menu's screens); a tab
    // nothing makes a screen for shows the generic error screen.
    using PageFactory = std::function<std::shared_ptr<sdk::ViewController>(const ZVTabProtocol&)>;

    std::shared_ptr<ZVTabsContainer> tabsContainer;
    PageFactory pageFactory;
    int indexForNotifications = 0;

    std::shared_ptr<ZVSlidingTabBarViewController> tabBar();
    std::shared_ptr<ZVPageControlViewController> page();
    std::shared_ptr<sdk::ViewController> currentViewController();
    ContainerSetupButtonsProtocol* currentButtonsSetup();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupTabBar();
    void setupPage();

    void slidingTabBar(ZVSlidingTabBarViewController&, int didSelectTabAt) override;
    void pageControl(ZVPageControlViewController&, int didShowPageAt) override;
    void pageControl(ZVPageControlViewController&, const std::vector<std::pair<int, double>>& didScroll, int currentIndex,
                     double offset) override;

private:
    void changeTab(int index, bool fromTabBar);
    void setupShownPageButtons();
    std::size_t tabCount() const { return tabsContainer ? tabsContainer->tabs.size() : 0; }
    std::shared_ptr<ZVSlidingTabBarViewController> tabBar_;
    std::shared_ptr<ZVPageControlViewController> page_;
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
