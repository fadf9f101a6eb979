// GraphQLUserClientTest.cpp — the user client's five queries: the records they fill and their
// failure texts and tags.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "FixtureDays.h"

namespace Zadovov::test::graphql_user_client_test {
namespace {

using nlohmann::json;

class GraphQLUserClientTest : public GraphQLClientTest {
protected:
    json fixtureUser(const char* operation) { return fixtureData(operation)["user"]; }
    void SetUp() override {
        GraphQLClientTest::SetUp();
        client = std::make_unique<GraphQLUserClient>(shared());
    }
    std::unique_ptr<GraphQLUserClient> client;
};

TEST_F(GraphQLUserClientTest, TheFullRecordIsMappedFieldByField) {
    auto result = await<User>([&](auto done) { client->fetchUser("1001", 55, done); });
    ASSERT_TRUE(result.isSuccess());
    const User& u = *result.successValue();
    EXPECT_EQ(u.id, "1001");
    EXPECT_EQ(u.name, "Ana Pérez");
    ASSERT_TRUE(u.leader);
    EXPECT_EQ(u.leader->telephones, (std::vector<Telephone>{{"+56912345678", 1}, {"+56912345678", 1}}));
    EXPECT_EQ(u.profile, (Profile{"1001", "Consultora", ""}));  // nextRole is not taken
    EXPECT_EQ(u.cycle.cycleId, LocalBackend::servedCycle());
    EXPECT_EQ(u.cycle.daysToEndDate, "5");
    EXPECT_EQ(u.cycle.subcycle, (Subcycle{"1001", LocalBackend::servedDay("{{today-5T03:00}}"), LocalBackend::servedDay("{{today+5T03:00}}")}));
    ASSERT_EQ(u.structures.size(), 2u);
    EXPECT_EQ(u.structures[1].parent, (Parent{"1002", "Zona Centro"}));
    EXPECT_EQ(u.creditData, (CreditData{50000, 250000.0, 500000.0}));
    EXPECT_EQ(u.address, "Av. Corrientes 1234, Piso 3, CABA");
    EXPECT_EQ(u.sellerPictures.size(), 2u);
    EXPECT_TRUE(u.canImpersonate);
    EXPECT_TRUE(u.isVaskCountryApiBackend);
    EXPECT_EQ(u.businessModels[0], (BusinessModel{"1001", "Venta directa"}));
    EXPECT_EQ(gateway.last()->variables, (json{{"id", "1001"}, {"requesterStructureCode", 55}}));

    await<User>([&](auto done) { client->fetchUser("2002", std::nullopt, done); });
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"id", "2002"}}));
}

TEST_F(GraphQLUserClientTest, PartialRecordsKeepTheirStartingValues) {
    auto user = fixtureUser("GetUser");
    user.erase("leader");
    user["telephones"] = json::array({nullptr, {{"__typename", "Telephone"}, {"number", "5"}, {"type", 2}}});
    user["structures"] = json::array({nullptr});
    user["businessModels"] = json::array({nullptr});
    user["cycle"].erase("subcycle");
    gateway.answer("GetUser", dataAnswer({{"user", user}}));
    auto result = await<User>([&](auto done) { client->fetchUser("1", std::nullopt, done); });
    ASSERT_TRUE(result.isSuccess());
    const User& u = *result.successValue();
    EXPECT_FALSE(u.leader);
    EXPECT_EQ(u.telephones, (std::vector<Telephone>{{"", 0}, {"5", 2}}));
    EXPECT_EQ(u.structures, std::vector<CommercialStructure>{CommercialStructure{}});
    EXPECT_EQ(u.businessModels, std::vector<BusinessModel>{BusinessModel{}});
    EXPECT_FALSE(u.cycle.subcycle);
}

TEST_F(GraphQLUserClientTest, EachShapeHasItsOwnTextsForAnAnswerWithoutData) {
    storeCountry("COLOMBIA");
    struct Case {
        const char* operation;
        json data;
        std::function<Result<Nothing>()> call;
        std::string expected;
    };
    auto plain = [](const auto& r) { return r.isSuccess() ? Result<Nothing>::success({}) : Result<Nothing>::error(*r.errorMessage()); };
    const std::vector<Case> cases = {
        {"GetUser", {{"user", nullptr}}, [&] { return plain(await<User>([&](auto d) { client->fetchUser("1", std::nullopt, d); })); },
         "COLOMBIA|error_generic"},
        {"GetUserLogin", {{"user", nullptr}}, [&] { return plain(await<User>([&](auto d) { client->fetchUserLogin("1", d); })); },
         "COLOMBIA|profile.error.result_nil"},
        {"getUserProfile", {{"user", nullptr}},
         [&] { return plain(await<UserForProfile>([&](auto d) { client->fetchUserProfile("1", d); })); },
         "COLOMBIA|profile.error.result_nil"},
        {"CreditData", {{"user", nullptr}}, [&] { return plain(await<CreditData>([&](auto d) { client->fetchCreditData("1", d); })); },
         "COLOMBIA|credit_data.error.nil"},
        {"Leader", {{"user", {{"__typename", "User"}, {"leader", nullptr}}}},
         [&] { return plain(await<Leader>([&](auto d) { client->fetchLeader("1", d); })); }, "Leader was nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        gateway.answer(c.operation, dataAnswer(c.data));
        EXPECT_EQ(*c.call().errorMessage(), c.expected);
        gateway.answer(c.operation, errorsOnlyAnswer());
        EXPECT_EQ(*c.call().errorMessage(), c.expected);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(GraphQLUserClientTest, ProfileLoginAndLeaderFillTheirDefaults) {
    auto profile = fixtureUser("getUserProfile");
    profile.erase("leader");
    gateway.answer("getUserProfile", dataAnswer({{"user", profile}}));
    auto p = await<UserForProfile>([&](auto done) { client->fetchUserProfile("1", done); });
    ASSERT_TRUE(p.isSuccess());
    EXPECT_EQ(p.successValue()->leader, (Leader{"", "-", "-", "-", {}}));
    await<UserForProfile>([&](auto done) { client->fetchUserProfile("1", done); });
    EXPECT_EQ(gateway.requests("getUserProfile").size(), 2u);  // never from the cache

    // The credit data changes with each payment: asked of the gateway each time, never kept.
    const auto before = gateway.requests("CreditData").size();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(*await<CreditData>([&](auto done) { client->fetchCreditData("1001", done); }).successValue(),
                  (CreditData{50000, 250000.0, 500000.0}));
    }
    EXPECT_EQ(gateway.requests("CreditData").size(), before + 2);

    auto login = await<User>([&](auto done) { client->fetchUserLogin("1001", done); });
    ASSERT_TRUE(login.isSuccess());
    EXPECT_EQ(login.successValue()->cycle.daysToEndDate, "0");
    EXPECT_TRUE(login.successValue()->cycle.subcycle.has_value());

    // A leader answered without her name.
    const json leader = {{"user",
                          {{"__typename", "User"},
                           {"leader",
                            {{"__typename", "leader"}, {"id", "2002"}, {"mainEmail", "lider@example.com"},
                             {"mainTelephone", "+5491155550202"},
                             {"telephones", json::array({{{"__typename", "Telephone"}, {"number", "+5491155550202"}, {"type", 1}}})}}}}}};
    gateway.answer("Leader", dataAnswer(leader));
    auto l = await<Leader>([&](auto done) { client->fetchLeader("1", done); });
    ASSERT_TRUE(l.isSuccess());
    EXPECT_EQ(l.successValue()->name, "--");
}

TEST_F(GraphQLUserClientTest, AProfileAnsweredAfterTheClientIsGoneIsNotMapped) {
    std::optional<Result<UserForProfile>> outcome;
    GraphQLUserClient(shared()).fetchUserProfile("1001", [&](auto r) { outcome.emplace(r); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcomeText(*outcome), "none|profile.error.result_nil");

    gateway.answer("getUserProfile", serverErrorAnswer());
    outcome.reset();
    GraphQLUserClient(shared()).fetchUserProfile("1001", [&](auto r) { outcome.emplace(r); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->isSuccess());
    EXPECT_NE(outcomeText(*outcome), "none|profile.error.result_nil");
    EXPECT_TRUE(reports().empty()) << "a late transport error is not logged";
}

TEST_F(GraphQLUserClientTest, TransportErrorsCarryTheirTagsAndTheRequestedId) {
    const std::vector<std::pair<const char*, const char*>> tags = {
        {"GetUser", "GraphQL-UserData"}, {"GetUserLogin", "GraphQL - UserData for Login"},
        {"getUserProfile", "GraphQL-UserForProfile"}, {"CreditData", "GraphQL-CreditData"}, {"Leader", "GraphQL-Leader"}};
    for (const auto& [operation, tag] : tags) gateway.answer(operation, serverErrorAnswer());
    await<User>([&](auto d) { client->fetchUser("9", std::nullopt, d); });
    await<User>([&](auto d) { client->fetchUserLogin("9", d); });
    await<UserForProfile>([&](auto d) { client->fetchUserProfile("9", d); });
    await<CreditData>([&](auto d) { client->fetchCreditData("9", d); });
    await<Leader>([&](auto d) { client->fetchLeader("9", d); });
    ASSERT_EQ(reports().size(), tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(reports()[i].domain, tags[i].second);
        EXPECT_EQ(reports()[i].userInfo["userId"], "9");
    }
}

TEST(UserCycle, TheCycleNumberComesFromTheFifthAndSixthDigits) {
    const std::pair<int64_t, int64_t> cases[] = {{9999, 9999}, {10000, 0}, {202312, 12}, {20231, 1}, {0, 0}, {2023123, 12}};
    for (const auto& [id, expected] : cases) {
        UserCycle cycle;
        cycle.cycleId = id;
        EXPECT_EQ(cycle.cycleNumber(), expected) << id;
    }
}

}  // namespace
}  // namespace Zadovov::test::graphql_user_client_test
