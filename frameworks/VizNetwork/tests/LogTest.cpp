// LogTest.cpp — the lines composed for requests, responses and errors.
#include <VizNetwork/Log.h>
#include <VizNetwork/Response.h>
#include <VizNetwork/VizNetworkError.h>

#include <gtest/gtest.h>

namespace log_test {

using namespace VizNetwork;

namespace {
using Lines = std::vector<std::string>;

// Checks the text lines that Log composes, by building requests, responses and errors in memory
// and comparing the returned vectors, so nothing is sent. This helper supplies the HTTP response
// that Log::responseLines needs for its first line; the tests vary its status and headers.
// Log::verbose is shared by the whole process, so the test that sets it also puts it back.
std::shared_ptr<const sdk::HTTPURLResponse> httpResponse(int status, sdk::HTTPHeaderFields headers = {}) {
    return std::make_shared<const sdk::HTTPURLResponse>(*sdk::URL::fromString("https://api.example.com/x"), status,
                                                         "HTTP/1.1", std::move(headers));
}
}  // namespace

TEST(Log, RequestLines) {
    sdk::URLRequest get(*sdk::URL::fromString("https://api.example.com/menu?country=AR"));
    // With neither headers nor body their lines are left out, not printed empty, which leaves two
    // lines.
    EXPECT_EQ(Log::requestLines(get),
              (Lines{"Request: https://api.example.com/menu?country=AR", "HTTP Request method: GET"}));

    sdk::URLRequest post(*sdk::URL::fromString("https://api.example.com/p"));
    post.httpMethod = "POST";
    post.setValue("application/json", "Content-Type");
    post.setHTTPBody(R"({"a":1})");
    EXPECT_EQ(Log::requestLines(post), (Lines{"Request: https://api.example.com/p",
                                              R"(Request Headers: ["Content-Type": "application/json"])",
                                              R"(Request Body: {"a":1})", "HTTP Request method: POST"}));

    // 0xff and 0xfe cannot occur in UTF-8. The body line keeps its place at index 2, after the URL
    // and header lines, but its text is empty.
    post.httpBody = sdk::Data{0xff, 0xfe};
    EXPECT_EQ(Log::requestLines(post)[2], "Request Body: ");
}

TEST(Log, CredentialsNeverAppearInTheLines) {
    sdk::URLRequest request(*sdk::URL::fromString("https://api.example.com/p"));
    request.setValue("Bearer secret-access", "Authorization");
    request.setValue("session=abc", "Cookie");
    request.setValue("gw-123", "X-Ags-Token");
    // An ordinary header as a control: its value must still be printed, so redaction goes by
    // header name and does not blank the whole map.
    request.setValue("AR", "Country");
    const auto lines = Log::requestLines(request);
    ASSERT_EQ(lines.size(), 3u);
    // The names come out in ascending order although they were set in another, and a redacted
    // header keeps its name.
    EXPECT_EQ(lines[1],
              R"(Request Headers: ["Authorization": "<redacted>", "Cookie": "<redacted>", "Country": "AR", "X-Ags-Token": "<redacted>"])");

    const Response response(200, std::nullopt, std::nullopt, std::nullopt,
                            httpResponse(200, {{"Set-Cookie", "session=xyz"}, {"Content-Type", "text/plain"}}));
    const auto responseLines = Log::responseLines(response);
    ASSERT_EQ(responseLines.size(), 1u);
    // The session value must be missing from the line while the harmless header next to it is
    // still there.
    EXPECT_EQ(responseLines[0].find("xyz"), std::string::npos);
    EXPECT_NE(responseLines[0].find("text/plain"), std::string::npos);
}

TEST(Log, ResponseAndErrorLines) {
    const sdk::Data body{'{', '}'};
    const Response ok(200, std::nullopt, body, std::nullopt, httpResponse(200));
    const auto lines = Log::responseLines(ok);
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // line is left open.
    EXPECT_EQ(lines[0].rfind("Response: https://api.example.com/x", 0), 0u);
    EXPECT_NE(lines[0].find("Status Code: 200"), std::string::npos);
    EXPECT_EQ(lines[1], "Response Body: {}");

    // 0xc3 opens a two-byte UTF-8 sequence that never ends, so the body is not text. Unlike the
    // request case above, no body line appears: the two lines are the response and the error.
    auto notUTF8 = std::make_shared<const Response>(500, std::nullopt, sdk::Data{0xc3}, std::nullopt, httpResponse(500));
    const auto errorLines = Log::errorLines(VizNetworkError::errorResponse(VizNetworkStatus::from(500), notUTF8));
    ASSERT_EQ(errorLines.size(), 2u);
    EXPECT_EQ(errorLines[0].rfind("Response: ", 0), 0u);
    EXPECT_EQ(errorLines[1], "Error: Response Error: type: Server Error; statusCode: 500;  message: Internal Server Error");

    EXPECT_EQ(Log::errorLines(VizNetworkError::timeout()), (Lines{"Error: Request timeout"}));
    // Without an HTTP response there is nothing to describe, and the list is empty.
    EXPECT_EQ(Log::responseLines(Response(200, std::nullopt, std::nullopt, std::nullopt, nullptr)), Lines{});
}

TEST(Log, VerboseIsStoredAndChangesNothing) {
    // Holds only if no earlier test in the process left the flag on.
    EXPECT_FALSE(Log::verbose);
    Log::verbose = true;
    sdk::URLRequest get(*sdk::URL::fromString("https://api.example.com/a"));
    EXPECT_EQ(Log::requestLines(get).size(), 2u);
    // EXPECT does not leave the test on failure, so this reset runs even when the check above
    // fails.
    Log::verbose = false;
}

}  // namespace log_test
