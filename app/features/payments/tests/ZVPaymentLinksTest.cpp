// ZVPaymentLinksTest.cpp — secure addresses, values encoded into address formats, amounts in
// cents and their texts, and Base64.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <sdk/net/TransportSecurity.h>

#include "features/payments/ZVPaymentLinks.h"

namespace ZadovovTest::zv_payment_links_test {
namespace {

namespace links = Zadovov::payments;

// Checks the rules by which payment addresses, amounts and Base64 texts are made, mostly as tables
// of input and expected result. Address functions give an empty optional for a refused address, so
// the tables compare only whether there is a value. Two rules for addresses are kept apart: one
// takes https alone, the other also takes plain http to the hosts the run allows. Amounts go from
// typed text to whole cents and back to decimal text.
TEST(ZVPaymentLinks, OnlyHttpsAddressesWithAHostOpen) {
    struct Case {
        const char* text;
        bool opens;
    };
    const Case cases[] = {
        {"https://pagos.example/ticket/1.pdf", true}, {"HTTPS://pagos.example/x", true},
        {"http://pagos.example/ticket/1.pdf", false}, {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},                {"https://", false},
        {"not an address", false},                   {"", false},
    };
    for (const auto& c : cases) {
        // Names the input in a failure's message, since all the cases share one EXPECT line.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(links::secureAddress(c.text).has_value(), c.opens);
    }
}

TEST(ZVPaymentLinks, TheCheckoutPageIsHttpsOrPlainHttpWhereTheRunAllowsIt) {
    // The tests run as the walk does: plain http may reach the local back end's 127.0.0.1 only.
    ASSERT_EQ(sdk::plainHTTPHosts(), std::vector<std::string>{"127.0.0.1"}) << "the tests' run sets ZV_NET_PLAIN_HTTP_HOSTS";
    struct Case {
        const char* text;
        bool opens;
    };
    const Case cases[] = {
        {"https://checkout.example/?session-id=1", true},
        {"http://127.0.0.1:8080/checkout/?session-id=1", true},
        {"http://localhost/checkout/", false},
        {"http://[::1]:9000/checkout/", false},
        {"http://checkout.example/?session-id=1", false},
        {"http://127.0.0.1.evil.example/checkout/", false},
        {"http://user@evil.example/127.0.0.1", false},
        {"ftp://127.0.0.1/checkout/", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(links::checkoutPageAddress(c.text).has_value(), c.opens);
    }
    // The other payment pages stay https only.
    EXPECT_FALSE(links::secureAddress("http://127.0.0.1:8080/ticket/1.pdf"));
}

TEST(ZVPaymentLinks, PaymentPagesAreHttpsOrPlainHttpWhereTheRunAllowsIt) {
    struct Case {
        const char* text;
        bool opens;
    };
    const Case cases[] = {
        {"https://pagos.example/ticket/1.pdf", true},
        {"http://127.0.0.1:8080/tickets/5001?consultant=1001", true},
        {"http://localhost/pagos/mp/index.php/pagar?factura=1", false},
        {"http://pagos.example/ticket/1.pdf", false},
        {"http://127.0.0.1.evil.example/tickets/1", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(links::paymentPageAddress(c.text).has_value(), c.opens);
    }
    // The payment addresses made from settings follow the same rule.
    EXPECT_EQ(links::billPaymentAddress("http://127.0.0.1:9000/pagos", 7), "http://127.0.0.1:9000/pagos/mp/index.php/pagar?factura=7");
    EXPECT_EQ(links::fillAddressFormat("http://127.0.0.1:9000/pagos/tarjeta/?ref=%@", {"a b"}),
              "http://127.0.0.1:9000/pagos/tarjeta/?ref=a%20b");
}

TEST(ZVPaymentLinks, ValuesArePercentEncodedIntoTheFormat) {
    // Letters, digits and ~ . _ - stay as they are. The plus must become %2B, since form decoding
    // reads a bare one as a space, and a space becomes %20.
    EXPECT_EQ(links::percentEncoded("a+b/c=d&e?f@g h~._-"), "a%2Bb%2Fc%3Dd%26e%3Ff%40g%20h~._-");
    // Values fill the %@ marks in order. Unencoded, "77&x=1" would end the ref parameter and add
    // one named x.
    const auto address = links::fillAddressFormat("https://pay.example/card/?ref=%@&amount=%@&code=%@&email=%@",
                                                  {"77&x=1", "12.5", "6006", "mariana+mx@example.com"});
    ASSERT_TRUE(address);
    EXPECT_EQ(*address, "https://pay.example/card/?ref=77%26x%3D1&amount=12.5&code=6006&email=mariana%2Bmx%40example.com");
    // A value cannot change the address's host or scheme.
    const auto host = links::fillAddressFormat("https://%@.example/", {"evil.test/"});
    // Accepts either outcome, a refused address or one with the slash encoded, as long as the
    // value's slash doesn't end the host early.
    EXPECT_NE(host.value_or(""), "https://evil.test/.example/");
    // The number of values must match the number of marks: one too few or one too many gives no
    // address, not a half-filled one.
    EXPECT_FALSE(links::fillAddressFormat("https://pay.example/?a=%@&b=%@", {"1"}));
    EXPECT_FALSE(links::fillAddressFormat("https://pay.example/?a=%@", {"1", "2"}));
    // The finished address still has to pass the payment page rule, so http to a host off the list
    // fails even with well-formed values.
    EXPECT_FALSE(links::fillAddressFormat("http://pay.example/?a=%@", {"1"}));
}

TEST(ZVPaymentLinks, TheBillPaymentPage) {
    EXPECT_EQ(links::billPaymentAddress("https://pagos.example", 5001), "https://pagos.example/mp/index.php/pagar?factura=5001");
    // A trailing slash on the base must not double up before "mp".
    EXPECT_EQ(links::billPaymentAddress("https://pagos.example/", 7), "https://pagos.example/mp/index.php/pagar?factura=7");
    EXPECT_FALSE(links::billPaymentAddress("http://pagos.example", 7));
}

TEST(ZVPaymentLinks, TypedAmountsInCents) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> cents;
    };
    // Digits with at most two decimals after a point are accepted: "12.5" is 12 * 100 + 50 = 1250.
    // Signs, exponents, spaces, a comma or a missing digit on either side of the point give
    // nullopt. So does the sixteen-digit amount, although its cents would still fit in 64 bits.
    const Case cases[] = {
        {"12.5", 1250}, {"12.50", 1250}, {"12", 1200}, {"0", 0}, {"0.01", 1}, {"1500", 150000},
        {"12,5", std::nullopt}, {"12.555", std::nullopt}, {"-1", std::nullopt}, {"+1", std::nullopt},
        {"1e3", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {".5", std::nullopt}, {"5.", std::nullopt}, {"", std::nullopt},
        {"9999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares optionals, so "0" must give a real 0 and not the nullopt of a refused text.
        EXPECT_EQ(links::centsFromAmountText(c.text), c.cents);
    }
}

TEST(ZVPaymentLinks, AmountTexts) {
    // At least one decimal is kept and a second only when it isn't zero: 150000 gives "1500.0",
    // 9950 gives "99.5", 1234 gives "12.34".
    EXPECT_EQ(links::decimalTextOfCents(150000), "1500.0");
    EXPECT_EQ(links::decimalTextOfCents(9950), "99.5");
    EXPECT_EQ(links::decimalTextOfCents(1234), "12.34");
    // Below ten cents the zero after the point must stay, or 5 cents would read as "0.5".
    EXPECT_EQ(links::decimalTextOfCents(5), "0.05");
    EXPECT_EQ(links::decimalTextOfCents(0), "0.0");
    EXPECT_EQ(links::decimalText(1500), "1500.0");
    EXPECT_EQ(links::decimalText(99.5), "99.5");
    // The sum is slightly above 0.3 in binary floating point and must still be 30 cents.
    EXPECT_EQ(links::centsOf(0.1 + 0.2), 30);
    // Converting NaN or infinity to an integer is undefined in C++, so both are expected to give
    // 0.
    EXPECT_EQ(links::centsOf(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(links::centsOf(std::numeric_limits<double>::infinity()), 0);
}

TEST(ZVPaymentLinks, Base64WithPadding) {
    // Fourteen bytes leave two over after four groups of three, hence a single "=".
    EXPECT_EQ(links::base64("3:123456:98765"), "MzoxMjM0NTY6OTg3NjU=");
    EXPECT_EQ(links::base64(""), "");
    // Bytes above 0x7f catch sign extension of char, and their bits give 62 and 63, the "+" and
    // "/" of the standard alphabet.
    EXPECT_EQ(links::base64("\xfb\xff"), "+/8=");
}

}  // namespace
}  // namespace ZadovovTest::zv_payment_links_test
