// RecordingRouteTest.cpp — the recording GraphQL gateways of the local back end: the fixture a
// query names, queued answers first, a required Authorization header, and the record of it all.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "LocalBackend.h"

namespace recording_route_test {

namespace {

using nlohmann::json;

class RecordingRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    std::pair<int, std::string> post(const std::string& query, const httplib::Headers& headers = {}) {
        auto res = client->Post("/graphql-consultants/graphql", headers, json{{"query", query}}.dump(), "application/json");
        return res ? std::pair{res->status, res->body} : std::pair{-1, std::string()};
    }
    int put(const std::string& body) {
        auto res = client->Put("/graphql-consultants/test/answers", body, "application/json");
        return res ? res->status : -1;
    }
    json received() {
        auto res = client->Get("/graphql-consultants/test/received");
        return res ? json::parse(res->body)["received"] : json();
    }

    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

TEST_F(RecordingRouteTest, AnswersTheNamedFixtureAndRefusesAnUnknownOperation) {
    auto [status, body] = post("query { components(brand: \"ZODOD\") { id } }");
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(json::parse(body, nullptr, false).contains("data"));
    EXPECT_EQ(post("query { nothing }").first, 400);
    auto list = received();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["method"], "POST");
    EXPECT_EQ(list[0]["path"], "/graphql-consultants/graphql");
    EXPECT_EQ(list[0]["status"], 200);
    EXPECT_EQ(list[1]["status"], 400);
}

TEST_F(RecordingRouteTest, GivesQueuedAnswersInOrderThenTheFixtureAgain) {
    ASSERT_EQ(put(R"({"answers":[{"status":503,"body":"down"},{"body":"{}"}]})"), 200);
    EXPECT_EQ(post("query { components }"), (std::pair<int, std::string>{503, "down"}));
    EXPECT_EQ(post("query { components }"), (std::pair<int, std::string>{200, "{}"}));
    EXPECT_EQ(post("query { components(x: 1) }").first, 200);
    for (const char* bad : {"not json", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(put(bad), 400);
    }
}

TEST_F(RecordingRouteTest, ARequiredAuthorizationIsCheckedUntilTheRecordIsCleared) {
    ASSERT_EQ(put(R"({"requiredAuthorization":"Bearer t"})"), 200);
    EXPECT_EQ(post("query { components(a: 1) }").first, 401);
    EXPECT_EQ(post("query { components(a: 1) }", {{"Authorization", "Bearer other"}}).first, 401);
    EXPECT_EQ(post("query { components(a: 1) }", {{"Authorization", "Bearer t"}}).first, 200);
    ASSERT_TRUE(client->Delete("/graphql-consultants/test/received"));
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(post("query { components(a: 1) }").first, 200);
}

}  // namespace recording_route_test
