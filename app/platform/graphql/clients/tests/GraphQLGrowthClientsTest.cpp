// GraphQLGrowthClientsTest.cpp — the growth path of leaders and consultants, the current rank and
// the loyalty programme.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "FixtureDays.h"

namespace Zadovov::test::graphql_growth_clients_test {
namespace {

using nlohmann::json;

class GraphQLGrowthClientsTest : public GraphQLClientTest {};

// A requirement of the fixture's kind with some fields changed.
json requirement(const std::string& operation, json changes) {
    json r = fixtureData(operation)["userGrowth"]["requirements"][0];
    r["completion"] = 0.5;
    r["currentValue"] = 5.0;
    r["goalValue"] = 10.0;
    for (auto& [key, value] : changes.items()) r[key] = value;
    return r;
}

TEST_F(GraphQLGrowthClientsTest, LeaderRequirementsReadTheirKindAndCategory) {
    GraphQLUserGrowthClient client(shared());
    auto fixture = valueOf(await<UserGrowth>([&](auto done) { client.fetchUserGrowthLeader("42", done); }));
    // The sample's period runs from four cycles back to the next, as served today.
    EXPECT_EQ(fixture.period, "Ciclos " + LocalBackend::servedDay("{{cycle-4|%m/%Y}}") + " a " + LocalBackend::servedDay("{{cycle+1|%m/%Y}}"));
    EXPECT_EQ(fixture.requirements.size(), 2u);
    EXPECT_EQ(fixture.requirements[0].type, RuleType::bar);  // "status"
    EXPECT_EQ(gateway.last()->variables, (json{{"id", "leaders"}, {"userId", "42"}}));

    json growth = fixtureData("GetUserGrowthLeader")["userGrowth"];
    growth["nextRank"] = nullptr;
    growth["period"]["name"] = "P";
    growth["requirements"] = {requirement("GetUserGrowthLeader", {{"category", "evolucion"}, {"type", "money"}, {"description", "d"}, {"currentStatus", "s"}}),
                                  nullptr,
                                  requirement("GetUserGrowthLeader", {{"category", "Evolucion"}, {"type", "MONEY"}, {"description", "d"}, {"currentStatus", "s"}}),
                                  requirement("GetUserGrowthLeader", {{"category", "monitoreo"}, {"type", "check"}, {"description", "d"}, {"currentStatus", "s"}})};
    gateway.answer("GetUserGrowthLeader", typedAnswer({{"userGrowth", growth}}));
    auto mapped = valueOf(await<UserGrowth>([&](auto done) { client.fetchUserGrowthLeader("43", done); }));
    EXPECT_EQ(mapped.nextRank, "");
    ASSERT_EQ(mapped.requirements.size(), 3u);
    EXPECT_EQ(mapped.requirements[0].category, RuleCategory::evolution);
    EXPECT_EQ(mapped.requirements[0].type, RuleType::money);
    EXPECT_EQ(mapped.requirements[0].description, "d");
    EXPECT_FALSE(mapped.requirements[0].onlineValue);
    EXPECT_EQ(mapped.requirements[1].category, RuleCategory::maintenance);
    EXPECT_EQ(mapped.requirements[1].type, RuleType::bar);
    EXPECT_EQ(mapped.requirements[2].category, RuleCategory::monitoring);
    EXPECT_EQ(mapped.requirements[2].type, RuleType::check);
    EXPECT_FALSE(mapped.currentLevel);
    EXPECT_TRUE(mapped.cycle.empty());

    gateway.answer("GetUserGrowthLeader", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(await<UserGrowth>([&](auto done) { client.fetchUserGrowthLeader("44", done); })), "none|error_generic");
    gateway.answer("GetUserGrowthLeader", serverErrorAnswer());
    await<UserGrowth>([&](auto done) { client.fetchUserGrowthLeader("45", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-UserGrowth");
    EXPECT_EQ(reports().back().userInfo["id"], "leaders");
}

TEST_F(GraphQLGrowthClientsTest, ConsultantGrowthLevelsCyclesAndRequirements) {
    GraphQLUserGrowthClient client(shared());
    auto fixture = valueOf(await<UserGrowth>([&](auto done) { client.fetchUserGrowth("42", done); }));
    EXPECT_EQ(fixture.cycle, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(fixture.currentLevel, (UserGrouthLevel{"1001", "Ciclo actual"}));
    EXPECT_EQ(fixture.requirements[1].onlineValue, 11.5);
    ASSERT_EQ(fixture.cyclesRequirements.size(), 2u);
    EXPECT_EQ(fixture.cyclesRequirements[0].cycleId, std::to_string(LocalBackend::servedCycle()));
    EXPECT_EQ(fixture.cyclesRequirements[0].revenue, (UserGrowthCycleRequirementRevenue{10.5, 10.5, 125990.5}));
    EXPECT_EQ(gateway.last()->variables, (json{{"id", "resellers"}, {"userId", "42"}}));

    json growth = fixtureData("GetUserGrowth")["userGrowth"];
    growth["period"] = {{"__typename", "Period"}, {"name", "P"}, {"cycles", {1, nullptr, 3}}};
    growth["currentLevel"]["title"] = nullptr;
    growth["nextLevel"] = {{"__typename", "NextLevel"}, {"id", "8"}, {"title", "Oro"}};
    growth["requirements"] = {nullptr, requirement("GetUserGrowth", {{"currentOnlineValue", nullptr}, {"currentOfflineValue", 2.0}})};
    growth["cyclesRequirements"] = nullptr;
    gateway.answer("GetUserGrowth", typedAnswer({{"userGrowth", growth}}));
    auto mapped = valueOf(await<UserGrowth>([&](auto done) { client.fetchUserGrowth("43", done); }));
    EXPECT_TRUE(mapped.cycle.empty());
    EXPECT_FALSE(mapped.currentLevel);
    EXPECT_EQ(mapped.nextLevel, (UserGrouthLevel{"8", "Oro"}));
    ASSERT_EQ(mapped.requirements.size(), 1u);
    UserGrowthRequirements expected;
    expected.name = "Puntos";
    expected.currentValue = 5;
    expected.goalValue = 10;
    expected.completion = 0.5;
    expected.offlineValue = 2.0;
    EXPECT_EQ(mapped.requirements[0], expected);
    EXPECT_TRUE(mapped.cyclesRequirements.empty());

    growth["period"]["cycles"] = {202401, 202402};
    gateway.answer("GetUserGrowth", typedAnswer({{"userGrowth", growth}}));
    EXPECT_EQ(valueOf(await<UserGrowth>([&](auto done) { client.fetchUserGrowth("44", done); })).cycle,
              (std::vector<int64_t>{202401, 202402}));
    gateway.answer("GetUserGrowth", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(await<UserGrowth>([&](auto done) { client.fetchUserGrowth("45", done); })), "none|error_generic");
}

TEST_F(GraphQLGrowthClientsTest, AReleasedClientNeitherMapsNorLogs) {
    std::optional<Result<UserGrowth>> growth;
    std::optional<Result<std::string>> rank;
    {
        GraphQLUserGrowthClient client(shared());
        client.fetchUserGrowth("42", [&](auto r) { growth.emplace(r); });
        client.fetchCurrentRank("42", "leaders", [&](auto r) { rank.emplace(r); });
    }
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return growth && rank; }));
    EXPECT_EQ(outcomeText(*growth), "none|error_generic");
    EXPECT_EQ(valueOf(*rank), "gold");

    gateway.answer("GetUserGrowth", serverErrorAnswer());
    gateway.answer("GetCurrentRank", serverErrorAnswer());
    growth.reset();
    rank.reset();
    {
        GraphQLUserGrowthClient client(shared());
        client.fetchUserGrowth("43", [&](auto r) { growth.emplace(r); });
        client.fetchCurrentRank("43", "resellers", [&](auto r) { rank.emplace(r); });
    }
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return growth && rank; }));
    EXPECT_FALSE(growth->isSuccess());
    EXPECT_NE(outcomeText(*growth), "none|error_generic");
    EXPECT_FALSE(rank->isSuccess());
    EXPECT_TRUE(reports().empty());

    GraphQLUserGrowthClient living(shared());
    await<std::string>([&](auto done) { living.fetchCurrentRank("44", "resellers", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-CurrentRanking");
    EXPECT_EQ(reports().back().userInfo["id"], "resellers");
    await<UserGrowth>([&](auto done) { living.fetchUserGrowth("44", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-UserGrowth");
    EXPECT_EQ(reports().back().userInfo["id"], "resellers");
}

TEST_F(GraphQLGrowthClientsTest, LoyaltyLevelsKeepTheirBenefitTexts) {
    GraphQLLoyaltyClient client(shared());
    auto fixture = valueOf(await<ZVLoyalty>([&](auto done) { client.fetchLoyaltyProgram("1001", 202405, done); }));
    EXPECT_EQ(fixture.levels.size(), 2u);
    EXPECT_EQ(gateway.last()->variables, (json{{"minLevel", "1001"}, {"cycle", 202405}}));
    gateway.answer("GetLoyaltyProgram",
                   typedAnswer({{"loyaltyProgram", {{"id", "L"}, {"levels", {{{"id", "1"}, {"title", nullptr}, {"requiredPoints", 10},
                                                                                {"benefits", {"a", nullptr, "b", nullptr}}},
                                                                               nullptr,
                                                                               {{"id", "2"}, {"title", "Oro"}, {"requiredPoints", 20}, {"benefits", nullptr}}}}}}}));
    auto mapped = valueOf(await<ZVLoyalty>([&](auto done) { client.fetchLoyaltyProgram("1", 1, done); }));
    EXPECT_EQ(mapped, (ZVLoyalty{"L", {{"1", "", 10, std::vector<std::string>{"a", "b"}}, {"", "", 0, std::nullopt}, {"2", "Oro", 20, std::nullopt}}}));
    gateway.answer("GetLoyaltyProgram", typedAnswer({{"loyaltyProgram", nullptr}}));
    EXPECT_EQ(outcomeText(await<ZVLoyalty>([&](auto done) { client.fetchLoyaltyProgram("1", 2, done); })), "none|error_generic");
    gateway.answer("GetLoyaltyProgram", serverErrorAnswer());
    await<ZVLoyalty>([&](auto done) { client.fetchLoyaltyProgram("1", 3, done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-Loyalty");
    EXPECT_EQ(reports().back().userInfo, (json{{"minLevel", "1"}, {"cycle", 3}}));
}

}  // namespace
}  // namespace Zadovov::test::graphql_growth_clients_test
