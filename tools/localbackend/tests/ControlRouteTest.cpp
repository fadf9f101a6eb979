// ControlRouteTest.cpp — the control routes of tests and journeys over real HTTP: only whoever
// started the back end (its test secret) asks for faults, takes them back, resets or ends it; any
// other caller of the machine, a web page's form among them, is refused 403 as soon as its head has
// come, its body unread, and nothing is done.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "Faults.h"
#include "LocalBackend.h"
#include "RawConnection.h"
#include "StartedBackend.h"

namespace control_route_test {
namespace {

using nlohmann::json;
using ControlRouteTest = LocalBackendTest::BundledBackendTest;

using LocalBackendTest::statusLineOfRaw;

// A fault, a reset or the end of the back end asked without the secret (none, another, the
// secret cut short or in another header, a web page's form) is refused: the health check still
// answers, the back end still runs, and the fault its starter asked for still waits.
TEST_F(ControlRouteTest, WithoutTheTestSecretNothingIsControlled) {
    auto control = server->testClient();
    const json kept = {{"route", "/cards-service/cards"}, {"status", 502}, {"times", -1}};
    ASSERT_EQ(control.Post("/_control/faults", kept.dump(), "application/json")->status, 200);

    const std::string secretHeader(LocalBackend::kTestSecretHeader);
    struct Caller {
        const char* name;
        httplib::Headers headers;
    };
    const Caller callers[] = {
        {"no secret", {}},
        {"another secret", {{secretHeader, "0123456789abcdef0123456789abcdef"}}},
        {"the secret cut short", {{secretHeader, server->testSecret().substr(1)}}},
        {"the secret in the Authorization header", {{"Authorization", "Bearer " + server->testSecret()}}},
        {"a web page's form", {{"Origin", "http://pagina.example"}}},
    };
    const std::string health503 = json{{"route", "/health"}, {"status", 503}, {"times", -1}}.dump();
    struct Control {
        const char* method;
        const char* path;
        std::string body;
        const char* contentType;
    };
    const Control controls[] = {
        {"POST", "/_control/faults", health503, "application/json"},
        {"POST", "/_control/faults", health503, "text/plain"},  // what a page sends without asking first
        {"GET", "/_control/faults", "", nullptr},
        {"DELETE", "/_control/faults", "", nullptr},
        {"POST", "/_control/reset", "", "application/x-www-form-urlencoded"},
        {"POST", "/_control/abort", "", "text/plain"},
        {"POST", "/%5Fcontrol/abort", "", "text/plain"},  // the path as the routes read it, escaped
        {"GET", "/_control/nothing", "", nullptr},
    };
    for (const auto& caller : callers) {
        for (const auto& c : controls) {
            SCOPED_TRACE(std::string(caller.name) + ": " + c.method + " " + c.path + " " + (c.contentType ? c.contentType : ""));
            httplib::Result res = std::string_view(c.method) == "GET"      ? client->Get(c.path, caller.headers)
                                  : std::string_view(c.method) == "DELETE" ? client->Delete(c.path, caller.headers)
                                                                           : client->Post(c.path, caller.headers, c.body, c.contentType);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 403);
            EXPECT_EQ(json::parse(res->body, nullptr, false).value("message", ""), LocalBackend::kTestSecretRefusal) << res->body;
            EXPECT_EQ(res->body.find("faults"), std::string::npos);
        }
    }
    auto health = client->Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_TRUE(server->isRunning());
    auto listed = control.Get("/_control/faults");
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->status, 200);
    const auto faults = json::parse(listed->body)["faults"];
    ASSERT_EQ(faults.size(), 1u) << listed->body;
    EXPECT_EQ(faults[0]["route"], "/cards-service/cards");
    EXPECT_EQ(control.Delete("/_control/faults")->status, 200);
}

// The refusal comes as soon as the head has come: the body a refused caller announces is never
// waited for, nor read.
TEST_F(ControlRouteTest, ARefusedControlIsAnsweredBeforeItsBody) {
    const std::string head = "POST /_control/faults HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                             "Content-Length: 10485760\r\n\r\n{\"route\":";
    EXPECT_EQ(statusLineOfRaw(server->port(), head), "HTTP/1.1 403 Forbidden");
    EXPECT_TRUE(server->isRunning());
}

// Faults wait for a bounded number of routes: past it a fault of a new route is refused with a
// message, while one of a route that waits already replaces it.
TEST_F(ControlRouteTest, FaultsWaitForABoundedNumberOfRoutes) {
    auto control = server->testClient();
    const auto ask = [&](const std::string& route, int status) {
        auto res = control.Post("/_control/faults", json{{"route", route}, {"status", status}}.dump(), "application/json");
        return res ? res->status : -1;
    };
    for (std::size_t i = 0; i < LocalBackend::Faults::kMaxRoutes; ++i) ASSERT_EQ(ask("/route/" + std::to_string(i), 500), 200) << i;
    auto past = control.Post("/_control/faults", json{{"route", "/one-more"}, {"status", 500}}.dump(), "application/json");
    ASSERT_TRUE(past);
    EXPECT_EQ(past->status, 400);
    EXPECT_TRUE(json::parse(past->body).contains("message"));
    EXPECT_EQ(ask("/route/0", 503), 200);
    const auto faults = json::parse(control.Get("/_control/faults")->body)["faults"];
    EXPECT_EQ(faults.size(), LocalBackend::Faults::kMaxRoutes);
    EXPECT_EQ(faults.back(), (json{{"route", "/route/0"}, {"status", 503}, {"times", 1}, {"met", 0}}));
    EXPECT_EQ(control.Delete("/_control/faults")->status, 200);
}

}  // namespace
}  // namespace control_route_test
