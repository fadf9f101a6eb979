// BenefitsServiceTest.cpp — the benefits table over the real transport: pairing of names and
// level values, the order of levels, and the failures.
#include <gtest/gtest.h>

#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <ZKDevelopment/BenefitsService.h>

#include "LocalBackend.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::benefits_service_test {
namespace {

using VizCommon::Country;
using Benefits = std::vector<Benefit>;

// Turns the callback into a return value by pumping the main queue until the answer arrives. The
// extra drain gives a second callback the chance to run while the captured locals still exist, and
// the count check then catches it. An empty optional means no answer came, so callers test `r`
// before they read it.
std::optional<GrowthResult<Benefits>> load(const std::shared_ptr<BenefitsService>& service) {
    std::optional<GrowthResult<Benefits>> out;
    int calls = 0;
    service->getBenefits([&](GrowthResult<Benefits> r) {
        ++calls;
        out.emplace(std::move(r));
    });
    sdk::test::runMainQueueUntil([&] { return out.has_value(); });
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    return out;
}

// Keeps the order of the levels and any duplicates, so comparing with a literal vector checks the
// sorting as well as the content.
std::vector<ConsultantLevel> levelsOf(const Benefit& b) {
    std::vector<ConsultantLevel> out;
    for (const auto& l : b.levels) out.push_back(l.level);
    return out;
}

TEST(BenefitsService, TheBundledBackEndsTable) {
    sdk::ScopedReachabilityOverride online{true};
    // The server has to be started before prepare() is called, because its base URL is what points
    // the client at it, and the configure() that follows supplies the session the service needs.
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    test::prepare(backend.baseURL());
    ZKDevelopmentConfig::shared().configure(test::session(), Country::chile, Environment::prd);
    auto r = load(std::make_shared<BenefitsService>());
    ASSERT_TRUE(r && r->isSuccess());
    const auto& b = r->value();
    ASSERT_EQ(b.size(), 3u);  // the null name gives no benefit
    EXPECT_EQ(b[2].name, "Capacitación");
    // ids "1", "10", "2" as text; the null entry stays last.
    EXPECT_EQ(levelsOf(b[0]), (std::vector<ConsultantLevel>{ConsultantLevel::brass, ConsultantLevel::gold,
                                                             ConsultantLevel::silver, ConsultantLevel::undetermined}));
    EXPECT_EQ(b[0].getBenefit(ConsultantLevel::gold)->benefitValue, "20%");
    EXPECT_EQ(b[1].getBenefit(ConsultantLevel::silver)->benefitValue, "true");
    EXPECT_EQ(b[2].getBenefit(ConsultantLevel::gold)->benefitValue, "true");  // the fourth value: the third is skipped
    // A level the table has no column for gives an empty result rather than an entry with an empty
    // text. That differs from a level that is present without a value, which the recorded tests
    // below cover.
    EXPECT_FALSE(b[0].getBenefit(ConsultantLevel::diamond));
}

// Runs the same service against answers written in the test. The server is a member and already
// listens when SetUp() checks it. The reachability override is declared first, so it is destroyed
// after the server and covers its whole life.
class BenefitsRecordedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        test::prepare(server.baseURL());
    }
    // Wraps the fragment as the value of data.getBenefits, so passing "null" produces an answer
    // whose payload is null rather than a broken body. The route has to match the country, since
    // Brazil posts to a path of its own; a mismatch would leave the request without its canned
    // answer. A new service is made per call, so one test can ask several times.
    std::optional<GrowthResult<Benefits>> answer(const std::string& getBenefits, Country country = Country::chile) {
        server.route("POST", country == Country::brazil ? "/growthplanbr" : "/growthplan",
                     sdk::test::CannedResponse::json(R"({"data":{"getBenefits":)" + getBenefits + "}}"));
        ZKDevelopmentConfig::shared().configure(test::session(), country, Environment::prd);
        return load(std::make_shared<BenefitsService>());
    }
    sdk::ScopedReachabilityOverride online{true};
    sdk::test::LocalServer server;
};

TEST_F(BenefitsRecordedTest, AbsentOrEmptyListsGiveNoBenefits) {
    // Three ways to have nothing to pair: names without a level list, an empty level list without
    // names, and a level without names or values. They count as a successful empty table, unlike
    // the null payload below, which is an error.
    for (std::string body : {R"({"__typename":"Benefits","beneficios":["a"]})",
                             R"({"__typename":"Benefits","niveis":[]})",
                             R"({"__typename":"Benefits","beneficios":[],"niveis":[{"__typename":"Levels","id":"1","name":"oro"}]})"}) {
        SCOPED_TRACE(body);
        auto r = answer(body);
        ASSERT_TRUE(r && r->isSuccess());
        EXPECT_TRUE(r->value().empty());
    }
    auto r = answer("null");
    ASSERT_TRUE(r && r->isFailure());
    EXPECT_EQ(r->error(), GraphQLRequestError::missingData());
}

TEST_F(BenefitsRecordedTest, RepeatedLevelsAndMissingValues) {
    // "ORO" and "oro" both parse to gold, so two records compete for one level. Three entries
    // still come out for "x", in id order: the first gold carries "b" from id 2 instead of "a"
    // from id 1, the second gold is empty, and the seed level, which has no list, is empty too.
    auto r = answer(R"({"__typename":"Benefits","beneficios":["x","y"],"niveis":[
        {"__typename":"Levels","beneficios":["a","a2"],"id":"1","name":"ORO"},
        {"__typename":"Levels","beneficios":["b"],"id":"2","name":"oro"},
        {"__typename":"Levels","id":"3","name":"semente"}]})");
    ASSERT_TRUE(r && r->isSuccess());
    const auto& x = r->value()[0];
    ASSERT_EQ(x.levels.size(), 3u);
    EXPECT_EQ(x.levels[0], (LevelBenefit{"b", ConsultantLevel::gold}));  // the last entry of the level wins
    EXPECT_EQ(x.levels[1], (LevelBenefit{"", ConsultantLevel::gold}));
    EXPECT_EQ(x.levels[2], (LevelBenefit{"", ConsultantLevel::seed}));
    // For "y" the second value is wanted, but the winning gold list is ["b"]. The result is an
    // empty text; there is no falling back to the "a2" of the earlier gold record.
    EXPECT_EQ(r->value()[1].levels[0].benefitValue, "");  // beyond the end of the shorter list
}

TEST_F(BenefitsRecordedTest, BrazilianLevelWords) {
    // "bronce" is the Spanish word, which the Brazilian parser does not know. The level stays in
    // the table as undetermined instead of being dropped, so the columns keep their number and
    // order.
    auto r = answer(R"({"__typename":"Benefits","beneficios":["x"],"niveis":[
        {"__typename":"Levels","beneficios":["1"],"id":"1","name":"platina"},
        {"__typename":"Levels","beneficios":["2"],"id":"2","name":"bronce"}]})", Country::brazil);
    ASSERT_TRUE(r && r->isSuccess());
    EXPECT_EQ(levelsOf(r->value()[0]),
              (std::vector<ConsultantLevel>{ConsultantLevel::platinum, ConsultantLevel::undetermined}));
    // The country has to reach the gateway in the request body too, not just choose the path.
    auto sent = server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_NE(sent->body.find(R"("country":"BR")"), std::string::npos);
}

TEST_F(BenefitsRecordedTest, RequestsThatCannotBeSent) {
    std::vector<GraphQLRequestError> errors;
    auto service = std::make_shared<BenefitsService>();
    // SetUp() prepares the environment but configures no session, so this first call fails before
    // anything is sent. Neither this call nor the one without a client is followed by a pump of
    // the main queue, so both errors must be delivered before getBenefits() returns.
    service->getBenefits([&](auto r) { errors.push_back(r.error()); });
    ZKDevelopmentConfig::shared().configure(test::session(), Country::chile, Environment::prd);
    auto saved = ZKGraphQLClient::shared()->graphQLClient();
    ZKGraphQLClient::shared()->setGraphQLClient(nullptr);
    service->getBenefits([&](auto r) { errors.push_back(r.error()); });
    // The client is shared state. It has to be put back before load() below, which needs a working
    // one to reach the 503 route.
    ZKGraphQLClient::shared()->setGraphQLClient(saved);
    EXPECT_EQ(errors, (std::vector<GraphQLRequestError>{GraphQLRequestError::notAuthenticated(),
                                                        GraphQLRequestError::badURL()}));
    server.route("POST", "/growthplan", sdk::test::CannedResponse::json("{}", 503));
    auto r = load(service);
    ASSERT_TRUE(r && r->isFailure());
    // The kind alone is compared. The body "{}" is valid JSON, so it is the 503 status that has to
    // turn this answer into a failure.
    EXPECT_EQ(r->error().kind, GraphQLRequestError::Kind::defaultError);
}

}  // namespace
}  // namespace ZKDevelopment::benefits_service_test
