// FieldValueTest.cpp — typed field values: wire form, malformed values and query ordering.
#include <gtest/gtest.h>

#include <cmath>

#include <sdk/docdb/Firestore.h>

namespace field_value_test {

using namespace sdk::docdb;
using nlohmann::json;

// Takes one field of nearly every kind through `encodeFields`, JSON text and `decodeFields`. Going
// through text matters, because parsing can store numbers under another internal type than the
// encoder did.
TEST(FieldValue, EveryKindSurvivesTheWireForm) {
    DocumentData data = {
        {"null", nullptr},
        {"flag", true},
        {"count", 9007199254740993LL},  // beyond a double's exact integers
        {"ratio", 2.5},
        {"when", Timestamp{1709251200, 500}},
        {"name", "Ana"},
        {"list", FieldValue::Array{1, "two", FieldValue::Array{}}},
        {"map", DocumentData{{"inner", DocumentData{{"deep", false}}}}},
    };
    auto encoded = wire::encodeFields(data);
    // Pins the integer's text form: 9007199254740993 is 2^53 + 1, the first whole number a double
    // cannot hold.
    EXPECT_EQ(encoded["count"], (json{{"integerValue", "9007199254740993"}}));
    auto decoded = wire::decodeFields(json::parse(encoded.dump()));
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error();
    EXPECT_EQ(decoded.value(), data);

    // Tested apart from the map because NaN is not equal to itself and would break the comparison
    // above.
    auto nan = wire::decode(wire::encode(FieldValue(std::nan(""))));
    ASSERT_TRUE(nan.isSuccess());
    EXPECT_TRUE(std::isnan(*nan.value().doubleValue()));
}

// Reads do not convert between kinds: the integer 3 is neither a double nor a boolean. A string
// read of another kind gives a null pointer.
TEST(FieldValue, ReadsAreExact) {
    FieldValue integer(3);
    EXPECT_EQ(integer.integerValue(), 3);
    EXPECT_FALSE(integer.doubleValue().has_value());
    EXPECT_FALSE(integer.boolValue().has_value());
    EXPECT_EQ(FieldValue("x").stringValue() ? *FieldValue("x").stringValue() : "", "x");
    EXPECT_EQ(FieldValue(true).stringValue(), nullptr);
    // The fraction .25 is exact in binary, so the way through 250000000 nanoseconds and back loses
    // nothing.
    auto date = sdk::Date{1709251200.25};
    EXPECT_DOUBLE_EQ(Timestamp::fromDate(date).dateValue().timeIntervalSince1970, date.timeIntervalSince1970);
}

// Covers both ends and the values around them: infinity and 1e300 give the last nanosecond of the
// range, NaN gives zero, and -1.5 shows the rounding down to -2 seconds plus half a second.
TEST(FieldValue, TimestampsOfDatesBeyondTheirYearsAreClamped) {
    struct Case {
        const char* name;
        double seconds;
        Timestamp expected;
    };
    const Case cases[] = {
        {"far future", 1e300, {253402300799, 999999999}},
        {"infinity", HUGE_VAL, {253402300799, 999999999}},
        {"far past", -1e300, {-62135596800, 0}},
        {"not a number", std::nan(""), {0, 0}},
        {"last second", 253402300799.25, {253402300799, 250000000}},
        {"before 1970", -1.5, {-2, 500000000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Timestamp::fromDate(sdk::Date{c.seconds}), c.expected);
    }
}

// Each case breaks one rule of the decoder. The expected path includes its quotation marks, so
// finding "m.b" or "l.1" shows that the error names the inner field and not just the outer one.
TEST(FieldValue, MalformedWireValuesFailNamingTheField) {
    struct Case {
        const char* name;
        const char* fields;
        const char* path;
    };
    const Case cases[] = {
        {"untyped", R"({"a": "plain"})", "\"a\""},
        {"two keys", R"({"a": {"stringValue": "x", "integerValue": "1"}})", "\"a\""},
        {"unknown type", R"({"a": {"geoPointValue": {}}})", "\"a\""},
        {"integer text", R"({"a": {"integerValue": "12x"}})", "\"a\""},
        {"fractional integer", R"({"a": {"integerValue": 1.5}})", "\"a\""},
        {"string not text", R"({"a": {"stringValue": 3}})", "\"a\""},
        {"nested", R"({"m": {"mapValue": {"fields": {"b": {"booleanValue": "yes"}}}}})", "\"m.b\""},
        {"array element", R"({"l": {"arrayValue": {"values": [{"nullValue": null}, 7]}}})", "\"l.1\""},
        {"bad nanos", R"({"t": {"timestampValue": {"seconds": 1, "nanos": 1000000000}}})", "\"t\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = wire::decodeFields(json::parse(c.fields));
        ASSERT_TRUE(decoded.isFailure());
        EXPECT_EQ(decoded.error().domain, errorDomain);
        EXPECT_EQ(decoded.error().code, ErrorCode::dataLoss);
        EXPECT_NE(decoded.error().localizedDescription.find(c.path), std::string::npos)
            << decoded.error().localizedDescription;
    }
}

// The list is in ascending order, and each neighbouring pair is compared both ways, which also
// checks that swapping the arguments flips the sign. The run -1, 1.5, 2 mixes integers and doubles
// on purpose.
TEST(FieldValue, OrdersByKindThenValue) {
    const FieldValue ascending[] = {nullptr, false, true, -1, 1.5, 2, Timestamp{0, 0}, "a", "b",
                                    FieldValue::Array{1}, DocumentData{{"a", 1}}};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(compare(ascending[i], ascending[i + 1]), 0);
        EXPECT_GT(compare(ascending[i + 1], ascending[i]), 0);
    }
    // Equal numbers of different kinds compare as equal, although their kinds differ.
    EXPECT_EQ(compare(FieldValue(2), FieldValue(2.0)), 0);
}

}  // namespace field_value_test
