// URLSessionRedirectTransportTest.cpp — every address a request goes to keeps to the transport
// rule (TLS, or plain HTTP to a host the run names), its first and each redirect's, judged as the
// transport reads the redirect: the tests' run names 127.0.0.1 and localhost, and no other name
// under localhost (which the transport also reaches on the loopback).
#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RawServer.h>

#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"

namespace url_session_redirect_transport_test {

using namespace nettest;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;
using sdk::test::RawServer;

const long kRefused = sdk::URLError::appTransportSecurityRequiresSecureConnection;

// A host the run does not name that the transport reaches on the loopback all the same.
std::string unnamedHost() { return "unnamed.localhost"; }

CannedResponse redirectTo(const std::string& location, int status) {
    CannedResponse moved = CannedResponse::empty(status);
    moved.headers = {{"Location", location}};
    return moved;
}

TEST(URLSessionRedirectTransport, ARedirectIsFollowedOnlyWhereTheRequestsOwnRuleHolds) {
    ASSERT_EQ(sdk::plainHTTPHosts(), (std::vector<std::string>{"127.0.0.1", "localhost"})) << "the tests' run sets ZV_NET_PLAIN_HTTP_HOSTS";
    LocalServer plain;
    LocalServer::Options tlsOptions;
    tlsOptions.tls = true;
    LocalServer tls(tlsOptions);
    ASSERT_TRUE(plain.isRunning());
    ASSERT_TRUE(tls.isRunning());
    plain.route("GET", "/landing", CannedResponse::text("landed"));
    tls.route("GET", "/landing", CannedResponse::text("landed over TLS"));
    const std::string plainPort = std::to_string(plain.port());
    const std::string byName = "http://" + unnamedHost() + ":" + plainPort + "/landing";
    const std::string byAddress = "http://127.0.0.1:" + plainPort + "/landing";

    struct Case {
        const char* name;
        bool overTLS;  // the first address is the TLS server's
        std::string location;
        int status;
        std::string body;  // what the request ends with, or
        long error;        // its error
        bool landed;       // the plain server was asked for the target
    };
    const Case cases[] = {
        {"307 to a plain host the run does not name", false, byName, 307, "", sdk::URLError::appTransportSecurityRequiresSecureConnection, false},
        {"302 to a plain host the run does not name", false, byName, 302, "", sdk::URLError::appTransportSecurityRequiresSecureConnection, false},
        {"307 to the named plain host", false, byAddress, 307, "landed", 0, true},
        {"a relative target on the named plain host", false, "/landing", 301, "landed", 0, true},
        {"TLS to a plain host the run does not name", true, byName, 302, "", sdk::URLError::appTransportSecurityRequiresSecureConnection, false},
        {"TLS to the named plain host", true, byAddress, 302, "landed", 0, true},
        {"TLS to TLS", true, "/landing", 308, "landed over TLS", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plain.clearRequests();
        auto& first = c.overTLS ? tls : plain;
        first.route("GET", "/moved", redirectTo(c.location, c.status));
        auto config = sdk::URLSessionConfiguration::defaultConfiguration();
        config.additionalTrustAnchorsFile = tls.certificates()->caCertificatePath;
        auto session = mainSession(config);
        const Outcome out = send(*session, request(first.url("/moved")));
        EXPECT_EQ(out.errorCode(), c.error);
        EXPECT_EQ(out.body(), c.body);
        EXPECT_EQ(out.calls, 1);
        if (c.error != 0) {
            EXPECT_FALSE(out.data);
            EXPECT_EQ(out.status(), -1);
        } else {
            EXPECT_EQ(out.status(), 200);
        }
        bool landed = false;
        for (const auto& r : plain.requests()) landed = landed || r.path == "/landing";
        EXPECT_EQ(landed, c.landed);
    }
}

// Whatever a redirect's status line or "Location" looks like to a reader of its own, the redirect
// is judged as the transport reads it: a status line with two spaces is still a redirect, a
// "Location" this system's URL cannot read is refused (the transport would read another host in
// it), and of two "Location" fields the first counts. The POST of a 307 and its token never reach
// the host the run does not name.
TEST(URLSessionRedirectTransport, ARedirectIsJudgedAsTheTransportReadsIt) {
    LocalServer landing;
    LocalServer::Options tlsOptions;
    tlsOptions.tls = true;
    LocalServer tls(tlsOptions);
    ASSERT_TRUE(landing.isRunning());
    ASSERT_TRUE(tls.isRunning());
    landing.setCatchAll(CannedResponse::text("landed"));
    const std::string port = std::to_string(landing.port());
    const std::string unnamed = "http://" + unnamedHost() + ":" + port + "/landing";
    // The transport reads the name after the backslash as the host; this system's URL reads no
    // address at all.
    const std::string hiddenHost = "http://127.0.0.1\\@" + unnamedHost() + ":" + port + "/landing";
    RawServer twoSpaces302("HTTP/1.1  302 Found\r\nLocation: " + unnamed + "\r\nContent-Length: 0\r\n\r\n");
    RawServer twoSpaces307("HTTP/1.1  307 Temporary Redirect\r\nLocation: " + unnamed + "\r\nContent-Length: 0\r\n\r\n");
    RawServer twoLocations("HTTP/1.1 302 Found\r\nLocation: " + unnamed + "\r\nLocation: http://127.0.0.1:" + port +
                           "/landing\r\nContent-Length: 0\r\n\r\n");
    RawServer hidden("HTTP/1.1 302 Found\r\nLocation: " + hiddenHost + "\r\nContent-Length: 0\r\n\r\n");
    CannedResponse hiddenOverTLS = CannedResponse::empty(302);
    hiddenOverTLS.headers = {{"Location", hiddenHost}};
    tls.route("GET", "/moved", hiddenOverTLS);

    struct Case {
        const char* name;
        std::string url;
        const char* method;
    };
    const Case cases[] = {
        {"302 with two spaces in its status line", twoSpaces302.url("http", "/moved"), "GET"},
        {"307 with two spaces in its status line, a POST with its token", twoSpaces307.url("http", "/moved"), "POST"},
        {"the first of two Locations", twoLocations.url("http", "/moved"), "GET"},
        {"a Location that hides its host", hidden.url("http", "/moved"), "GET"},
        {"a Location that hides its host, over TLS", tls.url("/moved"), "GET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        landing.clearRequests();
        auto config = sdk::URLSessionConfiguration::defaultConfiguration();
        config.additionalTrustAnchorsFile = tls.certificates()->caCertificatePath;
        auto session = mainSession(config);
        auto req = request(c.url, c.method);
        req.setValue("Bearer gateway-token", "Authorization");
        if (std::string(c.method) == "POST") req.setHTTPBody(std::string(R"({"secret":true})"));
        const Outcome out = send(*session, req);
        EXPECT_EQ(out.errorCode(), kRefused);
        EXPECT_FALSE(out.data);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(landing.requestCount(), 0u);
    }
}

// A request that does not keep to the rule itself (plain HTTP to a host the run does not name)
// is refused before anything is looked up or sent, with the error its redirects get.
TEST(URLSessionRedirectTransport, ARequestOutsideTheRuleIsNotSent) {
    LocalServer plain;
    ASSERT_TRUE(plain.isRunning());
    plain.setCatchAll(CannedResponse::text("reached"));
    auto session = mainSession();
    for (const char* method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        auto req = request("http://" + unnamedHost() + ":" + std::to_string(plain.port()) + "/moved", method);
        if (std::string(method) == "POST") req.setHTTPBody(std::string("body"));
        const Outcome out = send(*session, req);
        EXPECT_EQ(out.errorCode(), kRefused);
        EXPECT_EQ(out.status(), -1);
        EXPECT_EQ(out.calls, 1);
    }
    EXPECT_EQ(plain.requestCount(), 0u);
    // The same server by a name the run gives answers.
    EXPECT_EQ(send(*session, request(plain.url("/moved"))).body(), "reached");
}

}  // namespace url_session_redirect_transport_test
