// EarningsAnswersTest.cpp — the earnings simulator over real HTTP with the bundled fixtures: the
// estimate follows the figures asked, and without figures it is the consultant's own.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

#include "FixtureDays.h"
#include "StartedBackend.h"

namespace earnings_answers_test {
namespace {

using Json = nlohmann::json;

using EarningsAnswersTest = LocalBackendTest::BundledBackendTest;

Json challenges(std::initializer_list<std::pair<int, Json>> values) {
    Json list = Json::array();
    for (const auto& [code, value] : values) list.push_back({{"code", code}, {"value", value}});
    return list;
}

// Rosa (7007) of the running cycle, as her indicators tell her: 5 active consultants, S/ 10,381.95
// of her group's sales, 100 % activity and 2 incorporations; her rates are 5 % below ten active
// consultants and 6 % from ten, an active consultant adds S/ 20, a point of activity S/ 2 and an
// incorporation S/ 5.
TEST_F(EarningsAnswersTest, TheRemunerationEstimateFollowsTheChallengesAsked) {
    const Json base = {{"userId", "7007"}, {"cycle", LocalBackend::servedCycle()}, {"structureCode", 1}, {"structureLevel", 1}};
    const auto own = ask("7007", "GetUserCalculateEarnings", base, "userCalculateEarnings");
    ASSERT_TRUE(own.is_object());
    EXPECT_DOUBLE_EQ(own.value("earnings", 0.0), 10381.95 * 0.05 + 5 * 20);
    const Json figures = Json::array({5.0, 10381.95, 100.0, 2.0});
    ASSERT_EQ(own["challenges"].size(), figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(own["challenges"][i].value("code", 0), static_cast<int>(i + 1));
        EXPECT_EQ(own["challenges"][i]["value"], figures[i]) << i;
    }
    struct Case {
        const char* what;
        Json challenges;
        double earnings;
        std::vector<Json> values;  // the answer's challenge values, in the asked order
    };
    const Case cases[] = {
        {"her own figures", challenges({{1, 5}, {2, 10381.95}, {3, 100}, {4, 2}}), 10381.95 * 0.05 + 5 * 20, {5.0, 10381.95, 100.0, 2.0}},
        {"two figures typed, two left empty", challenges({{1, 20}, {2, 55000}, {3, nullptr}, {4, nullptr}}), 55000 * 0.06 + 20 * 20,
         {20.0, 55000.0, 100.0, 2.0}},
        {"other figures", challenges({{1, 10}, {2, 4000}, {3, 90}, {4, 8}}), 4000 * 0.06 + 10 * 20 - 10 * 2 + 6 * 5, {10.0, 4000.0, 90.0, 8.0}},
        {"every figure nothing", challenges({{1, 0}, {2, 0}, {3, 0}, {4, 0}}), 0.0, {0.0, 0.0, 0.0, 0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json variables = base;
        variables["challenges"] = c.challenges;
        const auto answer = ask("7007", "GetUserCalculateEarnings", variables, "userCalculateEarnings");
        ASSERT_TRUE(answer.is_object());
        EXPECT_DOUBLE_EQ(answer.value("earnings", -1.0), c.earnings);
        ASSERT_EQ(answer["challenges"].size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(answer["challenges"][i]["value"], c.values[i]) << i;
        EXPECT_EQ(answer.value("cacheId", std::string()), "7007");
    }
    // A cycle she has no indicators of earns nothing, and none of her figures is told of it.
    Json earlier = base;
    earlier["cycle"] = LocalBackend::servedCycle(-2);
    const auto none = ask("7007", "GetUserCalculateEarnings", earlier, "userCalculateEarnings");
    ASSERT_TRUE(none.is_object());
    EXPECT_DOUBLE_EQ(none.value("earnings", -1.0), 0.0);
    for (const auto& told : none["challenges"]) EXPECT_TRUE(told["value"].is_null()) << told.dump();
}

// Lucía (2002): her rates are 5 % below ten active consultants and 6 % from ten, and an active
// consultant adds $ 1000; in the running cycle her group sold $ 202.806,79 with 7 of them active.
TEST_F(EarningsAnswersTest, TheCalculatorsEstimateFollowsItsThreeFigures) {
    struct Case {
        Json goals;
        double earnings;
    };
    // The billing less the balance at her rate, and 1000 a consultant.
    const Case cases[] = {{Json::array({10, 1500.5, 200}), 10000 + 1300.5 * 0.06},
                          {Json::array({9, 1500.5, 200}), 9000 + 1300.5 * 0.05},
                          {Json::array({20, 100000, 0}), 20000 + 100000 * 0.06},
                          {Json::array({0, 100, 500}), 0}};
    const int running = LocalBackend::servedCycle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goals.dump());
        const auto answer = ask("2002", "GetUserEarnings", {{"userId", "2002"}, {"goals", c.goals}, {"cycle", running}}, "userEarnings");
        ASSERT_TRUE(answer.is_object());
        EXPECT_DOUBLE_EQ(answer.value("earnings", -1.0), c.earnings);
        EXPECT_DOUBLE_EQ(answer.value("percentage1", 0.0), 0.05);
        EXPECT_DOUBLE_EQ(answer.value("percentage2", 0.0), 0.06);
    }
    // Without figures, her own estimate of the cycle: nothing of a cycle she has no indicators of.
    const auto own = ask("2002", "GetUserEarnings", {{"userId", "2002"}, {"goals", Json::array()}, {"cycle", running}}, "userEarnings");
    ASSERT_TRUE(own.is_object());
    EXPECT_DOUBLE_EQ(own.value("earnings", 0.0), 202806.79 * 0.05 + 7 * 1000);
    const auto earlier =
        ask("2002", "GetUserEarnings", {{"userId", "2002"}, {"goals", Json::array()}, {"cycle", LocalBackend::servedCycle(-2)}}, "userEarnings");
    ASSERT_TRUE(earlier.is_object());
    EXPECT_DOUBLE_EQ(earlier.value("earnings", -1.0), 0.0);
}

// What an active consultant adds is in her own currency: a thousand Argentine pesos, two hundred
// Mexican pesos, twenty soles.
TEST_F(EarningsAnswersTest, AnActiveConsultantAddsAnAmountOfHerOwnCurrency) {
    const std::pair<const char*, double> worth[] = {{"2002", 1000}, {"6006", 200}, {"7007", 20}};
    for (const auto& [code, amount] : worth) {
        SCOPED_TRACE(code);
        const auto answer = ask(code, "GetUserEarnings", {{"userId", code}, {"goals", Json::array({1, 0, 0})}, {"cycle", LocalBackend::servedCycle()}},
                                "userEarnings");
        ASSERT_TRUE(answer.is_object());
        EXPECT_DOUBLE_EQ(answer.value("earnings", -1.0), amount);
    }
}

// The calculator's goals: the active group her growth asks of her, then her sales' goal of the
// cycle; a cycle she has no indicators of has no sales goal.
TEST_F(EarningsAnswersTest, TheCalculatorsGoalsAreHerActiveGroupAndHerSalesGoal) {
    struct Case {
        const char* code;
        int offset;
        std::vector<std::int64_t> goals;
    };
    const Case cases[] = {{"7007", 0, {10, 10000}}, {"2002", 0, {10, 250000}}, {"2002", -1, {10, 250000}}, {"2002", -2, {10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.offset));
        const auto answer = ask(c.code, "GetUserGoals", {{"userId", c.code}, {"cycle", LocalBackend::servedCycle(c.offset)}}, "userEarnings");
        ASSERT_TRUE(answer.is_object());
        std::vector<std::int64_t> told;
        for (const auto& goal : answer.value("goals", Json::array())) told.push_back(goal.value("value", std::int64_t{-1}));
        EXPECT_EQ(told, c.goals);
    }
}

// The simulator answers for the level, points and catalogue value she typed: the value at the
// level's commission is her earnings, the rest what she pays; each country's codes of a level
// give the same commission.
TEST_F(EarningsAnswersTest, TheSimulatedOrderFollowsTheLevelAndValueAsked) {
    struct Case {
        const char* consultant;
        Json color;
        Json points, consumerPrice;
        std::int64_t resellerPrice, earnings;
    };
    const Case cases[] = {
        {"6006", "D", 300, 42500, 28900, 13600},          // platinum, 32%
        {"6006", "C", 80, 99000, 69300, 29700},           // gold, 30%
        {"6006", "A", 0, 0, 0, 0},                        // nothing typed
        {"7007", "F", 150, 12990, 8054, 4936},            // diamond, 38%, rounded to a whole unit
        {"1001", "B-Bronze", 10, 1000, 730, 270},         // Argentina's silver, 27%
        {"3003", "zafiro", 10, 20000, 13000, 7000},       // Chile's sapphire, 35%
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.consultant) + " " + c.color.dump() + " " + c.consumerPrice.dump());
        const auto answer = ask(c.consultant, "GetSimulateOrder",
                                {{"points", c.points}, {"consumerPrice", c.consumerPrice}, {"color", c.color}, {"cycle", 202601}},
                                "simulateOrder");
        ASSERT_TRUE(answer.is_object());
        EXPECT_EQ(answer.value("resellerPrice", std::int64_t{-1}), c.resellerPrice);
        EXPECT_EQ(answer.value("earnings", std::int64_t{-1}), c.earnings);
    }
    // A level no country codes, a value below nothing or no value at all is refused, never
    // answered with a made-up estimate.
    const Json refused[] = {
        {{"points", 10}, {"consumerPrice", 1000}, {"color", "Z"}, {"cycle", 202601}},
        {{"points", 10}, {"consumerPrice", -5}, {"color", "A"}, {"cycle", 202601}},
        {{"points", 10}, {"color", "A"}, {"cycle", 202601}},
        {{"points", "x"}, {"consumerPrice", 1000}, {"color", "A"}, {"cycle", 202601}},
    };
    for (const auto& variables : refused) {
        SCOPED_TRACE(variables.dump());
        EXPECT_TRUE(ask("6006", "GetSimulateOrder", variables, "simulateOrder").is_null());
    }
}

}  // namespace
}  // namespace earnings_answers_test
