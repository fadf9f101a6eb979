// TransactionalReceiverRouteTest.cpp — the user-action receiver of the local back end: what it
// records, the statuses it can be told to answer and the authorisation it can require.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "LocalBackend.h"

namespace transactional_receiver_route_test {

namespace {

using nlohmann::json;

// Checks the user-action receiver with two clients of one server: the plain one posts actions,
// while the one from testClient() reads and clears the record and sets how the next posts are
// answered. SetUp starts a new server for each test, and the tests count on that: the record
// begins empty and no prepared answer or required authorization is left over.
class TransactionalReceiverRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // A fatal failure in SetUp makes the framework skip the test's body, so the clients are
        // not used while still null.
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        control = std::make_unique<httplib::Client>(server->testClient());
    }
    int post(const std::string& body, const httplib::Headers& headers = {}) {
        auto res = client->Post("/data-transactional-receiver/user-action", headers, body, "application/json");
        return res ? res->status : -1;
    }
    // Without an answer this is a null json, whose size is 0, so a size assertion fails cleanly.
    json received() {
        auto res = control->Get("/data-transactional-receiver/test/received");
        return res ? json::parse(res->body)["received"] : json();
    }

    // Declared before the clients and so destroyed after them: they close their connections while
    // the server still exists.
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
    std::unique_ptr<httplib::Client> control;  // with the test secret
};

}  // namespace

TEST_F(TransactionalReceiverRouteTest, RecordsEveryPostWithItsHeadersBodyAndStatus) {
    EXPECT_EQ(post(R"({"action":"A"})", {{"brand", "ZODOD"}}), 200);
    // A body that is not JSON is refused but still recorded, which is why two entries are expected
    // below.
    EXPECT_EQ(post("not json"), 400);
    auto list = received();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["body"], R"({"action":"A"})");
    EXPECT_EQ(list[0]["headers"]["brand"], "ZODOD");
    EXPECT_EQ(list[0]["status"], 200);
    EXPECT_EQ(list[1]["status"], 400);
    // This asserts only that an answer came; the emptied list on the next line proves the effect.
    ASSERT_TRUE(control->Delete("/data-transactional-receiver/test/received"));
    EXPECT_TRUE(received().empty());
}

TEST_F(TransactionalReceiverRouteTest, AnswersTheStatusesItIsGivenThenAcceptsAgain) {
    // Statuses are used up in order, one per post: the first gets 503, the second 201, and the
    // third, with none left, the usual 200.
    auto set = control->Put("/data-transactional-receiver/test/answers", R"({"statuses":[503,201]})", "application/json");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200);
    EXPECT_EQ(post(R"({"action":"A"})"), 503);
    EXPECT_EQ(post(R"({"action":"B"})"), 201);
    EXPECT_EQ(post(R"({"action":"C"})"), 200);
    // In turn: a number that is no HTTP status, a string where a list belongs, a number where a
    // string belongs, and a list where the object belongs.
    for (const char* bad : {R"({"statuses":[42]})", R"({"statuses":"500"})", R"({"requiredAuthorization":1})", "[]"}) {
        SCOPED_TRACE(bad);
        auto res = control->Put("/data-transactional-receiver/test/answers", bad, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
    }
}

TEST_F(TransactionalReceiverRouteTest, RequiresTheAuthorizationItIsGiven) {
    // The whole header value is compared, scheme included. The requirement outlasts a post: a
    // missing header and a different one are both refused before the matching one passes.
    ASSERT_TRUE(control->Put("/data-transactional-receiver/test/answers", R"({"requiredAuthorization":"Bearer t"})",
                            "application/json"));
    EXPECT_EQ(post(R"({"action":"A"})"), 401);
    EXPECT_EQ(post(R"({"action":"A"})", {{"Authorization", "Bearer other"}}), 401);
    EXPECT_EQ(post(R"({"action":"A"})", {{"Authorization", "Bearer t"}}), 200);
}

}  // namespace transactional_receiver_route_test
