// VizGraphQLClientTest.cpp — the shared GraphQL client against a local server: the base URL,
// default headers, the instance rebuilt on header changes, cache use and answers on the main
// queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <optional>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Error.h>
#include <sdk/graphql/GraphQLClientError.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

namespace viz_graphql_client_test {

using namespace sdk::graphql;
using nlohmann::json;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;
using sdk::test::RequestHandler;
using VizGraphQLClient::QueryResult;

namespace {

// An answer with a status and no body.
CannedResponse statusOnly(int code) {
    CannedResponse r;
    r.status = code;
    // There is no body here, so no content type is given for one either.
    r.contentType.clear();
    return r;
}

// A query written by hand, with the nested Data type that fetch and ignoreCacheAndFetch need for
// their typed completion. The client works with a plain result map; Data takes that map over
// unchanged, so the tests read fields from it by name.
struct CyclesQuery final : GraphQLOperation {
    struct Data {
        ResultMap resultMap;
        explicit Data(ResultMap map) : resultMap(std::move(map)) {}
        static const SelectionSet& cycleSelections() {
            // A function-local static is built once and stays until the program ends, so the
            // reference handed out never dangles.
            static const SelectionSet s = {
                Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
                Field("id", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
            };
            return s;
        }
        static const SelectionSet& selections() {
            // The cycle's selections are passed as the address of the function, not as its result.
            // Whoever reads the answer calls it to learn which fields a list entry has.
            static const SelectionSet s = {Field("cycles", OutputType::list(OutputType::object(&cycleSelections)))};
            return s;
        }
    };
    OperationType operationType() const override { return OperationType::query; }
    // This text is what the gateway is asked for, while the selections above say how the answer is
    // read. The two must name the same fields: one that is selected as non-null but not asked for
    // here would be missing from the answer.
    std::string_view operationDefinition() const override { return "query GetCycles {\n  cycles {\n    __typename\n    id\n  }\n}"; }
    std::string_view operationName() const override { return "GetCycles"; }
    std::optional<InputMap> variables() const override { return std::nullopt; }
    const SelectionSet& rootSelections() const override { return Data::selections(); }
};

// The mutation counterpart, for perform. It answers a bare boolean instead of objects, and unlike
// CyclesQuery it carries a variable, so a test can check that variables reach the request body.
struct ReadMutation final : GraphQLOperation {
    struct Data {
        ResultMap resultMap;
        explicit Data(ResultMap map) : resultMap(std::move(map)) {}
        static const SelectionSet& selections() {
            // "id" is the field's argument and "userId" the operation's variable that fills it.
            // With the variables below, the field stands for editNotifications with id 42. The
            // names must agree with the definition text and with the key in variables().
            static const SelectionSet s = {Field("editNotifications", OutputType::scalar(ScalarType::boolean),
                                                 {{"id", ArgumentValue::variable("userId")}})};
            return s;
        }
    };
    OperationType operationType() const override { return OperationType::mutation; }
    std::string_view operationDefinition() const override {
        return "mutation ReadNotifications($userId: ID!) {\n  editNotifications(id: $userId)\n}";
    }
    std::string_view operationName() const override { return "ReadNotifications"; }
    // The nested braces hold one pair whose first part is a string, which the JSON library turns
    // into an object: {"userId":"42"}.
    std::optional<InputMap> variables() const override { return json{{"userId", "42"}}; }
    const SelectionSet& rootSelections() const override { return Data::selections(); }
};

// The answer from before any mutation. Its id, 202401, differs from the 202402 a gateway gives
// once it has received one, so the id alone tells an old answer from a new one.
constexpr const char* kCycles = R"({"data":{"cycles":[{"__typename":"Cycle","id":"202401"}]}})";

// Empty until the completion has run, which lets a test run the main queue until it holds a value.
// A failure fills it too, so waiting on it does not presume success.
template <class Data>
using Outcome = std::optional<QueryResult<GraphQLResult<Data>>>;

// Collects the values of all headers with this name, ignoring case as HTTP does. It returns a list
// because a request may carry one name several times.
std::vector<std::string> headerValues(const sdk::test::RecordedRequest& request, std::string_view name) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // The parameter is an unsigned char because std::tolower has undefined behaviour for
        // negative values, which a plain char may hold.
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    std::vector<std::string> values;
    for (const auto& [n, v] : request.headers) {
        if (lower(n) == lower(name)) values.push_back(v);
    }
    return values;
}

// Gives each test two local servers and a client of its own. The test framework builds a new
// fixture per test, so headers, cached answers and held operations do not pass from one test to
// the next, as they could with the shared client.
class VizGraphQLClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its servers.
        ASSERT_TRUE(server.isRunning());
        ASSERT_TRUE(other.isRunning());
        // Both servers give the same answer on the same path; what tells them apart is their
        // request counts.
        server.route("POST", "/graphql", CannedResponse::json(kCycles));
        other.route("POST", "/graphql", CannedResponse::json(kCycles));
    }

    enum class Kind { fetch, ignoreCache };

    // Sends the query and runs the main queue until the answer is in, turning the asynchronous
    // call into a plain one. The main queue has to be run here because the client delivers there:
    // a blocking wait on this thread would hold up the very completion it waits for.
    QueryResult<GraphQLResult<CyclesQuery::Data>> run(Kind kind) {
        Outcome<CyclesQuery::Data> outcome;
        bool onMain = false;
        auto completion = [&](QueryResult<GraphQLResult<CyclesQuery::Data>> result) {
            // The thread is noted inside the completion, since that is the call whose thread
            // matters, and checked once the wait is over.
            onMain = sdk::DispatchQueue::isMainThread();
            outcome.emplace(std::move(result));
        };
        if (kind == Kind::fetch) client->fetch(CyclesQuery{}, completion);
        if (kind == Kind::ignoreCache) client->ignoreCacheAndFetch(CyclesQuery{}, completion);
        // EXPECT is used here because the framework's ASSERT macros return without a value and so
        // do not compile in a function that returns one.
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        EXPECT_TRUE(onMain);
        return std::move(*outcome);
    }

    LocalServer server;
    LocalServer other;
    // Declared after the servers and therefore destroyed before them: the client is let go while
    // both servers still exist.
    std::shared_ptr<::VizGraphQLClient::VizGraphQLClient> client = ::VizGraphQLClient::VizGraphQLClient::makeForTesting();
};

}  // namespace

// Covers three ways to have no usable URL: never set, empty and malformed. In all of them client()
// yields null and dispatch() answers through failLater instead of sending.
TEST_F(VizGraphQLClientTest, WithoutAUsableBaseUrlNothingIsSentAndTheCompletionGetsAnError) {
    for (const char* baseUrl : {static_cast<const char*>(nullptr), "", "http://[bad"}) {
        SCOPED_TRACE(baseUrl ? baseUrl : "never set");
        // The null entry stands for no setup call at all, so it has to come first: after any setup
        // the client has a base URL stored. Skipping the call also avoids building a std::string
        // from a null pointer.
        if (baseUrl) client->setup(baseUrl);
        auto result = run(Kind::fetch);
        ASSERT_FALSE(result.isSuccess());
        EXPECT_EQ(result.errorValue()->domain, "VizGraphQLClient");
        EXPECT_EQ(result.errorValue()->localizedDescription, "No valid base URL");
        EXPECT_EQ(run(Kind::ignoreCache).errorValue()->localizedDescription, "No valid base URL");
    }
    std::optional<QueryResult<GraphQLResult<ReadMutation::Data>>> mutation;
    // A mutation that cannot be sent must not count as being on its way. dispatch() returns before
    // it sets mutationOnItsWay_; otherwise the fetch further down would be held behind an answer
    // that cannot come.
    client->perform(ReadMutation{}, [&](auto result) { mutation.emplace(std::move(result)); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return mutation.has_value(); }));
    EXPECT_EQ(mutation->errorValue()->localizedDescription, "No valid base URL");
    EXPECT_EQ(server.requestCount(), 0u);

    // A later valid setup makes the next operation build the instance.
    client->setup(server.url("/graphql"));
    // This works because a failed client() call stores nothing: client_ is still null, so the new
    // base URL is looked at now.
    auto result = run(Kind::fetch);
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest()->method, "POST");
}

// setup() just stores the URL, and client() returns an existing instance before looking at it. The
// runs bypass the cache so that each one reaches a server and the counts show which: two for the
// first server, none for the second.
TEST_F(VizGraphQLClientTest, TheBuiltInstanceKeepsItsUrlUntilAHeaderChanges) {
    client->setup(server.url("/graphql"));
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    client->setup(other.url("/graphql"));
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(other.requestCount(), 0u);

    // Any header change resets client_, so the next operation builds an instance and picks up the
    // URL stored earlier.
    client->setDefaultHeader("zodod", "flavor");
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    EXPECT_EQ(other.requestCount(), 1u);
}

// The value comes first and the name second in setDefaultHeader; swapping them compiles just as
// well. Setting Authorization twice replaces the entry, so "Bearer b" is what goes out.
TEST_F(VizGraphQLClientTest, EveryRequestCarriesTheCurrentDefaultHeaders) {
    client->setup(server.url("/graphql"));
    client->setDefaultHeader("zodod", "flavor");
    client->setDefaultHeader("Bearer a", "Authorization");
    client->setDefaultHeader("CL", "Country");
    client->setDefaultHeader("Bearer b", "Authorization");
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    auto sent = *server.lastRequest();
    EXPECT_EQ(sent.header("flavor"), "zodod");
    EXPECT_EQ(sent.header("Authorization"), "Bearer b");
    EXPECT_EQ(sent.header("Country"), "CL");

    // The headers are given to the transport when the instance is built, so removing one takes
    // effect through the rebuild that removeHeader forces.
    client->removeHeader("Country");
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    EXPECT_FALSE(server.lastRequest()->hasHeader("Country"));
    EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer b");
}

TEST_F(VizGraphQLClientTest, HeaderNamesDifferingInCaseAreTwoEntriesAndBothAreSent) {
    client->setup(server.url("/graphql"));
    client->setDefaultHeader("one", "X-Trace");
    client->setDefaultHeader("two", "x-trace");
    EXPECT_EQ(client->headers().size(), 2u);
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    // The two values may arrive as separate headers or joined in one. Stringing together whatever
    // was received and searching it accepts both forms, in either order.
    std::string all;
    for (const auto& v : headerValues(*server.lastRequest(), "x-trace")) all += v + ";";
    EXPECT_NE(all.find("one"), std::string::npos) << all;
    EXPECT_NE(all.find("two"), std::string::npos) << all;
}

TEST_F(VizGraphQLClientTest, FetchAnswersFromTheCacheUntilAHeaderChanges) {
    client->setup(server.url("/graphql"));
    auto first = run(Kind::fetch);
    ASSERT_TRUE(first.isSuccess());
    auto second = run(Kind::fetch);
    ASSERT_TRUE(second.isSuccess());
    // A success may still hold no result, so the optional is checked before it is read through.
    ASSERT_TRUE(second.successValue()->has_value());
    EXPECT_EQ((*second.successValue())->source, ResultSource::cache);
    EXPECT_EQ((*second.successValue())->data->resultMap["cycles"][0]["id"], "202401");
    EXPECT_EQ(server.requestCount(), 1u);

    // Removing a header that was never set still drops the instance and its cache.
    client->removeHeader("X-Never-Set");
    ASSERT_TRUE(run(Kind::fetch).isSuccess());
    EXPECT_EQ(server.requestCount(), 2u);
}

// An order placed through another gateway changes what the cached answers say: once the cache
// is dropped the same query asks the gateway again, and its answer is cached anew.
TEST_F(VizGraphQLClientTest, DroppingTheCachedAnswersSendsTheNextFetchToTheGateway) {
    client->dropCachedAnswers();  // nothing built yet: nothing to drop
    client->setup(server.url("/graphql"));
    ASSERT_TRUE(run(Kind::fetch).isSuccess());
    EXPECT_EQ((*run(Kind::fetch).successValue())->source, ResultSource::cache);
    EXPECT_EQ(server.requestCount(), 1u);
    // Clears the store in place. The instance stays, with its URL and headers, whereas a header
    // change replaces it altogether.
    client->dropCachedAnswers();
    auto fetched = run(Kind::fetch);
    ASSERT_TRUE(fetched.isSuccess());
    EXPECT_EQ((*fetched.successValue())->source, ResultSource::server);
    EXPECT_EQ(server.requestCount(), 2u);
    // Dropping is a single event, not a mode: the answer fetched just before was stored again and
    // serves this query, so the count stays at 2.
    EXPECT_EQ((*run(Kind::fetch).successValue())->source, ResultSource::cache);
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(VizGraphQLClientTest, IgnoreCacheAndFetchAlwaysAsksTheServerAndStoresNothing) {
    client->setup(server.url("/graphql"));
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    ASSERT_TRUE(run(Kind::ignoreCache).isSuccess());
    EXPECT_EQ(server.requestCount(), 2u);
    // The ordinary fetch is the probe for what was stored. Had either earlier run left its answer
    // in the cache, this one would come from there and the count would stay at 2 instead of
    // reaching 3.
    auto fetched = run(Kind::fetch);
    ASSERT_TRUE(fetched.isSuccess());
    EXPECT_EQ((*fetched.successValue())->source, ResultSource::server);
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(VizGraphQLClientTest, AnOperationInFlightWhenAHeaderChangesStillCompletes) {
    client->setup(server.url("/graphql"));
    Outcome<CyclesQuery::Data> outcome;
    client->fetch(CyclesQuery{}, [&](auto result) { outcome.emplace(std::move(result)); });
    // The fetch has already been handed to the old instance by now, since nothing held it back.
    // Resetting client_ gives up the client's own reference to that instance, and the fetch must
    // outlive this.
    client->setDefaultHeader("Bearer new", "Authorization");  // drops the instance the fetch runs on
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->isSuccess());
    // The next operation runs on a new instance with the new header and an empty cache.
    ASSERT_TRUE(run(Kind::fetch).isSuccess());
    // Two requests, because the new instance comes with a store of its own and cannot see the
    // first answer.
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer new");
}

TEST_F(VizGraphQLClientTest, PerformSendsTheMutation) {
    server.route("POST", "/graphql", CannedResponse::json(R"({"data":{"editNotifications":true}})"));
    client->setup(server.url("/graphql"));
    std::optional<QueryResult<GraphQLResult<ReadMutation::Data>>> outcome;
    client->perform(ReadMutation{}, [&](auto result) { outcome.emplace(std::move(result)); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->isSuccess());
    EXPECT_EQ((*outcome->successValue())->data->resultMap["editNotifications"], true);
    EXPECT_EQ(json::parse(server.lastRequest()->body)["variables"], json::parse(R"({"userId":"42"})"));
}

// A gateway whose cycle moves on once the mutation has been received, or fails the mutation.
RequestHandler gatewayWhoseCycleAMutationMoves(std::shared_ptr<std::atomic<bool>> mutated, int mutationStatus = 200) {
    // The handler holds a share of the flag, so the flag lives as long as the route does, even
    // after the loop round that made it has ended. It is atomic because requests may be handled on
    // another thread than the test's.
    return [mutated, mutationStatus](const sdk::test::RecordedRequest& request) {
        // With these arguments a malformed body gives a discarded value instead of an exception.
        // That value is not an object, so the check below skips value(), which would throw on it,
        // and the cycles answer is given.
        const auto body = json::parse(request.body, nullptr, false);
        if (body.is_object() && body.value("operationName", "") == "ReadNotifications") {
            // Set before the status is looked at, so a mutation answered with 502 moves the cycle
            // too. That is the case where the caller hears of a failure although the gateway
            // acted.
            mutated->store(true);
            if (mutationStatus != 200) return statusOnly(mutationStatus);
            return CannedResponse::json(R"({"data":{"editNotifications":true}})");
        }
        return CannedResponse::json(mutated->load() ? R"({"data":{"cycles":[{"__typename":"Cycle","id":"202402"}]}})" : kCycles);
    };
}

// Lists the operations as the server recorded them, which lets a test check what was sent and in
// which order. A request without an operation name shows up as an empty string.
std::vector<std::string> operationNames(const LocalServer& server) {
    std::vector<std::string> names;
    for (const auto& request : server.requests()) names.push_back(json::parse(request.body).value("operationName", ""));
    return names;
}

// After a mutation the screens read what it changed: a query asked for while the mutation is on
// its way is sent after its answer, to the gateway, whose answer is the new one; the cache kept
// from before answers nothing. A mutation that fails counts the same: the gateway may have acted.
TEST_F(VizGraphQLClientTest, AQueryAfterAMutationIsAnsweredByTheGatewayAfterTheMutation) {
    for (int mutationStatus : {200, 502}) {
        SCOPED_TRACE(mutationStatus);
        auto mutated = std::make_shared<std::atomic<bool>>(false);
        server.clearRequests();
        server.route("POST", "/graphql", gatewayWhoseCycleAMutationMoves(mutated, mutationStatus));
        // Each round needs a client with an empty cache; together with the cleared requests this
        // makes the counts below start from zero.
        client = ::VizGraphQLClient::VizGraphQLClient::makeForTesting();
        client->setup(server.url("/graphql"));
        ASSERT_TRUE(run(Kind::fetch).isSuccess());  // now cached

        std::vector<std::string> order;
        std::optional<QueryResult<GraphQLResult<ReadMutation::Data>>> read;
        Outcome<CyclesQuery::Data> reloaded, bypassing;
        // perform() marks the mutation as on its way before it returns, so the two reads below are
        // held although no answer can have been delivered yet.
        client->perform(ReadMutation{}, [&](auto result) {
            order.push_back("mutation");
            read.emplace(std::move(result));
        });
        client->fetch(CyclesQuery{}, [&](auto result) {
            order.push_back("fetch");
            reloaded.emplace(std::move(result));
        });
        client->ignoreCacheAndFetch(CyclesQuery{}, [&](auto result) {
            order.push_back("ignoreCache");
            bypassing.emplace(std::move(result));
        });
        EXPECT_EQ(client->heldOperationCount(), 2u);
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return read && reloaded && bypassing; }));
        EXPECT_EQ(read->isSuccess(), mutationStatus == 200);
        // Just the first place is fixed. The two held reads are sent one right after the other
        // without waiting, so their answers may come in either order.
        EXPECT_EQ(order.front(), "mutation");
        EXPECT_EQ(operationNames(server), (std::vector<std::string>{"GetCycles", "ReadNotifications", "GetCycles", "GetCycles"}));
        for (auto* outcome : {&reloaded, &bypassing}) {
            ASSERT_TRUE((*outcome)->isSuccess());
            const auto& record = *(*outcome)->successValue();
            EXPECT_EQ(record->source, ResultSource::server);
            EXPECT_EQ(record->data->resultMap["cycles"][0]["id"], "202402");
        }
        // Without a mutation in between, the cache answers again.
        EXPECT_EQ((*run(Kind::fetch).successValue())->source, ResultSource::cache);
        // The held fetch kept its cache policy, so its answer was stored and serves this last
        // query. The count stays at 4: the first fetch, the mutation and the two held reads.
        EXPECT_EQ(server.requestCount(), 4u);
    }
}

// A gateway whose mutation answers only after `mutationDelaySeconds` of real time (cut short
// when the server stops), and whose cycle moves on once the mutation has been received.
RequestHandler gatewayWithASlowMutation(std::shared_ptr<std::atomic<bool>> mutated, double mutationDelaySeconds) {
    auto moving = gatewayWhoseCycleAMutationMoves(mutated);
    return [moving, mutationDelaySeconds](const sdk::test::RecordedRequest& request) {
        // The inner handler runs first and moves the cycle when the mutation arrives, not when its
        // delayed answer goes out. A read that overtakes a hanging mutation therefore gets 202402
        // already.
        CannedResponse answer = moving(request);
        const auto body = json::parse(request.body, nullptr, false);
        if (body.is_object() && body.value("operationName", "") == "ReadNotifications") answer.delaySeconds = mutationDelaySeconds;
        return answer;
    };
}

// A read asked for behind a mutation that answers soon waits for it, however long it takes on
// the clock's side, and reads the gateway's new answer; one behind a mutation that hangs is sent
// once the read's waiting limit has passed on the shared clock, to the gateway, and is answered
// while the mutation still hangs.
TEST_F(VizGraphQLClientTest, AReadWaitsForAMutationOnItsWayForALimitedTimeOnly) {
    struct Case {
        const char* name;
        double mutationDelaySeconds;  // real time
        bool hangs;
    };
    for (const Case& c : {Case{"a quick mutation", 0.2, false}, Case{"a mutation that hangs", 60, true}}) {
        SCOPED_TRACE(c.name);
        // The read's waiting limit is timed on this clock, which moves just when told to. In the
        // quick round it is not advanced, so the mutation's answer is what releases the read, not
        // the timer.
        sdk::test::ScopedManualClock clock;
        auto mutated = std::make_shared<std::atomic<bool>>(false);
        // A server for this round alone, because it is stopped at the end to cut the hanging
        // mutation short.
        LocalServer gateway;
        ASSERT_TRUE(gateway.isRunning());
        gateway.route("POST", "/graphql", gatewayWithASlowMutation(mutated, c.mutationDelaySeconds));
        client = ::VizGraphQLClient::VizGraphQLClient::makeForTesting();
        client->setup(gateway.url("/graphql"));
        ASSERT_TRUE(run(Kind::fetch).isSuccess());  // now cached

        std::vector<std::string> order;
        std::optional<QueryResult<GraphQLResult<ReadMutation::Data>>> read;
        Outcome<CyclesQuery::Data> reloaded;
        client->perform(ReadMutation{}, [&](auto result) {
            order.push_back("mutation");
            read.emplace(std::move(result));
        });
        client->fetch(CyclesQuery{}, [&](auto result) {
            order.push_back("fetch");
            reloaded.emplace(std::move(result));
        });
        EXPECT_EQ(client->heldOperationCount(), 1u);
        // The gateway has the mutation before the clock moves.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return gateway.requestCount() == 2u || read.has_value(); }));
        if (!c.hangs) {
            ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return read && reloaded; }));
            EXPECT_EQ(order, (std::vector<std::string>{"mutation", "fetch"}));
        } else {
            // Half the limit must release nothing. The advance below brings the total to one and a
            // half limits, past the point where releaseHeldRead takes the read out of the queue
            // and sends it.
            clock.advance(::VizGraphQLClient::heldReadLimitSeconds / 2);
            EXPECT_FALSE(reloaded.has_value());
            EXPECT_EQ(client->heldOperationCount(), 1u);
            clock.advance(::VizGraphQLClient::heldReadLimitSeconds);
            ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return reloaded.has_value(); }));
            // The read has been answered while the mutation has not: it went out on its own,
            // without the mutation's completion having run.
            EXPECT_FALSE(read.has_value());
            EXPECT_EQ(client->heldOperationCount(), 0u);
        }
        ASSERT_TRUE(reloaded->isSuccess());
        const auto& record = *reloaded->successValue();
        EXPECT_EQ(record->source, ResultSource::server);
        EXPECT_EQ(record->data->resultMap["cycles"][0]["id"], "202402");
        EXPECT_EQ(operationNames(gateway), (std::vector<std::string>{"GetCycles", "ReadNotifications", "GetCycles"}));
        // The hanging mutation ends with its gateway.
        gateway.stop();
        // The mutation's completion writes to order and read by reference, so it must have run
        // before this round's locals go away.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return read.has_value(); }));
        if (!c.hangs) {
            EXPECT_TRUE(read->isSuccess());
        }
    }
}

// Every operation is answered once: one still waiting for a mutation when its client goes away
// hears that it was cancelled.
TEST_F(VizGraphQLClientTest, AnOperationWaitingForAMutationIsCancelledWithItsClient) {
    server.route("POST", "/graphql", CannedResponse::json(R"({"data":{"editNotifications":true}})"));
    client->setup(server.url("/graphql"));
    std::optional<QueryResult<GraphQLResult<ReadMutation::Data>>> read;
    Outcome<CyclesQuery::Data> held;
    // Counted separately, because a second answer would just overwrite the first in held and go
    // unnoticed.
    int heldAnswers = 0;
    client->perform(ReadMutation{}, [&](auto result) { read.emplace(std::move(result)); });
    client->fetch(CyclesQuery{}, [&](auto result) {
        ++heldAnswers;
        held.emplace(std::move(result));
    });
    // This drops the last strong reference, as the pending callbacks hold weak ones. The
    // destructor then answers the held fetch through failLater. The mutation still gets its real
    // answer, since its callback delivers even when the client is gone.
    client.reset();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return read && held; }));
    ASSERT_FALSE(held->isSuccess());
    EXPECT_EQ(held->errorValue()->domain, ::VizGraphQLClient::errorDomain);
    EXPECT_EQ(held->errorValue()->code, ::VizGraphQLClient::cancelledCode);
    // Runs whatever is still queued, so that a second answer to the held fetch would show in the
    // count below.
    sdk::test::drainMainQueue();
    EXPECT_EQ(heldAnswers, 1);
    // Just the mutation reached the server; the held fetch was answered without being sent.
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(VizGraphQLClientTest, GraphQLErrorsWithNullDataArriveAsSuccess) {
    server.route("POST", "/graphql", CannedResponse::json(R"({"data":null,"errors":[{"message":"Token expired"}]})"));
    client->setup(server.url("/graphql"));
    auto result = run(Kind::fetch);
    // The exchange itself worked, so this counts as a success. Callers have to look at errors and
    // data as well: isSuccess() alone does not mean that there is data.
    ASSERT_TRUE(result.isSuccess());
    const auto& record = *result.successValue();
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->data.has_value());
    ASSERT_TRUE(record->errors.has_value());
    EXPECT_EQ(record->errors->at(0).message, "Token expired");
}

TEST_F(VizGraphQLClientTest, TransportAndHTTPFailuresArriveAsErrorsOnTheMainQueue) {
    server.route("POST", "/graphql", statusOnly(502));
    client->setup(server.url("/graphql"));
    auto http = run(Kind::fetch);
    ASSERT_FALSE(http.isSuccess());
    EXPECT_EQ(http.errorValue()->domain, httpErrorDomain);
    EXPECT_EQ(http.errorValue()->code, 502);

    std::string url = other.url("/graphql");
    other.stop();
    client->setup(url);
    // The header itself does not matter here. Changing it drops the instance built for the first
    // server; without that the request would go there again and end in another 502.
    client->setDefaultHeader("zodod", "flavor");
    auto unreachable = run(Kind::fetch);
    ASSERT_FALSE(unreachable.isSuccess());
    EXPECT_EQ(unreachable.errorValue()->domain, transportErrorDomain);
}

// shared() hands out the same instance until setShared replaces it. Passing null does not bring
// the first one back but puts a newly made client in the slot, so the slot is never left empty.
TEST(VizGraphQLClientShared, IsOneSettableInstance) {
    auto first = ::VizGraphQLClient::VizGraphQLClient::shared();
    EXPECT_EQ(first, ::VizGraphQLClient::VizGraphQLClient::shared());
    auto replacement = ::VizGraphQLClient::VizGraphQLClient::makeForTesting();
    ::VizGraphQLClient::VizGraphQLClient::setShared(replacement);
    EXPECT_EQ(::VizGraphQLClient::VizGraphQLClient::shared(), replacement);
    ::VizGraphQLClient::VizGraphQLClient::setShared(nullptr);
    // The comparison is sound because replacement is still held here, so a new client cannot have
    // been given its address.
    EXPECT_NE(::VizGraphQLClient::VizGraphQLClient::shared(), replacement);
    EXPECT_NE(::VizGraphQLClient::VizGraphQLClient::shared(), nullptr);
}

// A gateway that answers a byte at a time, each soon enough to keep the connection alive,
// still ends the operation once the client's whole-request limit has passed.
TEST_F(VizGraphQLClientTest, AnAnswerThatNeverQuiteEndsIsCutAtTheRequestLimit) {
    CannedResponse trickle = CannedResponse::json(kCycles);
    // At one byte per 0.1 seconds the 58 bytes of kCycles would need about 5.8 seconds. With the
    // limit of 0.4 seconds set below, the operation ends after roughly four bytes.
    trickle.trickleSeconds = 0.1;  // the whole answer would take several seconds
    server.route("POST", "/graphql", trickle);
    client = ::VizGraphQLClient::VizGraphQLClient::make(0.4);
    client->setup(server.url("/graphql"));
    auto cut = run(Kind::ignoreCache);
    ASSERT_FALSE(cut.isSuccess());
    EXPECT_EQ(cut.errorValue()->domain, transportErrorDomain);
}

// A gateway that answers 100 MB: the operation ends as the body passes a JSON answer's limit,
// with the transport's error, and nothing of it reaches the store.
TEST_F(VizGraphQLClientTest, AnAnswerPastAJSONAnswersLimitEndsTheOperation) {
    CannedResponse huge;
    huge.streamedBodyLength = std::size_t{100} << 20;
    // With no length announced, the excess cannot be known from the headers; it has to be noticed
    // while the body comes in.
    huge.announceStreamedLength = false;
    server.route("POST", "/graphql", huge);
    client->setup(server.url("/graphql"));
    auto cut = run(Kind::fetch);
    ASSERT_FALSE(cut.isSuccess());
    EXPECT_EQ(cut.errorValue()->domain, transportErrorDomain);
    // The code is checked too, because a timeout or a broken connection would carry the same
    // domain.
    EXPECT_EQ(cut.errorValue()->code, sdk::URLError::dataLengthExceedsMaximum);
    // The same gateway answering again is asked again: nothing of the cut answer was cached.
    server.route("POST", "/graphql", CannedResponse::json(kCycles));
    EXPECT_TRUE(run(Kind::fetch).isSuccess());
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(VizGraphQLClientMake, BuildsAnUnconfiguredClientWithTheDefaultLimit) {
    auto made = ::VizGraphQLClient::VizGraphQLClient::make();
    // A new client has no base URL at all, which is different from an empty one, though both lead
    // to the same error when an operation is asked for.
    EXPECT_FALSE(made->baseUrl());
    EXPECT_TRUE(made->headers().empty());
    EXPECT_EQ(made->requestLimitSeconds(), ::VizGraphQLClient::defaultRequestLimitSeconds);
}

}  // namespace viz_graphql_client_test
