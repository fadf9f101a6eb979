// ZVOrderPagesTest.cpp — only https addresses open (plain http only to a host the plain-http
// setting names: the tests' run names 127.0.0.1), and the order number stays one value.
#include <gtest/gtest.h>

#include "features/orders/ZVOrderPages.h"

namespace Zadovov::zv_order_pages_test {
namespace {

// secureAddress hands back the accepted text unchanged and answers nullopt for a refused one, so
// an empty text also comes back as nullopt and not as "". The host is compared whole and as text:
// "127.0.0.1.docs.test" begins with the named host and is still refused, and so is "localhost".
TEST(ZVOrderPages, OnlyHttpsAddressesWithAHostOrPlainOnesToAHostThePlainHttpSettingNames) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"https", std::string("https://docs.zadovov.test/i/7.pdf"), std::string("https://docs.zadovov.test/i/7.pdf")},
        {"http", std::string("http://docs.zadovov.test/i/7.pdf"), std::nullopt},
        {"http of a loopback the setting does not name", std::string("http://localhost:8080/invoices/7"), std::nullopt},
        {"http of the host the setting names", std::string("http://127.0.0.1:8080/invoices/7?consultant=1001"),
         std::string("http://127.0.0.1:8080/invoices/7?consultant=1001")},
        {"http of a host named like the loopback", std::string("http://127.0.0.1.docs.test/i/7"), std::nullopt},
        {"script", std::string("javascript:alert(1)"), std::nullopt},
        {"file", std::string("file:///etc/passwd"), std::nullopt},
        {"no host", std::string("https:///x"), std::nullopt},
        {"empty", std::string(""), std::nullopt},
        {"absent", std::nullopt, std::nullopt},
        {"not a url", std::string("ht tps://x y"), std::nullopt},
    };
    for (const auto& c : cases) {
        // The trace adds the case's name to a failure, which would otherwise give just the line of
        // the shared check below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orderPages::secureAddress(c.text), c.expected);
    }
}

TEST(ZVOrderPages, TrackingAddressEncodesTheNumber) {
    EXPECT_EQ(orderPages::trackingAddress("https://track.zadovov.test/o?n=", "100101"),
              "https://track.zadovov.test/o?n=100101");
    // The slash becomes %2F, the question mark %3F, the equals sign %3D and the hash %23, while
    // the dots stay. Left raw, they would split the number into path segments, a query and a
    // fragment.
    EXPECT_EQ(orderPages::trackingAddress("https://track.zadovov.test/o/", "1/../x?y=#z"),
              "https://track.zadovov.test/o/1%2F..%2Fx%3Fy%3D%23z");
    // Without a usable base there is no address at all, not a bare number.
    EXPECT_EQ(orderPages::trackingAddress("", "100101"), std::nullopt);
    EXPECT_EQ(orderPages::trackingAddress("http://track.zadovov.test/", "1"), std::nullopt);
}

}  // namespace
}  // namespace Zadovov::zv_order_pages_test
