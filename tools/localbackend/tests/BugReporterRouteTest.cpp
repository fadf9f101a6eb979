// BugReporterRoute.cpp's tests over real HTTP: each kind of report taken under the application's
// token, whoever files it and with no session at all, named by the reporter's e-mail and
// installation; bad or unauthenticated reports refused; what an installation and the whole route
// keep bounded; and the service's own side (its list, the record, clearing) behind the back end's
// test secret.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "LocalBackend.h"
#include "StartedBackend.h"

namespace bug_reporter_route_test {
namespace {

using nlohmann::json;

// The token the bundled fixtures' application holds, as the walk starts the service with it.
constexpr const char* kApplicationToken = "local-bug-reporter";

// The reports route of the bundled back end, asked over real HTTP.
class BugReporterRouteTest : public LocalBackendTest::BundledBackendTest {
protected:
    void SetUp() override {
        BundledBackendTest::SetUp();
        service = std::make_unique<httplib::Client>(server->testClient());
    }
    static httplib::Headers application(const std::string& token = kApplicationToken) {
        return {{"X-Application-Token", token}};
    }
    // A report of that kind and comment from an installation, her e-mail naming her when given.
    static json report(const std::string& installation, const std::string& comment = "No abre",
                       const json& email = "ana@zadovov.test", const std::string& kind = "bug") {
        return {{"kind", kind}, {"mode", kind == "bug" ? 3 : 4}, {"email", email.is_string() ? email : json("")},
                {"comment", comment}, {"fields", json::object()},
                {"reporter", {{"email", email}, {"installationId", installation}}}};
    }
    httplib::Result post(const httplib::Headers& headers, const std::string& body) {
        return client->Post("/bug-reporter/reports", headers, body, "application/json");
    }
    // What the service holds, as its own side lists it.
    json listed(const std::string& query = "") {
        auto list = service->Get("/bug-reporter/reports" + query);
        EXPECT_TRUE(list);
        if (!list) return json();
        EXPECT_EQ(list->status, 200);
        return json::parse(list->body)["reports"];
    }
    std::unique_ptr<httplib::Client> service;  // the service's own side, with the test secret
};

// A report filed from the sign-in screens has no session behind it, and one filed by a signed-in
// consultant is taken the same way: under the application's token, named by her e-mail and her
// installation, whatever session she holds.
TEST_F(BugReporterRouteTest, TakesEachKindUnderTheApplicationsTokenWithOrWithoutASession) {
    const json bug = report("install-A", "No abre", nullptr);
    auto first = post(application(), bug.dump());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 201);
    EXPECT_EQ(json::parse(first->body), (json{{"id", "report-1"}, {"kind", "bug"}}));
    auto withSession = application();
    withSession.emplace("Authorization", "Bearer " + server->issueAccessToken("1001"));
    auto second = post(withSession, report("install-A", "Un filtro", "ana@zadovov.test", "feedback").dump());
    ASSERT_TRUE(second);
    EXPECT_EQ(json::parse(second->body), (json{{"id", "report-2"}, {"kind", "feedback"}}));
    auto other = post(application(), report("install-B", "Otro", "vale@zadovov.test").dump());
    ASSERT_TRUE(other);
    EXPECT_EQ(json::parse(other->body)["id"], "report-3");

    const auto reports = listed();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], (json{{"id", "report-1"}, {"kind", "bug"}, {"mode", 3}, {"email", ""}, {"comment", "No abre"},
                                {"fields", json::object()}, {"reporter", {{"email", nullptr}, {"installationId", "install-A"}}},
                                {"application", "Zadovov"}}));
    EXPECT_EQ(reports[1]["kind"], "feedback");
    EXPECT_EQ(reports[1]["reporter"], (json{{"email", "ana@zadovov.test"}, {"installationId", "install-A"}}));
    const auto hers = listed("?installationId=install-B");
    ASSERT_EQ(hers.size(), 1u);
    EXPECT_EQ(hers[0]["reporter"]["email"], "vale@zadovov.test");
}

// Only the application's own token files a report: none, another, a session token of ours or
// the back end's test secret is refused, and nothing is kept.
TEST_F(BugReporterRouteTest, WithoutTheApplicationsTokenNothingIsFiled) {
    const std::string body = report("install-A").dump();
    struct Case { const char* name; httplib::Headers headers; };
    const Case cases[] = {{"no token", {}},
                          {"another token", application("local-bug-reporter-2")},
                          {"an empty token", application("")},
                          {"her session", {{"Authorization", "Bearer " + server->issueAccessToken("1001")}}},
                          {"her session as the token", application(server->issueAccessToken("1001"))},
                          {"the test secret", application(server->testSecret())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto filed = post(c.headers, body);
        ASSERT_TRUE(filed);
        EXPECT_EQ(filed->status, 401);
        EXPECT_TRUE(json::parse(filed->body).contains("message"));
    }
    EXPECT_TRUE(listed().empty());
}

// The service's list is its own: the application, a consultant's session or anyone else asking
// without the back end's secret gets nothing of it.
TEST_F(BugReporterRouteTest, TheListIsTheServicesOwnSide) {
    ASSERT_EQ(post(application(), report("install-A").dump())->status, 201);
    struct Case { const char* name; httplib::Headers headers; };
    const Case cases[] = {{"anyone", {}},
                          {"the application", application()},
                          {"a consultant", {{"Authorization", "Bearer " + server->issueAccessToken("1001")}}},
                          {"a made-up secret", {{std::string(LocalBackend::kTestSecretHeader), "x"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string path : {"/bug-reporter/reports", "/bug-reporter/test/received"}) {
            auto list = client->Get(path, c.headers);
            ASSERT_TRUE(list);
            EXPECT_EQ(list->status, 403) << path;
            EXPECT_EQ(list->body.find("No abre"), std::string::npos) << path;
        }
        auto cleared = client->Delete("/bug-reporter/test/received", c.headers);
        ASSERT_TRUE(cleared);
        EXPECT_EQ(cleared->status, 403);
    }
    EXPECT_EQ(listed().size(), 1u);
}

TEST_F(BugReporterRouteTest, RefusesReportsWithoutAKindACommentOrAnInstallation) {
    struct Case { const char* name; std::string body; };
    json noReporter = report("x");
    noReporter.erase("reporter");
    json blankInstallation = report("");
    json longInstallation = report(std::string(129, 'a'));
    json installationNotText = report("x");
    installationNotText["reporter"]["installationId"] = 42;
    const Case cases[] = {{"not json", "{nope"},
                          {"a list", "[]"},
                          {"unknown kind", report("x", "x", nullptr, "crash").dump()},
                          {"no kind", json{{"comment", "x"}, {"reporter", {{"installationId", "x"}}}}.dump()},
                          {"blank comment", report("x", "  \n").dump()},
                          {"comment not text", json{{"kind", "feedback"}, {"comment", 3}, {"reporter", {{"installationId", "x"}}}}.dump()},
                          {"no reporter", noReporter.dump()},
                          {"no installation", blankInstallation.dump()},
                          {"an installation too long", longInstallation.dump()},
                          {"an installation not text", installationNotText.dump()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = post(application(), c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        EXPECT_TRUE(json::parse(res->body).contains("message"));
    }
    EXPECT_TRUE(listed().empty());
    const auto received = json::parse(service->Get("/bug-reporter/test/received")->body)["received"];
    EXPECT_EQ(received.size(), std::size(cases));
    // The record shows the token was sent, never what it was.
    EXPECT_EQ(received[0]["headers"]["X-Application-Token"], "<redacted>");
    EXPECT_EQ(service->Get("/bug-reporter/test/received")->body.find(kApplicationToken), std::string::npos);
}

// Large reports are bounded: one past a megabyte is refused whole, and what one installation keeps
// is bounded in count and in bytes, with a clear answer past either, while another installation
// still files; the recorder keeps only the start of a large body. Clearing the recorded requests
// forgets the reports too.
TEST_F(BugReporterRouteTest, WhatAnInstallationKeepsIsBoundedAndClearedWithTheRecordedRequests) {
    const auto sized = [](const std::string& installation, std::size_t commentBytes) {
        return report(installation, std::string(commentBytes, 'x')).dump();
    };
    auto tooLarge = post(application(), sized("install-A", 2u << 20));
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
    EXPECT_TRUE(json::parse(tooLarge->body).contains("message"));
    EXPECT_TRUE(listed().empty());

    // Eight reports of almost a megabyte fill what one installation may keep; the ninth is refused.
    for (int i = 0; i < 8; ++i) {
        auto res = post(application(), sized("install-A", (1u << 20) - 4096));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 201) << "report " << i;
    }
    auto past = post(application(), sized("install-A", (1u << 20) - 4096));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->status, 429);
    EXPECT_TRUE(json::parse(past->body).contains("message"));
    EXPECT_EQ(listed("?installationId=install-A").size(), 8u);
    const auto received = json::parse(service->Get("/bug-reporter/test/received")->body)["received"];
    ASSERT_FALSE(received.empty());
    EXPECT_LE(received[1]["body"].get<std::string>().size(), 64u * 1024);
    EXPECT_GT(received[1]["bodyBytes"].get<std::size_t>(), 64u * 1024);

    // Small ones are bounded in count, per installation.
    int taken = 0;
    for (int i = 0; i < 60; ++i) {
        auto res = post(application(), sized("install-B", 10));
        ASSERT_TRUE(res);
        if (res->status == 201) ++taken;
        else EXPECT_EQ(res->status, 429);
    }
    EXPECT_EQ(taken, 50);
    auto another = post(application(), sized("install-C", 10));
    ASSERT_TRUE(another);
    EXPECT_EQ(another->status, 201);

    // The ids go on after a clear: 8 of install-A, 50 of install-B and install-C's were given.
    ASSERT_EQ(service->Delete("/bug-reporter/test/received")->status, 200);
    EXPECT_TRUE(listed().empty());
    auto again = post(application(), sized("install-A", 10));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 201);
    EXPECT_EQ(json::parse(again->body)["id"], "report-60");
}

// Installations made up one after another cannot close the service to anyone: every caller is on
// the loopback and names its installation itself, so past what the route keeps in all (2000
// reports, 64 MB) the oldest reports go and a new reporter is still taken. No id is given twice.
TEST_F(BugReporterRouteTest, MadeUpInstallationsNeverCloseTheServiceToANewReporter) {
    struct Case {
        const char* name;
        int reports;
        std::size_t commentBytes;
        int perInstallation;  // within what one installation keeps
        std::size_t kept;     // what the route keeps of them with the new reporter's
        bool large;           // their whole list is long to read: one installation's is read
    };
    const Case floods[] = {{"small reports past the count", 2010, 10, 49, 2000, false},
                           {"large reports past the bytes", 70, (std::size_t{1} << 20) - 4096, 8, 64, true}};
    std::size_t filedBefore = 0;  // the ids go on from one flood to the next, a clear between them
    for (const auto& c : floods) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(service->Delete("/bug-reporter/test/received")->status, 200);
        const std::string comment(c.commentBytes, 'x');
        // Sent by a few clients at once, as a flood comes (the large ones by one, in order).
        const int kClients = c.large ? 1 : 4;
        std::vector<int> statuses(static_cast<std::size_t>(c.reports), 0);
        std::vector<std::thread> clients;
        for (int t = 0; t < kClients; ++t) {
            clients.emplace_back([&, t] {
                httplib::Client flood("127.0.0.1", server->port());
                flood.set_read_timeout(LocalBackendTest::kAnswerPatienceSeconds, 0);
                for (int i = t; i < c.reports; i += kClients) {
                    const auto body = report("made-up-" + std::to_string(i / c.perInstallation), comment).dump();
                    auto res = flood.Post("/bug-reporter/reports", application(), body, "application/json");
                    statuses[static_cast<std::size_t>(i)] = res ? res->status : -1;
                }
            });
        }
        for (auto& client : clients) client.join();
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), c.reports);
        auto fresh = post(application(), report("yet-another", comment, "vale@zadovov.test").dump());
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->status, 201) << fresh->body;
        EXPECT_EQ(json::parse(fresh->body)["id"], "report-" + std::to_string(filedBefore + c.reports + 1));

        // The newest are kept, the new reporter's last (of the first installation, filed first,
        // only those filed after the oldest went).
        const std::size_t firstKept = static_cast<std::size_t>(c.reports) + 2 - c.kept;
        const std::size_t base = filedBefore;
        filedBefore += static_cast<std::size_t>(c.reports) + 1;
        const auto hers = listed("?installationId=yet-another");
        ASSERT_EQ(hers.size(), 1u);
        EXPECT_EQ(hers[0]["reporter"]["email"], "vale@zadovov.test");
        if (c.large) {
            const auto first = listed("?installationId=made-up-0");
            ASSERT_EQ(first.size(), static_cast<std::size_t>(c.perInstallation) - (firstKept - 1));
            EXPECT_EQ(first[0]["id"], "report-" + std::to_string(base + firstKept));
            continue;
        }
        const auto reports = listed();
        ASSERT_EQ(reports.size(), c.kept);
        for (std::size_t i = 0; i < reports.size(); ++i)
            ASSERT_EQ(reports[i]["id"], "report-" + std::to_string(base + firstKept + i)) << i;
    }
}

// What a report holds is counted as the memory it is kept in, not as the bytes of its body: fields
// of a few hundred kilobytes of empty maps, within the bound on a body, are refused as too large
// to keep, and nothing is kept of them.
TEST_F(BugReporterRouteTest, AReportIsBoundedByWhatItHoldsOnceKept) {
    json report = BugReporterRouteTest::report("install-maps");
    json maps = json::array();
    for (int i = 0; i < 100000; ++i) maps.push_back(json::object());
    report["fields"] = {{"steps", maps}};
    const std::string body = report.dump();
    ASSERT_LT(body.size(), std::size_t{1} << 20);
    auto res = post(application(), body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_TRUE(listed().empty());
}

// The reports are kept without the credentials they carry, as the recorder keeps its requests: a
// password among the fields, a token in the comment, a session the back end issued anywhere.
TEST_F(BugReporterRouteTest, TheReportsAreKeptWithoutTheCredentialsTheyCarry) {
    const std::string issued = server->issueAccessToken("1001");
    json filed = report("install-A", "No puedo entrar con Bearer 9d1f0123456789abcdefcredential desde ayer");
    filed["fields"] = {{"password", "Demo2024!-9d1f"}, {"pin", "4411"}, {"session", issued}, {"screen", "Login"}};
    auto res = post(application(), filed.dump());
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 201);
    auto list = service->Get("/bug-reporter/reports");
    ASSERT_TRUE(list);
    for (const std::string& secret : std::vector<std::string>{"Demo2024!-9d1f", "4411", issued, "9d1f0123456789abcdefcredential"})
        EXPECT_EQ(list->body.find(secret), std::string::npos) << secret;
    const auto kept = listed()[0];
    EXPECT_EQ(kept["fields"]["password"], "<redacted>");
    EXPECT_EQ(kept["fields"]["screen"], "Login");
    EXPECT_NE(kept["comment"].get<std::string>().find("desde ayer"), std::string::npos);
}

}  // namespace
}  // namespace bug_reporter_route_test
