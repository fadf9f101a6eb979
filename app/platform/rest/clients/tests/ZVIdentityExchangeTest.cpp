// ZVIdentityExchangeTest.cpp — the identity server's code exchange and introspection, the
// commercial system token, the sign-on HTTP client and the API service's texts.
#include <sstream>

#include "RestTestSupport.h"

#include "platform/rest/clients/HttpClient.h"
#include "platform/rest/clients/ZVAPIService.h"

namespace Zadovov::zv_identity_exchange_test {
namespace {

using sdk::test::CannedResponse;
namespace K = ZVSessionKey;

// Both entry points raise the same counter, so a test can wait for one number and then see which
// path was taken: error for an ordinary end, failedText for the other. The details are stored
// before the counter goes up, because the test reads them as soon as it changes.
class RecordingViewModel final : public ZVAuthenticationHandler {
public:
    std::atomic<int> calls{0};
    std::optional<ZVNetworkError> error;
    std::string failedText;
    void handleAuthentication(const std::optional<ZVNetworkError>& e) override {
        error = e;
        ++calls;
    }
    void onAuthenticationFailed(const std::string& text) override {
        failedText = text;
        ++calls;
    }
};

class ZVIdentityExchangeTest : public test::RestClientTest {
protected:
    // The base set-up runs first, since the environment is set on the fixture it prepares. The
    // ampersand in the secret makes missing form encoding visible: se&cret must be sent as
    // se%26cret.
    void SetUp() override {
        RestClientTest::SetUp();
        setEnvironment("PRD", {{"VASK_CLIENT_SECRET", "se&cret"}});
    }
};

// Follows the whole chain: the code is traded for tokens, the access token is introspected for the
// user name, the session is stored, and then the handler is told without an error.
TEST_F(ZVIdentityExchangeTest, ExchangesTheCodeIntrospectsAndStoresTheSession) {
    server.route("POST", "/sso/auth/realms/Zodod/protocol/openid-connect/token",
                 CannedResponse::json(R"({"access_token":"A","refresh_token":"R","expires_in":300})"));
    server.route("POST", "/sso/auth/realms/Zodod/protocol/openid-connect/token/introspect",
                 CannedResponse::json(R"({"username":"ana"})"));
    auto vm = std::make_shared<RecordingViewModel>();
    client->exchangeCodeForToken(std::string("c o&de"), std::string("zadovov://sso"), vm);
    // The handler is called at the end of the chain, so both requests and the stored values can be
    // read directly after the wait.
    ASSERT_TRUE(waitFor([&] { return vm->calls.load() > 0; }));
    EXPECT_FALSE(vm->error);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The body is compared as a whole, which fixes the order of the fields as well. A space
    // becomes %20 and not a plus sign, the ampersand becomes %26, and in the redirect address the
    // colon is encoded while the slashes stay.
    EXPECT_EQ(requests[0].body,
              "client_id=Zadovov&code=c%20o%26de&client_secret=se%26cret&grant_type=authorization_code"
              "&redirect_uri=zadovov%3A//sso");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].header("Cache-Control"), "no-cache");
    // The token A comes from the first answer, so the second request can be built only after that
    // answer has been read.
    EXPECT_EQ(requests[1].body, "client_id=Zadovov&token=A&client_secret=se%26cret");
    // The user name comes from the introspection, the two tokens and the lifetime from the
    // exchange.
    EXPECT_EQ(storage->string(K::userName), "ana");
    EXPECT_EQ(storage->string(K::refreshToken), "R");
    EXPECT_EQ(storage->string(K::accessToken), "A");
    // The 300 of the answer is stored unchanged.
    EXPECT_EQ(storage->integer(K::accessExpireTimestamp), 300);
}

TEST_F(ZVIdentityExchangeTest, IncompleteAnswersReportMissingInformation) {
    struct Case {
        const char* name;
        CannedResponse token;
        CannedResponse introspection;
        // Tells where the chain stops. With 1 the token answer was unusable and introspection is
        // not asked; with 2 the tokens were fine but the introspection named no user.
        std::size_t requests;
    } cases[] = {
        {"lifetime as text", CannedResponse::json(R"({"access_token":"A","refresh_token":"R","expires_in":"300"})"),
         CannedResponse::json("{}"), 1},
        {"not JSON", CannedResponse::text("<html>"), CannedResponse::json("{}"), 1},
        {"refused", CannedResponse::json(R"({"error":"invalid_grant"})", 401), CannedResponse::json("{}"), 1},
        {"no user name", CannedResponse::json(R"({"access_token":"A","refresh_token":"R","expires_in":1})"),
         CannedResponse::json(R"({"active":false})"), 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Storage is not cleared between the cases, but the request list is, since the count is
        // compared per case.
        server.clearRequests();
        server.route("POST", "/sso/auth/realms/Zodod/protocol/openid-connect/token", c.token);
        server.route("POST", "/sso/auth/realms/Zodod/protocol/openid-connect/token/introspect", c.introspection);
        auto vm = std::make_shared<RecordingViewModel>();
        client->exchangeCodeForToken(std::string("c"), std::nullopt, vm);
        ASSERT_TRUE(waitFor([&] { return vm->calls.load() > 0; }));
        ASSERT_TRUE(vm->error);
        EXPECT_EQ(vm->error->message, zvLocalized("error_missing"));
        EXPECT_EQ(server.requestCount(), c.requests);
        // Nothing is stored until both answers are complete. In the last case a valid token A had
        // already arrived and still must not be kept, or a session without a user name would
        // remain.
        EXPECT_FALSE(storage->has(K::accessToken));
    }
    setEnvironment("PRD", {{"SSO_LOGIN_URL", "not a url"}});
    auto vm = std::make_shared<RecordingViewModel>();
    // An address that cannot be used is reported through onAuthenticationFailed before the call
    // returns, so the text is checked without waiting.
    client->exchangeCodeForToken(std::string("c"), std::nullopt, vm);
    EXPECT_EQ(vm->failedText, zvLocalized("error_load_generic"));
}

TEST_F(ZVIdentityExchangeTest, SystemTokenIsStoredAndKeptOnFailure) {
    setEnvironment("PRD", {{"DOLM_TOKEN_URL", server.url("/dolm/api/token")},
                           {"DOLM_CLIENT_SECRET", "cs"},
                           {"DOLM_SYSTEM_USER", "sys"},
                           {"DOLM_SYSTEM_PASSWORD", "p&ss"}});
    server.route("POST", "/dolm/api/token", CannedResponse::json(R"({"access_token":"SYS-1"})"));
    std::atomic<bool> done{false};
    std::optional<ZVNetworkError> error;
    // A true result means that a request was started and the callback will follow; the end of the
    // test has a case where it is false.
    ASSERT_TRUE(client->requestDolmToken([&](auto e) {
        error = e;
        done = true;
    }));
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_FALSE(error);
    EXPECT_EQ(storage->string(K::systemTokenDolm), "SYS-1");
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->header("Content-Type"), "application/x-www-form-urlencoded");
    // On PRD the client is ZododAuth, while the QA case below expects Zadovov. The password p&ss
    // is encoded so that it does not open a new field.
    EXPECT_EQ(sent->body, "grant_type=password&client_id=ZododAuth&client_secret=cs&username=sys&password=p%26ss");

    server.route("POST", "/dolm/api/token", CannedResponse::json(R"({"message":"no"})", 401));
    // The flag is still true from the previous request. Without this reset the wait would pass at
    // once and the old error would be checked.
    done = false;
    ASSERT_TRUE(client->requestDolmToken([&](auto e) {
        error = e;
        done = true;
    }));
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->statusCode, 401);
    EXPECT_EQ(storage->string(K::systemTokenDolm), "SYS-1") << "a failed request keeps the token stored before";
    // Neither does an answer without a token take it away.
    server.route("POST", "/dolm/api/token", CannedResponse::json(R"({"token_type":"bearer"})"));
    done = false;
    ASSERT_TRUE(client->requestDolmToken([&](auto e) {
        error = e;
        done = true;
    }));
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    // A 200 status is not enough: an answer without access_token is reported as an error and
    // leaves SYS-1 in place.
    EXPECT_TRUE(error);
    EXPECT_EQ(storage->string(K::systemTokenDolm), "SYS-1");
    // An answer without a body writes its status line and nothing after it.
    server.route("POST", "/dolm/api/token", CannedResponse::empty(200));
    std::ostringstream console;
    // The log stream is pointed at a local buffer to capture what the call writes. The old buffer
    // is kept because the stream is global and outlives this test.
    auto* saved = std::clog.rdbuf(console.rdbuf());
    done = false;
    ASSERT_TRUE(client->requestDolmToken([&](auto e) {
        error = e;
        done = true;
    }));
    // The result is held in a variable instead of asserted here, since a failing assertion would
    // return before the stream is restored and leave it writing to a destroyed buffer.
    const bool answered = waitFor([&] { return done.load(); });
    std::clog.rdbuf(saved);
    ASSERT_TRUE(answered);
    EXPECT_TRUE(error);
    EXPECT_EQ(console.str(), "Status Code: 200\n");
    EXPECT_EQ(storage->string(K::systemTokenDolm), "SYS-1");

    setEnvironment("QA", {{"DOLM_TOKEN_URL", server.url("/dolm/api/token")}});
    server.route("POST", "/dolm/api/token", CannedResponse::json(R"({"access_token":"SYS-2"})"));
    done = false;
    ASSERT_TRUE(client->requestDolmToken([&](auto) { done = true; }));
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    // The trailing ampersand makes the search match the whole value and not just the beginning of
    // a longer client name.
    EXPECT_NE(server.lastRequest()->body.find("client_id=Zadovov&"), std::string::npos);

    setEnvironment("PRD", {{"DOLM_TOKEN_URL", ""}});
    EXPECT_FALSE(client->requestDolmToken());
}

TEST_F(ZVIdentityExchangeTest, SignOnClientSendsFormsAndPassesAnyStatusOn) {
    server.route("POST", "/sso/auth/realms/Zodod/protocol/openid-connect/token/introspect",
                 CannedResponse::json(R"({"error":"unauthorized"})", 401));
    HttpClient http;
    // The endpoint carries its base address and a ready-made body. The path is joined straight
    // onto the base, which is why /sso/ ends in a slash.
    LoginWebEndpoint endpoint{LoginWebEndpoint::Kind::authenticateIntrospect, server.url("/sso/"),
                              sdk::Data{'t', '=', '1'}};
    std::atomic<bool> done{false};
    std::optional<sdk::Data> bytes;
    std::optional<NetworkError> error;
    http.request(endpoint, [&](auto d, auto e) {
        bytes = d;
        error = e;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    // This client treats a 401 as a normal answer: the bytes arrive and the error is empty, so its
    // callers have to judge the body themselves.
    EXPECT_FALSE(error);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), R"({"error":"unauthorized"})");
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->body, "t=1");
    EXPECT_EQ(sent->header("Cache-Control"), "no-cache");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. The expected text shows the plain joining: base and auth run together as baseauth
    // when the slash is missing.
    EXPECT_EQ((LoginWebEndpoint{LoginWebEndpoint::Kind::authenticateToken, "https://h/base", std::nullopt}.urlText()),
              "https://h/baseauth/realms/Zodod/protocol/openid-connect/token");

    done = false;
    // An unusable address is answered before request returns, so the flag is checked directly. The
    // error carries the joined text, not just the base that was passed in.
    http.request(LoginWebEndpoint{LoginWebEndpoint::Kind::authenticateToken, "::", std::nullopt}, [&](auto, auto e) {
        error = e;
        done = true;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(error, NetworkError::invalidURL("::auth/realms/Zodod/protocol/openid-connect/token"));
}

TEST_F(ZVIdentityExchangeTest, ContractRequest) {
    setEnvironment("PRD", {{"DIGITAL_FIRM_URL", server.url("")}, {"DIGITAL_FIRM_API_KEY", "key-1"}});
    HttpClient http;
    struct Case {
        const char* name;
        CannedResponse answer;
        bool decoded;
    } cases[] = {
        {"answer", CannedResponse::json(R"({"code":"0","message":"ok","data":{"nroSolicitud":"9","state":"S","link":"L"}})"), true},
        {"not JSON", CannedResponse::text("oops"), false},
        {"empty", CannedResponse::empty(200), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", "/APIZododProd/api/SolicitudContrato", c.answer);
        std::atomic<bool> done{false};
        // A fresh variant holds its first alternative, the model. Before the callback has run it
        // would look like a decoded answer, so it must not be examined until the wait has
        // succeeded.
        std::variant<ZVDigitalFirmModel, std::string> result;
        http.requestContract({"C-1"}, [&](auto r) {
            result = r;
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        EXPECT_EQ(std::holds_alternative<ZVDigitalFirmModel>(result), c.decoded);
        // Text that is not JSON and an answer without a body end in the same message, although
        // both came with a success status.
        if (!c.decoded) {
            EXPECT_EQ(std::get<std::string>(result), zvLocalized("error_load_empty"));
        } else {
            EXPECT_EQ(std::get<ZVDigitalFirmModel>(result).data->link, "L");
        }
        auto sent = server.lastRequest();
        // The code is sent under the single key Codigo, and the key from the environment travels
        // in the Token header, whichever answer comes back.
        EXPECT_EQ(sent->body, R"({"Codigo":"C-1"})");
        EXPECT_EQ(sent->header("Token"), "key-1");
    }
}

// Needs no server: the service turns a request description into a URL request, and an error body
// into a text.
TEST(ZVAPIService, BuildsRequestsAndErrorTexts) {
    ZVAPIService service;
    ZVRequest request{sdk::URL::fromString("https://h/p"), HTTPMethod::patch,
                      ZVHeaders{{"x-api-key", "k"}, {"Content-Type", "application/json"}}};
    auto built = service.makeURLRequest(request);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->httpMethod, "PATCH");
    // The request names no timeout, so 60.0 is the value the service fills in.
    EXPECT_EQ(built->timeoutInterval, 60.0);
    EXPECT_EQ(built->allHTTPHeaderFields.size(), 2u);
    EXPECT_FALSE(built->httpBody);
    // Without an address there is no request to build, and the result is empty.
    EXPECT_FALSE(service.makeURLRequest(ZVRequest{std::nullopt, HTTPMethod::post, std::nullopt}));
    // Raw values are matched by case: the method is written PATCH, so patch is not recognised.
    EXPECT_FALSE(apiHttpMethod::fromRawValue("patch"));

    auto bytes = [](std::string_view s) { return sdk::Data(s.begin(), s.end()); };
    // The message of the first detail is put behind the status code.
    EXPECT_EQ(service.parseError(422, bytes(R"({"details":[{"message":"Invalid phone"}]})")), "Error Code 422 - Invalid phone");
    // Valid JSON without a usable detail, here an empty list and below an array instead of an
    // object, falls back to the general text for the status. Bytes that are not JSON give the
    // decoding text instead.
    EXPECT_EQ(service.parseError(422, bytes(R"({"details":[]})")), ZVAPIService::description(ZVAPIService::APIError::statusCode, 422));
    EXPECT_EQ(service.parseError(400, bytes(R"([1])")), ZVAPIService::description(ZVAPIService::APIError::statusCode, 400));
    EXPECT_EQ(service.parseError(400, bytes("nope")), ZVAPIService::description(ZVAPIService::APIError::decodingError));
}

}  // namespace
}  // namespace Zadovov::zv_identity_exchange_test
