// URLSessionBodyLimitTest.cpp — a request's limit on the response body: a body within it arrives
// whole, a longer one ends the transfer with its own error.
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include "SessionTestSupport.h"

namespace url_session_body_limit_test {

using namespace nettest;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

TEST(URLSessionBodyLimit, ABodyPastTheLimitEndsTheTransferWithItsError) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/big", CannedResponse::text(std::string(256 * 1024, 'x')));
    auto session = mainSession(sdk::URLSessionConfiguration::defaultConfiguration());
    struct Case {
        const char* name;
        std::optional<std::size_t> limit;
        bool whole;
    };
    for (const auto& c : {Case{"no limit", std::nullopt, true}, Case{"at the limit", 256 * 1024, true},
                          Case{"one byte short", 256 * 1024 - 1, false}, Case{"small", 1024, false}}) {
        SCOPED_TRACE(c.name);
        auto req = request(server.url("/big"));
        req.maximumBodyLength = c.limit;
        const Outcome out = send(*session, req);
        EXPECT_EQ(out.calls, 1);
        if (c.whole) {
            ASSERT_FALSE(out.error) << out.error->localizedDescription;
            EXPECT_EQ(out.body().size(), 256u * 1024u);
        } else {
            EXPECT_EQ(out.errorCode(), sdk::URLError::dataLengthExceedsMaximum);
            EXPECT_FALSE(out.data);
        }
    }
}

// A session's own limit holds for requests that name none; a request's own, larger or smaller,
// wins over it.
TEST(URLSessionBodyLimit, TheSessionsLimitHoldsUnlessTheRequestNamesItsOwn) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/big", CannedResponse::text(std::string(256 * 1024, 'x')));
    auto configuration = sdk::URLSessionConfiguration::defaultConfiguration();
    configuration.maximumBodyLength = 64 * 1024;
    auto session = mainSession(configuration);
    struct Case {
        const char* name;
        std::optional<std::size_t> requestLimit;
        bool whole;
    };
    for (const auto& c : {Case{"the session's", std::nullopt, false}, Case{"the request's, larger", 256 * 1024, true},
                          Case{"the request's, smaller", 1024, false}}) {
        SCOPED_TRACE(c.name);
        auto req = request(server.url("/big"));
        req.maximumBodyLength = c.requestLimit;
        const Outcome out = send(*session, req);
        EXPECT_EQ(out.calls, 1);
        if (c.whole) {
            EXPECT_FALSE(out.error);
            EXPECT_EQ(out.body().size(), 256u * 1024u);
        } else {
            EXPECT_EQ(out.errorCode(), sdk::URLError::dataLengthExceedsMaximum);
            EXPECT_EQ(out.error->localizedDescription, "resource exceeds maximum size");
            EXPECT_FALSE(out.data);
            EXPECT_EQ(out.status(), 200);  // the response that came with it stays
        }
    }
}

// Every session is bounded: a document's limit unless it says what it fetches, and the
// process-wide limited sessions are one per pair of limits.
TEST(URLSessionBodyLimit, EverySessionHasALimit) {
    EXPECT_EQ(sdk::URLSessionConfiguration::defaultConfiguration().maximumBodyLength, sdk::URLBodyLimit::document);
    EXPECT_EQ(sdk::URLSessionConfiguration::ephemeral().maximumBodyLength, sdk::URLBodyLimit::document);
    EXPECT_EQ(sdk::URLSession::shared().configuration().maximumBodyLength, sdk::URLBodyLimit::document);
    EXPECT_EQ(sdk::URLSession::limited().configuration().maximumBodyLength, sdk::URLBodyLimit::document);
    auto answers = sdk::URLSession::limitedPointer(sdk::URLSession::defaultRequestLimitSeconds, sdk::URLBodyLimit::jsonAnswer);
    EXPECT_EQ(answers->configuration().maximumBodyLength, sdk::URLBodyLimit::jsonAnswer);
    EXPECT_EQ(answers->configuration().timeoutIntervalForResource, sdk::URLSession::defaultRequestLimitSeconds);
    EXPECT_NE(answers, sdk::URLSession::limitedPointer());
    EXPECT_EQ(answers, sdk::URLSession::limitedPointer(sdk::URLSession::defaultRequestLimitSeconds, sdk::URLBodyLimit::jsonAnswer));
    EXPECT_LT(sdk::URLBodyLimit::jsonAnswer, sdk::URLBodyLimit::picture);
    EXPECT_LT(sdk::URLBodyLimit::picture, sdk::URLBodyLimit::document);
    EXPECT_LT(sdk::URLBodyLimit::document, sdk::URLBodyLimit::movie);
}

// A server that answers 100 MB, with its length announced or in chunks without one: the task ends
// when the body passes the limit, having read little more than the limit, and keeps nothing.
TEST(URLSessionBodyLimit, AnOversizeAnswerEndsAsItPassesTheLimit) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    constexpr std::size_t hundredMegabytes = std::size_t{100} << 20;
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "length announced" : "chunked");
        CannedResponse big;
        big.streamedBodyLength = hundredMegabytes;
        big.announceStreamedLength = announced;
        server.route("GET", "/huge", big);
        auto configuration = sdk::URLSessionConfiguration::defaultConfiguration();
        configuration.maximumBodyLength = 256 * 1024;
        auto session = mainSession(configuration);
        Collector collector;
        auto task = session->dataTask(request(server.url("/huge")), collector.completion());
        task->resume();
        const Outcome out = collector.wait();
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.errorCode(), sdk::URLError::dataLengthExceedsMaximum);
        EXPECT_FALSE(out.data);
        // An announced length ends the task before its first bytes are kept; a chunked body one
        // chunk past the limit.
        EXPECT_LT(task->countOfBytesReceived(), announced ? 256 * 1024 : 1024 * 1024);
    }
}

}  // namespace url_session_body_limit_test
