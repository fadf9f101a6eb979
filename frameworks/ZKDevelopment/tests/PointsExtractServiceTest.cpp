// PointsExtractServiceTest.cpp — the points history over the real transport: the query sent,
// the statement it becomes, and its failures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <ZKDevelopment/GrowthPlanOperations.h>
#include <ZKDevelopment/PointsExtractService.h>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::points_extract_service_test {
namespace {

using VizCommon::Country;

// The cycle `offset` cycles after the one the back end serves today, its year and number apart.
Cycle servedCycle(int offset) {
    // The code holds the year followed by a two-digit number: 202302 / 100 gives 2023 and 202302 %
    // 100 gives 2.
    const int code = LocalBackend::servedCycle(offset);
    return Cycle{code, code / 100, code % 100};
}

// Turns the asynchronous call into a blocking one by running the main queue until a result
// arrives. The returned optional is empty if the wait ends without an answer, so callers test r
// before they read it.
std::optional<GrowthResult<PointsExtract>> fetch(const std::shared_ptr<PointsExtractService>& service,
                                                  std::optional<bool> includeEmpty) {
    std::optional<GrowthResult<PointsExtract>> out;
    int calls = 0;
    // The callback writes to locals of fetch, so it has to run before fetch returns.
    service->getPointsExtract(includeEmpty, [&](GrowthResult<PointsExtract> r) {
        ++calls;
        out.emplace(std::move(r));
    });
    sdk::test::runMainQueueUntil([&] { return out.has_value(); });
    // The queue is run once more after the first result, so that a second completion would be
    // counted before the check that there was exactly one.
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    return out;
}

TEST(PointsExtractService, TheBundledBackEndsStatement) {
    sdk::ScopedReachabilityOverride online{true};
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    test::prepare(backend.baseURL());
    ZKDevelopmentConfig::shared().configure(test::session(), Country::brazil, Environment::prd);
    auto service = std::make_shared<PointsExtractService>(ZKGraphQLClient::shared());
    auto r = fetch(service, std::nullopt);
    ASSERT_TRUE(r && r->isSuccess());
    const auto& e = r->value();
    ASSERT_EQ(e.cyclePoints.size(), 2u);  // the null entry is skipped
    // Cycles are given relative to the one served today, so the expectation does not age. The
    // first number of the first details is expected to be absent, which is different from 0.
    EXPECT_EQ(e.cyclePoints[0], (CyclePoints{900, servedCycle(-2), 20, PointDetails{std::nullopt, 100},
                                             PointDetails{300, 500}, ConsultantLevel::gold}));
    EXPECT_EQ(e.cyclePoints[1].achievedLevel, ConsultantLevel::silver);  // Brazilian words
    EXPECT_EQ(e.bestCycle, servedCycle(-1));
    EXPECT_EQ(e.currentCyclePoints,
              (CyclePoints{450, servedCycle(0), 0, PointDetails{}, PointDetails{}, std::nullopt}));

    // The same level text reads through the other group's words for Mexico.
    ZKDevelopmentConfig::shared().configure(test::session(), Country::mexico, Environment::prd);
    // An absent flag is sent as false, so this asks the same question through the same service.
    // Only the configured country differs, which shows that it is read per request and not fixed
    // when the service is built.
    r = fetch(service, false);
    ASSERT_TRUE(r && r->isSuccess());
    // A level word that the country's group does not know gives undetermined; the statement as a
    // whole still succeeds.
    EXPECT_EQ(r->value().cyclePoints[1].achievedLevel, ConsultantLevel::undetermined);
}

class PointsExtractRecordedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.isRunning());
        test::prepare(server.baseURL());
        ZKDevelopmentConfig::shared().configure(test::session(), Country::chile, Environment::prd);
    }
    sdk::ScopedReachabilityOverride online{true};
    sdk::test::LocalServer server;
    // Member initialisers run before SetUp, so the service is built before test::prepare and
    // configure have been called.
    std::shared_ptr<PointsExtractService> service = std::make_shared<PointsExtractService>(ZKGraphQLClient::shared());
};

TEST_F(PointsExtractRecordedTest, SendsTheSessionCycleAndFalseForAnAbsentFlag) {
    server.route("POST", "/growthplan", sdk::test::CannedResponse::json(
        R"({"data":{"pointsHistory":{"__typename":"CyclePointsList","result":[]}}})"));
    auto r = fetch(service, std::nullopt);
    ASSERT_TRUE(r && r->isSuccess());
    // An empty result list is a success, with the best cycle and the current points absent.
    EXPECT_TRUE(r->value().cyclePoints.empty());
    EXPECT_FALSE(r->value().bestCycle);
    EXPECT_FALSE(r->value().currentCyclePoints);
    // With exceptions turned off, malformed JSON gives a discarded value and no parse error is
    // thrown.
    auto body = nlohmann::json::parse(server.lastRequest()->body, nullptr, false);
    // The caller passes only the flag; the cycle is added from the configured session.
    EXPECT_EQ(body["variables"], (nlohmann::json{{"cycle", 202302}, {"includeEmptyCycles", false}}));
    EXPECT_EQ(body["query"], std::string(PointsHistoryQuery::operationDefinitionText));
    // Another flag is another query for the cache.
    fetch(service, true);
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(PointsExtractRecordedTest, FailuresCompleteOnce) {
    server.route("POST", "/growthplan", sdk::test::CannedResponse::json(
        R"({"data":{"pointsHistory":{"__typename":"ErrorResponse","message":"nothing"}}})"));
    // The reply is well-formed and carries an error type in place of the list. It becomes
    // missingData, and its message is not passed on.
    auto r = fetch(service, true);
    ASSERT_TRUE(r && r->isFailure());
    EXPECT_EQ(r->error(), GraphQLRequestError::missingData());

    // The client is shared, so the original is put back straight after the call. The completion
    // has to run inside getPointsExtract, since no queue is run before errors is checked.
    auto saved = ZKGraphQLClient::shared()->graphQLClient();
    ZKGraphQLClient::shared()->setGraphQLClient(nullptr);
    std::vector<GraphQLRequestError> errors;
    service->getPointsExtract(true, [&](auto res) { errors.push_back(res.error()); });
    ZKGraphQLClient::shared()->setGraphQLClient(saved);
    EXPECT_EQ(errors, std::vector<GraphQLRequestError>{GraphQLRequestError::badURL()});

    // The client is back in place and only the session is gone, so this failure is told apart from
    // the one above. Had no completion run, back() would still be badURL.
    ZKDevelopmentConfig::shared().resetForTesting();
    service->getPointsExtract(true, [&](auto res) { errors.push_back(res.error()); });
    EXPECT_EQ(errors.back(), GraphQLRequestError::notAuthenticated());
}

TEST_F(PointsExtractRecordedTest, AReleasedServiceReportsARequestError) {
    server.route("POST", "/growthplan", sdk::test::CannedResponse::json(
        R"({"data":{"pointsHistory":{"__typename":"CyclePointsList","result":[]}}})"));
    std::optional<GrowthResult<PointsExtract>> out;
    // The only owner of the service is a temporary that dies at the end of this statement, while
    // the request is still under way. The completion must run all the same, and with an error even
    // though the server's reply is good.
    std::make_shared<PointsExtractService>(ZKGraphQLClient::shared())->getPointsExtract(
        false, [&](auto r) { out.emplace(std::move(r)); });
    sdk::test::runMainQueueUntil([&] { return out.has_value(); });
    ASSERT_TRUE(out && out->isFailure());
    EXPECT_EQ(out->error(), GraphQLRequestError::defaultError("Request error"));
}

}  // namespace
}  // namespace ZKDevelopment::points_extract_service_test
