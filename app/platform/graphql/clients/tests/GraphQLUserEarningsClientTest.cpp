// GraphQLUserEarningsClientTest.cpp — goals, earnings and calculated earnings of the calculator.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLUserEarningsClient.h"

namespace Zadovov::test::graphql_user_earnings_client_test {
namespace {

using nlohmann::json;

class GraphQLUserEarningsClientTest : public GraphQLClientTest {};

TEST_F(GraphQLUserEarningsClientTest, GoalsAndEarnings) {
    GraphQLUserEarningsClient client(shared());
    EXPECT_EQ(valueOf(await<UserGoals>([&](auto done) { client.fetchUserGoals("42", 202405, done); })),
              (UserGoals{{{"1001", 3}, {"1002", 3}}}));
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "42"}, {"cycle", 202405}}));

    struct GoalsCase {
        const char* name;
        sdk::test::CannedResponse answer;
        std::optional<UserGoals> goals;
    };
    const std::vector<GoalsCase> goalCases = {
        {"null goal and missing value", typedAnswer({{"userEarnings", {{"goals", {nullptr, {{"id", "7"}, {"value", nullptr}}}}}}}),
         UserGoals{{{"", 0}, {"7", 0}}}},
        {"no goals", typedAnswer({{"userEarnings", {{"goals", nullptr}}}}), UserGoals{}},
        {"no root", typedAnswer({{"userEarnings", nullptr}}), std::nullopt},
        {"errors only", errorsOnlyAnswer(), std::nullopt},
    };
    int64_t cycle = 1;
    for (const auto& c : goalCases) {
        SCOPED_TRACE(c.name);
        gateway.answer("GetUserGoals", c.answer);
        auto r = await<UserGoals>([&](auto done) { client.fetchUserGoals("42", cycle++, done); });
        if (c.goals) EXPECT_EQ(valueOf(r), *c.goals); else EXPECT_EQ(outcomeText(r), "none|error_generic");
    }

    EXPECT_EQ(valueOf(await<UserEarnings>([&](auto done) { client.fetchUserEarnings("42", {1000, 2000.5, 3000}, 5, done); })),
              (UserEarnings{35000, 0.25, 0.3}));
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "42"}, {"goals", {1000.0, 2000.5, 3000.0}}, {"cycle", 5}}));
    gateway.answer("GetUserEarnings", serverErrorAnswer());
    EXPECT_FALSE(await<UserEarnings>([&](auto done) { client.fetchUserEarnings("42", {1.5}, 6, done); }).isSuccess());
    EXPECT_EQ(reports().back().domain, "GraphQL-UserEarnings");
    EXPECT_EQ(reports().back().userInfo["goals"], (json{1.5}));
    EXPECT_EQ(reports().back().userInfo["cycle"], 6);
    gateway.answer("GetUserGoals", serverErrorAnswer());
    await<UserGoals>([&](auto done) { client.fetchUserGoals("42", 99, done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-UserGoals");
    EXPECT_TRUE(reports().back().userInfo.contains("message"));
}

TEST_F(GraphQLUserEarningsClientTest, CalculatedEarningsSendEveryChallengeAndNeverACacheId) {
    GraphQLUserEarningsClient client(shared());
    using Calculated = UserCalculateEarnings;
    auto fixture = await<Calculated>([&](auto done) { client.fetchUserCalculateEarnings("42", std::nullopt, 1, 321, 2, done); });
    const auto value = valueOf(fixture);
    EXPECT_EQ(value.earnings, 35000.0);
    EXPECT_EQ(value.challenges->size(), 2u);
    EXPECT_FALSE(value.cacheId);  // the answer's "1001" is not read
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "42"}, {"cycle", 1}, {"structureCode", 321}, {"structureLevel", 2},
                                              {"cacheId", ""}, {"challenges", json::array()}}));

    await<Calculated>([&](auto done) {
        client.fetchUserCalculateEarnings("42", std::vector<Challenge>{{std::nullopt, 5.5}, {3, std::nullopt}}, 2, 321, 2, done);
    });
    EXPECT_EQ(gateway.last()->variables["challenges"], (json{{{"value", 5.5}, {"code", nullptr}}, {{"value", nullptr}, {"code", 3}}}));

    gateway.answer("GetUserCalculateEarnings",
                   typedAnswer({{"userCalculateEarnings", {{"earnings", nullptr}, {"cacheId", "x"}, {"challenges", {nullptr, {{"code", 4}, {"value", nullptr}}}}}}}));
    auto partial = valueOf(await<Calculated>([&](auto done) { client.fetchUserCalculateEarnings("42", {}, 3, 321, 2, done); }));
    EXPECT_EQ(partial, (Calculated{std::nullopt, std::vector<Challenge>{{}, {4, std::nullopt}}, std::nullopt}));
    gateway.answer("GetUserCalculateEarnings", typedAnswer({{"userCalculateEarnings", {{"earnings", 1.0}, {"challenges", nullptr}}}}));
    EXPECT_EQ(valueOf(await<Calculated>([&](auto done) { client.fetchUserCalculateEarnings("42", {}, 4, 321, 2, done); })).challenges,
              std::vector<Challenge>{});
    gateway.answer("GetUserCalculateEarnings", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(await<Calculated>([&](auto done) { client.fetchUserCalculateEarnings("42", {}, 5, 321, 2, done); })),
              "none|error_generic");

    gateway.answer("GetUserCalculateEarnings", serverErrorAnswer());
    await<Calculated>([&](auto done) { client.fetchUserCalculateEarnings("42", std::nullopt, 6, 321, 2, done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-UserCalculateEarnings");
    EXPECT_EQ(reports().back().userInfo["challenges"], "");
    await<Calculated>([&](auto done) { client.fetchUserCalculateEarnings("42", std::vector<Challenge>{{1, 2.0}}, 7, 321, 2, done); });
    EXPECT_EQ(reports().back().userInfo["challenges"], (json{{{"code", 1}, {"value", 2.0}}}));
    EXPECT_EQ(reports().back().userInfo["structureLevel"], 2);
}

}  // namespace
}  // namespace Zadovov::test::graphql_user_earnings_client_test
