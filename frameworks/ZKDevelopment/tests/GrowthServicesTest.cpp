// GrowthServicesTest.cpp — the user-growth, current-rank and level-points services sent over
// the real transport to loopback servers: what goes out, and what each answer becomes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <ZKDevelopment/GrowthPlanOperations.h>
#include <ZKDevelopment/GrowthServices.h>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::growth_services_test {
namespace {

using VizCommon::Country;

// Runs one service call to its end and returns what it answered. The completion writes to locals
// by reference, so the call has to finish before this function returns. The result stays empty if
// the wait ends without an answer, which is why callers test the optional before they look inside
// it.
template <class T>
std::optional<GrowthResult<T>> await(const std::function<void(GrowthCompletion<T>)>& call) {
    std::optional<GrowthResult<T>> out;
    int calls = 0;
    call([&](GrowthResult<T> r) {
        // A second answer would simply replace the first in out, so the count is what reveals a
        // completion that runs twice.
        ++calls;
        out.emplace(std::move(r));
    });
    sdk::test::runMainQueueUntil([&] { return out.has_value(); });
    // Waiting stops at the first answer. Work still queued behind it runs here, so that a repeated
    // completion is counted before the check below.
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    return out;
}

// Gives every test a backend of its own with the default answers. The client and the configuration
// are shared by the whole process, so SetUp points them at the new server, and a test that alters
// the client has to put it back.
class GrowthServicesBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The server must be up before its base URL is read. A failed assertion in SetUp also
        // keeps the test body from running against a dead address.
        ASSERT_TRUE(backend.start(error)) << error;
        test::prepare(backend.baseURL());
    }
    // Held as a member so that the network counts as reachable for the whole test body, whatever
    // the machine's real connection is.
    sdk::ScopedReachabilityOverride online{true};
    LocalBackend::Server backend{LocalBackend::LocalBackendConfig::defaults()};
    std::shared_ptr<ZKGraphQLClientContract> client = ZKGraphQLClient::shared();
};

TEST_F(GrowthServicesBackendTest, UserGrowthIsMappedFromTheGateway) {
    // Services take user, country and environment from the shared configuration, so this comes
    // before the call. The default session belongs to user 123456, the id expected in the answer
    // below.
    ZKDevelopmentConfig::shared().configure(test::session(), Country::chile, Environment::qa);
    auto service = std::make_shared<UserGrowthService>(client);
    auto result = await<UserGrowth>([&](auto c) { service->getUserGrowth(std::move(c)); });
    // The failure message prints the kind of the error, or -1 when no answer came at all.
    ASSERT_TRUE(result && result->isSuccess()) << (result ? static_cast<int>(result->error().kind) : -1);
    const auto& g = result->value();
    EXPECT_EQ(g.id, "growth-1");
    EXPECT_EQ(g.userId, 123456);
    EXPECT_EQ(g.currentRank, ConsultantLevel::gold);
    EXPECT_EQ(g.nextRank, ConsultantLevel::platinum);
    EXPECT_EQ(g.isZkLastLevel, false);
    using LocalBackend::servedCycle;
    // The expected cycles are the previous, current and next one as the backend computes them, so
    // the test does not depend on the day it runs.
    EXPECT_EQ(g.period.cycles, (std::vector<std::int64_t>{servedCycle(-1), servedCycle(), servedCycle(1)}));
    EXPECT_EQ(g.period.actualCycle, std::to_string(servedCycle()));
    // Uses the template syntax of the backend's answers: fifteen days before today, written
    // day/month/year.
    EXPECT_EQ(g.period.actualCycleDateStart, LocalBackend::servedDay("{{today-15|%d/%m/%Y}}"));
    ASSERT_EQ(g.requirements.size(), 1u);  // the null entry is dropped
    EXPECT_DOUBLE_EQ(g.requirements[0].currentValue, 1234.9);
    EXPECT_EQ(g.requirements[0].averagePointsToLevelUp, 500);
    // Level points are fetched by a service of their own; this mapping leaves them unset.
    EXPECT_FALSE(g.levelPointDetails);
}

TEST_F(GrowthServicesBackendTest, BrazilUsesItsOwnPathAndLevelWords) {
    ZKDevelopmentConfig::shared().configure(test::session(654321), Country::brazil, Environment::prd);
    auto service = std::make_shared<UserGrowthService>(client);
    auto result = await<UserGrowth>([&](auto c) { service->getUserGrowth(std::move(c)); });
    ASSERT_TRUE(result && result->isSuccess());
    // The id differs from the "growth-1" that Chile receives, which proves that the answer came
    // from Brazil's route.
    EXPECT_EQ(result->value().id, "growth-br");
    EXPECT_EQ(result->value().currentRank, ConsultantLevel::silver);
    // A rank without a successor is an empty optional, not a failure of the mapping.
    EXPECT_FALSE(result->value().nextRank);
    EXPECT_FALSE(result->value().isZkLastLevel);
    // Absent optional values of a requirement read as 0.
    EXPECT_EQ(result->value().requirements.at(0).currentOnlineValue, 0);
    EXPECT_EQ(result->value().requirements.at(0).maintenanceValue, 0);

    auto points = std::make_shared<LevelPointDetailsService>(client);
    auto p = await<LevelPointDetails>([&](auto c) { points->getLevelPointsDetails(std::move(c)); });
    ASSERT_TRUE(p && p->isFailure());
    EXPECT_EQ(p->error(), GraphQLRequestError::missingData());  // the error member, not zeros
}

TEST_F(GrowthServicesBackendTest, CurrentRankAndLevelPoints) {
    ZKDevelopmentConfig::shared().configure(test::session(), Country::peru, Environment::prd);
    auto rank = std::make_shared<CurrentRankService>(client);
    auto r = await<CurrentRankResponse>([&](auto c) { rank->getCurrentRank(std::move(c)); });
    ASSERT_TRUE(r && r->isSuccess());
    EXPECT_EQ(r->value(), (CurrentRankResponse{ConsultantLevel::diamond, 1234}));

    auto points = std::make_shared<LevelPointDetailsService>(client);
    auto p = await<LevelPointDetails>([&](auto c) { points->getLevelPointsDetails(std::move(c)); });
    ASSERT_TRUE(p && p->isSuccess());
    // Compared as a whole, both brands at once. The first number of a PointDetails may be missing
    // and then stays empty, unlike the requirement values above, which fall back to 0.
    EXPECT_EQ(p->value(), (LevelPointDetails{PointDetails{std::nullopt, 40}, PointDetails{120, 880}}));
}

// Nothing is configured here, so SetUp must leave no session behind from an earlier test. The main
// queue is not run either: each error has to be delivered before the service's method returns.
TEST_F(GrowthServicesBackendTest, WithoutSessionEveryServiceFailsAtOnce) {
    auto growth = std::make_shared<UserGrowthService>(client);
    auto rank = std::make_shared<CurrentRankService>(client);
    auto points = std::make_shared<LevelPointDetailsService>(client);
    std::vector<GraphQLRequestError> errors;
    growth->getUserGrowth([&](auto r) { errors.push_back(r.error()); });
    rank->getCurrentRank([&](auto r) { errors.push_back(r.error()); });
    points->getLevelPointsDetails([&](auto r) { errors.push_back(r.error()); });
    // The parentheses matter: this builds three equal errors, one for each service.
    EXPECT_EQ(errors, std::vector<GraphQLRequestError>(3, GraphQLRequestError::notAuthenticated()));
}

TEST_F(GrowthServicesBackendTest, WithoutAClientTheServicesFailWithBadURL) {
    // With a session in place the call gets past the authentication check, so the missing client
    // is what gets reported.
    ZKDevelopmentConfig::shared().configure(test::session(), Country::peru, Environment::prd);
    auto saved = client->graphQLClient();
    // This changes the shared client. The saved one goes back before the expectation, so later
    // tests find it again.
    client->setGraphQLClient(nullptr);
    std::vector<GraphQLRequestError> errors;
    // The service is a temporary that dies at the end of the statement, and no queue is run
    // afterwards, so the error has to arrive within the call itself.
    std::make_shared<UserGrowthService>(client)->getUserGrowth([&](auto r) { errors.push_back(r.error()); });
    std::make_shared<CurrentRankService>(client)->getCurrentRank([&](auto r) { errors.push_back(r.error()); });
    std::make_shared<LevelPointDetailsService>(client)->getLevelPointsDetails(
        [&](auto r) { errors.push_back(r.error()); });
    client->setGraphQLClient(saved);
    EXPECT_EQ(errors, std::vector<GraphQLRequestError>(3, GraphQLRequestError::badURL()));
}

TEST_F(GrowthServicesBackendTest, AServiceReleasedBeforeTheAnswerCompletesWithBadURL) {
    ZKDevelopmentConfig::shared().configure(test::session(), Country::peru, Environment::prd);
    std::optional<GrowthResult<UserGrowth>> out;
    {
        // The inner scope drops the test's only reference while the request is still under way.
        // The completion must run even so, or a caller whose screen has closed would wait without
        // end.
        auto service = std::make_shared<UserGrowthService>(client);
        service->getUserGrowth([&](auto r) { out.emplace(std::move(r)); });
    }
    sdk::test::runMainQueueUntil([&] { return out.has_value(); });
    ASSERT_TRUE(out && out->isFailure());
    EXPECT_EQ(out->error(), GraphQLRequestError::badURL());
}

// A gateway of canned answers that records what it was sent.
class GrowthServicesRecordedTest : public ::testing::Test {
protected:
    // Unlike the backend above, this server is already running once constructed, so SetUp merely
    // checks it before reading its URL.
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        test::prepare(server.baseURL());
    }
    // Sets the answer for the one path these tests use. The failures test calls it again for each
    // case and relies on the latest answer being served.
    void answer(std::string body, int status = 200) {
        server.route("POST", "/growthplan", sdk::test::CannedResponse::json(std::move(body), status));
    }
    sdk::ScopedReachabilityOverride online{true};
    sdk::test::LocalServer server;
    std::shared_ptr<ZKGraphQLClientContract> client = ZKGraphQLClient::shared();
};

TEST_F(GrowthServicesRecordedTest, SendsTheDocumentVariablesAndHeaders) {
    // The rank is valid but there is no requirement to take the points from, so the call ends in
    // missingData. The request has been recorded by then, and that is what this test is after.
    answer(R"({"data":{"userGrowth":{"__typename":"UserGrowth","currentRank":"ORO","requirements":[]}}})");
    ZKDevelopmentConfig::shared().configure(test::session(), Country::mexico, Environment::prd);
    auto rank = std::make_shared<CurrentRankService>(client);
    auto r = await<CurrentRankResponse>([&](auto c) { rank->getCurrentRank(std::move(c)); });
    ASSERT_TRUE(r && r->isFailure());
    EXPECT_EQ(r->error(), GraphQLRequestError::missingData());  // no requirement: completes once, missingData
    auto sent = server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->path, "/growthplan");
    EXPECT_EQ(sent->header("person-code"), "123456");
    EXPECT_EQ(sent->header("Authorization"), "token-abc");
    EXPECT_EQ(sent->header("x-api-key"), "prd-key-00000000-0000-0000-0000-0000");
    EXPECT_EQ(sent->header("Country"), "MX");
    // The header has to be missing altogether; comparing its value could not tell missing from
    // empty.
    EXPECT_FALSE(sent->hasHeader("user-structure-code"));
    // With exceptions turned off, a malformed body becomes a discarded value, which the next
    // assertion catches because it is not an object.
    auto body = nlohmann::json::parse(sent->body, nullptr, false);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body["query"], std::string(GetCurrentRankQuery::operationDefinitionText));
    // Comparing the whole object also catches an extra variable or a number sent as text. The
    // order of the keys plays no part.
    EXPECT_EQ(body["variables"],
              (nlohmann::json{{"country", "MX"}, {"cycle", 202302}, {"userId", 123456}, {"growthId", "resellers"}}));
}

TEST_F(GrowthServicesRecordedTest, SecondFetchComesFromTheCacheUntilTheNextConfiguration) {
    // Covers two conversions as well: the rank is understood in lower case, and -0.5 points become
    // 0, cut toward zero rather than down to -1.
    answer(R"({"data":{"userGrowth":{"__typename":"UserGrowth","currentRank":"oro","requirements":[{"__typename":"Requirements","currentValue":-0.5}]}}})");
    auto& config = ZKDevelopmentConfig::shared();
    config.configure(test::session(), Country::chile, Environment::prd);
    auto rank = std::make_shared<CurrentRankService>(client);
    // The first turn reaches the server and the second is answered from the cache. Both must give
    // the same value, while the server counts one request.
    for (int i = 0; i < 2; ++i) {
        auto r = await<CurrentRankResponse>([&](auto c) { rank->getCurrentRank(std::move(c)); });
        ASSERT_TRUE(r && r->isSuccess());
        EXPECT_EQ(r->value(), (CurrentRankResponse{ConsultantLevel::gold, 0}));
    }
    EXPECT_EQ(server.requestCount(), 1u);
    // The arguments are the same as before, yet configuring again empties the cache. The service
    // object is kept, so the second request is due to the configuration alone.
    config.configure(test::session(), Country::chile, Environment::prd);
    auto r = await<CurrentRankResponse>([&](auto c) { rank->getCurrentRank(std::move(c)); });
    ASSERT_TRUE(r && r->isSuccess());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(GrowthServicesRecordedTest, FailuresOfTheGateway) {
    struct Case { std::string_view name; std::string body; int status; GraphQLRequestError::Kind expected; };
    // An answer that can be read but holds no usable object gives missingData. A status of 500, a
    // body that is not JSON, or an object lacking a mandatory field gives defaultError. In the
    // field case vivozi comes without offline and zodod without online.
    const Case kCases[] = {
        {"errors and null data", R"({"data":null,"errors":[{"message":"boom"}]})", 200,
         GraphQLRequestError::Kind::missingData},
        {"http error", R"({"message":"down"})", 500, GraphQLRequestError::Kind::defaultError},
        {"malformed", "not json", 200, GraphQLRequestError::Kind::defaultError},
        {"missing non-null field",
         R"({"data":{"levelPointsDetails":{"__typename":"LevelPointsDetails","vivozi":{"__typename":"BrandPoints","online":1},"zodod":{"__typename":"BrandPoints","offline":2}}}})",
         200, GraphQLRequestError::Kind::defaultError},
        {"unknown member", R"({"data":{"levelPointsDetails":{"__typename":"Other"}}})", 200,
         GraphQLRequestError::Kind::missingData},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        answer(c.body, c.status);
        ZKDevelopmentConfig::shared().configure(test::session(), Country::chile, Environment::prd);  // fresh cache
        auto points = std::make_shared<LevelPointDetailsService>(client);
        auto r = await<LevelPointDetails>([&](auto cb) { points->getLevelPointsDetails(std::move(cb)); });
        ASSERT_TRUE(r && r->isFailure());
        EXPECT_EQ(r->error().kind, c.expected);
        // The wording depends on what went wrong, so the test asks just for some description.
        if (c.expected == GraphQLRequestError::Kind::defaultError) {
            EXPECT_FALSE(r->error().description.empty());
        }
    }
}

TEST_F(GrowthServicesRecordedTest, UserGrowthWithoutAMandatoryFieldFails) {
    // The object is there but cannot be decoded without its period, so the kind is defaultError
    // and not the missingData of an empty answer.
    answer(R"({"data":{"userGrowth":{"__typename":"UserGrowth","id":"x","userId":1,"currentRank":"ORO","requirements":[]}}})");
    ZKDevelopmentConfig::shared().configure(test::session(), Country::chile, Environment::prd);
    auto service = std::make_shared<UserGrowthService>(client);
    auto r = await<UserGrowth>([&](auto c) { service->getUserGrowth(std::move(c)); });
    ASSERT_TRUE(r && r->isFailure());
    EXPECT_EQ(r->error().kind, GraphQLRequestError::Kind::defaultError);  // "period" is non-null
}

}  // namespace
}  // namespace ZKDevelopment::growth_services_test
