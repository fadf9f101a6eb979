// ResponseTest.cpp — what a finished exchange becomes, and decoding its body.
#include <VizNetwork/HttpResponseHandler.h>
#include <VizNetwork/Response.h>

#include <gtest/gtest.h>

namespace response_test {

using namespace VizNetwork;

namespace {

// Checks how the outcome of an exchange becomes a Response or a VizNetworkError, and how a
// Response decodes its body. convertResponseToResult looks at the transport error and the HTTP
// response together: a 2xx answer without an error succeeds, a response with an error or another
// status gives errorResponse, and an error alone is classified by createError. Decoding is a
// separate step, started by map, and reports its failures as sdk::Error. The helpers build the
// inputs in memory, so no network is needed.
std::shared_ptr<const sdk::HTTPURLResponse> httpResponse(int status, sdk::HTTPHeaderFields headers = {}) {
    return std::make_shared<const sdk::HTTPURLResponse>(*sdk::URL::fromString("https://api.example.com/x"), status,
                                                         "HTTP/1.1", std::move(headers));
}

sdk::Data bytes(std::string_view text) { return sdk::Data(text.begin(), text.end()); }

// Builds an error in the URL domain, the form in which the tests pass a transport failure to the
// handler.
sdk::Error urlError(long code, std::string text) {
    return sdk::Error{sdk::URLError::domain, code, std::move(text), {}};
}

struct Person {
    std::string firstName;
    int age = 0;
    // Lets a decoded value be compared as a whole with an expected one.
    bool operator==(const Person&) const = default;
};
// The names asked for here are the camel-case ones, so a body with first_name decodes only if the
// key strategy converts its keys first.
void from_json(const nlohmann::json& j, Person& p) {
    sdk::json::require(j, "firstName", p.firstName);
    sdk::json::require(j, "age", p.age);
}

}  // namespace

TEST(HttpResponseHandler, StatusClassesOfAnAnswerWithoutTransportError) {
    struct Case {
        int status;
        bool success;
    };
    // Both ends of the success range are covered. 101 and 302 count as failures too, and 600 lies
    // outside the known classes, so its status has the kind unknown.
    const Case cases[] = {{200, true}, {204, true}, {299, true}, {101, false}, {302, false},
                          {400, false}, {404, false}, {500, false}, {503, false}, {600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto body = bytes("{}");
        auto result = HttpResponseHandler::convertResponseToResult(body, std::nullopt, httpResponse(c.status), std::nullopt);
        if (c.success) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(result.value()->statusCode(), c.status);
            EXPECT_EQ(result.value()->data(), body);
        } else {
            ASSERT_TRUE(result.isFailure());
            const auto& error = result.error();
            EXPECT_EQ(error.kind(), VizNetworkError::Case::errorResponse);
            EXPECT_EQ(error.status(), VizNetworkStatus::from(c.status));
            // The failed answer stays reachable through the error, with its code and body, so a
            // caller can still read what the server sent.
            ASSERT_NE(error.response(), nullptr);
            EXPECT_EQ(error.response()->statusCode(), c.status);
            EXPECT_EQ(error.response()->data(), body);
        }
    }
}

TEST(HttpResponseHandler, NotFoundDescribesItself) {
    auto result = HttpResponseHandler::convertResponseToResult(std::nullopt, std::nullopt, httpResponse(404), std::nullopt);
    ASSERT_TRUE(result.isFailure());
    // 404 has no phrase of its own in nameFromCode, so the message falls back to the class name
    // and "Client Error" appears twice.
    EXPECT_EQ(result.error().errorDescription(),
              "Response Error: type: Client Error; statusCode: 404;  message: Client Error");
}

TEST(HttpResponseHandler, ATransportErrorWithAResponseIsAnErrorEvenFor200) {
    // The body is cut off in the middle of an object, as when the connection drops after the 200
    // header has arrived. A good status must not hide that.
    auto result = HttpResponseHandler::convertResponseToResult(bytes("{\"a\":"), std::nullopt, httpResponse(200),
                                                               urlError(sdk::URLError::networkConnectionLost, "lost"));
    ASSERT_TRUE(result.isFailure());
    const auto& error = result.error();
    EXPECT_EQ(error.kind(), VizNetworkError::Case::errorResponse);
    // The class still follows the code, so a failed result can hold a status of kind success; the
    // error's text "lost" replaces the usual "OK". Code that wants to know whether the call worked
    // must look at the result, not at this kind.
    EXPECT_EQ(error.status(), VizNetworkStatus::success(200, "lost"));
    ASSERT_NE(error.response(), nullptr);
    // The response keeps its own status, without the error's message.
    EXPECT_EQ(error.response()->status(), VizNetworkStatus::from(200));
}

TEST(HttpResponseHandler, TransportErrorsWithoutAResponse) {
    struct Case {
        long code;
        VizNetworkError::Case expected;
        std::string text;
    };
    // A timeout has its own case and two connection codes share noConnection; the other two end as
    // unexpected.
    const Case cases[] = {
        {sdk::URLError::timedOut, VizNetworkError::Case::timeout, "Request timeout"},
        {sdk::URLError::notConnectedToInternet, VizNetworkError::Case::noConnection, "Can't connect to Internet."},
        {sdk::URLError::networkConnectionLost, VizNetworkError::Case::noConnection, "Can't connect to Internet."},
        {sdk::URLError::secureConnectionFailed, VizNetworkError::Case::unexpected, "An SSL error has occurred."},
        {sdk::URLError::cannotConnectToHost, VizNetworkError::Case::unexpected, "Could not connect to the server."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // c.text is both the text of the error passed in and the description expected back.
        auto result = HttpResponseHandler::convertResponseToResult(std::nullopt, std::nullopt, nullptr,
                                                                   urlError(c.code, c.text));
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().kind(), c.expected);
        EXPECT_EQ(result.error().errorDescription(), c.text);
    }
    // The domain is not examined, only the code.
    auto other = HttpResponseHandler::createError(sdk::Error{"OtherDomain", sdk::URLError::timedOut, "x", {}});
    EXPECT_EQ(other.kind(), VizNetworkError::Case::timeout);
    // One of ours passes through as it was.
    auto ours = HttpResponseHandler::createError(VizNetworkError::responseNoData().asError());
    EXPECT_EQ(ours.kind(), VizNetworkError::Case::responseNoData);
}

TEST(HttpResponseHandler, NeitherResponseNorErrorIsUnexpectedWithoutText) {
    // A body alone is not enough: without a response there is no status to judge, so the outcome
    // is an error even though bytes arrived.
    auto result = HttpResponseHandler::convertResponseToResult(bytes("x"), std::nullopt, nullptr, std::nullopt);
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().kind(), VizNetworkError::Case::unexpected);
    EXPECT_EQ(result.error().errorDescription(), "Unknown error.");
}

TEST(Response, MapDecodesWithTheKeyStrategy) {
    const Response response(200, std::nullopt, bytes(R"({"first_name":"Ana","age":31})"), std::nullopt, nullptr);
    // Without an argument, map turns first_name into firstName before from_json runs.
    auto converted = response.map<Person>();
    ASSERT_TRUE(converted.isSuccess()) << converted.error().localizedDescription;
    EXPECT_EQ(converted.value(), (Person{"Ana", 31}));

    // With the keys left as written, firstName is not found, and the error must name the missing
    // key.
    auto asWritten = response.map<Person>(KeyDecodingStrategy::useDefaultKeys);
    ASSERT_TRUE(asWritten.isFailure());
    EXPECT_EQ(asWritten.error().domain, kDecodingErrorDomain);
    EXPECT_NE(asWritten.error().localizedDescription.find("firstName"), std::string::npos);

    // A failed decode leaves the response as it was: another type can be tried.
    auto again = response.map<nlohmann::json>(KeyDecodingStrategy::useDefaultKeys);
    // Decoding to plain JSON needs no particular key, and the original first_name shows that the
    // keys were not changed.
    ASSERT_TRUE(again.isSuccess());
    EXPECT_EQ(again.value()["first_name"], "Ana");
}

// An absent body and an empty one fail differently. With nullopt there is nothing to decode and
// the error comes from the VizNetwork domain; zero bytes do reach the decoder, which refuses them
// because an empty text is not a JSON document.
TEST(Response, EmptyAndAbsentBodies) {
    const Response noData(204, std::nullopt, std::nullopt, std::nullopt, nullptr);
    auto absent = noData.map<Empty>();
    ASSERT_TRUE(absent.isFailure());
    EXPECT_EQ(absent.error().domain, VizNetworkError::errorDomain);
    EXPECT_EQ(absent.error().localizedDescription, "Can't load response data");

    const Response emptyBody(204, std::nullopt, sdk::Data{}, std::nullopt, nullptr);
    auto empty = emptyBody.map<Empty>();
    ASSERT_TRUE(empty.isFailure());
    EXPECT_EQ(empty.error().domain, kDecodingErrorDomain);

    // Empty accepts a document of whatever JSON type, so a caller who does not need the content
    // can still ask for a successful decode, provided the body is valid JSON.
    for (std::string_view document : {"{}", "[1,2]", "\"text\"", "3", "null", R"({"any":"thing"})"}) {
        SCOPED_TRACE(document);
        const Response any(200, std::nullopt, bytes(document), std::nullopt, nullptr);
        EXPECT_TRUE(any.map<Empty>().isSuccess());
    }
}

TEST(Response, EqualityLeavesOutTheRequest) {
    const auto http = httpResponse(200, {{"Content-Type", "application/json"}});
    const Response a(200, std::nullopt, bytes("{}"), sdk::URLRequest(*sdk::URL::fromString("https://a.example.com")), http);
    // A separate HTTP response object with the same content, so equality must compare what the
    // pointers refer to and not the addresses.
    const Response b(200, std::nullopt, bytes("{}"), sdk::URLRequest(*sdk::URL::fromString("https://b.example.com")),
                     httpResponse(200, {{"Content-Type", "application/json"}}));
    EXPECT_TRUE(a == b);
    // Each of these three lines changes one compared part: the body, the HTTP response, then the
    // status code. The absent request cannot be the cause, as the line above shows that requests
    // are ignored.
    EXPECT_FALSE(a == Response(200, std::nullopt, bytes("[]"), std::nullopt, http));
    EXPECT_FALSE(a == Response(200, std::nullopt, bytes("{}"), std::nullopt, nullptr));
    EXPECT_FALSE(a == Response(201, std::nullopt, bytes("{}"), std::nullopt, http));
    EXPECT_EQ(a.status(), VizNetworkStatus::from(200));
    // A message given to the constructor takes the place of the default phrase, while the class
    // still comes from the code.
    EXPECT_EQ(Response(404, "gone", std::nullopt, std::nullopt, nullptr).status(), VizNetworkStatus::clientError(404, "gone"));
}

}  // namespace response_test
