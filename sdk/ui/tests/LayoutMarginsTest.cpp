// LayoutMarginsTest.cpp — layout margins: measured from the safe area, a root view's system
// minimum, the directional name of the same margins, margins preserved from the superview, and
// stacks and lists kept clear of the bars by their margins and content insets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace layout_margins_test {

namespace {

// A screen shown in a navigation controller inside a tab bar controller, as the application
// shows its tabs.
struct TabbedScreen {
    // These four are public so that a test can reach the level it needs: the window for layout and
    // size, the screen for its root view, and the two controllers for the bars that cut into the
    // safe area.
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    // Made from `screen`, so it has to be declared after it: members are initialised in the order
    // of their declaration, and placed earlier it would read a pointer not yet constructed.
    std::shared_ptr<sdk::NavigationController> nav = std::make_shared<sdk::NavigationController>(screen);
    std::shared_ptr<sdk::TabBarController> tabs = std::make_shared<sdk::TabBarController>();

    // Joins the controllers from the inside out and shows the window, but asks for no layout
    // itself. A test first adds its views and settings, then calls `window->layoutIfNeeded()`, and
    // only then reads frames.
    TabbedScreen() {
        tabs->setViewControllers({nav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
    }

    // A view pinned on all four sides to the screen's margins guide.
    std::shared_ptr<sdk::View> pinnedToMargins() {
        // Must be called before the layout pass whose result is read: the view comes back attached
        // and constrained but with no settled frame. Margins and flags of the root may be set
        // before or after this call, as long as they are set before that pass.
        auto root = screen->view();
        auto content = std::make_shared<sdk::View>();
        content->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(content);
        auto margins = root->layoutMarginsGuide();
        // All four edges are tied to the guide and no size is given, so the view's frame is
        // exactly the area the margins leave. That lets the tests read the margins in effect off
        // the frame.
        sdk::Constraint::activate({content->topAnchor().constraintEqualTo(margins->topAnchor()),
                                   content->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
                                   content->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
                                   content->bottomAnchor().constraintEqualTo(margins->bottomAnchor())});
        return content;
    }

    // A null target gives window coordinates. The bars, the root and the content sit in different
    // branches of the tree, so their frames can only be compared once they are brought into this
    // one space.
    sdk::Rect inWindow(const std::shared_ptr<sdk::View>& view) const { return view->convert(view->bounds(), nullptr); }
};

// The screen sets no margins here, so this is the starting case: nothing beyond the safe area at
// top and bottom, 16 at each side. In a window 400 wide the content would run from x 16 to x 384.
TEST(LayoutMargins, ContentOnARootViewsMarginsStandsBetweenTheBarsAndTheSystemsSideMargins) {
    TabbedScreen shown;
    auto content = shown.pinnedToMargins();
    shown.window->layoutIfNeeded();
    const auto bar = shown.inWindow(shown.nav->navigationBar());
    const auto tabBar = shown.inWindow(shown.tabs->tabBar());
    const auto placed = shown.inWindow(content);
    EXPECT_EQ(placed.y(), bar.maxY());
    EXPECT_EQ(placed.maxY(), tabBar.y());
    EXPECT_EQ(placed.x(), 16);
    EXPECT_EQ(placed.maxX(), shown.window->bounds().width() - 16);
    // The root view's own margins are the system's; what it shows them from is its safe area.
    EXPECT_EQ(shown.screen->view()->layoutMargins, (sdk::EdgeInsets{0, 16, 0, 16}));
    // The safe area is read from the view instead of being written as numbers, since it depends on
    // the screen and on the bars. The sides are a plain 16, which holds as long as the safe area
    // takes nothing at the left and right.
    const auto safe = shown.screen->view()->safeAreaInsets();
    EXPECT_EQ(shown.screen->view()->effectiveLayoutMargins(),
              (sdk::EdgeInsets{safe.top, 16, safe.bottom, 16}));
}

// Checks two rules together: each margin is added to the safe area's part of its edge, and while
// the minimum is respected an edge gets the larger of the margin set and the system's.
TEST(LayoutMargins, ARootViewsMarginsAddToItsSafeAreaAndKeepTheSystemMinimumWhileItIsRespected) {
    struct Case {
        std::string name;
        sdk::EdgeInsets set;
        bool respectsMinimum;
        // In the order top, left, bottom, right, as everywhere in these tests. The system's
        // minimum is {0, 16, 0, 16}, so a set {4, 4, 4, 4} becomes {4, 16, 4, 16}: 4 beats 0 at
        // top and bottom, 16 beats 4 at the sides.
        sdk::EdgeInsets beyondSafeArea;
    };
    const std::vector<Case> cases{
        {"larger than the minimum", {12, 24, 20, 30}, true, {12, 24, 20, 30}},
        {"smaller than the minimum", {4, 4, 4, 4}, true, {4, 16, 4, 16}},
        {"minimum not respected", {4, 4, 4, 4}, false, {4, 4, 4, 4}},
        {"none", {0, 0, 0, 0}, false, {0, 0, 0, 0}},
    };
    // Each row builds its own screen inside the loop, so no margin or flag set for one row carries
    // over to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        // Set before the layout pass, because the minimum has its part in where the margins guide
        // ends up.
        shown.screen->viewRespectsSystemMinimumLayoutMargins = c.respectsMinimum;
        shown.screen->view()->layoutMargins = c.set;
        auto content = shown.pinnedToMargins();
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        const auto tabBar = shown.inWindow(shown.tabs->tabBar());
        const auto placed = shown.inWindow(content);
        // Top and left are added, bottom and right subtracted, because y grows downwards and the
        // insets point inwards. For the second row the content starts 4 below the navigation bar
        // and ends 4 above the tab bar.
        EXPECT_EQ(placed.y(), bar.maxY() + c.beyondSafeArea.top);
        EXPECT_EQ(placed.maxY(), tabBar.y() - c.beyondSafeArea.bottom);
        EXPECT_EQ(placed.x(), c.beyondSafeArea.left);
        // Only the right margin separates the content from the window's edge, so the root is also
        // expected to be as wide as the window.
        EXPECT_EQ(placed.maxX(), shown.window->bounds().width() - c.beyondSafeArea.right);
    }
}

// The sides are set to 20, above the system's 16, so the minimum, which is left respected here,
// has no effect. What is tested is only the edge from which the margins are counted.
TEST(LayoutMargins, MarginsNotMeasuredFromTheSafeAreaStartAtTheViewsEdges) {
    TabbedScreen shown;
    auto root = shown.screen->view();
    root->insetsLayoutMarginsFromSafeArea = false;
    root->layoutMargins = {10, 20, 10, 20};
    auto content = shown.pinnedToMargins();
    shown.window->layoutIfNeeded();
    // Top and bottom are compared with the root's own frame, not with the bars: the root reaches
    // under them, and with the flag off the content does too.
    const auto rootFrame = shown.inWindow(root);
    const auto placed = shown.inWindow(content);
    EXPECT_EQ(placed.y(), rootFrame.y() + 10);
    EXPECT_EQ(placed.maxY(), rootFrame.maxY() - 10);
    EXPECT_EQ(placed.x(), 20);
    // The margins in effect are exactly those set, with no safe area part, although the view
    // stands in a window that has bars.
    EXPECT_EQ(root->effectiveLayoutMargins(), (sdk::EdgeInsets{10, 20, 10, 20}));
}

// Each name is written and then read back through the other, first as a whole and then one edge at
// a time, so a copy that was only synchronised on whole assignment would be caught. Leading is
// left and trailing is right here.
TEST(LayoutMargins, TheDirectionalMarginsAreTheSameMarginsByTheirLeadingAndTrailingNames) {
    sdk::View view;
    // A view that belongs to no controller starts with 8 on each edge. Later tests count on this
    // number wherever they set no margins of their own.
    EXPECT_EQ(view.layoutMargins, (sdk::EdgeInsets{8, 8, 8, 8}));
    view.directionalLayoutMargins = {1, 2, 3, 4};
    EXPECT_EQ(view.layoutMargins, (sdk::EdgeInsets{1, 2, 3, 4}));
    view.layoutMargins.left = 12;
    EXPECT_EQ(view.directionalLayoutMargins.left, 12);
    view.directionalLayoutMargins.bottom = 30;
    EXPECT_EQ(view.layoutMargins.bottom, 30);
    // Outside a window there is no safe area: the margins in effect are the ones set.
    EXPECT_EQ(view.effectiveLayoutMargins(), (sdk::EdgeInsets{1, 12, 30, 4}));
}

// A controller gives its root view the system's margins, but must not do so over margins that
// `loadView` has already chosen.
TEST(LayoutMargins, ARootViewWhoseMarginsWereChosenBeforeItWasShownKeepsThem) {
    // The margins are set before `setView`, so this is the order in which a controller that simply
    // assigned its defaults there would wipe them out. The values differ from both the plain
    // view's 8 on each edge and the system's {0, 16, 0, 16}, so either default would show.
    struct Chosen : sdk::ViewController {
        void loadView() override {
            auto v = std::make_shared<sdk::View>(sdk::Screen::main().bounds());
            v->directionalLayoutMargins = {0, 24, 8, 24};
            setView(v);
        }
    };
    auto chosen = std::make_shared<Chosen>();
    // The first call of `view()` is what brings in the result of `loadView`; the test does not
    // call the latter itself.
    EXPECT_EQ(chosen->view()->layoutMargins, (sdk::EdgeInsets{0, 24, 8, 24}));
    // The counterpart: with no margins chosen, the root view takes the system's. This shows that
    // the check above passes because of the choice and not because the defaults are never applied.
    auto plain = std::make_shared<sdk::ViewController>();
    EXPECT_EQ(plain->view()->layoutMargins, plain->systemMinimumLayoutMargins());
    EXPECT_EQ(plain->systemMinimumLayoutMargins(), (sdk::EdgeInsets{0, 16, 0, 16}));
}

// The views are in no window, so there is no safe area and no layout pass: the margins follow from
// the two frames and the two sets of margins alone.
TEST(LayoutMargins, APreservingViewTakesThePartOfItsSuperviewsMarginsThatReachesIntoIt) {
    struct Case {
        std::string name;
        sdk::Rect frame;  // in a 300 x 200 superview with margins of 20 on each side
        bool preserves;
        // For each edge the larger of the view's own 8 and what is left of the superview's 20
        // after the gap between the two edges. Inset by 5 gives 20 - 5 = 15; inset by 30 leaves
        // nothing, so 8 stays. The last row is 150 from the right and 100 from the bottom, far
        // beyond 20, so only top and left become 20.
        sdk::EdgeInsets expected;
    };
    const std::vector<Case> cases{
        {"filling, preserved", {0, 0, 300, 200}, true, {20, 20, 20, 20}},
        {"filling, not preserved", {0, 0, 300, 200}, false, {8, 8, 8, 8}},
        {"inset by 5", {5, 5, 290, 190}, true, {15, 15, 15, 15}},
        {"inset beyond the margins", {30, 30, 240, 140}, true, {8, 8, 8, 8}},
        {"against the top and left only", {0, 0, 150, 100}, true, {20, 20, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto outer = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 200});
        outer->layoutMargins = {20, 20, 20, 20};
        auto inner = std::make_shared<sdk::View>(c.frame);
        inner->preservesSuperviewLayoutMargins = c.preserves;
        // Has to come before the margins are read: without a superview there is nothing to
        // preserve.
        outer->addSubview(inner);
        EXPECT_EQ(inner->effectiveLayoutMargins(), c.expected);
    }
}

// Inside a scroll view the gap is measured to the edges of the content, 300 x 1000 here, and not
// to the 200 that are visible.
TEST(LayoutMargins, APreservingViewInAScrollViewTakesTheMarginsOfTheContentsEdges) {
    auto scroll = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 0, 300, 200});
    scroll->layoutMargins = {20, 20, 20, 20};
    scroll->setContentSize({300, 1000});
    auto header = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 100});
    header->preservesSuperviewLayoutMargins = true;
    auto last = std::make_shared<sdk::View>(sdk::Rect{0, 900, 300, 100});
    last->preservesSuperviewLayoutMargins = true;
    scroll->addSubview(header);
    scroll->addSubview(last);
    // The header touches the content's top, left and right, and ends at 100, which is 900 short of
    // its bottom, so there its own 8 stays. The last view is the mirror image: it starts at 900
    // and ends at 1000, the content's bottom.
    EXPECT_EQ(header->effectiveLayoutMargins(), (sdk::EdgeInsets{20, 20, 8, 20}));
    EXPECT_EQ(last->effectiveLayoutMargins(), (sdk::EdgeInsets{8, 20, 20, 20}));
    // Scrolled, each keeps the margins of the content's edges it stands against.
    scroll->setContentOffset({0, 450});
    // At offset 450 the visible part runs from 450 to 650, so neither view is on show. The margins
    // are unchanged, which would fail if they were worked out from the visible bounds.
    EXPECT_EQ(header->effectiveLayoutMargins(), (sdk::EdgeInsets{20, 20, 8, 20}));
    EXPECT_EQ(last->effectiveLayoutMargins(), (sdk::EdgeInsets{8, 20, 20, 20}));
}

TEST(LayoutMargins, ASubviewReachingUnderTheStatusBarMeasuresItsMarginsFromTheSafeArea) {
    // A view that its constraints place over the whole window settles its margins guide once its
    // frame is known.
    auto window = std::make_shared<sdk::Window>();
    // Used without a navigation or tab bar controller, so the top of the safe area is the screen's
    // own and can be taken from `Screen::main()`.
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto root = screen->view();
    auto panel = std::make_shared<sdk::View>();
    panel->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(panel);
    auto content = std::make_shared<sdk::View>();
    content->translatesAutoresizingMaskIntoConstraints = false;
    panel->addSubview(content);
    // The guide is fetched and used in constraints while the panel still has an empty frame. How
    // far the panel reaches into the safe area is known only once it is placed, so the pass must
    // settle the guide again after that.
    auto margins = panel->layoutMarginsGuide();
    sdk::Constraint::activate({panel->topAnchor().constraintEqualTo(root->topAnchor()),
                               panel->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               panel->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               panel->heightAnchor().constraintEqualToConstant(200),
                               content->topAnchor().constraintEqualTo(margins->topAnchor()),
                               content->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
                               content->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
                               content->bottomAnchor().constraintEqualTo(margins->bottomAnchor())});
    window->layoutIfNeeded();
    const double statusBar = sdk::Screen::main().safeAreaInsets().top;
    // The panel covers y 0 to 200. Its safe area starts at `statusBar`, 8 of margin follow, and 8
    // more are left at the bottom, so the height is 200 - statusBar - 16. The sides lose 8 each.
    EXPECT_EQ(content->frame(), (sdk::Rect{8, statusBar + 8, window->bounds().width() - 16, 200 - statusBar - 16}));
    // Not measured from the safe area, the same margins start at the panel's top.
    panel->insetsLayoutMarginsFromSafeArea = false;
    // Both the panel, whose guide changes, and the root, which holds the constraints' common tree,
    // are marked, so that the next call lays them out again instead of finding nothing to do.
    panel->setNeedsLayout();
    root->setNeedsLayout();
    window->layoutIfNeeded();
    // Now 8 from the panel's own top, and 200 - 8 - 8 = 184 high.
    EXPECT_EQ(content->frame(), (sdk::Rect{8, 8, window->bounds().width() - 16, 184}));
}

}  // namespace

}  // namespace layout_margins_test

namespace layout_margins_test {

namespace {

// The row is not constrained to the stack's edges. Its place comes from the stack's arrangement
// alone, so its frame shows which margins the stack used.
TEST(LayoutMargins, AStackArrangedOnItsMarginsUnderTheBarsKeepsItsViewsClearOfThem) {
    struct Case {
        std::string name;
        bool fromSafeArea;
    };
    const std::vector<Case> cases{{"measured from the safe area", true}, {"from the stack's own edges", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        auto root = shown.screen->view();
        auto stack = std::make_shared<sdk::StackView>();
        stack->axis = sdk::StackView::Axis::vertical;
        stack->translatesAutoresizingMaskIntoConstraints = false;
        // Makes the stack arrange its views inside its margins. It is what the whole test rests
        // on: arranged on its bounds, the row would start at the stack's top in both cases.
        stack->isLayoutMarginsRelativeArrangement = true;
        stack->insetsLayoutMarginsFromSafeArea = c.fromSafeArea;
        stack->layoutMargins = {8, 12, 8, 12};
        root->addSubview(stack);
        auto row = std::make_shared<sdk::View>();
        row->translatesAutoresizingMaskIntoConstraints = false;
        stack->addArrangedSubview(row);
        // The stack reaches from the top of the screen, under the navigation bar.
        sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor()),
                                   stack->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                   stack->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                   row->heightAnchor().constraintEqualToConstant(40)});
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        const auto placed = shown.inWindow(row);
        const auto stackFrame = shown.inWindow(stack);
        // The premise of the sums below: the stack really does start at the top of the window,
        // under the bar. If it were placed below the bar, both cases would look alike.
        ASSERT_EQ(stackFrame.y(), 0);
        // What the safe area adds above the stack's own margin of 8: the whole depth of the bar,
        // or nothing when the margins are counted from the stack's edges.
        const double top = c.fromSafeArea ? bar.maxY() : 0;
        EXPECT_EQ(placed.y(), top + 8);
        EXPECT_EQ(placed.x(), 12);
        EXPECT_EQ(placed.maxX(), shown.window->bounds().width() - 12);
        EXPECT_EQ(placed.height(), 40);
        // The stack has no height constraint, so it must grow to hold its margins and its row.
        // Counted from its own edges that is 8 + 40 + 8 = 56; with the safe area the bar's depth
        // comes on top.
        EXPECT_EQ(stackFrame.height(), top + 8 + 40 + 8);
    }
}

// Twelve plain cells. They are dequeued under the name "tile", so a list has to register a cell
// under that name before it first asks this data source for one.
struct Tiles : sdk::CollectionViewDataSource {
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return 12; }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& c, const sdk::IndexPath& p) override {
        return c.dequeueReusableCell("tile", p);
    }
};

// Two mechanisms can keep the first tile clear of the bar: the list's adjusted inset, which shifts
// its resting offset, and the section inset, which moves the tile within the content. The cases
// cross them to show that the bar is counted once, whichever of them does the work.
TEST(LayoutMargins, AListUnderTheBarsRestsBelowThemByItsAdjustedContentInset) {
    using Behavior = sdk::ScrollView::ContentInsetAdjustmentBehavior;
    using Reference = sdk::CollectionViewFlowLayout::SectionInsetReference;
    struct Case {
        std::string name;
        Behavior behavior;
        Reference reference;
        bool belowTheBar;  // where the first tile stands in the window: below the bar, or under it
        double beyond;     // and this much further in
    };
    // With `never` and sections from the safe area, the offset is 0 and the section inset supplies
    // the bar's depth. With `automatic` the offset already supplies it and the section adds
    // nothing. Sections from the margins add the list's own 8 in either case.
    const std::vector<Case> cases{
        {"adjusted", Behavior::automatic, Reference::fromContentInset, true, 0},
        {"adjusted always", Behavior::always, Reference::fromContentInset, true, 0},
        {"never adjusted", Behavior::never, Reference::fromContentInset, false, 0},
        {"adjusted, sections from the safe area: not twice", Behavior::automatic, Reference::fromSafeArea, true, 0},
        {"not adjusted, sections from the safe area", Behavior::never, Reference::fromSafeArea, true, 0},
        {"adjusted, sections from the margins", Behavior::automatic, Reference::fromLayoutMargins, true, 8},
        {"not adjusted, sections from the margins", Behavior::never, Reference::fromLayoutMargins, true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        auto root = shown.screen->view();
        auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
        layout->itemSize = {100, 50};
        layout->sectionInsetReference = c.reference;
        auto list = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
        list->translatesAutoresizingMaskIntoConstraints = false;
        list->contentInsetAdjustmentBehavior = c.behavior;
        list->registerCell<sdk::CollectionViewCell>("tile");
        // Kept in a local of the loop, so the data source outlives the layout and the reads below
        // whether or not the list holds on to it.
        auto tiles = std::make_shared<Tiles>();
        list->setDataSource(tiles);
        root->addSubview(list);
        sdk::Constraint::activate({list->topAnchor().constraintEqualTo(root->topAnchor()),
                                   list->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                   list->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                   list->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        const auto tabBar = shown.inWindow(shown.tabs->tabBar());
        // The list has to reach under the bar, or there would be nothing to adjust for. A failed
        // ASSERT leaves the whole test, so the rows after it do not run either.
        ASSERT_EQ(shown.inWindow(list).y(), 0);
        const bool adjusted = c.behavior != Behavior::never;
        const auto inset = list->adjustedContentInset();
        EXPECT_EQ(inset.top, adjusted ? bar.maxY() : 0);
        // The part of the window from the tab bar's top down to its bottom edge, which the tab bar
        // covers.
        EXPECT_EQ(inset.bottom, adjusted ? shown.window->bounds().height() - tabBar.y() : 0);
        // At rest the offset is the negative of the top inset: the content starts that far below
        // the list's top. With no adjustment it is 0.
        EXPECT_EQ(list->contentOffset().y, -inset.top);
        auto first = list->cellForItem({0, 0});
        ASSERT_NE(first, nullptr);
        const auto tile = shown.inWindow(first);
        // Holds for both mechanisms because it looks at the tile's final place in the window, not
        // at the offset or at the section inset that led to it.
        EXPECT_EQ(tile.y(), (c.belowTheBar ? bar.maxY() : 0) + c.beyond);
        // No safe area at the sides, so x is 0, or 8 where the sections are measured from the
        // margins.
        EXPECT_EQ(tile.x(), c.beyond);
    }
}

// The table's counterpart of the tiles: twelve rows, dequeued under "row", which a table must have
// registered before it loads.
struct Rows : sdk::TableViewDataSource {
    int numberOfRowsInSection(sdk::TableView&, int) override { return 12; }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& t, const sdk::IndexPath& p) override {
        return t.dequeueReusableCell("row", p);
    }
};

// Each case is checked twice: against the bar itself, and against a collection view put in the
// same place with the same behaviour, so the two kinds of list cannot drift apart.
TEST(LayoutMargins, ATableKeepsItsRowsClearOfTheBarsByTheSameAdjustedInsetAsACollection) {
    using Behavior = sdk::ScrollView::ContentInsetAdjustmentBehavior;
    struct Case {
        std::string name;
        Behavior behavior;
        bool insideAScrollView;
        bool belowTheBar;
    };
    const std::vector<Case> cases{
        {"adjusted", Behavior::automatic, false, true},
        {"adjusted always", Behavior::always, false, true},
        {"never adjusted", Behavior::never, false, false},
        {"inside a scroll view, which keeps the content clear itself", Behavior::automatic, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        auto root = shown.screen->view();
        // The view that gets the table: the root, or in the nested case a scroll view that fills
        // it.
        std::shared_ptr<sdk::View> holder = root;
        if (c.insideAScrollView) {
            auto outer = std::make_shared<sdk::ScrollView>();
            outer->translatesAutoresizingMaskIntoConstraints = false;
            // Keeps the outer view from moving its content below the bar. The table then starts at
            // the window's top in the nested case too, so its zero inset is due to the nesting and
            // not to its being clear of the bar already.
            outer->contentInsetAdjustmentBehavior = Behavior::never;
            root->addSubview(outer);
            sdk::Constraint::activate({outer->topAnchor().constraintEqualTo(root->topAnchor()),
                                       outer->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                       outer->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                       outer->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
            holder = outer;
        }
        auto table = std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain);
        table->translatesAutoresizingMaskIntoConstraints = false;
        table->contentInsetAdjustmentBehavior = c.behavior;
        table->rowHeight = 44;
        table->registerCell<sdk::TableViewCell>("row");
        auto rows = std::make_shared<Rows>();
        table->setDataSource(rows);
        holder->addSubview(table);
        // The size is taken from the root and not from the holder's far edges: when the holder is
        // a scroll view, its edges stand for its content, whose size is what the table should
        // determine.
        sdk::Constraint::activate({table->topAnchor().constraintEqualTo(holder->topAnchor()),
                                   table->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
                                   table->widthAnchor().constraintEqualTo(root->widthAnchor()),
                                   table->heightAnchor().constraintEqualTo(root->heightAnchor())});
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        ASSERT_EQ(shown.inWindow(table).y(), 0);
        // The same part of the safe area a collection view in its place keeps clear.
        auto list = std::make_shared<sdk::CollectionView>(sdk::Rect{}, std::make_shared<sdk::CollectionViewFlowLayout>());
        list->contentInsetAdjustmentBehavior = c.behavior;
        holder->addSubview(list);
        // The comparison list is placed by its frame, taken from the table after layout, and no
        // further pass is run. The inset therefore has to be right from the frame and the position
        // in the tree alone.
        list->setFrame(table->frame());
        EXPECT_EQ(table->adjustedContentInset(), list->adjustedContentInset());
        // Nested, the inset is 0 even with `automatic`: a table inside another scroll view does
        // not adjust.
        EXPECT_EQ(table->adjustedContentInset().top, c.belowTheBar ? bar.maxY() : 0);
        auto first = table->cellForRow({0, 0});
        ASSERT_NE(first, nullptr);
        // With no inset the first row stands at the table's top, under the bar.
        EXPECT_EQ(shown.inWindow(first).y(), c.belowTheBar ? bar.maxY() : 0);
    }
}

// A collection or a plain scroll view inside another scroll view takes no part of the bars: the
// outer one keeps what scrolls clear of them, and nothing is added a second time, whichever edge
// its sections are measured from.
TEST(LayoutMargins, AScrollViewInsideAnotherTakesNoPartOfTheBars) {
    using Behavior = sdk::ScrollView::ContentInsetAdjustmentBehavior;
    using Reference = sdk::CollectionViewFlowLayout::SectionInsetReference;
    struct Case {
        std::string name;
        Behavior outer;
        Reference reference;
        double tileY;  // where the first tile stands in the window
    };
    // The list and the plain scroll view keep the default behaviour in each row; what varies is
    // the outer view and the list's section reference. Even sections measured from the safe area
    // get 0, so a nested list has no safe area part to offer them, and sections from the margins
    // get just the list's 8.
    const std::vector<Case> cases{
        {"inside a scroll view that keeps nothing clear", Behavior::never, Reference::fromContentInset, 0},
        {"inside an adjusting scroll view", Behavior::automatic, Reference::fromContentInset, 0},
        {"sections from the safe area", Behavior::never, Reference::fromSafeArea, 0},
        {"sections from the margins", Behavior::never, Reference::fromLayoutMargins, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        auto root = shown.screen->view();
        auto outer = std::make_shared<sdk::ScrollView>();
        outer->translatesAutoresizingMaskIntoConstraints = false;
        outer->contentInsetAdjustmentBehavior = c.outer;
        root->addSubview(outer);
        sdk::Constraint::activate({outer->topAnchor().constraintEqualTo(root->topAnchor()),
                                   outer->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                   outer->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                   outer->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
        auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
        layout->itemSize = {100, 50};
        layout->sectionInsetReference = c.reference;
        auto list = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
        list->translatesAutoresizingMaskIntoConstraints = false;
        list->registerCell<sdk::CollectionViewCell>("tile");
        auto tiles = std::make_shared<Tiles>();
        list->setDataSource(tiles);
        auto plain = std::make_shared<sdk::ScrollView>();
        plain->translatesAutoresizingMaskIntoConstraints = false;
        outer->addSubview(list);
        outer->addSubview(plain);
        // The two views form a chain from the outer view's top to its bottom, 300 + 300, which
        // together with the widths fixes the size of its content at 600 high. Breaking the chain
        // would leave that size undetermined.
        sdk::Constraint::activate({list->topAnchor().constraintEqualTo(outer->topAnchor()),
                                   list->leadingAnchor().constraintEqualTo(outer->leadingAnchor()),
                                   list->widthAnchor().constraintEqualTo(root->widthAnchor()),
                                   list->heightAnchor().constraintEqualToConstant(300),
                                   plain->topAnchor().constraintEqualTo(list->bottomAnchor()),
                                   plain->leadingAnchor().constraintEqualTo(outer->leadingAnchor()),
                                   plain->widthAnchor().constraintEqualTo(root->widthAnchor()),
                                   plain->heightAnchor().constraintEqualToConstant(300),
                                   plain->bottomAnchor().constraintEqualTo(outer->bottomAnchor())});
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        // Without a bar of some depth the zeros expected below would prove nothing.
        ASSERT_GT(bar.maxY(), 0);
        // An outer scroll view that adjusts keeps what it holds clear of the bar (its content rests
        // right below it); one that does not leaves the list under the bar.
        if (c.outer == Behavior::never) {
            ASSERT_LT(shown.inWindow(list).y(), bar.maxY()) << "the list starts under the bar";
        } else {
            ASSERT_EQ(shown.inWindow(list).y(), bar.maxY()) << "the outer scroll view rests below the bar";
        }
        // Zero on each edge for the bars' part alone and for the full inset, which would also
        // include a `contentInset`; none is set here.
        EXPECT_EQ(list->safeAreaAdjustment(), sdk::EdgeInsets{});
        EXPECT_EQ(list->adjustedContentInset(), sdk::EdgeInsets{});
        EXPECT_EQ(plain->adjustedContentInset(), sdk::EdgeInsets{});
        EXPECT_EQ(list->contentOffset(), (sdk::Point{0, 0}));
        auto first = list->cellForItem({0, 0});
        ASSERT_NE(first, nullptr);
        // Measured from the list's own top, so the same number serves whether the outer view
        // leaves the list under the bar or holds it below.
        EXPECT_EQ(shown.inWindow(first).y() - shown.inWindow(list).y(), c.tileY);
    }
}

// Goes through one list's life in order, each step starting from the offset the last one left:
// loaded without a place, placed, scrolled, sent back to the top, given a content inset.
TEST(LayoutMargins, AListFollowsItsAdjustedInsetWhileItRestsAndKeepsThePlaceItWasScrolledTo) {
    TabbedScreen shown;
    auto root = shown.screen->view();
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->itemSize = {100, 50};
    auto list = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    list->translatesAutoresizingMaskIntoConstraints = false;
    list->registerCell<sdk::CollectionViewCell>("tile");
    auto tiles = std::make_shared<Tiles>();
    list->setDataSource(tiles);
    // Loaded before it has a place: it rests at no inset yet.
    ASSERT_EQ(list->numberOfItems(0), 12);
    // Not in a window yet, so no safe area and no inset: resting means offset 0. The next layout
    // has to recognise this 0 as a resting place and move it, not keep it as a position somebody
    // scrolled to.
    EXPECT_EQ(list->contentOffset().y, 0);
    root->addSubview(list);
    sdk::Constraint::activate({list->topAnchor().constraintEqualTo(root->topAnchor()),
                               list->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               list->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               list->heightAnchor().constraintEqualToConstant(300)});
    shown.window->layoutIfNeeded();
    const auto bar = shown.inWindow(shown.nav->navigationBar());
    // Placed under the bar, it rests below it.
    EXPECT_EQ(list->contentOffset().y, -bar.maxY());
    // Scrolled, it stays where it was scrolled to through later layouts.
    list->setContentOffset({0, 120}, false);
    // Marked explicitly so that a pass really runs over the list. Otherwise the offset could
    // survive simply because nothing was laid out.
    list->setNeedsLayout();
    shown.window->layoutIfNeeded();
    EXPECT_EQ(list->contentOffset().y, 120);
    // Scrolling to the first item goes back to the resting place, not under the bar.
    list->scrollToItem({0, 0}, sdk::CollectionView::ScrollPosition::top, false);
    // The top position counts from the adjusted inset, so the first item comes to stand just below
    // the bar; an offset of 0 would put it underneath.
    EXPECT_EQ(list->contentOffset().y, -bar.maxY());
    // A content inset the application sets later moves nothing by itself.
    list->contentInset = {0, 27, 0, 27};
    list->setNeedsLayout();
    shown.window->layoutIfNeeded();
    // The new inset is at the left and right only, so x is the value to watch: it stays 0 and does
    // not become -27. The vertical offset stays at rest below the bar.
    EXPECT_EQ(list->contentOffset(), (sdk::Point{0, -bar.maxY()}));
}

// A plain scroll view under the bars, pinned to its screen's edges, with a column of content
// `contentHeight` tall pinned to its own edges (its content layout).
struct PlainScroll {
    std::shared_ptr<sdk::ScrollView> scroll = std::make_shared<sdk::ScrollView>();
    std::shared_ptr<sdk::View> content = std::make_shared<sdk::View>();

    // Adds the views to the tree first and activates the constraints after, since these tie the
    // content to the scroll view and to the root across two levels. The caller must pass a root
    // that is already part of the screen, and runs the layout itself.
    PlainScroll(const std::shared_ptr<sdk::View>& root, double contentHeight) {
        scroll->translatesAutoresizingMaskIntoConstraints = false;
        content->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(scroll);
        scroll->addSubview(content);
        // Pinned to the scroll view's four edges, the content does not fill the visible area but
        // sets the size of what scrolls. Its own size comes from the last two constraints: the
        // root's width, so nothing scrolls sideways, and `contentHeight`.
        sdk::Constraint::activate({scroll->topAnchor().constraintEqualTo(root->topAnchor()),
                                   scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                   scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                   scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
                                   content->topAnchor().constraintEqualTo(scroll->topAnchor()),
                                   content->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
                                   content->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
                                   content->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
                                   content->widthAnchor().constraintEqualTo(root->widthAnchor()),
                                   content->heightAnchor().constraintEqualToConstant(contentHeight)});
    }
};

// A plain scroll view keeps its content clear of the bars as a list does: by the adjustment its
// behaviour asks for, it rests with its adjusted content inset before its content.
TEST(LayoutMargins, APlainScrollViewUnderTheBarsRestsBelowThemByItsAdjustedContentInset) {
    using Behavior = sdk::ScrollView::ContentInsetAdjustmentBehavior;
    struct Case {
        std::string name;
        Behavior behavior;
        // 2000 is meant to be taller than the window and 100 shorter. The difference matters only
        // to `scrollableAxes`, which adjusts an axis when the content scrolls along it.
        double contentHeight;
        bool clearOfTheBars;
    };
    const std::vector<Case> cases{
        {"automatic, long content", Behavior::automatic, 2000, true},
        {"automatic, short content: top and bottom all the same", Behavior::automatic, 100, true},
        {"scrollable axes, long content", Behavior::scrollableAxes, 2000, true},
        {"scrollable axes, content that does not scroll", Behavior::scrollableAxes, 100, false},
        {"always", Behavior::always, 100, true},
        {"never", Behavior::never, 2000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        auto root = shown.screen->view();
        PlainScroll plain(root, c.contentHeight);
        // Set after the views are built but before the first layout, so the first resting offset
        // is already worked out with this behaviour.
        plain.scroll->contentInsetAdjustmentBehavior = c.behavior;
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        const auto tabBar = shown.inWindow(shown.tabs->tabBar());
        ASSERT_GT(bar.maxY(), 0);
        ASSERT_EQ(shown.inWindow(plain.scroll).y(), 0);
        // Confirms that the content's constraints reached the content size; `scrollableAxes`
        // depends on it to tell whether the content scrolls.
        ASSERT_EQ(plain.scroll->contentSize().height, c.contentHeight);
        // The same in each row, `never` included: the behaviour does not change the safe area,
        // only whether it becomes part of the content inset.
        EXPECT_EQ(plain.scroll->safeAreaInsets().top, bar.maxY());
        const auto inset = plain.scroll->adjustedContentInset();
        EXPECT_EQ(inset.top, c.clearOfTheBars ? bar.maxY() : 0);
        EXPECT_EQ(inset.bottom, c.clearOfTheBars ? shown.window->bounds().height() - tabBar.y() : 0);
        // Short content rests at the negative inset as well, although there is nothing to scroll.
        EXPECT_EQ(plain.scroll->contentOffset(), (sdk::Point{0, -inset.top}));
        // The content's top shows right below the bar, or under it when nothing is adjusted.
        EXPECT_EQ(shown.inWindow(plain.content).y(), c.clearOfTheBars ? bar.maxY() : 0);
    }
}

// The content inset the application gives a scroll view before it is laid out is kept before
// its content on top of the bars' part; content the application scrolled before keeps its place.
TEST(LayoutMargins, APlainScrollViewRestsWithItsOwnInsetAndKeepsAnOffsetItWasGiven) {
    {
        // Each half has a screen of its own, as both are about what the first layout does with a
        // value set before it.
        TabbedScreen shown;
        PlainScroll plain(shown.screen->view(), 2000);
        plain.scroll->contentInset = {12, 0, 20, 0};
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        // The two parts add up: with a bar ending at 100 the inset would be 112, the offset -112,
        // and the content would start at 112 in the window.
        EXPECT_EQ(plain.scroll->adjustedContentInset().top, bar.maxY() + 12);
        EXPECT_EQ(plain.scroll->contentOffset().y, -(bar.maxY() + 12));
        EXPECT_EQ(shown.inWindow(plain.content).y(), bar.maxY() + 12);
    }
    {
        TabbedScreen shown;
        PlainScroll plain(shown.screen->view(), 2000);
        // Given before the first layout, while the content has no size yet. The layout must
        // neither clamp it to the empty content nor take it for a resting offset and replace it.
        plain.scroll->setContentOffset({0, 300}, false);
        shown.window->layoutIfNeeded();
        EXPECT_EQ(plain.scroll->contentOffset().y, 300);
    }
}

// The rule in both directions: an offset that equals the resting place moves along with the inset,
// any other is left alone. The steps depend on their order, as each one starts from the offset
// before it.
TEST(LayoutMargins, APlainScrollViewFollowsTheBarsWhileItRestsAndKeepsThePlaceItWasScrolledTo) {
    TabbedScreen shown;
    PlainScroll plain(shown.screen->view(), 2000);
    shown.window->layoutIfNeeded();
    // Read once while the bar is shown and used again after it has come back, which also requires
    // the bar to return to exactly its old depth.
    const double underTheBar = shown.inWindow(shown.nav->navigationBar()).maxY();
    ASSERT_EQ(plain.scroll->contentOffset().y, -underTheBar);
    // The bar goes: laid out again, the content rests at the top of the screen's safe area.
    shown.nav->setNavigationBarHidden(true);
    plain.scroll->setNeedsLayout();
    shown.window->layoutIfNeeded();
    const double screenTop = plain.scroll->safeAreaInsets().top;
    // Makes sure that hiding the bar changed the safe area at all; with equal values the next
    // checks would pass without anything having moved.
    EXPECT_LT(screenTop, underTheBar);
    EXPECT_EQ(plain.scroll->contentOffset().y, -screenTop);
    EXPECT_EQ(shown.inWindow(plain.content).y(), screenTop);
    // It comes back: below it again.
    shown.nav->setNavigationBarHidden(false);
    plain.scroll->setNeedsLayout();
    shown.window->layoutIfNeeded();
    EXPECT_EQ(plain.scroll->contentOffset().y, -underTheBar);
    // Scrolled, the content stays where it was scrolled to through the bar's coming and going.
    plain.scroll->simulateDrag({0, 400});
    shown.nav->setNavigationBarHidden(true);
    plain.scroll->setNeedsLayout();
    shown.window->layoutIfNeeded();
    // The drag's {0, 400} is where the offset ends up and not a distance: it started at
    // `-underTheBar` and still reads 400.
    EXPECT_EQ(plain.scroll->contentOffset().y, 400);
    shown.nav->setNavigationBarHidden(false);
    plain.scroll->setNeedsLayout();
    shown.window->layoutIfNeeded();
    EXPECT_EQ(plain.scroll->contentOffset().y, 400);
    // A content inset the application sets later moves nothing by itself.
    plain.scroll->setContentOffset({0, -underTheBar}, false);
    // Put back at rest first, then given 30 more at the top. The resting place is now 30 further
    // up, yet the offset stays, so only a change of the bars moves resting content and not a
    // change of this inset.
    plain.scroll->contentInset = {30, 0, 0, 0};
    plain.scroll->setNeedsLayout();
    shown.window->layoutIfNeeded();
    EXPECT_EQ(plain.scroll->contentOffset().y, -underTheBar);
}

// A bar that goes or comes moves the safe area of the lists under it: each is laid out again
// at the next layout, with no mark of its own, and takes its new adjusted content inset there
// (a list at rest shows its content right below what is left of the bars).
TEST(LayoutMargins, AListUnderABarThatGoesOrComesIsLaidOutAgainWithItsNewAdjustedInset) {
    // Each kind of list is tried against each bar, because the navigation bar changes the top
    // inset and the tab bar the bottom one, and both must lead to a new layout.
    enum class Kind { plain, table, collection };
    enum class Bar { navigation, tabs };
    struct Case {
        const char* name;
        Kind kind;
        Bar bar;
    };
    const Case cases[] = {
        {"a scroll view under the navigation bar", Kind::plain, Bar::navigation},
        {"a table under the navigation bar", Kind::table, Bar::navigation},
        {"a collection under the navigation bar", Kind::collection, Bar::navigation},
        {"a scroll view over the tab bar", Kind::plain, Bar::tabs},
        {"a table over the tab bar", Kind::table, Bar::tabs},
        {"a collection over the tab bar", Kind::collection, Bar::tabs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        auto root = shown.screen->view();
        // Held as the common base, so the checks below are written once for the three kinds.
        std::shared_ptr<sdk::ScrollView> list;
        // Optional because building a `PlainScroll` already adds it to the root. It must come into
        // being only in the rows that use it.
        std::optional<PlainScroll> plain;
        // The data sources are made outside the switch so that they outlive its blocks and are
        // still there for the later layouts.
        auto rows = std::make_shared<Rows>();
        auto tiles = std::make_shared<Tiles>();
        switch (c.kind) {
            case Kind::plain:
                plain.emplace(root, 2000);
                list = plain->scroll;
                break;
            case Kind::table: {
                auto table = std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain);
                table->registerCell<sdk::TableViewCell>("row");
                table->setDataSource(rows);
                list = table;
                break;
            }
            case Kind::collection: {
                auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
                layout->itemSize = {100, 50};
                auto collection = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
                collection->registerCell<sdk::CollectionViewCell>("tile");
                collection->setDataSource(tiles);
                list = collection;
                break;
            }
        }
        // `PlainScroll` has added and pinned its scroll view in its constructor; the table and the
        // collection still need the same four constraints.
        if (!plain) {
            list->translatesAutoresizingMaskIntoConstraints = false;
            root->addSubview(list);
            sdk::Constraint::activate({list->topAnchor().constraintEqualTo(root->topAnchor()),
                                       list->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                       list->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                       list->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
        }
        // Where the list's content starts in the window.
        auto contentTop = [&]() -> double {
            std::shared_ptr<sdk::View> first;
            if (c.kind == Kind::plain) first = plain->content;
            // The static casts are sound because `c.kind` is what chose the type of object made in
            // the switch. A kind added there needs its own branch here, or `first` stays empty.
            if (c.kind == Kind::table) first = std::static_pointer_cast<sdk::TableView>(list)->cellForRow({0, 0});
            if (c.kind == Kind::collection) first = std::static_pointer_cast<sdk::CollectionView>(list)->cellForItem({0, 0});
            // -1 stands for no first cell. The places expected below are not negative, so a
            // missing cell shows up as a failed comparison and not as a read through a null
            // pointer.
            return first ? shown.inWindow(first).y() : -1;
        };
        // The two bars are hidden by different routes, the navigation bar through its controller
        // and the tab bar directly as a view. Either way the safe area has to follow.
        auto setBarHidden = [&](bool hidden) {
            if (c.bar == Bar::navigation) shown.nav->setNavigationBarHidden(hidden);
            else shown.tabs->tabBar()->setHidden(hidden);
        };
        shown.window->layoutIfNeeded();
        const sdk::EdgeInsets underTheBars = list->adjustedContentInset();
        const double belowTheBar = shown.inWindow(shown.nav->navigationBar()).maxY();
        ASSERT_EQ(underTheBars.top, belowTheBar);
        // Makes sure that the list starts at rest below the bar, since only resting content
        // follows the inset.
        ASSERT_EQ(contentTop(), belowTheBar);
        const double contentHeight = list->contentSize().height;

        setBarHidden(true);
        // Read straight after the change, before any layout: the adjusted inset is expected to be
        // up to date at once, while the offset and the cells follow in the pass below.
        const sdk::EdgeInsets without = list->adjustedContentInset();
        if (c.bar == Bar::navigation) {
            ASSERT_LT(without.top, underTheBars.top);
        } else {
            ASSERT_LT(without.bottom, underTheBars.bottom);
        }
        // Taken after the bar has changed and before the pass, so a higher count afterwards proves
        // that this pass reached the list. The test never marks the list itself; adding a
        // `setNeedsLayout` here would make the check pointless.
        const int passes = list->layoutPasses();
        shown.window->layoutIfNeeded();
        EXPECT_GT(list->layoutPasses(), passes);
        // For the navigation bar this is higher up than before. For the tab bar the top inset is
        // not what changed, and the content has to stay where it was.
        EXPECT_EQ(contentTop(), without.top);
        // A table's content runs down to its adjusted bottom inset.
        if (c.kind == Kind::table && c.bar == Bar::tabs) {
            // The content height gives way by as much as the bottom inset shrinks: were the inset
            // to go from 83 to 34, the content would be 49 shorter.
            EXPECT_EQ(list->contentSize().height, contentHeight - (underTheBars.bottom - without.bottom));
        }

        setBarHidden(false);
        shown.window->layoutIfNeeded();
        // Everything must return to the first measurements, inset, place and content height alike,
        // so nothing is left over from the time without the bar.
        EXPECT_EQ(list->adjustedContentInset(), underTheBars);
        EXPECT_EQ(contentTop(), belowTheBar);
        EXPECT_EQ(list->contentSize().height, contentHeight);
    }
}

}  // namespace


// A wrapping label in a stack that keeps to its margins, in a column of a scroll view under the
// bar, is laid out as tall as its text needs at the width it gets: a plain text, and an
// attributed one whose ranges are set in fonts other than the label's own.
TEST(LayoutMargins, AWrappingLabelInAStackWithMarginsInAScrollViewFitsItsTextAtItsWidth) {
    // Long enough to wrap over several lines at the window's width, which an assertion further
    // down confirms. It must keep the phrase "does not", where the bold range starts.
    const std::string text =
        "The keyboard asks for full access only to reach the network when it shares a link. It does not "
        "collect what is typed, keeps no text once a message is sent and reads nothing outside its own "
        "fields. Everything it shows comes from the catalogue of the brand, loaded over the same secure "
        "connection the application uses, and it can be switched off in the settings at any time.";
    struct Case {
        std::string name;
        bool attributed;
    };
    const std::vector<Case> cases{{"plain text", false}, {"attributed text in larger fonts, one range bold", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = std::make_shared<sdk::Window>();
        auto screen = std::make_shared<sdk::ViewController>();
        auto nav = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        auto root = screen->view();
        auto headline = std::make_shared<sdk::Label>();
        headline->numberOfLines = 0;
        headline->setText("Important information");
        auto body = std::make_shared<sdk::Label>();
        body->numberOfLines = 0;
        // Smaller than the 16 of the attributed text on purpose: a height worked out from the
        // label's own font would come out too low for it.
        body->font = sdk::Font::systemFont(12);
        if (c.attributed) {
            sdk::TextAttributes regular;
            regular.font = sdk::Font::systemFont(16);
            // The regular font covers the whole text first, and the bold one is then laid over a
            // part of it, so the measuring has to deal with more than one font in a single text.
            sdk::AttributedString attributed(text, regular);
            sdk::TextAttributes strong;
            strong.font = sdk::Font::boldSystemFont(16);
            // The range is a start and a length. Should the phrase be missing from `text`, `find`
            // would return `npos` and the range would start outside the string.
            attributed.addAttributes(strong, {text.find("does not"), 19});
            body->setAttributedText(attributed);
        } else {
            body->setText(text);
        }
        // The two labels sit in a stack within the column's stack, so the width has to pass
        // through both before the body's height can be known.
        auto top = std::make_shared<sdk::StackView>();
        top->addArrangedSubview(headline);
        top->addArrangedSubview(body);
        auto button = std::make_shared<sdk::Button>();
        button->setTitle("Enable", sdk::ControlState::normal);
        auto column = std::make_shared<sdk::StackView>();
        column->addArrangedSubview(top);
        column->addArrangedSubview(button);
        auto scroll = std::make_shared<sdk::ScrollView>();
        scroll->addSubview(column);
        root->addSubview(scroll);
        for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{scroll, column, top, headline, body, button})
            v->translatesAutoresizingMaskIntoConstraints = false;
        // The column is as wide as the root and at least as high as its margins area, with no
        // upper limit. Long text can therefore make it taller and scroll, while short text leaves
        // spare height to be shared out.
        sdk::Constraint::activate({scroll->topAnchor().constraintEqualTo(root->topAnchor()),
                                   scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                   scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                   scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
                                   column->topAnchor().constraintEqualTo(scroll->topAnchor()),
                                   column->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
                                   column->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
                                   column->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
                                   column->widthAnchor().constraintEqualTo(root->widthAnchor()),
                                   column->heightAnchor().constraintGreaterThanOrEqualTo(root->layoutMarginsGuide()->heightAnchor())});
        // Set after the constraints are active but before the first layout, so the pass sees only
        // these final values.
        top->axis = sdk::StackView::Axis::vertical;
        top->spacing = 8;
        column->axis = sdk::StackView::Axis::vertical;
        column->spacing = 8;
        column->layoutMargins = sdk::EdgeInsets{8, 8, 8, 8};
        column->isLayoutMarginsRelativeArrangement = true;
        // Spare height goes into the gap between the labels' stack and the button. A distribution
        // that stretched the views could make the body taller than its text and spoil the
        // comparison at the end.
        column->distribution = sdk::StackView::Distribution::equalSpacing;
        window->layoutIfNeeded();
        // The width is read first because the height a wrapping text needs depends on it.
        const double width = body->frame().width();
        // The column's margins of 8 at each side, and nothing more, come off the root's width.
        ASSERT_NEAR(width, root->bounds().width() - 16, 0.5);
        // A height of 0 sets no limit here: the question is how tall the text gets at this width.
        const double needed = body->sizeThatFits(sdk::Size{width, 0}).height;
        // With no width given either, the text is measured unwrapped. Needing more than that
        // proves that it does wrap at the real width; a text on one line would pass the last check
        // without testing anything.
        ASSERT_GT(needed, body->sizeThatFits(sdk::Size{0, 0}).height);
        // Half a point of tolerance for rounding, much less than a line of text, so a missing line
        // would still fail.
        EXPECT_NEAR(body->frame().height(), needed, 0.5);
    }
}

}  // namespace layout_margins_test
