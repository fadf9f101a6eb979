// GraphQLClientTest.cpp — the client against a local server: what is sent, cache policies,
// mutations in the store, and every kind of failed answer.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include <sdk/graphql/GraphQLClient.h>
#include <sdk/graphql/GraphQLClientError.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

namespace graphql_client_test {

using namespace sdk::graphql;
using nlohmann::json;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

namespace {

const SelectionSet& orderSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("id", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("total", OutputType::scalar(ScalarType::double_)),
    };
    return s;
}

struct OrdersQuery final : GraphQLOperation {
    std::optional<std::int64_t> page;
    std::optional<std::string> state;

    struct Data {
        ResultMap resultMap;
        explicit Data(ResultMap map) : resultMap(std::move(map)) {}
        static const SelectionSet& selections() {
            static const SelectionSet s = {
                Field("orders", OutputType::nonNull(OutputType::list(OutputType::object(&orderSelections))),
                      {{"page", ArgumentValue::variable("page")}, {"state", ArgumentValue::variable("state")}}),
            };
            return s;
        }
        std::vector<std::string> ids() const {
            std::vector<std::string> out;
            for (const auto& o : resultMap["orders"]) out.push_back(o["id"].get<std::string>());
            return out;
        }
    };

    OperationType operationType() const override { return OperationType::query; }
    std::string_view operationDefinition() const override {
        return "query GetOrders($page: Int, $state: String) {\n  orders(page: $page, state: $state) {\n    __typename\n    id\n    total\n  }\n}";
    }
    std::string_view operationName() const override { return "GetOrders"; }
    std::optional<InputMap> variables() const override {
        return json{{"page", page ? json(*page) : json(nullptr)}, {"state", state ? json(*state) : json(nullptr)}};
    }
    const SelectionSet& rootSelections() const override { return Data::selections(); }
};

struct VersionQuery final : GraphQLOperation {
    struct Data {
        ResultMap resultMap;
        explicit Data(ResultMap map) : resultMap(std::move(map)) {}
        static const SelectionSet& selections() {
            static const SelectionSet s = {Field("version", OutputType::scalar(ScalarType::string))};
            return s;
        }
    };
    OperationType operationType() const override { return OperationType::query; }
    std::string_view operationDefinition() const override { return "query GetVersion {\n  version\n}"; }
    std::string_view operationName() const override { return "GetVersion"; }
    std::optional<InputMap> variables() const override { return std::nullopt; }
    const SelectionSet& rootSelections() const override { return Data::selections(); }
};

struct CancelOrderMutation final : GraphQLOperation {
    std::string orderId;
    struct Data {
        ResultMap resultMap;
        explicit Data(ResultMap map) : resultMap(std::move(map)) {}
        static const SelectionSet& selections() {
            static const SelectionSet s = {Field("cancelOrder", OutputType::object(&orderSelections),
                                                 {{"id", ArgumentValue::variable("orderId")}})};
            return s;
        }
    };
    OperationType operationType() const override { return OperationType::mutation; }
    std::string_view operationDefinition() const override {
        return "mutation CancelOrder($orderId: ID!) {\n  cancelOrder(id: $orderId) {\n    __typename\n    id\n    total\n  }\n}";
    }
    std::string_view operationName() const override { return "CancelOrder"; }
    std::optional<InputMap> variables() const override { return json{{"orderId", orderId}}; }
    const SelectionSet& rootSelections() const override { return Data::selections(); }
};

const char* kOrdersBody = R"({"data":{"orders":[{"__typename":"Order","id":"A1","total":10},
                                              {"__typename":"Order","id":"A2","total":null}]}})";

template <class Data>
using Outcome = std::optional<sdk::Result<GraphQLResult<Data>, sdk::Error>>;

class GraphQLClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        client = std::make_unique<GraphQLClient>(server.url("/graphql"),
                                                 std::map<std::string, std::string>{{"Authorization", "Bearer t"},
                                                                                    {"flavor", "zodod"}});
    }

    template <class Q>
    sdk::Result<GraphQLResult<typename Q::Data>, sdk::Error> fetch(const Q& query, CachePolicy policy) {
        Outcome<typename Q::Data> outcome;
        client->fetch(query, policy, sdk::DispatchQueue::main(), [&](auto result) { outcome.emplace(std::move(result)); });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        return std::move(*outcome);
    }

    template <class M>
    sdk::Result<GraphQLResult<typename M::Data>, sdk::Error> perform(const M& mutation, bool publish) {
        Outcome<typename M::Data> outcome;
        client->perform(mutation, publish, sdk::DispatchQueue::main(), [&](auto result) { outcome.emplace(std::move(result)); });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        return std::move(*outcome);
    }

    LocalServer server;
    std::unique_ptr<GraphQLClient> client;
};

}  // namespace

TEST_F(GraphQLClientTest, PostsTheQueryNameAndVariablesWithTheHeaders) {
    server.route("POST", "/graphql", CannedResponse::json(kOrdersBody));
    OrdersQuery query;
    query.page = 1;
    auto result = fetch(query, CachePolicy::fetchIgnoringCacheCompletely);
    ASSERT_TRUE(result.isSuccess()) << result.error();
    EXPECT_EQ(result.value().data->ids(), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(result.value().source, ResultSource::server);
    EXPECT_FALSE(result.value().errors.has_value());

    auto sent = server.lastRequest();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->path, "/graphql");
    EXPECT_EQ(sent->header("Content-Type"), "application/json");
    EXPECT_EQ(sent->header("Authorization"), "Bearer t");
    EXPECT_EQ(sent->header("flavor"), "zodod");
    auto body = json::parse(sent->body);
    EXPECT_EQ(body["query"], query.operationDefinition());
    EXPECT_EQ(body["operationName"], "GetOrders");
    // An absent nullable variable travels as an explicit null.
    EXPECT_EQ(body["variables"], json::parse(R"({"page":1,"state":null})"));
}

TEST_F(GraphQLClientTest, AnOperationWithoutVariablesSendsNoVariablesKey) {
    server.route("POST", "/graphql", CannedResponse::json(R"({"data":{"version":"2.1"}})"));
    auto result = fetch(VersionQuery{}, CachePolicy::fetchIgnoringCacheCompletely);
    ASSERT_TRUE(result.isSuccess()) << result.error();
    EXPECT_EQ(result.value().data->resultMap["version"], "2.1");
    auto body = json::parse(server.lastRequest()->body);
    EXPECT_FALSE(body.contains("variables"));
    EXPECT_EQ(body.size(), 2u);
}

TEST_F(GraphQLClientTest, CacheFirstAnswersACompleteQueryFromTheCache) {
    server.route("POST", "/graphql", CannedResponse::json(kOrdersBody));
    OrdersQuery query;
    query.page = 1;
    ASSERT_TRUE(fetch(query, CachePolicy::returnCacheDataElseFetch).isSuccess());
    auto second = fetch(query, CachePolicy::returnCacheDataElseFetch);
    ASSERT_TRUE(second.isSuccess()) << second.error();
    EXPECT_EQ(second.value().source, ResultSource::cache);
    EXPECT_EQ(second.value().data->ids(), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(server.requestCount(), 1u);

    // Other variables are another answer.
    query.page = 2;
    ASSERT_TRUE(fetch(query, CachePolicy::returnCacheDataElseFetch).isSuccess());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(GraphQLClientTest, PoliciesThatBypassTheCache) {
    server.route("POST", "/graphql", CannedResponse::json(kOrdersBody));
    OrdersQuery query;

    // Neither read nor written: a later cache-only read misses.
    ASSERT_TRUE(fetch(query, CachePolicy::fetchIgnoringCacheCompletely).isSuccess());
    auto miss = fetch(query, CachePolicy::returnCacheDataDontFetch);
    ASSERT_TRUE(miss.isFailure());
    EXPECT_EQ(miss.error().domain, cacheErrorDomain);
    EXPECT_EQ(miss.error().code, CacheErrorCode::cacheMiss);
    EXPECT_EQ(server.requestCount(), 1u);

    // Not read, but written.
    ASSERT_TRUE(fetch(query, CachePolicy::fetchIgnoringCacheData).isSuccess());
    ASSERT_TRUE(fetch(query, CachePolicy::fetchIgnoringCacheData).isSuccess());
    EXPECT_EQ(server.requestCount(), 3u);
    auto hit = fetch(query, CachePolicy::returnCacheDataDontFetch);
    ASSERT_TRUE(hit.isSuccess()) << hit.error();
    EXPECT_EQ(hit.value().source, ResultSource::cache);
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(GraphQLClientTest, CacheAndFetchDeliversTheCachedAnswerThenTheServers) {
    server.route("POST", "/graphql", CannedResponse::json(kOrdersBody));
    OrdersQuery query;
    ASSERT_TRUE(fetch(query, CachePolicy::fetchIgnoringCacheData).isSuccess());
    std::vector<ResultSource> sources;
    client->fetch(query, CachePolicy::returnCacheDataAndFetch, sdk::DispatchQueue::main(),
                  [&](sdk::Result<GraphQLResult<OrdersQuery::Data>, sdk::Error> result) {
                      ASSERT_TRUE(result.isSuccess());
                      sources.push_back(result.value().source);
                  });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return sources.size() == 2; }));
    EXPECT_EQ(sources, (std::vector<ResultSource>{ResultSource::cache, ResultSource::server}));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(GraphQLClientTest, APublishedMutationResultIsWrittenToTheStore) {
    server.route("POST", "/graphql",
                 CannedResponse::json(R"({"data":{"cancelOrder":{"__typename":"Order","id":"A1","total":0}}})"));
    CancelOrderMutation mutation;
    mutation.orderId = "A1";
    auto unpublished = perform(mutation, false);
    ASSERT_TRUE(unpublished.isSuccess()) << unpublished.error();
    EXPECT_FALSE(client->store()->loadRecord("MUTATION_ROOT").has_value());

    auto published = perform(mutation, true);
    ASSERT_TRUE(published.isSuccess()) << published.error();
    EXPECT_EQ(published.value().data->resultMap["cancelOrder"]["id"], "A1");
    auto root = client->store()->loadRecord("MUTATION_ROOT");
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->fields.at(R"(cancelOrder(id:"A1"))"), makeReference(R"(MUTATION_ROOT.cancelOrder(id:"A1"))"));
    auto order = client->store()->loadRecord(R"(MUTATION_ROOT.cancelOrder(id:"A1"))");
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->fields.at("total"), 0.0);
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(GraphQLClientTest, AnErrorsAnswerWithNullDataIsASuccessCarryingTheErrors) {
    server.route("POST", "/graphql", CannedResponse::json(
        R"({"data":null,"errors":[{"message":"Not authorised","path":["orders"],"extensions":{"code":"UNAUTHENTICATED"}}]})"));
    auto result = fetch(OrdersQuery{}, CachePolicy::returnCacheDataElseFetch);
    ASSERT_TRUE(result.isSuccess()) << result.error();
    EXPECT_FALSE(result.value().data.has_value());
    ASSERT_TRUE(result.value().errors.has_value());
    ASSERT_EQ(result.value().errors->size(), 1u);
    EXPECT_EQ(result.value().errors->at(0).message, "Not authorised");
    EXPECT_EQ(result.value().errors->at(0).extensions["code"], "UNAUTHENTICATED");
    // Nothing was cached: the next cache-first fetch asks the server again.
    (void)fetch(OrdersQuery{}, CachePolicy::returnCacheDataElseFetch);
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(GraphQLClientTest, FailedAnswersEachHaveTheirError) {
    struct Case {
        const char* name;
        CannedResponse response;
        std::string_view domain;
        long code;
    };
    const Case cases[] = {
        {"HTTP error", CannedResponse::json(R"({"errors":[{"message":"boom"}]})", 500), httpErrorDomain, 500},
        {"HTTP not found", CannedResponse::empty(404), httpErrorDomain, 404},
        {"malformed body", CannedResponse::text("<html>oops</html>"), responseErrorDomain, ResponseErrorCode::malformedJSON},
        {"neither data nor errors", CannedResponse::json(R"({"extensions":{}})"), responseErrorDomain,
         ResponseErrorCode::missingDataAndErrors},
        {"missing non-null field", CannedResponse::json(R"({"data":{"orders":[{"__typename":"Order","total":1}]}})"),
         responseErrorDomain, ResponseErrorCode::selectionMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", "/graphql", c.response);
        auto result = fetch(OrdersQuery{}, CachePolicy::returnCacheDataElseFetch);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().domain, c.domain);
        EXPECT_EQ(result.error().code, c.code);
        if (c.domain == httpErrorDomain) {
            EXPECT_EQ(result.error().userInfo.at("statusCode"), std::to_string(c.code));
        }
    }
    auto mismatch = fetch(OrdersQuery{}, CachePolicy::returnCacheDataElseFetch);
    ASSERT_TRUE(mismatch.isFailure());
    EXPECT_EQ(mismatch.error().userInfo.at("path"), "orders.0.id");
    // None of them left anything in the cache.
    EXPECT_EQ(client->store()->recordCount(), 0u);
}

TEST_F(GraphQLClientTest, AnUnreachableServerIsATransportError) {
    server.route("POST", "/graphql", CannedResponse::json(kOrdersBody));
    ASSERT_TRUE(fetch(OrdersQuery{}, CachePolicy::fetchIgnoringCacheCompletely).isSuccess());
    std::string url = server.url("/graphql");
    server.stop();
    GraphQLClient unreachable(url);
    std::optional<sdk::Result<GraphQLResult<OrdersQuery::Data>, sdk::Error>> outcome;
    unreachable.fetch(OrdersQuery{}, CachePolicy::returnCacheDataElseFetch, sdk::DispatchQueue::main(),
                      [&](auto result) { outcome.emplace(std::move(result)); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->isFailure());
    EXPECT_EQ(outcome->error().domain, transportErrorDomain);
    EXPECT_EQ(outcome->error().code, sdk::URLError::cannotConnectToHost);
}

TEST_F(GraphQLClientTest, AnEndpointThatIsNotAnHTTPURLSendsNothing) {
    GraphQLClient bad("not a url");
    std::optional<sdk::Result<GraphQLResult<OrdersQuery::Data>, sdk::Error>> outcome;
    bad.fetch(OrdersQuery{}, CachePolicy::returnCacheDataElseFetch, sdk::DispatchQueue::main(),
              [&](auto result) { outcome.emplace(std::move(result)); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->isFailure());
    EXPECT_EQ(outcome->error().domain, requestErrorDomain);
    EXPECT_EQ(outcome->error().code, RequestErrorCode::invalidEndpoint);
}

TEST_F(GraphQLClientTest, CancellingAnswersOnceWithCancelled) {
    server.route("POST", "/graphql", CannedResponse::json(kOrdersBody));
    int calls = 0;
    std::optional<sdk::Error> error;
    auto handle = client->fetch(OrdersQuery{}, CachePolicy::fetchIgnoringCacheData, sdk::DispatchQueue::main(),
                                [&](sdk::Result<GraphQLResult<OrdersQuery::Data>, sdk::Error> result) {
                                    ++calls;
                                    if (result.isFailure()) error = result.error();
                                });
    handle->cancel();
    handle->cancel();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return calls > 0; }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->domain, transportErrorDomain);
    EXPECT_EQ(error->code, sdk::URLError::cancelled);
    EXPECT_EQ(client->store()->recordCount(), 0u);
}

TEST_F(GraphQLClientTest, ResultsArriveOnTheGivenQueue) {
    server.route("POST", "/graphql", CannedResponse::json(kOrdersBody));
    auto queue = sdk::DispatchQueue::make("graphql.results");
    std::atomic<bool> done{false};
    std::atomic<bool> onQueue{false};
    client->fetch(OrdersQuery{}, CachePolicy::returnCacheDataElseFetch, *queue,
                  [&](sdk::Result<GraphQLResult<OrdersQuery::Data>, sdk::Error>) {
                      onQueue = queue->isCurrent();
                      done = true;
                  });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    EXPECT_TRUE(onQueue.load());
}

}  // namespace graphql_client_test
