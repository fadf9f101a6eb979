// URLSessionFailureTest.cpp — what each transport failure becomes: TLS handshakes that fail,
// unresolvable hosts, broken and malformed replies, redirect loops, all over real sockets on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>

#include <sdk/testing/RawServer.h>
#include "SessionTestSupport.h"

namespace url_session_failure_test {

using nettest::mainSession;
using nettest::Outcome;
using sdk::test::RawServer;
using nettest::request;
using nettest::send;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

TEST(URLSessionFailures, EachTransportFailureHasItsErrorAndText) {
    sdk::NetworkReachability::setOverride(true);
    RawServer notTLS("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    RawServer garbage("this is not HTTP at all\r\n\r\n");
    RawServer badStatus("HTTP/1.1 99999 Nonsense\r\nContent-Length: 0\r\n\r\n");
    RawServer silent("");
    RawServer truncated("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part");
    RawServer reset("", RawServer::Ending::reset);
    RawServer resetInBody("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part", RawServer::Ending::reset);
    LocalServer loop;
    CannedResponse again = CannedResponse::empty(302);
    again.headers = {{"Location", "/loop"}};
    loop.route("GET", "/loop", again);
    CannedResponse away = CannedResponse::empty(302);
    away.headers = {{"Location", "ftp://127.0.0.1/file"}};
    loop.route("GET", "/away", away);

    struct Case {
        std::string name;
        std::string url;
        long code;
        std::string text;
    };
    const std::string lostText = "The network connection was lost.";
    const Case cases[] = {
        {"TLS handshake with a server that does not speak TLS", notTLS.url("https"), sdk::URLError::secureConnectionFailed,
         "An SSL error has occurred and a secure connection to the server cannot be made."},
        {"a host name no resolver can look up", "https://" + std::string(64, 'a') + ".invalid/x", sdk::URLError::cannotFindHost,
         "A server with the specified hostname could not be found."},
        {"a reply that is not HTTP", garbage.url("http"), sdk::URLError::badServerResponse, "The server returned a bad response."},
        {"a status line out of range", badStatus.url("http"), sdk::URLError::badServerResponse, "The server returned a bad response."},
        {"no reply at all", silent.url("http"), sdk::URLError::networkConnectionLost, lostText},
        {"a body cut short", truncated.url("http"), sdk::URLError::networkConnectionLost, lostText},
        {"a connection reset before any reply", reset.url("http"), sdk::URLError::networkConnectionLost, lostText},
        {"a connection reset in the body", resetInBody.url("http"), sdk::URLError::networkConnectionLost, lostText},
        {"a redirect loop", loop.url("/loop"), sdk::URLError::httpTooManyRedirects, "too many HTTP redirects"},
        {"a redirect to another scheme", loop.url("/away"), sdk::URLError::unsupportedURL, "unsupported URL"},
    };
    auto session = mainSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = send(*session, request(c.url));
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->domain, "NSURLErrorDomain");
        EXPECT_EQ(out.error->code, c.code) << (out.error->userInfo.count("NSDebugDescription") ? out.error->userInfo.at("NSDebugDescription") : "");
        EXPECT_EQ(out.error->localizedDescription, c.text);
        EXPECT_EQ(out.error->userInfo.at("NSErrorFailingURLStringKey"), c.url);
        EXPECT_FALSE(out.data);
        EXPECT_EQ(out.calls, 1);
    }

    // Without any usable route, a host that cannot be found means the machine is offline.
    sdk::NetworkReachability::setOverride(false);
    const Outcome offline = send(*session, request("https://" + std::string(64, 'b') + ".invalid/"));
    EXPECT_EQ(offline.errorCode(), sdk::URLError::notConnectedToInternet);
    EXPECT_EQ(offline.error->localizedDescription, "The Internet connection appears to be offline.");
    sdk::NetworkReachability::setOverride(std::nullopt);
}

// With ZV_NET_LOOPBACK_ONLY=1 (the walks against the local back end) only the loopback is
// reached: any other host fails as one that cannot be found, without being looked up.
TEST(URLSessionFailure, LoopbackOnlyRefusesEveryOtherHost) {
    LocalServer local;
    local.route("GET", "/here", CannedResponse::text("here"));
    ::setenv("ZV_NET_LOOPBACK_ONLY", "1", 1);
    auto session = mainSession();
    for (const std::string url : {"http://api.hml.zadovov.example/x", "https://127.0.0.2/x", "http://10.0.0.1/"}) {
        SCOPED_TRACE(url);
        const Outcome out = send(*session, request(url));
        EXPECT_EQ(out.errorCode(), sdk::URLError::cannotFindHost);
        EXPECT_EQ(out.calls, 1);
    }
    const Outcome here = send(*session, request(local.url("/here")));
    ::unsetenv("ZV_NET_LOOPBACK_ONLY");
    EXPECT_FALSE(here.error);
    ASSERT_TRUE(here.data);
    EXPECT_EQ(std::string(here.data->begin(), here.data->end()), "here");
}

}  // namespace url_session_failure_test
