// TrainingEventPagesTest.cpp — the training events over real HTTP: their addresses on this
// server for the user and country that asked, each event's page in the country's language, and
// the enrolment its button sends.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "Runtime.h"
#include "StartedBackend.h"

namespace training_event_pages_test {
namespace {

// Runs the training pages over loopback HTTP against a calendar of two events, written before the
// server starts: event 2 has its address under this server's base, event 3 on another host. Each
// test builds its own Backend and client. Enrolments go in as form posts and are read back from
// the event's page, which shows either the confirmation mark or the button. Expected addresses are
// put together at run time, because the port is known only once the server is up.
struct Backend : LocalBackendTest::StartedBackend {
    Backend()
        : StartedBackend("training-fixtures", [](const std::filesystem::path& root) {
              // The folder has to exist first: an ofstream does not create directories, and
              // opening a file in a missing one fails without an exception.
              std::filesystem::create_directories(root / "rest" / "training");
              // The angle brackets in the first title are there to show up in the pages as &lt;
              // and &gt;. Place and about are given per language, so one event serves both the
              // Spanish and the English cases. The stream is a temporary, closed at the end of the
              // statement, so the file is complete before the server starts.
              std::ofstream(root / "rest" / "training" / "events.json") << R"({"data":[
                {"id":"2","title":"Cuidado <de> la piel","date":"2027-02-09T09:30:00Z","url":"{{base}}/training-site/events/2",
                 "place":{"es":"Aula virtual","en":"Virtual classroom"},"duration":60,
                 "about":{"es":"Rutinas para cada piel.","en":"Routines for every skin."}},
                {"id":"3","title":"Afuera","date":"2027-02-10T10:00:00Z","url":"https://training.example/3"}]})";
          }) {}
    std::string own(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server->port()) + path; }
};

// A plain byte search: expected markup has to match the page exactly, down to attribute order and
// quotes.
bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

TEST(TrainingEventPages, TheEventsGiveTheirPagesOnThisServerForTheUserAndCountryThatAsked) {
    Backend backend;
    auto client = backend.client();
    auto events = client.Get("/training/users/1001/events", httplib::Headers{{"country", "ar"}});
    ASSERT_TRUE(events);
    ASSERT_EQ(events->status, 200);
    // A body without "data" gives null here, whose size is 0, so the next assertion stops the
    // test. That matters because indexing a const json array past its end is undefined.
    const auto data = nlohmann::json::parse(events->body)["data"];
    ASSERT_EQ(data.size(), 2u);
    // Three sources meet in this address: {{base}} becomes the server's own origin, the user comes
    // from the request's path and the country from its header.
    EXPECT_EQ(data[0].value("url", ""), backend.own("/training-site/events/2?user=1001&country=ar"));
    // An address elsewhere is left as it is.
    EXPECT_EQ(data[1].value("url", ""), "https://training.example/3");
}

TEST(TrainingEventPages, AnEventsPageShowsItInTheCountrysLanguageWithItsEnrolment) {
    Backend backend;
    auto client = backend.client();
    struct Case {
        const char* country;
        const char* place;
        const char* about;
        const char* button;
        const char* bar;  // the site's name over the page, in the page's language
    };
    // Here the country travels in the query, not in a header. Two countries share the Spanish
    // texts and one takes the English ones, so the language is seen to follow from the country,
    // not to be tied to a single code.
    for (const auto& c : {Case{"ar", "Aula virtual", "Rutinas para cada piel.", "Inscribirme", "Capacitaciones Zodod"},
                          Case{"cl", "Aula virtual", "Rutinas para cada piel.", "Inscribirme", "Capacitaciones Zodod"},
                          Case{"my", "Virtual classroom", "Routines for every skin.", "Enrol", "Zodod Training"}}) {
        SCOPED_TRACE(c.country);
        auto page = client.Get(std::string("/training-site/events/2?user=1001&country=") + c.country);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_TRUE(has(page->body, "<h1 id=\"event\">Cuidado &lt;de&gt; la piel</h1>"));
        EXPECT_TRUE(has(page->body, "<title>Cuidado &lt;de&gt; la piel</title>"));
        // The date is written day first and the hour is kept as the fixture has it:
        // 2027-02-09T09:30:00Z reads 09/02/2027 and 09:30 for all three countries, with no shift
        // to a local time.
        EXPECT_TRUE(has(page->body, "09/02/2027 \u00b7 09:30"));
        EXPECT_TRUE(has(page->body, c.place));
        EXPECT_TRUE(has(page->body, c.about));
        // The bracket before and the closing tag after pin the whole label, so a longer text that
        // merely contains the word does not pass.
        EXPECT_TRUE(has(page->body, std::string(">") + c.button + "</button>"));
        EXPECT_TRUE(has(page->body, std::string("<div class=\"bar\">") + c.bar + "</div>"));
        EXPECT_TRUE(has(page->body, "action=\"/training-site/events/2/enroll\""));
        // The calendar's other events, each leading to its own page for the same consultant.
        EXPECT_TRUE(has(page->body, std::string("<a href=\"/training-site/events/3?user=1001&country=") + c.country + "\">Afuera</a>"));
        EXPECT_TRUE(has(page->body, "10/02/2027 \u00b7 10:00"));
        // The page must not list itself among the other events. The form's own address,
        // events/2/enroll, does not trip this check, as no "?user" follows the number.
        EXPECT_FALSE(has(page->body, "events/2?user"));
    }
    // Without a user the page says where to enrol from, and has no form.
    auto anonymous = client.Get("/training-site/events/2");
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 200);
    EXPECT_TRUE(has(anonymous->body, "id=\"noUser\""));
    EXPECT_FALSE(has(anonymous->body, "<form"));

    // The client does not follow redirects by default, so the 200 and the confirmation come
    // straight from the post itself.
    auto enrolled = client.Post("/training-site/events/2/enroll", httplib::Params{{"user", "1001"}, {"country", "ar"}});
    ASSERT_TRUE(enrolled);
    EXPECT_EQ(enrolled->status, 200);
    EXPECT_TRUE(has(enrolled->body, "¡Listo! Quedaste inscripta en Cuidado &lt;de&gt; la piel."));
    EXPECT_TRUE(has(enrolled->body, "<title>Inscripción confirmada · Cuidado &lt;de&gt; la piel</title>"));
    // A country alone is not enough to enrol: without a user the post is refused with 400,
    // although the event exists.
    auto noUser = client.Post("/training-site/events/2/enroll", httplib::Params{{"country", "ar"}});
    ASSERT_TRUE(noUser);
    EXPECT_EQ(noUser->status, 400);
    // The first id is well formed but not in the calendar; the second is a path step, which has to
    // be treated as one more unknown event.
    for (const char* path : {"/training-site/events/9?user=1001", "/training-site/events/..?user=1"}) {
        SCOPED_TRACE(path);
        auto unknown = client.Get(path);
        ASSERT_TRUE(unknown);
        EXPECT_EQ(unknown->status, 404);
    }
    // The event is looked up for posts too: a good user does not turn an unknown event into an
    // enrolment.
    auto unknownEnroll = client.Post("/training-site/events/9/enroll", httplib::Params{{"user", "1001"}});
    ASSERT_TRUE(unknownEnroll);
    EXPECT_EQ(unknownEnroll->status, 404);
}

TEST(TrainingEventPages, AnEnrolmentIsShownAgainOnTheEventsPageForThatConsultantOnly) {
    Backend backend;
    auto client = backend.client();
    auto enrolled = client.Post("/training-site/events/2/enroll", httplib::Params{{"user", "1001"}, {"country", "ar"}});
    ASSERT_TRUE(enrolled);
    ASSERT_EQ(enrolled->status, 200);
    // Enrolling again changes nothing.
    ASSERT_TRUE(client.Post("/training-site/events/2/enroll", httplib::Params{{"user", "1001"}, {"country", "ar"}}));
    struct Case {
        const char* path;
        bool enrolled;  // the page says so instead of offering the button
    };
    // Only the first case is the pair that enrolled. The second changes just the user and the
    // third just the event, so an enrolment remembered by only one of the two would fail here.
    for (const auto& c : {Case{"/training-site/events/2?user=1001&country=ar", true},
                          Case{"/training-site/events/2?user=1002&country=ar", false},
                          Case{"/training-site/events/3?user=1001&country=ar", false}}) {
        SCOPED_TRACE(c.path);
        auto page = client.Get(c.path);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->status, 200);
        // Compared with the flag both ways, so a page showing both the mark and the button, or
        // neither, fails.
        EXPECT_EQ(has(page->body, "id=\"enrolled\""), c.enrolled);
        EXPECT_EQ(has(page->body, "id=\"enrollButton\""), !c.enrolled);
        if (c.enrolled) {
            EXPECT_TRUE(has(page->body, "¡Listo! Quedaste inscripta en Cuidado &lt;de&gt; la piel."));
            EXPECT_TRUE(has(page->body, "<title>Inscripción confirmada · Cuidado &lt;de&gt; la piel</title>"));
        } else {
            EXPECT_FALSE(has(page->body, "Inscripción confirmada"));
        }
    }
}

// Enrolments under names that are no one's are kept for the latest of them only, a consultant's
// for good, and one under a name no consultant could have not at all: names made up one after
// another do not hold the back end's memory without end.
TEST(TrainingEventPages, EnrolmentsUnderNamesOfNoOneAreBounded) {
    Backend backend;
    // The seed writes no persona, so 1001 becomes a consultant only through this file. Without it
    // 1001 would be the oldest of the strangers, and the first to be dropped below.
    std::filesystem::create_directories(std::filesystem::path(backend.config.fixturesRoot) / "personas" / "1001");
    std::ofstream(std::filesystem::path(backend.config.fixturesRoot) / "personas" / "1001" / "persona.json") << R"({"name":"Ana"})";
    auto client = backend.client();
    // -1 stands for no answer at all, so a lost connection fails the comparison with 200 instead
    // of dereferencing an empty result.
    const auto enrol = [&](const std::string& user) {
        auto res = client.Post("/training-site/events/2/enroll", httplib::Params{{"user", user}, {"country", "ar"}});
        return res ? res->status : -1;
    };
    // True needs a page answered with 200 that carries the mark; no answer or another status
    // counts as not enrolled.
    const auto enrolled = [&](const std::string& user) {
        auto page = client.Get("/training-site/events/2?user=" + user + "&country=ar");
        return page && page->status == 200 && has(page->body, "id=\"enrolled\"");
    };
    ASSERT_EQ(enrol("1001"), 200);
    // One more than the limit, so that exactly the oldest has to go: with a limit of N the names
    // run from visita0 to visitaN, visita0 is dropped and visitaN stays.
    const std::size_t strangers = LocalBackend::StateStore::kMaxStrangerCollections + 1;
    for (std::size_t i = 0; i < strangers; ++i) ASSERT_EQ(enrol("visita" + std::to_string(i)), 200) << i;
    EXPECT_TRUE(enrolled("1001"));
    EXPECT_TRUE(enrolled("visita" + std::to_string(strangers - 1)));
    EXPECT_FALSE(enrolled("visita0"));
    // The post for this 200-character name is answered 200 like any other, so only reading the
    // page back shows that nothing was kept.
    const std::string unnamed(200, 'n');
    ASSERT_EQ(enrol(unnamed), 200);
    EXPECT_FALSE(enrolled(unnamed));
}

}  // namespace
}  // namespace training_event_pages_test
