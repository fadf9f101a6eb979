// ZVReportsContainerViewController.h — the tabs of a menu option showing the data of the person
// a report link names, once she is looked up; an error with a retry when she cannot be.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>

#include "features/team/reports/ZVReportsContainerViewModel.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVErrorView.h"

namespace Zadovov {

class ZVReportsContainerViewController final : public sdk::ViewController,
                                               public LoadingState,
                                               public ZVCanShowGeneralError,
                                               public ZVSlidingTabBarViewControllerDelegate,
                                               public ZVPageControlViewControllerDelegate {
public:
    static constexpr double kTabBarHeight = 56;
    std::shared_ptr<ZVReportsContainerViewModel> viewModel;
    // The tab strip over the pages (made on first use from the view model's tabs) and the index of
    // the tab and page shown.
    std::shared_ptr<ZVSlidingTabBarViewController> tabBar();
    std::shared_ptr<ZVPageControlViewController> page();
    int indexForNotifications = 0;
    // The page screen shown (none outside the pages), and the same as a buttons' owner.
    std::shared_ptr<sdk::ViewController> currentViewController();
    ContainerSetupButtonsProtocol* currentButtonsSetup();
    // Whether the tabs were laid out (once the lookup ended).
    bool tabsShown() const { return tabsShown_; }

    void viewDidLoad() override;
    // The tab strip stands under the navigation bar: the bar draws no shadow over it.
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void showTabs();
    void showLookupError();
    void addTabBar();
    void addPages();

    void slidingTabBar(ZVSlidingTabBarViewController& tabBar, int didSelectTabAt) override;
    void pageControl(ZVPageControlViewController& pager, int didShowPageAt) override;
    void pageControl(ZVPageControlViewController& pager, const std::vector<std::pair<int, double>>& didScroll, int currentIndex,
                     double offset) override;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    void tabChanged();
    std::vector<std::shared_ptr<ZVTabProtocol>> shownTabs_;
    std::shared_ptr<ZVSlidingTabBarViewController> tabBar_;
    std::shared_ptr<ZVPageControlViewController> page_;
    bool tabsShown_ = false;
    std::shared_ptr<LoadingView> loadingView_ = std::make_shared<LoadingView>();
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
