// VizNetworkProviderTest.cpp — the provider over the real URL session against a server on 127.0.0.1.
#include <VizNetwork/Reachability.h>
#include <VizNetwork/VizNetworkProvider.h>

#include <gtest/gtest.h>

#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/Reachability.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RefusingPort.h>
#include <sdk/testing/RawServer.h>
#include <sdk/testing/Testing.h>

#include "TestTarget.h"

namespace viz_network_provider_test {

using namespace VizNetwork;
using VizNetworkTest::TestTarget;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

namespace {

using Outcome = sdk::Result<ResponsePtr, VizNetworkError>;

// The defaulted equality lets a test compare a whole decoded object in one expectation.
struct Person {
    std::string firstName;
    int age = 0;
    bool operator==(const Person&) const = default;
};
// Both keys are required and spelled in camel case. A body with "first_name" therefore decodes
// only if its keys are converted to "firstName" first, which is how the tests tell the key
// strategies apart.
void from_json(const nlohmann::json& j, Person& p) {
    sdk::json::require(j, "firstName", p.firstName);
    sdk::json::require(j, "age", p.age);
}

// The error-body counterpart of Person: the servers below send "error_code" and "error_message",
// so decoding it depends on the same key conversion.
struct ApiError {
    std::string errorCode;
    std::string errorMessage;
    bool operator==(const ApiError&) const = default;
};
void from_json(const nlohmann::json& j, ApiError& e) {
    sdk::json::require(j, "errorCode", e.errorCode);
    sdk::json::require(j, "errorMessage", e.errorMessage);
}

// Used for request bodies, so it has an encoder and no decoder. The floating-point total lets a
// test put in a NaN to make encoding fail.
struct Order {
    std::string id;
    double total = 0;
};
void to_json(nlohmann::json& j, const Order& o) { j = {{"id", o.id}, {"total", o.total}}; }

// For statuses that carry no body, such as 204 and 304: the content type is cleared and no body is
// set.
CannedResponse noContent(int code) {
    CannedResponse r;
    r.status = code;
    r.contentType.clear();
    return r;
}

std::string text(const std::optional<sdk::Data>& data) {
    return data ? std::string(data->begin(), data->end()) : std::string("<none>");
}

// Starts a request, drains the main queue until its completion ran there, and returns what it got.
template <class R, class Start>
std::optional<R> await(Start start) {
    std::optional<R> out;
    bool onMain = false;
    // Set from inside the callback by looking at returned, which turns true only after start has
    // come back. A completion that runs within the call therefore sees false and is reported as
    // too early.
    bool calledDuringCall = false;
    bool returned = false;
    int calls = 0;
    start([&](R r) {
        ++calls;
        onMain = sdk::DispatchQueue::isMainThread();
        calledDuringCall = !returned;
        out.emplace(std::move(r));
    });
    returned = true;
    // Checked before the main queue is run, so what it can catch is a completion made during start
    // itself. Requests that fail without touching the network complete that way, and their tests
    // call the provider directly instead of going through here.
    EXPECT_FALSE(calledDuringCall) << "a network outcome arrives after the call returns";
    sdk::test::runMainQueueUntil([&] { return out.has_value(); });
    // The wait above ends at the first outcome. Draining once more gives a second completion
    // already queued the chance to run, so that the count below catches it while the captured
    // locals still exist.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(onMain) << "delivered on the main queue";
    EXPECT_EQ(calls, 1);
    return out;
}

class VizNetworkProviderTest : public ::testing::Test {
protected:
    // The base URL ends in "/api" and the path is joined to it, so target("menu") is answered by
    // the route "/api/menu".
    TestTarget target(std::string path, HttpMethod method = HttpMethod::get) {
        TestTarget t(server_.url("/api"), std::move(path));
        t.methodValue = method;
        return t;
    }

    // Sends through request and waits for the outcome. The variant with the cache policy has no
    // such helper, so tests call await for it themselves.
    std::optional<Outcome> send(VizNetworkProvider<TestTarget>& provider, const TestTarget& t,
                                 std::optional<Proxy> proxy = std::nullopt) {
        return await<Outcome>([&](auto done) { provider.request(t, proxy, done); });
    }

    // Declares the device connected for the length of a test, so the outcome does not hang on the
    // network of the machine running it. A test that needs to be offline nests a second override
    // inside this one.
    sdk::ScopedReachabilityOverride online_{true};
    LocalServer server_;
    // Ten seconds of time-out and no pin. Tests about time-outs build their own provider with a
    // shorter limit.
    VizNetworkProvider<TestTarget> provider_{sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10, std::nullopt};
};

}  // namespace

TEST_F(VizNetworkProviderTest, SendsTheQueryAndHeadersAsDescribed) {
    ASSERT_TRUE(server_.isRunning());
    server_.route("GET", "/api/menu", CannedResponse::json(R"({"items":[]})"));
    auto t = target("menu");
    t.headersValue = HttpHeaders{{"Authorization", "Bearer abc"}, {"X-Country", "AR"}};
    // The values are of mixed type: the Boolean has to reach the query as the word "false", not as
    // a number.
    t.taskValue = HttpTask::requestParameters({{"country", "AR"}, {"platform", "iOS"}, {"isBlocked", false}},
                                              URLParameterEncoder());

    auto outcome = send(provider_, t);
    // The message reads the error only if there is an outcome, since the assertion also fails when
    // none arrived.
    ASSERT_TRUE(outcome && outcome->isSuccess()) << (outcome ? outcome->error().errorDescription() : "");
    const auto& response = *outcome->value();
    EXPECT_EQ(response.statusCode(), 200);
    EXPECT_EQ(response.status(), VizNetworkStatus::from(200));
    EXPECT_EQ(text(response.data()), R"({"items":[]})");
    ASSERT_NE(response.response(), nullptr);
    EXPECT_EQ(response.response()->value("content-type"), "application/json");
    ASSERT_TRUE(response.request().has_value());

    const auto recorded = server_.lastRequest();
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->method, "GET");
    EXPECT_EQ(recorded->path, "/api/menu");
    // Compared as a whole string, so the order counts too. It is not the order written above:
    // country was listed first and comes out last. A change in how parameters are stored or walked
    // shows up here.
    EXPECT_EQ(recorded->query, "platform=iOS&isBlocked=false&country=AR");
    EXPECT_EQ(recorded->header("Authorization"), "Bearer abc");
    EXPECT_EQ(recorded->header("X-Country"), "AR");
    // URL encoding puts the parameters in the query and leaves the body alone.
    EXPECT_TRUE(recorded->body.empty());
}

TEST_F(VizNetworkProviderTest, AValueWithQueryDelimitersReachesTheServerAsOneItem) {
    server_.route("GET", "/api/search", CannedResponse::json("{}"));
    auto t = target("search");
    // The value holds the characters that structure a query. Left unescaped, "&" would start a
    // second item called admin, "#" would end the query, and "+" could be read back as a space.
    t.taskValue = HttpTask::requestParameters({{"q", "a b&admin=true;x=1#frag+more"}}, URLParameterEncoder());
    auto outcome = send(provider_, t);
    ASSERT_TRUE(outcome && outcome->isSuccess());
    const auto recorded = server_.lastRequest();
    ASSERT_TRUE(recorded.has_value());
    // One item shows that nothing was split off; the next two lines check that the value came back
    // whole and that no admin item exists.
    ASSERT_EQ(recorded->queryItems.size(), 1u);
    EXPECT_EQ(recorded->queryValue("q"), "a b&admin=true;x=1#frag+more");
    EXPECT_FALSE(recorded->queryValue("admin").has_value());
}

TEST_F(VizNetworkProviderTest, SendsJsonBodiesWithOnlyTheHeadersTheTargetLists) {
    server_.route("POST", "/api/orders", CannedResponse::json("{}", 201));
    auto t = target("orders", HttpMethod::post);
    t.taskValue = HttpTask::requestParameters({{"id", "A1"}, {"count", 2}}, JSONParameterEncoder());
    auto outcome = send(provider_, t);
    ASSERT_TRUE(outcome && outcome->isSuccess());
    auto recorded = server_.lastRequest();
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->method, "POST");
    // Both sides are parsed before the comparison, so the order of the keys in the body does not
    // matter here.
    EXPECT_EQ(nlohmann::json::parse(recorded->body), nlohmann::json::parse(R"({"id":"A1","count":2})"));
    // The JSON encoder adds no content type of its own. A target that wants one lists it, as the
    // PUT below does.
    EXPECT_FALSE(recorded->hasHeader("Content-Type"));

    server_.route("PUT", "/api/orders", CannedResponse::json("{}"));
    auto encodable = target("orders", HttpMethod::put);
    encodable.headersValue = HttpHeaders{{"Content-Type", "application/json"}};
    encodable.taskValue = HttpTask::requestEncodable(Order{"B2", 12.5});
    outcome = send(provider_, encodable);
    ASSERT_TRUE(outcome && outcome->isSuccess());
    recorded = server_.lastRequest();
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->method, "PUT");
    // Unlike the POST above, this body is compared byte for byte, so key order, spacing and the
    // form of the number 12.5 all count.
    EXPECT_EQ(recorded->body, R"({"id":"B2","total":12.5})");
    EXPECT_EQ(recorded->header("Content-Type"), "application/json");
}

TEST_F(VizNetworkProviderTest, EveryStatusClassBecomesSuccessOrErrorResponse) {
    // The success flag picks the side of the result on which the status is looked up; the kind is
    // then checked on either side.
    struct Case {
        int status;
        bool success;
        VizNetworkStatus::Case kind;
    };
    const Case cases[] = {
        {200, true, VizNetworkStatus::Case::success},       {204, true, VizNetworkStatus::Case::success},
        {304, false, VizNetworkStatus::Case::redirection},  {400, false, VizNetworkStatus::Case::clientError},
        {401, false, VizNetworkStatus::Case::clientError},  {404, false, VizNetworkStatus::Case::clientError},
        {500, false, VizNetworkStatus::Case::serverError},  {503, false, VizNetworkStatus::Case::serverError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/api/status" + std::to_string(c.status);
        // 204 and 304 responses have no body in HTTP, so these two are served without one, and the
        // rest get a small JSON object.
        auto canned = c.status == 204 || c.status == 304 ? noContent(c.status)
                                                          : CannedResponse::json(R"({"s":1})", c.status);
        server_.route("GET", path, canned);
        auto outcome = send(provider_, target("status" + std::to_string(c.status)));
        ASSERT_TRUE(outcome.has_value());
        // A redirection status counts as a failure here: 304 comes back as an error response, just
        // like 404 or 503.
        if (c.success) {
            ASSERT_TRUE(outcome->isSuccess()) << outcome->error().errorDescription();
            EXPECT_EQ(outcome->value()->status().kind(), c.kind);
        } else {
            ASSERT_TRUE(outcome->isFailure());
            const auto& error = outcome->error();
            EXPECT_EQ(error.kind(), VizNetworkError::Case::errorResponse);
            ASSERT_TRUE(error.status().has_value());
            EXPECT_EQ(error.status()->kind(), c.kind);
            EXPECT_EQ(error.status()->code(), c.status);
            // A failed status still carries the response, so a caller can read the code and the
            // body from the error.
            ASSERT_NE(error.response(), nullptr);
            EXPECT_EQ(error.response()->statusCode(), c.status);
            // The text is a fixed prefix followed by the status's own description, which is built
            // here from the same code rather than spelled out.
            EXPECT_EQ(error.errorDescription(), "Response Error: " + VizNetworkStatus::from(c.status).description());
        }
    }
}

TEST_F(VizNetworkProviderTest, ASlowServerTimesOut) {
    auto slow = CannedResponse::json("{}");
    slow.delaySeconds = 30;  // cut short when the server stops
    server_.route("GET", "/api/slow", slow);
    // With 0.3 s allowed and 30 s of delay, the limit passes before a byte of the answer has come.
    // That is what makes this a timeout and not an error response.
    VizNetworkProvider<TestTarget> impatient(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 0.3, std::nullopt);
    auto outcome = send(impatient, target("slow"));
    ASSERT_TRUE(outcome && outcome->isFailure());
    EXPECT_EQ(outcome->error().kind(), VizNetworkError::Case::timeout);
    EXPECT_EQ(outcome->error().errorDescription(), "Request timeout");
}

TEST_F(VizNetworkProviderTest, AnAnswerThatNeverQuiteEndsTimesOutAtTheProvidersTimeOut) {
    // One byte every 0.1 s keeps the connection from ever falling silent for 0.4 s; the whole
    // answer would take seconds.
    auto trickle = CannedResponse::json(std::string(60, ' ') + "{}");
    // The body is 60 spaces and "{}", 62 bytes, so at one byte per 0.1 s it needs about 6.2 s. A
    // limit on silence alone would start afresh with each byte and let it finish; a limit on the
    // whole request ends it after 0.4 s.
    trickle.trickleSeconds = 0.1;
    server_.route("GET", "/api/trickle", trickle);
    VizNetworkProvider<TestTarget> impatient(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 0.4, std::nullopt);
    // Both ways of sending have to honour the provider's limit, so each is run against the same
    // slow route.
    for (bool withCachePolicy : {false, true}) {
        SCOPED_TRACE(withCachePolicy ? "requestWithCachePolicy" : "request");
        auto outcome = withCachePolicy
                           ? await<Outcome>([&](auto done) { impatient.requestWithCachePolicy(target("trickle"), done); })
                           : send(impatient, target("trickle"));
        // The answer had begun, so it is an error response, carrying the time-out.
        ASSERT_TRUE(outcome && outcome->isFailure());
        EXPECT_EQ(outcome->error().kind(), VizNetworkError::Case::errorResponse);
        // The kind no longer says that time ran out, so the text is the place where the cause can
        // still be seen.
        EXPECT_NE(outcome->error().errorDescription().find("timed out"), std::string::npos)
            << outcome->error().errorDescription();
    }
}

// A server that answers 100 MB, its length announced or in chunks: the request ends as the body
// passes a JSON answer's limit, and the error response keeps the status, the transport's text and
// nothing of the body.
TEST_F(VizNetworkProviderTest, AnAnswerPastAJSONAnswersLimitEndsTheRequest) {
    // With a length announced, the client could refuse on the header; in chunks it learns the size
    // only as bytes arrive. The outcome has to be the same for both.
    for (const bool announced : {true, false}) {
        CannedResponse huge;
        // 100 shifted left by 20 bits is 104,857,600 bytes. The operand is a size_t so that the
        // shift is done in that type.
        huge.streamedBodyLength = std::size_t{100} << 20;
        huge.announceStreamedLength = announced;
        server_.route("GET", "/api/huge", huge);
        for (bool withCachePolicy : {false, true}) {
            SCOPED_TRACE(std::string(announced ? "announced, " : "chunked, ") +
                         (withCachePolicy ? "requestWithCachePolicy" : "request"));
            auto outcome = withCachePolicy
                               ? await<Outcome>([&](auto done) { provider_.requestWithCachePolicy(target("huge"), done); })
                               : send(provider_, target("huge"));
            ASSERT_TRUE(outcome && outcome->isFailure());
            EXPECT_EQ(outcome->error().kind(), VizNetworkError::Case::errorResponse);
            EXPECT_NE(outcome->error().errorDescription().find("resource exceeds maximum size"), std::string::npos)
                << outcome->error().errorDescription();
            ASSERT_TRUE(outcome->error().response());
            EXPECT_EQ(outcome->error().response()->statusCode(), 200);
            // Absent, not empty: none of the bytes that came in before the limit are handed to the
            // caller.
            EXPECT_FALSE(outcome->error().response()->data());
        }
    }
}

// A connection reset (or closed) before any answer is no connection, as the framework reads the
// platform's -1005; a hang is a time-out; a body cut short or reset after its header is an error
// response keeping the status and carrying the transport's text.
TEST_F(VizNetworkProviderTest, AResetAHangAndACutBodyAreToldApart) {
    auto slow = CannedResponse::json("{}");
    slow.delaySeconds = 30;  // cut short when the server stops
    server_.route("GET", "/api/hang", slow);
    // The header promises 200 bytes and 13 follow, so the client is still waiting for 187 when the
    // connection ends. The status line has arrived in full, which is why the failure can keep the
    // 200.
    const std::string header = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 200\r\n\r\n{\"firstName\":";
    sdk::test::RawServer cut(header);
    sdk::test::RawServer cutByReset(header, sdk::test::RawServer::Ending::reset);
    sdk::test::RawServer reset("", sdk::test::RawServer::Ending::reset);  // reads the request and resets
    sdk::test::RawServer closed("");  // reads the request and closes the connection
    VizNetworkProvider<TestTarget> impatient(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 0.5, std::nullopt);
    // Neither server sends a byte before ending the connection, one by a reset and one by a close.
    // The caller gets the same kind and the same text for both.
    for (const auto* server : {&reset, &closed}) {
        auto dropped = send(impatient, TestTarget(server->url("http", "/api"), "menu"));
        ASSERT_TRUE(dropped && dropped->isFailure());
        EXPECT_EQ(dropped->error().kind(), VizNetworkError::Case::noConnection);
        EXPECT_EQ(dropped->error().errorDescription(), "Can't connect to Internet.");
    }
    // Same provider and same 0.5 s limit as the dropped connections above, but here the connection
    // stays open and silent, so the time-out decides.
    auto hang = send(impatient, target("hang"));
    ASSERT_TRUE(hang && hang->isFailure());
    EXPECT_EQ(hang->error().kind(), VizNetworkError::Case::timeout);
    EXPECT_EQ(hang->error().errorDescription(), "Request timeout");
    for (const auto* server : {&cut, &cutByReset}) {
        auto truncated = send(impatient, TestTarget(server->url("http", "/api"), "cut"));
        ASSERT_TRUE(truncated && truncated->isFailure());
        EXPECT_EQ(truncated->error().kind(), VizNetworkError::Case::errorResponse);
        // The whole text is compared, including the two spaces before "message". The status part
        // still reads Success because the header said 200; the failure shows only in the message
        // part.
        EXPECT_EQ(truncated->error().errorDescription(),
                  "Response Error: type: Success; statusCode: 200;  message: The network connection was lost.");
        ASSERT_TRUE(truncated->error().response());
        EXPECT_EQ(truncated->error().response()->statusCode(), 200);
    }
}

TEST_F(VizNetworkProviderTest, WithoutConnectionNothingIsSentAndTheAnswerComesAtOnce) {
    // Nested inside the fixture's online override and in force until the end of the test.
    sdk::ScopedReachabilityOverride offline(false);
    // The route exists, so the zero count at the end shows that nothing was sent, not that the
    // server had no answer to give.
    server_.route("GET", "/api/menu", CannedResponse::json("{}"));
    std::optional<Outcome> outcome;
    bool onCallingThread = false;
    // Called without await, which expects the outcome after the call returns. Here it has to be
    // present at once, with no run of the main queue in between.
    provider_.request(target("menu"), std::nullopt, [&](Outcome o) {
        onCallingThread = true;
        outcome.emplace(std::move(o));
    });
    ASSERT_TRUE(outcome.has_value()) << "completed before the call returned";
    EXPECT_TRUE(onCallingThread);
    ASSERT_TRUE(outcome->isFailure());
    EXPECT_EQ(outcome->error().kind(), VizNetworkError::Case::noConnection);
    EXPECT_EQ(outcome->error().errorDescription(), "Can't connect to Internet.");

    std::optional<Outcome> shared;
    // The cached variant makes the same check before sending and also completes within the call.
    provider_.requestWithCachePolicy(target("menu"), [&](Outcome o) { shared.emplace(std::move(o)); });
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(shared->error().kind(), VizNetworkError::Case::noConnection);
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(VizNetworkProviderTest, AClosedPortIsAnUnexpectedErrorWithThePlatformsText) {
    sdk::test::RefusingPort gone;
    const std::string base = gone.url("/api");
    TestTarget t(base, "menu");
    auto outcome = send(provider_, t);
    ASSERT_TRUE(outcome && outcome->isFailure());
    // A refused connection is kept apart from noConnection, which the tests above get from an
    // offline device or a connection dropped after it was made.
    EXPECT_EQ(outcome->error().kind(), VizNetworkError::Case::unexpected);
    EXPECT_FALSE(outcome->error().errorDescription().empty());
    // Together with the line above, this rules out an empty or generic text: the platform's own
    // description has to come through.
    EXPECT_NE(outcome->error().errorDescription(), "Unknown error.");
}

TEST_F(VizNetworkProviderTest, ABodyThatCannotBeEncodedFailsAtOnceAndSendsNothing) {
    auto t = target("orders", HttpMethod::post);
    // JSON has no way to write NaN, so encoding the order fails before there is a request to send.
    t.taskValue = HttpTask::requestEncodable(Order{"C3", std::nan("")});
    std::optional<Outcome> outcome;
    provider_.request(t, std::nullopt, [&](Outcome o) { outcome.emplace(std::move(o)); });
    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(outcome->isFailure());
    EXPECT_EQ(outcome->error().kind(), VizNetworkError::Case::unexpected);
    // The expected text comes from encoding the same value directly, so the test holds the
    // provider to passing the encoder's message on, whatever its wording.
    auto expected = AnyEncodable(Order{"C3", std::nan("")}).encode();
    ASSERT_TRUE(expected.isFailure());
    EXPECT_EQ(outcome->error().errorDescription(), expected.error().localizedDescription);
    EXPECT_EQ(server_.requestCount(), 0u);
}

// An encodable body whose text is not UTF-8, in a value or a name, is sent with each invalid
// sequence replaced by U+FFFD, the rest as it was, as the JSON parameter encoder sends it.
TEST_F(VizNetworkProviderTest, AnEncodableBodyWithTextThatIsNotUTF8IsSentReplaced) {
    server_.route("POST", "/api/notes", CannedResponse::json("{}", 201));
    auto t = target("notes", HttpMethod::post);
    // 0xE9 would open a three-byte UTF-8 sequence but is followed by a space, and 0xFE never
    // occurs in UTF-8. One sits in a value and the other in a key, so both places are covered.
    t.taskValue = HttpTask::requestEncodable(
        std::map<std::string, std::string>{{"comment", "caf\xe9 ok"}, {std::string("n\xfeme"), "Ana"}});
    auto outcome = send(provider_, t);
    ASSERT_TRUE(outcome && outcome->isSuccess()) << (outcome ? outcome->error().errorDescription() : "");
    const auto recorded = server_.lastRequest();
    ASSERT_TRUE(recorded.has_value());
    const std::string r = "\xef\xbf\xbd";
    // Each bad byte gives one replacement character, EF BF BD in UTF-8, and its neighbours
    // survive. The map is sorted by key, which puts "comment" first and makes the exact comparison
    // possible.
    EXPECT_EQ(recorded->body, "{\"comment\":\"caf" + r + " ok\",\"n" + r + "me\":\"Ana\"}");
}

TEST_F(VizNetworkProviderTest, TheSingleTypeVariantDecodesWithTheCallersKeyStrategy) {
    server_.route("GET", "/api/person", CannedResponse::json(R"({"first_name":"Ana","age":31})"));
    server_.route("GET", "/api/html", CannedResponse::text("<html></html>"));
    using R = sdk::Result<Person, VizNetworkError>;
    // The strategy is passed per call, so the same route and the same provider can be read in both
    // ways.
    auto run = [&](KeyDecodingStrategy strategy, std::string path) {
        return await<R>([&](auto done) {
            provider_.requestWithType<Person>(strategy, target(std::move(path)), std::nullopt, done);
        });
    };

    auto converted = run(KeyDecodingStrategy::convertFromSnakeCase, "person");
    ASSERT_TRUE(converted && converted->isSuccess());
    EXPECT_EQ(converted->value(), (Person{"Ana", 31}));

    // The body has "first_name" and the keys are left as written, so the required "firstName" is
    // not found. The error names the key that was missing, which the last check of this group
    // relies on.
    auto asWritten = run(KeyDecodingStrategy::useDefaultKeys, "person");
    ASSERT_TRUE(asWritten && asWritten->isFailure());
    EXPECT_EQ(asWritten->error().kind(), VizNetworkError::Case::decodableMapping);
    ASSERT_TRUE(asWritten->error().underlyingError().has_value());
    EXPECT_NE(asWritten->error().errorDescription().find("firstName"), std::string::npos);

    // The status is 200 but the body is HTML. The failure is one of decoding, with the same kind
    // as a JSON body of the wrong shape.
    auto notJson = run(KeyDecodingStrategy::convertFromSnakeCase, "html");
    ASSERT_TRUE(notJson && notJson->isFailure());
    EXPECT_EQ(notJson->error().kind(), VizNetworkError::Case::decodableMapping);

    // No route is set for this path. The status is judged before the body, so the outcome is an
    // error response and not a decoding failure.
    auto missing = run(KeyDecodingStrategy::convertFromSnakeCase, "nowhere");
    ASSERT_TRUE(missing && missing->isFailure());
    EXPECT_EQ(missing->error().kind(), VizNetworkError::Case::errorResponse);
}

TEST_F(VizNetworkProviderTest, SuccessAndErrorBodiesOfTheTypedVariants) {
    using Typed = VizNetworkProvider<TestTarget>::TypedResult<Person, ApiError>;
    server_.route("GET", "/api/person", CannedResponse::json(R"({"first_name":"Ana","age":31})"));
    server_.route("GET", "/api/mismatch", CannedResponse::json(R"({"unexpected":true})"));
    server_.route("GET", "/api/missing", CannedResponse::json(R"({"error_code":"E404","error_message":"No menu"})", 404));
    auto html = CannedResponse::text("<html>down</html>", 500);
    html.contentType = "text/html";
    server_.route("GET", "/api/down", html);
    // These variants take no key strategy. The bodies above use snake case, so their decoding
    // shows that the conversion is built in.
    auto run = [&](std::string path) {
        return await<Typed>([&](auto done) {
            provider_.requestWithSuccessType<Person, ApiError>(target(std::move(path)), done);
        });
    };

    auto ok = run("person");
    ASSERT_TRUE(ok && ok->isResponseSuccessObject());
    EXPECT_EQ(ok->successObject().status, VizNetworkStatus::from(200));
    EXPECT_EQ(ok->successObject().object, (Person{"Ana", 31}));  // snake-case keys converted
    EXPECT_EQ(text(ok->successObject().data), R"({"first_name":"Ana","age":31})");

    // A 200 whose body does not fit Person is still a success here, with no object and the raw
    // data kept. requestWithType treats the same situation as a failure, so callers of this
    // variant have to check the object.
    auto mismatch = run("mismatch");
    ASSERT_TRUE(mismatch && mismatch->isResponseSuccessObject());
    EXPECT_FALSE(mismatch->successObject().object.has_value());
    EXPECT_EQ(text(mismatch->successObject().data), R"({"unexpected":true})");

    auto notFound = run("missing");
    ASSERT_TRUE(notFound && notFound->isResponseErrorObject());
    EXPECT_EQ(notFound->errorObject().status, VizNetworkStatus::from(404));
    EXPECT_EQ(notFound->errorObject().object, (ApiError{"E404", "No menu"}));

    // The same rule on the error side: a page that is not JSON leaves the object empty, while the
    // status and the body stay available.
    auto down = run("down");
    ASSERT_TRUE(down && down->isResponseErrorObject());
    EXPECT_EQ(down->errorObject().status.code(), 500);
    EXPECT_FALSE(down->errorObject().object.has_value());
    EXPECT_EQ(text(down->errorObject().data), "<html>down</html>");

    // Without an HTTP answer there is no status to sort by, so the result is neither of the two
    // object cases but the plain failure.
    sdk::test::RefusingPort gone;
    TestTarget unreachable(gone.url("/api"), "person");
    auto failed = await<Typed>([&](auto done) { provider_.requestWithSuccessType<Person, ApiError>(unreachable, done); });
    ASSERT_TRUE(failed && failed->isFailure());
    EXPECT_EQ(failed->failureValue().kind(), VizNetworkError::Case::unexpected);
}

TEST_F(VizNetworkProviderTest, EmptyMeansTheBodyIsNotDecoded) {
    // A bodiless 204 serves the success side, and the other two routes send JSON that Person and
    // ApiError could decode. An object left empty below is thus due to Empty, not to a bad body.
    server_.route("DELETE", "/api/item", noContent(204));
    server_.route("GET", "/api/missing", CannedResponse::json(R"({"error_code":"E1","error_message":"gone"})", 404));
    server_.route("GET", "/api/person", CannedResponse::json(R"({"first_name":"Ana","age":31})"));

    using OnlySuccess = VizNetworkProvider<TestTarget>::TypedResult<Empty, Empty>;
    // With one type argument the error type is Empty as well, as the result type above spells out.
    auto noContent = await<OnlySuccess>([&](auto done) {
        provider_.requestWithSuccessType<Empty>(target("item", HttpMethod::delete_), done);
    });
    ASSERT_TRUE(noContent && noContent->isResponseSuccessObject());
    EXPECT_EQ(noContent->successObject().status.code(), 204);
    EXPECT_FALSE(noContent->successObject().object.has_value());
    // The data is present with zero bytes, which is not the same as having no data at all.
    EXPECT_EQ(noContent->successObject().data, sdk::Data{});

    auto notFound = await<OnlySuccess>([&](auto done) { provider_.requestWithSuccessType<Empty>(target("missing"), done); });
    ASSERT_TRUE(notFound && notFound->isResponseErrorObject());
    // The 404 body would decode as an ApiError; it is left alone because the error type is Empty.
    EXPECT_FALSE(notFound->errorObject().object.has_value());

    using OnlyError = VizNetworkProvider<TestTarget>::TypedResult<Empty, ApiError>;
    // The mirror of the calls above: the error body is decoded and the success body is not. The
    // same 404 that gave no object there gives one here.
    auto withError = await<OnlyError>([&](auto done) { provider_.requestWithErrorType<ApiError>(target("missing"), done); });
    ASSERT_TRUE(withError && withError->isResponseErrorObject());
    EXPECT_EQ(withError->errorObject().object, (ApiError{"E1", "gone"}));
    auto success = await<OnlyError>([&](auto done) { provider_.requestWithErrorType<ApiError>(target("person"), done); });
    ASSERT_TRUE(success && success->isResponseSuccessObject());
    EXPECT_FALSE(success->successObject().object.has_value());
}

namespace {

// A TLS server whose test CA the process trusts for the scope of a test.
class VizNetworkPinningTest : public ::testing::Test {
protected:
    // The two assertions come first because the certificates are dereferenced below and in pin().
    // A fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(tls_.isRunning());
        ASSERT_TRUE(tls_.certificates().has_value());
        // The setting is static and so applies to the whole process, not to one provider. It has
        // to be in place before a test sends its request.
        sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(tls_.certificates()->caCertificatePath);
        tls_.route("GET", "/api/menu", CannedResponse::json(R"({"ok":true})"));
    }
    // Undone after each test, or the anchor would stay in force for later tests in the same
    // process.
    void TearDown() override { sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(std::nullopt); }

    TestTarget menu() const { return TestTarget(tls_.url("/api"), "menu"); }
    const std::string& pin() const { return tls_.certificates()->leafSPKISHA256Base64; }

    // The pin of a key no server here uses (made once per run: key generation is slow).
    static std::string otherPin() {
        // The fallback keeps the tests meaningful if generation fails: "AAAA" is far shorter than
        // a 44-character SHA-256 pin and cannot match one.
        static const std::string pin = [] {
            auto other = sdk::test::TestCertificates::generate(sdk::test::makeTempDir("other"));
            return other ? other->leafSPKISHA256Base64 : std::string("AAAA");
        }();
        return pin;
    }

    sdk::ScopedReachabilityOverride online_{true};
    // TLS on, an RSA 2048 key, and no certificate supplied, unlike the self-signed test below,
    // which passes its own.
    LocalServer tls_{LocalServer::Options{true, sdk::test::TestCertificates::KeyType::rsa2048, std::nullopt}};
};

}  // namespace

TEST_F(VizNetworkPinningTest, TheRightKeyIsAcceptedAndAnotherRefused) {
    // The server's CA is trusted here as well, so acceptance alone does not prove that the pin was
    // used. The refusal further down, with the trust unchanged, does.
    VizNetworkProvider<TestTarget> pinned{std::optional<std::string>(pin())};
    auto accepted = await<Outcome>([&](auto done) { pinned.request(menu(), std::nullopt, done); });
    ASSERT_TRUE(accepted && accepted->isSuccess()) << accepted->error().errorDescription();
    EXPECT_EQ(text(accepted->value()->data()), R"({"ok":true})");
    EXPECT_TRUE(tls_.lastRequest()->overTLS);

    // Forgets the accepted request, so that the zero below speaks for the refused one alone.
    tls_.clearRequests();
    VizNetworkProvider<TestTarget> wrong{std::optional<std::string>(otherPin())};
    auto refused = await<Outcome>([&](auto done) { wrong.request(menu(), std::nullopt, done); });
    ASSERT_TRUE(refused && refused->isFailure());
    // A refused key has no kind of its own: it arrives as unexpected, like a closed port.
    EXPECT_EQ(refused->error().kind(), VizNetworkError::Case::unexpected);
    EXPECT_EQ(tls_.requestCount(), 0u) << "no byte of the request is sent to a refused server";
}

TEST_F(VizNetworkPinningTest, WithoutAPinThePlatformsValidationDecides) {
    VizNetworkProvider<TestTarget> unpinned;
    auto outcome = await<Outcome>([&](auto done) { unpinned.request(menu(), std::nullopt, done); });
    ASSERT_TRUE(outcome && outcome->isSuccess());

    // Takes the anchor away in mid-test and asks the same provider again. The earlier success must
    // not carry over: the server's key has not changed, only the platform's verdict on it.
    sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(std::nullopt);
    auto untrusted = await<Outcome>([&](auto done) { unpinned.request(menu(), std::nullopt, done); });
    ASSERT_TRUE(untrusted && untrusted->isFailure());
    EXPECT_EQ(untrusted->error().kind(), VizNetworkError::Case::unexpected);
}

// The pin alone decides: a self-signed server, which no anchor vouches for, is reached when its key
// is the pinned one, and refused, before any request reaches it, under another pin.
TEST_F(VizNetworkPinningTest, APinnedKeyIsAcceptedWithoutFurtherEvaluationOfTheTrust) {
    auto selfSigned = sdk::test::TestCertificates::generateSelfSigned(sdk::test::makeTempDir("self"));
    ASSERT_TRUE(selfSigned.has_value());
    // Serves the certificate made above. SetUp's anchor belongs to the other server's CA and does
    // not cover it, so platform validation on its own would reject this server.
    LocalServer server(LocalServer::Options{true, sdk::test::TestCertificates::KeyType::rsa2048, selfSigned});
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/api/menu", CannedResponse::json("{}"));
    TestTarget t(server.url("/api"), "menu");

    // The wrong pin goes first, so the request count can be read as 0 here and as 1 after the
    // right pin, without clearing in between.
    VizNetworkProvider<TestTarget> wrong{std::optional<std::string>(otherPin())};
    auto refused = await<Outcome>([&](auto done) { wrong.request(t, std::nullopt, done); });
    ASSERT_TRUE(refused && refused->isFailure());
    EXPECT_EQ(refused->error().kind(), VizNetworkError::Case::unexpected);
    EXPECT_EQ(server.requestCount(), 0u);

    VizNetworkProvider<TestTarget> pinned{std::optional<std::string>(selfSigned->leafSPKISHA256Base64)};
    auto outcome = await<Outcome>([&](auto done) { pinned.request(t, std::nullopt, done); });
    ASSERT_TRUE(outcome && outcome->isSuccess());
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(VizNetworkPinningTest, TheSharedSessionPinsNothing) {
    // The same pin makes request fail in the tests above. Success through requestWithCachePolicy
    // shows that this path does not consult the provider's pin and rests on the platform's
    // validation, which SetUp's anchor satisfies.
    VizNetworkProvider<TestTarget> wrong{std::optional<std::string>(otherPin())};
    auto outcome = await<Outcome>([&](auto done) { wrong.requestWithCachePolicy(menu(), done); });
    ASSERT_TRUE(outcome && outcome->isSuccess());
    ASSERT_TRUE(outcome->value()->request().has_value());
    // The provider was built from a pin alone, so this is the cache policy it uses when none is
    // named.
    EXPECT_EQ(outcome->value()->request()->cachePolicy, sdk::URLRequestCachePolicy::reloadIgnoringLocalCacheData);
}

TEST_F(VizNetworkPinningTest, AnHttpsProxyCarriesTheRequest) {
    sdk::test::LocalProxy proxy;
    ASSERT_TRUE(proxy.isRunning());
    VizNetworkProvider<TestTarget> pinned{std::optional<std::string>(pin())};
    auto outcome = await<Outcome>([&](auto done) {
        // The port is the proxy's own. The tunnel is opened to the real server, so the TLS
        // handshake and the pin check still concern the server's key, not the proxy.
        pinned.request(menu(), Proxy{"127.0.0.1", proxy.port(), true}, done);
    });
    ASSERT_TRUE(outcome && outcome->isSuccess()) << outcome->error().errorDescription();
    // The proxy records one CONNECT target as host and port, which proves that the request went
    // through it and did not merely succeed.
    EXPECT_EQ(proxy.connectTargets(), (std::vector<std::string>{"127.0.0.1:" + std::to_string(tls_.port())}));

    // With the HTTPS proxy off the request goes direct.
    auto direct = await<Outcome>([&](auto done) {
        // Host and port still name a running proxy, so the flag alone has to keep the request away
        // from it.
        pinned.request(menu(), Proxy{"127.0.0.1", proxy.port(), false}, done);
    });
    ASSERT_TRUE(direct && direct->isSuccess());
    // Still the one entry from the first request.
    EXPECT_EQ(proxy.connectTargets().size(), 1u);
}

TEST(Proxy, DictionaryHasExactlyTheThreeHttpsEntries) {
    const auto on = Proxy{"proxy.example.com", 8888, true}.connectionProxyDictionary();
    // Whole dictionaries are compared, so an extra entry fails the test just as a missing one
    // does.
    EXPECT_EQ(on, (sdk::PropertyValue::Dictionary{{"HTTPSEnable", true},
                                                  {"HTTPSProxy", "proxy.example.com"},
                                                  {"HTTPSPort", 8888}}));
    const auto off = Proxy{"10.0.0.1", 3128, false}.connectionProxyDictionary();
    // Switching the proxy off changes the flag alone; host and port are still written out.
    EXPECT_EQ(off, (sdk::PropertyValue::Dictionary{{"HTTPSEnable", false}, {"HTTPSProxy", "10.0.0.1"}, {"HTTPSPort", 3128}}));
}

TEST(Reachability, FollowsTheDevicesRoute) {
    {
        // The inner scope ends this override before the online one is made, so the two do not
        // overlap.
        sdk::ScopedReachabilityOverride offline(false);
        EXPECT_FALSE(Reachability().connected());
    }
    sdk::ScopedReachabilityOverride online(true);
    EXPECT_TRUE(Reachability().connected());
}

}  // namespace viz_network_provider_test
