// SellOutCartServicesTest.cpp — the three notebook requests over the real transport against a
// TLS server on 127.0.0.1: what is sent (method, path, query, headers in order, body) and what
// each answer becomes (documents, client and server errors, statuses, a lost connection).
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <sdk/testing/LocalServer.h>

#include "HttpClient.h"
#include "NotebookTestSupport.h"
#include "SellOutCartServices.h"

namespace sell_out_cart_services_test {

namespace {

using namespace Tabulo;
using notebooktest::fixtureText;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

// Runs the association, open carts and checkout services against a local TLS server, and checks
// both the request that reached it and the result handed back. A test sets a canned answer for a
// route, calls one of the fixture's helpers, and then looks at `lastRequest`. The helpers turn the
// services' callbacks into plain return values by blocking in `wait`. `SetUp` makes the client
// accept the server's certificate authority and `TearDown` takes that back, because the setting is
// not tied to one test. The URL tests mostly need no server; one of them starts its own over plain
// http.
constexpr const char* kCart = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
// Repeats the identifier in `kCart`, so the two have to change together or the association's route
// no longer matches.
constexpr const char* kAssociationPath = "/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301";
// The country and consultant written here are the ones the helpers `openCarts` and `checkout` use;
// another value there would miss the route.
constexpr const char* kOpenCartsPath = "/notebook-bff/consultants/CL/123/sell-out-carts";
constexpr const char* kCheckoutPath = "/notebook-bff/consultants/CL/123/sell-out-carts/checkout";

class SellOutCartServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in `SetUp` makes GoogleTest skip the test body, so nothing runs against
        // a server that did not start.
        ASSERT_TRUE(server.isRunning());
        // Static, so it affects URL sessions beyond this test. Without it the handshake would
        // fail, as the test authority is not among the usual trust anchors.
        sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(server.certificates()->caCertificatePath);
        // The port is known only once the server runs. No scheme is given, which the URL creator
        // takes as https.
        host = "127.0.0.1:" + std::to_string(server.port());
    }
    // Undoes the static setting, so later tests do not go on accepting this server's authority.
    // GoogleTest runs this even when `SetUp` failed.
    void TearDown() override { sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(std::nullopt); }

    // `R` cannot be deduced, so callers name it and leave `Start` to the compiler. `start`
    // receives the callback and must see it called once: a second `set_value` on the same promise
    // would throw.
    template <class R, class Start>
    R wait(Start start) {
        // Shared because a promise can be moved but not copied, while a callback stored in a
        // `std::function` must be copyable. The callback's own copy also keeps the promise alive
        // until it is called.
        auto promise = std::make_shared<std::promise<R>>();
        auto future = promise->get_future();
        start([promise](R result) { promise->set_value(std::move(result)); });
        EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        return future.get();
    }
    // The service is a local, and `wait` blocks until the callback has come, so the service
    // outlives its request. The defaults match `kAssociationPath`.
    OrderResult associate(const std::string& cart = kCart, std::uint64_t consultant = 123) {
        SellOutCartService service(ServiceParts::standard(), host, authorization);
        return wait<OrderResult>([&](auto done) { service.associateConsultantToCart(cart, consultant, done); });
    }
    OpenOrdersResult openCarts(const std::string& country = "CL") {
        // This service is given just the token and not the provider, which is why its requests
        // carry no `Authorization-Provider` header.
        SellOutCartsStatusOpenService service(host, {country, 123}, authorization.jwt, ServiceParts::standard());
        return wait<OpenOrdersResult>([&](auto done) { service.getOpenOrders(done); });
    }
    CheckoutResult checkout() {
        SellOutCartCheckoutService service(authorization, "CL", 123, host, ServiceParts::standard());
        return wait<CheckoutResult>([&](auto done) { service.checkout(done); });
    }

    LocalServer server{LocalServer::Options{true, sdk::test::TestCertificates::KeyType::ecP256, std::nullopt}};
    std::string host;
    Authorization authorization{"header.payload.signature", "sso-provider"};
};

TEST_F(SellOutCartServicesTest, AssociationSendsThePatchAndDecodesTheCart) {
    // The route is set before the call, since `associate` returns only after the answer has
    // arrived.
    server.route("PATCH", kAssociationPath, CannedResponse::json(fixtureText("association.json")));
    auto result = associate();
    ASSERT_TRUE(result.response);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.httpStatusCode, 200);
    EXPECT_EQ(result.response->order.regularItems.size(), 3u);

    auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->overTLS);
    EXPECT_EQ(request->method, "PATCH");
    // The target would include a query string, so equality also shows that none was sent.
    EXPECT_EQ(request->target, kAssociationPath);
    EXPECT_EQ(request->header("Content-Type"), "application/json");
    EXPECT_EQ(request->header("Consultant-Token"), "header.payload.signature");
    EXPECT_EQ(request->header("Authorization-Provider"), "sso-provider");
    EXPECT_EQ(nlohmann::json::parse(request->body), nlohmann::json::parse(R"({"consultant":{"id":123}})"));
    // Stricter than the comparison of parsed trees above: it pins the exact bytes, with no spaces
    // added.
    EXPECT_EQ(request->body, R"({"consultant":{"id":123}})");
}

TEST_F(SellOutCartServicesTest, RequestsAreBuiltWithTheirHeadersInOrderAndAMinuteToAnswer) {
    UrlCreator creator;
    URLRequestFactory factory;
    auto request = factory.create(creator.createUrl(host, kCheckoutPath).value());
    request->setHttpMethod("PATCH");
    EXPECT_EQ(request->httpMethod(), "PATCH");
    EXPECT_EQ(request->urlRequest().httpMethod, "PATCH");
    EXPECT_EQ(request->urlRequest().timeoutInterval, 60);
    EXPECT_EQ(request->urlRequest().cachePolicy, sdk::URLRequestCachePolicy::useProtocolCachePolicy);
    request->addValue("a", "Accept");
    request->addValue("b", "Authorization-Provider");
    request->addValue("c", "Consultant-Token");
    // A list of pairs and not a map, because the order of the headers is part of what is checked.
    const std::vector<std::pair<std::string, std::string>> order{
        {"Accept", "a"}, {"Authorization-Provider", "b"}, {"Consultant-Token", "c"}};
    EXPECT_EQ(request->headerFields(), order);

    auto url = creator.createUrl(host, kOpenCartsPath, {sdk::URLQueryItem{"status", "OPEN"}});
    ASSERT_TRUE(url);
    EXPECT_EQ(url.value().absoluteString(), "https://" + host + kOpenCartsPath + "?status=OPEN");
    // Each value spoils the URL in its own way: nothing at all, a path inside the host, a space, a
    // port above 65535, and a colon with no port after it.
    for (const char* bad : {"", "host/with/path", "a b", "host:99999", "host:"}) {
        SCOPED_TRACE(bad);
        auto failed = creator.createUrl(bad, kCheckoutPath);
        ASSERT_FALSE(failed);
        EXPECT_EQ(errorDescription(failed.error()), "Invalid URL");
    }

    // A body that cannot be written as JSON is the encoder's error, and no body is set.
    auto body = factory.create(url.value());
    // A lone 0xff byte is not valid UTF-8, so the JSON library refuses to write the string.
    EXPECT_FALSE(body->addToHttpBody(nlohmann::ordered_json{{"consultant", {{"id", std::string("\xff")}}}}));
    // A failed attempt leaves the request as it was, and the same request then accepts a good
    // body.
    EXPECT_FALSE(body->urlRequest().httpBody);
    EXPECT_TRUE(body->addToHttpBody(nlohmann::ordered_json{{"consultant", {{"id", 123}}}}));
    ASSERT_TRUE(body->urlRequest().httpBody);
}

TEST(NotebookUrlCreator, TakesAnOriginsSchemeOnlyWhenItIsSafe) {
    struct Case {
        const char* host;
        const char* url;  // nothing: refused as an invalid URL
    };
    // A host without a scheme gets https, and a trailing slash is dropped. The scheme comes out in
    // lower case, while the host keeps its spelling: "LocalHost" matches the setting's "localhost"
    // but stays as written. Plain http needs a match on the whole host, so
    // "127.0.0.1.zadovov.example" is refused although it begins with a permitted one. User names,
    // paths, unclosed brackets, empty hosts and other schemes are refused as well.
    const Case cases[] = {
        {"api.zadovov.example", "https://api.zadovov.example/notebook-bff/x"},
        {"api.zadovov.example:8443", "https://api.zadovov.example:8443/notebook-bff/x"},
        {"https://api.zadovov.example", "https://api.zadovov.example/notebook-bff/x"},
        {"HTTPS://api.zadovov.example:8443/", "https://api.zadovov.example:8443/notebook-bff/x"},
        {"[::1]:8443", "https://[::1]:8443/notebook-bff/x"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/notebook-bff/x"},
        {"http://127.0.0.1", "http://127.0.0.1/notebook-bff/x"},
        {"http://localhost:8080/", "http://localhost:8080/notebook-bff/x"},
        {"http://LocalHost:8080", "http://LocalHost:8080/notebook-bff/x"},
        {"http://[::1]:8080", "http://[::1]:8080/notebook-bff/x"},
        {"http://api.zadovov.example", nullptr},
        {"http://api.zadovov.example:8080", nullptr},
        {"http://10.0.0.2:8080", nullptr},
        {"http://127.0.0.2:8080", nullptr},
        {"http://127.0.0.1.zadovov.example", nullptr},
        {"http://localhost.zadovov.example:8080", nullptr},
        {"http://[::2]:8080", nullptr},
        {"http://user@127.0.0.1:8080", nullptr},
        {"http://127.0.0.1:8080/path", nullptr},
        {"http://[::1", nullptr},
        {"http://", nullptr},
        {"https://", nullptr},
        {"ftp://127.0.0.1", nullptr},
        {"file:///etc", nullptr},
    };
    // The hosts plain http may reach, as the run's setting names them.
    UrlCreator creator({"127.0.0.1", "localhost", "::1"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        auto url = creator.createUrl(c.host, "/notebook-bff/x");
        // A null `url` marks a refusal, so it must be tested before being compared as text.
        if (c.url) {
            ASSERT_TRUE(url);
            EXPECT_EQ(url.value().absoluteString(), c.url);
        } else {
            ASSERT_FALSE(url);
            EXPECT_EQ(errorDescription(url.error()), "Invalid URL");
        }
    }
}

// Plain http goes only to the hosts the plain-http setting names, loopback or not.
TEST(NotebookUrlCreator, TakesPlainHttpOnlyToAHostThePlainHttpSettingNames) {
    // `plain` is the list given to the creator for that row, and `taken` tells whether a URL must
    // come out.
    struct Case {
        std::vector<std::string> plain;
        const char* host;
        bool taken;
    };
    const Case cases[] = {{{}, "http://127.0.0.1:8080", false},
                          {{"127.0.0.1"}, "http://localhost:8080", false},
                          {{"127.0.0.1"}, "http://127.0.0.1:8080", true},
                          {{"gateway.test"}, "http://gateway.test", true},
                          {{}, "https://gateway.test", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(static_cast<bool>(UrlCreator(c.plain).createUrl(c.host, "/notebook-bff/x")), c.taken);
    }
}

TEST(NotebookUrlCreator, AsksALocalStandInOverPlainHttpAndRefusesPlainHttpElsewhere) {
    // Default options give a server without TLS, as the check of `overTLS` below confirms.
    LocalServer plain;
    ASSERT_TRUE(plain.isRunning());
    plain.route("PATCH", kAssociationPath, CannedResponse::json(fixtureText("association.json")));
    const Authorization authorization{"header.payload.signature", "sso-provider"};
    // This test does not use the fixture, so it builds its own promise and wait. The service stays
    // alive because the lambda blocks on the future before returning.
    const auto associate = [&](const std::string& host) {
        auto promise = std::make_shared<std::promise<OrderResult>>();
        auto future = promise->get_future();
        SellOutCartService service(ServiceParts::standard(), host, authorization);
        service.associateConsultantToCart(kCart, 123, [promise](OrderResult r) { promise->set_value(std::move(r)); });
        EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        return future.get();
    };

    // `baseURL` carries its scheme, unlike the bare host and port used by the fixture.
    auto local = associate(plain.baseURL());
    ASSERT_TRUE(local.response);
    EXPECT_FALSE(local.error);
    EXPECT_EQ(local.httpStatusCode, 200);
    auto request = plain.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->overTLS);
    EXPECT_EQ(request->target, kAssociationPath);
    EXPECT_EQ(request->header("Consultant-Token"), "header.payload.signature");

    // The port is the running server's, so the host name is what makes the difference here.
    auto elsewhere = associate("http://notebook.zadovov.example:" + std::to_string(plain.port()));
    EXPECT_FALSE(elsewhere.response);
    ASSERT_TRUE(elsewhere.error);
    ASSERT_TRUE(std::holds_alternative<NetworkServiceError>(*elsewhere.error));
    // The error is `invalidUrl` and not a transport error, so the refusal came while the URL was
    // built, before any connection was tried. That is also why the status is 0.
    EXPECT_EQ(std::get<NetworkServiceError>(*elsewhere.error), NetworkServiceError::invalidUrl);
    EXPECT_EQ(elsewhere.httpStatusCode, 0);
}

TEST_F(SellOutCartServicesTest, AssociationErrorsCarryTheirStatus) {
    // `status` is what the result must report, which can differ from the status the server sent.
    // `check` examines the kind of error as well.
    struct Case {
        const char* name;
        CannedResponse answer;
        std::int64_t status;
        std::function<void(const NotebookError&)> check;
    };
    // For a 5xx answer the body is read as a server error and its inner status wins: HTTP 500 with
    // 422 inside is reported as 422. The same body sent with a 4xx is not read that way and leaves
    // a bare status error, as does a 503 with no body.
    const Case cases[] = {
        {"refused by another consultant inside a server error",
         CannedResponse::json(fixtureText("error_other_consultant.json"), 500), 422,
         [](const NotebookError& e) {
             ASSERT_TRUE(std::holds_alternative<ServerError>(e));
             EXPECT_EQ(std::get<ServerError>(e).error.message, "ERROR_CART_OTHER_CONSULTANT");
             EXPECT_EQ(std::get<ServerError>(e).errorDescription(), "HTTP Code: 422\nERROR_CART_OTHER_CONSULTANT");
         }},
        {"client error body", CannedResponse::json(fixtureText("client_error.json"), 422), 422,
         [](const NotebookError& e) {
             ASSERT_TRUE(std::holds_alternative<ClientError>(e));
             EXPECT_EQ(std::get<ClientError>(e).errorDescription(), "HTTP Code: 422\nUnprocessable Entity");
         }},
        {"server error shape on a 4xx", CannedResponse::json(fixtureText("error_other_consultant.json"), 422), 422,
         [](const NotebookError& e) { EXPECT_EQ(std::get<HttpStatusCodeError>(e).httpStatusCode, 422); }},
        {"gateway time-out", CannedResponse::json(fixtureText("error_gateway_timeout.json"), 504), 504,
         [](const NotebookError& e) { EXPECT_TRUE(std::holds_alternative<ServerError>(e)); }},
        {"server error without body", CannedResponse::empty(503), 503,
         [](const NotebookError& e) { EXPECT_EQ(std::get<HttpStatusCodeError>(e).httpStatusCode, 503); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the same route again replaces the answer for the next row.
        server.route("PATCH", kAssociationPath, c.answer);
        auto result = associate();
        EXPECT_FALSE(result.response);
        EXPECT_EQ(result.httpStatusCode, c.status);
        // Must stop the test when empty, because the next line dereferences the error.
        ASSERT_TRUE(result.error);
        c.check(*result.error);
    }
}

TEST_F(SellOutCartServicesTest, ASuccessWithAnUnusableBodyHasNeitherAnswerNorError) {
    // Three ways to be unusable: no bytes, text that is not JSON, and JSON that lacks required
    // keys. None of them becomes an error; the caller has to notice that both fields are empty.
    for (const char* body : {"", "not json", R"({"consultant":{"id":1}})"}) {
        SCOPED_TRACE(body);
        server.route("PATCH", kAssociationPath, CannedResponse::json(body, 200));
        auto result = associate();
        EXPECT_FALSE(result.response);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.httpStatusCode, 200);
    }
    server.route("PATCH", kAssociationPath, CannedResponse::json("null", 200));
    // A literal `null` decodes without an error, but holds no order, so the caller again gets no
    // response.
    EXPECT_FALSE(associate().response);
}

TEST_F(SellOutCartServicesTest, CartsThatFailTheCheckAreNeverSent) {
    struct Case { const char* uuid; std::uint64_t consultant; };
    // The identifiers try a path that climbs out, a last group one digit short, a slash in place
    // of a hyphen, and an empty text. The last row has a good identifier, so consultant 0 alone
    // must cause the refusal.
    const Case cases[] = {{"../../admin", 123}, {"3f2504e0-4f89-41d3-9a0c-0305e82c330", 123},
                          {"3f2504e0/4f89-41d3-9a0c-0305e82c3301", 123}, {"", 123}, {kCart, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uuid);
        bool called = false;
        OrderResult seen;
        // The service is a temporary and the callback captures locals by reference. Both are
        // allowed here because a refused cart is answered before the call returns.
        SellOutCartService(ServiceParts::standard(), host, authorization)
            .associateConsultantToCart(c.uuid, c.consultant, [&](OrderResult r) {
                called = true;
                seen = std::move(r);
            });
        EXPECT_TRUE(called);  // at once, before returning
        ASSERT_TRUE(seen.error);
        EXPECT_TRUE(std::holds_alternative<NetworkServiceError>(*seen.error));
        EXPECT_EQ(seen.httpStatusCode, 0);
    }
    // "XX" has the shape of a country code and is still refused, so the check goes beyond counting
    // two letters.
    for (const char* country : {"XX", "C/", "chile", ""}) {
        SCOPED_TRACE(country);
        auto result = openCarts(country);
        ASSERT_TRUE(result.error);
        EXPECT_TRUE(std::holds_alternative<NetworkServiceError>(*result.error));
    }
    // Covers both loops: not one of the refused carts or countries produced a request.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(SellOutCartServicesTest, OpenCartsAskForOpenOnesWithTheTokenOnly) {
    server.route("GET", kOpenCartsPath, CannedResponse::json(fixtureText("open_carts.json")));
    auto result = openCarts();
    ASSERT_TRUE(result.response);
    EXPECT_EQ(result.response->openOrders.size(), 3u);
    auto request = server.lastRequest();
    EXPECT_EQ(request->method, "GET");
    // The path is compared without its query, which is checked on its own below. The checkout test
    // does the same, while the association compares the full target.
    EXPECT_EQ(request->path, kOpenCartsPath);
    ASSERT_EQ(request->queryItems.size(), 1u);
    EXPECT_EQ(request->queryValue("status"), "OPEN");
    EXPECT_EQ(request->header("Accept"), "application/json");
    EXPECT_EQ(request->header("Consultant-Token"), "header.payload.signature");
    EXPECT_FALSE(request->hasHeader("Authorization-Provider"));

    // The open carts report the answer's own status, not the one inside a server error.
    server.route("GET", kOpenCartsPath, CannedResponse::json(fixtureText("error_other_consultant.json"), 500));
    auto failed = openCarts();
    // The association turns this same fixture, sent with 500, into status 422. The open carts keep
    // the 500.
    EXPECT_EQ(failed.httpStatusCode, 500);
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(std::holds_alternative<ServerError>(*failed.error));

    // A 404 whose body is still a document keeps both.
    server.route("GET", kOpenCartsPath, CannedResponse::json(fixtureText("open_carts.json"), 404));
    auto both = openCarts();
    // A document and an error may come together, so a caller must not take a response as proof of
    // success.
    EXPECT_TRUE(both.response);
    ASSERT_TRUE(both.error);
    EXPECT_EQ(std::get<HttpStatusCodeError>(*both.error).httpStatusCode, 404);
}

TEST_F(SellOutCartServicesTest, CheckoutPostsWithoutBodyAndKeepsTheAnswerOfAnErrorStatus) {
    server.route("POST", kCheckoutPath, CannedResponse::json(fixtureText("checkout_error.json"), 422));
    auto result = checkout();
    // The body is decoded even under status 422, so the message that explains the failed checkout
    // is not lost.
    ASSERT_TRUE(result.checkoutResponse);
    EXPECT_EQ(result.checkoutResponse->message, CheckoutResponseMessage::cartSubmittedError);
    EXPECT_EQ(result.httpStatusCode, 422);
    ASSERT_TRUE(result.error);
    // The checkout document does not count as a client error body, so the error carries just the
    // status.
    EXPECT_TRUE(std::holds_alternative<HttpStatusCodeError>(*result.error));
    auto request = server.lastRequest();
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->path, kCheckoutPath);
    EXPECT_TRUE(request->body.empty());
    EXPECT_EQ(request->header("Accept"), "application/json");
    EXPECT_EQ(request->header("Authorization-Provider"), "sso-provider");
    EXPECT_EQ(request->header("Consultant-Token"), "header.payload.signature");

    server.route("POST", kCheckoutPath, CannedResponse::json(R"({"message":"SOMETHING_ELSE"})", 200));
    // The message word is unknown, so nothing is decoded. With status 200 there is no error
    // either, as with the association.
    auto unusable = checkout();
    EXPECT_FALSE(unusable.checkoutResponse);
    EXPECT_FALSE(unusable.error);
    EXPECT_EQ(unusable.httpStatusCode, 200);
}

TEST_F(SellOutCartServicesTest, ALostConnectionIsATransportErrorWithoutStatus) {
    // Stopped before the call, so the connection itself fails and no HTTP status can exist.
    server.stop();
    auto result = associate();
    EXPECT_FALSE(result.response);
    EXPECT_EQ(result.httpStatusCode, 0);
    ASSERT_TRUE(result.error);
    ASSERT_TRUE(std::holds_alternative<sdk::Error>(*result.error));
    // The transport's own error is passed on with its domain, which is how it is told apart from a
    // URL refused before sending; both report status 0.
    EXPECT_EQ(std::get<sdk::Error>(*result.error).domain, sdk::URLError::domain);
    EXPECT_FALSE(checkout().checkoutResponse);
}

}  // namespace

}  // namespace sell_out_cart_services_test
