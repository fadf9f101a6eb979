// URLSessionMethodTest.cpp — how a request's method string goes out on the wire.
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include "SessionTestSupport.h"

namespace url_session_method_test {

using sdk::test::CannedResponse;
using sdk::test::LocalServer;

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

}  // namespace url_session_method_test
