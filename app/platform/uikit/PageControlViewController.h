// PageControlViewController.h — the UI kit's one pager under a sliding tab bar: one screen a
// tab, side by side in a paging scroll view, telling its owner how far the user scrolled and on
// which page a swipe settled. The tabs containers of every area put it under their bar.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ViewController.h>

#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVPageControlViewController;

class ZVPageControlViewControllerDelegate {
public:
    virtual ~ZVPageControlViewControllerDelegate() = default;
    virtual void pageControl(ZVPageControlViewController& pager, int didShowPageAt) = 0;
    virtual void pageControl(ZVPageControlViewController& pager, const std::vector<std::pair<int, double>>& didScroll,
                             int currentIndex, double offset) = 0;
};

class ZVPageControlViewController final : public sdk::ViewController, public sdk::ScrollViewDelegate, public ZVPagedContainer {
public:
    // The view model of a tab that has no menu item, by the tab's option; the areas register
    // theirs (a later one replaces an earlier one), and any other option gets a plain one.
    using TabViewModelFactory = std::function<std::shared_ptr<ZVViewModel>(const ZVTabProtocol& tab)>;
    static void registerTabViewModel(const std::string& option, TabViewModelFactory factory);
    static std::shared_ptr<ZVViewModel> tabViewModel(const ZVTabProtocol& tab);

    // The screen of a tab given its view model: the areas' factory (the content area's page
    // screen for a page's view model, its lists for theirs), else the screen registered for the
    // option in the "Menu" storyboard; the generic error screen when none makes one.
    using ScreenFactory =
        std::function<std::shared_ptr<sdk::ViewController>(const ZVTabProtocol& tab, const std::shared_ptr<ZVViewModel>& model)>;
    static ScreenFactory& nativeScreenFactory();

    // One screen a tab, in tab order; `screens`, when given, is asked first for each tab.
    static std::shared_ptr<ZVPageControlViewController> make(const std::vector<std::shared_ptr<ZVTabProtocol>>& options,
                                                             const ScreenFactory& screens = nullptr);

    std::vector<std::string> options;
    std::weak_ptr<ZVPageControlViewControllerDelegate> delegate;
    std::vector<std::shared_ptr<sdk::ViewController>> viewControllers;
    double initialOffset = 0;
    int initialindex = 0;
    std::shared_ptr<sdk::ScrollView> pageView();
    std::size_t pageCount() const override { return viewControllers.size(); }

    void viewDidLoad() override;
    void layoutPages();
    // Scrolls, animated, to a page within range; any other index is ignored.
    void scrollToPage(int at);

    void scrollViewWillBeginDragging(sdk::ScrollView&) override;
    void scrollViewDidScroll(sdk::ScrollView&) override;
    void scrollViewDidEndDecelerating(sdk::ScrollView&) override;

    // The pairs of one scroll report from `previousOffset` to `offset` on pages `width` wide.
    static std::vector<std::pair<int, double>> scrollPairs(double previousOffset, int previousIndex, double offset, double width);

private:
    std::shared_ptr<sdk::ScrollView> pageView_;
};

}  // namespace Zadovov
