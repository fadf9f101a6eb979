// BugReporterRouteTest.cpp — the bug-reporting service's reports route over real HTTP: each kind
// taken under the session that files it and listed to her alone, bad or unsigned reports refused,
// what a consultant may keep bounded, and the reports forgotten with the recorded requests.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

#include "LocalBackend.h"
#include "StartedBackend.h"

namespace bug_reporter_route_test {
namespace {

using nlohmann::json;

// The reports route of the bundled back end, asked over real HTTP.
class BugReporterRouteTest : public LocalBackendTest::BundledBackendTest {
protected:
    httplib::Headers as(const std::string& consultant) {
        return {{"Authorization", "Bearer " + server->issueAccessToken(consultant)}};
    }
    httplib::Result post(const httplib::Headers& headers, const std::string& body) {
        return client->Post("/bug-reporter/reports", headers, body, "application/json");
    }
    json listed(const httplib::Headers& headers) {
        auto list = client->Get("/bug-reporter/reports", headers);
        EXPECT_TRUE(list);
        if (!list) return json();
        EXPECT_EQ(list->status, 200);
        return json::parse(list->body)["reports"];
    }
};

TEST_F(BugReporterRouteTest, TakesEachKindUnderHerSessionAndListsHersAlone) {
    const auto ana = as("1001");
    const json bug{{"kind", "bug"}, {"mode", 3}, {"email", "ana@zadovov.test"}, {"comment", "No abre"}, {"fields", {{"Cuenta", "1001"}}}};
    const json idea{{"kind", "feedback"}, {"mode", 4}, {"email", ""}, {"comment", "Un filtro"}, {"fields", json::object()}};
    auto first = post(ana, bug.dump());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 201);
    EXPECT_EQ(json::parse(first->body), (json{{"id", "report-1"}, {"kind", "bug"}}));
    auto second = post(ana, idea.dump());
    ASSERT_TRUE(second);
    EXPECT_EQ(json::parse(second->body), (json{{"id", "report-2"}, {"kind", "feedback"}}));
    // Another consultant's report is hers: it counts and lists apart.
    const auto valentina = as("9009");
    auto hers = post(valentina, json{{"kind", "bug"}, {"mode", 3}, {"email", "vale@zadovov.test"}, {"comment", "Otro"}}.dump());
    ASSERT_TRUE(hers);
    EXPECT_EQ(json::parse(hers->body)["id"], "report-1");

    const auto reports = listed(ana);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (json{{"id", "report-1"}, {"kind", "bug"}, {"mode", 3}, {"email", "ana@zadovov.test"},
                                {"comment", "No abre"}, {"fields", {{"Cuenta", "1001"}}}}));
    EXPECT_EQ(reports[1]["kind"], "feedback");
    EXPECT_EQ(reports[1]["mode"], 4);
    EXPECT_EQ(reports[1]["comment"], "Un filtro");
    const auto others = listed(valentina);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0]["email"], "vale@zadovov.test");
}

// A report is filed and listed only under a session this side issued: none, a made-up one in the
// issued tokens' shape, or any other text is refused, and nothing is kept or shown.
TEST_F(BugReporterRouteTest, WithoutASessionNothingIsFiledOrListed) {
    const std::string report = json{{"kind", "bug"}, {"comment", "x"}}.dump();
    struct Case { const char* name; httplib::Headers headers; };
    const Case cases[] = {{"no token", {}},
                          {"made up", {{"Authorization", "Bearer access-1001-999999"}}},
                          {"not a bearer", {{"Authorization", "Basic YTpi"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto filed = post(c.headers, report);
        ASSERT_TRUE(filed);
        EXPECT_EQ(filed->status, 401);
        EXPECT_TRUE(json::parse(filed->body).contains("message"));
        auto list = client->Get("/bug-reporter/reports", c.headers);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->status, 401);
        EXPECT_FALSE(json::parse(list->body).contains("reports"));
    }
    EXPECT_TRUE(listed(as("1001")).empty());
}

TEST_F(BugReporterRouteTest, RefusesReportsWithoutAKindOrAComment) {
    struct Case { const char* name; std::string body; };
    const Case cases[] = {{"not json", "{nope"},
                          {"a list", "[]"},
                          {"unknown kind", json{{"kind", "crash"}, {"comment", "x"}}.dump()},
                          {"no kind", json{{"comment", "x"}}.dump()},
                          {"blank comment", json{{"kind", "bug"}, {"comment", "  \n"}}.dump()},
                          {"comment not text", json{{"kind", "feedback"}, {"comment", 3}}.dump()}};
    const auto ana = as("1001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = post(ana, c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        EXPECT_TRUE(json::parse(res->body).contains("message"));
    }
    EXPECT_TRUE(listed(ana).empty());
    const auto received = json::parse(server->testClient().Get("/bug-reporter/test/received")->body)["received"];
    EXPECT_EQ(received.size(), std::size(cases));
}

// Large reports are bounded: one past a megabyte is refused whole, and what one consultant keeps
// is bounded in count and in bytes, with a clear answer past either; the recorder keeps only the
// start of a large body. Clearing the recorded requests forgets the reports too.
TEST_F(BugReporterRouteTest, WhatIsKeptIsBoundedAndClearedWithTheRecordedRequests) {
    const auto ana = as("1001");
    const auto report = [](std::size_t commentBytes) {
        return json{{"kind", "bug"}, {"mode", 3}, {"comment", std::string(commentBytes, 'x')}}.dump();
    };
    auto tooLarge = post(ana, report(2u << 20));
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
    EXPECT_TRUE(json::parse(tooLarge->body).contains("message"));
    EXPECT_TRUE(listed(ana).empty());

    // Eight reports of almost a megabyte fill what she may keep; the ninth is refused.
    for (int i = 0; i < 8; ++i) {
        auto res = post(ana, report((1u << 20) - 200));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 201) << "report " << i;
    }
    auto past = post(ana, report((1u << 20) - 200));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->status, 429);
    EXPECT_TRUE(json::parse(past->body).contains("message"));
    EXPECT_EQ(listed(ana).size(), 8u);
    const auto received = json::parse(server->testClient().Get("/bug-reporter/test/received")->body)["received"];
    ASSERT_FALSE(received.empty());
    EXPECT_LE(received[1]["body"].get<std::string>().size(), 64u * 1024);
    EXPECT_GT(received[1]["bodyBytes"].get<std::size_t>(), 64u * 1024);

    // Small ones are bounded in count.
    const auto camila = as("3003");
    int taken = 0;
    for (int i = 0; i < 60; ++i) {
        auto res = post(camila, report(10));
        ASSERT_TRUE(res);
        if (res->status == 201) ++taken;
        else EXPECT_EQ(res->status, 429);
    }
    EXPECT_EQ(taken, 50);

    ASSERT_TRUE(server->testClient().Delete("/bug-reporter/test/received"));
    EXPECT_TRUE(listed(ana).empty());
    EXPECT_TRUE(listed(camila).empty());
    auto again = post(ana, report(10));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 201);
    EXPECT_EQ(json::parse(again->body)["id"], "report-1");
}

}  // namespace
}  // namespace bug_reporter_route_test
