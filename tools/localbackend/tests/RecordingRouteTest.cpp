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

// The selling home's query gets the conversion gateway's home, its pictures at this server's own
// address; the magazine framework's shop query still gets the settings.
TEST_F(RecordingRouteTest, TheConversionGatewayAnswersTheSellingHomeWithPicturesItServesItself) {
    auto res = client->Post("/consultants-conversion-backend/graphql",
                            json{{"query", "query { myDisclosureTexts(brand: ZODOD) { key text } shareableLink(brand: ZODOD, "
                                           "type: CSP, userId: 1001) { link } content(brand: ZODOD, userId: 1001, cycle: \"5\") { id } }"}}
                                .dump(),
                            "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const auto answer = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(answer.contains("data"));
    const auto& content = answer["data"]["content"];
    ASSERT_TRUE(content.is_array());
    ASSERT_FALSE(content.empty());
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port()) + "/cms/media/";
    EXPECT_EQ(content[0]["items"][0]["imageFull"].get<std::string>().rfind(own, 0), 0u) << res->body;
    EXPECT_EQ(res->body.find("{{base}}"), std::string::npos);
    auto picture = client->Get(content[0]["items"][0]["imageFull"].get<std::string>().substr(own.size() - 11));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    auto shop = client->Post("/consultants-conversion-backend/graphql",
                             json{{"query", "query { settings { configurations { brand } } shop(brand: ZODOD, userId: 1001) { id } }"}}.dump(),
                             "application/json");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->status, 200);
    EXPECT_FALSE(json::parse(shop->body, nullptr, false)["data"].contains("content"));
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
