// OrderWebCartRouteTest.cpp — the order front end's cart page over real HTTP: the consultant a
// sign-on token was issued to, her country, and the pages for an unknown token or no country;
// the remote configuration points the cart address at this server's own address.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace order_web_cart_route_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Parent folders are created first because ofstream does not make them. The stream is a temporary,
// so the text is flushed and the file closed by the end of the statement, before a server can be
// asked for it.
void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A server over a small fixture tree of its own, so the tests know exactly which accounts, names
// and configuration entries exist.
struct Backend {
    Backend() {
        // Two accounts: one with a user, a login, an authorization code and a sign-on token, and
        // one whose code matches but which has no userId. The second lets a test present a known
        // token that leads to no consultant.
        write(fs::path(fixtures) / "signin" / "accounts.json",
              R"({"accounts":[{"logins":["peru"],"userId":"7007","password":"Peru2024!","authorizationCodes":["peru-code"],"signOnTokens":["peru-sso"]},)"
              R"({"logins":["x"],"authorizationCodes":["no-user"]}]})");
        // The angle brackets in the name let the page tests see that it is escaped.
        write(fs::path(fixtures) / "personas" / "7007" / "persona.json", R"({"code":"7007","name":"Rosa <Q>"})");
        write(fs::path(fixtures) / "remoteconfig" / "config.json",
              R"({"entries":{"klv_cart_url":"{{base}}/orders-web/cart","minimum_version":"2.1"}})");
        // The root has to be set before the server is constructed from this config.
        config.fixturesRoot = fixtures;
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does
        // not allow that.
        EXPECT_TRUE(server->start(error)) << error;
    }
    httplib::Result get(const std::string& path) {
        httplib::Client client("127.0.0.1", server->port());
        return client.Get(path);
    }
    // The form is sent as it is given, so callers must already have percent-encoded it.
    httplib::Result post(const std::string& path, const std::string& form) {
        httplib::Client client("127.0.0.1", server->port());
        return client.Post(path, form, "application/x-www-form-urlencoded");
    }
    // The initialiser makes the folder before the constructor body writes into it. The server is
    // declared last, so it is destroyed before the config and the path.
    std::string fixtures = sdk::test::makeTempDir("fixtures");
    LocalBackend::LocalBackendConfig config;
    std::unique_ptr<LocalBackend::Server> server;
};

TEST(OrderWebCartRoute, ShowsTheCartOfTheConsultantTheTokenWasIssuedTo) {
    Backend backend;
    // An authorization code and a sign-on token are both accepted as sso_token and lead to the
    // same consultant.
    for (const char* token : {"peru-code", "peru-sso"}) {
        SCOPED_TRACE(token);
        auto res = backend.get(std::string("/orders-web/cart?country=PE&sso_token=") + token);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_NE(res->body.find("<title>Carrito</title>"), std::string::npos);
        EXPECT_NE(res->body.find("Rosa &lt;Q&gt;"), std::string::npos) << res->body;  // escaped
        EXPECT_NE(res->body.find(">PE<"), std::string::npos);
    }
}

TEST(OrderWebCartRoute, AnUnknownOrMissingTokenOrNoCountryIsRefused) {
    Backend backend;
    struct Case {
        const char* name;
        const char* path;
        int status;
    };
    // The first three rows have a country and fail on the token; no-user belongs to an account,
    // but one without a userId, and is refused like an unknown token. The last row has a good
    // token and fails on the country alone, hence 400 and not 401.
    const Case cases[] = {{"unknown token", "/orders-web/cart?country=PE&sso_token=other", 401},
                          {"no token", "/orders-web/cart?country=PE", 401},
                          {"an account without a user", "/orders-web/cart?country=PE&sso_token=no-user", 401},
                          {"no country", "/orders-web/cart?sso_token=peru-code", 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = backend.get(c.path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // A refusal page must not show the consultant's name, not even where the token was good
        // and only the country was missing.
        EXPECT_EQ(res->body.find("Rosa"), std::string::npos);
    }
}

// The front end's entry for a new order: the consultant her sign-on token names, or, without one,
// the page that tells her where her orders are made; the menu's entry points at this server.
TEST(OrderWebCartRoute, TheNewOrderEntryNamesTheConsultantOrTellsHerToSignIn) {
    Backend backend;
    auto known = backend.get("/orders-web/login?sso_token=peru-sso");
    ASSERT_TRUE(known);
    EXPECT_EQ(known->status, 200);
    EXPECT_NE(known->body.find("<title>Nuevo pedido</title>"), std::string::npos);
    EXPECT_NE(known->body.find("Rosa &lt;Q&gt;"), std::string::npos) << known->body;
    // An unknown token is treated like no token: both get the 401 page.
    for (const char* path : {"/orders-web/login", "/orders-web/login?sso_token=other"}) {
        SCOPED_TRACE(path);
        auto res = backend.get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401);
        EXPECT_NE(res->body.find("Inicia sesión en Pedidos"), std::string::npos);
        EXPECT_EQ(res->body.find("Rosa"), std::string::npos);
    }
    // This file is written while the server is already running, so the expectation below holds
    // only if the menu is read after the start. The {{base}} in it must come back as this server's
    // address with the port it really got.
    write(fs::path(backend.fixtures) / "menu" / "groups.json",
          R"([{"id":"business","menus":[{"id":"newOrder","contentUrl":"{{base}}/orders-web/login","type":"url"}]}])");
    auto menu = backend.get("/menu-service/groups");
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->status, 200);
    EXPECT_EQ(json::parse(menu->body)[0]["menus"][0]["contentUrl"],
              "http://127.0.0.1:" + std::to_string(backend.server->port()) + "/orders-web/login");
}

// Without a sign-on the entry is the front end's own sign-in, whose form opens her new order.
TEST(OrderWebCartRoute, TheNewOrderEntryWithoutASignOnOffersItsSignInForm) {
    Backend backend;
    auto entry = backend.get("/orders-web/login");
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->body.find("<form method=\"post\" action=\"/orders-web/login\">"), std::string::npos) << entry->body;
    EXPECT_NE(entry->body.find("name=\"code\""), std::string::npos);
    EXPECT_NE(entry->body.find("name=\"password\""), std::string::npos);
    EXPECT_NE(entry->body.find(">Ingresar</button>"), std::string::npos);
    struct Case {
        const char* name;
        const char* form;
        int status;
        // Text the page must contain: the consultant or the title on success, the reason on a
        // refusal.
        const char* shows;
    };
    // The form decodes %21 to an exclamation mark, so the first two rows send the right password.
    // The code field takes either the user id 7007 or the login peru. A wrong password and an
    // unknown code give the same sentence, while empty and absent fields both ask her to type
    // them.
    const Case cases[] = {
        {"her code and password", "code=7007&password=Peru2024%21", 200, "Rosa &lt;Q&gt;"},
        {"her login and password", "code=peru&password=Peru2024%21", 200, "<title>Nuevo pedido</title>"},
        {"a wrong password", "code=7007&password=other", 401, "El código o la contraseña no son correctos."},
        {"an unknown code", "code=1234&password=Peru2024%21", 401, "El código o la contraseña no son correctos."},
        {"nothing typed", "code=&password=", 401, "Ingresa tu código de consultora y tu contraseña."},
        {"no fields", "", 401, "Ingresa tu código de consultora y tu contraseña."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = backend.post("/orders-web/login", c.form);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_NE(res->body.find(c.shows), std::string::npos) << res->body;
        // A refused sign-in shows the form again, so she can retry from the same page.
        if (c.status != 200) {
            EXPECT_NE(res->body.find(">Ingresar</button>"), std::string::npos);
        }
    }
}

TEST(OrderWebCartRoute, TheRemoteConfigurationPointsTheCartAtThisServer) {
    Backend backend;
    const std::string own = "http://127.0.0.1:" + std::to_string(backend.server->port());
    // The general configuration and the one for the Peru side menu must agree on the shared
    // entries. The cart address has its {{base}} replaced, and the version, which has no
    // placeholder, comes back unchanged.
    for (const char* path : {"/remote-config/v1/config", "/remote-config/v1/side-menu-peru"}) {
        SCOPED_TRACE(path);
        auto res = backend.get(path);
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        const auto document = json::parse(res->body, nullptr, false);
        EXPECT_EQ(document["entries"]["klv_cart_url"], own + "/orders-web/cart");
        EXPECT_EQ(document["entries"]["minimum_version"], "2.1");
    }
    auto peru = json::parse(backend.get("/remote-config/v1/side-menu-peru")->body, nullptr, false);
    // The entry's value is a string that itself holds JSON, so it is parsed a second time.
    // Comparing parsed values ignores spacing and key order, but the order of the roles in each
    // list still counts.
    EXPECT_EQ(json::parse(peru["entries"]["app_new_menu_zorudede"].get<std::string>()),
              json::parse(R"({"AR":["ZK","LIDER"],"PE":["ZK","LIDER","LNN"]})"));
}

}  // namespace
}  // namespace order_web_cart_route_test
