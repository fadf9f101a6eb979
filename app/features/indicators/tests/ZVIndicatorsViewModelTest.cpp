// ZVIndicatorsViewModelTest.cpp — the load sequence: every depth of the role in order, the
// commercial summary after the token's answer with its failure reported, and every load ending
// with rows, an empty state or a failure.
#include <gtest/gtest.h>

#include <deque>

#include "features/indicators/ZVIndicatorsViewModel.h"

namespace Zadovov::zv_indicators_view_model_test {
namespace {

// Parks each fetchKpis request instead of answering it, so a test can look at the view model while
// a load is still waiting and then choose the moment and the kind of answer. The requests stay in
// the order they were made, and calls.size() tells how many are still open.
class FakeKpis final : public GraphQLIndicatorClientProtocol {
public:
    struct Call {
        std::string userId, depth;
        int64_t cycle;
        bool hasStructure;
        std::function<void(Result<std::vector<IndicatorQL>>)> done;
    };
    std::deque<Call> calls;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string& userId, const std::string& depth, int64_t cycle, const std::optional<Structure>& s,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        // Of the structure only its presence is kept, which is enough for tests that ask whether a
        // filter was sent. The callback is moved into the queue and runs only when answer or fail
        // takes it out.
        calls.push_back({userId, depth, cycle, s.has_value(), std::move(done)});
    }
    // This method and fetchKpiComposition drop their callback without calling it, so a load that
    // waited for either would never end in these tests.
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
    // Answers the oldest open call.
    void answer(std::vector<std::string> ids) {
        // The call leaves the queue before its callback runs, because the callback may ask for the
        // next depth and push a new call from inside. The queue must not be empty: front() on an
        // empty deque is undefined, so tests check the size first or know that a request is open.
        auto call = std::move(calls.front());
        calls.pop_front();
        std::vector<IndicatorQL> list;
        for (auto& id : ids) {
            IndicatorQL indicator;
            indicator.id = id;
            list.push_back(indicator);
        }
        call.done(Result<std::vector<IndicatorQL>>::success(list));
    }
    // Same order of steps as answer, with an error result in place of a list.
    void fail() {
        auto call = std::move(calls.front());
        calls.pop_front();
        call.done(Result<std::vector<IndicatorQL>>::error("down"));
    }
};

// Writes the view model's callbacks down as one list of words, so a test can compare their order
// as well as their presence. The lambdas capture this, so a bound Probe must stay where it is: a
// copy would not receive the events.
struct Probe {
    std::vector<std::string> events;
    void bind(ZVIndicatorsViewModel& vm) {
        vm.onIndicatorDidLoad = [this] { events.push_back("load"); };
        // The flag becomes part of the word, so the start and the end of progress are two distinct
        // events in the list.
        vm.onProgressStart = [this](bool on) { events.push_back(on ? "progress+" : "progress-"); };
        vm.onIndicatorsFailure = [this] { events.push_back("failure"); };
        vm.onEmpty = [this] { events.push_back("empty"); };
        vm.removeData = [this] { events.push_back("remove"); };
    }
};

// An empty role stands for no stored role. Passing {} as the commercial source leaves its
// functions unset, which the tests use when only the key indicators matter.
std::shared_ptr<ZVIndicatorsViewModel> make(std::shared_ptr<FakeKpis> kpis, ZVIndicatorsCommercialSource commercial,
                                            std::optional<std::string> role, bool mexico) {
    return std::make_shared<ZVIndicatorsViewModel>(kpis, std::move(commercial), "1001", std::move(role), mexico);
}

TEST(ZVIndicatorsViewModel, OutsideMexicoOneFilteredRequestGivesTheRows) {
    auto kpis = std::make_shared<FakeKpis>();
    auto vm = make(kpis, {}, std::nullopt, false);
    Probe probe;
    probe.bind(*vm);
    vm->structure = Structure{};
    vm->loadIndicators(202405);
    // ASSERT leaves the test on a mismatch, so the front() calls below never run on an empty
    // queue.
    ASSERT_EQ(kpis->calls.size(), 1u);
    EXPECT_EQ(kpis->calls.front().userId, "1001");
    EXPECT_EQ(kpis->calls.front().depth, "");
    EXPECT_EQ(kpis->calls.front().cycle, 202405);
    EXPECT_TRUE(kpis->calls.front().hasStructure);
    kpis->answer({"a", "b"});
    EXPECT_EQ(vm->listCell().size(), 2u);
    EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::data);
    // The whole order is fixed here: data is removed before progress starts and again before the
    // new rows are announced, and progress ends last, after "load".
    EXPECT_EQ(probe.events, (std::vector<std::string>{"remove", "progress+", "remove", "load", "progress-"}));
}

// ZKE1 has a single depth, so one answer uses up the sequence and no further request may follow.
// No structure is set on the view model, hence hasStructure is false.
TEST(ZVIndicatorsViewModel, EveryDepthOfTheRoleIsRequestedInOrder) {
    auto kpis = std::make_shared<FakeKpis>();
    auto vm = make(kpis, {}, std::string("ZKE1"), true);
    vm->loadIndicators(5);
    ASSERT_EQ(kpis->calls.size(), 1u);
    EXPECT_EQ(kpis->calls.front().depth, "GrupoDireto");
    EXPECT_FALSE(kpis->calls.front().hasStructure);
    kpis->answer({"g"});
    EXPECT_TRUE(kpis->calls.empty());
    EXPECT_EQ(vm->askedDepths(), (std::vector<std::string>{"GrupoDireto"}));
}

TEST(ZVIndicatorsViewModel, AFailedDepthIsReportedAndTheNextIsStillAsked) {
    auto kpis = std::make_shared<FakeKpis>();
    ZVIndicatorsCommercialSource commercial;
    // A stored token lets the load go straight to the summary, with no requestToken set. The
    // summary answers at once, inside the call, so the first depth is already open when
    // loadIndicators returns.
    commercial.storedToken = [] { return std::string("token"); };
    commercial.fetchIndicators = [](int64_t, auto done) {
        done(std::vector<ZVServiceClient::ZVAnyIndicator>{ZVDolmModelSellerIndicator{}});
    };
    auto vm = make(kpis, commercial, std::string("LNN"), true);
    Probe probe;
    probe.bind(*vm);
    vm->loadIndicators(5);
    ASSERT_EQ(kpis->calls.size(), 1u);
    EXPECT_EQ(kpis->calls.front().depth, "Rede");
    kpis->fail();
    // One call again, but a different one: fail removed "Rede", and its callback queued
    // "GrupoDireto" before returning.
    ASSERT_EQ(kpis->calls.size(), 1u);
    EXPECT_EQ(kpis->calls.front().depth, "GrupoDireto");
    kpis->answer({"g1"});
    EXPECT_EQ(vm->askedDepths(), (std::vector<std::string>{"Rede", "GrupoDireto"}));
    // The multiplier row, then the group indicator; the failed depth is reported.
    ASSERT_EQ(vm->listCell().size(), 2u);
    EXPECT_EQ(vm->listCell()[0].kind, IndicatorCellType::Kind::multiplier);
    EXPECT_EQ(probe.events.back(), "progress-");
    EXPECT_NE(std::find(probe.events.begin(), probe.events.end(), "failure"), probe.events.end());
}

TEST(ZVIndicatorsViewModel, TheSummaryFollowsTheTokensAnswer) {
    auto kpis = std::make_shared<FakeKpis>();
    std::function<void(const std::optional<ZVNetworkError>&)> tokenDone;
    int summaries = 0;
    ZVIndicatorsCommercialSource commercial;
    commercial.storedToken = [] { return std::string(); };
    // The callback is kept instead of called, which holds the load between the token request and
    // its answer. Returning true says that the request has started.
    commercial.requestToken = [&](auto done) { tokenDone = std::move(done); return true; };
    commercial.fetchIndicators = [&](int64_t, auto done) { ++summaries; done(std::nullopt); };
    auto vm = make(kpis, commercial, std::string("LIDER"), true);
    Probe probe;
    probe.bind(*vm);
    vm->loadIndicators(5);
    EXPECT_EQ(summaries, 0);
    EXPECT_TRUE(kpis->calls.empty());
    ASSERT_TRUE(tokenDone);
    // No error means the token arrived. Only now may the summary be asked, and its nullopt answer
    // stands for a failed summary.
    tokenDone(std::nullopt);
    EXPECT_EQ(summaries, 1);
    // The failed summary does not stop the key indicators.
    ASSERT_EQ(kpis->calls.size(), 1u);
    // LIDER leads to two requests, the second queued by the first one's answer. Both come back
    // without rows, and the earlier summary failure makes the outcome failure instead of empty.
    kpis->answer({});
    kpis->answer({});
    EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::failure);
    EXPECT_EQ(probe.events.back(), "progress-");
}

struct TokenCase {
    const char* name;
    bool started;
    bool fails;
};

// A token request that fails is reported and the depths are still asked; one that does not
// start ends the load, reported.
TEST(ZVIndicatorsViewModel, ATokenFailedIsReportedAndTheDepthsStillAskedOneNotStartedEndsTheLoad) {
    for (const TokenCase c : {TokenCase{"not started", false, false}, TokenCase{"failed", true, true}}) {
        SCOPED_TRACE(c.name);
        auto kpis = std::make_shared<FakeKpis>();
        int summaries = 0;
        ZVIndicatorsCommercialSource commercial;
        // When started, the error is delivered before this function returns true, so the view
        // model has to cope with an answer that arrives inside its own request.
        commercial.requestToken = [&](auto done) {
            if (!c.started) return false;
            done(ZVNetworkError{});
            return true;
        };
        // Counts without answering: the summary must not be asked without a token, and a load that
        // did ask would stall here.
        commercial.fetchIndicators = [&](int64_t, auto) { ++summaries; };
        auto vm = make(kpis, commercial, std::string("LNN"), true);
        Probe probe;
        probe.bind(*vm);
        vm->loadIndicators(5);
        EXPECT_EQ(summaries, 0);
        if (!c.started) {
            EXPECT_TRUE(kpis->calls.empty());
            EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::failure);
            EXPECT_EQ(probe.events.back(), "progress-");
            // No depth was asked in this case, so the answers below would read from an empty
            // queue.
            continue;
        }
        // LNN's two depths give one row and none. A single row is enough for the outcome data,
        // although the token failed.
        kpis->answer({"n"});
        kpis->answer({});
        EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::data);
        EXPECT_EQ(vm->askedDepths().size(), 2u);
    }
}

TEST(ZVIndicatorsViewModel, EveryLoadEndsWithDataEmptyOrFailure) {
    {   // no stored role in Mexico
        auto kpis = std::make_shared<FakeKpis>();
        // The role is missing here as in the tests outside Mexico, but with the Mexico flag set
        // the load fails instead of sending one request without a depth.
        auto vm = make(kpis, {}, std::nullopt, true);
        Probe probe;
        probe.bind(*vm);
        vm->loadIndicators(5);
        EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::failure);
        EXPECT_EQ(probe.events.back(), "progress-");
    }
    {   // a role without depths
        auto kpis = std::make_shared<FakeKpis>();
        // With nothing to ask, the load ends inside loadIndicators, and as empty, not as a
        // failure. No Probe is bound, so the load also has to run with its callbacks unset.
        auto vm = make(kpis, {}, std::string("ZK"), true);
        vm->loadIndicators(5);
        EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::empty);
    }
    {   // an empty answer and an error
        auto kpis = std::make_shared<FakeKpis>();
        auto vm = make(kpis, {}, std::nullopt, false);
        vm->loadIndicators(5);
        kpis->answer({});
        EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::empty);
        // The same view model loads again, so the outcome empty left by the first load has to give
        // way to failure.
        vm->loadIndicators(5);
        kpis->fail();
        EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::failure);
    }
}

TEST(ZVIndicatorsViewModel, ASupersededLoadsAnswerIsDropped) {
    auto kpis = std::make_shared<FakeKpis>();
    auto vm = make(kpis, {}, std::nullopt, false);
    vm->loadIndicators(4);
    vm->loadIndicators(5);
    // Both requests are open, and the oldest belongs to cycle 4. Its answer comes after cycle 5
    // was asked for, so its row must not appear; the next answer belongs to cycle 5 and fills the
    // list.
    kpis->answer({"old"});
    EXPECT_TRUE(vm->listCell().empty());
    kpis->answer({"new"});
    ASSERT_EQ(vm->listCell().size(), 1u);
    EXPECT_EQ(vm->listCell()[0].indicator->id, "new");
    EXPECT_EQ(vm->currentCycle(), 5);
}

// Unlike FakeKpis, this answers inside the call, so the cycle check runs through before
// loadIndicators returns. An empty vector is a success without cycles, different from the error
// that an unset numbers gives.
class FakeCycles final : public GraphQLCycleClientProtocol {
public:
    std::optional<std::vector<int64_t>> numbers;  // nothing: an error
    std::vector<std::pair<int64_t, int64_t>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCycles(int64_t initial, int64_t offset,
                     std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> done) override {
        asked.emplace_back(initial, offset);
        if (!numbers) return done(Result<std::vector<ZVCycleNumberRecord>>::error("down"));
        std::vector<ZVCycleNumberRecord> list;
        for (auto n : *numbers) {
            ZVCycleNumberRecord record;
            record.number = n;
            list.push_back(record);
        }
        done(Result<std::vector<ZVCycleNumberRecord>>::success(list));
    }
};

// Also answers inside the call. Two levels of optional give three answers: an error, a calendar
// without days to close, and a calendar with a number.
class FakeCalendar final : public GraphQLCalendarClientProtocol {
public:
    std::optional<std::optional<int64_t>> daysToClose;  // outer nothing: an error
    std::vector<std::pair<int64_t, int64_t>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCalendar(int64_t cycle, int64_t structure, std::function<void(Result<CalendarGraphQL>)> done) override {
        asked.emplace_back(cycle, structure);
        if (!daysToClose) return done(Result<CalendarGraphQL>::error("down"));
        CalendarGraphQL calendar;
        calendar.daysToClose = *daysToClose;
        done(Result<CalendarGraphQL>::success(calendar));
    }
};

// One row of the cycle check: what the two fakes answer, which structure is known, and what must
// follow. refused is narrower than failed: it is true only where the load is turned down through
// onIndicatorsFailureWithMessage with a text.
struct PreviousCase {
    const char* name;
    std::optional<std::vector<int64_t>> cycles;
    std::optional<std::optional<int64_t>> daysToClose;
    std::optional<int64_t> structure;
    bool asksKpis;
    bool refused;
};

// The second listed cycle is the previous one. With 202405 and 202404 listed, -1 days to close or
// no number lets the load go on, while 0 still counts as open and refuses it. With fewer than two
// cycles there is nothing to wait for. An error or a missing structure ends the load as a failure
// without refusal. In the table, std::optional<int64_t>() is a calendar without a number, while
// std::nullopt in that place makes the calendar fail.
TEST(ZVIndicatorsViewModel, MexicosOwnCurrentCycleWaitsForThePreviousOneToClose) {
    const std::vector<PreviousCase> cases = {
        {"previous closed", std::vector<int64_t>{202405, 202404}, std::optional<int64_t>(-1), 77, true, false},
        {"no days to close", std::vector<int64_t>{202405, 202404}, std::optional<int64_t>(), 77, true, false},
        {"previous still open", std::vector<int64_t>{202405, 202404}, std::optional<int64_t>(0), 77, false, true},
        {"one cycle only", std::vector<int64_t>{202405}, std::nullopt, 77, true, false},
        {"empty cycles", std::vector<int64_t>{}, std::nullopt, 77, true, false},
        {"cycles error", std::nullopt, std::nullopt, 77, false, false},
        {"calendar error", std::vector<int64_t>{202405, 202404}, std::nullopt, 77, false, false},
        {"no structure", std::vector<int64_t>{202405, 202404}, std::optional<int64_t>(-1), std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto kpis = std::make_shared<FakeKpis>();
        auto cycles = std::make_shared<FakeCycles>();
        auto calendar = std::make_shared<FakeCalendar>();
        cycles->numbers = c.cycles;
        calendar->daysToClose = c.daysToClose;
        auto vm = make(kpis, {}, std::string("ZKE1"), true);
        // 202405 is the user's own current cycle; the check applies because the load below asks
        // for the same number.
        vm->previousCycleCheck = ZVIndicatorsPreviousCycleCheck{cycles, calendar, 202405, c.structure};
        bool refused = false;
        // Set apart because Probe does not bind this callback. An absent text compares unequal to
        // a string, so a failure reported without text leaves refused false.
        vm->onIndicatorsFailureWithMessage = [&](std::optional<std::string> text) { refused = text == std::string(); };
        Probe probe;
        probe.bind(*vm);
        vm->loadIndicators(202405);
        // The cycles are asked exactly once in every case, even without a structure.
        EXPECT_EQ(cycles->asked, (std::vector<std::pair<int64_t, int64_t>>{{202405, -2}}));
        // The calendar is asked about the previous cycle, not the loaded one: for 202405 and
        // 202404 with structure 77 the pair is {202404, 77}.
        if (c.cycles && c.cycles->size() >= 2 && c.structure) {
            EXPECT_EQ(calendar->asked, (std::vector<std::pair<int64_t, int64_t>>{{202404, *c.structure}}));
        }
        // ZKE1's single depth makes one call the whole run, so the one answer below completes the
        // load.
        EXPECT_EQ(kpis->calls.size(), c.asksKpis ? 1u : 0u);
        EXPECT_EQ(refused, c.refused);
        if (c.asksKpis) {
            kpis->answer({"g"});
            EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::data);
        } else {
            EXPECT_EQ(vm->outcome(), ZVIndicatorsViewModel::Outcome::failure);
        }
        EXPECT_EQ(probe.events.back(), "progress-");
    }
}

// The second argument of loadIndicators decides whether the check may run; left out, it acts as
// true, as the test above shows. Equal cycle numbers alone are therefore not enough to start the
// check.
TEST(ZVIndicatorsViewModel, AListCycleWithTheOwnNumberSkipsTheCheckAndAReloadKeepsHowItWasAsked) {
    auto kpis = std::make_shared<FakeKpis>();
    auto cycles = std::make_shared<FakeCycles>();
    cycles->numbers = std::vector<int64_t>{202405, 202404};
    auto calendar = std::make_shared<FakeCalendar>();
    calendar->daysToClose = std::optional<int64_t>(-1);
    auto vm = make(kpis, {}, std::string("ZKE1"), true);
    vm->previousCycleCheck = ZVIndicatorsPreviousCycleCheck{cycles, calendar, 202405, 77};
    vm->loadIndicators(202405, false);
    EXPECT_TRUE(cycles->asked.empty());
    EXPECT_EQ(kpis->calls.size(), 1u);
    // reload repeats the last load with its flag: after false the cycles stay unasked, and after
    // true each reload checks again, which takes the count from 1 to 2.
    vm->reload();
    EXPECT_TRUE(cycles->asked.empty());
    vm->loadIndicators(202405, true);
    EXPECT_EQ(cycles->asked.size(), 1u);
    vm->reload();
    EXPECT_EQ(cycles->asked.size(), 2u);
}

TEST(ZVIndicatorsViewModel, AnotherCycleOfMexicoSkipsThePreviousCycleCheck) {
    auto kpis = std::make_shared<FakeKpis>();
    auto cycles = std::make_shared<FakeCycles>();
    auto vm = make(kpis, {}, std::string("ZKE1"), true);
    // Both fakes are left at their error answers, so a check that ran by mistake would end the
    // load before the key indicators were asked. 202404 differs from the own cycle 202405, so the
    // request goes out directly.
    vm->previousCycleCheck = ZVIndicatorsPreviousCycleCheck{cycles, std::make_shared<FakeCalendar>(), 202405, 77};
    vm->loadIndicators(202404);
    EXPECT_TRUE(cycles->asked.empty());
    EXPECT_EQ(kpis->calls.size(), 1u);
}

}  // namespace
}  // namespace Zadovov::zv_indicators_view_model_test
