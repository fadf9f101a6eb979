// ZVEstimatedProfitRowsTest.cpp — the estimated-profit rows: the calculator switch, the placeholder
// rows in their places (never past the end), the earnings answer or its error marker replacing
// them only while their cycle is on show, the query by country and co-responsible person, and
// the calculator's goals and estimate.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

#include <VizDS/VizDS.h>
#include <sdk/foundation/Locale.h>
#include <sdk/system/Keyboard.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Window.h>

#include "features/indicators/ZVIndicatorsViewController.h"
#include "features/indicators/ZVIndicatorsViewModel.h"
#include "features/indicators/tests/ZVIndicatorsTestUsers.h"

namespace Zadovov::zv_estimated_profit_rows_test {
namespace {

// Parks the callback of fetchKpis, so a test decides when the indicator request ends and with what
// result. Until then the model shows just the rows it can build without the indicators. The other
// two fetches drop their callbacks, so whatever waits for them does not go on.
class SilentKpis final : public GraphQLIndicatorClientProtocol {
public:
    // Unanswered requests in the order they were made; the tests take them from the front.
    std::deque<std::function<void(Result<std::vector<IndicatorQL>>)>> calls;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        calls.push_back(std::move(done));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

// Notes what the queries were given and parks the callbacks of both earnings queries, which a test
// must then call by hand. Goals differ: they are answered inside the call itself, so their effect
// can be checked on the next line.
class FakeEarnings final : public GraphQLUserEarningsClientProtocol {
public:
    // One text per earnings query, made of the query's kind and the user code. Comparing the whole
    // list shows which query ran and for whom, and also that the other one did not run.
    std::vector<std::string> asked;
    std::deque<std::function<void(Result<UserEarnings>)>> earnings;
    std::deque<std::function<void(Result<UserCalculateEarnings>)>> calculated;
    std::vector<std::vector<double>> sentGoals;
    std::vector<int64_t> levels;
    // Unset means that the request gets no answer at all. Set to an empty UserGoals it means an
    // answer that holds no goals, which is a different case for the model.
    std::optional<UserGoals> goals;
    int goalRequests = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGoals(const std::string&, int64_t, std::function<void(Result<UserGoals>)> done) override {
        // Counted before the answer is looked at, so a request that stays unanswered counts too.
        ++goalRequests;
        if (goals) done(Result<UserGoals>::success(*goals));
    }
    void fetchUserEarnings(const std::string& user, const std::vector<double>& g, int64_t,
                           std::function<void(Result<UserEarnings>)> done) override {
        asked.push_back("earnings:" + user);
        sentGoals.push_back(g);
        earnings.push_back(std::move(done));
    }
    void fetchUserCalculateEarnings(const std::string& user, const std::optional<std::vector<Challenge>>&, int64_t, int64_t,
                                    int64_t level, std::function<void(Result<UserCalculateEarnings>)> done) override {
        asked.push_back("calculate:" + user);
        levels.push_back(level);
        calculated.push_back(std::move(done));
    }
};

// Answers within the call, so the look-up of the person adds no waiting of its own: once a test
// has fired the earnings answer, the row can be read straight away.
class FakeUsers final : public zv_indicators_test_users::UserRecords {
public:
    bool fails = false;
    void fetchUser(const std::string& id, std::optional<int64_t>, std::function<void(Result<User>)> done) override {
        // Leaves at once, so the callback runs a single time, with the error and not with a
        // success after it.
        if (fails) return done(Result<User>::error("down"));
        User user;
        user.id = id;
        done(Result<User>::success(user));
    }
};

// A view model wired to the three fakes. The code 2002 goes in three times, as the model's text
// code, as its user and as the stored code, so the queries of the tests are made for the user's
// own number unless a co-responsible person is set.
struct Fixture {
    std::shared_ptr<SilentKpis> kpis = std::make_shared<SilentKpis>();
    std::shared_ptr<FakeEarnings> earnings = std::make_shared<FakeEarnings>();
    std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>();
    std::shared_ptr<ZVIndicatorsViewModel> model;
    // The defaults give the plain case: an empty status counts as enabled, and cycle 0 lies before
    // the cycles used here, so the estimated profit has already started.
    explicit Fixture(std::string status = "", std::int64_t fromCycle = 0) {
        model = std::make_shared<ZVIndicatorsViewModel>(kpis, ZVIndicatorsCommercialSource{}, "2002", std::nullopt, false);
        ZVUser user(2002);
        model->user = user;
        ZVIndicatorsEarningsRules rules;
        rules.calculatorStatus = std::move(status);
        rules.showGananciaFromCycle = fromCycle;
        rules.earnings = earnings;
        rules.users = users;
        rules.storedUserCode = 2002;
        // The rules are filled first and handed over whole. A test that needs others takes a copy,
        // changes it and assigns it back before it loads a cycle.
        model->earningsRules = rules;
    }
    // Reduces the rows to their kinds, in order, so one comparison covers which rows exist, where
    // they stand and that there are no more.
    std::vector<IndicatorCellType::Kind> kinds() const {
        std::vector<IndicatorCellType::Kind> out;
        for (const auto& row : model->listCell()) out.push_back(row.kind);
        return out;
    }
    // Ends the oldest open indicator request with one indicator per id. A load must have come
    // first, because front() on an empty queue is undefined.
    void answerKpis(std::vector<std::string> ids) {
        std::vector<IndicatorQL> list;
        for (auto& id : ids) {
            IndicatorQL i;
            i.id = id;
            list.push_back(i);
        }
        auto done = std::move(kpis->calls.front());
        // The slot is removed before the callback runs, so if the model asks again while it
        // handles the answer, the queue holds just the requests that are still open.
        kpis->calls.pop_front();
        done(Result<std::vector<IndicatorQL>>::success(list));
    }
};

using K = IndicatorCellType::Kind;

TEST(ZVEstimatedProfitRows, TheSwitchChoosesTheRows) {
    {
        Fixture f("maintenance");
        f.model->loadIndicators(202405);
        // The indicator request has not been answered here, so the row comes from the switch
        // alone.
        EXPECT_EQ(f.kinds(), std::vector<K>{K::underMaintenance});
        EXPECT_TRUE(f.earnings->asked.empty());
        EXPECT_EQ(f.model->cellIdentifier(0), "ZVUnderMaintenanceTableViewCell");
    }
    {
        Fixture f("disabled");
        f.model->loadIndicators(202405);
        EXPECT_TRUE(f.kinds().empty());
        EXPECT_TRUE(f.earnings->asked.empty());
    }
    {
        Fixture f;  // absent: enabled
        // The true marks the cycle as the user's own current one and so brings the
        // calculateEstimate row. Loading the same cycle with false leaves estimateProfit alone.
        f.model->loadIndicators(202405, true);
        EXPECT_EQ(f.kinds(), (std::vector<K>{K::estimateProfit, K::calculateEstimate}));
        f.answerKpis({"a", "b"});
        // The indicators are added after the two rows and do not replace them: two rows plus two
        // answers make four.
        EXPECT_EQ(f.kinds(), (std::vector<K>{K::estimateProfit, K::calculateEstimate, K::indicator, K::indicator}));
    }
}

TEST(ZVEstimatedProfitRows, ThePlaceholdersGoWhereTheyFitAndAnotherCycleHasNoCalculator) {
    {
        // The start 202406 is later than the loaded 202405, so the estimateProfit row is left out.
        // The calculator's row does not depend on that start and stays, now as the first row.
        Fixture f("", 202406);  // the estimated profit starts later
        f.model->loadIndicators(202405, true);
        EXPECT_EQ(f.kinds(), std::vector<K>{K::calculateEstimate});
    }
    {
        Fixture f;
        f.model->loadIndicators(202404);
        EXPECT_EQ(f.kinds(), std::vector<K>{K::estimateProfit});
    }
    {
        // A cycle of a list with the user's own number is not her own current cycle.
        Fixture f;
        f.model->loadIndicators(202405, false);
        EXPECT_EQ(f.kinds(), std::vector<K>{K::estimateProfit});
    }
}

TEST(ZVEstimatedProfitRows, TheEarningsReplaceThePlaceholdersAndAFailureShowsTheMarker) {
    {
        Fixture f;
        f.model->loadIndicators(202405);
        // An ASSERT, because the next steps take the front of the earnings queue, which must not
        // be empty.
        ASSERT_EQ(f.earnings->asked, std::vector<std::string>{"earnings:2002"});
        UserEarnings answer;
        answer.earnings = 1234.56;
        f.earnings->earnings.front()(Result<UserEarnings>::success(answer));
        EXPECT_EQ(f.model->listCell()[0].estimateProfit->value, earningsCurrencyText(1234.56));
        EXPECT_EQ(f.model->listCell()[0].estimateProfit->ids.userID, "2002");
        // Turns true with the answer; the other cases show it staying false after an error or a
        // late answer.
        EXPECT_TRUE(f.model->loadedEarningsIndicators());
    }
    {
        // The person's look-up fails: the amount that came is shown all the same, never $0.
        Fixture f;
        f.users->fails = true;
        f.model->loadIndicators(202405);
        UserEarnings answer;
        answer.earnings = 1234.56;
        f.earnings->earnings.front()(Result<UserEarnings>::success(answer));
        EXPECT_EQ(f.model->listCell()[0].estimateProfit->value, earningsCurrencyText(1234.56));
    }
    {
        Fixture f;
        std::vector<std::string> events;
        // A list rather than a flag, so the comparison at the end also proves that the two
        // failures together, first the earnings and then the indicators, give one report and not
        // two.
        f.model->onIndicatorsFailure = [&] { events.push_back("failure"); };
        f.model->loadIndicators(202405);
        f.earnings->earnings.front()(Result<UserEarnings>::error("down"));
        // The row itself stays in place after the error; just its value changes to the marker.
        EXPECT_EQ(f.model->listCell()[0].estimateProfit->value, std::string(kZVEarningsErrorMarker));
        EXPECT_FALSE(f.model->loadedEarningsIndicators());
        // Without earnings a failure of the key indicators is reported.
        auto done = std::move(f.kpis->calls.front());
        done(Result<std::vector<IndicatorQL>>::error("down"));
        EXPECT_EQ(events, std::vector<std::string>{"failure"});
    }
}

TEST(ZVEstimatedProfitRows, ALateAnswerChangesNothing) {
    Fixture f;
    f.model->loadIndicators(202405);
    // Takes the callback of 202405 out before the next load. Its emptied slot stays at the front
    // of the queue, ahead of the one 202404 adds, so front() must not be called again in this
    // test.
    auto late = std::move(f.earnings->earnings.front());
    f.model->loadIndicators(202404);
    UserEarnings answer;
    answer.earnings = 99;
    late(Result<UserEarnings>::success(answer));
    ASSERT_FALSE(f.model->listCell().empty());
    // The row on show belongs to 202404, whose own query is still open, hence the 0 of the
    // placeholder. A 99 here would be the amount of 202405 under the wrong cycle.
    EXPECT_EQ(f.model->listCell()[0].estimateProfit->value, earningsCurrencyText(0));
    EXPECT_FALSE(f.model->loadedEarningsIndicators());
}

TEST(ZVEstimatedProfitRows, TheCalculatedEarningsQueryWithTheCoResponsiblePerson) {
    Fixture f;
    auto rules = *f.model->earningsRules;
    rules.calculateEarningsQuery = true;
    ZVCoResponsible co;
    // Differs from the fixture's 2002 on purpose of the check: "calculate:5" can come from the
    // co-responsible person alone.
    co.personCode = 5;
    rules.coUser = co;
    f.model->earningsRules = rules;
    f.model->loadIndicators(202405);
    EXPECT_EQ(f.earnings->asked, std::vector<std::string>{"calculate:5"});
    // Neither the fixture nor this test sets a level, so the 3 is what the model sends by itself
    // in this setup.
    EXPECT_EQ(f.earnings->levels, std::vector<int64_t>{3});
    // The text for 0 is the same before and after this answer. The loaded flag is what tells an
    // answer without an amount from a placeholder that is still waiting.
    UserCalculateEarnings answer;  // no earnings: the amount 0, the earnings present
    f.earnings->calculated.front()(Result<UserCalculateEarnings>::success(answer));
    EXPECT_TRUE(f.model->loadedEarningsIndicators());
    EXPECT_EQ(f.model->listCell()[0].estimateProfit->value, earningsCurrencyText(0));
}

TEST(ZVCalculateEstimatedProfit, GoalsAreAskedAtEveryDisplayAndAppendedAndOnlyNumbersAreSent) {
    auto earnings = std::make_shared<FakeEarnings>();
    earnings->goals = UserGoals{{Goal{"1", 3}, Goal{"2", 1234}}};
    ZVUser user(2002);
    auto model = std::make_shared<ZVCalculateEstimatedProfitCellViewModel>(user, 202405, 202405, earnings);
    int reports = 0;
    std::vector<std::size_t> seen;  // how many goals the list holds at each report
    model->onDataGoalsDidLoad = [&] {
        ++reports;
        // Noting the size at each report proves that a goal is in the list before it is reported,
        // one at a time: 1, 2, 3, 4. Adding both goals of an answer first would give 2, 2, 4, 4.
        seen.push_back(model->valueGoals.size());
    };
    model->fetchUserGoals();
    model->fetchUserGoals();  // a second display asks again
    EXPECT_EQ(earnings->goalRequests, 2);
    EXPECT_EQ(model->valueGoals, (std::vector<std::int64_t>{3, 1234, 3, 1234}));  // appended, the first two shown
    EXPECT_EQ(reports, 4);  // once a goal of each answer
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3, 4}));
    // An answer with an empty list: the request is counted, yet there is no goal to report.
    earnings->goals = UserGoals{};
    model->fetchUserGoals();
    EXPECT_EQ(earnings->goalRequests, 3);
    EXPECT_EQ(reports, 4);  // an answer without goals tells nothing
    EXPECT_EQ(model->valueGoals.size(), 4u);
    earnings->goals.reset();  // no answer yet: nothing changes
    model->fetchUserGoals();
    EXPECT_EQ(model->valueGoals.size(), 4u);
    EXPECT_FALSE(model->calculateEarnings("1,5", "2", "3"));
    EXPECT_FALSE(model->calculateEarnings("", "2", "3"));
    // All three texts must be numbers for the call to return true. The single entry in sentGoals
    // below shows that the two refused calls sent nothing, not even the figures that could be
    // read.
    EXPECT_TRUE(model->calculateEarnings("10", "1500.5", "200"));
    ASSERT_EQ(earnings->sentGoals.size(), 1u);
    EXPECT_EQ(earnings->sentGoals[0], (std::vector<double>{10, 1500.5, 200}));
    bool stopped = false;
    // Can be set after the calculation was started, because the fake holds the answer back until
    // the next line.
    model->stopEstimatedProfit = [&] { stopped = true; };
    earnings->earnings.front()(Result<UserEarnings>::error("down"));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(model->estimatedProfitValue, std::string(kZVEarningsErrorMarker));
}

// The texts are read in the locale-independent form, whatever the phone's region: the point is
// the decimal mark, a comma makes no number ("1,5" sends nothing).
TEST(ZVCalculateEstimatedProfit, TheTextsReadThePointOnly) {
    // One text read under one region. An empty value means no number at all, so reading the first
    // part of "1500,5" as 1500 counts as a failure.
    struct Case {
        const char* locale;
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"es_CO", "1500,5", std::nullopt}, {"es_CO", "1500.5", 1500.5}, {"es_CO", "1,500,5", std::nullopt},
        {"es_CO", "1.500,5", std::nullopt}, {"en_US_POSIX", "1,5", std::nullopt}, {"es_MX", "12.25", 12.25},
        {"es_AR", "7", 7}, {"es_AR", ",", std::nullopt}, {"es_AR", "1,5", std::nullopt}, {"es_AR", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // The locale is shared by the whole process, so it is set anew for each case and must be
        // put back after the loop.
        sdk::Locale::setCurrent(sdk::Locale(c.locale));
        // The message names both locale and text, since "1,5" occurs under more than one locale.
        EXPECT_EQ(plainNumber(c.text), c.value) << c.locale << " " << c.text;
    }
    // Clears the override for the tests that follow. A failed EXPECT does not leave the test, so
    // this line is reached even then.
    sdk::Locale::setCurrent(std::nullopt);
}

// The calculator's figures are typed on a pad without a return key: while one is typed the table
// keeps the pad's room under its rows and shows the calculator's button above the keys, a tiny
// step over them; once the pad goes, so does its room.
TEST(ZVCalculateEstimatedProfit, TheCalculatorsButtonStandsAboveThePadWhileAFigureIsTyped) {
    Fixture f;
    // The goals request is answered with no goals, so the calculator's row starts without any from
    // the service.
    f.earnings->goals = UserGoals{};
    auto screen = std::make_shared<ZVIndicatorsViewController>();
    // The screen gets its model before it enters the window, so the first layout already works
    // with it.
    screen->baseViewModel = f.model;
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    // The true is needed here: without it there is no calculator row and the look-up of the field
    // and button below would find nothing.
    f.model->loadIndicators(202405, true);
    f.answerKpis({"a", "b", "c", "d"});
    // Work posted to the main queue has to run before the second layout pass, which lays out the
    // new rows; then the field and the button can be found.
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto table = screen->tableView();
    ASSERT_TRUE(table);
    auto field = std::dynamic_pointer_cast<sdk::TextField>(sdk::finder::findByIdentifier(table, "indicators.calculator.input.0"));
    auto button = sdk::finder::findByIdentifier(table, "indicators.calculator.calculate");
    ASSERT_TRUE(field && button);
    // The table, field and button have different parents. Their frames are brought into one space
    // so they can be compared with each other and with the keyboard's frame.
    auto onScreen = [](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), nullptr); };

    // Keys as tall as a pad with a bar over it, which would cover the button where it rests.
    const double keysHeight = 450;
    const double resting = onScreen(button).maxY();
    // Makes sure the keys would cover the button at rest. With a table ending at 844 the keys
    // begin at 394, and the button's lower edge must lie below that; otherwise the checks could
    // pass without any scrolling.
    ASSERT_GT(resting, onScreen(table).maxY() - keysHeight);
    ASSERT_TRUE(field->becomeFirstResponder());
    sdk::Keyboard::shared().show(keysHeight);
    window->layoutIfNeeded();
    const double keysTop = sdk::Keyboard::shared().frame().minY();
    // The room is the part of the table that the keys cover, not their whole height. A table
    // ending at 810 with keys from 394 gets 416, not 450.
    EXPECT_EQ(table->contentInset.bottom, onScreen(table).maxY() - keysTop);
    EXPECT_NEAR(onScreen(button).maxY(), keysTop - VizDS::VizSpacing::tiny, 0.5);
    // Together with the two lines around it this fixes the order from top to bottom: table edge,
    // field, button, keys. Lifting the button must not push the field being typed in out of sight.
    EXPECT_LE(onScreen(field).maxY(), onScreen(button).minY());
    EXPECT_GE(onScreen(field).minY(), onScreen(table).minY());

    sdk::Keyboard::shared().hide();
    window->layoutIfNeeded();
    EXPECT_EQ(table->contentInset.bottom, 0);
    // The table stays where it was scrolled, within its rows.
    EXPECT_LE(table->contentOffset().y, std::max(0.0, table->contentSize().height - table->bounds().height()));
}

}  // namespace
}  // namespace Zadovov::zv_estimated_profit_rows_test
