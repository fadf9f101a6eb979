// SlidingTabsPageTest.cpp — pages follow the segments and swipes, and each shown page is told.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "platform/uikit/SlidingTabsPage.h"
#include "ViewTestSupport.h"

namespace Zadovov::sliding_tabs_page_test {
namespace {

// Checks that the visible page, the active index and the selected segment stay in step whether the
// change comes from start, a segment tap or a swipe. Source supplies three Page objects, and each
// Page records the index it is told about when it is shown. The segments are inserted and the data
// source is set before start, and the clock is advanced after each change so that the transition
// is over before the state is read.
class Page final : public sdk::ViewController, public ZVViewControllerSelectable {
public:
    std::vector<int> selections;
    void didSelectPage(int at, ZVSlidingTabsPageViewController&, const std::shared_ptr<ZVSlidingTabsContainerProtocol>&) override {
        selections.push_back(at);
    }
};

class Source final : public ZVSlidingTabsPageDataSource {
public:
    std::vector<std::shared_ptr<Page>> pages{std::make_shared<Page>(), std::make_shared<Page>(), std::make_shared<Page>()};
    std::vector<std::shared_ptr<ZVViewControllerSelectable>> tabs() const override {
        // The iterator pair converts each Page pointer to the interface pointer; the pages
        // themselves are shared, not copied.
        return {pages.begin(), pages.end()};
    }
    std::shared_ptr<ZVSlidingTabsContainerProtocol> container() const override { return nullptr; }
};

TEST(ZVSlidingTabsPage, StartsAtPageZeroAndFollowsSegmentsAndSwipes) {
    sdk::test::ScopedManualClock clock;
    auto screen = std::make_shared<ZVSlidingTabsPageViewController>();
    auto source = std::make_shared<Source>();
    auto window = test::showInWindow(screen);
    screen->dataSource = source;
    screen->segmentedControl->insertSegment("A", 0);
    screen->segmentedControl->insertSegment("B", 1);
    screen->segmentedControl->insertSegment("C", 2);
    // Before start no page is active, which is marked by -1.
    EXPECT_EQ(screen->activeTab, -1);
    screen->hideSegmentedControl();
    EXPECT_EQ(screen->viewSegmentedControl->superview(), nullptr);
    screen->start();
    clock.advance(1);
    EXPECT_EQ(screen->activeTab, 0);
    EXPECT_EQ(screen->pageViewController()->viewControllers().front(), source->pages[0]);
    EXPECT_EQ(source->pages[0]->selections, (std::vector<int>{0}));

    // The segmented control was taken off the screen above, yet its taps still change the page.
    screen->segmentedControl->tapSegment(2);
    clock.advance(1);
    EXPECT_EQ(screen->activeTab, 2);
    EXPECT_EQ(screen->pageViewController()->viewControllers().front(), source->pages[2]);

    EXPECT_TRUE(screen->pageViewController()->swipeBackward());
    clock.advance(1);
    // One step back from page 2 gives 1, and the segment has to follow although nobody tapped it.
    EXPECT_EQ(screen->activeTab, 1);
    EXPECT_EQ(screen->segmentedControl->selectedSegmentIndex(), 1);

    auto stranger = std::make_shared<Page>();
    // A page the source does not know is treated like page 0, so the one after it is page 1.
    // Nothing comes before page 0 itself, as the pages do not wrap round.
    EXPECT_EQ(screen->viewControllerAfter(*screen->pageViewController(), stranger), source->pages[1]);
    EXPECT_EQ(screen->viewControllerBefore(*screen->pageViewController(), source->pages[0]), nullptr);
    screen->selectTab(7, ZVSlidingTabsPageViewController::Direction::forward, false);  // out of range: nothing
}

}  // namespace
}  // namespace Zadovov::sliding_tabs_page_test
