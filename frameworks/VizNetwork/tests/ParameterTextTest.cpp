// ParameterTextTest.cpp — value text forms, query encoding, JSON forms and the wrapped encodable.
#include <VizNetwork/AnyEncodable.h>
#include <VizNetwork/ResponseObject.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ParameterText.h"

namespace parameter_text_test {

using namespace VizNetwork;
using sdk::PropertyValue;

TEST(ParameterText, PlainTextFormsOfValues) {
    const std::pair<PropertyValue, std::string_view> cases[] = {
        {PropertyValue("AR"), "AR"},
        {PropertyValue(42), "42"},
        {PropertyValue(-7), "-7"},
        {PropertyValue(true), "true"},
        {PropertyValue(false), "false"},
        {PropertyValue(1.5), "1.5"},
        {PropertyValue(2.0), "2.0"},
        {PropertyValue(0.1), "0.1"},
        {PropertyValue(-3.0), "-3.0"},
        {PropertyValue(100000.0), "100000.0"},
        {PropertyValue(0.0001), "0.0001"},
        {PropertyValue(0.00001), "1e-05"},
        {PropertyValue(1e16), "1e+16"},
        {PropertyValue(PropertyValue::Array{1, 2}), "[1, 2]"},
        {PropertyValue(PropertyValue::Array{"a", "b"}), "[\"a\", \"b\"]"},
        {PropertyValue(PropertyValue::Array{}), "[]"},
        {PropertyValue(PropertyValue::Dictionary{{"k", "v"}}), "[\"k\": \"v\"]"},
        {PropertyValue(PropertyValue::Dictionary{}), "[:]"},
        {PropertyValue(sdk::Date::fromTimeIntervalSinceReferenceDate(0)), "2001-01-01 00:00:00 +0000"},
        {PropertyValue(sdk::Date::fromTimeIntervalSince1970(-0.5)), "1969-12-31 23:59:59 +0000"},
        {PropertyValue(sdk::Date::fromTimeIntervalSince1970(1709251199.9)), "2024-02-29 23:59:59 +0000"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(detail::parameterText(value), text);
    }
}

TEST(ParameterText, QueryEncodingKeepsEveryValueOneItem) {
    // Characters that would end or split an item (& = + # ;) are escaped, as are space, slash,
    // percent and question mark. The third row lists those that pass unchanged. "ñ" becomes two
    // escapes because it is two bytes in UTF-8.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a b", "a%20b"},
        {"x/y", "x%2Fy"},
        {"AZaz09-._~!$'()*,:[]", "AZaz09-._~!$'()*,:[]"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1", "1%2B1"},
        {"x#y;z", "x%23y%3Bz"},
        {"50%", "50%25"},
        {"%20", "%2520"},  // encoded once: an encoded-looking value is still just text
        {"ñ", "%C3%B1"},
        {"?", "%3F"},
    };
    for (const auto& [raw, encoded] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(detail::percentEncodeQueryComponent(raw), encoded);
    }
}

TEST(ParameterText, QueryListsNamesInDescendingOrder) {
    EXPECT_EQ(detail::queryString({{"country", "AR"}, {"platform", "iOS"}, {"isBlocked", false}}),
              "platform=iOS&isBlocked=false&country=AR");
    EXPECT_EQ(detail::queryString({{"isImpersonated", true}, {"isBlocked", false}, {"appVersion", "2.1"}}),
              "isImpersonated=true&isBlocked=false&appVersion=2.1");
    // Order goes by character code, not alphabet: 'b' (0x62) is greater than 'Z' (0x5a), so it
    // comes first in descending order.
    EXPECT_EQ(detail::queryString({{"Z", 1}, {"b", 2}}), "b=2&Z=1");
    EXPECT_EQ(detail::queryString({}), "");
    // A list is one item holding its description, not repeated parameters.
    EXPECT_EQ(detail::queryString({{"ids", PropertyValue(PropertyValue::Array{1, 2})}}), "ids=[1,%202]");
}

TEST(ParameterText, JsonObjectAcceptsOnlyWhatJsonCarries) {
    auto ok = detail::jsonObject({{"name", "Ana"}, {"age", 30}, {"score", 1.5}, {"active", true},
                                  {"tags", PropertyValue(PropertyValue::Array{"a", 1})},
                                  {"address", PropertyValue(PropertyValue::Dictionary{{"city", "Lima"}})}});
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(*ok, nlohmann::json::parse(
                       R"({"name":"Ana","age":30,"score":1.5,"active":true,"tags":["a",1],"address":{"city":"Lima"}})"));
    // An empty map is a valid empty object, distinct from the nullopt that means failure.
    EXPECT_EQ(detail::jsonObject({}), nlohmann::json::object());

    // The last two rows hide a date inside a list and a dictionary, so the check has to go down
    // into nested values.
    const PropertyValue rejected[] = {
        PropertyValue(sdk::Date::fromTimeIntervalSince1970(0)),
        PropertyValue(sdk::Data{1, 2, 3}),
        PropertyValue(std::numeric_limits<double>::infinity()),
        PropertyValue(std::nan("")),
        PropertyValue(PropertyValue::Array{PropertyValue(sdk::Date{})}),
        PropertyValue(PropertyValue::Dictionary{{"when", PropertyValue(sdk::Date{})}}),
    };
    for (const auto& value : rejected) {
        // One bad member rejects the whole map; the good member beside it is not returned as a
        // partial object.
        EXPECT_EQ(detail::jsonObject({{"ok", 1}, {"bad", value}}), std::nullopt);
    }
}

namespace {
// The double lets one type serve both the accepted values and the NaN case.
struct Profile {
    std::string userName;
    double score = 0;
};
void to_json(nlohmann::json& j, const Profile& p) { j = {{"userName", p.userName}, {"score", p.score}}; }

struct Throwing {};
// Stands for a type whose own conversion throws. The wrapper must catch this and return it as a
// failure instead of letting it reach the caller.
void to_json(nlohmann::json&, const Throwing&) { throw std::runtime_error("no encoding for this value"); }
}  // namespace

TEST(AnyEncodable, EncodesExactlyTheValue) {
    // Members come out by name, so score precedes userName although to_json lists it second.
    EXPECT_EQ(AnyEncodable(Profile{"ana", 2.5}).encodedText().value(), R"({"score":2.5,"userName":"ana"})");
    EXPECT_EQ(AnyEncodable(std::vector<int>{1, 2}).encodedText().value(), "[1,2]");
    EXPECT_EQ(AnyEncodable(std::string("plain")).encodedText().value(), "\"plain\"");
    EXPECT_EQ(AnyEncodable(Empty{}).encodedText().value(), "{}");
}

TEST(AnyEncodable, RejectsWhatJsonCannotCarry) {
    auto nan = AnyEncodable(Profile{"ana", std::nan("")}).encode();
    ASSERT_TRUE(nan.isFailure());
    EXPECT_EQ(nan.error().domain, kEncodingErrorDomain);
    // The error text has to name the member at fault, in quotes, so the bad field can be found.
    EXPECT_NE(nan.error().localizedDescription.find("\"score\""), std::string::npos);

    // Text that is not UTF-8 is no refusal: it comes out replaced.
    EXPECT_EQ(AnyEncodable(Profile{"ci\xc3ty", 1}).encodedText().value(), "{\"score\":1.0,\"userName\":\"ci\xef\xbf\xbdty\"}");

    auto thrown = AnyEncodable(Throwing{}).encode();
    ASSERT_TRUE(thrown.isFailure());
    // The text of the thrown exception must survive inside the error description.
    EXPECT_NE(thrown.error().localizedDescription.find("no encoding for this value"), std::string::npos);
}

}  // namespace parameter_text_test
