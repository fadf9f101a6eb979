// LoggerTest.cpp — line format, muting, the sink's two entries, the network records and redaction.
#include <VirazEdad/Logger.h>

#include <gtest/gtest.h>

#include <regex>

#include <sdk/analytics/CrashReporter.h>

#include "CoreTestSupport.h"

namespace logger_test {

using namespace VirazEdad;
using VirazEdadTest::ScopedLogCapture;

namespace {

// The crash reporter is one shared object for the whole process, so reports and custom keys set by
// one test would still be there in the next. Clearing it on both sides of each test lets the
// bodies assert exact contents, such as a single report or no custom keys at all.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { sdk::analytics::CrashReporter::shared().resetForTesting(); }
    void TearDown() override { sdk::analytics::CrashReporter::shared().resetForTesting(); }
};

// Cuts the level and location prefix at the first "] - " and skips those four characters, so
// "[INFO] [Logger.cpp:info(_:):12] - plain" gives "plain". The line must contain that marker.
// Because the first match counts, a message that repeats the marker stays whole.
std::string messagePart(const std::string& line) { return line.substr(line.find("] - ") + 4); }

TEST_F(LoggerTest, MutedFromTheStartNothingReachesTheOutputOrTheCrashReporter) {
    // No ScopedLogCapture is created in this test, because it is about the logger's starting
    // state. The assertion stops the test at once if that state is not muted, since the empty
    // results below would then prove nothing.
    ASSERT_TRUE(Logger::isMuted());
    ::testing::internal::CaptureStdout();
    // An error with both a NetworkError and extras gives an unmuted default output the most to
    // pass on: a printed line, custom keys and a report. If muting holds for this call, all three
    // checks at the end come out empty.
    Logger::error("Unauthorized", NetworkError::unauthorized, LogExtras{{LogKey(std::string("url")), "https://x.test"}});
    Logger::info("hello");
    Logger::logRequest(sdk::URLRequest(*sdk::URL::fromString("https://x.test/a")));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(sdk::analytics::CrashReporter::shared().reports().empty());
    EXPECT_TRUE(sdk::analytics::CrashReporter::shared().customKeys().empty());
}

TEST_F(LoggerTest, LinesNameLevelAndTheEntryPointsLocation) {
    // The capture has to exist before the first Logger call, because the logger starts out muted
    // and these lines would otherwise go nowhere.
    ScopedLogCapture capture;
    Logger::info("plain");
    Logger::warning("ZKCode nil");
    Logger::error("Invalid Url");
    auto lines = capture.output().texts();
    ASSERT_EQ(lines.size(), 3u);
    // regex_match has to cover the whole line, so extra text before or after fails. The source
    // line is matched as any digits, which lets Logger.cpp be edited freely, but the file name and
    // the function spelling are fixed. An info message has no symbol in front, while warnings and
    // errors carry one.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\[INFO\] \[Logger\.cpp:info\(_:\):\d+\] - plain)"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\[WARNING\] \[Logger\.cpp:warning\(_:\):\d+\] - ⚠️ ZKCode nil)")))
        << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(\[ERROR\] \[Logger\.cpp:error\(_:_:headers:\):\d+\] - ❌ Invalid Url)")))
        << lines[2];
}

TEST_F(LoggerTest, AnErrorWithoutNetworkErrorDropsItsMapAndOneWithItKeepsIt) {
    ScopedLogCapture capture;
    // One map goes to both calls, so the only difference between the two lines is the
    // NetworkError. The first line ends up with neither error nor map, the second with both.
    LogExtras extras{{LogKey(std::string("url")), "https://x.test"}};
    Logger::error("plain failure", std::nullopt, extras);
    Logger::error("Not Permitted", NetworkError::notPermitted, extras);
    auto lines = capture.output().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].error.has_value());
    EXPECT_FALSE(lines[0].headers.has_value());
    EXPECT_EQ(lines[1].error, NetworkError::notPermitted);
    ASSERT_TRUE(lines[1].headers.has_value());
    EXPECT_EQ(VirazEdadTest::extraText(*lines[1].headers, "url"), "https://x.test");
}

TEST_F(LoggerTest, WrapperLogsOnlyKnownErrorCodes) {
    ScopedLogCapture capture;
    // The number is a NetworkError raw value. Neither 10 nor -1 belongs to a case, and then the
    // wrapper writes nothing, not even a plain line with the message. This is checked before the
    // known code 8 is logged, while the capture is still empty.
    LoggerWrapper::logError("nothing", 10, std::nullopt);
    LoggerWrapper::logError("nothing", -1, std::nullopt);
    EXPECT_TRUE(capture.output().lines().empty());
    LoggerWrapper::logError("expired", 8, std::nullopt);
    LoggerWrapper::info("i");
    LoggerWrapper::warning("w");
    auto lines = capture.output().lines();
    // Five wrapper calls leave three lines, as the two unknown codes add none. Index 0 is
    // therefore the "expired" error, whose code 8 became unauthorized.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].error, NetworkError::unauthorized);
    EXPECT_EQ(messagePart(lines[0].line), "❌ expired");
    EXPECT_EQ(messagePart(lines[1].line), "i");
    EXPECT_EQ(messagePart(lines[2].line), "⚠️ w");
}

TEST_F(LoggerTest, DefaultOutputGivesTextKeyedValuesToTheCrashReporterRedacted) {
    auto& reporter = sdk::analytics::CrashReporter::shared();
    // The output is called directly and not through Logger, so muting plays no part and no capture
    // is needed. It prints the line itself, which is why stdout is captured around the call.
    DefaultLogOutput output;
    sdk::PropertyDictionary responseHeaders{{"Set-Cookie", "SESSION=abc"}, {"Content-Type", "application/json"}};
    LogExtras extras{{LogKey(std::string("url")), "https://x.test/a?token=s3cr3t&page=2"},
                     {LogKey(std::string("headers")), responseHeaders},
                     {LogKey(std::string("Authorization")), "Bearer abc"}};
    ::testing::internal::CaptureStdout();
    output.log(NetworkError::unauthorized, extras, "[ERROR] line");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[ERROR] line\n");

    auto keys = reporter.customKeys();
    // Besides the caller's extras the output sets two keys of its own: "error" with the text of
    // the NetworkError and "message" with the complete line, prefix included.
    EXPECT_EQ(keys["error"], sdk::PropertyValue("Unauthorized"));
    EXPECT_EQ(keys["message"], sdk::PropertyValue("[ERROR] line"));
    // Redaction works at three depths. A sensitive key loses its whole value, a URL loses only the
    // sensitive query value and keeps page=2, and a nested dictionary is filtered entry by entry,
    // so Content-Type survives next to a replaced Set-Cookie.
    EXPECT_EQ(keys["Authorization"], sdk::PropertyValue("<redacted>"));
    ASSERT_TRUE(keys["url"].string());
    EXPECT_EQ(keys["url"].string()->find("s3cr3t"), std::string::npos);
    EXPECT_NE(keys["url"].string()->find("page=2"), std::string::npos);
    ASSERT_TRUE(keys["headers"].dictionary());
    EXPECT_EQ(keys["headers"].dictionary()->at("Set-Cookie"), sdk::PropertyValue("<redacted>"));
    EXPECT_EQ(keys["headers"].dictionary()->at("Content-Type"), sdk::PropertyValue("application/json"));

    auto reports = reporter.reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].error.domain, "VirazEdad.NetworkError");
    // The platform error's code is the raw value of the case, 8 for unauthorized, the same number
    // that LoggerWrapper accepts.
    EXPECT_EQ(reports[0].error.code, 8);
}

TEST_F(LoggerTest, DefaultOutputWithANonTextKeySetsNoCustomValuesButRecordsTheError) {
    auto& reporter = sdk::analytics::CrashReporter::shared();
    DefaultLogOutput output;
    // A log key can be a text or an integer. A single integer key is enough to keep the whole map
    // away from the custom values: "url" is not set either, nor are "error" and "message".
    LogExtras extras{{LogKey(std::string("url")), "https://x.test"}, {LogKey(std::int64_t{7}), "seven"}};
    ::testing::internal::CaptureStdout();
    output.log(NetworkError::invalidResponse, extras, "line");
    // With no extras at all the result is the same, no custom values but a recorded error. The two
    // reports keep the order of the calls, so code 1 is invalidResponse and code 2 is invalidData.
    output.log(NetworkError::invalidData, std::nullopt, "line");
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(reporter.customKeys().empty());
    ASSERT_EQ(reporter.reports().size(), 2u);
    EXPECT_EQ(reporter.reports()[0].error.code, 1);
    EXPECT_EQ(reporter.reports()[1].error.code, 2);
}

TEST_F(LoggerTest, RequestRecordListsItsFiveLinesWithSecretsRedacted) {
    ScopedLogCapture capture;
    // Sensitive values are placed everywhere a request can carry them: a query item, two headers
    // and two fields of a JSON body. Country and login sit among them as ordinary values that must
    // remain readable.
    sdk::URLRequest request(*sdk::URL::fromString("https://api.test/graphql?access_token=t0k&x=1"));
    request.httpMethod = "POST";
    request.setValue("Bearer eyJhbGciOi", "Authorization");
    request.setValue("JSESSIONID=abc123", "Cookie");
    request.setValue("BR", "Country");
    request.setHTTPBody(R"({"variables":{"login":"ana","password":"hunter2","refreshToken":"r3fr"},"query":"q"})");
    Logger::logRequest(request);

    auto lines = capture.output().texts();
    ASSERT_EQ(lines.size(), 1u);
    std::string record = messagePart(lines[0]);
    // rfind with position 0 can match only at the start, so a result of 0 means that the record
    // begins with this text. The URL is compared just up to the sensitive value, which leaves the
    // form of the replacement open.
    EXPECT_EQ(record.rfind("📌 REQUEST\n⬆️ URL: https://api.test/graphql?access_token=", 0), 0u) << record;
    EXPECT_NE(record.find("\n⬆️ Method: POST\n⬆️ Headers: "), std::string::npos);
    EXPECT_NE(record.find("\"Country\":\"BR\""), std::string::npos);
    EXPECT_NE(record.find("\n⬆️ Body: "), std::string::npos);
    EXPECT_NE(record.find("\"login\":\"ana\""), std::string::npos);
    // Each fragment comes from one of the places filled above, and the entire record is searched,
    // so a value that turned up under another heading would be found too.
    for (const char* secret : {"t0k", "eyJhbGciOi", "abc123", "hunter2", "r3fr"}) {
        EXPECT_EQ(record.find(secret), std::string::npos) << secret << " leaked into " << record;
    }
}

TEST_F(LoggerTest, RequestRecordRedactsFormBodiesAndHasAnEmptyBodyWithoutOne) {
    ScopedLogCapture capture;
    sdk::URLRequest form(*sdk::URL::fromString("https://api.test/token"));
    // This body is a list of form pairs and not JSON, and the test sets no Content-Type to
    // announce it. The check looks for the field's value and not for the word "password", which
    // also appears as the grant type.
    form.setHTTPBody("username=ana&password=hunter2&grant_type=password");
    Logger::logRequest(form);
    sdk::URLRequest empty(*sdk::URL::fromString("https://api.test/none"));
    Logger::logRequest(empty);
    auto lines = capture.output().texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("hunter2"), std::string::npos);
    EXPECT_NE(lines[0].find("username=ana"), std::string::npos);
    // Compares the tail of the line, measured in bytes because the arrow takes several. A request
    // without a body keeps its Body label, with nothing after it.
    EXPECT_EQ(lines[1].substr(lines[1].size() - std::string("⬆️ Body: ").size()), "⬆️ Body: ");
}

TEST_F(LoggerTest, ResponseRecordForHTTPAndOtherResponses) {
    ScopedLogCapture capture;
    auto url = *sdk::URL::fromString("https://api.test/a");
    auto http = std::make_shared<sdk::HTTPURLResponse>(
        url, 200, "HTTP/1.1", sdk::HTTPHeaderFields{{"Set-Cookie", "SESSION=zzz"}, {"Content-Type", "application/json"}});
    std::string body = R"({"accessToken":"a1b2","name":"Ana"})";
    Logger::logResponse(http, sdk::Data(body.begin(), body.end()));
    auto plain = std::make_shared<sdk::URLResponse>(url, "text/plain", 3, std::nullopt);
    // A response that is not HTTP and a null response are logged in the same shape, a Response
    // line in place of the status, header and data lines. Neither call is skipped, hence three
    // records.
    Logger::logResponse(plain, std::nullopt);
    Logger::logResponse(nullptr, std::nullopt);

    auto lines = capture.output().texts();
    ASSERT_EQ(lines.size(), 3u);
    std::string first = messagePart(lines[0]);
    EXPECT_EQ(first.rfind("🎉 RESPONSE\n⬇️ URL: https://api.test/a\n⬇️ Status Code: 200\n⬇️ Header: ", 0), 0u) << first;
    EXPECT_NE(first.find("\n⬇️ Data: "), std::string::npos);
    EXPECT_NE(first.find("Ana"), std::string::npos);
    EXPECT_EQ(first.find("zzz"), std::string::npos);
    EXPECT_EQ(first.find("a1b2"), std::string::npos);
    for (const auto& other : {messagePart(lines[1]), messagePart(lines[2])}) {
        EXPECT_NE(other.find("\n⬇️ Response: "), std::string::npos) << other;
        EXPECT_EQ(other.find("Status Code"), std::string::npos);
        EXPECT_EQ(other.find("⬇️ Data: "), std::string::npos);
    }
}

TEST_F(LoggerTest, ResponseDataWithInvalidUTF8IsShownWithReplacements) {
    ScopedLogCapture capture;
    auto http = std::make_shared<sdk::HTTPURLResponse>(*sdk::URL::fromString("https://api.test/a"), 500, "HTTP/1.1",
                                                       sdk::HTTPHeaderFields{});
    // The byte 0xFF cannot occur in UTF-8. It is shown as U+FFFD, the bytes EF BF BD, so the three
    // bytes received appear as "ok" and one replacement character.
    Logger::logResponse(http, sdk::Data{'o', 'k', 0xFF});
    auto lines = capture.output().texts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("⬇️ Data: ok\xEF\xBF\xBD"), std::string::npos) << lines[0];
}

}  // namespace

}  // namespace logger_test
