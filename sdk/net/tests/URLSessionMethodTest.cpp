// URLSessionMethodTest.cpp — how a request's method string goes out on the wire.
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include "SessionTestSupport.h"

namespace url_session_method_test {

using sdk::test::CannedResponse;
using sdk::test::LocalServer;

// Each spelling is handed over as given and checked against what the server recorded, so the
// upper-casing is judged on the wire: "Put" has to arrive as "PUT".
TEST(URLSession, StandardMethodsGoOutInUpperCase) {
    LocalServer server;
    server.setCatchAll(CannedResponse::json("{}"));
    struct Case { std::string given; std::string sent; bool body; };
    const Case cases[] = {
        {"post", "POST", true}, {"Put", "PUT", true}, {"patch", "PATCH", true},
        {"delete", "DELETE", false}, {"get", "GET", false}, {"options", "OPTIONS", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        auto request = nettest::request(server.url("/m"), c.given);
        if (c.body) request.setHTTPBody("{\"a\":1}");
        nettest::Collector collector;
        sdk::URLSession::shared().dataTask(request, collector.completion())->resume();
        // Waiting for the completion comes before reading lastRequest(), so the record read is
        // this case's request and not the previous one's.
        auto outcome = collector.wait();
        EXPECT_EQ(outcome.status(), 200);
        auto received = server.lastRequest();
        ASSERT_TRUE(received);
        EXPECT_EQ(received->method, c.sent);
        if (c.body) {
            EXPECT_EQ(received->body, "{\"a\":1}");
        }
    }
}

// A session's tasks run one after another on handles the session keeps: each one sends what
// its own request asks for, and nothing an earlier task set (method, body, header fields).
TEST(URLSession, EachTaskOfASessionSendsOnlyItsOwnRequest) {
    LocalServer server;
    server.setCatchAll(CannedResponse::json(R"({"ok":true})"));
    // One session serves the whole loop; a new one for each case would have no earlier task whose
    // settings could carry over.
    auto session = nettest::mainSession();
    struct Case {
        std::string method;
        std::string body;  // sent when not empty
        std::vector<std::pair<std::string, std::string>> fields;
    };
    // The order matters. The POST sets a body and three fields, which the HEAD after it must not
    // send; the GET after the HEAD must get its answer's body again; the PUT goes out with no body
    // although an earlier task had one.
    const Case cases[] = {
        {"POST", R"({"a":1})", {{"X-First-Only", "1"}, {"User-Agent", "custom/2"}, {"Content-Type", "application/json"}}},
        {"HEAD", "", {}},
        {"GET", "", {}},
        {"PUT", "", {{"Accept-Encoding", "identity"}}},
        {"GET", "", {}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(index) + " " + c.method);
        // The trace above reads index before it is raised here, so the trace "1 HEAD" belongs to
        // the path /t1.
        auto request = nettest::request(server.url("/t" + std::to_string(index++)), c.method);
        if (!c.body.empty()) request.setHTTPBody(c.body);
        for (const auto& [name, value] : c.fields) request.setValue(value, name);
        const auto outcome = nettest::send(*session, request);
        ASSERT_FALSE(outcome.error) << outcome.error->localizedDescription;
        EXPECT_EQ(outcome.status(), 200);
        // Only a HEAD answer comes without its body.
        EXPECT_EQ(outcome.body(), c.method == "HEAD" ? "" : R"({"ok":true})");

        const auto received = server.lastRequest();
        ASSERT_TRUE(received);
        EXPECT_EQ(received->method, c.method);
        EXPECT_EQ(received->body, c.body);
        // Looks only in this case's own fields. For a field the case does not name it gives
        // nullopt, which the comparisons below take as absent: an X-First-Only of "1" still
        // arriving with the HEAD would fail.
        auto expected = [&](std::string_view name) -> std::optional<std::string> {
            for (const auto& [n, v] : c.fields) {
                if (n == name) return v;
            }
            return std::nullopt;
        };
        EXPECT_EQ(received->header("X-First-Only"), expected("X-First-Only"));
        // Without a value of its own a request carries the default agent, so "custom/2" may show
        // up in the first case only.
        EXPECT_EQ(received->header("User-Agent"), expected("User-Agent").value_or("sdk-net/1.0"));
        EXPECT_EQ(received->header("Content-Type"), expected("Content-Type"));
        if (auto encoding = expected("Accept-Encoding")) {
            EXPECT_EQ(received->header("Accept-Encoding"), encoding);
        } else {
            EXPECT_TRUE(received->hasHeader("Accept-Encoding"));  // compressed answers asked for
        }
        // Requests with a body are held to this too: none asks the server for a go-ahead before
        // sending it.
        EXPECT_FALSE(received->hasHeader("Expect"));
    }
}

}  // namespace url_session_method_test
