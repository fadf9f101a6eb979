// RequestBoundsTest.cpp — what no caller can do to the bundled back end over real HTTP: a JSON body
// nested deeper than any request needs is refused at the gate on every route, and the server
// answers on; and made-up session tokens win a caller no more than its share of the workers.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <sdk/testing/Testing.h>

#include "GatedServer.h"
#include "LocalBackend.h"
#include "StartedBackend.h"

namespace request_bounds_test {
namespace {

using nlohmann::json;
using RequestBoundsTest = LocalBackendTest::BundledBackendTest;

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A hundred thousand levels under a report's fields or an operation's variables: each refused 400
// with a message, whoever sends it, and the health check and a plain request answered after.
TEST_F(RequestBoundsTest, ABodyNestedTooDeepIsRefusedAndTheServerAnswersOn) {
    struct Case { const char* name; const char* path; std::string body; };
    const Case cases[] = {
        {"a report's fields", "/bug-reporter/reports", R"({"kind":"bug","comment":"x","fields":)" + nested(100000) + "}"},
        {"an operation's variables", "/graphql",
         R"({"operationName":"UserLogin","query":"mutation UserLogin { login }","variables":)" + nested(100000) + "}"},
        {"a whole body", "/graphql", nested(100000)},
        {"one level past the bound", "/graphql",
         R"({"operationName":"GetOrders","variables":{"a":)" + nested(LocalBackend::kMaxRequestJSONDepth) + "}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = client->Post(c.path, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        const auto answer = json::parse(res->body, nullptr, false);
        ASSERT_TRUE(answer.is_object());
        EXPECT_TRUE(answer.contains("message"));
        auto health = client->Get("/health");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200);
    }
    // Nesting within the bound, and brackets inside a text, are a request like any other.
    const json within = {{"operationName", "GetOrders"},
                         {"query", "query GetOrders { orders { id } }"},
                         {"variables", {{"note", std::string(1000, '[')}, {"a", json::parse(nested(200))}}}};
    auto res = client->Post("/graphql", within.dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.find("levels deep"), std::string::npos);
    auto report = client->Post("/bug-reporter/reports", {{"X-Application-Token", "local-bug-reporter"}},
                               R"({"kind":"bug","comment":"x","reporter":{"installationId":"i-1"},"fields":)" + nested(200) + "}",
                               "application/json");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, 201);
}

// One caller sending many slow requests under nine different Authorization values, eight of them
// made up, holds no more workers than one client may: another route is answered while they are
// held, and a consultant of her own session reaches the slow route too.
TEST_F(RequestBoundsTest, MadeUpTokensWinACallerNoMoreThanItsShareOfTheWorkers) {
    const std::string route = "/cards-service/cards";
    auto fault = client->Post("/_control/faults", json{{"route", route}, {"delay", 4}, {"times", -1}}.dump(), "application/json");
    ASSERT_TRUE(fault);
    ASSERT_EQ(fault->status, 200);
    const auto met = [&]() -> int {
        auto listed = client->Get("/_control/faults");
        if (!listed) return -1;
        const auto faults = json::parse(listed->body, nullptr, false);
        if (!faults.is_object() || !faults.contains("faults")) return -1;
        for (const auto& f : faults["faults"])
            if (f.value("route", "") == route) return f.value("met", 0);
        return -1;
    };
    std::vector<std::string> tokens{"Bearer " + server->issueAccessToken("1001")};
    for (int i = 0; i < 8; ++i) tokens.push_back("Bearer access-made-up-" + std::to_string(i));
    const int port = server->port();
    std::atomic<int> slowAnswered{0};
    std::vector<std::thread> slow;
    for (std::size_t i = 0; i < LocalBackend::kRequestWorkerCount + 2; ++i) {
        // The real session's requests stand apart: its share is what it may hold of its own.
        const std::string token = tokens[1 + i % 8];
        slow.emplace_back([port, route, token, &slowAnswered] {
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(LocalBackendTest::kAnswerPatienceSeconds, 0);
            c.Get(route, {{"Authorization", token}});
            ++slowAnswered;
        });
    }
    const int share = static_cast<int>(LocalBackend::kMaxWorkersPerClientRoute);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return met() >= share; }, LocalBackendTest::kAnswerPatienceSeconds));
    auto other = client->Get("/bug-reporter/reports");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 403);
    EXPECT_EQ(met(), share);
    EXPECT_EQ(slowAnswered.load(), 0);
    std::thread own([port, route, token = tokens[0]] {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(LocalBackendTest::kAnswerPatienceSeconds, 0);
        c.Get(route, {{"Authorization", token}});
    });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return met() >= share + 1; }, LocalBackendTest::kAnswerPatienceSeconds));
    own.join();
    for (auto& t : slow) t.join();
    EXPECT_EQ(slowAnswered.load(), static_cast<int>(slow.size()));
    client->Delete("/_control/faults");
}

}  // namespace
}  // namespace request_bounds_test
