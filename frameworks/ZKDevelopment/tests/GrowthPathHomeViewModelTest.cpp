// GrowthPathHomeViewModelTest.cpp — the home's requests joined by counting answers: every order of
// successes and failures, and loads that count afresh.
#include <gtest/gtest.h>

#include <ZKDevelopment/GrowthPathHomeViewModel.h>

namespace ZKDevelopment::growth_path_home_view_model_test {
namespace {

// Checks how the view model joins one or two requests into a single update of the screen. The
// fakes hold the completions, Harness answers them by index in whatever order a test wants, and
// Screen records what it is told. Every answer raises one counter, failures included; a failure is
// reported at once, while a success shows the data if a growth record is stored and the counter
// has reached its threshold.
struct FakeGrowth final : UserGrowthServiceContract {
    std::vector<GrowthCompletion<UserGrowth>> calls;
    void getUserGrowth(GrowthCompletion<UserGrowth> c) override { calls.push_back(std::move(c)); }
};
struct FakePoints final : LevelPointDetailsServiceContract {
    std::vector<GrowthCompletion<LevelPointDetails>> calls;
    void getLevelPointsDetails(GrowthCompletion<LevelPointDetails> c) override { calls.push_back(std::move(c)); }
};
struct Screen final : GrowthPathItemViewControllerDisplay {
    // Keeps the order of the calls, so a test can tell an error followed by data from data alone.
    std::vector<std::string> events;
    std::vector<UserGrowth> shown;
    void displayConsultantData(const UserGrowth& g) override {
        events.push_back("data");
        shown.push_back(g);
    }
    void displayError() override { events.push_back("error"); }
};

UserGrowth growth(std::string id) {
    UserGrowth g;
    g.id = std::move(id);
    g.currentRank = ConsultantLevel::gold;
    return g;
}
// Four different numbers, so a value put under the wrong brand or channel would break the
// comparison.
const LevelPointDetails kPoints{PointDetails{1, 2}, PointDetails{3, 4}};
const sdk::Failure<GraphQLRequestError> kFail{GraphQLRequestError::missingData()};

// Owns the screen and the view model side by side, so a test can let go of the screen while the
// view model lives on.
struct Harness {
    std::shared_ptr<FakeGrowth> g = std::make_shared<FakeGrowth>();
    std::shared_ptr<FakePoints> p = std::make_shared<FakePoints>();
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::shared_ptr<GrowthPathHomeViewModel> vm;
    explicit Harness(bool byBrand) {
        vm = std::make_shared<GrowthPathHomeViewModel>(g, p, byBrand, true);
        vm->viewController = screen;
    }
    // The record's id carries the index of the request, so "g1" proves that the second answer was
    // shown. at() throws if that request was never made.
    void growthOk(std::size_t i = 0) { g->calls.at(i)(growth("g" + std::to_string(i))); }
    void growthFails(std::size_t i = 0) { g->calls.at(i)(kFail); }
    void pointsOk(std::size_t i = 0) { p->calls.at(i)(kPoints); }
    void pointsFail(std::size_t i = 0) { p->calls.at(i)(kFail); }
};

TEST(GrowthPathHomeViewModel, StartsIdleWithTheThresholdOfItsSwitch) {
    // Making the view model sends nothing; requests start with load(). The threshold is already
    // set by the switch: 1 for the growth alone, 2 with the points.
    Harness off(false), on(true);
    EXPECT_EQ(off.vm->maximumRequests, 1);
    EXPECT_EQ(on.vm->maximumRequests, 2);
    EXPECT_TRUE(off.g->calls.empty());
    EXPECT_TRUE(on.p->calls.empty());
    EXPECT_TRUE(on.vm->displayEcommerCards);
}

TEST(GrowthPathHomeViewModel, JoinsTheAnswersInEveryOrder) {
    struct Case {
        const char* name;
        bool byBrand;
        std::vector<std::string> steps;  // "g+", "g-", "p+", "p-"
        std::vector<std::string> events;
        // Whether the last record shown carries the points by brand; it is checked only when a
        // record was shown at all.
        bool withPoints;
    };
    const Case kCases[] = {
        {"off, growth ok", false, {"g+"}, {"data"}, false},
        {"off, growth fails", false, {"g-"}, {"error"}, false},
        {"on, growth then points", true, {"g+", "p+"}, {"data"}, true},
        {"on, points then growth", true, {"p+", "g+"}, {"data"}, true},
        {"on, growth fails first", true, {"g-", "p+"}, {"error"}, false},
        {"on, growth fails last", true, {"p+", "g-"}, {"error"}, false},
        {"on, points fail after growth", true, {"g+", "p-"}, {"error"}, false},
        {"on, points fail before growth", true, {"p-", "g+"}, {"error", "data"}, false},
        {"on, both fail", true, {"g-", "p-"}, {"error", "error"}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh view model for each case, since the counter carries on from one load to the
        // next.
        Harness h(c.byBrand);
        h.vm->load();
        ASSERT_EQ(h.p->calls.size(), c.byBrand ? 1u : 0u);
        for (const auto& s : c.steps) {
            if (s == "g+") h.growthOk();
            if (s == "g-") h.growthFails();
            if (s == "p+") h.pointsOk();
            if (s == "p-") h.pointsFail();
        }
        // Points failing first give "error" and then "data", because the failure has already
        // raised the counter to 1 and the growth makes it 2. In the opposite order the failure
        // comes last and only the error is told.
        EXPECT_EQ(h.screen->events, c.events);
        if (!h.screen->shown.empty()) {
            EXPECT_EQ(h.screen->shown.back().levelPointDetails.has_value(), c.withPoints);
        }
    }
}

// The counter is never reset: a retry of the growth request alone joins as soon as it succeeds,
// with the points by brand that are stored.
TEST(GrowthPathHomeViewModel, ARetryOfTheGrowthAloneJoinsAtOnce) {
    Harness h(true);
    h.vm->load();
    h.growthFails(0);
    h.pointsOk(0);
    EXPECT_EQ(h.screen->events, (std::vector<std::string>{"error"}));

    // Asks for the growth only. The counter stands at 2 from one failure and one success, and
    // starting the request does not change it.
    h.vm->getGrowthData();
    EXPECT_EQ(h.vm->completedRequests, 2);
    EXPECT_EQ(h.vm->maximumRequests, 2);
    h.growthOk(1);
    ASSERT_EQ(h.screen->events, (std::vector<std::string>{"error", "data"}));
    // The count is now 3, above the threshold of 2, so the join has to test for "at least" and not
    // for equality.
    EXPECT_EQ(h.vm->completedRequests, 3);
    EXPECT_EQ(h.screen->shown.back().id, "g1");
    EXPECT_EQ(h.screen->shown.back().levelPointDetails, kPoints);
}

// Every answer counts, an earlier load's as well: the first one to come is shown.
TEST(GrowthPathHomeViewModel, EveryAnswerCountsAnEarlierLoadsToo) {
    Harness h(false);
    h.vm->load();
    // A second load neither cancels the first nor resets the counter, so both completions stay
    // valid and each one updates the screen.
    h.vm->load();
    h.growthOk(0);
    EXPECT_EQ(h.screen->events, (std::vector<std::string>{"data"}));
    EXPECT_EQ(h.vm->completedRequests, 1);
    h.growthOk(1);
    EXPECT_EQ(h.screen->events, (std::vector<std::string>{"data", "data"}));
    EXPECT_EQ(h.screen->shown.back().id, "g1");
}

TEST(GrowthPathHomeViewModel, AScreenThatIsGoneIsNotTold) {
    Harness h(false);
    h.vm->load();
    // Drops the harness's reference before the answer comes. The record must still be stored, with
    // no screen left to tell.
    h.screen.reset();
    h.growthOk();
    EXPECT_TRUE(h.vm->userGrowth.has_value());
}

}  // namespace
}  // namespace ZKDevelopment::growth_path_home_view_model_test
