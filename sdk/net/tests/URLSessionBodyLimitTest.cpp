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

}  // namespace url_session_body_limit_test
