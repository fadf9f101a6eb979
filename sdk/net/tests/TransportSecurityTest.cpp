// TransportSecurityTest.cpp — TLS always, plain HTTP only to the hosts the run's setting names.
#include <sdk/net/TransportSecurity.h>

#include <cstdlib>

#include <gtest/gtest.h>

namespace transport_security_test {

TEST(TransportSecurity, TLSAlwaysAndPlainHTTPOnlyToTheNamedHosts) {
    // The space after the comma and the capitals are deliberate: "LocalHost" has to match the host
    // localhost below, and the unbracketed ::1 has to match the URL's [::1].
    const std::vector<std::string> local = sdk::plainHTTPHostsOf("127.0.0.1, LocalHost,::1");
    struct Case {
        const char* address;
        bool withoutSetting;
        bool withLocalHosts;
    } cases[] = {
        {"https://orders.zadovov.test/cart", true, true},
        {"HTTPS://orders.zadovov.test/cart", true, true},
        {"https://127.0.0.1:8443/cart", true, true},
        {"http://orders.zadovov.test/cart", false, false},
        {"http://127.0.0.1:8080/orders-web/cart", false, true},
        {"http://localhost:8080/cart", false, true},
        {"http://[::1]:8080/cart", false, true},
        {"http://127.0.0.2:8080/cart", false, false},
        {"http://127.0.0.1.evil.example/cart", false, false},
        {"ftp://127.0.0.1/cart", false, false},
        {"zadovov://cart", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto url = sdk::URL::fromString(c.address);
        ASSERT_TRUE(url);
        EXPECT_EQ(sdk::isSecureTransport(*url, {}), c.withoutSetting);
        EXPECT_EQ(sdk::isSecureTransport(*url, local), c.withLocalHosts);
    }
}

TEST(TransportSecurity, TheSettingNamesHostsSeparatedByCommas) {
    EXPECT_EQ(sdk::plainHTTPHostsOf(""), std::vector<std::string>{});
    EXPECT_EQ(sdk::plainHTTPHostsOf(" , ,"), std::vector<std::string>{});
    EXPECT_EQ(sdk::plainHTTPHostsOf("127.0.0.1"), std::vector<std::string>{"127.0.0.1"});
    // Three pieces come out of this text: the first is trimmed and lower-cased to api.local, the
    // second is kept, and the empty one after the last comma is dropped.
    EXPECT_EQ(sdk::plainHTTPHostsOf(" Api.Local ,127.0.0.1,"), (std::vector<std::string>{"api.local", "127.0.0.1"}));
    // The process's hosts are its environment's setting, none without one.
    const char* setting = std::getenv("ZV_NET_PLAIN_HTTP_HOSTS");
    // getenv gives null for an unset variable, which must not become a string, hence the empty
    // text.
    EXPECT_EQ(sdk::plainHTTPHosts(), sdk::plainHTTPHostsOf(setting ? setting : ""));
}

}  // namespace transport_security_test
