// URLSessionFailureTest.cpp — what each transport failure becomes: TLS handshakes that fail,
// unresolvable hosts, broken and malformed replies, redirect loops, all over real sockets on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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

// An answer whose status line is not HTTP/1.0, HTTP/1.1 or HTTP/2 with a three-digit code, or
// whose fields begin with a folded line, is a bad answer: the transfer ends there and its
// connection goes. Each one follows a kept-alive answer on the same session (the server then
// closes its side), the road on which libcurl once read freed memory.
TEST(URLSessionFailures, OddStatusLinesAndFoldedFirstFieldsAreBadAnswers) {
    const std::string kept = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    struct Case {
        std::string name;
        std::string reply;
    };
    const Case cases[] = {
        {"a mixed-case name, version 0.1 and a code of four characters, then a folded line",
         std::string("HTtP/0.1 634 F\r:\n :x\r\n\r\n", 24)},
        {"a folded line right after a sound status line", "HTTP/1.1 200 OK\r\n :x\r\nContent-Length: 0\r\n\r\n"},
        {"a folded line right after the status line, tab-led", "HTTP/1.1 200 OK\r\n\tx\r\n\r\n"},
        {"a lower-case name", "http/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"version 0.9", "HTTP/0.9 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"version 1.2", "HTTP/1.2 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"no version", "HTTP 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"a two-digit code", "HTTP/1.1 20 OK\r\nContent-Length: 0\r\n\r\n"},
        {"a code that is not a number", "HTTP/1.1 2x0 OK\r\nContent-Length: 0\r\n\r\n"},
        {"no blank after the code", "HTTP/1.1 200OK\r\nContent-Length: 0\r\n\r\n"},
        {"a sound version, then a reason holding a carriage return, then a folded line", "HTTP/1.1 200 F\r:\n :x\r\n\r\n"},
        {"a blank before the status line", " HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"a field line without a colon", "HTTP/1.1 200 OK\r\nno colon here\r\nContent-Length: 0\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server(std::vector<std::string>{kept, c.reply}, RawServer::Ending::halfClose);
        auto session = mainSession();
        const Outcome first = send(*session, request(server.url("http", "/first")));
        ASSERT_FALSE(first.error);
        EXPECT_EQ(first.status(), 200);
        EXPECT_EQ(first.body(), "ok");
        const Outcome odd = send(*session, request(server.url("http", "/odd")));
        ASSERT_TRUE(odd.error);
        EXPECT_EQ(odd.error->code, sdk::URLError::badServerResponse)
            << (odd.error->userInfo.count("NSDebugDescription") ? odd.error->userInfo.at("NSDebugDescription") : "");
        EXPECT_EQ(odd.error->localizedDescription, "The server returned a bad response.");
        EXPECT_FALSE(odd.data);
        EXPECT_EQ(odd.calls, 1);
        EXPECT_EQ(server.connections(), 2);
    }
}

// Fields folded further down, and the status lines the session reads, are answered as they are.
TEST(URLSessionFailures, SoundStatusLinesAndLaterFoldedFieldsAreAnswered) {
    const std::string kept = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    struct Case {
        std::string reply;
        int status;
        std::string field;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nX-Note: one\r\n two\r\nContent-Length: 2\r\n\r\nhi", 200, "one two"},
        {"HTTP/1.0 404 Not Found\r\nX-Note: gone\r\nContent-Length: 2\r\n\r\nhi", 404, "gone"},
        {"HTTP/1.1 599 \r\nX-Note: odd but sound\r\nContent-Length: 2\r\n\r\nhi", 599, "odd but sound"},
        {"HTTP/1.1 204\r\nX-Note: no reason\r\n\r\n", 204, "no reason"},
        {"HTTP/1.1  200  Two blanks\r\nX-Note: as libcurl reads it\r\nContent-Length: 2\r\n\r\nhi", 200, "as libcurl reads it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        RawServer server(std::vector<std::string>{kept, c.reply}, RawServer::Ending::halfClose);
        auto session = mainSession();
        ASSERT_FALSE(send(*session, request(server.url("http", "/first"))).error);
        const Outcome out = send(*session, request(server.url("http", "/second")));
        ASSERT_FALSE(out.error) << out.error->localizedDescription;
        EXPECT_EQ(out.status(), c.status);
        ASSERT_TRUE(out.http());
        EXPECT_EQ(out.http()->value("X-Note").value_or(""), c.field);
    }
}

// An answer whose head never reached its blank line was cut off, whether the server closed its
// side cleanly or reset the connection: the connection was lost, never a success.
TEST(URLSessionFailures, AHeadCutOffIsALostConnectionHoweverThePeerCloses) {
    const std::string cuts[] = {
        "HTTP/1.1 200 OK\r\nContent-Le",
        "HTTP/1.1 200 OK\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n",
        "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n",
    };
    auto session = mainSession();
    for (const auto& cut : cuts) {
        for (const auto ending : {RawServer::Ending::close, RawServer::Ending::reset}) {
            SCOPED_TRACE(cut + (ending == RawServer::Ending::close ? " (closed)" : " (reset)"));
            RawServer server(cut, ending);
            const Outcome out = send(*session, request(server.url("http")));
            ASSERT_TRUE(out.error);
            EXPECT_EQ(out.error->code, sdk::URLError::networkConnectionLost)
                << (out.error->userInfo.count("NSDebugDescription") ? out.error->userInfo.at("NSDebugDescription") : "");
            EXPECT_EQ(out.error->localizedDescription, "The network connection was lost.");
            EXPECT_FALSE(out.data);
            EXPECT_EQ(out.calls, 1);
        }
    }
    // A head that ended, then a clean close, is an answer whose body ran to the close.
    RawServer whole("HTTP/1.1 200 OK\r\nX-Note: whole\r\n\r\nto the end");
    const Outcome out = send(*session, request(whole.url("http")));
    ASSERT_FALSE(out.error) << out.error->localizedDescription;
    EXPECT_EQ(out.status(), 200);
    EXPECT_EQ(out.body(), "to the end");
}

// A body's length must be one length: fields that disagree, or a length that is no number a
// transfer counts, make a bad answer, as does a head past what the session reads (one line, the
// status line too, or the whole). Each one has its own reason beside the bad answer's error.
TEST(URLSessionFailures, HeadsThatFrameNoBodyOrPassTheirBoundsAreBadAnswers) {
    std::string longHead = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; longHead.size() < 1600 * 1024; ++i) longHead += "X-Fill-" + std::to_string(i) + ": " + std::string(1000, 'f') + "\r\n";
    struct Case {
        std::string name;
        std::string reply;
        std::string reason;
    };
    const std::string disagree = "the answer's Content-Length fields disagree";
    const std::string noLength = "the answer's Content-Length is not a length the session reads";
    const std::string longLine = "the answer has a line longer than the session reads";
    const Case cases[] = {
        {"two lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nokk", disagree},
        {"two lengths that disagree, the longer first", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 2\r\n\r\nok", disagree},
        {"a list of lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 2, 3\r\n\r\nok", noLength},
        {"a length of 23 digits", "HTTP/1.1 200 OK\r\nContent-Length: 12345678901234567890123\r\n\r\nok", noLength},
        {"a header line of 150 KB", "HTTP/1.1 200 OK\r\nX-Long: " + std::string(150 * 1024, 'l') + "\r\nContent-Length: 2\r\n\r\nok",
         longLine},
        {"a status line of 200 KB", "HTTP/1.1 200 " + std::string(200 * 1024, 'O') + "\r\nContent-Length: 2\r\n\r\nok", longLine},
        {"a head of 1.6 MB", longHead + "Content-Length: 2\r\n\r\nok", "the answer's head is longer than the session reads"},
    };
    auto session = mainSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server(c.reply);
        const Outcome out = send(*session, request(server.url("http")));
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->code, sdk::URLError::badServerResponse);
        EXPECT_EQ(out.error->localizedDescription, "The server returned a bad response.");
        EXPECT_EQ(out.error->userInfo.count("NSDebugDescription") ? out.error->userInfo.at("NSDebugDescription") : "", c.reason);
        EXPECT_FALSE(out.data);
        EXPECT_FALSE(out.response);
        EXPECT_EQ(out.calls, 1);
    }
    // Lengths that agree, in two fields or in one list, frame the body as one does.
    for (const std::string lengths : {"Content-Length: 2\r\nContent-Length: 2\r\n", "Content-Length: 2, 2\r\n"}) {
        SCOPED_TRACE(lengths);
        RawServer server("HTTP/1.1 200 OK\r\n" + lengths + "\r\nok");
        const Outcome out = send(*session, request(server.url("http")));
        ASSERT_FALSE(out.error) << out.error->localizedDescription;
        EXPECT_EQ(out.body(), "ok");
    }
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
