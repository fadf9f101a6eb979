// WebFrontPagesTest.cpp — the back end's web pages over real HTTP: the forgot-password page and
// its answer, the training sign-on's site on this server's own address, and every page in the
// pages' one style with its title.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "StartedBackend.h"

namespace web_front_pages_test {
namespace {

struct Backend : LocalBackendTest::StartedBackend {
    Backend() : StartedBackend("fixtures") {}
};

TEST(WebFrontPages, TheForgotPasswordPageAsksForTheCodeAndSaysTheMailIsOnItsWay) {
    Backend backend;
    auto client = backend.client();
    auto page = client.Get("/forgot-password");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
    EXPECT_NE(page->body.find("<title>Olvidé mi contraseña</title>"), std::string::npos);
    EXPECT_NE(page->body.find("name=\"code\""), std::string::npos);
    EXPECT_NE(page->body.find("<style>"), std::string::npos);

    auto sent = client.Post("/forgot-password", httplib::Params{{"code", "1001<x>"}});
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->status, 200);
    EXPECT_NE(sent->body.find("id=\"sent\""), std::string::npos);
    EXPECT_NE(sent->body.find("1001&lt;x&gt;"), std::string::npos);  // escaped

    auto empty = client.Post("/forgot-password", httplib::Params{{"code", ""}});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 400);
    EXPECT_NE(empty->body.find("id=\"error\""), std::string::npos);
}

TEST(WebFrontPages, TheMenusCyclePagesAreServedAndOthersAreNotFound) {
    Backend backend;
    auto client = backend.client();
    const std::pair<const char*, const char*> pages[] = {{"/cycle-pages/1", "Ciclo actual"}, {"/cycle-pages/2", "Próximo ciclo"}};
    for (const auto& [path, title] : pages) {
        SCOPED_TRACE(path);
        auto page = client.Get(path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
        EXPECT_NE(page->body.find(std::string("<title>") + title + "</title>"), std::string::npos);
        EXPECT_NE(page->body.find("<style>"), std::string::npos);
    }
    auto missing = client.Get("/cycle-pages/3");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST(WebFrontPages, TheTrainingSignOnLeadsToTheSiteOnThisServer) {
    Backend backend;
    auto client = backend.client();
    const std::string hash(44, 'a');
    auto signOn = client.Post("/training-sso/api/services/integrationLogin/sso",
                              nlohmann::json{{"hashData", hash}, {"userIdentifier", "5005"}}.dump(), "application/json");
    ASSERT_TRUE(signOn);
    ASSERT_EQ(signOn->status, 200);
    const auto url = nlohmann::json::parse(signOn->body).value("Url", "");
    const std::string own = "http://127.0.0.1:" + std::to_string(backend.server->port()) + "/training-site/?user=5005";
    EXPECT_EQ(url, own);
    auto site = client.Get("/training-site/?user=5005");
    ASSERT_TRUE(site);
    EXPECT_EQ(site->status, 200);
    EXPECT_NE(site->body.find("<title>Training</title>"), std::string::npos);
    EXPECT_NE(site->body.find("Consultant 5005"), std::string::npos);
}

}  // namespace
}  // namespace web_front_pages_test
