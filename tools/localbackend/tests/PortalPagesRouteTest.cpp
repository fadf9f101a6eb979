// PortalPagesRouteTest.cpp — the portal's registration reports over real HTTP, from their fixture
// and without one, only with the identity server's session, and the identity page's form as the
// hidden sign-on fills and submits it.
#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "StartedBackend.h"

namespace portal_pages_route_test {
namespace {

struct Backend : LocalBackendTest::StartedBackend {
    explicit Backend(const std::string& reports)
        : StartedBackend("portal-fixtures", [&reports](const std::filesystem::path& root) {
              std::filesystem::create_directories(root / "portal");
              std::filesystem::create_directories(root / "signin");
              if (!reports.empty()) std::ofstream(root / "portal" / "reports.json") << reports;
              std::ofstream(root / "signin" / "accounts.json")
                  << R"({"accounts":[{"logins":["demo","1001"],"userId":"1001","password":"Demo2024!","authorizationCodes":["demo-code"]}]})";
          }) {}
};

bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

TEST(PortalPagesRoute, TheReportsPageListsTheRegistrationsOfThePeriod) {
    Backend backend(R"({"period":"Ciclo 07/2024","registrations":[
        {"name":"Lucía <Fernández>","date":"2024-06-18","state":"Aprobado"},
        {"name":"Martina Gómez","date":"junio","state":"En revisión"}, 7]})");
    auto client = backend.client();
    auto page = client.Get("/portal/reports", httplib::Headers{{"Cookie", "other=1; zodod_session=demo-code"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_TRUE(has(page->get_header_value("Content-Type"), "text/html"));
    EXPECT_TRUE(has(page->body, "<p id=\"consultant\" class=\"row\">Consultora: 1001</p>"));
    EXPECT_TRUE(has(page->body, "<title>Reportes de registro</title>"));
    EXPECT_TRUE(has(page->body, "Ciclo 07/2024"));
    EXPECT_TRUE(has(page->body, "<h2>2 registros</h2>"));
    EXPECT_TRUE(has(page->body, "Lucía &lt;Fernández&gt;"));  // escaped
    EXPECT_TRUE(has(page->body, "Fecha de registro: 18/06/2024"));
    EXPECT_TRUE(has(page->body, "Fecha de registro: junio"));
    EXPECT_FALSE(has(page->body, "id=\"empty\""));
}

TEST(PortalPagesRoute, WithoutItsFixtureThePageSaysThereAreNoRegistrations) {
    for (const auto& reports : {std::string(), std::string("{not json"), std::string(R"({"registrations":{}})")}) {
        SCOPED_TRACE(reports);
        Backend backend(reports);
        auto client = backend.client();
        auto page = client.Get("/portal/reports", httplib::Headers{{"Cookie", "zodod_session=demo-code"}});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_TRUE(has(page->body, "<title>Reportes de registro</title>"));
        EXPECT_TRUE(has(page->body, "id=\"empty\""));
    }
}

TEST(PortalPagesRoute, WithoutTheIdentitySessionThePageAsksToSignIn) {
    Backend backend(R"({"registrations":[{"name":"Lucía","date":"2024-06-18","state":"Aprobado"}]})");
    auto client = backend.client();
    for (const char* cookie : {"", "zodod_session=", "zodod_session=unknown-code", "session=demo-code", "xzodod_session=demo-code"}) {
        SCOPED_TRACE(cookie);
        auto page = client.Get("/portal/reports", httplib::Headers{{"Cookie", cookie}});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 401);
        EXPECT_TRUE(has(page->body, "id=\"signIn\""));
        EXPECT_FALSE(has(page->body, "Lucía"));
    }
}

TEST(PortalPagesRoute, TheIdentityPageHasTheFormTheHiddenSignOnFillsAndItsAnswerReturnsToTheApplication) {
    Backend backend("");
    auto client = backend.client();
    const std::string path = "/auth/realms/Zodod/protocol/openid-connect/auth";
    auto page = client.Get(path + "?client_id=Zadovov&redirect_uri=zadovov%3A%2F%2Fsso%2Fcallback&state=s1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_TRUE(has(page->body, "id=\"username\""));
    EXPECT_TRUE(has(page->body, "id=\"password\""));
    EXPECT_TRUE(has(page->body, "type=\"submit\" id=\"kc-login\""));
    auto signedIn = client.Post(path, httplib::Params{{"username", "1001"},
                                                      {"password", "Demo2024!"},
                                                      {"redirect_uri", "zadovov://sso/callback"},
                                                      {"state", "s1"}});
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->status, 302);
    EXPECT_EQ(signedIn->get_header_value("Location"), "zadovov://sso/callback?code=demo-code&sso_token=demo-code&state=s1");
    // The identity session's cookie opens the portal's pages.
    const auto cookie = signedIn->get_header_value("Set-Cookie");
    EXPECT_EQ(cookie, "zodod_session=demo-code; Path=/; HttpOnly");
    auto reports = client.Get("/portal/reports", httplib::Headers{{"Cookie", cookie.substr(0, cookie.find(';'))}});
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->status, 200);
}

}  // namespace
}  // namespace portal_pages_route_test
