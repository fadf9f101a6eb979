// AgreementsRouteTest.cpp — the agreements API and the e-signature contract request of the local
// back end over real HTTP: the keys they check, the pending list and its acceptance.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "LocalBackend.h"

namespace agreements_route_test {
namespace {

using nlohmann::json;

constexpr const char* kKey = "local-agreements-key-0000-000000000000";

class AgreementsRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

TEST_F(AgreementsRouteTest, ListsThePendingAgreementsAndForgetsAnAcceptedOne) {
    const std::string pending = "/agreements/api/v1/people/P-9009/pending-agreements";
    auto first = client->Get(pending, {{"x-api-key", kKey}});
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200);
    auto list = json::parse(first->body);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["id"], "AG-9009-2");
    EXPECT_EQ(list[1]["termVersion"]["required"], 1);
    EXPECT_FALSE(list[1].contains("accepted"));

    auto accepted = client->Patch(pending + "/AG-9009-2/accept", {{"x-api-key", kKey}}, "", "application/json");
    ASSERT_TRUE(accepted);
    ASSERT_EQ(accepted->status, 200);
    auto record = json::parse(accepted->body);
    EXPECT_EQ(record["termVersionId"], "V-AG-9009-2");
    EXPECT_TRUE(record["acceptedAt"].is_number());

    auto again = client->Get(pending, {{"x-api-key", kKey}});
    EXPECT_EQ(json::parse(again->body).size(), 1u);
    auto twice = client->Patch(pending + "/AG-9009-2/accept", {{"x-api-key", kKey}}, "", "application/json");
    EXPECT_EQ(twice->status, 404);
}

TEST_F(AgreementsRouteTest, WantsTheGatewayKeyAndAnswersNothingForOthers) {
    const std::string pending = "/agreements/api/v1/people/P-1001/pending-agreements";
    EXPECT_EQ(client->Get(pending)->status, 401);
    EXPECT_EQ(client->Get(pending, {{"x-api-key", "other"}})->status, 401);
    auto res = client->Get(pending, {{"x-api-key", kKey}});
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(json::parse(res->body), json::array());
    EXPECT_EQ(json::parse(client->Get("/agreements/api/v1/people/nobody/pending-agreements", {{"x-api-key", kKey}})->body),
              json::array());
}

TEST_F(AgreementsRouteTest, TheContractRequestWantsItsTokenAndACode) {
    const std::string path = "/APIZododProd/api/SolicitudContrato";
    EXPECT_EQ(client->Post(path, R"({"Codigo":"1001"})", "application/json")->status, 401);
    httplib::Headers token{{"Token", "local-digital-firm-token"}};
    EXPECT_EQ(client->Post(path, token, "[]", "application/json")->status, 400);
    auto none = client->Post(path, token, R"({"Codigo":"1001"})", "application/json");
    ASSERT_EQ(none->status, 200);
    EXPECT_EQ(json::parse(none->body)["Code"], 1);
}

TEST_F(AgreementsRouteTest, AContractSignedOnItsPageIsNoLongerPending) {
    const httplib::Headers token = {{"Token", "local-digital-firm-token"}};
    const auto request = [&] {
        auto answer = client->Post("/APIZododProd/api/SolicitudContrato", token, R"({"Codigo":"8008"})", "application/json");
        EXPECT_TRUE(answer && answer->status == 200);
        return answer ? json::parse(answer->body, nullptr, false) : json();
    };
    auto pending = request();
    EXPECT_EQ(pending["Code"], 2);
    const std::string link = pending["Data"]["link"];
    const std::string page = "http://127.0.0.1:" + std::to_string(server->port()) + "/firma/contratos/8008";
    EXPECT_EQ(link, page);
    auto shown = client->Get("/firma/contratos/8008");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    EXPECT_NE(shown->body.find(">Firmar</button>"), std::string::npos);
    // Another consultant's signature leaves hers pending.
    EXPECT_EQ(client->Post("/firma/contratos/9009/firmar", "", "application/x-www-form-urlencoded")->status, 200);
    EXPECT_EQ(request()["Code"], 2);
    EXPECT_EQ(client->Post("/firma/contratos/8008/firmar", "", "application/x-www-form-urlencoded")->status, 200);
    EXPECT_EQ(request()["Code"], 1);
    // A consultant with no contract has no page to sign.
    EXPECT_EQ(client->Get("/firma/contratos/1001")->status, 404);
    EXPECT_EQ(client->Post("/firma/contratos/1001/firmar", "", "application/x-www-form-urlencoded")->status, 404);
}

}  // namespace agreements_route_test
