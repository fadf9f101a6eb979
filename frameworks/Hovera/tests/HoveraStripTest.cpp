// HoveraStripTest.cpp — the fallback rules, the view model and the home strip's tiles.
#include <Hovera/HomeNavigationController.h>
#include <Hovera/ShortcutsView.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "HomeShortcuts.h"

namespace hovera_strip_test {

using namespace Hovera;
using F = Fallback;

namespace {

// Checks the fallback lists, the view model, the home strip and the home bar, with a fake
// repository standing in for the session. A load leaves its parameters and completion in the fake,
// and nothing more happens until the test calls answer, which runs the completion on a background
// queue. The tests then run the main queue until the published list or the tiles show the result.
// A load therefore has to come before its answer, and answers go to the waiting loads oldest
// first. The home bar tests use no repository.
struct FakeRepository final : ShortcutsRepositoryType {
    std::vector<Parameters> asked;
    std::vector<std::function<void(std::optional<std::vector<Shortcut>>)>> pending;
    void getShortcuts(const Parameters& p, std::function<void(std::optional<std::vector<Shortcut>>)> completion) override {
        asked.push_back(p);
        pending.push_back(std::move(completion));
    }
    // Answers from a background thread, as the session does.
    void answer(std::optional<std::vector<Shortcut>> list) {
        // The callback leaves the list before it is dispatched, so the next answer goes to the
        // next load. There must be a pending load here, because front() on an empty vector is
        // undefined.
        auto cb = std::move(pending.front());
        pending.erase(pending.begin());
        // Both values are captured by copy, so the background work does not depend on the fake or
        // on the caller's list.
        sdk::DispatchQueue::global().async([cb, list] { cb(list); });
    }
};

// Order and repeats are kept, so comparing ids also checks the sequence; titles and icons stay out
// of the comparison.
std::vector<std::string> ids(const std::vector<Shortcut>& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.id);
    return out;
}

// The default icon is one the strip can draw, so a test that wants a row to end early has to pass
// a different one.
Shortcut service(std::string id, std::string firebaseId, std::string icon = "outlined-action-request") {
    return Shortcut{id, "T " + id, icon, firebaseId};
}

}  // namespace

TEST(HoveraFallbacks, FollowBrandProfileAndCountry) {
    struct Case {
        const char* brand;
        std::optional<std::string> profile;
        VizCommon::Country country;
        std::vector<F> expected;
    };
    const auto ec = VizCommon::Country::ecuador;
    const auto pe = VizCommon::Country::peru;
    // The rows pin three rules. Country can change the list for one profile: ZK gets training in
    // Ecuador but businessManagement in Peru. Profile codes are case-sensitive, so "zk" gets the
    // same list as no profile. An unlisted brand gets an empty list even with a known profile.
    const Case cases[] = {
        {"zodod", std::nullopt, pe, {F::newOrder, F::cycle, F::myPosts}},
        {"zodod", "ZK", ec, {F::newOrder, F::myOrders, F::training, F::magazineDigital}},
        {"zodod", "ZK", pe, {F::newOrder, F::businessManagement, F::magazineDigital, F::universe}},
        {"zodod", "LNN", pe, {F::newOrder, F::metrics, F::businessManagement, F::universe}},
        {"zodod", "GV", pe, {F::newOrder, F::cycle, F::magazineDigital, F::universe}},
        {"zodod", "GN", ec, {F::newOrder, F::metrics, F::group, F::magazineDigital}},
        {"zodod", "CRV", pe, {F::myPosts, F::magazineDigital}},
        {"zodod", "zk", pe, {F::newOrder, F::cycle, F::myPosts}},
        {"zodod", "", pe, {F::newOrder, F::cycle, F::myPosts}},
        {"vivozi", "ZK", ec, {F::orders, F::magazineDigital, F::cycle, F::trainings}},
        {"varavo", std::nullopt, pe, {F::myPosts, F::magazineDigital, F::logout}},
        {"other", "ZK", pe, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + "/" + c.profile.value_or("<none>"));
        EXPECT_EQ(fallback::getFallbacks(c.brand, c.profile, c.country), c.expected);
    }
    // The two kinds look the same on screen, with equal title and icon, and yet myOrders keeps its
    // own id.
    EXPECT_EQ(fallback::shortcut(F::myOrders).title, fallback::shortcut(F::orders).title);
    EXPECT_EQ(fallback::shortcut(F::myOrders).iconId, fallback::shortcut(F::orders).iconId);
    EXPECT_EQ(fallback::shortcut(F::myOrders).id, "myOrders");
    EXPECT_EQ(fallback::shortcut(F::myPosts).firebaseId, "");
}

TEST(HoveraViewModel, WithoutAProfileItPublishesTheFallbacksAtOnceWithoutARequest) {
    auto repository = std::make_shared<FakeRepository>();
    auto vm = std::make_shared<ShortcutsViewModel>(Brand::zodod, std::vector<std::string>{}, VizCommon::Country::peru, std::nullopt,
                                                   repository, mainQueue());
    std::vector<std::vector<std::string>> published;
    // Set before the first load because the list is published inside loadShortcuts: the checks
    // below never run the main queue.
    vm->shortcutsObservable.completion = [&](const std::vector<Shortcut>& l) { published.push_back(ids(l)); };
    vm->loadShortcuts();
    vm->loadShortcuts();
    EXPECT_TRUE(repository->asked.empty());
    // Each load publishes, even when the list has not changed. The assertion also guards the index
    // on the next line.
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0], (std::vector<std::string>{"newOrder", "cycle", "myPosts"}));
}

TEST(HoveraViewModel, FiltersTheAnswerByPathsOnTheMainQueueAndFallsBack) {
    auto repository = std::make_shared<FakeRepository>();
    // The allowed paths mix both kinds of identifier: "fb2" is a firebaseId and "x" is an id.
    auto vm = std::make_shared<ShortcutsViewModel>(Brand::zodod, std::vector<std::string>{"fb2", "x"}, VizCommon::Country::peru,
                                                   std::string("ZK"), repository, mainQueue());
    std::vector<std::vector<std::string>> published;
    std::vector<bool> onMain;
    vm->shortcutsObservable.completion = [&](const std::vector<Shortcut>& l) {
        published.push_back(ids(l));
        // Recorded at delivery time, since the answer itself starts on a background thread and the
        // hop to the main queue is what is being tested.
        onMain.push_back(sdk::DispatchQueue::isMainThread());
    };
    vm->loadShortcuts();
    repository->answer(std::vector<Shortcut>{service("s1", "fb1"), service("s2", "fb2"), service("x", "")});
    sdk::test::runMainQueueUntil([&] { return published.size() == 1; });
    // s1 is dropped because neither "s1" nor "fb1" is an allowed path. s2 passes through its
    // firebaseId and x through its id, and the order of the answer is kept.
    EXPECT_EQ(published[0], (std::vector<std::string>{"s2", "x"}));
    EXPECT_EQ(repository->asked[0].profile, "ZK");

    vm->loadShortcuts();
    // An absent list stands for a failed request, and the view model then publishes the built-in
    // list for ZK in Peru.
    repository->answer(std::nullopt);
    sdk::test::runMainQueueUntil([&] { return published.size() == 2; });
    EXPECT_EQ(published[1], (std::vector<std::string>{"newOrder", "businessManagement", "magazineDigital", "universe"}));

    // Replacing the fallbacks shows which list is used next. The answer holds only s1, which the
    // paths reject, so a list filtered down to nothing also leads to the fallbacks and not to an
    // empty strip.
    vm->fallbacks = {F::logout};
    vm->loadShortcuts();
    repository->answer(std::vector<Shortcut>{service("s1", "fb1")});
    sdk::test::runMainQueueUntil([&] { return published.size() == 3; });
    EXPECT_EQ(published[2], std::vector<std::string>{"logout"});
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

namespace {
// Members are initialised in declaration order, and each needs the one before it: the view model
// takes the repository, and the view takes the view model. The paths a, b and c match the services
// by id, so the filter lets them through and the tests see only what the strip does.
class HomeStripTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    std::shared_ptr<ShortcutsViewModel> vm = std::make_shared<ShortcutsViewModel>(
        Brand::zodod, std::vector<std::string>{"a", "b", "c"}, VizCommon::Country::peru, std::string("GV"), repository, mainQueue());
    std::shared_ptr<ShortcutsView> view = ShortcutsView::make(vm, mainQueue());

    // Reads the row as it stands now, left to right in stack order. A tile's identifier is
    // "shortcutView-" followed by the firebaseId, so service a with "fa" shows as
    // "shortcutView-fa".
    std::vector<std::string> tiles() {
        std::vector<std::string> out;
        for (const auto& t : view->stackView()->arrangedSubviews()) out.push_back(t->accessibilityIdentifier);
        return out;
    }
    void loadAnswering(std::vector<Shortcut> list) {
        int done = 0;
        view->loadShortcuts([&] { ++done; });
        repository->answer(std::move(list));
        // The completion holds a reference to the local counter, so the helper waits for it to run
        // before returning.
        sdk::test::runMainQueueUntil([&] { return done == 1; });
    }
};
}  // namespace

// A shortcut whose icon the set lacks ends the row there; a second load replaces the tiles, so
// the home's later loads (the fetched menu after the kept one, a retry) show one set.
TEST_F(HomeStripTest, AnUnknownIconEndsTheRowAndASecondLoadReplacesTheTiles) {
    EXPECT_EQ(view->accessibilityIdentifier, "shortcutsView");
    view->startLoading();
    loadAnswering({service("a", "fa"), service("b", "fb", "no-such-icon"), service("c", "fc")});
    // c has the same drawable icon as a and still gets no tile, so the row stops at b and does not
    // merely skip it.
    EXPECT_EQ(tiles(), std::vector<std::string>{"shortcutView-fa"});
    EXPECT_FALSE(view->activityIndicator()->isAnimating());
    loadAnswering({service("a", "fa"), service("c", "fc")});
    EXPECT_EQ(tiles(), (std::vector<std::string>{"shortcutView-fa", "shortcutView-fc"}));
    // With the unknown icon first, no tile is built, but the two earlier tiles still go and the
    // indicator still stops. The completion runs too, or the helper would not return.
    loadAnswering({service("b", "fb", "no-such-icon"), service("a", "fa")});
    EXPECT_TRUE(tiles().empty());
    EXPECT_FALSE(view->activityIndicator()->isAnimating());
    loadAnswering({service("a", "fa")});
    EXPECT_EQ(tiles(), std::vector<std::string>{"shortcutView-fa"});
}

TEST_F(HomeStripTest, TapsReportBothIdentifiersAndBadgesFindTheirTile) {
    std::vector<std::vector<std::string>> taps;
    loadAnswering({});  // nothing allowed: the built-in list
    // The four tiles are the GV list for Peru: newOrder, cycle, magazineDigital and universe.
    EXPECT_EQ(tiles().size(), 4u);
    // Tapped while no action is set, which has to be harmless.
    sdk::finder::tap(view->stackView()->arrangedSubviews()[0]);
    view->configureAction([&](const std::vector<std::string>& idsTapped) { taps.push_back(idsTapped); });
    sdk::finder::tap(view->stackView()->arrangedSubviews()[0]);
    // One entry only: the earlier tap was not kept and replayed once the action was set. The
    // shortcut's id comes first in the pair.
    EXPECT_EQ(taps, (std::vector<std::vector<std::string>>{{"newOrder", ""}}));
    view->configureBadge(3, "");
    // The stack hands out plain views, so the cast is needed to read the badge.
    auto first = std::dynamic_pointer_cast<VizDS::ui::VizShortcut>(view->stackView()->arrangedSubviews()[0]);
    EXPECT_EQ(first->badgeValue(), 3u);
    // An identifier that no tile carries changes nothing, so the second tile still has no badge.
    view->configureBadge(5, "nobody");
    auto second = std::dynamic_pointer_cast<VizDS::ui::VizShortcut>(view->stackView()->arrangedSubviews()[1]);
    EXPECT_FALSE(second->badgeValue());
}

TEST_F(HomeStripTest, UpdatingEmptiesTheRowAndShowsTheIndicatorUntilTheAnswer) {
    loadAnswering({service("a", "fa")});
    // The request stays pending until answer is called, which lets the test look at the state in
    // between: old tile gone, indicator running.
    view->updateShortcuts();
    EXPECT_TRUE(tiles().empty());
    EXPECT_TRUE(view->activityIndicator()->isAnimating());
    repository->answer(std::vector<Shortcut>{service("b", "fb")});
    // updateShortcuts is called without a completion, so the wait watches for the new tile itself.
    sdk::test::runMainQueueUntil([&] { return !tiles().empty(); });
    EXPECT_EQ(tiles(), std::vector<std::string>{"shortcutView-fb"});
}

TEST(HomeBar, ButtonsInReverseOrderWithTheirActionsAndTheBadgeOnTheBell) {
    // Without a home controller there is no bar to fill. Configuring items and a badge must still
    // be accepted, and no bell button appears.
    auto empty = std::make_shared<HomeNavigationController>();
    empty->configureNavigationItems({HomeNavigationItem(HomeItem::notifications, [] {})});
    empty->configureNotificationsBadge(3);
    EXPECT_FALSE(empty->notificationsBarButtonItem());

    auto home = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<HomeNavigationController>(home);
    navigation->loadViewIfNeeded();
    int calendar = 0, bell = 0;
    navigation->configureNavigationItems({HomeNavigationItem(HomeItem::calendar, [&] { ++calendar; }),
                                          HomeNavigationItem(HomeItem::notifications, [&] { ++bell; })});
    // This is a reference to the live list, so its elements are gone once the items are configured
    // again with an empty list below.
    const auto& buttons = home->navigationItem().rightBarButtonItems;
    ASSERT_EQ(buttons.size(), 2u);
    // Calendar was given first and notifications second, so the bell at index 0 shows the
    // reversal. Tapping both then proves that each action moved with its button.
    EXPECT_EQ(buttons[0]->accessibilityIdentifier, "notificationsBarButtonItem");
    buttons[0]->tap();
    buttons[1]->tap();
    EXPECT_EQ(calendar, 1);
    EXPECT_EQ(bell, 1);
    navigation->configureNotificationsBadge(7);
    EXPECT_EQ(navigation->notificationsBarButtonItem()->badgeValue(), 7);
    navigation->configureNavigationItems({});
    EXPECT_TRUE(home->navigationItem().rightBarButtonItems.empty());
    navigation->calendarBarButtonItemHandler();
    EXPECT_EQ(calendar, 2);  // an absent kind keeps its earlier action
    // Raw value 2 belongs to no item kind, so the conversion gives an empty result.
    EXPECT_FALSE(homeItemFromRawValue(2));
}

TEST(HomeBar, AppearingAppliesTheBarLookAndTheLogoOnlyWhereNoTitleViewIsSet) {
    auto home = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<HomeNavigationController>(home);
    navigation->viewWillAppear(false);
    auto look = VizDS::ui::appBarConfiguration(*navigation);
    // Checked before it is dereferenced: the look is present only if appearing has applied it.
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->elevated);
    ASSERT_TRUE(home->navigationItem().titleView);
    EXPECT_EQ(home->navigationItem().titleView->accessibilityIdentifier, std::string(VizDS::ui::horizontalLogoImage));
    // A title view set by the screen itself must survive the next appearance. The comparison is by
    // pointer, so an equal-looking replacement would fail.
    auto own = std::make_shared<sdk::View>();
    home->navigationItem().titleView = own;
    navigation->viewWillAppear(false);
    EXPECT_EQ(home->navigationItem().titleView, own);
    // The lookup also works in the other direction, from the home controller back to the
    // navigation controller that holds it.
    EXPECT_EQ(homeNavigationController(*home), navigation);
}

}  // namespace hovera_strip_test
