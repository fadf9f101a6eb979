// ParameterEncodingTest.cpp — the query, JSON-map and encodable encoders, and requests built from targets.
#include <VizNetwork/HttpTask.h>
#include <VizNetwork/ParameterEncoding.h>
#include <VizNetwork/VizNetworkProvider.h>

#include <gtest/gtest.h>

#include <cmath>

#include "TestTarget.h"

namespace parameter_encoding_test {

using namespace VizNetwork;
using VizNetworkTest::TestTarget;
using sdk::PropertyValue;

namespace {

// Checks how parameters become a query or a JSON body, first through each encoder alone and then
// through VizNetworkProvider::buildRequestFrom, which combines a target's URL, path, method,
// headers and task. The encoders change the request passed to them and return a result, so the
// tests look at both: on success the URL or body, on failure the error kind and that the request
// kept its earlier state. This helper dereferences the parsed URL unchecked, so it must be given a
// valid one.
sdk::URLRequest requestFor(std::string_view url) { return sdk::URLRequest(*sdk::URL::fromString(url)); }

// An absent body and an empty one both read as "", so tests that must tell them apart check
// httpBody itself.
std::string bodyText(const sdk::URLRequest& request) {
    return request.httpBody ? std::string(request.httpBody->begin(), request.httpBody->end()) : std::string();
}

// Sample value for the encodable path. The score is a double so that a test can put NaN or
// infinity in it, which JSON has no form for.
struct Named {
    std::string userName;
    double score = 0;
};
// Found by nlohmann::json through argument-dependent lookup, so it must stay in the same namespace
// as Named.
void to_json(nlohmann::json& j, const Named& n) { j = {{"userName", n.userName}, {"score", n.score}}; }

}  // namespace

TEST(URLParameterEncoder, ReplacesTheQueryWithSortedEncodedItems) {
    struct Case {
        std::string_view name;
        std::string_view url;
        Parameters parameters;
        std::string_view expected;
    };
    // Names sort in descending order, so platform comes before isBlocked and country. A percent
    // sign in the input is itself escaped: "50%" becomes "50%25". With an empty map the old query
    // goes but the question mark stays.
    const Case cases[] = {
        {"names descending", "https://api.example.com/menu",
         {{"country", "AR"}, {"platform", "iOS"}, {"isBlocked", false}},
         "https://api.example.com/menu?platform=iOS&isBlocked=false&country=AR"},
        {"earlier query dropped", "https://api.example.com/menu?old=1&x=2", {{"a", 1}},
         "https://api.example.com/menu?a=1"},
        {"empty map leaves an empty query", "https://api.example.com/menu?old=1", {},
         "https://api.example.com/menu?"},
        {"encoded once", "https://api.example.com/s", {{"q", "a b"}, {"p", "x/y"}, {"r", "50%"}},
         "https://api.example.com/s?r=50%25&q=a%20b&p=x%2Fy"},
        {"delimiters stay inside the value", "https://api.example.com/s",
         {{"q", "a&admin=true"}, {"r", "1+1;x#y"}},
         "https://api.example.com/s?r=1%2B1%3Bx%23y&q=a%26admin%3Dtrue"},
        {"fragment kept", "https://api.example.com/s#top", {{"a", 1.5}}, "https://api.example.com/s?a=1.5#top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = requestFor(c.url);
        ASSERT_TRUE(URLParameterEncoder().encode(c.parameters, request).isSuccess());
        ASSERT_TRUE(request.url.has_value());
        EXPECT_EQ(request.url->absoluteString(), c.expected);
        // The query encoder must leave headers and body alone, whatever the parameters.
        EXPECT_TRUE(request.allHTTPHeaderFields.empty());
        EXPECT_FALSE(request.httpBody.has_value());
    }
}

// The round trip of the encoding: parsing the finished URL must give back the original two values.
// If & or = went out raw, "a&admin=true#x" would split and add an admin item, and a raw # would
// start the fragment.
TEST(URLParameterEncoder, AValueWithDelimitersArrivesAsOneItem) {
    auto request = requestFor("https://api.example.com/s");
    ASSERT_TRUE(URLParameterEncoder().encode({{"q", "a&admin=true#x"}, {"n", "1+1"}}, request).isSuccess());
    const auto items = request.url->components().queryItems();
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 2u);
    // q precedes n because of the descending name order, not because it was listed first.
    EXPECT_EQ((*items)[0], (sdk::URLQueryItem{"q", std::string("a&admin=true#x")}));
    EXPECT_EQ((*items)[1], (sdk::URLQueryItem{"n", std::string("1+1")}));
}

// An empty request has no URL to attach a query to, so the encoder reports urlNotFound and does
// not create one.
TEST(URLParameterEncoder, FailsWithoutAURL) {
    sdk::URLRequest request;
    auto result = URLParameterEncoder().encode({{"a", 1}}, request);
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().kind(), VizNetworkError::Case::urlNotFound);
    EXPECT_FALSE(request.url.has_value());
}

TEST(JSONParameterEncoder, WritesThePrettyPrintedObjectAndNoHeader) {
    auto request = requestFor("https://api.example.com/p");
    request.httpMethod = "POST";
    ASSERT_TRUE(JSONParameterEncoder()
                    .encode({{"name", "Ana"}, {"age", 30}, {"tags", PropertyValue(PropertyValue::Array{"a", "b"})}},
                            request)
                    .isSuccess());
    const std::string body = bodyText(request);
    // Both sides are parsed before comparing, so member order and spacing do not matter here; the
    // newline check below covers the layout.
    EXPECT_EQ(nlohmann::json::parse(body), nlohmann::json::parse(R"({"name":"Ana","age":30,"tags":["a","b"]})"));
    EXPECT_NE(body.find('\n'), std::string::npos);  // one member per line
    EXPECT_EQ(request.url->absoluteString(), "https://api.example.com/p");
    // The encoder sets no Content-Type. A target that needs one has to supply it in its own
    // headers.
    EXPECT_TRUE(request.allHTTPHeaderFields.empty());
}

TEST(JSONParameterEncoder, ValuesJsonCannotCarryFailAndLeaveTheRequest) {
    // A date and raw bytes have no JSON type, and NaN is not a JSON number.
    const PropertyValue rejected[] = {PropertyValue(sdk::Date::fromTimeIntervalSince1970(0)),
                                      PropertyValue(sdk::Data{1, 2}), PropertyValue(std::nan(""))};
    for (const auto& value : rejected) {
        auto request = requestFor("https://api.example.com/p");
        // A body set beforehand shows that a failed encode neither clears nor overwrites it.
        request.setHTTPBody("previous");
        auto result = JSONParameterEncoder().encode({{"when", value}}, request);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().kind(), VizNetworkError::Case::parameterEncoding);
        EXPECT_EQ(result.error().errorDescription(), "Could not enconding parameter.");
        EXPECT_EQ(bodyText(request), "previous");
    }
}

// Text that is not UTF-8, in a value, a nested value or a name, goes out with each invalid
// sequence replaced by U+FFFD, the rest of the text as it was.
TEST(JSONParameterEncoder, TextThatIsNotUTF8GoesOutReplaced) {
    auto request = requestFor("https://api.example.com/p");
    request.httpMethod = "POST";
    // Each string breaks UTF-8 differently: \xe9 and \xc3 are lead bytes followed by a plain
    // character, \xff and \xfe are never valid, and \xed\xa0\x80 is an encoded surrogate.
    const Parameters parameters = {
        {"comment", std::string("caf\xe9 ok")},
        {"tags", PropertyValue(PropertyValue::Array{std::string("a\xff"), "b"})},
        {"address", PropertyValue(PropertyValue::Dictionary{{std::string("ci\xc3ty"), std::string("\xed\xa0\x80Lima")}})},
        {std::string("n\xfeme"), "Ana"},
    };
    ASSERT_TRUE(JSONParameterEncoder().encode(parameters, request).isSuccess());
    // With exceptions off, a parse failure gives a discarded value, which the is_object check
    // below turns into a readable test failure.
    const auto body = nlohmann::json::parse(bodyText(request), nullptr, false);
    ASSERT_TRUE(body.is_object()) << bodyText(request);
    const std::string r = "\xef\xbf\xbd";
    // A lone bad byte becomes one U+FFFD, but the three surrogate bytes become three, one for each
    // byte. The member name "n\xfeme" is repaired like a value.
    EXPECT_EQ(body, (nlohmann::json{{"comment", "caf" + r + " ok"},
                                    {"tags", {"a" + r, "b"}},
                                    {"address", {{"ci" + r + "ty", r + r + r + "Lima"}}},
                                    {"n" + r + "me", "Ana"}}));
}

TEST(EncodableParameterEncoder, WritesCompactJsonOrFailsWithTheEncodersError) {
    auto request = requestFor("https://api.example.com/p");
    ASSERT_TRUE(EncodableParameterEncoder().encode(AnyEncodable(Named{"ana", 2}), request).isSuccess());
    // Compact, with names in alphabetical order. The score was given as 2 but is stored as a
    // double, so it prints as 2.0.
    EXPECT_EQ(bodyText(request), R"({"score":2.0,"userName":"ana"})");
    EXPECT_TRUE(request.allHTTPHeaderFields.empty());

    auto untouched = requestFor("https://api.example.com/p");
    // Infinity makes the encoding fail. The error keeps the encoder's own error as its underlying
    // one and takes its description from there.
    auto result = EncodableParameterEncoder().encode(AnyEncodable(Named{"ana", INFINITY}), untouched);
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().kind(), VizNetworkError::Case::encodableMapping);
    ASSERT_TRUE(result.error().underlyingError().has_value());
    EXPECT_EQ(result.error().errorDescription(), result.error().underlyingError()->localizedDescription);
    EXPECT_FALSE(untouched.httpBody.has_value());
}

// Copying a task must carry both the parameter map and the encoder, so the copy can be used for a
// request by itself.
TEST(HttpTask, IsAValueThatCopiesItsMapAndEncoder) {
    auto task = HttpTask::requestParameters({{"a", 1}}, URLParameterEncoder());
    HttpTask copy = task;
    EXPECT_EQ(copy.kind(), HttpTask::Case::requestParameters);
    EXPECT_EQ(copy.params(), (Parameters{{"a", 1}}));
    EXPECT_NE(copy.encoding(), nullptr);
    EXPECT_EQ(HttpTask::requestPlain().kind(), HttpTask::Case::requestPlain);
    EXPECT_EQ(HttpTask::requestEncodable(Named{"x", 1}).kind(), HttpTask::Case::requestEncodable);
}

TEST(BuildRequest, FromUrlPathMethodHeadersAndTask) {
    VizNetworkProvider<TestTarget> provider(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 7, std::nullopt);
    // The base URL has a query of its own. The path must be joined before the question mark, and
    // the URL encoder then replaces the query: ignored=1 is gone and id=3 is left.
    TestTarget target("https://api.example.com/v1?ignored=1", "menu/items");
    target.methodValue = HttpMethod::put;
    target.headersValue = HttpHeaders{{"X-Country", "AR"}, {"Content-Type", "application/json"}};
    target.taskValue = HttpTask::requestParameters({{"id", 3}}, URLParameterEncoder());

    auto built = provider.buildRequestFrom(target);
    ASSERT_TRUE(built.isSuccess());
    const auto& request = built.value();
    EXPECT_EQ(request.url->absoluteString(), "https://api.example.com/v1/menu/items?id=3");
    EXPECT_EQ(request.httpMethod, "PUT");
    EXPECT_EQ(request.cachePolicy, sdk::URLRequestCachePolicy::useProtocolCachePolicy);
    EXPECT_EQ(request.timeoutInterval, 7);
    EXPECT_EQ(request.value("X-Country"), "AR");
    EXPECT_EQ(request.value("Content-Type"), "application/json");
    // Two is the number of headers the target gave, so neither the provider nor the encoder added
    // one.
    EXPECT_EQ(request.allHTTPHeaderFields.size(), 2u);
}

TEST(BuildRequest, PlainTaskAddsNothingAndDefaultsAreTenSecondsWithoutCache) {
    VizNetworkProvider<TestTarget> provider;
    EXPECT_EQ(provider.cachePolicy(), sdk::URLRequestCachePolicy::reloadIgnoringLocalCacheData);
    EXPECT_EQ(provider.timeoutInterval(), 10);
    // The pinning handler exists even when no key was given; the missing key shows as nullopt
    // inside it, so callers test the hash and not the pointer.
    ASSERT_NE(provider.sslPinningHandler(), nullptr);
    EXPECT_EQ(provider.sslPinningHandler()->publicKeyHash(), std::nullopt);

    TestTarget target("https://api.example.com", "ping");
    target.methodValue = HttpMethod::delete_;
    auto built = provider.buildRequestFrom(target);
    ASSERT_TRUE(built.isSuccess());
    EXPECT_EQ(built.value().url->absoluteString(), "https://api.example.com/ping");
    EXPECT_EQ(built.value().httpMethod, "DELETE");
    EXPECT_TRUE(built.value().allHTTPHeaderFields.empty());
    EXPECT_FALSE(built.value().httpBody.has_value());

    // Giving only a key leaves the timeout at its default of 10.
    VizNetworkProvider<TestTarget> pinned(std::optional<std::string>("pin"));
    EXPECT_EQ(pinned.sslPinningHandler()->publicKeyHash(), "pin");
    EXPECT_EQ(pinned.timeoutInterval(), 10);
}

// A failed encode must surface as the result of the build, with the error kind telling which
// encoder refused: encodableMapping for a typed value, parameterEncoding for a map.
TEST(BuildRequest, AnEncodingFailureBuildsNothing) {
    VizNetworkProvider<TestTarget> provider;
    TestTarget target("https://api.example.com", "p");
    target.methodValue = HttpMethod::post;
    target.taskValue = HttpTask::requestEncodable(Named{"x", std::nan("")});
    auto built = provider.buildRequestFrom(target);
    ASSERT_TRUE(built.isFailure());
    EXPECT_EQ(built.error().kind(), VizNetworkError::Case::encodableMapping);

    // The same target is reused with another task. Its date cannot be carried by JSON, so the
    // build fails on the other encoder's path.
    target.taskValue = HttpTask::requestParameters({{"d", PropertyValue(sdk::Date{})}}, JSONParameterEncoder());
    built = provider.buildRequestFrom(target);
    ASSERT_TRUE(built.isFailure());
    EXPECT_EQ(built.error().kind(), VizNetworkError::Case::parameterEncoding);
}

}  // namespace parameter_encoding_test
