// RequestBoundsTest.cpp — what no caller can do to the bundled back end over real HTTP: a JSON body
// nested deeper than any request needs is refused at the gate on every route, however it is sent
// (led by a byte-order mark, coded), and the server answers on; a coded body is decoded within the
// bound of a plain one; and made-up session tokens win a caller no more than its share of the
// workers.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <sdk/testing/Testing.h>

#include "CodedBodies.h"
#include "GatedServer.h"
#include "LocalBackend.h"
#include "RawConnection.h"
#include "StartedBackend.h"

namespace request_bounds_test {
namespace {

using nlohmann::json;
using RequestBoundsTest = LocalBackendTest::BundledBackendTest;

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

const std::string kByteOrderMark = "\xEF\xBB\xBF";

using LocalBackendTest::Coding;
using LocalBackendTest::coded;
using LocalBackendTest::nameOf;

using LocalBackendTest::statusLineOfRaw;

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

// A body nested a hundred thousand levels deep, led by a byte-order mark or blanks, or coded, is
// judged as the handlers would parse it: refused 400 on every route (a document's fields, an
// operation, a report, a deletion request, a fault sent with the test secret), and the health
// check answered after each.
TEST_F(RequestBoundsTest, ABodyNestedTooDeepIsRefusedHoweverItIsSent) {
    struct Route { const char* method; const char* path; std::string body; httplib::Headers headers; };
    const Route routes[] = {
        {"PUT", "/docdb/v1/documents/c/d", R"({"fields":)" + nested(100000) + "}", {}},
        {"POST", "/graphql", R"({"operationName":"GetOrders","variables":)" + nested(100000) + "}", {}},
        {"POST", "/bug-reporter/reports", R"({"kind":"bug","comment":"x","fields":)" + nested(100000) + "}", {}},
        {"POST", "/lgpd-data-flow/request", R"({"brand":)" + nested(100000) + "}", {}},
        {"POST", "/_control/faults", R"({"route":"/graphql","body":)" + nested(100000) + "}",
         {{std::string(LocalBackend::kTestSecretHeader), server->testSecret()}}},
    };
    struct Form { const char* name; std::string (*sent)(const std::string&); const char* coding; };
    const Form forms[] = {
        {"led by a byte-order mark", [](const std::string& body) { return kByteOrderMark + body; }, nullptr},
        {"a mark, then blanks", [](const std::string& body) { return kByteOrderMark + " \r\n\t" + body; }, nullptr},
        {"gzip-coded", [](const std::string& body) { return coded(body, Coding::gzip); }, "gzip"},
        {"gzip-coded after a mark", [](const std::string& body) { return coded(kByteOrderMark + body, Coding::gzip); }, "gzip"},
        {"deflate-coded", [](const std::string& body) { return coded(body, Coding::deflate); }, "deflate"},
        {"brotli-coded", [](const std::string& body) { return coded(body, Coding::br); }, "br"},
    };
    for (const auto& route : routes) {
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(route.path) + ", " + form.name);
            const std::string body = form.sent(route.body);
            httplib::Headers headers = route.headers;
            if (form.coding) headers.emplace("Content-Encoding", form.coding);
            auto res = std::string_view(route.method) == "PUT" ? client->Put(route.path, headers, body, "application/json")
                                                               : client->Post(route.path, headers, body, "application/json");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 400);
            const auto answer = json::parse(res->body, nullptr, false);
            ASSERT_TRUE(answer.is_object()) << res->body;
            EXPECT_NE(answer.value("message", "").find("levels deep"), std::string::npos) << res->body;
            auto health = client->Get("/health");
            ASSERT_TRUE(health);
            EXPECT_EQ(health->status, 200);
        }
    }
    // Within the bound, a document led by a mark, or coded, is written like any other.
    const std::string within = R"({"fields":{"note":{"stringValue":"in"}}})";
    auto marked = client->Put("/docdb/v1/documents/c/marked", kByteOrderMark + within, "application/json");
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->status, 200) << marked->body;
}

// A coded body reaches its route decoded: gzip, deflate (a zlib stream or a gzip one), brotli, a
// coding's name percent-escaped as the HTTP library reads header values, and a coding the server
// does not decode left as it was sent. Each document reads back as it was written.
TEST_F(RequestBoundsTest, ACodedBodyReachesItsRouteDecoded) {
    const std::string document = R"({"fields":{"note":{"stringValue":"coded"},"deep":{"arrayValue":{"values":[]}}}})";
    struct Case { const char* name; const char* coding; std::string body; };
    const Case cases[] = {
        {"gzip", "gzip", coded(document, Coding::gzip)},
        {"deflate", "deflate", coded(document, Coding::deflate)},
        {"deflate as gzip", "deflate", coded(document, Coding::gzip)},
        {"brotli", "br", coded(document, Coding::br)},
        {"escaped", "%67zip", coded(document, Coding::gzip)},
        {"not decoded", "zstd", document},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/docdb/v1/documents/c/coded" + std::to_string(n++);
        auto res = client->Put(path, {{"Content-Encoding", c.coding}}, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
        auto read = client->Get(path);
        ASSERT_TRUE(read);
        const auto answer = json::parse(read->body, nullptr, false);
        ASSERT_TRUE(answer.is_object()) << read->body;
        EXPECT_EQ(answer["fields"], json::parse(document)["fields"]);
    }
    // A coded stream of nothing is an empty body, which the route refuses as one.
    auto empty = client->Put("/docdb/v1/documents/c/empty", {{"Content-Encoding", "gzip"}}, coded("", Coding::gzip), "application/json");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 400);
    EXPECT_NE(empty->body.find("not a JSON object"), std::string::npos) << empty->body;
}

// A coded body is decoded within the bound of a plain one: one that decodes to more is answered
// 413 as soon as it passes it, whether a route takes its path or none does, before the rest of
// it is sent; one that is not what its coding says, or stops before its coded stream does, 400.
TEST_F(RequestBoundsTest, ACodedBodyIsDecodedWithinTheBoundOfAPlainOne) {
    const std::string past(LocalBackend::kMaxRequestBodyBytes + 1, ' ');
    const std::string at = std::string(LocalBackend::kMaxRequestBodyBytes - 2, ' ') + "{}";
    for (const Coding coding : {Coding::gzip, Coding::deflate, Coding::br}) {
        SCOPED_TRACE(nameOf(coding));
        const std::string body = coded(past, coding);
        ASSERT_LT(body.size(), std::size_t{1} << 20);
        for (const char* path : {"/graphql", "/no-route-takes-this"}) {
            SCOPED_TRACE(path);
            auto res = client->Post(path, {{"Content-Encoding", nameOf(coding)}}, body, "application/json");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 413);
            const auto answer = json::parse(res->body, nullptr, false);
            ASSERT_TRUE(answer.is_object()) << res->body;
            EXPECT_EQ(answer.value("error", ""), "Payload Too Large");
        }
        // Decoded to the limit exactly, it is a body like any other.
        auto whole = client->Post("/_control/faults",
                                  {{"Content-Encoding", nameOf(coding)}, {std::string(LocalBackend::kTestSecretHeader), server->testSecret()}},
                                  coded(at, coding), "application/json");
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->status, 400);
        EXPECT_EQ(whole->body.find("Payload Too Large"), std::string::npos) << whole->body;
        auto health = client->Get("/health");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200);
    }
    // The refusal comes once the decoded body passes the bound, the rest of the announced body
    // still unsent.
    const std::string passing = coded(past, Coding::gzip);
    const std::string head = "POST /graphql HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                             "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(passing.size() + 100000) + "\r\n\r\n";
    EXPECT_EQ(statusLineOfRaw(server->port(), head + passing), "HTTP/1.1 413 Payload Too Large");

    const std::string operation = R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }"})";
    const std::string gzipped = coded(operation, Coding::gzip);
    struct Case { const char* name; const char* coding; std::string body; };
    const Case malformed[] = {
        {"not gzip", "gzip", operation},
        {"not brotli", "br", operation},
        {"raw deflate", "deflate", coded(operation, Coding::gzip).substr(10)},
        {"cut short", "gzip", gzipped.substr(0, gzipped.size() - 6)},
        {"bytes after its end", "gzip", gzipped + "trailing"},
    };
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.name);
        auto res = client->Post("/graphql", {{"Content-Encoding", c.coding}}, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        EXPECT_NE(res->body.find("Content-Encoding"), std::string::npos) << res->body;
    }
}

// Clients sending coded bodies that decode past the bound, again and again, keep no one else
// waiting on them: while they send, each health check is answered, and each of theirs is refused,
// 413 (or 503, while what they hold at once passes what the server holds in all).
TEST_F(RequestBoundsTest, TheHealthCheckIsAnsweredWhileClientsSendCodedBombs) {
    const std::string bomb = coded(std::string(LocalBackend::kMaxRequestBodyBytes + 1, '\0'), Coding::br);
    ASSERT_LT(bomb.size(), std::size_t{64} << 10);
    constexpr int kClients = 4;
    std::atomic<bool> sending{true};
    std::atomic<int> sent{0}, refused{0};
    std::vector<std::thread> clients;
    const int port = server->port();
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(LocalBackendTest::kAnswerPatienceSeconds, 0);
            while (sending.load()) {
                auto res = c.Post("/graphql", {{"Content-Encoding", "br"}}, bomb, "application/json");
                ++sent;
                if (res && (res->status == 413 || res->status == 503)) ++refused;
            }
        });
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return sent.load() >= kClients; }, LocalBackendTest::kAnswerPatienceSeconds));
    for (int i = 0; i < 20; ++i) {
        auto health = client->Get("/health");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200);
    }
    sending.store(false);
    for (auto& t : clients) t.join();
    EXPECT_EQ(refused.load(), sent.load());
}

// One caller sending many slow requests under nine different Authorization values, eight of them
// made up, holds no more workers than one client may: another route is answered while they are
// held, and a consultant of her own session reaches the slow route too.
TEST_F(RequestBoundsTest, MadeUpTokensWinACallerNoMoreThanItsShareOfTheWorkers) {
    const std::string route = "/cards-service/cards";
    auto control = server->testClient();
    auto fault = control.Post("/_control/faults", json{{"route", route}, {"delay", 4}, {"times", -1}}.dump(), "application/json");
    ASSERT_TRUE(fault);
    ASSERT_EQ(fault->status, 200);
    const auto met = [&]() -> int {
        auto listed = control.Get("/_control/faults");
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
    control.Delete("/_control/faults");
}

}  // namespace
}  // namespace request_bounds_test
