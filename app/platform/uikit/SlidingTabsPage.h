// SlidingTabsPage.h — a page screen of a segmented control over a system page view whose pages a
// data source supplies, and the protocol of the pages it compares and tells when shown.
#pragma once

#include <memory>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Navigation.h>

namespace Zadovov {

class ZVSlidingTabsPageViewController;

// The owning screen model handed to the pages (marker).
class ZVSlidingTabsContainerProtocol {
public:
    virtual ~ZVSlidingTabsContainerProtocol() = default;
};

// Screens a paging container compares and notifies when it shows them.
class ZVViewControllerSelectable {
public:
    virtual ~ZVViewControllerSelectable() = default;
    // True when `other` is this very screen.
    virtual bool isSame(const sdk::ViewController* other) const {
        return other == dynamic_cast<const sdk::ViewController*>(this);
    }
    virtual void didSelectPage(int /*at*/, ZVSlidingTabsPageViewController& /*pageController*/,
                               const std::shared_ptr<ZVSlidingTabsContainerProtocol>& /*container*/) {}
};

class ZVSlidingTabsPageDataSource {
public:
    virtual ~ZVSlidingTabsPageDataSource() = default;
    virtual std::vector<std::shared_ptr<ZVViewControllerSelectable>> tabs() const = 0;
    virtual std::shared_ptr<ZVSlidingTabsContainerProtocol> container() const = 0;
};

class ZVSlidingTabsPageViewController final : public sdk::ViewController,
                                              public sdk::PageViewControllerDataSource,
                                              public sdk::PageViewControllerDelegate {
public:
    using Direction = sdk::PageViewController::NavigationDirection;

    std::shared_ptr<sdk::View> viewSegmentedControl = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::View> viewSeparator = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::SegmentedControl> segmentedControl = std::make_shared<sdk::SegmentedControl>();
    std::shared_ptr<sdk::View> containerView = std::make_shared<sdk::View>();
    int activeTab = -1;
    std::weak_ptr<ZVSlidingTabsPageDataSource> dataSource;

    std::shared_ptr<sdk::PageViewController> pageViewController() const;
    void viewDidLoad() override;
    void segmentedControlChanged();
    void selectTab(int at, Direction direction, bool animated);
    void hideSegmentedControl();
    // Lays the tabs out as a single page: no segmented bar nor separator, pages that do not bounce.
    void showPage(int /*at*/) { hideSegmentedControl(); }
    // The bar (while it is there) and its separator over the pages, which fill the rest.
    void viewDidLayoutSubviews() override;
    static constexpr double segmentedBarHeight = 44, separatorHeight = 1;
    // What the owner does once the data source is set: page 0, in the right direction.
    void start();

    std::shared_ptr<sdk::ViewController> viewControllerBefore(sdk::PageViewController&,
                                                              const std::shared_ptr<sdk::ViewController>&) override;
    std::shared_ptr<sdk::ViewController> viewControllerAfter(sdk::PageViewController&,
                                                             const std::shared_ptr<sdk::ViewController>&) override;
    void didFinishAnimating(sdk::PageViewController&, bool finished,
                            const std::vector<std::shared_ptr<sdk::ViewController>>& previous, bool completed) override;

private:
    std::shared_ptr<sdk::ViewController> pageAt(int index) const;
    int positionOf(const std::shared_ptr<sdk::ViewController>& page) const;
    void moveActiveTab(int to);
};

}  // namespace Zadovov
