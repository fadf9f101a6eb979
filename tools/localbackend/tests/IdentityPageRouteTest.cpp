// IdentityPageRouteTest.cpp — the identity server's sign-in page over real HTTP, and the side-menu
// configuration: the form, a known account redirected to the application's callback with its
// code and the state, a wrong password, and addresses that are not the application's.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace identity_page_route_test {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kPage = "/auth/realms/Zodod/protocol/openid-connect/auth";

struct Backend {
    Backend() {
        const auto accounts = fs::path(fixtures) / "signin" / "accounts.json";
        fs::create_directories(accounts.parent_path());
        std::ofstream(accounts) << R"({"accounts":[{"logins":["demo","1001"],"password":"Demo2024!","authorizationCodes":["demo-code"]}]})";
        const auto remote = fs::path(fixtures) / "remoteconfig" / "config.json";
        fs::create_directories(remote.parent_path());
        std::ofstream(remote) << R"({"entries":{"minimum_version":"2.1","app_new_menu_zorudede":"{}"}})";
        config.fixturesRoot = fixtures;
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        EXPECT_TRUE(server->start(error)) << error;
    }
    std::string fixtures = sdk::test::makeTempDir("fixtures");
    LocalBackend::LocalBackendConfig config;
    std::unique_ptr<LocalBackend::Server> server;
};

TEST(IdentityPageRoute, ShowsTheFormAndSendsAKnownConsultantBackToTheApplication) {
    Backend backend;
    httplib::Client client("127.0.0.1", backend.server->port());
    auto page = client.Get(std::string(kPage) + "?client_id=Zadovov&redirect_uri=zadovov%3A%2F%2Fsso%2Fcallback&state=s%221");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<form"), std::string::npos);
    EXPECT_NE(page->body.find("name=\"state\" value=\"s&quot;1\""), std::string::npos) << page->body;  // escaped

    httplib::Params fields{{"username", "1001"}, {"password", "Demo2024!"}, {"redirect_uri", "zadovov://sso/callback"}, {"state", "s1"}};
    auto in = client.Post(kPage, fields);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->status, 302);
    EXPECT_EQ(in->get_header_value("Location"), "zadovov://sso/callback?code=demo-code&sso_token=demo-code&state=s1");

    fields = {{"username", "demo"}, {"password", "wrong"}, {"redirect_uri", "zadovov://sso/callback"}, {"state", "s1"}};
    auto refused = client.Post(kPage, fields);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 200);
    EXPECT_FALSE(refused->has_header("Location"));
    EXPECT_NE(refused->body.find("id=\"error\""), std::string::npos);
}

// The page speaks the language of the country the application names in its login hint, its
// error included: English for Malaysia, Spanish for the others and without a hint.
TEST(IdentityPageRoute, SpeaksTheLanguageOfTheCountryInTheLoginHint) {
    Backend backend;
    httplib::Client client("127.0.0.1", backend.server->port());
    struct Case {
        const char* hint;
        const char* title;
        const char* button;
        const char* wrong;
    };
    for (const Case& c : {Case{"CLIENT_CONFIG_CODE%3DMY", "<h1>Sign in</h1>", ">Sign in</button>", "Wrong user or password."},
                          Case{"CLIENT_CONFIG_CODE%3DPE", "<h1>Iniciar sesión</h1>", ">Ingresar</button>", "Usuario o contraseña incorrectos."},
                          Case{"", "<h1>Iniciar sesión</h1>", ">Ingresar</button>", "Usuario o contraseña incorrectos."}}) {
        SCOPED_TRACE(c.hint);
        auto page = client.Get(std::string(kPage) + "?redirect_uri=zadovov%3A%2F%2Fsso%2Fcallback&state=s1&login_hint=" + c.hint);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->body.find(c.title), std::string::npos) << page->body;
        EXPECT_NE(page->body.find(c.button), std::string::npos);
        // The form carries the hint on, so that its answer speaks the same language.
        std::string hint = c.hint;
        if (const auto at = hint.find("%3D"); at != std::string::npos) hint.replace(at, 3, "=");
        EXPECT_NE(page->body.find("name=\"login_hint\" value=\"" + hint + "\""), std::string::npos);
        httplib::Params fields{{"username", "demo"}, {"password", "wrong"}, {"redirect_uri", "zadovov://sso/callback"}, {"state", "s1"},
                               {"login_hint", hint}};
        auto refused = client.Post(kPage, fields);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->body.find(c.wrong), std::string::npos) << refused->body;
    }
    // A known consultant of Malaysia still goes back to the application with her code.
    httplib::Params fields{{"username", "demo"}, {"password", "Demo2024!"}, {"redirect_uri", "zadovov://sso/callback"}, {"state", "s1"},
                           {"login_hint", "CLIENT_CONFIG_CODE=MY"}};
    auto in = client.Post(kPage, fields);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->status, 302);
}

TEST(IdentityPageRoute, GivesNoCodeToAnAddressThatIsNotTheApplications) {
    Backend backend;
    httplib::Client client("127.0.0.1", backend.server->port());
    auto page = client.Get(std::string(kPage) + "?redirect_uri=https%3A%2F%2Fevil.example%2F&state=s1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 400);
    httplib::Params fields{{"username", "demo"}, {"password", "Demo2024!"}, {"redirect_uri", "https://evil.example/"}, {"state", "s1"}};
    auto in = client.Post(kPage, fields);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->status, 400);
    EXPECT_FALSE(in->has_header("Location"));
}

TEST(SideMenuConfigRoute, ServesTheFixtureWithTheSideMenuOnForArgentina) {
    Backend backend;
    httplib::Client client("127.0.0.1", backend.server->port());
    auto res = client.Get("/remote-config/v1/side-menu");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const auto document = json::parse(res->body, nullptr, false);
    EXPECT_EQ(document["entries"]["minimum_version"], "2.1");
    EXPECT_EQ(json::parse(document["entries"]["app_new_menu_zorudede"].get<std::string>()), json::parse(R"({"AR":["ZK","LIDER"]})"));
}

}  // namespace

}  // namespace identity_page_route_test
