// BugReporterRouteTest.cpp — the bug-reporting service's reports route over real HTTP: each kind
// taken and listed, bad reports refused, every request recorded.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "LocalBackend.h"
#include "StartedBackend.h"

namespace bug_reporter_route_test {
namespace {

using nlohmann::json;

// The reports route of the bundled back end, asked over real HTTP.
using BugReporterRouteTest = LocalBackendTest::BundledBackendTest;

TEST_F(BugReporterRouteTest, TakesEachKindAndListsItWithItsModeAndFields) {
    const json bug{{"kind", "bug"}, {"mode", 3}, {"email", "ana@zadovov.test"}, {"comment", "No abre"}, {"fields", {{"Cuenta", "1001"}}}};
    const json idea{{"kind", "feedback"}, {"mode", 4}, {"email", ""}, {"comment", "Un filtro"}, {"fields", json::object()}};
    auto first = client->Post("/bug-reporter/reports", bug.dump(), "application/json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 201);
    EXPECT_EQ(json::parse(first->body), (json{{"id", "report-1"}, {"kind", "bug"}}));
    auto second = client->Post("/bug-reporter/reports", idea.dump(), "application/json");
    ASSERT_TRUE(second);
    EXPECT_EQ(json::parse(second->body), (json{{"id", "report-2"}, {"kind", "feedback"}}));

    auto list = client->Get("/bug-reporter/reports");
    ASSERT_TRUE(list);
    const auto reports = json::parse(list->body)["reports"];
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["kind"], "bug");
    EXPECT_EQ(reports[0]["mode"], 3);
    EXPECT_EQ(reports[0]["fields"], (json{{"Cuenta", "1001"}}));
    EXPECT_EQ(reports[1]["kind"], "feedback");
    EXPECT_EQ(reports[1]["mode"], 4);
    EXPECT_EQ(reports[1]["comment"], "Un filtro");
}

TEST_F(BugReporterRouteTest, RefusesReportsWithoutAKindOrAComment) {
    struct Case { const char* name; std::string body; };
    const Case cases[] = {{"not json", "{nope"},
                          {"a list", "[]"},
                          {"unknown kind", json{{"kind", "crash"}, {"comment", "x"}}.dump()},
                          {"no kind", json{{"comment", "x"}}.dump()},
                          {"blank comment", json{{"kind", "bug"}, {"comment", "  \n"}}.dump()},
                          {"comment not text", json{{"kind", "feedback"}, {"comment", 3}}.dump()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = client->Post("/bug-reporter/reports", c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        EXPECT_TRUE(json::parse(res->body).contains("message"));
    }
    EXPECT_TRUE(json::parse(client->Get("/bug-reporter/reports")->body)["reports"].empty());
    const auto received = json::parse(client->Get("/bug-reporter/test/received")->body)["received"];
    EXPECT_EQ(received.size(), std::size(cases));
}

}  // namespace
}  // namespace bug_reporter_route_test
