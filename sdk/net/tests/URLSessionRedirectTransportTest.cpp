// URLSessionRedirectTransportTest.cpp — a redirect is followed only to an address that keeps to
// the same transport rule as the request's own (TLS, or plain HTTP to a host the run names): the
// tests' run names 127.0.0.1 and not localhost.
#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"

namespace url_session_redirect_transport_test {

using namespace nettest;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

CannedResponse redirectTo(const std::string& location, int status) {
    CannedResponse moved = CannedResponse::empty(status);
    moved.headers = {{"Location", location}};
    return moved;
}

TEST(URLSessionRedirectTransport, ARedirectIsFollowedOnlyWhereTheRequestsOwnRuleHolds) {
    ASSERT_EQ(sdk::plainHTTPHosts(), std::vector<std::string>{"127.0.0.1"}) << "the tests' run sets ZV_NET_PLAIN_HTTP_HOSTS";
    LocalServer plain;
    LocalServer::Options tlsOptions;
    tlsOptions.tls = true;
    LocalServer tls(tlsOptions);
    ASSERT_TRUE(plain.isRunning());
    ASSERT_TRUE(tls.isRunning());
    plain.route("GET", "/landing", CannedResponse::text("landed"));
    tls.route("GET", "/landing", CannedResponse::text("landed over TLS"));
    const std::string plainPort = std::to_string(plain.port());
    const std::string byName = "http://localhost:" + plainPort + "/landing";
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

// A request that does not keep to the rule itself (plain HTTP to a host the run does not name)
// is not held to it by its redirects either: the rule is its caller's to apply to the first address.
TEST(URLSessionRedirectTransport, ARequestOutsideTheRuleFollowsItsRedirectsAsBefore) {
    LocalServer plain;
    ASSERT_TRUE(plain.isRunning());
    plain.route("GET", "/landing", CannedResponse::text("landed"));
    plain.route("GET", "/moved", redirectTo("http://localhost:" + std::to_string(plain.port()) + "/landing", 307));
    auto session = mainSession();
    const Outcome out = send(*session, request("http://localhost:" + std::to_string(plain.port()) + "/moved"));
    EXPECT_EQ(out.errorCode(), 0);
    EXPECT_EQ(out.body(), "landed");
}

}  // namespace url_session_redirect_transport_test
