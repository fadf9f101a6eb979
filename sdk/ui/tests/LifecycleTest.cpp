// LifecycleTest.cpp — appearance order on push, pop, present, dismiss, tab switches and root swaps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

namespace lifecycle_test {

namespace {

using Log = std::vector<std::string>;

// Each probe writes its callbacks as "name.event" into a log shared with the other probes of the
// test, so one vector shows how the events of several controllers interleave. A test can then
// compare the whole sequence, which also catches a callback that comes twice or should not come at
// all.
class Probe : public sdk::ViewController {
public:
    Probe(std::string name, std::shared_ptr<Log> log) : name_(std::move(name)), log_(std::move(log)) {}
    void viewDidLoad() override { log_->push_back(name_ + ".didLoad"); }
    void viewWillAppear(bool) override { log_->push_back(name_ + ".willAppear"); }
    void viewDidAppear(bool) override { log_->push_back(name_ + ".didAppear"); }
    void viewWillDisappear(bool) override { log_->push_back(name_ + ".willDisappear"); }
    void viewDidDisappear(bool) override { log_->push_back(name_ + ".didDisappear"); }
    // A null parent means removal, so one override gives two different entries. The base version
    // runs before the entry is written. viewWillAppear and its three siblings record only and do
    // not call the base.
    void didMoveToParent(const std::shared_ptr<sdk::ViewController>& parent) override {
        sdk::ViewController::didMoveToParent(parent);
        log_->push_back(name_ + (parent ? ".didMoveToParent" : ".didMoveToNoParent"));
    }

private:
    std::string name_;
    std::shared_ptr<Log> log_;
};

// GoogleTest builds a new fixture for each test, so log and window start fresh every time. The
// aliases further down are this same type under other names, which serve to group the tests into
// suites.
struct Fixture : ::testing::Test {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<Probe> probe(const std::string& name) { return std::make_shared<Probe>(name, log); }
    // Puts the root on screen and then empties the log, so a test that starts here sees only what
    // its own steps cause. The root's own loading and first appearance are thus never part of the
    // expected lists.
    void show(const std::shared_ptr<sdk::ViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        log->clear();
    }
};

using NavigationLifecycle = Fixture;

TEST_F(NavigationLifecycle, PushAndPopFollowThePlatformOrder) {
    auto a = probe("A");
    auto nav = std::make_shared<sdk::NavigationController>(a);
    show(nav);
    auto b = probe("B");

    nav->pushViewController(b, false);
    // Both "will" calls come before either "did" call, with the outgoing controller first in each
    // pair. B loads before all of them, and its move to the parent is reported last, once it has
    // appeared.
    EXPECT_EQ(*log, (Log{"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear",
                         "B.didMoveToParent"}));
    EXPECT_EQ(b->navigationController(), nav);
    EXPECT_EQ(nav->topViewController(), b);

    log->clear();
    auto popped = nav->popViewController(false);
    EXPECT_EQ(popped, b);
    // A has no didLoad here: its view was loaded when it was first shown and is kept while B
    // covers it.
    EXPECT_EQ(*log, (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear", "B.didMoveToNoParent"}));
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(NavigationLifecycle, AnimatedPushCompletesTheAppearanceOnTheMainQueue) {
    auto a = probe("A");
    auto nav = std::make_shared<sdk::NavigationController>(a);
    show(nav);
    auto b = probe("B");
    nav->pushViewController(b, true);
    // An animated push stops halfway: the "will" calls run inside pushViewController, while the
    // "did" calls and the move to the parent wait on the main queue. Until it is drained,
    // isTransitioning stays true.
    EXPECT_EQ(*log, (Log{"B.didLoad", "A.willDisappear", "B.willAppear"}));
    EXPECT_TRUE(nav->isTransitioning());
    sdk::test::drainMainQueue();
    EXPECT_EQ(*log, (Log{"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear",
                         "B.didMoveToParent"}));
    EXPECT_FALSE(nav->isTransitioning());
}

TEST_F(NavigationLifecycle, PopToRootOnlyTheTopDisappearsAndEveryPoppedControllerLeaves) {
    auto a = probe("A"), b = probe("B"), c = probe("C");
    auto nav = std::make_shared<sdk::NavigationController>(a);
    show(nav);
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    log->clear();
    auto popped = nav->popToRootViewController(false);
    // The popped controllers are returned from the bottom of the stack upwards, B before C.
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<sdk::ViewController>>{b, c}));
    // B was already covered by C, so it gets no disappearance calls, only the notice that it has
    // left its parent.
    EXPECT_EQ(*log, (Log{"C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear", "B.didMoveToNoParent",
                         "C.didMoveToNoParent"}));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(NavigationLifecycle, PushingAControllerAlreadyInTheStackIsRefused) {
    auto a = probe("A");
    auto nav = std::make_shared<sdk::NavigationController>(a);
    show(nav);
    // The stack must not hold a controller twice. The second push of A changes nothing: the size
    // stays 1 and no callback runs.
    nav->pushViewController(a, false);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_TRUE(log->empty());
}

TEST_F(NavigationLifecycle, ControllersPushedBeforeTheWindowShowsAppearOnlyWithIt) {
    auto a = probe("A"), b = probe("B");
    auto nav = std::make_shared<sdk::NavigationController>(a);
    nav->pushViewController(b, false);
    // Parenting does not need a view, so both moves are logged while nothing has loaded. A's entry
    // comes from the navigation controller's constructor. This test does not use show, which would
    // have wiped these entries.
    EXPECT_EQ(*log, (Log{"A.didMoveToParent", "B.didMoveToParent"}));
    log->clear();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    // Only the top of the stack loads and appears. A stays unloaded beneath B.
    EXPECT_EQ(*log, (Log{"B.didLoad", "B.willAppear", "B.didAppear"}));
}

using PresentationLifecycle = Fixture;

TEST_F(PresentationLifecycle, FullScreenPresentAndDismissCoverAndUncoverThePresenter) {
    auto a = probe("A");
    show(a);
    auto m = probe("M");
    // The style decides whether the presenter takes part. With fullScreen A disappears and later
    // reappears; the sheet test below leaves the style alone and A gets no calls.
    m->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    bool presented = false;
    a->present(m, true, [&] { presented = true; });
    EXPECT_EQ(*log, (Log{"M.didLoad", "A.willDisappear", "M.willAppear"}));
    EXPECT_TRUE(m->isBeingPresented());
    sdk::test::drainMainQueue();
    EXPECT_TRUE(presented);
    EXPECT_EQ(*log, (Log{"M.didLoad", "A.willDisappear", "M.willAppear", "A.didDisappear", "M.didAppear"}));
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(m->presentingViewController(), a);
    EXPECT_EQ(window->topViewController(), m);

    log->clear();
    bool dismissed = false;
    m->dismiss(false, [&] { dismissed = true; });
    // Without animation all four calls have run by the time dismiss returns, yet the completion is
    // still queued. Code that depends on the completion has to let the main queue run first.
    EXPECT_EQ(*log, (Log{"M.willDisappear", "A.willAppear", "M.didDisappear", "A.didAppear"}));
    EXPECT_FALSE(dismissed) << "completions run on the main queue";
    sdk::test::drainMainQueue();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(m->presentingViewController(), nullptr);
}

TEST_F(PresentationLifecycle, SheetsLeaveThePresenterOnScreenAndCanBeSwipedAway) {
    auto a = probe("A");
    show(a);
    auto sheet = probe("S");
    a->present(sheet, false);
    EXPECT_EQ(*log, (Log{"S.didLoad", "S.willAppear", "S.didAppear"}));
    log->clear();
    EXPECT_TRUE(sheet->simulateInteractiveDismiss());
    sdk::test::drainMainQueue();
    // A is absent from the list because it never left the screen, so it has nothing to reappear
    // from.
    EXPECT_EQ(*log, (Log{"S.willDisappear", "S.didDisappear"}));
    EXPECT_EQ(a->presentedViewController(), nullptr);
}

TEST_F(PresentationLifecycle, PresentingWhileAlreadyPresentingIsRefusedButStillCompletes) {
    auto a = probe("A");
    show(a);
    a->present(probe("First"), false);
    auto second = probe("Second");
    // A counter rather than a flag, so that a completion run twice would fail the test as well as
    // one never run.
    int completions = 0;
    a->present(second, false, [&] { ++completions; });
    sdk::test::drainMainQueue();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(second->presentingViewController(), nullptr);
}

TEST_F(PresentationLifecycle, AChildOfANavigationStackPresentsFromTheStack) {
    auto a = probe("A");
    auto nav = std::make_shared<sdk::NavigationController>(a);
    show(nav);
    auto m = probe("M");
    a->present(m, false);
    // The presentation is carried out by the enclosing navigation controller, not by A. Asking A
    // for what it presents still finds M, so the two directions are not mirror images: A leads to
    // M, but M leads back to nav.
    EXPECT_EQ(m->presentingViewController(), nav);
    EXPECT_EQ(a->presentedViewController(), m);
    m->dismiss(false);
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

// Turns down one chosen controller and records each selection it is told of. While refused is
// null, every real controller is allowed.
struct RefusingDelegate : sdk::TabBarControllerDelegate {
    std::shared_ptr<sdk::ViewController> refused;
    std::vector<std::shared_ptr<sdk::ViewController>> selected;
    bool shouldSelect(sdk::TabBarController&, const std::shared_ptr<sdk::ViewController>& c) override {
        return c != refused;
    }
    void didSelect(sdk::TabBarController&, const std::shared_ptr<sdk::ViewController>& c) override {
        selected.push_back(c);
    }
};

using TabLifecycle = Fixture;

TEST_F(TabLifecycle, SwitchingTabsMovesAppearanceAndTheDelegateCanRefuse) {
    auto home = probe("Home"), orders = probe("Orders"), more = probe("More");
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({home, orders, more});
    show(tabs);
    auto delegate = std::make_shared<RefusingDelegate>();
    delegate->refused = more;
    tabs->delegate = delegate;

    EXPECT_TRUE(tabs->userSelectTab(1));
    // Home disappears although no test line selected it: the first tab is the selected one from
    // the start.
    EXPECT_EQ(*log, (Log{"Orders.didLoad", "Home.willDisappear", "Orders.willAppear", "Home.didDisappear",
                         "Orders.didAppear"}));
    EXPECT_EQ(tabs->selectedViewController(), orders);

    log->clear();
    // A refusal leaves everything as it was: no appearance calls, index still 1, and no didSelect,
    // so the delegate's record holds Orders alone.
    EXPECT_FALSE(tabs->userSelectTab(2));
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(delegate->selected, (std::vector<std::shared_ptr<sdk::ViewController>>{orders}));

    // Selecting in code does not ask the delegate, as on the platform.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(tabs->selectedViewController(), more);
}

TEST_F(TabLifecycle, TappingTheSelectedNavigationTabPopsItToItsRoot) {
    auto root = probe("Root");
    auto nav = std::make_shared<sdk::NavigationController>(root);
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({nav, probe("Other")});
    show(tabs);
    nav->pushViewController(probe("Detail"), false);
    // Tab 0 is already selected, so this tap does not switch anything. It pops Detail, and the
    // queue is drained before the top is checked.
    EXPECT_TRUE(tabs->userSelectTab(0));
    sdk::test::drainMainQueue();
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(TabLifecycle, ATabsImageStandsAboveItsTitleInTheColourOfItsSelection) {
    auto home = probe("Home"), more = probe("More");
    home->tabBarItem() = sdk::TabBarItem("Inicio", sdk::Image::named("ic-home"));
    more->tabBarItem() = sdk::TabBarItem("Más", std::nullopt);
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({home, more});
    show(tabs);
    tabs->tabBar()->setTintColor(sdk::Color::rgb255(200, 100, 0));
    tabs->tabBar()->unselectedItemTintColor = sdk::Color::rgb255(10, 20, 30);
    // The colours are set after the bar was shown, so it is refreshed before its buttons are read.
    tabs->tabBar()->refresh();
    const auto& buttons = tabs->tabBar()->subviews();
    ASSERT_EQ(buttons.size(), 2u);
    auto first = std::dynamic_pointer_cast<sdk::Button>(buttons[0]);
    auto second = std::dynamic_pointer_cast<sdk::Button>(buttons[1]);
    ASSERT_TRUE(first && second);
    // The image: a template over the title's box, inside the tab, in the selected tint.
    ASSERT_EQ(first->subviews().size(), 1u);
    auto icon = std::dynamic_pointer_cast<sdk::ImageView>(first->subviews()[0]);
    ASSERT_TRUE(icon && icon->image());
    EXPECT_EQ(icon->image()->assetName, "ic-home");
    EXPECT_TRUE(icon->rendersAsTemplate);
    EXPECT_EQ(icon->tintColor(), sdk::Color::rgb255(200, 100, 0));
    EXPECT_GT(icon->frame().width(), 0);
    EXPECT_GE(icon->frame().x(), 0);
    EXPECT_LE(icon->frame().maxX(), first->frame().width());
    // The image must end where the title's box begins or higher. With a top inset of 30, a lower
    // edge at 30 passes and one at 31 fails.
    EXPECT_LE(icon->frame().maxY(), first->titleEdgeInsets.top);
    EXPECT_EQ(first->currentTitleColor(), sdk::Color::rgb255(200, 100, 0));
    // A tab without an image keeps its title alone, in the unselected tint.
    EXPECT_TRUE(second->subviews().empty());
    EXPECT_EQ(second->currentTitleColor(), sdk::Color::rgb255(10, 20, 30));
    // Selecting the second tab moves the tints.
    tabs->setSelectedIndex(1);
    tabs->tabBar()->refresh();
    // The image is looked up through the bar again instead of through first, so the check holds
    // even if refresh builds new buttons.
    auto again = std::dynamic_pointer_cast<sdk::ImageView>(tabs->tabBar()->subviews()[0]->subviews()[0]);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->tintColor(), sdk::Color::rgb255(10, 20, 30));
}

using RootSwap = Fixture;

TEST_F(RootSwap, TheCrossFadeCompletesOnTheClock) {
    // The manual clock is in place before the transition starts, so the fade moves only when the
    // test advances it.
    sdk::test::ScopedManualClock clock;
    auto splash = probe("Splash");
    show(splash);
    auto home = probe("Home");
    bool done = false;
    window->transition(home, 0.3, [&](bool finished) { done = finished; });

    EXPECT_EQ(window->rootViewController(), home);
    // The controllers swap fully at once, before the clock has moved. Only the snapshot of the old
    // content is still fading, as the last subview and so on top.
    EXPECT_EQ(*log, (Log{"Home.didLoad", "Splash.willDisappear", "Home.willAppear", "Splash.didDisappear",
                         "Home.didAppear"}));
    auto snapshot = window->transitionSnapshot();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(window->subviews().back(), snapshot);
    auto* fade = snapshot->layer()->animation("rootCrossFade");
    ASSERT_NE(fade, nullptr);
    EXPECT_DOUBLE_EQ(fade->duration, 0.3);

    // 0.29 is just short of the 0.3 second fade, so the snapshot must still be there. The next
    // step brings the total to 0.31, past the end, which runs the completion and removes the
    // snapshot.
    clock.advance(0.29);
    EXPECT_FALSE(done);
    EXPECT_NE(window->transitionSnapshot(), nullptr);
    clock.advance(0.02);
    EXPECT_TRUE(done);
    EXPECT_EQ(window->transitionSnapshot(), nullptr);
    EXPECT_EQ(window->subviews().size(), 1u);
}

TEST_F(RootSwap, ASwapTakesDownWhatTheOldRootPresented) {
    auto old = probe("Old");
    show(old);
    auto modal = probe("Modal");
    modal->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    old->present(modal, false);
    log->clear();
    window->setRootViewController(probe("New"));
    EXPECT_EQ(old->presentedViewController(), nullptr);
    EXPECT_EQ(modal->appearanceState(), sdk::AppearanceState::disappeared);
    // Only the first entry is pinned: the modal begins to leave before any callback of the old or
    // the new root.
    EXPECT_EQ((*log)[0], "Modal.willDisappear");
}

TEST_F(Fixture, AChildAddedToAVisibleParentAppearsWhenItsViewEntersTheWindow) {
    auto parent = probe("Parent");
    show(parent);
    auto child = probe("Child");
    parent->addChild(child);
    // Asking for the child's view loads it, and adding that view to one already in the window
    // makes the child appear. No appearance call is made by hand.
    parent->view()->addSubview(child->view());
    // When adding, the caller reports the finished move itself. When removing, the order turns
    // round: willMoveToParent(nullptr) is called by hand first, and removeFromParent reports the
    // end.
    child->didMoveToParent(parent);
    EXPECT_EQ(*log, (Log{"Child.didLoad", "Child.willAppear", "Child.didAppear", "Child.didMoveToParent"}));
    log->clear();
    child->willMoveToParent(nullptr);
    child->view()->removeFromSuperview();
    child->removeFromParent();
    EXPECT_EQ(*log, (Log{"Child.willDisappear", "Child.didDisappear", "Child.didMoveToNoParent"}));
}

// A root that presents while it appears, before it stands in the window (a controller set as the
// root of a window already shown), has what it presented put into the window over it.
TEST(RootPresentation, WhatTheNewRootPresentsAsItAppearsComesIntoTheWindow) {
    struct Offering final : sdk::ViewController {
        std::shared_ptr<sdk::ViewController> offer = std::make_shared<sdk::ViewController>();
        void viewWillAppear(bool animated) override {
            sdk::ViewController::viewWillAppear(animated);
            // Runs while setRootViewController is still at work, so the presentation is requested
            // in the middle of the root swap.
            present(offer, false);
        }
    };
    auto window = std::make_shared<sdk::Window>();
    // A plain root goes in first so that the window is already visible when Offering replaces it.
    window->setRootViewController(std::make_shared<sdk::ViewController>());
    window->makeKeyAndVisible();
    auto root = std::make_shared<Offering>();
    window->setRootViewController(root);
    EXPECT_EQ(root->presentedViewController(), root->offer);
    EXPECT_EQ(root->offer->view()->window(), window);
    EXPECT_EQ(root->offer->view()->frame(), window->bounds());
    // Over the root's own view.
    const auto& subviews = window->subviews();
    EXPECT_EQ(subviews.back(), root->offer->view());
}

}  // namespace

}  // namespace lifecycle_test
