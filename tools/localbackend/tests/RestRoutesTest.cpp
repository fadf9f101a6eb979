// RestRoutesTest.cpp — the commercial, content-management and training gateways of the local
// back end over real HTTP with the bundled fixtures: valid, issued, expired and missing tokens.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

#include "FixtureDays.h"
#include "LocalBackend.h"

namespace rest_routes_test {

namespace {

using nlohmann::json;

class RestRoutesTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs against a server that
    // did not start. The client takes its port at construction, so it has to be made after start.
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    // The Result tests false when no answer came, so check it before reading its status or body
    // wherever a lost connection is possible.
    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) { return client->Get(path, headers); }
    // The body goes out as it is written: the caller joins the pairs with & and escapes whatever
    // needs it.
    httplib::Result form(const std::string& path, const std::string& body) {
        return client->Post(path, body, "application/x-www-form-urlencoded");
    }

    // Declared before the client, so destroyed after it: members go in reverse order, and the
    // client is gone before the server it talks to.
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(RestRoutesTest, CommercialRoutesWantAValidToken) {
    // Issued by this very server instance, which is what sets it apart from the access-1001-7
    // case: that one has the look of a token but was never handed out, and is answered 401.
    const std::string issued = server->issueAccessToken("1001");
    struct Case {
        const char* name;
        httplib::Headers headers;
        // The status expected on each path below, so eight cases over five paths make forty
        // requests. An expired token has its own answer, 498, apart from the 401 of an unknown or
        // missing one.
        int status;
    } cases[] = {
        {"issued by the sign-in side", {{"access_token", issued}}, 200},
        {"bearer authorisation", {{"Authorization", "Bearer " + issued}}, 200},
        {"issued to no account", {{"access_token", server->issueAccessToken("9999")}}, 401},
        {"issued shape, never issued", {{"access_token", "access-1001-7"}}, 401},
        {"a fixture's fixed token", {{"access_token", "local-access-token"}}, 401},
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
    // The calendars run around today: the next cycle is the one after today's.
    const int next = LocalBackend::servedCycle(1);
    auto res = get("/api/calendars?initialCycleNumber=" + std::to_string(next), {{"access_token", issued}});
    auto list = json::parse(res->body);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["cycleNumber"], next);
    res = get("/api/calendars?includeOptions=subcycles", {{"access_token", issued}});
    EXPECT_EQ(json::parse(res->body)[0]["subCycles"].size(), 2u);
    // The subcycles of every cycle from the first to the last asked for, and only those.
    const int previous = LocalBackend::servedCycle(-1), current = LocalBackend::servedCycle();
    res = get("/api/calendars?includeOptions=subcycles&initialCycleNumber=" + std::to_string(previous) +
                  "&finalCycleNumber=" + std::to_string(current) + "&commercialStructureCode=12",
              {{"access_token", issued}});
    list = json::parse(res->body);
    ASSERT_EQ(list.size(), 2u);
    // The set makes the order of the answer irrelevant. With the size check above it also rules
    // out a duplicate: the current cycle sent twice would pass as two entries but leave one number
    // here.
    std::set<int> cycles;
    for (const auto& calendar : list) {
        cycles.insert(calendar["cycleNumber"].get<int>());
        EXPECT_EQ(calendar["subCycles"].size(), 2u);
    }
    EXPECT_EQ(cycles, (std::set<int>{previous, current}));
}

// A parameter sent without a value asks for nothing: the answer is the one asked without it.
TEST_F(RestRoutesTest, CommercialParametersWithoutAValueFilterNothing) {
    const httplib::Headers session{{"access_token", server->issueAccessToken("1001")}};
    // Each pair differs only in the parameters left empty; the others, such as sellerCodes=1001,
    // stay the same in both.
    const struct {
        const char* name;
        const char* without;
        const char* emptied;
    } cases[] = {
        {"business roles", "/api/sellers/businessRoles?sellerCodes=1001", "/api/sellers/businessRoles?businessRoles=&sellerCodes=1001"},
        {"calendars", "/api/calendars", "/api/calendars?initialCycleNumber=&finalCycleNumber="},
        {"a seller's indicators", "/api/sellers/123456/kpis", "/api/sellers/123456/kpis?kpiCode="},
        {"a structure's indicators", "/api/commercialStructures/1234/kpis?cycle=202405", "/api/commercialStructures/1234/kpis?cycle=202405&code="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto expected = get(c.without, session);
        auto emptied = get(c.emptied, session);
        ASSERT_TRUE(expected && emptied);
        EXPECT_EQ(emptied->status, 200);
        // Parsed without exceptions: a body that is not JSON gives a discarded value, which fails
        // the array check instead of throwing.
        const json list = json::parse(expected->body, nullptr, false);
        ASSERT_TRUE(list.is_array());
        // Two empty lists would compare equal even if the empty parameter had filtered everything
        // out.
        EXPECT_FALSE(list.empty()) << "nothing to compare with";
        EXPECT_EQ(json::parse(emptied->body, nullptr, false), list);
    }
}

TEST_F(RestRoutesTest, ContentSearchAnswersTheQueriedTypeForTheMasterRef) {
    auto master = json::parse(get("/cms")->body);
    EXPECT_EQ(master["refs"][0]["ref"], "local-master-ref");
    // The library escapes these values into the query string, so the brackets and quotes are
    // written plainly.
    httplib::Params params{{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"legals\")]]"}, {"lang", "es-ar"}};
    auto res = client->Get("/cms/documents/search", params, {});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(json::parse(res->body)["results"][0]["type"], "legals");
    // Searched by tag, not type: the tag is spelt with a hyphen, the type of the document found
    // with an underscore.
    params = {{"ref", "local-master-ref"}, {"q", "[[at(document.tags,[\"payment-methods\"])]]"}};
    EXPECT_EQ(json::parse(client->Get("/cms/documents/search", params, {})->body)["results"][0]["type"], "payment_methods");
    params = {{"ref", "stale"}, {"q", "[[at(document.type,\"legals\")]]"}};
    EXPECT_EQ(client->Get("/cms/documents/search", params, {})->status, 404);
    // A type holding path characters is refused as a bad request, 400, where a ref that is not the
    // master's is 404.
    params = {{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"../x\")]]"}};
    EXPECT_EQ(client->Get("/cms/documents/search", params, {})->status, 400);
}

TEST_F(RestRoutesTest, ContentSearchByIdAnswersThatDocumentAndItsPicturesAreServed) {
    httplib::Params params{{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"page\")][at(document.id, \"local-page-blocks\")]]"}};
    auto res = client->Get("/cms/documents/search", params, {});
    ASSERT_TRUE(res);
    auto body = json::parse(res->body);
    ASSERT_EQ(body["results"].size(), 1u);
    EXPECT_EQ(body["results"][0]["id"], "local-page-blocks");
    const std::string image = body["results"][0]["data"]["main_image"]["url"];
    EXPECT_EQ(image.find("{{base}}"), std::string::npos);
    const auto path = image.substr(image.find("/cms/media/"));
    auto picture = client->Get(path.c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // %2F is an escaped slash: unescaped, the name reads ../master.json, which is no picture under
    // the media path.
    EXPECT_EQ(client->Get("/cms/media/..%2Fmaster.json")->status, 404);
    params = {{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"page\")][at(document.id, \"nothing\")]]"}};
    EXPECT_TRUE(json::parse(client->Get("/cms/documents/search", params, {})->body)["results"].empty());
}

// The page's embed frames the local player, whose page shows the video's poster frame.
TEST_F(RestRoutesTest, ThePagesEmbedFramesTheLocalPlayerWithItsPoster) {
    httplib::Params params{{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"page\")][at(document.id, \"local-page-blocks\")]]"}};
    auto body = json::parse(client->Get("/cms/documents/search", params, {})->body);
    std::string html;
    // If no slice has an embed, html stays empty and the ASSERT on the player path ends the test.
    for (const auto& slice : body["results"][0]["data"]["body"])
        if (slice["primary"].contains("embed")) html = slice["primary"]["embed"]["html"];
    const auto at = html.find("/cms/player/");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(html.find("{{base}}"), std::string::npos);
    const auto path = html.substr(at, html.find('"', at) - at);
    auto player = client->Get(path.c_str());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->status, 200);
    // Found at position 0 means the value starts with text/html, so a charset after it is
    // accepted.
    EXPECT_EQ(player->get_header_value("Content-Type").rfind("text/html", 0), 0u);
    const auto poster = player->body.find("/cms/media/video-lanzamiento-thumb.png");
    ASSERT_NE(poster, std::string::npos);
    EXPECT_EQ(client->Get("/cms/media/video-lanzamiento-thumb.png")->status, 200);
    EXPECT_EQ(client->Get("/cms/player/nothing")->status, 404);
    EXPECT_EQ(client->Get("/cms/player/..%2Fmaster")->status, 404);
}

// The magazine screen's videos, asked for by number, show the player's poster page; a video
// path that is no number is no page.
TEST_F(RestRoutesTest, TheMagazineVideosAreThePlayersPosterPages) {
    // The second path carries a query, which must not be taken as part of the video's number.
    for (const char* path : {"/cms/player/video/354307451", "/cms/player/video/354307542?playsinline=1"}) {
        auto player = client->Get(path);
        ASSERT_TRUE(player) << path;
        EXPECT_EQ(player->status, 200) << path;
        EXPECT_EQ(player->get_header_value("Content-Type").rfind("text/html", 0), 0u) << path;
        EXPECT_NE(player->body.find("/cms/media/video-lanzamiento-thumb.png"), std::string::npos) << path;
    }
    EXPECT_EQ(client->Get("/cms/player/video/abc")->status, 404);
    EXPECT_EQ(client->Get("/cms/player/video/")->status, 404);
}

TEST_F(RestRoutesTest, TrainingAndSystemToken) {
    // The country travels as a header, not in the query; the same request without it is answered
    // 400.
    EXPECT_EQ(get("/training/users/1/events", {{"country", "my"}})->status, 200);
    EXPECT_EQ(get("/training/users/1/events")->status, 400);
    auto sso = client->Post("/training-sso/api/services/integrationLogin/sso",
                            json{{"hashData", std::string(44, 'a')}, {"userIdentifier", "u"}}.dump(), "application/json");
    // This Status is a field of the JSON answer, not the HTTP status.
    EXPECT_EQ(json::parse(sso->body)["Status"], 1);
    EXPECT_EQ(client->Post("/training-sso/api/services/integrationLogin/sso", "{}", "application/json")->status, 400);
    auto system = form("/api/token", "grant_type=password&client_id=Zadovov&client_secret=local-dolm-secret&username=sys"
                                     "&password=local-system-pass");
    EXPECT_EQ(json::parse(system->body)["access_token"], "local-system-token");
    // Refused credentials are a 401 here, unlike the 400 a sign-on body without its fields gets.
    EXPECT_EQ(form("/api/token", "grant_type=password&username=sys&password=x")->status, 401);
}

}  // namespace

}  // namespace rest_routes_test
