// NetworkServiceTest.cpp — the GraphQL and REST services over the real URL session against a
// server on 127.0.0.1: what is sent, what each answer becomes, logging, traces and threads.
#include <VirazEdad/NetworkService.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include <sdk/analytics/Monitoring.h>
#include <sdk/foundation/JSON.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RefusingPort.h>
#include <sdk/testing/Testing.h>

#include "CoreTestSupport.h"

namespace network_service_test {

using namespace VirazEdad;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;
using VirazEdadTest::ScopedLogCapture;

namespace {

struct ConsultantVariables {
    std::string code;
    int cycle = 0;
};
void to_json(nlohmann::json& j, const ConsultantVariables& v) { j = {{"code", v.code}, {"cycle", v.cycle}}; }

struct Consultant {
    std::string name;
    bool operator==(const Consultant&) const = default;
};
// The name must be present and a string: an answer of {"name":42} fails here and reaches the
// caller as unableToParse.
void from_json(const nlohmann::json& j, Consultant& c) { sdk::json::require(j, "name", c.name); }

// A GraphQL query as the showcase describes one.
class GetConsultantQuery final : public Request<ConsultantVariables, Consultant> {
public:
    GetConsultantQuery(std::string url, ConsultantVariables variables) : url_(std::move(url)), variables_(std::move(variables)) {
        // The headers belong to the base class, so they are assigned in the body and not in the
        // initialiser list. There are exactly three, a number that the first test checks on the
        // request sent.
        headers = {{"Authorization", "Bearer eyJ-secret-token"}, {"Content-Type", "application/json"}, {"Country", "AR"}};
    }
    QueryType queryType() const override { return QueryType::query; }
    std::string url() const override { return url_; }
    HTTPMethod method() const override { return HTTPMethod::post; }
    std::string query() const override { return "query GetConsultant($code: String!) { consultant(code: $code) { name } }"; }
    ConsultantVariables variables() const override { return variables_; }

private:
    std::string url_;
    ConsultantVariables variables_;
};

// Sets no headers and has no variables, which makes it the probe for what the service adds by
// itself. Its class name also serves as a second trace name.
class PingMutation final : public Request<EmptyVariables, Consultant> {
public:
    explicit PingMutation(std::string url) : url_(std::move(url)) {}
    QueryType queryType() const override { return QueryType::mutation; }
    std::string url() const override { return url_; }
    HTTPMethod method() const override { return HTTPMethod::post; }
    std::string query() const override { return "mutation Ping { ping }"; }
    EmptyVariables variables() const override { return {}; }

private:
    std::string url_;
};

struct CartBody {
    std::string sku;
    int quantity = 0;
};
void to_json(nlohmann::json& j, const CartBody& b) { j = {{"sku", b.sku}, {"quantity", b.quantity}}; }

// A REST call with an optional body.
class UpdateCartRequest final : public Request<CartBody, Consultant> {
public:
    // An empty body means that the request goes out without one, which is different from sending
    // an empty JSON object. The method defaults to POST and is overridden only to show that PUT is
    // passed through.
    UpdateCartRequest(std::string url, std::optional<CartBody> body, HTTPMethod method = HTTPMethod::post)
        : url_(std::move(url)), body_(std::move(body)), method_(method) {
        headers = {{"Content-Type", "application/json"}, {"x-app-token", "app-token-value"}};
    }
    QueryType queryType() const override { return QueryType::mutation; }
    std::string url() const override { return url_; }
    HTTPMethod method() const override { return method_; }
    std::string query() const override { return {}; }
    // The REST service takes its payload from here, while the GraphQL requests above supply theirs
    // through query and variables.
    std::optional<CartBody> body() const override { return body_; }
    CartBody variables() const override { return {}; }

private:
    std::string url_;
    std::optional<CartBody> body_;
    HTTPMethod method_;
};

using Outcome = sdk::Result<Consultant, NetworkError>;

// What one completion saw. The completion fills every field except sent, which comes from the
// return value of execute. The line count stays 0 when no capture is passed, so it means something
// only in tests that pass one.
struct Run {
    std::optional<sdk::URLRequest> sent;
    std::vector<Outcome> outcomes;
    bool onSessionQueue = false;
    bool onMainThread = false;
    bool completedBeforeReturn = false;
    std::size_t logLinesAtCompletion = 0;
};

// Sends one request and waits for its completion (which runs off the main thread).
template <class R>
Run send(NetworkService& service, const R& request, ScopedLogCapture* capture = nullptr) {
    // The completion runs on the session's queue and may come after the wait below has given up,
    // so it shares ownership of all it writes to. The capture is a plain pointer and has to
    // outlive the request.
    auto mutex = std::make_shared<std::mutex>();
    auto run = std::make_shared<Run>();
    // Turns true only once execute has returned. A completion called from inside execute still
    // reads false and is recorded as completedBeforeReturn, which is how an invalid address is
    // told from an answer that came over the network.
    auto returned = std::make_shared<std::atomic<bool>>(false);
    auto sent = service.execute(request, [=](Outcome outcome) {
        std::lock_guard lock(*mutex);
        run->outcomes.push_back(std::move(outcome));
        // The service's own session: the limited one of its time-out and of a JSON answer's length.
        auto& session = sdk::URLSession::limited(NetworkServiceBase::timeoutInterval, sdk::URLBodyLimit::jsonAnswer);
        // The queue belongs to one particular session, so the lookup above must use the same
        // time-out and body limit as the service. With other values it could name a different
        // session, and the check would be made against the wrong queue.
        run->onSessionQueue = session.delegateQueue() && session.delegateQueue()->isCurrent();
        run->onMainThread = sdk::DispatchQueue::isMainThread();
        run->completedBeforeReturn = !returned->load();
        if (capture) run->logLinesAtCompletion = capture->output().lines().size();
    });
    returned->store(true);
    // Keeps the main queue running while it waits. The result is not checked here: if no
    // completion arrives, the outcomes stay empty and the caller notices through size() or at(0).
    sdk::test::runMainQueueUntil([&] {
        std::lock_guard lock(*mutex);
        return !run->outcomes.empty();
    });
    std::lock_guard lock(*mutex);
    // Copied under the lock, since the completion writes to the shared Run from another thread.
    // The returned request is added to the copy and is empty when nothing was sent.
    Run out = *run;
    out.sent = sent;
    return out;
}

class NetworkServiceTest : public ::testing::Test {
protected:
    // The monitor is shared by the whole process and, once configured, would go on tracing in
    // later tests. The reset also lets the tests compare complete lists of traces.
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        sdk::analytics::PerformanceMonitor::shared().resetForTesting();
    }
    void TearDown() override { sdk::analytics::PerformanceMonitor::shared().resetForTesting(); }
    // Each test gets its own fixture object and with it its own server, so request counts start at
    // zero and routes do not carry over.
    LocalServer server;
};

TEST_F(NetworkServiceTest, GraphQLPostsVariablesAndQueryWithExactlyTheRequestsHeaders) {
    server.route("POST", "/graphql", CannedResponse::json(R"({"name":"Ana"})"));
    GraphQLNetworkService service;
    GetConsultantQuery request(server.url("/graphql"), {"123", 5});
    auto run = send(service, request);

    ASSERT_EQ(run.outcomes.size(), 1u);
    ASSERT_TRUE(run.outcomes[0].isSuccess());
    EXPECT_EQ(run.outcomes[0].value(), Consultant{"Ana"});
    EXPECT_TRUE(run.onSessionQueue);
    EXPECT_FALSE(run.onMainThread);
    EXPECT_FALSE(run.completedBeforeReturn);

    ASSERT_TRUE(run.sent.has_value());
    EXPECT_EQ(run.sent->httpMethod, "POST");
    EXPECT_EQ(run.sent->timeoutInterval, 60);
    EXPECT_EQ(run.sent->cachePolicy, sdk::URLRequestCachePolicy::useProtocolCachePolicy);
    // Compares the number of headers as well as a value, so a header that the service added to the
    // request on its own would be noticed.
    EXPECT_EQ(run.sent->allHTTPHeaderFields.size(), 3u);
    EXPECT_EQ(run.sent->value("Country"), "AR");

    auto received = server.lastRequest();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->method, "POST");
    // Compared as text, not as parsed JSON, so the order counts: variables come first, then query.
    // A plain nlohmann::json object sorts its keys and would put query in front, so building the
    // body that way would fail here.
    EXPECT_EQ(received->body,
              R"({"variables":{"code":"123","cycle":5},"query":"query GetConsultant($code: String!) { consultant(code: $code) { name } }"})");
    EXPECT_EQ(received->header("Authorization"), "Bearer eyJ-secret-token");
    EXPECT_EQ(received->header("Content-Type"), "application/json");
    EXPECT_EQ(received->header("Country"), "AR");
}

TEST_F(NetworkServiceTest, GraphQLAlwaysSendsABodyEvenForEmptyVariables) {
    server.route("POST", "/graphql", CannedResponse::json(R"({"name":"pong"})"));
    GraphQLNetworkService service;
    auto run = send(service, PingMutation(server.url("/graphql")));
    ASSERT_TRUE(run.outcomes.at(0).isSuccess());
    // Empty variables are sent as an empty object, neither left out nor null. The check after it
    // shows that the service adds no Authorization header when the request has none.
    EXPECT_EQ(server.lastRequest()->body, R"({"variables":{},"query":"mutation Ping { ping }"})");
    EXPECT_FALSE(server.lastRequest()->hasHeader("Authorization"));
}

TEST_F(NetworkServiceTest, GraphQLAnswersBecomeTheirErrorsWithTheirLogLines) {
    struct Case {
        const char* name;
        CannedResponse answer;
        NetworkError expected;
        const char* message;
        bool carriesURLAndHeaders;
    };
    // The flag separates two kinds of failure. An answer refused for its status logs the URL and
    // headers, while one that fails in decoding logs a map without the URL. A 204 with no bytes
    // counts as a success by its status, so it goes on to the decoder and ends as unableToParse.
    const Case cases[] = {
        {"unauthorized", CannedResponse::json(R"({"errors":[]})", 401), NetworkError::unauthorized, "❌ Unauthorized", true},
        {"forbidden", CannedResponse::json("{}", 403), NetworkError::notPermitted, "❌ Not Permitted", true},
        {"server error", CannedResponse::json("{}", 500), NetworkError::invalidResponse, "❌ Invalid response.", true},
        {"not found", CannedResponse::empty(404), NetworkError::invalidResponse, "❌ Invalid response.", true},
        {"malformed body", CannedResponse::text("<html>oops</html>"), NetworkError::unableToParse, "❌ Unable to parse: ", false},
        {"empty 2xx body is decoded", CannedResponse::empty(204), NetworkError::unableToParse, "❌ Unable to parse: ", false},
        {"wrong shape", CannedResponse::json(R"({"name":42})"), NetworkError::unableToParse, "❌ Unable to parse: ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The route is set again for each case, so the same path gives the next answer.
        server.route("POST", "/graphql", c.answer);
        ScopedLogCapture capture;
        GraphQLNetworkService service;
        auto run = send(service, GetConsultantQuery(server.url("/graphql"), {"1", 1}), &capture);
        ASSERT_EQ(run.outcomes.size(), 1u);
        ASSERT_TRUE(run.outcomes[0].isFailure());
        EXPECT_EQ(run.outcomes[0].error(), c.expected);
        EXPECT_TRUE(run.onSessionQueue);

        // The completion runs before the error line is logged.
        sdk::test::runMainQueueUntil([&] { return capture.output().lines().size() > run.logLinesAtCompletion; });
        auto lines = capture.output().lines();
        const auto& last = lines.back();
        auto message = last.line.substr(last.line.find("] - ") + 4);
        // Only the start of the message is compared, because a decoding failure adds its own
        // details after "Unable to parse: ".
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        EXPECT_EQ(last.error, c.expected);
        ASSERT_TRUE(last.headers.has_value());
        if (c.carriesURLAndHeaders) {
            EXPECT_EQ(VirazEdadTest::extraText(*last.headers, "url"), server.url("/graphql"));
            EXPECT_TRUE(last.headers->count(LogKey(std::string("headers"))));
        } else {
            EXPECT_FALSE(last.headers->count(LogKey(std::string("url"))));
        }
        // Looks at every captured line and not just the last, since the records of the request and
        // its headers are logged as well.
        for (const auto& line : capture.output().texts()) {
            EXPECT_EQ(line.find("eyJ-secret-token"), std::string::npos) << "the authorisation leaked: " << line;
        }
    }
}

TEST_F(NetworkServiceTest, RestSendsItsBodyOrNoneAndMapsEveryNon2xxToInvalidResponse) {
    server.route("POST", "/cart", CannedResponse::json(R"({"name":"cart"})"));
    RestNetworkService service;
    auto withBody = send(service, UpdateCartRequest(server.url("/cart"), CartBody{"SKU-1", 2}));
    ASSERT_TRUE(withBody.outcomes.at(0).isSuccess());
    // Both sides are parsed before they are compared, so the order of the keys is free here,
    // unlike in the GraphQL body.
    EXPECT_EQ(nlohmann::json::parse(server.lastRequest()->body), (nlohmann::json{{"sku", "SKU-1"}, {"quantity", 2}}));
    EXPECT_EQ(server.lastRequest()->header("x-app-token"), "app-token-value");
    EXPECT_TRUE(withBody.onSessionQueue);

    auto withoutBody = send(service, UpdateCartRequest(server.url("/cart"), std::nullopt));
    ASSERT_TRUE(withoutBody.sent.has_value());
    // Without a body the request has none set at all, and the server reads an empty text. The call
    // still succeeds, because the answer alone decides the outcome.
    EXPECT_FALSE(withoutBody.sent->httpBody.has_value());
    EXPECT_EQ(server.lastRequest()->body, "");
    EXPECT_TRUE(withoutBody.outcomes.at(0).isSuccess());

    server.route("PUT", "/cart", CannedResponse::json(R"({"name":"put"})"));
    auto put = send(service, UpdateCartRequest(server.url("/cart"), CartBody{"SKU-2", 1}, HTTPMethod::put));
    EXPECT_EQ(server.lastRequest()->method, "PUT");
    EXPECT_TRUE(put.outcomes.at(0).isSuccess());

    // REST does not tell refusals apart: 401 and 403, which GraphQL reports as unauthorized and
    // notPermitted, become invalidResponse just like 404 and 500.
    for (int status : {401, 403, 404, 500}) {
        SCOPED_TRACE(status);
        server.route("POST", "/cart", CannedResponse::json("{}", status));
        ScopedLogCapture capture;
        auto run = send(service, UpdateCartRequest(server.url("/cart"), std::nullopt), &capture);
        ASSERT_EQ(run.outcomes.size(), 1u);
        EXPECT_EQ(run.outcomes[0].error(), NetworkError::invalidResponse);
        // The error line may not be there yet when send returns, so the test waits for it before
        // reading index 0.
        sdk::test::runMainQueueUntil([&] { return !capture.output().withMessage("❌ Invalid response.").empty(); });
        auto line = capture.output().withMessage("❌ Invalid response.").at(0);
        EXPECT_EQ(line.error, NetworkError::invalidResponse);
        // The line carries the NetworkError but no extras, whereas GraphQL attaches the URL and
        // headers to the same message.
        EXPECT_FALSE(line.headers.has_value());
    }
}

TEST_F(NetworkServiceTest, RestDecodingFailureLogsTwoLinesBeforeCompleting) {
    server.route("POST", "/cart", CannedResponse::text("not json"));
    ScopedLogCapture capture;
    RestNetworkService service;
    auto run = send(service, UpdateCartRequest(server.url("/cart"), std::nullopt), &capture);
    ASSERT_EQ(run.outcomes.size(), 1u);
    EXPECT_EQ(run.outcomes[0].error(), NetworkError::unableToParse);
    auto lines = capture.output().lines();
    // REST logs a decoding failure before it completes, the reverse of GraphQL. The count taken
    // inside the completion must therefore equal the final one, and no further wait is needed.
    ASSERT_EQ(run.logLinesAtCompletion, lines.size()) << "both lines come before the completion";
    ASSERT_GE(lines.size(), 2u);
    // Indexed from the end, because other records may come before these two. The first line has
    // the decoder's text and no NetworkError, the second has the fixed message and the error.
    const auto& first = lines[lines.size() - 2];
    const auto& second = lines.back();
    EXPECT_NE(first.line.find("] - ❌ error: "), std::string::npos) << first.line;
    EXPECT_FALSE(first.error.has_value());
    EXPECT_NE(second.line.find("] - ❌ Unable to parse."), std::string::npos);
    EXPECT_EQ(second.error, NetworkError::unableToParse);
}

TEST_F(NetworkServiceTest, AnAddressThatIsNoURLCompletesAtOnceAndSendsNothing) {
    // Two ways of not being a URL: an empty text, and a space inside the host name.
    for (const char* url : {"", "http://exa mple.test/graphql"}) {
        SCOPED_TRACE(url);
        ScopedLogCapture capture;
        GraphQLNetworkService graphQL;
        auto g = send(graphQL, GetConsultantQuery(url, {"1", 1}));
        EXPECT_FALSE(g.sent.has_value());
        ASSERT_EQ(g.outcomes.size(), 1u);
        EXPECT_EQ(g.outcomes[0].error(), NetworkError::invalidURL);
        // The completion runs inside execute, on the caller's own stack. Code that calls execute
        // while holding a lock its completion also takes would block itself on this path.
        EXPECT_TRUE(g.completedBeforeReturn);
        auto gl = capture.output().withMessage("❌ Invalid Url");
        ASSERT_EQ(gl.size(), 1u);
        EXPECT_EQ(VirazEdadTest::extraText(*gl[0].headers, "url"), std::string(url));

        RestNetworkService rest;
        auto r = send(rest, UpdateCartRequest(url, CartBody{"a", 1}));
        EXPECT_FALSE(r.sent.has_value());
        EXPECT_EQ(r.outcomes.at(0).error(), NetworkError::invalidURL);
        EXPECT_TRUE(r.completedBeforeReturn);
    }
    // Checked once after the loop, so it covers both services and both addresses.
    EXPECT_EQ(server.requestCount(), 0u);
}

// A text that is not UTF-8 (typed, pasted or handed in by a caller) goes out with those bytes
// replaced: the request is sent, nothing throws.
TEST_F(NetworkServiceTest, TextThatIsNotUTF8GoesOutReplaced) {
    server.route("POST", "/graphql", sdk::test::CannedResponse::json(R"({"data":{}})"));
    server.route("POST", "/cart", sdk::test::CannedResponse::json("{}"));
    GraphQLNetworkService graphQL;
    // 0xFF is not valid anywhere in UTF-8. The REST body ends in 0xC3 instead, which opens a
    // two-byte character whose second byte never comes. Both must turn into a single U+FFFD.
    auto g = send(graphQL, GetConsultantQuery(server.url("/graphql"), {std::string("bad\xFF"), 1}));
    ASSERT_TRUE(g.sent.has_value());
    RestNetworkService rest;
    auto r = send(rest, UpdateCartRequest(server.url("/cart"), CartBody{"bad\xC3", 1}));
    ASSERT_TRUE(r.sent.has_value());
    // Only the sending matters here, so the outcomes are not checked. The test waits until the
    // server has both requests, so that the loop inspects one body from each service.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() == 2u; }));
    for (const auto& request : server.requests()) {
        SCOPED_TRACE(request.path);
        EXPECT_NE(request.body.find("bad\xEF\xBF\xBD"), std::string::npos) << request.body;
        // accept parses the text without throwing and also refuses invalid UTF-8, so it covers the
        // whole body and not just the replaced value.
        EXPECT_TRUE(nlohmann::json::accept(request.body));
    }
}

TEST_F(NetworkServiceTest, ATransportFailureCompletesOnceWithUnableToComplete) {
    sdk::test::RefusingPort closed;
    const std::string graphQLURL = closed.url("/graphql");
    const std::string restURL = closed.url("/cart");
    GraphQLNetworkService graphQL;
    auto g = send(graphQL, GetConsultantQuery(graphQLURL, {"1", 1}));
    // The size is compared, not merely the first element, because a failure reported twice would
    // run the caller's completion twice.
    ASSERT_EQ(g.outcomes.size(), 1u);
    EXPECT_EQ(g.outcomes[0].error(), NetworkError::unableToComplete);
    EXPECT_TRUE(g.onSessionQueue);
    RestNetworkService rest;
    auto r = send(rest, UpdateCartRequest(restURL, std::nullopt));
    ASSERT_EQ(r.outcomes.size(), 1u);
    EXPECT_EQ(r.outcomes[0].error(), NetworkError::unableToComplete);
}

// Only an answer of 2xx with bytes stops the trace; a request that fails in any other way (a
// refusal, no address, an answer that does not decode) leaves its trace running.
TEST_F(NetworkServiceTest, OnlyASuccessfulAnswerStopsTheTrace) {
    auto& monitor = sdk::analytics::PerformanceMonitor::shared();
    // Turns tracing on and has to come before the first request. Without it the services make no
    // trace and trace() stays null.
    monitor.configure();
    server.route("POST", "/ok", CannedResponse::json(R"({"name":"Ana"})"));
    server.route("POST", "/denied", CannedResponse::json("{}", 401));
    GraphQLNetworkService service;

    auto ok = send(service, GetConsultantQuery(server.url("/ok"), {"1", 1}));
    ASSERT_TRUE(ok.outcomes.at(0).isSuccess());
    // trace() returns the trace of the service's latest request, so this one is kept in a variable
    // to compare with the next. Its name is the class name of the request.
    auto firstTrace = service.trace();
    ASSERT_NE(firstTrace, nullptr);
    EXPECT_EQ(firstTrace->name(), "GetConsultantQuery");
    EXPECT_TRUE(firstTrace->isStopped());

    auto denied = send(service, PingMutation(server.url("/denied")));
    EXPECT_EQ(denied.outcomes.at(0).error(), NetworkError::unauthorized);
    ASSERT_NE(service.trace(), firstTrace);
    EXPECT_FALSE(service.trace()->isStopped()) << "a refused request's trace is not stopped";

    RestNetworkService rest;
    auto invalid = send(rest, UpdateCartRequest("", std::nullopt));
    // The address is empty and nothing was sent, yet a trace exists: it is started before the URL
    // is checked.
    EXPECT_FALSE(rest.trace()->isStopped());

    // A 2xx answer whose bytes do not decode has stopped its trace before the decoding.
    server.route("POST", "/garbled", CannedResponse::json("not json"));
    auto garbled = send(service, GetConsultantQuery(server.url("/garbled"), {"1", 1}));
    EXPECT_EQ(garbled.outcomes.at(0).error(), NetworkError::unableToParse);
    EXPECT_TRUE(service.trace()->isStopped());

    auto started = monitor.startedTraces();
    // All four requests started a trace, in the order they were sent, including the one without an
    // address. Two were finished: the good answer and the garbled one, whose bytes arrived with a
    // 2xx status.
    EXPECT_EQ(started, (std::vector<std::string>{"GetConsultantQuery", "PingMutation", "UpdateCartRequest", "GetConsultantQuery"}));
    EXPECT_EQ(monitor.finishedTraces().size(), 2u);
}

TEST_F(NetworkServiceTest, ConcurrentRequestsOfOneServiceEachStopTheirOwnTrace) {
    auto& monitor = sdk::analytics::PerformanceMonitor::shared();
    monitor.configure();
    server.route("POST", "/graphql", CannedResponse::json(R"({"name":"Ana"})"));
    GraphQLNetworkService service;
    // Here the completion captures by reference, unlike in send. These locals must therefore
    // outlive all three completions, which is what the wait for done == 3 is for.
    std::mutex mutex;
    int done = 0;
    std::vector<std::shared_ptr<sdk::analytics::PerformanceTrace>> traces;
    for (int i = 0; i < 3; ++i) {
        service.execute(GetConsultantQuery(server.url("/graphql"), {"1", i}), [&](Outcome) {
            std::lock_guard lock(mutex);
            ++done;
        });
        // Read straight after execute, before the next request replaces it. By the time the
        // answers arrive the service may already hold the third trace, so each completion has to
        // stop the trace of its own request and not whatever the service currently holds.
        traces.push_back(service.trace());
    }
    sdk::test::runMainQueueUntil([&] {
        std::lock_guard lock(mutex);
        return done == 3;
    });
    for (const auto& trace : traces) EXPECT_TRUE(trace->isStopped());
    // A completion that stopped the latest trace instead of its own would leave earlier ones
    // running, and this count would not reach three.
    EXPECT_EQ(monitor.finishedTraces().size(), 3u);
}

TEST_F(NetworkServiceTest, WithoutThePerformanceServiceNothingIsTraced) {
    server.route("POST", "/graphql", CannedResponse::json(R"({"name":"Ana"})"));
    GraphQLNetworkService service;
    // The monitor has only been reset, never configured. The request must succeed all the same, so
    // the services cannot rely on having a trace.
    auto run = send(service, GetConsultantQuery(server.url("/graphql"), {"1", 1}));
    EXPECT_TRUE(run.outcomes.at(0).isSuccess());
    EXPECT_EQ(service.trace(), nullptr);
    EXPECT_TRUE(sdk::analytics::PerformanceMonitor::shared().startedTraces().empty());
}

TEST(NetworkError, RawValuesTextsAndPlatformError) {
    EXPECT_EQ(errorDescription(NetworkError::invalidURL), "Invalid URL");
    EXPECT_EQ(errorDescription(NetworkError::unableToEncodePayload), "Unable to Encode Payload");
    EXPECT_EQ(errorDescription(NetworkError::loginError), "Login error");
    EXPECT_EQ(errorDescription(NetworkError::notPermitted), "Not Permitted");
    // The raw value 8 leads back to unauthorized, while 10 and -1 belong to no case and give an
    // empty result. LoggerWrapper writes nothing for the same two numbers.
    EXPECT_EQ(networkErrorFromRawValue(8), NetworkError::unauthorized);
    EXPECT_FALSE(networkErrorFromRawValue(10).has_value());
    EXPECT_FALSE(networkErrorFromRawValue(-1).has_value());
    auto error = toError(NetworkError::unableToParse);
    EXPECT_EQ(error.domain, "VirazEdad.NetworkError");
    // The code of the platform error is the raw value of the case, so renumbering the cases would
    // change what the crash reporter receives.
    EXPECT_EQ(error.code, 4);
    EXPECT_EQ(httpMethodFromRawValue("PUT"), HTTPMethod::put);
    // Raw values are matched exactly, case included. Methods are upper case, so "PUT" is known and
    // "post" is not; query types are lower case, so "mutation" is known and "Query" is not.
    EXPECT_FALSE(httpMethodFromRawValue("post").has_value());
    EXPECT_EQ(queryTypeFromRawValue("mutation"), QueryType::mutation);
    EXPECT_FALSE(queryTypeFromRawValue("Query").has_value());
}

}  // namespace

}  // namespace network_service_test
