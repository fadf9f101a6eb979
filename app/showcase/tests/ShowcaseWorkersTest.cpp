// ShowcaseWorkersTest.cpp — the query and mutation workers over a scripted network service:
// session headers, the one refresh and rerun of a refused query, none for mutations, the
// errors passed on, and the workers released while they wait; the recorded-answer service of
// interface tests.
#include <cstdlib>

#include <gtest/gtest.h>

#include "MockedNetworkService.h"
#include "Network/MutationWorker.h"
#include "Network/QueryWorker.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::showcase_workers_test {
namespace {

using showcase_test_support::Awaited;
using showcase_test_support::Outcome;
using showcase_test_support::ScriptedService;
using showcase_test_support::TestHost;
using VirazEdad::NetworkError;

// The two totals differ, 4 for the sync and 3 for the add, so a decoded value also shows which
// operation's answer was read.
const std::string kSyncAnswer = R"({"data":{"syncBasket":{"total":4}}})";
const std::string kAddAnswer = R"({"data":{"addProductsToCart":{"total":3}}})";

SessionHeaders hostHeaders() {
    return {{"application", "IOS"}, {"authorization", "Bearer first"}, {"x-app-token", "app"}};
}

// Bundles a host, a scripted service and a query worker for one run. The worker is held by a
// shared pointer so a test can drop it midway, while the awaited result belongs to this struct and
// can still be read afterwards.
struct QueryRun {
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<ScriptedService> service;
    std::shared_ptr<SyncBasketWorker> worker;
    Awaited<SyncBasketWorker::Result> awaited;

    // Outcomes are used up in order, one for each request sent, and each is either a raw answer or
    // an error. Without a host the worker gets null, yet the host member still exists, so its
    // counters can be read either way.
    explicit QueryRun(std::vector<Outcome> outcomes, bool withHost = true) {
        service = std::make_shared<ScriptedService>(std::move(outcomes));
        host->headers = hostHeaders();
        worker = std::make_shared<SyncBasketWorker>(withHost ? host : nullptr, service);
    }
    void run(SyncBasketRequest request = SyncBasketRequest({202418})) { worker->execute(std::move(request), awaited.completion()); }
};

TEST(QueryWorker, MergesTheHostsHeadersKeepingTheOperationsOwn) {
    QueryRun run({kSyncAnswer});
    SyncBasketRequest request({202418});
    // The host's set has the same key with the value "app". The request's own "own" has to win,
    // while the keys it lacks are filled in from the host.
    request.headers["x-app-token"] = "own";
    run.run(request);
    ASSERT_EQ(run.awaited.count(), 1);
    EXPECT_TRUE(run.awaited.result()->isSuccess());
    const auto sent = run.service->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].headers.at("x-app-token"), "own");
    EXPECT_EQ(sent[0].headers.at("application"), "IOS");
    EXPECT_EQ(sent[0].headers.at("authorization"), "Bearer first");
}

TEST(QueryWorker, AHeaderFailureIsInvalidVariablesAndSendsNothing) {
    struct Case {
        std::string name;
        std::optional<SessionHeaders> headers;
        std::optional<sdk::Error> error;
    };
    // The third case is the telling one: a usable map does not help when an error comes with it.
    // In all three the service's script holds a success, so an empty list of sent requests shows
    // that the worker stopped by itself.
    const std::vector<Case> cases = {
        {"no map", std::nullopt, std::nullopt},
        {"an error", std::nullopt, sdk::Error{"host", 1, "no session", {}}},
        {"a map and an error", hostHeaders(), sdk::Error{"host", 1, "no session", {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueryRun run({kSyncAnswer});
        run.host->headers = c.headers;
        run.host->headerError = c.error;
        run.run();
        ASSERT_EQ(run.awaited.count(), 1);
        EXPECT_EQ(run.awaited.result()->error(), NetworkError::invalidVariables);
        EXPECT_TRUE(run.service->sent().empty());
    }
}

TEST(QueryWorker, AnEmptyMapLetsTheOperationRunWithItsOwnHeaders) {
    QueryRun run({kSyncAnswer});
    // An empty map is an answer and a missing one is a failure. Code that treated the two alike
    // would stop queries for a host that has no headers to add.
    run.host->headers = SessionHeaders{};
    run.run();
    EXPECT_TRUE(run.awaited.result()->isSuccess());
    EXPECT_TRUE(run.service->sent().at(0).headers.empty());
}

// The first request goes out with "Bearer first" and is refused, the host gives the token "fresh",
// and the second goes out with "Bearer fresh". Both kinds of refusal take this path, and the
// caller hears only the final result.
TEST(QueryWorker, ARefusedQueryIsSentAgainOnceWithTheNewBearerToken) {
    for (const auto refusal : {NetworkError::unauthorized, NetworkError::notPermitted}) {
        SCOPED_TRACE(VirazEdad::rawValue(refusal));
        QueryRun run({refusal, kSyncAnswer});
        run.host->tokens = {std::string("fresh")};
        run.run();
        ASSERT_EQ(run.awaited.count(), 1);
        ASSERT_TRUE(run.awaited.result()->isSuccess());
        EXPECT_EQ(run.awaited.result()->value().data.syncBasket->total, 4);
        EXPECT_EQ(run.host->refreshCalls, 1);
        // The headers are asked for once although two requests are sent: the rerun reuses the
        // first set and replaces only the authorization.
        EXPECT_EQ(run.host->headerCalls, 1);
        const auto sent = run.service->sent();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].headers.at("authorization"), "Bearer first");
        EXPECT_EQ(sent[1].headers.at("authorization"), "Bearer fresh");
        // The rest of the host's set is sent again as it was.
        EXPECT_EQ(sent[1].headers.at("x-app-token"), "app");
    }
}

// The scheme is put in front only when the token lacks it, so a host may return either "fresh" or
// "Bearer fresh" and the header comes out the same.
TEST(QueryWorker, ATokenThatCarriesTheSchemeIsNotPrefixedTwice) {
    QueryRun run({NetworkError::unauthorized, kSyncAnswer});
    run.host->tokens = {std::string("Bearer fresh")};
    run.run();
    EXPECT_EQ(run.service->sent().at(1).headers.at("authorization"), "Bearer fresh");
}

TEST(QueryWorker, OneRefreshPerExecutionThenTheLoginError) {
    // The script has a success in third place and the host has a second token ready, so a worker
    // that refreshed twice would succeed. It must stop after two requests, and it reports the
    // login error, not the second refusal's own code.
    QueryRun run({NetworkError::unauthorized, NetworkError::notPermitted, kSyncAnswer});
    run.host->tokens = {std::string("one"), std::string("two")};
    run.run();
    ASSERT_EQ(run.awaited.count(), 1);
    EXPECT_EQ(run.awaited.result()->error(), NetworkError::loginError);
    EXPECT_EQ(run.host->refreshCalls, 1);
    EXPECT_EQ(run.service->sent().size(), 2u);
}

// A refresh that answers with an error fails the query; one that brings no token sends it again
// without "authorization".
TEST(QueryWorker, ARefreshWithAnErrorFailsAndOneWithoutATokenResendsWithoutAuthorization) {
    struct Case {
        std::string name;
        std::optional<std::string> token;
        std::optional<sdk::Error> error;
        bool resent;
    };
    // An empty token counts as no token. Only an error from the refresh ends the query, after the
    // single request already sent.
    const std::vector<Case> cases = {
        {"no token", std::nullopt, std::nullopt, true},
        {"an empty token", std::string(), std::nullopt, true},
        {"an error", std::nullopt, sdk::Error{"host", 2, "refresh failed", {}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueryRun run({NetworkError::unauthorized, kSyncAnswer});
        run.host->tokens = {c.token};
        run.host->refreshError = c.error;
        run.run();
        ASSERT_EQ(run.awaited.count(), 1);
        const auto sent = run.service->sent();
        if (!c.resent) {
            EXPECT_EQ(run.awaited.result()->error(), NetworkError::loginError);
            EXPECT_EQ(sent.size(), 1u);
            continue;
        }
        EXPECT_TRUE(run.awaited.result()->isSuccess());
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].headers.count("authorization"), 1u);
        // The key is removed altogether. Leaving it would send the refused "Bearer first" again,
        // and an empty token must not turn into a bare scheme.
        EXPECT_EQ(sent[1].headers.count("authorization"), 0u);
        EXPECT_EQ(sent[1].headers.at("x-app-token"), "app");
    }
}

// With nobody to ask for a token there is no rerun, even though the script's next outcome is a
// success. The refusal is still turned into the login error, as it is after a failed refresh.
TEST(QueryWorker, WithoutAHostARefusalIsTheLoginErrorAtOnce) {
    QueryRun run({NetworkError::unauthorized, kSyncAnswer}, /*withHost=*/false);
    run.run();
    EXPECT_EQ(run.awaited.result()->error(), NetworkError::loginError);
    EXPECT_EQ(run.service->sent().size(), 1u);
    EXPECT_TRUE(run.service->sent().at(0).headers.empty());
}

// Only the two refusals lead to a refresh. Any error listed here must reach the caller as the same
// value, so that it can tell a bad address from an unreadable answer.
TEST(QueryWorker, OtherErrorsArePassedOnUnchangedWithoutARefresh) {
    for (const auto error : {NetworkError::invalidURL, NetworkError::invalidResponse, NetworkError::unableToComplete,
                             NetworkError::unableToParse}) {
        SCOPED_TRACE(VirazEdad::rawValue(error));
        QueryRun run({error});
        run.run();
        EXPECT_EQ(run.awaited.result()->error(), error);
        EXPECT_EQ(run.host->refreshCalls, 0);
    }
}

// A caller has to keep the worker alive until the headers have arrived. If it goes before that,
// the completion is not called at all, not even with an error, so nothing may depend on hearing
// back.
TEST(QueryWorker, AWorkerReleasedWhileTheHeadersAreAwaitedCompletesNever) {
    QueryRun run({kSyncAnswer});
    run.host->holdHeaders = true;
    run.run();
    run.worker.reset();
    // Checked fatally, because calling an empty function object on the next line would throw.
    ASSERT_TRUE(run.host->heldHeaders);
    run.host->heldHeaders(hostHeaders(), std::nullopt);
    EXPECT_EQ(run.awaited.count(), 0);
    EXPECT_TRUE(run.service->sent().empty());
}

// Once the request is with the service, the result no longer depends on the worker, so the
// completion still runs exactly once after the release.
TEST(QueryWorker, AWorkerReleasedWhileTheServiceIsAwaitedStillGetsItsResult) {
    QueryRun run({kSyncAnswer});
    run.service->hold = true;
    run.run();
    run.worker.reset();
    run.service->release();
    ASSERT_EQ(run.awaited.count(), 1);
    EXPECT_TRUE(run.awaited.result()->isSuccess());
}

// A rerun needs the worker, so after its release a refusal cannot be recovered from. The host is
// not asked for a token, and the caller still gets an answer.
TEST(QueryWorker, ARefusalAfterTheWorkerWasReleasedIsTheLoginError) {
    QueryRun run({NetworkError::unauthorized});
    run.service->hold = true;
    run.run();
    run.worker.reset();
    run.service->release();
    EXPECT_EQ(run.awaited.result()->error(), NetworkError::loginError);
    EXPECT_EQ(run.host->refreshCalls, 0);
}

TEST(QueryWorker, WithoutAServiceEachReadMakesANewGraphQLService) {
    SyncBasketWorker worker;
    // Both services are kept alive at the same time, so differing pointers do prove two objects.
    // Had the first been freed, the second could have been given the same address.
    const auto first = worker.networkService();
    const auto second = worker.networkService();
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<VirazEdad::GraphQLNetworkService*>(first.get()), nullptr);
}

// Unlike a query, a mutation is not sent a second time by its worker. The fresh token and the
// scripted success would let a rerun go through, so one sent request and the raw refusal show that
// none was tried. The caller sees the refusal's own code, not the login error.
TEST(MutationWorker, ARefusalReachesTheCallerUnchangedAndNothingIsRefreshed) {
    for (const auto refusal : {NetworkError::unauthorized, NetworkError::notPermitted}) {
        SCOPED_TRACE(VirazEdad::rawValue(refusal));
        auto host = std::make_shared<TestHost>();
        host->headers = hostHeaders();
        host->tokens = {std::string("fresh")};
        auto service = std::make_shared<ScriptedService>(std::vector<Outcome>{refusal, kAddAnswer});
        auto worker = std::make_shared<AddToBasketMutationWorker>(host, service);
        Awaited<AddToBasketMutationWorker::Result> awaited;
        worker->execute(AddToBasketMutation({"cart", {{1, 1}}, "ZODOD", 1, "v1"}), awaited.completion());
        ASSERT_EQ(awaited.count(), 1);
        EXPECT_EQ(awaited.result()->error(), refusal);
        EXPECT_EQ(host->refreshCalls, 0);
        EXPECT_EQ(service->sent().size(), 1u);
        EXPECT_EQ(service->sent()[0].headers.at("authorization"), "Bearer first");
    }
}

TEST(MutationWorker, HeaderFailuresAndReleasedWorkersBehaveAsForQueries) {
    auto host = std::make_shared<TestHost>();
    host->headers = hostHeaders();
    // The headers stay set beside the error, so this also covers the rule that an error outweighs
    // a usable map.
    host->headerError = sdk::Error{"host", 1, "x", {}};
    auto service = std::make_shared<ScriptedService>(std::vector<Outcome>{kAddAnswer});
    auto worker = std::make_shared<AddToBasketMutationWorker>(host, service);
    Awaited<AddToBasketMutationWorker::Result> failed;
    worker->execute(AddToBasketMutation(), failed.completion());
    EXPECT_EQ(failed.result()->error(), NetworkError::invalidVariables);
    EXPECT_TRUE(service->sent().empty());

    // The error is cleared so that the held answer is a good one. The scripted success is still
    // unused too, which leaves the worker's release as the only reason for nothing being sent or
    // completed.
    host->headerError.reset();
    host->holdHeaders = true;
    Awaited<AddToBasketMutationWorker::Result> dropped;
    worker->execute(AddToBasketMutation(), dropped.completion());
    worker.reset();
    host->heldHeaders(hostHeaders(), std::nullopt);
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_TRUE(service->sent().empty());
}

TEST(MutationWorker, WithoutAHostTheMutationGoesWithItsOwnHeaders) {
    auto service = std::make_shared<ScriptedService>(std::vector<Outcome>{kAddAnswer});
    auto worker = std::make_shared<AddToBasketMutationWorker>(nullptr, service);
    AddToBasketMutation request;
    request.headers["own"] = "1";
    Awaited<AddToBasketMutationWorker::Result> awaited;
    worker->execute(request, awaited.completion());
    ASSERT_TRUE(awaited.result()->isSuccess());
    EXPECT_EQ(awaited.result()->value().data.basketProducts->total, 3);
    // The whole map is compared, not just the one key, so a header added by the worker without a
    // host would fail here.
    EXPECT_EQ(service->sent().at(0).headers, (VirazEdad::RequestHeaders{{"own", "1"}}));
}

// The environment and launch arguments of one test.
class RecordedAnswers : public ::testing::Test {
protected:
    void SetUp() override { MockedNetworkService::install(); }
    // The double's maker, the launch arguments and the environment all belong to the process. Each
    // is put back here, or a later test could be answered from a recording and not from its own
    // service.
    void TearDown() override {
        WorkerNetworkService::setTestDoubleMaker(nullptr);
        WorkerNetworkService::setLaunchArguments(std::nullopt);
        ::unsetenv("addToBasketNetwork");
        ::unsetenv("syncBasketNetwork");
    }
};

TEST_F(RecordedAnswers, UnderUITestAWorkerAnswersTheRecordedAnswerBeforeExecuteReturns) {
    WorkerNetworkService::setLaunchArguments(std::vector<std::string>{"Zadovov", "UITest"});
    ::setenv("addToBasketNetwork", kAddAnswer.c_str(), 1);
    // The given service has an empty script and must stay untouched: under the argument the double
    // takes its place, even though a service was passed in.
    auto given = std::make_shared<ScriptedService>();
    auto worker = std::make_shared<AddToBasketMutationWorker>(nullptr, given);
    Awaited<AddToBasketMutationWorker::Result> awaited;
    worker->execute(AddToBasketMutation(), awaited.completion());
    // The count is read straight after execute with no waiting, so it is 1 only if the recorded
    // answer arrives within the call.
    ASSERT_EQ(awaited.count(), 1);
    ASSERT_TRUE(awaited.result()->isSuccess());
    EXPECT_EQ(awaited.result()->value().data.basketProducts->total, 3);
    EXPECT_TRUE(given->sent().empty());
}

TEST_F(RecordedAnswers, AMissingOrUndecodableRecordedAnswerIsInvalidData) {
    WorkerNetworkService::setLaunchArguments(std::vector<std::string>{"Zadovov", "UITest"});
    // The variable is not set at this point, so the first run finds no recording at all. The
    // second finds valid JSON without a data part. Both end in the same error, so a caller cannot
    // tell them apart by its value.
    auto worker = std::make_shared<SyncBasketWorker>();
    Awaited<SyncBasketWorker::Result> missing;
    worker->execute(SyncBasketRequest(), missing.completion());
    ASSERT_EQ(missing.count(), 1);
    EXPECT_EQ(missing.result()->error(), NetworkError::invalidData);

    ::setenv("syncBasketNetwork", R"({"errors":[]})", 1);
    Awaited<SyncBasketWorker::Result> undecodable;
    worker->execute(SyncBasketRequest(), undecodable.completion());
    EXPECT_EQ(undecodable.result()->error(), NetworkError::invalidData);
}

TEST_F(RecordedAnswers, OnlyTheExactArgumentSelectsTheDouble) {
    ::setenv("syncBasketNetwork", kSyncAnswer.c_str(), 1);
    // Each list is a near miss: a longer word, a leading dash, and no argument at all. The
    // recording holds a success and the given service an error, so the error shows which of the
    // two answered.
    for (const auto& arguments : {std::vector<std::string>{"Zadovov", "UITests"}, std::vector<std::string>{"Zadovov", "-UITest"},
                                  std::vector<std::string>{"Zadovov"}}) {
        WorkerNetworkService::setLaunchArguments(arguments);
        auto given = std::make_shared<ScriptedService>(std::vector<Outcome>{NetworkError::invalidResponse});
        auto worker = std::make_shared<SyncBasketWorker>(nullptr, given);
        Awaited<SyncBasketWorker::Result> awaited;
        worker->execute(SyncBasketRequest(), awaited.completion());
        EXPECT_EQ(awaited.result()->error(), NetworkError::invalidResponse);
        EXPECT_EQ(given->sent().size(), 1u);
    }
}

// A plain test without the fixture, so no double gets installed here. The argument is then not
// enough by itself, and the very same service object that was passed in comes back.
TEST(RecordedAnswersWithoutDouble, WithoutAnInstalledDoubleTheArgumentChangesNothing) {
    WorkerNetworkService::setLaunchArguments(std::vector<std::string>{"Zadovov", "UITest"});
    auto given = std::make_shared<ScriptedService>();
    EXPECT_EQ(WorkerNetworkService::serviceFor("syncBasketNetwork", given), given);
    WorkerNetworkService::setLaunchArguments(std::nullopt);
}

TEST(MockedService, ReturnsTheRequestOfTheOperationsAddressAfterADecodedAnswer) {
    ::setenv("cleanSearchHistoryNetwork", R"({"data":{"cleanSearchHistory":{"status":"OK"}}})", 1);
    MockedNetworkService service("cleanSearchHistoryNetwork");
    // The double answers from the environment but also returns the operation's request, as a real
    // service would, and this base address is set for that request.
    VirazEdad::VizSessionManager::shared().setShowcaseBaseURL("http://127.0.0.1:9/showcase/graphql");
    Awaited<sdk::Result<CleanSearchHistoryMutation::Response, NetworkError>> awaited;
    const auto request = service.execute<CleanSearchHistoryMutation>(CleanSearchHistoryMutation(), awaited.completion());
    ASSERT_TRUE(awaited.result()->isSuccess());
    // Fatal, because the request is an optional and is dereferenced on the next line.
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->timeoutInterval, 60.0);
    // The session manager is shared, so the address is removed again and later tests start without
    // a gateway.
    VirazEdad::VizSessionManager::shared().showcaseBaseURL.reset();
    ::unsetenv("cleanSearchHistoryNetwork");
}

}  // namespace
}  // namespace VizShowcase::showcase_workers_test
