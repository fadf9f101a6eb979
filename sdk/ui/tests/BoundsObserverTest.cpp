// BoundsObserverTest.cpp — observers of a view's bounds run after every change and only then.
#include <gtest/gtest.h>

#include <sdk/ui/View.h>

namespace bounds_observer_test {

namespace {

TEST(BoundsObserver, RunsAfterEachChangeOfTheBoundsUntilRemoved) {
    auto view = std::make_shared<sdk::View>(sdk::Rect{0, 0, 10, 10});
    std::vector<sdk::Rect> seen;
    const int token = view->addBoundsObserver([&](sdk::View& v) { seen.push_back(v.bounds()); });
    view->setFrame({5, 5, 10, 10});  // moved, same bounds
    view->setFrame({5, 5, 20, 10});
    view->setBounds({0, 3, 20, 10});
    view->setBounds({0, 3, 20, 10});  // unchanged
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (sdk::Rect{0, 0, 20, 10}));
    EXPECT_EQ(seen[1], (sdk::Rect{0, 3, 20, 10}));
    view->removeBoundsObserver(token);
    view->setFrame({0, 0, 40, 40});
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(view->boundsObserverCount(), 0u);
}

}  // namespace

}  // namespace bounds_observer_test
