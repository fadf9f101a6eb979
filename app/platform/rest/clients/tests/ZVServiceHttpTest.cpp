// ZVServiceHttpTest.cpp — the transport over the real URL session against a local server:
// request building, statuses and bodies, transport failures and the answer handlers.
#include "RestTestSupport.h"

#include <sdk/foundation/ErrorTexts.h>

namespace Zadovov::zv_service_http_test {
namespace {

using sdk::test::CannedResponse;

// Adds nothing to the base, which supplies the client and the local server; it only gives the
// tests here their own suite name.
class ZVServiceHttpTest : public test::RestClientTest {};

// Catches what an executeArray completion delivers so the test thread can inspect it after
// waiting. The completion keeps a pointer to this object, so the object must stay alive and in
// place until done is set.
template <class T>
struct ArrayOutcome {
    std::atomic<bool> done{false};
    std::optional<std::vector<T>> list;
    std::optional<ZVNetworkError> error;
    auto completion() {
        return [this](std::optional<std::vector<T>> l, std::optional<ZVNetworkError> e) {
            list = std::move(l);
            error = std::move(e);
            // Set last: once the waiting thread sees this atomic flag, the list and the error
            // written before it are visible too. Setting it earlier would let the test read them
            // half written.
            done = true;
        };
    }
};

TEST_F(ZVServiceHttpTest, BuildsRequestsWithTheirTimeoutAndAddedHeaders) {
    auto request = client->makeRequest(server.url("/p"), ZVHTTPMethod::post, ZVJson{{"a", 1}}, JSONEncoding(),
                                       ZVHeaders{{"Content-Type", "text/plain"}, {"x-k", "v"}});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->timeoutInterval, 60.0);
    EXPECT_EQ(request->httpMethod, "POST");
    EXPECT_EQ(request->value("Content-Type"), "text/plain") << "the caller's header is not replaced by the encoding's";
    EXPECT_EQ(request->value("x-k"), "v");
    // The byte 0xFF cannot be part of the URL, so no request is returned.
    EXPECT_FALSE(client->makeRequest("http://h/\xff", ZVHTTPMethod::get, std::nullopt, JSONEncoding(), std::nullopt));
}

// A request that cannot be built still ends in the completion, so a caller is not left waiting.
// The 500 is made up locally, as no server has answered.
TEST_F(ZVServiceHttpTest, AnUnbuildableRequestSendsNothing) {
    std::atomic<bool> done{false};
    ZVResponse got;
    client->execute("http://h/\xff", ZVHTTPMethod::get, std::nullopt, JSONEncoding(), std::nullopt, [&](const ZVResponse& r) {
        got = r;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_EQ(got.statusCode, 500);
    ASSERT_TRUE(got.error);
    EXPECT_EQ(got.error->errorType, ZVServerError::unknown);
    EXPECT_EQ(got.error->message, zvLocalized("error_service_internal"));
    EXPECT_EQ(server.requestCount(), 0u);
}

// A JSON body holding text that is not UTF-8 (a name typed with a bad byte) is sent with each
// invalid sequence replaced by U+FFFD, never lost with its request.
TEST_F(ZVServiceHttpTest, AJSONBodyWithTextThatIsNotUTF8IsSentReplaced) {
    server.route("POST", "/notes", CannedResponse::json("{}"));
    std::atomic<bool> done{false};
    ZVResponse got;
    // The literal is split after \xed because a hex escape takes every hex digit that follows, and
    // "a" is one; unsplit, it would be a different escape.
    client->execute(server.url("/notes"), ZVHTTPMethod::post, ZVJson{{"name", std::string("Mar\xed" "a")}}, JSONEncoding(),
                    std::nullopt, [&](const ZVResponse& r) {
                        got = r;
                        done = true;
                    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_EQ(got.statusCode, 200);
    EXPECT_FALSE(got.error);
    auto recorded = server.lastRequest();
    ASSERT_TRUE(recorded);
    // EF BF BD is U+FFFD in UTF-8. Only the bad byte is replaced: "Mar" and the final "a" stay as
    // typed.
    EXPECT_EQ(recorded->body, "{\"name\":\"Mar\xef\xbf\xbd" "a\"}");
    EXPECT_EQ(recorded->header("Content-Type"), "application/json");
}

// Checks the mapping from body to error through the whole call: a failing status reaches the
// completion as an error with the server's own status and without a list. In the 422 list the
// first object has no message, so "Second" is used.
TEST_F(ZVServiceHttpTest, ErrorAnswersAreMappedFromTheirBodies) {
    struct Case {
        const char* name;
        CannedResponse answer;
        ZVServerError type;
        std::string message;
    } cases[] = {
        {"message", CannedResponse::json(R"({"message":"Sesión vencida"})", 401), ZVServerError::unknown, "Sesión vencida"},
        {"OAuth error", CannedResponse::json(R"({"error":"invalid_grant","error_description":"Bad"})", 400),
         ZVServerError::invalid_grant, "Bad"},
        {"unknown OAuth code", CannedResponse::json(R"({"error":"nope","error_description":"D"})", 400),
         ZVServerError::unknown, "D"},
        {"list of messages", CannedResponse::json(R"([{"code":1},{"message":"Second"}])", 422), ZVServerError::zvService,
         "Second"},
        {"list without messages", CannedResponse::json(R"([{"code":1}])", 422), ZVServerError::zvService,
         zvLocalized("error_unknown")},
        {"no JSON", CannedResponse::text("<html>", 503), ZVServerError::unknown, zvLocalized("error_service_generic")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass gives the same path a new answer, so the rows differ only in what the server
        // says.
        server.route("GET", "/err", c.answer);
        ArrayOutcome<ZVDolmModelCycle> outcome;
        client->executeArray<ZVDolmModelCycle>(server.url("/err"), ZVHTTPMethod::get, std::nullopt, URLEncoding(),
                                               std::nullopt, outcome.completion());
        ASSERT_TRUE(waitFor([&] { return outcome.done.load(); }));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->errorType, c.type);
        EXPECT_EQ(outcome.error->message, c.message);
        EXPECT_EQ(outcome.error->statusCode, c.answer.status);
        EXPECT_FALSE(outcome.list);
    }
}

// Three kinds of successful answer must stay distinct. An empty body gives neither list nor error,
// JSON of the wrong shape gives an empty list without an error, and a body that cannot be read as
// JSON gives an error without a list.
TEST_F(ZVServiceHttpTest, ArrayHandlerOutcomes) {
    struct Case {
        const char* name;
        CannedResponse answer;
        bool hasList;
        std::size_t count;
        std::optional<std::string> error;
    } cases[] = {
        {"list", CannedResponse::json(R"([{"number":1},{"number":2}])"), true, 2, std::nullopt},
        {"no body", CannedResponse::empty(200), false, 0, std::nullopt},
        {"object instead of a list", CannedResponse::json(R"({"number":1})"), true, 0, std::nullopt},
        {"not UTF-8", CannedResponse::text("\xff\xfe"), false, 0, zvLocalized("error_internal_server")},
        {"not JSON", CannedResponse::text("[{"), false, 0, zvLocalized("error_internal_server")},
        // Nested past what any answer needs: read as no JSON, never walked down to its depth.
        {"nested a hundred thousand deep", CannedResponse::json(std::string(100000, '[') + std::string(100000, ']')), false, 0,
         zvLocalized("error_internal_server")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", "/list", c.answer);
        // Made anew in each pass, so done starts as false and no list or error is carried over
        // from the row before.
        ArrayOutcome<ZVDolmModelCycle> outcome;
        client->executeArray<ZVDolmModelCycle>(server.url("/list"), ZVHTTPMethod::get, std::nullopt, URLEncoding(),
                                               std::nullopt, outcome.completion());
        ASSERT_TRUE(waitFor([&] { return outcome.done.load(); }));
        EXPECT_EQ(outcome.list.has_value(), c.hasList);
        if (outcome.list) {
            EXPECT_EQ(outcome.list->size(), c.count);
        }
        // Reduces the error to its message, or to nothing, so one comparison covers both an
        // unexpected error and a missing one.
        EXPECT_EQ(outcome.error ? std::optional<std::string>(outcome.error->message) : std::nullopt, c.error);
    }
}

TEST_F(ZVServiceHttpTest, NoConnectionAndTimeOutBecomeTheirErrors) {
    int closedPort = 0;
    {
        // Lives only in this inner block. Its port is known to have been usable, and once the
        // server is destroyed nobody listens there, so the connection fails without leaving the
        // machine.
        sdk::test::LocalServer closed;
        closedPort = closed.port();
    }
    std::atomic<bool> done{false};
    ZVResponse got;
    client->execute("http://127.0.0.1:" + std::to_string(closedPort) + "/x", ZVHTTPMethod::get, std::nullopt,
                    URLEncoding(), std::nullopt, [&](const ZVResponse& r) {
                        got = r;
                        done = true;
                    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    // No answer means no real status; both the response and its error carry 500 in its place.
    EXPECT_EQ(got.statusCode, 500);
    ASSERT_TRUE(got.error);
    EXPECT_EQ(got.error->statusCode, 500);
    // The exact text depends on which connection error the platform reports, so only its presence
    // is checked.
    EXPECT_FALSE(got.error->message.empty());

    auto slow = CannedResponse::json("[]");
    slow.delaySeconds = 2;
    server.route("GET", "/slow", slow);
    // Built by hand and sent through perform, because makeRequest sets 60 seconds. At 0.2 seconds
    // the request gives up well before the server's 2 second delay ends.
    sdk::URLRequest request(*sdk::URL::fromString(server.url("/slow")), sdk::URLRequestCachePolicy::useProtocolCachePolicy, 0.2);
    // Has to be reset before the second call, or the wait below would succeed at once with the
    // first call's response still in got.
    done = false;
    client->perform(request, [&](const ZVResponse& r) {
        got = r;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(got.error);
    EXPECT_EQ(got.error->errorType, ZVServerError::unknown);
    EXPECT_EQ(got.error->message, zvLocalized("error_timeout"));
}

// A server that answers 100 MB: the call ends as the body passes a JSON answer's limit, with the
// transport's text, and nothing of the body is handed on.
TEST_F(ZVServiceHttpTest, AnAnswerPastAJSONAnswersLimitEndsTheCall) {
    // The two ways put the limit to different tests: an announced length can be judged from the
    // header, whereas a chunked body shows its size only as the bytes come in.
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "length announced" : "chunked");
        CannedResponse huge;
        // 100 shifted left by 20 is 104,857,600 bytes.
        huge.streamedBodyLength = std::size_t{100} << 20;
        huge.announceStreamedLength = announced;
        server.route("GET", "/huge", huge);
        std::atomic<bool> done{false};
        ZVResponse got;
        client->execute(server.url("/huge"), ZVHTTPMethod::get, std::nullopt, URLEncoding(), std::nullopt,
                        [&](const ZVResponse& r) {
                            got = r;
                            done = true;
                        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        ASSERT_TRUE(got.error);
        EXPECT_EQ(got.error->errorType, ZVServerError::unknown);
        EXPECT_EQ(got.error->message, sdk::ErrorTexts::urlErrorDescription(sdk::URLError::dataLengthExceedsMaximum));
        // The status line had arrived before the call was ended, so the real 200 is kept beside
        // the error. A caller must look at the error, not at the status alone.
        EXPECT_EQ(got.statusCode, 200);
        EXPECT_FALSE(got.data);
    }
}

// Builds a platform error as the URL session would report it. The domain matters, since codes are
// only meaningful within their own domain.
sdk::Error urlError(long code, const char* text) {
    sdk::Error e;
    e.domain = sdk::URLError::domain;
    e.code = code;
    e.localizedDescription = text;
    return e;
}

// The code picks the text: notConnectedToInternet and unknown share the no-connection message and
// timedOut has its own, in each case in place of the platform's description. A code without a
// special text, such as -1200 here, passes that description through. No error in gives no error
// out.
TEST(ZVTransportErrors, PlatformErrorsMapToTheirTexts) {
    auto offline = ZVServiceHttp::transportError(urlError(sdk::URLError::notConnectedToInternet, "offline"));
    EXPECT_EQ(offline->errorType, ZVServerError::zvService);
    EXPECT_EQ(offline->message, zvLocalized("error_no_connection"));
    EXPECT_EQ(ZVServiceHttp::transportError(urlError(sdk::URLError::unknown, "?"))->message,
              zvLocalized("error_no_connection"));
    EXPECT_EQ(ZVServiceHttp::transportError(urlError(sdk::URLError::timedOut, "t"))->message,
              zvLocalized("error_timeout"));
    EXPECT_EQ(ZVServiceHttp::transportError(urlError(-1200, "TLS failed"))->message, "TLS failed");
    EXPECT_FALSE(ZVServiceHttp::transportError(std::nullopt));
}

TEST(ZVReporting, SecretsNeverReachTheReport) {
    const auto report = zvRedactedForReport(std::string(
        R"({"hashData":"abc","Token":"t0k","password":"p","Authorization":"Bearer x","userIdentifier":"u1"})"));
    // The password is searched for with its quotes, because a bare p also occurs in the key
    // "password" and would match even after redaction.
    for (const char* secret : {"abc", "t0k", "\"p\"", "Bearer x"}) EXPECT_EQ(report.find(secret), std::string::npos) << secret;
    // Redaction must be selective: the user identifier stays, so a report can still be told apart
    // from others.
    EXPECT_NE(report.find("u1"), std::string::npos);
    // The same secret in a plain header line, not JSON, has to be removed as well.
    EXPECT_EQ(zvRedactedForReport(std::string("Authorization: Bearer abc")).find("abc"), std::string::npos);
}

}  // namespace
}  // namespace Zadovov::zv_service_http_test
