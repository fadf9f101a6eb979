// WebFrontPagesTest.cpp — the back end's web pages over real HTTP: the forgot-password page and
// its answer, the training sign-on's site on this server's own address, and every page in the
// pages' one style with its title.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "FixtureDays.h"
#include "StartedBackend.h"

namespace web_front_pages_test {
namespace {

// Fetches the back end's HTML pages as a browser would and looks for exact pieces of text in them.
// This Backend seeds nothing, so the pages tested through it need no fixtures of the test's own;
// the last test seeds a calendar itself. Expected cycle dates go through servedDay, the same
// placeholder notation the fixtures use, so they move with the day the test runs. Language is the
// other thread: it is chosen by a lang parameter or by a country, given as header or in the query.
struct Backend : LocalBackendTest::StartedBackend {
    Backend() : StartedBackend("fixtures") {}
};

TEST(WebFrontPages, TheForgotPasswordPageAsksForTheCodeAndSaysTheMailIsOnItsWay) {
    Backend backend;
    auto client = backend.client();
    auto page = client.Get("/forgot-password");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // Searched, not compared, since the header may also carry a charset.
    EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
    EXPECT_NE(page->body.find("<title>Olvidé mi contraseña</title>"), std::string::npos);
    EXPECT_NE(page->body.find("name=\"code\""), std::string::npos);
    EXPECT_NE(page->body.find("<style>"), std::string::npos);

    // The code is repeated on the answer page, so the one sent holds markup to show how it is
    // written back.
    auto sent = client.Post("/forgot-password", httplib::Params{{"code", "1001<x>"}});
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->status, 200);
    EXPECT_NE(sent->body.find("id=\"sent\""), std::string::npos);
    EXPECT_NE(sent->body.find("1001&lt;x&gt;"), std::string::npos);  // escaped

    // The field is present but empty, which is refused with an error page, not taken as a code.
    auto empty = client.Post("/forgot-password", httplib::Params{{"code", ""}});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 400);
    EXPECT_NE(empty->body.find("id=\"error\""), std::string::npos);
}

TEST(WebFrontPages, TheMenusCyclePagesAreServedAndOthersAreNotFound) {
    Backend backend;
    auto client = backend.client();
    // Each names its own cycle and that cycle's first and last days, as every other answer dates them.
    struct Page { const char* path; const char* title; std::string says; };
    // The two cycles have to join without a gap. Run on 20 June, the first goes from 05/06
    // (today-15) to 25/06 (today+5) and the second from 26/06 (today+6) to 16/07 (today+26), 21
    // days each.
    const Page pages[] = {
        {"/cycle-pages/1", "Ciclo actual",
         "Ciclo " + LocalBackend::servedDay("{{cycle|%m}}") + " · del " + LocalBackend::servedDay("{{today-15|%d/%m}}") +
             " al " + LocalBackend::servedDay("{{today+5|%d/%m}}")},
        {"/cycle-pages/2", "Próximo ciclo",
         "Ciclo " + LocalBackend::servedDay("{{cycle+1|%m}}") + " · del " + LocalBackend::servedDay("{{today+6|%d/%m}}") +
             " al " + LocalBackend::servedDay("{{today+26|%d/%m}}")}};
    for (const auto& [path, title, says] : pages) {
        SCOPED_TRACE(path);
        auto page = client.Get(path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
        EXPECT_NE(page->body.find(std::string("<title>") + title + "</title>"), std::string::npos);
        EXPECT_NE(page->body.find("<style>"), std::string::npos);
        // The page is printed on failure because the expected dates change daily, and the text
        // alone tells which of them differs.
        EXPECT_NE(page->body.find(says), std::string::npos) << page->body;
    }
    auto missing = client.Get("/cycle-pages/3");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST(WebFrontPages, TheCyclePagesSpeakTheConsultantsLanguage) {
    Backend backend;
    auto client = backend.client();
    struct Case {
        const char* path;
        httplib::Headers headers;
        const char* title;
        std::string says;
    };
    // Each row picks the language by one means only, the lang parameter or the country header.
    // English also turns the dates round: 5 June is 06/05 here, where the Spanish page has 05/06.
    // That is why the first row asks for %m/%d.
    const Case cases[] = {
        {"/cycle-pages/1?lang=en", {}, "Current cycle",
         "Cycle " + LocalBackend::servedDay("{{cycle|%m}}") + " · from " + LocalBackend::servedDay("{{today-15|%m/%d}}")},
        {"/cycle-pages/2?lang=en", {}, "Next cycle", "Cycle " + LocalBackend::servedDay("{{cycle+1|%m}}") + " · from "},
        {"/cycle-pages/1", {{"country", "MY"}}, "Current cycle", "Place your orders"},
        {"/cycle-pages/1?lang=es", {}, "Ciclo actual", "Cierra tus pedidos"},
        {"/cycle-pages/2", {{"country", "CL"}}, "Próximo ciclo", "Prepara a tus clientas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto page = client.Get(c.path, c.headers);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->body.find(std::string("<title>") + c.title + "</title>"), std::string::npos);
        EXPECT_NE(page->body.find(c.says), std::string::npos) << page->body;
    }
    auto missing = client.Get("/cycle-pages/3?lang=en");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    // The not-found page follows the language asked for as well.
    EXPECT_NE(missing->body.find("Page not found"), std::string::npos);
}

TEST(WebFrontPages, TheTrainingSignOnLeadsToTheSiteOnThisServer) {
    Backend backend;
    auto client = backend.client();
    const std::string hash(44, 'a');
    auto signOn = client.Post("/training-sso/api/services/integrationLogin/sso",
                              nlohmann::json{{"hashData", hash}, {"userIdentifier", "5005"}}.dump(), "application/json");
    ASSERT_TRUE(signOn);
    ASSERT_EQ(signOn->status, 200);
    // A missing "Url" gives an empty string, which then fails the comparison below instead of
    // throwing.
    const auto url = nlohmann::json::parse(signOn->body).value("Url", "");
    // The identifier posted as userIdentifier comes back as the user parameter, on the port this
    // server was given at start.
    const std::string own = "http://127.0.0.1:" + std::to_string(backend.server->port()) + "/training-site/?user=5005";
    EXPECT_EQ(url, own);
    // No country is given this time, and the site answers in English.
    auto site = client.Get("/training-site/?user=5005");
    ASSERT_TRUE(site);
    EXPECT_EQ(site->status, 200);
    EXPECT_NE(site->body.find("<title>Training</title>"), std::string::npos);
    EXPECT_NE(site->body.find("Consultant 5005"), std::string::npos);
}

// The menu's trainings entry opens the site for her code and country: in her language, with the
// calendar's trainings linking to their pages for her.
TEST(WebFrontPages, TheTrainingSiteWelcomesEachCountryInItsLanguage) {
    // Uses StartedBackend directly, because this test needs a calendar in the folder before the
    // server starts and the local Backend passes no seed.
    LocalBackendTest::StartedBackend backend("fixtures", [](const std::filesystem::path& root) {
        std::filesystem::create_directories(root / "rest/training");
        // The placeholder date keeps the training on tomorrow whenever the test runs. The event
        // has no address of its own, so the link expected below can only be built from its id.
        std::ofstream(root / "rest/training/events.json")
            << R"({"data": [{"id": "7", "title": {"es": "Taller", "en": "Workshop", "pt": "Oficina"}, "date": "{{today+1T09:30}}"}]})";
    });
    auto client = backend.client();
    struct Case { const char* country; const char* title; const char* consultant; };
    // The consultant's line reads the same for ar and br, so it is the title that tells Spanish
    // from Portuguese.
    const Case cases[] = {{"ar", "Capacitaciones", "Consultora 1001"},
                          {"my", "Training", "Consultant 1001"},
                          {"br", "Treinamentos", "Consultora 1001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        auto site = client.Get((std::string("/training-site/?user=1001&country=") + c.country).c_str());
        ASSERT_TRUE(site);
        EXPECT_EQ(site->status, 200);
        EXPECT_NE(site->body.find(std::string("<title>") + c.title + "</title>"), std::string::npos) << site->body;
        EXPECT_NE(site->body.find(c.consultant), std::string::npos);
        // The link has to carry both user and country on, or the event's page would lose whom it
        // is for and which language to use.
        EXPECT_NE(site->body.find(std::string("/training-site/events/7?user=1001&country=") + c.country), std::string::npos)
            << site->body;
    }
}

}  // namespace
}  // namespace web_front_pages_test
