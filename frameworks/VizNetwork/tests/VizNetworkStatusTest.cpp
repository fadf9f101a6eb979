// VizNetworkStatusTest.cpp — reason phrases, status classes, descriptions and the error texts.
#include <VizNetwork/HttpMethod.h>
#include <VizNetwork/VizNetworkError.h>
#include <VizNetwork/VizNetworkStatus.h>

#include <gtest/gtest.h>

namespace viz_network_status_test {

using namespace VizNetwork;

// Table-driven checks pin down the observable contract of the network types: reason phrases,
// status classes, descriptions, error codes and texts, and HTTP method names. Each table row holds
// an input and its expected results, and a loop runs the same expectations on every row. The
// status tests build on the phrase lookup, since a status made by from() must carry the phrase of
// its code. The error test in turn embeds a status description in its response error.
TEST(HttpStatus, ReasonPhrasesOfOwnCodesAndOfRanges) {
    // The first eleven rows have a phrase of their own; other codes from 100 to 599 fall back to
    // the name of their range, and codes outside it give an empty text. So 403 is "Forbidden"
    // while 404 is only "Client Error". The rows sit on both sides of the range edges, such as 399
    // and 400.
    const std::pair<int, std::string_view> cases[] = {
        {200, "OK"}, {204, "No Content"}, {400, "Bad Request"}, {401, "Unauthorized"}, {403, "Forbidden"},
        {407, "Proxy Authentication Required"}, {408, "Request Timeout"}, {500, "Internal Server Error"},
        {501, "Not Implemented"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
        {100, "Informational"}, {199, "Informational"}, {201, "Success"}, {299, "Success"},
        {300, "Redirection"}, {399, "Redirection"}, {402, "Client Error"}, {404, "Client Error"},
        {405, "Client Error"}, {406, "Client Error"}, {499, "Client Error"}, {504, "Server Error"},
        {599, "Server Error"}, {99, ""}, {600, ""}, {0, ""}, {-1, ""},
    };
    for (const auto& [code, phrase] : cases) {
        // EXPECT lets the loop go on after a mismatch, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(code);
        EXPECT_EQ(HttpStatus::nameFromCode(code), phrase);
    }
}

TEST(VizNetworkStatus, ClassifiesByRangeAndOnlyClientAndServerErrorsAreErrors) {
    using C = VizNetworkStatus::Case;
    struct Case {
        int code;
        C expected;
        bool isError;
    };
    // Each range is tested at its first and last code, with 99 and 600 just outside. Redirections
    // and unknown codes must not count as errors.
    const Case cases[] = {
        {99, C::unknown, false},     {100, C::informational, false}, {199, C::informational, false},
        {200, C::success, false},    {299, C::success, false},       {300, C::redirection, false},
        {399, C::redirection, false}, {400, C::clientError, true},   {499, C::clientError, true},
        {500, C::serverError, true}, {599, C::serverError, true},    {600, C::unknown, false},
        {0, C::unknown, false},      {-1, C::unknown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto status = VizNetworkStatus::from(c.code);
        EXPECT_EQ(status.kind(), c.expected);
        // The code is kept as given even when the class is unknown, so -1 comes back as -1.
        EXPECT_EQ(status.code(), c.code);
        EXPECT_EQ(status.isError(), c.isError);
        EXPECT_EQ(status.message(), HttpStatus::nameFromCode(c.code));  // always present, possibly empty
    }
}

TEST(VizNetworkStatus, DescriptionAndEquality) {
    // The message part brings a leading blank of its own, hence the two blanks before "message:".
    EXPECT_EQ(VizNetworkStatus::from(404).description(), "type: Client Error; statusCode: 404;  message: Client Error");
    // A message that is present but empty still prints its label; compare the next group, where no
    // message was given.
    EXPECT_EQ(VizNetworkStatus::from(600).description(), "type: Unknown; statusCode: 600;  message: ");
    EXPECT_EQ(VizNetworkStatus::from(200, "fine").description(), "type: Success; statusCode: 200;  message: fine");
    // Built without a message, the description stops after the code and keeps the trailing "; ".
    EXPECT_EQ(VizNetworkStatus::serverError(500).description(), "type: Server Error; statusCode: 500; ");
    EXPECT_EQ(VizNetworkStatus::informational(101).description(), "type: Informational; statusCode: 101; ");
    EXPECT_EQ(VizNetworkStatus::redirection(301).description(), "type: Redirection; statusCode: 301; ");

    // Equality covers kind, code and message. from(404) fills in "Client Error", so it equals a
    // client error given that same text but not one without a message.
    EXPECT_EQ(VizNetworkStatus::from(404), VizNetworkStatus::clientError(404, "Client Error"));
    EXPECT_NE(VizNetworkStatus::from(404), VizNetworkStatus::clientError(404));
    EXPECT_NE(VizNetworkStatus::clientError(404), VizNetworkStatus::clientError(403));
    EXPECT_NE(VizNetworkStatus::clientError(404), VizNetworkStatus::serverError(404));
}

TEST(VizNetworkError, FixedTextsCodesDomainAndUserInfo) {
    struct Case {
        VizNetworkError error;
        int code;
        std::string text;
    };
    // A mapping error takes only the text of the wrapped error: code 1 in domain "d" becomes code
    // 0 with "bad key". The texts are compared to the letter, so a reworded message has to be
    // changed here too.
    const Case cases[] = {
        {VizNetworkError::decodableMapping(sdk::Error{"d", 1, "bad key", {}}), 0, "bad key"},
        {VizNetworkError::encodableMapping(sdk::Error{"e", 2, "cannot encode", {}}), 1, "cannot encode"},
        {VizNetworkError::errorResponse(VizNetworkStatus::from(404), nullptr), 2,
         "Response Error: type: Client Error; statusCode: 404;  message: Client Error"},
        {VizNetworkError::unexpected("The request timed out."), 3, "The request timed out."},
        {VizNetworkError::unexpected(), 3, "Unknown error."},
        {VizNetworkError::urlNotFound(), 4, "Could not found URL."},
        {VizNetworkError::noConnection(), 5, "Can't connect to Internet."},
        {VizNetworkError::urlComponents(), 6, "Could not create request from URL."},
        {VizNetworkError::parameterEncoding(), 7, "Could not enconding parameter."},
        {VizNetworkError::responseNoData(), 8, "Can't load response data"},
        {VizNetworkError::timeout(), 9, "Request timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.error.code(), c.code);
        // The numeric code is the enumerator's own value, so reordering the cases would change the
        // codes callers see.
        EXPECT_EQ(static_cast<int>(c.error.kind()), c.code);
        EXPECT_EQ(c.error.errorDescription(), c.text);
        EXPECT_EQ(c.error.localizedDescription(), c.text);
        EXPECT_EQ(c.error.errorUserInfo(), (std::map<std::string, std::string>{{"NSLocalizedDescription", c.text}}));
        // Bridging replaces the domain with the module's own and keeps code and text.
        const sdk::Error bridged = c.error.asError();
        EXPECT_EQ(bridged.domain, "VizNetwork.VizNetworkError");
        EXPECT_EQ(bridged.code, c.code);
        EXPECT_EQ(bridged.localizedDescription, c.text);
        // errorResponse is the one case built with a response argument; the others must report
        // none.
        if (c.error.kind() != VizNetworkError::Case::errorResponse) {
            EXPECT_EQ(c.error.response(), nullptr);
        }
    }
}

TEST(HttpMethod, RawTextsAndExactConversion) {
    const std::pair<HttpMethod, std::string_view> cases[] = {
        {HttpMethod::get, "GET"}, {HttpMethod::post, "POST"}, {HttpMethod::put, "PUT"},
        {HttpMethod::patch, "PATCH"}, {HttpMethod::delete_, "DELETE"},
    };
    for (const auto& [method, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(httpMethod::rawValue(method), text);
        // An empty optional never equals a method, so this also proves that the conversion
        // succeeded.
        EXPECT_EQ(httpMethod::fromRawValue(text), method);
    }
    // Matching is case-sensitive and has no default: a near miss gives nothing instead of GET.
    EXPECT_EQ(httpMethod::fromRawValue("get"), std::nullopt);
    EXPECT_EQ(httpMethod::fromRawValue("Post"), std::nullopt);
    EXPECT_EQ(httpMethod::fromRawValue(""), std::nullopt);
}

}  // namespace viz_network_status_test
