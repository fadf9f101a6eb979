// EarningsAnswersTest.cpp — the earnings simulator over real HTTP with the bundled fixtures: the
// estimate follows the figures asked, and without figures it is the consultant's own.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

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

TEST_F(EarningsAnswersTest, TheRemunerationEstimateFollowsTheChallengesAsked) {
    const Json base = {{"userId", "7007"}, {"cycle", 202601}, {"structureCode", 1}, {"structureLevel", 1}};
    // Her own estimate: 35000 with 15 active, 48000 billed, 80 retention and 5 new consultants.
    const auto own = ask("7007", "GetUserCalculateEarnings", base, "userCalculateEarnings");
    ASSERT_TRUE(own.is_object());
    EXPECT_DOUBLE_EQ(own.value("earnings", 0.0), 35000.0);
    struct Case {
        const char* what;
        Json challenges;
        double earnings;
        std::vector<Json> values;  // the answer's challenge values, in the asked order
    };
    const Case cases[] = {
        {"her own figures", challenges({{1, 15}, {2, 48000}, {3, 80}, {4, 5}}), 35000.0, {15.0, 48000.0, 80.0, 5.0}},
        {"two figures typed, two left empty", challenges({{1, 20}, {2, 55000}, {3, nullptr}, {4, nullptr}}), 39250.0,
         {20.0, 55000.0, 80.0, 5.0}},
        {"other figures", challenges({{1, 10}, {2, 40000}, {3, 90}, {4, 8}}), 32250.0, {10.0, 40000.0, 90.0, 8.0}},
        {"every figure nothing", challenges({{1, 0}, {2, 0}, {3, 0}, {4, 0}}), 6250.0, {0.0, 0.0, 0.0, 0.0}},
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
}

TEST_F(EarningsAnswersTest, TheCalculatorsEstimateFollowsItsThreeFigures) {
    struct Case {
        Json goals;
        double earnings;
    };
    // The billing less the balance at 25% under ten active consultants, 30% from ten, and 1000 a
    // consultant.
    const Case cases[] = {{Json::array({10, 1500.5, 200}), 10000 + 1300.5 * 0.3},
                          {Json::array({9, 1500.5, 200}), 9000 + 1300.5 * 0.25},
                          {Json::array({20, 100000, 0}), 20000 + 100000 * 0.3},
                          {Json::array({0, 100, 500}), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goals.dump());
        const auto answer = ask("2002", "GetUserEarnings", {{"userId", "2002"}, {"goals", c.goals}, {"cycle", 202601}}, "userEarnings");
        ASSERT_TRUE(answer.is_object());
        EXPECT_DOUBLE_EQ(answer.value("earnings", -1.0), c.earnings);
        EXPECT_DOUBLE_EQ(answer.value("percentage1", 0.0), 0.25);
        EXPECT_DOUBLE_EQ(answer.value("percentage2", 0.0), 0.3);
    }
    // Without figures, the cycle's own estimate.
    const auto own = ask("2002", "GetUserEarnings", {{"userId", "2002"}, {"goals", Json::array()}, {"cycle", 202601}}, "userEarnings");
    ASSERT_TRUE(own.is_object());
    EXPECT_DOUBLE_EQ(own.value("earnings", 0.0), 35000.0);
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
