// PagingTest.cpp — the page view controller's swipes and the search bar's and picker's delegates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Window.h>

namespace paging_test {

namespace {

// Drives a page view controller, a search bar and a picker through the calls that stand for a
// user's gestures, then checks both the control's own state and what its delegate was told. The
// structs are recorders: the control asks them questions or sends them notices, they answer from
// plain fields and count or store what arrives, and the test reads those fields afterwards. Each
// test keeps its recorder in a local shared_ptr until it ends. Results that may arrive later, such
// as a completion, are read after the main queue is drained.
struct Pages : sdk::PageViewControllerDataSource, sdk::PageViewControllerDelegate {
    std::vector<std::shared_ptr<sdk::ViewController>> pages;
    int finished = 0;
    // Looks the page up by identity and steps from its index. With two pages, index 1 and step 1
    // give 2, which is outside the range, so the answer is null.
    std::shared_ptr<sdk::ViewController> at(const std::shared_ptr<sdk::ViewController>& c, int step) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i] == c) {
                // The index is made signed before the step is added: index 0 with step -1 must
                // become -1 and fail the range test, where an unsigned value would wrap to a huge
                // number.
                auto j = static_cast<long>(i) + step;
                return j >= 0 && j < static_cast<long>(pages.size()) ? pages[static_cast<std::size_t>(j)] : nullptr;
            }
        }
        // A controller that is not in the list gets the same null answer as an end of the list.
        return nullptr;
    }
    std::shared_ptr<sdk::ViewController> viewControllerBefore(sdk::PageViewController&,
                                                              const std::shared_ptr<sdk::ViewController>& c) override {
        return at(c, -1);
    }
    std::shared_ptr<sdk::ViewController> viewControllerAfter(sdk::PageViewController&,
                                                             const std::shared_ptr<sdk::ViewController>& c) override {
        return at(c, 1);
    }
    void didFinishAnimating(sdk::PageViewController&, bool, const std::vector<std::shared_ptr<sdk::ViewController>>&,
                            bool completed) override {
        if (completed) ++finished;
    }
};

TEST(PageViewController, SwipesAskTheDataSourceAndStopAtTheEnds) {
    auto window = std::make_shared<sdk::Window>();
    auto pager = std::make_shared<sdk::PageViewController>();
    auto pages = std::make_shared<Pages>();
    // Two pages are the fewest that allow one swipe to succeed and leave an end to run into on
    // both sides.
    for (int i = 0; i < 2; ++i) pages->pages.push_back(std::make_shared<sdk::ViewController>());
    pager->dataSource = pages;
    pager->delegate = pages;
    window->setRootViewController(pager);
    window->makeKeyAndVisible();
    bool set = false;
    // The completion writes to a local by reference and may come through the main queue, so the
    // flag is read only after the drain.
    pager->setViewControllers({pages->pages[0]}, sdk::PageViewController::NavigationDirection::forward, false,
                              [&](bool ok) { set = ok; });
    sdk::test::drainMainQueue();
    EXPECT_TRUE(set);
    EXPECT_TRUE(pages->pages[0]->isVisible());

    // From page 0 the data source is asked for index -1 and answers null; the swipe then reports
    // false and the page stays.
    EXPECT_FALSE(pager->swipeBackward());
    EXPECT_TRUE(pager->swipeForward());
    EXPECT_EQ(pager->viewControllers().front(), pages->pages[1]);
    EXPECT_TRUE(pages->pages[1]->isVisible());
    EXPECT_FALSE(pages->pages[0]->isVisible());
    // The page swiped away is taken out of the controller tree, not merely hidden.
    EXPECT_EQ(pages->pages[0]->parent(), nullptr);
    EXPECT_FALSE(pager->swipeForward());
    // Only the one swipe that moved is counted: neither the page set from code nor the two refused
    // swipes add to it.
    EXPECT_EQ(pages->finished, 1);
}

TEST(PageViewController, EveryPageLiesUnderTheControlsOfItsView) {
    auto window = std::make_shared<sdk::Window>();
    auto pager = std::make_shared<sdk::PageViewController>();
    auto pages = std::make_shared<Pages>();
    for (int i = 0; i < 3; ++i) pages->pages.push_back(std::make_shared<sdk::ViewController>());
    pager->dataSource = pages;
    window->setRootViewController(pager);
    window->makeKeyAndVisible();
    pager->setViewControllers({pages->pages[0]}, sdk::PageViewController::NavigationDirection::forward, false);
    // The controller's own button, added over the pages.
    auto next = std::make_shared<sdk::View>();
    pager->view()->addSubview(next);
    // Two subviews mean that the outgoing page's view has gone; first is the page, last is the
    // button above it. The ASSERT leaves only this lambda, so the test goes on to its next step
    // after a failure here.
    auto check = [&](const std::shared_ptr<sdk::ViewController>& page) {
        const auto& subviews = pager->view()->subviews();
        ASSERT_EQ(subviews.size(), 2u);
        EXPECT_EQ(subviews.front(), page->view());
        EXPECT_EQ(subviews.back(), next);
    };
    check(pages->pages[0]);
    ASSERT_TRUE(pager->swipeForward());
    check(pages->pages[1]);
    pager->setViewControllers({pages->pages[2]}, sdk::PageViewController::NavigationDirection::forward, true);
    sdk::test::drainMainQueue();
    check(pages->pages[2]);
    // Unlike the animated change before it, this one is checked without draining the queue, so the
    // order of the subviews has to be right as soon as the call returns.
    pager->setViewControllers({pages->pages[0]}, sdk::PageViewController::NavigationDirection::reverse, true);
    check(pages->pages[0]);
}

struct Search : sdk::SearchBarDelegate {
    std::vector<std::string> texts;
    int searches = 0;
    void textDidChange(sdk::SearchBar&, const std::string& t) override { texts.push_back(t); }
    // Refuses a change only when the new piece is exactly "!"; the piece is judged, not the whole
    // text.
    bool shouldChangeTextIn(sdk::SearchBar&, sdk::Range, const std::string& s) override { return s != "!"; }
    void searchButtonClicked(sdk::SearchBar&) override { ++searches; }
};

TEST(SearchBar, TypingTellsTheDelegateWhichMayRefuse) {
    auto bar = std::make_shared<sdk::SearchBar>();
    auto delegate = std::make_shared<Search>();
    bar->delegate = delegate;
    EXPECT_TRUE(bar->type("lab"));
    EXPECT_FALSE(bar->type("!"));
    EXPECT_TRUE(bar->type("ial"));
    bar->clickSearch();
    EXPECT_EQ(bar->text(), "labial");
    // The refused "!" leaves no entry, and each entry is the whole text after the change: "lab",
    // then "lab" + "ial".
    EXPECT_EQ(delegate->texts, (std::vector<std::string>{"lab", "labial"}));
    EXPECT_EQ(delegate->searches, 1);
}

struct Cancels : sdk::SearchBarDelegate {
    int cancels = 0;
    void cancelButtonClicked(sdk::SearchBar&) override { ++cancels; }
};

// The field, its glass moved by the search icon's adjustment, and the cancel button that a
// finger's tap sends to the delegate.
TEST(SearchBar, TheGlassFollowsItsAdjustmentAndTheCancelButtonTellsTheDelegate) {
    auto bar = std::make_shared<sdk::SearchBar>();
    bar->setFrame(sdk::Rect(0, 0, 300, 56));
    bar->placeholder = "Buscar";
    auto delegate = std::make_shared<Cancels>();
    bar->delegate = delegate;
    bar->layoutIfNeeded();
    const auto field = bar->searchFieldBackground()->frame();
    // The field keeps 8 points free at each side: 300 - 2 * 8 = 284.
    EXPECT_EQ(field, sdk::Rect(8, 10, 284, sdk::SearchBar::fieldHeight));
    EXPECT_EQ(bar->searchIconView()->frame().minX(), 16);
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    // The adjustment is an offset from the icon's normal place, so 16 + 40 = 56. No layout call
    // follows, so the new frames must be readable straight after the setter.
    bar->setPositionAdjustment({40, 0}, sdk::SearchBar::Icon::search);
    EXPECT_EQ(bar->positionAdjustment(sdk::SearchBar::Icon::search), (sdk::Point{40, 0}));
    EXPECT_EQ(bar->searchIconView()->frame().minX(), 56);
    EXPECT_GT(bar->searchTextField()->frame().minX(), bar->searchIconView()->frame().maxX());
    bar->setShowsCancelButton(true);
    EXPECT_FALSE(bar->cancelButton()->isHidden());
    // The cancel button takes its room from the field, which gets narrower than 284 and ends
    // exactly where the button starts.
    EXPECT_LT(bar->searchFieldBackground()->frame().width(), 284);
    EXPECT_EQ(bar->cancelButton()->frame().minX(), bar->searchFieldBackground()->frame().maxX());
    EXPECT_TRUE(bar->cancelButton()->tap());
    EXPECT_EQ(delegate->cancels, 1);
}

// One column whose row count and titles both come from names, so changing that vector changes the
// picker at its next reload. The -1 in chosen is no valid row, which keeps "never told" apart from
// a choice of row 0.
struct Cycles : sdk::PickerViewDataSource, sdk::PickerViewDelegate {
    std::vector<std::string> names{"Ciclo 1", "Ciclo 2", "Ciclo 3"};
    int chosen = -1;
    int numberOfComponents(sdk::PickerView&) override { return 1; }
    int numberOfRowsInComponent(sdk::PickerView&, int) override { return static_cast<int>(names.size()); }
    std::optional<std::string> titleForRow(sdk::PickerView&, int row, int) override { return names[row]; }
    void didSelectRow(sdk::PickerView&, int row, int) override { chosen = row; }
};

TEST(PickerView, UserSelectionReachesTheDelegateAndCodeSelectionDoesNot) {
    auto picker = std::make_shared<sdk::PickerView>();
    auto cycles = std::make_shared<Cycles>();
    picker->dataSource = cycles;
    picker->delegate = cycles;
    // The arguments are row, then component. The selection moves to the second name, yet chosen
    // stays -1 because code made the choice.
    picker->selectRow(1, 0);
    EXPECT_EQ(cycles->chosen, -1);
    EXPECT_EQ(picker->describedText(), "Ciclo 2");
    EXPECT_TRUE(picker->userSelectRow(2, 0));
    // Row 7 lies outside the three rows, so it is refused, and both the delegate's record and the
    // selection stay at 2.
    EXPECT_FALSE(picker->userSelectRow(7, 0));
    EXPECT_EQ(cycles->chosen, 2);
    EXPECT_EQ(picker->selectedRow(0), 2);
    // Row 2 no longer exists once a single name is left. The reload must bring the selection back
    // to a valid row, and 0 is the only one.
    cycles->names.resize(1);
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), 0);
}

}  // namespace

}  // namespace paging_test
