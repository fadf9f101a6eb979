// DecimalTest.cpp — exact base-10 numbers: parsing, equality by value and JSON reading.
#include <gtest/gtest.h>

#include <sdk/foundation/Decimal.h>
#include <sdk/foundation/JSON.h>

namespace decimal_test {

namespace {

// Each text is parsed and written back, so one pass checks both directions. Output has a single
// form per value: no exponent, no zeros that add nothing, and no sign on zero.
TEST(Decimal, ParsesAndWritesPlainNotation) {
    struct Case { const char* text; const char* expected; };
    // Zeros are dropped at the end of a fraction, but "10" keeps its zero. The exponent moves the
    // point: 12E-3 is 0.012.
    const Case cases[] = {{"1.50", "1.5"}, {"-0.050", "-0.05"}, {"1234.5", "1234.5"}, {"000", "0"},
                          {"-0", "0"},     {"1.25e3", "1250"},  {"12E-3", "0.012"},   {"10", "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = sdk::Decimal::fromString(c.text);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->description(), c.expected);
    }
    // A sign or an exponent without digits is refused, and so is a comma, whatever the locale's
    // separator.
    for (const char* bad : {"", "-", "1.2.3", "abc", "1e", "1,5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(sdk::Decimal::fromString(bad).has_value());
    }
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(*sdk::Decimal::fromString("1.50"), *sdk::Decimal::fromString("1.5"));
    // 10.5 has an exact binary form, so the double brings no rounding into the comparison.
    EXPECT_EQ(*sdk::Decimal::fromString("10.50"), *sdk::Decimal::fromDouble(10.5));
    EXPECT_EQ(sdk::Decimal::fromInteger(-7), *sdk::Decimal::fromString("-7.0"));
    EXPECT_FALSE(*sdk::Decimal::fromString("1.5") == *sdk::Decimal::fromString("-1.5"));
    // Both texts round to the same double, so a comparison through doubles would wrongly call them
    // equal.
    EXPECT_FALSE(*sdk::Decimal::fromString("0.1") == *sdk::Decimal::fromString("0.10000000000000001"));
}

TEST(Decimal, ReadsJSONNumbersExactlyAndRefusesOtherTypes) {
    auto parsed = sdk::json::parse(R"({"a": 19.99, "b": 1234.50, "c": 3, "d": "3", "e": true})");
    ASSERT_TRUE(parsed);
    const auto& j = parsed.value();
    auto a = sdk::json::decode<sdk::Decimal>(j["a"]);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.value().description(), "19.99");
    EXPECT_EQ(sdk::json::decode<sdk::Decimal>(j["b"]).value().description(), "1234.5");
    EXPECT_EQ(sdk::json::decode<sdk::Decimal>(j["c"]).value(), sdk::Decimal::fromInteger(3));
    // The text "3" would parse as a decimal, but decoding goes by the JSON type and does not
    // convert strings.
    EXPECT_FALSE(sdk::json::decode<sdk::Decimal>(j["d"]));
    EXPECT_FALSE(sdk::json::decode<sdk::Decimal>(j["e"]));
    EXPECT_EQ(sdk::json::decode<sdk::Decimal>(j["a"]).value().doubleValue(), 19.99);
}

}  // namespace

}  // namespace decimal_test
