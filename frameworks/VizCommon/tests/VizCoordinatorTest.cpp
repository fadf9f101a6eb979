// VizCoordinatorTest.cpp — push, present and the root swap's cross-fade on the clock.
#include <VizCommon/VizCoordinator.h>

#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

namespace viz_coordinator_test {

using namespace VizCommon;

namespace {

// The smallest concrete coordinator: it stores whatever controller show() records as current and
// hands out the navigation controller that the test has set.
struct TestCoordinator final : VizCoordinator {
    std::shared_ptr<sdk::NavigationController> nav;
    std::shared_ptr<sdk::ViewController> current;
    std::shared_ptr<sdk::ViewController> currentViewController() const override { return current; }
    void setCurrentViewController(std::shared_ptr<sdk::ViewController> c) override { current = std::move(c); }
    std::shared_ptr<sdk::NavigationController> navigationController() const override { return nav; }
    void start() override {}
};

}  // namespace

TEST(VizCoordinator, PushAndPresentRecordTheCurrentControllerFirst) {
    auto window = std::make_shared<sdk::Window>();
    TestCoordinator coordinator;
    auto root = std::make_shared<sdk::ViewController>();
    coordinator.nav = std::make_shared<sdk::NavigationController>(root);
    window->setRootViewController(coordinator.nav);
    window->makeKeyAndVisible();

    auto pushed = std::make_shared<sdk::ViewController>();
    coordinator.show(pushed, VizNavigationType::push(), false);
    // The main queue is emptied before the navigation stack is checked, so work that show() has
    // put on the queue is done by then.
    sdk::test::drainMainQueue();
    EXPECT_EQ(coordinator.current, pushed);
    EXPECT_EQ(coordinator.nav->topViewController(), pushed);

    auto modal = std::make_shared<sdk::ViewController>();
    coordinator.show(modal, VizNavigationType::present(), true);
    // Checked before the queue is drained, so show() has to record the controller before it
    // returns. The presentation itself is checked after the drain.
    EXPECT_EQ(coordinator.current, modal);
    sdk::test::drainMainQueue();
    EXPECT_EQ(coordinator.nav->presentedViewController(), modal);
}

TEST(VizCoordinator, RootSwapCrossFadesTheSnapshotOverThreeTenthsOfASecondWhateverTheFlag) {
    // Time moves only through advance(), so the test can stop the fade just before its end and
    // does not wait in real time.
    sdk::test::ScopedManualClock clock;
    auto window = std::make_shared<sdk::Window>();
    auto old = std::make_shared<sdk::ViewController>();
    window->setRootViewController(old);
    window->makeKeyAndVisible();

    TestCoordinator coordinator;
    auto next = std::make_shared<sdk::ViewController>();
    coordinator.show(next, VizNavigationType::root(window), /*animated=*/false);
    EXPECT_EQ(window->rootViewController(), next);
    // The new controller's view has no subviews of its own, so the one found here is the snapshot
    // of the old screen. The ASSERT guards back(), which must not be called on an empty list.
    ASSERT_EQ(next->view()->subviews().size(), 1u);
    auto snapshot = next->view()->subviews().back();
    // The snapshot's alpha already reads 0 although no time has passed: the property holds the end
    // value from the start, while the fade runs on the clock.
    EXPECT_DOUBLE_EQ(snapshot->alpha(), 0);
    // At 0.29 seconds the snapshot is still in place, and the next 0.01 brings the clock to 0.3,
    // where the fade ends and the snapshot is removed.
    clock.advance(0.29);
    EXPECT_EQ(next->view()->subviews().size(), 1u);
    clock.advance(0.01);
    EXPECT_TRUE(next->view()->subviews().empty());
}

TEST(VizCoordinator, AnInterruptedRootSwapLeavesItsSnapshotInPlace) {
    sdk::test::ScopedManualClock clock;
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(std::make_shared<sdk::ViewController>());
    window->makeKeyAndVisible();
    TestCoordinator coordinator;
    auto next = std::make_shared<sdk::ViewController>();
    coordinator.show(next, VizNavigationType::root(window), true);
    ASSERT_EQ(next->view()->subviews().size(), 1u);
    auto snapshot = next->view()->subviews().back();
    // Besides fading, the snapshot grows to one and a half times its size, and the transform too
    // reads its end value at once.
    EXPECT_EQ(snapshot->transform(), sdk::AffineTransform::scale(1.5, 1.5));
    // Cuts the fade off before it has finished. The clock then runs to 0.5 seconds, well past the
    // 0.3 of the fade, and the snapshot is still there, so its removal depends on the fade
    // reaching its end.
    snapshot->layer()->removeAllAnimations();
    clock.advance(0.5);
    EXPECT_EQ(next->view()->subviews().size(), 1u);
}

TEST(VizNavigationType, EqualityComparesWindowsOnlyForRoot) {
    auto a = std::make_shared<sdk::Window>();
    auto b = std::make_shared<sdk::Window>();
    EXPECT_EQ(VizNavigationType::push(), VizNavigationType::push());
    EXPECT_FALSE(VizNavigationType::push() == VizNavigationType::present());
    EXPECT_EQ(VizNavigationType::root(a), VizNavigationType::root(a));
    // Both values are root swaps and differ in the window alone. Push and present are made without
    // a window, so their kind decides.
    EXPECT_FALSE(VizNavigationType::root(a) == VizNavigationType::root(b));
}

}  // namespace viz_coordinator_test
