// NotebookRouteTest.cpp — the notebook back end's routes over real HTTP: the association, open
// carts and checkout answers, the scenarios that pick refusals and errors, and refused requests.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "LocalBackend.h"

namespace notebook_route_test {

namespace {

using nlohmann::json;

// Each test runs against a fresh instance of this fixture, so it talks to a server and a client of
// its own. The tests choose an outcome through the request alone: a uuid or consultant code in the
// path, the presence of the token headers, or the shape of the body.
class NotebookRouteTest : public ::testing::Test {
protected:
    // The client is built after start has succeeded because it needs the port the server listens
    // on. A failed ASSERT here keeps gtest from running the test body, so the tests use server and
    // client without checking them for null.
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    // Both headers travel together on each request that should get past the token check; the
    // requests that expect 401 leave out both.
    httplib::Headers token() const { return {{"Consultant-Token", "a.b.c"}, {"Authorization-Provider", "sso"}}; }

    // Members are destroyed in reverse order, so the client goes before the server it is connected
    // to. Keep the server declared first.
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

// The body is the same for each row, so the uuid in the path is what decides the answer. For
// example, the uuid ending in 422 comes back as HTTP 500 with ERROR_CART_OTHER_CONSULTANT under
// error.message, although consultant 123 is a valid sender in the first row.
TEST_F(NotebookRouteTest, AssociationAnswersTheCartAndItsScenarios) {
    const std::string body = R"({"consultant":{"id":123}})";
    // A null message marks the row that succeeds; the loop then looks for the cart and not for an
    // error.
    struct Case { const char* uuid; int status; const char* message; };
    const Case cases[] = {{"3f2504e0-4f89-41d3-9a0c-0305e82c3301", 200, nullptr},
                          {"00000000-0000-4000-8000-000000000422", 500, "ERROR_CART_OTHER_CONSULTANT"},
                          {"00000000-0000-4000-8000-000000000423", 500, "ERROR_CART_ALREADY_SUBMITTED"},
                          {"00000000-0000-4000-8000-000000000504", 504, "ERROR_GATEWAY_TIMEOUT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uuid);
        auto res = client->Patch((std::string("/notebook-bff/sell-out-carts/") + c.uuid).c_str(), token(), body,
                                 "application/json");
        // The result is false when no HTTP response arrived at all. Stopping here matters because
        // the next lines dereference it.
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        auto doc = json::parse(res->body);
        if (c.message) {
            EXPECT_EQ(doc["error"]["message"], c.message);
        } else {
            EXPECT_EQ(doc["cart"]["regularItems"].size(), 3u);
        }
    }
}

// A customer's cart registers for one consultant: the first to associate it, who may open the
// link again; every other consultant is refused, and the cart stays hers.
TEST_F(NotebookRouteTest, ACustomersCartRegistersForTheFirstConsultantOnly) {
    // One path for all rows: the test is about what successive requests do to the same cart, so
    // the uuid must not vary.
    const std::string path = "/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301";
    struct Case {
        std::uint64_t consultant;
        int status;
        const char* message;  // the refusal's, or none for the cart
    };
    // The order of the rows is part of the test, since they share one server. The first registers
    // the cart for 1001 and the second repeats it; 2002 and 3003 are then refused, and the last
    // row shows that those two refusals did not take the cart away from 1001. Sorted or split up,
    // the rows would prove less.
    const Case cases[] = {{1001, 200, nullptr},
                          {1001, 200, nullptr},
                          {2002, 500, "ERROR_CART_OTHER_CONSULTANT"},
                          {3003, 500, "ERROR_CART_OTHER_CONSULTANT"},
                          {1001, 200, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.consultant);
        // The nested braces give {"consultant":{"id":1001}} with the id as a JSON number. That
        // type matters: an id sent as a string is answered with 400 in the tests below.
        auto res = client->Patch(path.c_str(), token(), json{{"consultant", {{"id", c.consultant}}}}.dump(), "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        auto doc = json::parse(res->body, nullptr, false);
        ASSERT_TRUE(doc.is_object());
        if (c.message) {
            EXPECT_EQ(doc["error"]["message"], c.message);
        } else {
            EXPECT_EQ(doc["consultant"]["id"], c.consultant);
            EXPECT_EQ(doc["cart"]["cartUuid"], "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
        }
    }
}

// The service associates only a cart it has: a made-up uuid, hexadecimal or not, is answered
// as the client error of a cart not found, never as a registered cart.
TEST_F(NotebookRouteTest, AssociationRefusesACartTheServiceDoesNotHave) {
    // Three shapes of unknown id: one formed like a real uuid, one of plain words and one of a
    // single digit. All must end in the same 404, so an ill-formed id gets no status of its own.
    for (const char* uuid : {"00000000-0000-4000-8000-00000000dead", "carrito-inventado", "1"}) {
        SCOPED_TRACE(uuid);
        auto res = client->Patch((std::string("/notebook-bff/sell-out-carts/") + uuid).c_str(), token(),
                                 R"({"consultant":{"id":123}})", "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
        // With exceptions turned off, a body that is not JSON becomes a discarded value. It is not
        // an object, so the next check fails and prints the body.
        auto doc = json::parse(res->body, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << res->body;
        EXPECT_EQ(doc["statusCode"], 404);
        // In a client error the error member is a plain string, while in the 500 and 504 answers
        // it is an object with its own message.
        EXPECT_EQ(doc["error"], "Not Found");
        EXPECT_FALSE(doc.contains("cart"));
    }
}

TEST_F(NotebookRouteTest, RefusesRequestsWithoutTokenOrConsultant) {
    // The body is valid here, so only the absent headers can explain the 401.
    auto noToken = client->Patch("/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301",
                                 R"({"consultant":{"id":1}})", "application/json");
    ASSERT_TRUE(noToken);
    EXPECT_EQ(noToken->status, 401);
    // The token is present and the id is there too, but as the string "1"; only a number is
    // accepted.
    auto noId = client->Patch("/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301", token(),
                              R"({"consultant":{"id":"1"}})", "application/json");
    ASSERT_TRUE(noId);
    EXPECT_EQ(noId->status, 400);
    auto notOpen = client->Get("/notebook-bff/consultants/CL/123/sell-out-carts?status=CLOSED", token());
    ASSERT_TRUE(notOpen);
    EXPECT_EQ(notOpen->status, 400);
}

TEST_F(NotebookRouteTest, EveryRefusalCarriesTheClientErrorBody) {
    struct Case {
        const char* method;
        const char* path;
        bool withToken;
        const char* body;
        int status;
    };
    // Some rows break two rules at once and so fix the order of the checks. The GET without a
    // token also lacks the status parameter, yet it expects 401 and not 400: the token is judged
    // before the query.
    const Case cases[] = {
        {"PATCH", "/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301", false, R"({"consultant":{"id":1}})", 401},
        {"PATCH", "/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301", true, R"({"consultant":{"id":"1"}})", 400},
        {"PATCH", "/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301", true, "not json", 400},
        {"GET", "/notebook-bff/consultants/CL/123/sell-out-carts", false, "", 401},
        {"GET", "/notebook-bff/consultants/CL/123/sell-out-carts", true, "", 400},
        {"POST", "/notebook-bff/consultants/CL/123/sell-out-carts/checkout", false, "", 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body);
        const httplib::Headers headers = c.withToken ? token() : httplib::Headers{};
        // The GET row has no use for its body, which then serves only the trace text.
        httplib::Result res = std::string(c.method) == "PATCH" ? client->Patch(c.path, headers, c.body, "application/json")
                              : std::string(c.method) == "GET" ? client->Get(c.path, headers)
                                                               : client->Post(c.path, headers, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // Four members, all of their own type: the client decodes nothing less as the back end's error.
        const auto doc = json::parse(res->body, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << res->body;
        EXPECT_TRUE(doc.contains("details") && doc["details"].is_string());
        EXPECT_TRUE(doc.contains("error") && doc["error"].is_string());
        EXPECT_TRUE(doc.contains("statusCode") && doc["statusCode"].is_number_integer() && doc["statusCode"] == c.status);
        // The paths in this table have no query, so they can be compared whole. A missing member
        // reads as an empty string and fails the comparison.
        EXPECT_EQ(doc.value("path", std::string()), c.path);
    }
}

TEST_F(NotebookRouteTest, OpenCartsAndCheckoutFollowTheConsultantCode) {
    auto open = client->Get("/notebook-bff/consultants/CL/123/sell-out-carts?status=OPEN", token());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->status, 200);
    EXPECT_EQ(json::parse(open->body)["carts"].size(), 3u);

    struct Case { const char* code; int status; const char* message; };
    // The partial success is still HTTP 200, so only the message tells 201 from 123. Code 422 is
    // answered with a real 422 and its message at the top level, not wrapped in a 500 as the
    // association's refusals are.
    const Case cases[] = {{"123", 200, "CART_SUBMITTED_SUCCESS"},
                          {"201", 200, "CART_SUBMITTED_PARTIAL_SUCCESS"},
                          {"422", 422, "CART_SUBMITTED_ERROR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto res = client->Post((std::string("/notebook-bff/consultants/CL/") + c.code + "/sell-out-carts/checkout").c_str(),
                                token(), "", "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(json::parse(res->body)["message"], c.message);
    }
}

// Every answer of 500 to 599 carries the server error body, whole: the refusal it wraps (its
// response, status and code), the status and the path that was asked for.
TEST_F(NotebookRouteTest, EveryServerErrorCarriesTheServerErrorBody) {
    struct Case {
        const char* method;
        const char* path;
        int status;
        int wrapped;  // the status of the refusal the body wraps
        const char* message;
    };
    // The HTTP status and the wrapped one may differ: the first two rows answer 500 around a
    // refusal of 422, while the other rows carry the same number in both places.
    const Case cases[] = {
        {"PATCH", "/notebook-bff/sell-out-carts/00000000-0000-4000-8000-000000000422", 500, 422, "ERROR_CART_OTHER_CONSULTANT"},
        {"PATCH", "/notebook-bff/sell-out-carts/00000000-0000-4000-8000-000000000423", 500, 422, "ERROR_CART_ALREADY_SUBMITTED"},
        {"PATCH", "/notebook-bff/sell-out-carts/00000000-0000-4000-8000-000000000504", 504, 504, "ERROR_GATEWAY_TIMEOUT"},
        {"PATCH", "/notebook-bff/sell-out-carts/00000000-0000-4000-8000-000000000500", 500, 500, "ERROR_INTERNAL_SERVER"},
        {"GET", "/notebook-bff/consultants/CL/500/sell-out-carts?status=OPEN", 500, 500, "ERROR_INTERNAL_SERVER"},
        {"POST", "/notebook-bff/consultants/CL/500/sell-out-carts/checkout", 500, 500, "ERROR_INTERNAL_SERVER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const std::string method = c.method;
        httplib::Result res = method == "PATCH" ? client->Patch(c.path, token(), R"({"consultant":{"id":123}})", "application/json")
                              : method == "GET" ? client->Get(c.path, token())
                                                : client->Post(c.path, token(), "", "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        const auto doc = json::parse(res->body, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << res->body;
        const auto& error = doc["error"];
        ASSERT_TRUE(error.is_object()) << res->body;
        EXPECT_EQ(error["status"], c.wrapped);
        EXPECT_EQ(error["message"], c.message);
        EXPECT_TRUE(error["response"]["statusCode"].is_number_integer()) << res->body;
        EXPECT_TRUE(error["response"]["message"].is_string()) << res->body;
        EXPECT_TRUE(error["response"]["error"].is_string()) << res->body;
        EXPECT_TRUE(doc["statusCode"].is_number_integer()) << res->body;
        // The body names the path without its query, so "...sell-out-carts?status=OPEN" is cut at
        // the question mark. Where there is none, find returns npos and substr keeps the whole
        // string.
        const std::string asked = std::string(c.path).substr(0, std::string(c.path).find('?'));
        EXPECT_EQ(doc.value("path", std::string()), asked);
    }
}

}  // namespace

}  // namespace notebook_route_test
