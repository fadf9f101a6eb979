// RestRoutesTest.cpp — the commercial, identity-server, content-management and training
// gateways of the local back end over real HTTP with the bundled fixtures: the demo
// consultant's session, a refused password, an unknown client, expired and missing tokens.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "LocalBackend.h"

namespace {

using nlohmann::json;

class RestRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) { return client->Get(path, headers); }
    httplib::Result form(const std::string& path, const std::string& body) {
        return client->Post(path, body, "application/x-www-form-urlencoded");
    }

    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(RestRoutesTest, CommercialRoutesWantAValidToken) {
    struct Case {
        const char* name;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"access token", {{"access_token", "local-access-token"}}, 200},
        {"bearer authorisation", {{"Authorization", "Bearer local-access-token"}}, 200},
        {"expired", {{"access_token", "expired-access-token"}}, 498},
        {"unknown", {{"access_token", "other"}}, 401},
        {"none", {}, 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* path : {"/api/calendars?initialCycleNumber=202405", "/api/sellers/businessRoles?businessRoles=7",
                                 "/api/sellers/123456/kpis?kpiCode=10", "/api/sellersZodod/123456/kpis",
                                 "/api/commercialStructures/1234/kpis?cycle=202405&code=10"}) {
            auto res = get(path, c.headers);
            ASSERT_TRUE(res) << path;
            EXPECT_EQ(res->status, c.status) << path;
        }
    }
    auto res = get("/api/calendars?initialCycleNumber=202406", {{"access_token", "local-access-token"}});
    auto list = json::parse(res->body);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["cycleNumber"], 202406);
    res = get("/api/calendars?includeOptions=subcycles", {{"access_token", "local-access-token"}});
    EXPECT_EQ(json::parse(res->body)[0]["subCycles"].size(), 2u);
}

TEST_F(RestRoutesTest, IdentityServerGrantsAndRefusals) {
    const std::string client = "client_id=Zadovov&client_secret=local-client-secret";
    const std::string token = "/auth/realms/Zodod/protocol/openid-connect/token";
    struct Case {
        const char* name;
        std::string body;
        int status;
        const char* error;
    } cases[] = {
        {"code", client + "&grant_type=authorization_code&code=local-authorization-code&redirect_uri=x", 200, nullptr},
        {"password", client + "&grant_type=password&username=123456&password=demo-password", 200, nullptr},
        {"refused password", client + "&grant_type=password&username=123456&password=wrong", 401, "invalid_grant"},
        {"unknown user", client + "&grant_type=password&username=9&password=demo-password", 401, "invalid_grant"},
        {"refresh", client + "&grant_type=refresh_token&refresh_token=local-refresh-token", 200, nullptr},
        {"stale refresh", client + "&grant_type=refresh_token&refresh_token=old", 400, "invalid_grant"},
        {"wrong code", client + "&grant_type=authorization_code&code=x", 400, "invalid_grant"},
        {"unknown client", "client_id=Zadovov&client_secret=nope&grant_type=password", 401, "unauthorized_client"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = form(token, c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        auto body = json::parse(res->body);
        if (c.error) {
            EXPECT_EQ(body["error"], c.error);
        } else {
            EXPECT_EQ(body["access_token"], "local-access-token");
            EXPECT_TRUE(body["expires_in"].is_number_integer());
        }
    }
    auto active = json::parse(form(token + "/introspect", client + "&token=local-access-token")->body);
    EXPECT_EQ(active["username"], "123456");
    auto inactive = json::parse(form(token + "/introspect", client + "&token=expired-access-token")->body);
    EXPECT_EQ(inactive["active"], false);
    EXPECT_FALSE(inactive.contains("username"));
}

TEST_F(RestRoutesTest, ContentSearchAnswersTheQueriedTypeForTheMasterRef) {
    auto master = json::parse(get("/cms")->body);
    EXPECT_EQ(master["refs"][0]["ref"], "local-master-ref");
    httplib::Params params{{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"legals\")]]"}, {"lang", "es-ar"}};
    auto res = client->Get("/cms/documents/search", params, {});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(json::parse(res->body)["results"][0]["type"], "legals");
    params = {{"ref", "local-master-ref"}, {"q", "[[at(document.tags,[\"payment-methods\"])]]"}};
    EXPECT_EQ(json::parse(client->Get("/cms/documents/search", params, {})->body)["results"][0]["type"], "payment_methods");
    params = {{"ref", "stale"}, {"q", "[[at(document.type,\"legals\")]]"}};
    EXPECT_EQ(client->Get("/cms/documents/search", params, {})->status, 404);
    params = {{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"../x\")]]"}};
    EXPECT_EQ(client->Get("/cms/documents/search", params, {})->status, 400);
}

TEST_F(RestRoutesTest, TrainingAndSystemToken) {
    EXPECT_EQ(get("/training/users/1/events", {{"country", "my"}})->status, 200);
    EXPECT_EQ(get("/training/users/1/events")->status, 400);
    auto sso = client->Post("/training-sso/api/services/integrationLogin/sso",
                            json{{"hashData", std::string(44, 'a')}, {"userIdentifier", "u"}}.dump(), "application/json");
    EXPECT_EQ(json::parse(sso->body)["Status"], 1);
    EXPECT_EQ(client->Post("/training-sso/api/services/integrationLogin/sso", "{}", "application/json")->status, 400);
    auto system = form("/api/token", "grant_type=password&client_id=Zadovov&client_secret=local-dolm-secret&username=sys"
                                     "&password=local-system-pass");
    EXPECT_EQ(json::parse(system->body)["access_token"], "local-system-token");
    EXPECT_EQ(form("/api/token", "grant_type=password&username=sys&password=x")->status, 401);
}

}  // namespace
