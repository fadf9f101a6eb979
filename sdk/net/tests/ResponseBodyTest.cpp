// ResponseBodyTest.cpp — a response body kept as it arrives: whole and in order however it is cut,
// never holding more than what arrived and one block (a movie's body refused at its limit holds
// about the limit, not twice it), and a body of many blocks sent in chunks arrives whole.
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include <string>

#include "ResponseBody.h"
#include "SessionTestSupport.h"

namespace response_body_test {

using sdk::detail::ResponseBody;

TEST(ResponseBody, KeepsEveryByteInOrderHoweverTheBodyIsCut) {
    struct Case {
        const char* name;
        std::size_t piece;
        std::size_t total;
    };
    const Case cases[] = {
        {"one small piece", 17, 17},
        {"exactly one block", ResponseBody::blockSize, ResponseBody::blockSize},
        {"odd pieces over several blocks", 16371, 3 * ResponseBody::blockSize + 12345},
        {"pieces larger than a block", ResponseBody::blockSize + 3, 4 * ResponseBody::blockSize + 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string sent(c.total, '\0');
        for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>((i * 131) % 251);
        ResponseBody body;
        for (std::size_t at = 0; at < sent.size(); at += c.piece) body.append(sent.data() + at, std::min(c.piece, sent.size() - at));
        EXPECT_EQ(body.size(), c.total);
        const auto whole = body.take();
        EXPECT_EQ(std::string(whole.begin(), whole.end()), sent);
        EXPECT_TRUE(body.empty());
        EXPECT_EQ(body.heldBytes(), 0u);
    }
}

// Pieces of the size a transfer hands over (about 16 KB, cut by the chunks' framing) up to 40 MB:
// what the body holds stays within one block of what arrived all along. One buffer growing by
// doubling from such a piece holds 33.5 MB and then 67 MB for 40 MB of body.
TEST(ResponseBody, NeverHoldsMoreThanWhatArrivedAndOneBlock) {
    const std::string piece(16371, 'm');
    ResponseBody body;
    std::size_t worst = 0;
    while (body.size() < (std::size_t{40} << 20)) {
        body.append(piece.data(), piece.size());
        worst = std::max(worst, body.heldBytes() - std::min(body.heldBytes(), body.size()));
        ASSERT_LE(body.heldBytes(), body.size() + ResponseBody::blockSize);
    }
    EXPECT_LE(worst, ResponseBody::blockSize);
    body.clear();
    EXPECT_EQ(body.heldBytes(), 0u);
    EXPECT_EQ(body.size(), 0u);
}

TEST(ResponseBody, AChunkedBodyOfManyBlocksArrivesWholeThroughTheTransport) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    sdk::test::CannedResponse chunked;
    chunked.streamedBodyLength = 5 * ResponseBody::blockSize + 321;
    server.route("GET", "/movie", chunked);
    auto session = nettest::mainSession();
    auto req = nettest::request(server.url("/movie"));
    req.maximumBodyLength = sdk::URLBodyLimit::movie;
    const auto out = nettest::send(*session, req);
    ASSERT_FALSE(out.error) << out.error->localizedDescription;
    EXPECT_EQ(out.body(), std::string(5 * ResponseBody::blockSize + 321, 'x'));
}

}  // namespace response_body_test
