// LayoutMarginsTest.cpp — layout margins: measured from the safe area, a root view's system
// minimum, the directional name of the same margins and margins preserved from the superview.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> nav = std::make_shared<sdk::NavigationController>(screen);
    std::shared_ptr<sdk::TabBarController> tabs = std::make_shared<sdk::TabBarController>();

    TabbedScreen() {
        tabs->setViewControllers({nav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
    }

    // A view pinned on all four sides to the screen's margins guide.
    std::shared_ptr<sdk::View> pinnedToMargins() {
        auto root = screen->view();
        auto content = std::make_shared<sdk::View>();
        content->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(content);
        auto margins = root->layoutMarginsGuide();
        sdk::Constraint::activate({content->topAnchor().constraintEqualTo(margins->topAnchor()),
                                   content->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
                                   content->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
                                   content->bottomAnchor().constraintEqualTo(margins->bottomAnchor())});
        return content;
    }

    sdk::Rect inWindow(const std::shared_ptr<sdk::View>& view) const { return view->convert(view->bounds(), nullptr); }
};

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
    const auto safe = shown.screen->view()->safeAreaInsets();
    EXPECT_EQ(shown.screen->view()->effectiveLayoutMargins(),
              (sdk::EdgeInsets{safe.top, 16, safe.bottom, 16}));
}

TEST(LayoutMargins, ARootViewsMarginsAddToItsSafeAreaAndKeepTheSystemMinimumWhileItIsRespected) {
    struct Case {
        std::string name;
        sdk::EdgeInsets set;
        bool respectsMinimum;
        sdk::EdgeInsets beyondSafeArea;
    };
    const std::vector<Case> cases{
        {"larger than the minimum", {12, 24, 20, 30}, true, {12, 24, 20, 30}},
        {"smaller than the minimum", {4, 4, 4, 4}, true, {4, 16, 4, 16}},
        {"minimum not respected", {4, 4, 4, 4}, false, {4, 4, 4, 4}},
        {"none", {0, 0, 0, 0}, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedScreen shown;
        shown.screen->viewRespectsSystemMinimumLayoutMargins = c.respectsMinimum;
        shown.screen->view()->layoutMargins = c.set;
        auto content = shown.pinnedToMargins();
        shown.window->layoutIfNeeded();
        const auto bar = shown.inWindow(shown.nav->navigationBar());
        const auto tabBar = shown.inWindow(shown.tabs->tabBar());
        const auto placed = shown.inWindow(content);
        EXPECT_EQ(placed.y(), bar.maxY() + c.beyondSafeArea.top);
        EXPECT_EQ(placed.maxY(), tabBar.y() - c.beyondSafeArea.bottom);
        EXPECT_EQ(placed.x(), c.beyondSafeArea.left);
        EXPECT_EQ(placed.maxX(), shown.window->bounds().width() - c.beyondSafeArea.right);
    }
}

TEST(LayoutMargins, MarginsNotMeasuredFromTheSafeAreaStartAtTheViewsEdges) {
    TabbedScreen shown;
    auto root = shown.screen->view();
    root->insetsLayoutMarginsFromSafeArea = false;
    root->layoutMargins = {10, 20, 10, 20};
    auto content = shown.pinnedToMargins();
    shown.window->layoutIfNeeded();
    const auto rootFrame = shown.inWindow(root);
    const auto placed = shown.inWindow(content);
    EXPECT_EQ(placed.y(), rootFrame.y() + 10);
    EXPECT_EQ(placed.maxY(), rootFrame.maxY() - 10);
    EXPECT_EQ(placed.x(), 20);
    EXPECT_EQ(root->effectiveLayoutMargins(), (sdk::EdgeInsets{10, 20, 10, 20}));
}

TEST(LayoutMargins, TheDirectionalMarginsAreTheSameMarginsByTheirLeadingAndTrailingNames) {
    sdk::View view;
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

TEST(LayoutMargins, ARootViewWhoseMarginsWereChosenBeforeItWasShownKeepsThem) {
    struct Chosen : sdk::ViewController {
        void loadView() override {
            auto v = std::make_shared<sdk::View>(sdk::Screen::main().bounds());
            v->directionalLayoutMargins = {0, 24, 8, 24};
            setView(v);
        }
    };
    auto chosen = std::make_shared<Chosen>();
    EXPECT_EQ(chosen->view()->layoutMargins, (sdk::EdgeInsets{0, 24, 8, 24}));
    auto plain = std::make_shared<sdk::ViewController>();
    EXPECT_EQ(plain->view()->layoutMargins, plain->systemMinimumLayoutMargins());
    EXPECT_EQ(plain->systemMinimumLayoutMargins(), (sdk::EdgeInsets{0, 16, 0, 16}));
}

TEST(LayoutMargins, APreservingViewTakesThePartOfItsSuperviewsMarginsThatReachesIntoIt) {
    struct Case {
        std::string name;
        sdk::Rect frame;  // in a 300 x 200 superview with margins of 20 on each side
        bool preserves;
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
        outer->addSubview(inner);
        EXPECT_EQ(inner->effectiveLayoutMargins(), c.expected);
    }
}

TEST(LayoutMargins, ASubviewReachingUnderTheStatusBarMeasuresItsMarginsFromTheSafeArea) {
    // A view that its constraints place over the whole window settles its margins guide once its
    // frame is known.
    auto window = std::make_shared<sdk::Window>();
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
    EXPECT_EQ(content->frame(), (sdk::Rect{8, statusBar + 8, window->bounds().width() - 16, 200 - statusBar - 16}));
    // Not measured from the safe area, the same margins start at the panel's top.
    panel->insetsLayoutMarginsFromSafeArea = false;
    panel->setNeedsLayout();
    root->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame(), (sdk::Rect{8, 8, window->bounds().width() - 16, 184}));
}

}  // namespace

}  // namespace layout_margins_test
