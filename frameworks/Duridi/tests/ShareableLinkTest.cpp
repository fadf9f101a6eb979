// ShareableLinkTest.cpp — the shareable-link request's body byte for byte, its reply and its
// failures, over the real URL session against the local back end's gateway.
#include <Duridi/ShareableLink.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "DuridiTestSupport.h"

namespace shareable_link_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Checks shareable links in two ways: by comparing the text of a ShareableLinkRequest built
// directly, and by sending requests through ShareableLinkService to the local gateway. Each test
// calls configure() before run(), which turns the service's callback into a return value by
// running the main queue. Afterwards the tests look at the decoded reply and at what the gateway
// recorded, with lastQuery() giving the newest GraphQL document. This helper fills in a year and a
// cycle, so a test passes std::nullopt to leave them out.
Magazine magazine(std::string name, std::optional<std::string> year = "2026", std::optional<std::string> cycle = "05") {
    return Magazine{"u-1", std::move(name), std::nullopt, std::move(cycle), std::move(year), std::nullopt,
                    std::nullopt, std::nullopt, std::nullopt, std::nullopt};
}

class ShareableLinkTest : public DuridiTest::SettingsTest {
protected:
    // The outer optional tells whether the callback came at all, the inner result whether the
    // request succeeded. Callers therefore check outcome first and *outcome second.
    std::optional<ShareableLinkResult> run(const Magazine& value, std::optional<RovadaCore::SharingPreference> checkout,
                                           const DuridiConfiguration& config, const std::string& brand = "ZODOD") {
        std::optional<ShareableLinkResult> outcome;
        int calls = 0;
        service.shorten("https://magazines.example.com/u-1", value, checkout, config, brand, [&](ShareableLinkResult r) {
            ++calls;
            outcome = std::move(r);
        });
        // The callback must not run inside shorten() itself, and this holds for a refused brand as
        // well as for a network reply.
        EXPECT_EQ(calls, 0);
        sdk::test::runMainQueueUntil([&] { return calls > 0; });
        // Draining once more gives a second callback the chance to arrive, so the count below also
        // catches a double completion.
        sdk::test::drainMainQueue();
        EXPECT_EQ(calls, 1);
        return outcome;
    }
    std::string lastQuery() const {
        auto posts = backend.gatewayReceived();
        if (posts.empty()) return {};
        // Parsing the posted body removes the JSON layer of escaping, so the tests compare against
        // the GraphQL document itself.
        return json::parse(posts.back()["body"].get<std::string>())["query"].get<std::string>();
    }

    DuridiTest::Backend backend;
    ShareableLinkService service{std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault())};
};

}  // namespace

TEST_F(ShareableLinkTest, TheBodyCarriesTheLinkParametersAndTheReplyDecodes) {
    auto config = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development,
                                12345, std::string("shop-9"));
    configure(config);
    // With no checkout preference the expected text has no checkoutType argument, and the
    // lower-case brand "zodod" comes out as the enum value ZODOD. The text is compared still
    // JSON-encoded, which is why its inner quotes carry backslashes.
    ShareableLinkRequest request(config, magazine("Revista"), "https://magazines.example.com/u-1", std::nullopt, "zodod");
    EXPECT_EQ(request.query(),
              "{\"query\":\"query { shareableLink(brand: ZODOD, type: RI, linkParams: [\\\"id: u-1\\\", \\\"name: "
              "Revista\\\", \\\"year: 2026\\\", \\\"cycle: 05\\\", \\\"url: https://magazines.example.com/u-1\\\"], "
              "shopId: \\\"shop-9\\\") { link shortLink } }\"}");

    auto outcome = run(magazine("Revista"), RovadaCore::SharingPreference::customerChoice, config);
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(outcome->value().data.link, "https://shop.example.com/revista/u-1?consultant=12345");
    EXPECT_EQ(outcome->value().data.shortLink, "https://zdv.example.com/a1B2c3");
    // The customer's choice travels as CUSTOMER_DECISION, placed directly before the type.
    EXPECT_NE(lastQuery().find("checkoutType: CUSTOMER_DECISION, type: RI"), std::string::npos) << lastQuery();
    const auto headers = backend.gatewayReceived().back()["headers"];
    EXPECT_EQ(headers["Content-Type"], "application/json");
}

TEST_F(ShareableLinkTest, QuotesAndBackslashesStayInsideTheirStrings) {
    auto config = configuration();
    configure(config);
    // The name holds a quote, a backslash and a line feed, the characters that would break a
    // quoted GraphQL string if they were copied in as they are.
    auto outcome = run(magazine("Re\"vis\\ta\n", std::nullopt, std::nullopt), std::nullopt, config);
    ASSERT_TRUE(outcome && *outcome);
    const auto query = lastQuery();  // the GraphQL document the back end received
    EXPECT_NE(query.find("\"name: Re\\\"vis\\\\ta\\u000a\""), std::string::npos) << query;
    // A missing year or cycle keeps its label with nothing after it; the parameter is not dropped.
    EXPECT_NE(query.find("\"year: \", \"cycle: \""), std::string::npos) << query;
    EXPECT_NE(query.find("shopId: \"\""), std::string::npos) << query;
    EXPECT_EQ(query.find("checkoutType"), std::string::npos);
}

TEST_F(ShareableLinkTest, RepliesAndFailures) {
    configure(configuration());
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool succeeds;
        std::optional<std::string> shortLink;
    };
    // The link is required and the short link is optional: leaving it out and sending null both
    // decode to std::nullopt.
    const std::vector<Case> cases = {
        {"no short link", 200, R"({"data":{"shareableLink":{"link":"https://l"}}})", true, std::nullopt},
        {"null short link", 200, R"({"data":{"shareableLink":{"link":"https://l","shortLink":null}}})", true, std::nullopt},
        {"no link", 200, R"({"data":{"shareableLink":{"shortLink":"s"}}})", false, std::nullopt},
        {"server error", 500, "{}", false, std::nullopt},
        {"unauthorized", 401, "{}", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One answer is queued for each run, so every case meets its own status and body.
        backend.queueGatewayAnswers(json::array({{{"status", c.status}, {"body", c.body}}}));
        auto outcome = run(magazine("Revista"), std::nullopt, configuration());
        ASSERT_TRUE(outcome);
        EXPECT_EQ(static_cast<bool>(*outcome), c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(outcome->value().data.shortLink, c.shortLink);
        }
    }
    // A brand that is no plain name is never sent.
    const auto before = backend.gatewayReceived().size();
    // The brand stands unquoted in the query, so this text would close the argument list early.
    // The refusal still has to reach the callback, as run() expects exactly one call.
    auto refused = run(magazine("Revista"), std::nullopt, configuration(), "ZODOD) { x } #");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);
    EXPECT_EQ(backend.gatewayReceived().size(), before);
}

}  // namespace shareable_link_test
