// ShareCustomLinkTest.cpp — the product-link and digital-space link offers: the request text,
// the service over the real URL session against the local back end, the interactors' events and
// messages, and the dialogs' texts and buttons.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/testing/Testing.h>

#include <Rovada/RovadaServices.h>

#include "LocalBackend.h"
#include "Share/ShareDigitalSpaceLink.h"
#include "ShareTestSupport.h"

namespace share_custom_link_test {

using namespace Rovada;

namespace {

// Parks each completion instead of answering it, so a test can look at events between the click
// and the link, and then choose the outcome with answer() or fail(). Shop ids and content ids are
// recorded per call; the campaign, link, product and type arguments are dropped, so tests using
// this fake prove nothing about them.
class FakeLinkService final : public ShareCustomLinkServicing {
public:
    void getLinkToShare(const std::optional<std::string>& shopId, const std::string& id, const std::string&,
                        const std::string&, const std::vector<ShareableProductViewModel>&, const std::string&,
                        Completion completion) override {
        shopIds.push_back(shopId);
        ids.push_back(id);
        pending.push_back(std::move(completion));
    }
    // Completes the oldest waiting request. The completion is moved out and erased before it runs,
    // so one that asks for another link appends to a consistent queue. A request must be waiting,
    // because front() on an empty vector is undefined.
    void answer(ShareableLink link) {
        auto c = std::move(pending.front());
        pending.erase(pending.begin());
        c(RovadaCore::NestedDataResponse<ShareCustomLinkResponse>{{std::move(link)}});
    }
    // Takes the oldest request in the same way as answer(), but completes it with a no-internet
    // HTTP error instead of a response.
    void fail() {
        auto c = std::move(pending.front());
        pending.erase(pending.begin());
        c(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet())));
    }
    std::vector<std::optional<std::string>> shopIds;
    std::vector<std::string> ids;
    std::vector<Completion> pending;
};

// Keeps the two events in separate counters, so a test can tell an accepted offer (links) from a
// declined one (contents).
class CountingLinkAnalytics final : public ShareDigitalSpaceLinkAnalyticsProtocol {
public:
    void shareLink() override { ++links; }
    void shareContent() override { ++contents; }
    int links = 0, contents = 0;
};

// Records the id and the custom-link flag in call order. The brand is discarded, so it is not
// covered by the tests that use this tracker.
class RecordingCustomTracker final : public ShareCustomLinkTransacionalDataTracker {
public:
    void trackShare(const std::string& id, bool hasCustomLink, std::optional<RovadaCore::Brand>) override {
        calls.emplace_back(id, hasCustomLink);
    }
    std::vector<std::pair<std::string, bool>> calls;
};

class RecordingSpaceTracker final : public ShareDigitalSpaceLinkTransacionalDataTracker {
public:
    // Filled by position from trackShare()'s parameters. The three flags have the same type, so
    // reordering them here would still compile but would swap their meaning in the assertions.
    struct Call { std::string id; bool sharing, edited, custom; };
    void trackShare(const std::string& id, bool sharing, bool edited, bool custom, std::optional<RovadaCore::Brand>) override {
        calls.push_back({id, sharing, edited, custom});
    }
    std::vector<Call> calls;
};

// Knows a single key and returns a visible marker for any other, so a dialog text equal to the
// marker shows that the lookup went through this provider with a different key.
class FixedTexts final : public ShareTextProviding {
public:
    std::string getText(std::string_view key) const override {
        if (key == "digital_space") return "Espaço Digital";
        return "Key not found";
    }
};

// Builds a new object on each call, so a test may blank the custom text or clear the products
// without affecting another test. The two products and the non-empty custom text matter: the
// message and tracking expectations depend on both.
std::shared_ptr<ImageShareableData> record() {
    auto data = std::make_shared<ImageShareableData>();
    data->id = "abc";
    data->sectionTitle = "Kits";
    data->productCustomLink = "x";
    data->productCustomText = "Veja:";
    data->customLinkType = "t";
    data->shareableProducts = {{"A1", 2}, {"B2", 1}};
    return data;
}

// Gives null both when nothing is presented and when the presented controller is not a share
// sheet, so one ASSERT_TRUE on the result covers both cases.
std::shared_ptr<sdk::ActivityViewController> presentedSheet(const std::shared_ptr<sdk::ViewController>& screen) {
    return std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
}

class ShareCustomLinkTest : public ::testing::Test {
protected:
    // The brand, language and environment are shared by the whole process and the tests overwrite
    // them. Resetting before and after each test keeps one from seeing another's values.
    void SetUp() override { RovadaServices::reset(); }
    void TearDown() override {
        RovadaServices::reset();
        // Done here rather than at the end of the test that sets it, because TearDown also runs
        // after a failed ASSERT has left the test body early.
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    }
};

TEST_F(ShareCustomLinkTest, TheQueryCarriesTheBrandShopIdAndLinkParameters) {
    RovadaServices::brand = "zodod";
    ShareCustomLinkRequest request("123", "abc", "Kits", "x", {{"A1", 2}, {"B2", 1}}, "t");
    // Compares the whole text, so argument order and spacing count too. The brand "zodod" is
    // written as ZODOD, and each product becomes sku-quantity joined by commas: {A1, 2} and {B2,
    // 1} give A1-2,B2-1. The inner quotes are escaped because the GraphQL text is itself a JSON
    // string value.
    EXPECT_EQ(request.query(),
              R"({"query":"query{shareableLink(brand: ZODOD, type: MD, shopId: \"123\", linkParams: [\"id:abc\", \"campaign:Kits\", \"productCustomLink:x\", \"skus:A1-2,B2-1\", \"customLinkType:t\"]) { link shortLink } }"})");
    // A missing shop id must still be sent as an empty string, and an empty product list as a bare
    // "skus:", rather than the arguments being left out.
    ShareCustomLinkRequest empty(std::nullopt, "abc", "Kits", "x", {}, "t");
    EXPECT_NE(empty.query().find(R"(shopId: \"\")"), std::string::npos);
    EXPECT_NE(empty.query().find(R"(\"skus:\")"), std::string::npos);
    ASSERT_TRUE(request.asURLRequest());
    EXPECT_EQ(request.method(), RovadaCore::HttpMethod::post);
}

TEST_F(ShareCustomLinkTest, ValuesCannotEndTheirStringLiteral) {
    // The values hold quotes and a backslash, which matter at two levels: the GraphQL string
    // literal and the JSON string around the whole query.
    ShareCustomLinkRequest request("1\" } mutation { x", "a\\\"b", "c", "d", {{"S\"1", 1}}, "e");
    const auto query = request.query();
    // With exceptions turned off, malformed JSON yields a discarded value, which the next
    // assertion reports as an ordinary failure.
    const auto parsed = nlohmann::json::parse(query, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    // Reading the field removes the JSON escaping, so what is left is the GraphQL text as a server
    // would parse it. Its quotes must still carry their own backslash.
    const auto graphql = parsed["query"].get<std::string>();
    // The shop id stays inside its quotes: the text after "shopId: " is one string literal.
    EXPECT_NE(graphql.find(R"(shopId: "1\" } mutation { x")"), std::string::npos);
    EXPECT_NE(graphql.find(R"("skus:S\"1-1")"), std::string::npos);
}

TEST_F(ShareCustomLinkTest, TheServiceAsksTheLocalBackEndAndPrefersTheShortLink) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    // The endpoint variable and the mock environment are both set before the service is created,
    // so its requests go to the server started above.
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/rovada-content").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    httplib::Client control = backend.testClient();
    // Queues three answers for the four requests below: a 200 without a body, a link with an empty
    // short link, and a 500.
    ASSERT_TRUE(control.Put("/rovada-content/test/answers",
                            R"({"answers":[{"status":200},{"status":200,"body":"{\"data\":{\"shareableLink\":{\"link\":\"L\",\"shortLink\":\"\"}}}"},{"status":500,"body":"oops"}]})",
                            "application/json"));
    // The first queued answer has no body: it is a decoding failure. Then the fixture is used.
    ShareCustomLinkService service;
    std::vector<std::string> links;
    bool onMain = true;
    // Each request waits for the previous answer. Sending them together could pair them with the
    // queued answers in a different order.
    for (int i = 0; i < 4; ++i) {
        service.getLinkToShare(std::string("123"), "abc", "Kits", "x", {{"A1", 2}}, "t", [&](ShareCustomLinkResult result) {
            // Accumulated with "and", so a single completion off the main thread among the four
            // leaves the flag false.
            onMain = onMain && sdk::DispatchQueue::isMainThread();
            links.push_back(linkText(result));
        });
        const auto expected = static_cast<std::size_t>(i + 1);
        // Runs the main queue while waiting, since completions are expected there and a plain
        // blocking wait would keep them from being delivered.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return links.size() == expected; }));
    }
    EXPECT_TRUE(onMain);
    // In order: no body gives no text; the empty short link falls back to "L"; the 500 gives no
    // text; and the fourth request, with the queue used up, gets the fixture's link.
    EXPECT_EQ(links, (std::vector<std::string>{"", "L", "", "https://zdd.example/k1"}));

    auto received = control.Get("/rovada-content/test/received");
    ASSERT_TRUE(received);
    const auto posts = nlohmann::json::parse(received->body, nullptr, false)["received"];
    // Exactly one post per call, which also shows that the two failed calls were not repeated.
    ASSERT_EQ(posts.size(), 4u);
    // The body on the wire must be the same text that the request type builds for these arguments,
    // which ties this test to the exact query checked earlier.
    EXPECT_EQ(posts[3]["body"], ShareCustomLinkRequest("123", "abc", "Kits", "x", {{"A1", 2}}, "t").query());
    EXPECT_EQ(posts[3]["headers"].value("brand", ""), "ZODOD");
    backend.stop();
}

TEST_F(ShareCustomLinkTest, AcceptingTracksAtOnceAndSharesTheCustomTextAndLink) {
    auto storage = std::make_shared<sharetest::MemoryStorage>();
    // The interactor is never given this id directly. It travels from storage through
    // StoredShareProperties to the service, where the fake records it.
    storage->set("555", localShopIdKey);
    auto service = std::make_shared<FakeLinkService>();
    auto analytics = std::make_shared<CountingLinkAnalytics>();
    auto tracker = std::make_shared<RecordingCustomTracker>();
    auto interactor = std::make_shared<ShareCustomLinkInteractor>(
        service, analytics, tracker, std::make_shared<StoredShareProperties>(storage, std::nullopt));
    auto screen = std::make_shared<sharetest::AnchorScreen>();
    auto data = record();

    interactor->onShareLinkClicked(screen, data, RovadaCore::Brand::zodod);
    // Checked while the request is still waiting, so tracking and analytics cannot depend on the
    // link arriving.
    EXPECT_EQ(tracker->calls, (std::vector<std::pair<std::string, bool>>{{"abc", true}}));
    EXPECT_EQ(analytics->links, 1);
    EXPECT_EQ(service->shopIds, (std::vector<std::optional<std::string>>{"555"}));
    service->answer({"https://long", std::string("https://short")});
    auto sheet = presentedSheet(screen);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->activityItems(), std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeText("Veja: https://short")});
    // The first sheet must be gone before the second click, or presentedSheet() could return the
    // old one and hide a missing second presentation.
    screen->dismiss(false);
    sdk::test::drainMainQueue();

    // A failure still shares the custom text and its blank; an empty text still gives the blank.
    data->productCustomText = "";
    interactor->onShareLinkClicked(screen, data, std::nullopt);
    service->fail();
    ASSERT_TRUE(presentedSheet(screen));
    EXPECT_EQ(presentedSheet(screen)->activityItems()[0].text, " ");
}

TEST_F(ShareCustomLinkTest, DecliningTracksWithoutTheLinkAndSharesNothing) {
    auto tracker = std::make_shared<RecordingCustomTracker>();
    auto analytics = std::make_shared<CountingLinkAnalytics>();
    // No shared properties are supplied: declining asks for no link, so this path has to work
    // without a shop id.
    ShareCustomLinkInteractor interactor(std::make_shared<FakeLinkService>(), analytics, tracker, nullptr);
    interactor.onShareLinkDeclined(record(), std::nullopt);
    EXPECT_EQ(tracker->calls, (std::vector<std::pair<std::string, bool>>{{"abc", false}}));
    EXPECT_EQ(analytics->contents, 1);
    EXPECT_EQ(analytics->links, 0);
}

TEST_F(ShareCustomLinkTest, TheDialogSpeaksTheMarketsLanguageAndItsButtonsDismissFirst) {
    struct Case { RovadaCore::Language language; const char* title; const char* yes; const char* no; };
    const Case cases[] = {
        {RovadaCore::Language::brazil, "Compartilhar com link", "SIM", "NÃO"},
        {RovadaCore::Language::peru, "Compartir con Link", "SÍ", "NO"},
        {RovadaCore::Language::malaysia, "Share with link", "YES", "NO"},
    };
    auto tracker = std::make_shared<RecordingCustomTracker>();
    auto interactor = std::make_shared<ShareCustomLinkInteractor>(std::make_shared<FakeLinkService>(),
                                                                  std::make_shared<CountingLinkAnalytics>(), tracker, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Set before the dialog is built, since build() produces the texts checked below.
        RovadaServices::language = c.language;
        auto screen = std::make_shared<sharetest::AnchorScreen>();
        auto dialog = ShareCustomLinkDialogBuilder(interactor).build(screen, record(), std::nullopt);
        EXPECT_EQ(dialog->title(), c.title);
        EXPECT_EQ(dialog->primaryButtonTitle(), c.yes);
        EXPECT_EQ(dialog->secondaryButtonTitle(), c.no);
        // The user has to answer with one of the two buttons, so every closed offer leads to an
        // accept or a decline.
        EXPECT_FALSE(dialog->isDismissable());
        screen->present(dialog, false);
        EXPECT_TRUE(dialog->tapSecondary());
        // Lets queued dismissal work finish before the screen is asked whether it still presents
        // something.
        sdk::test::drainMainQueue();
        EXPECT_FALSE(screen->presentedViewController());
    }
    // One tracked call per market shows that the button, besides closing the dialog, reached the
    // interactor each time.
    EXPECT_EQ(tracker->calls.size(), 3u);
}

TEST_F(ShareCustomLinkTest, TheDigitalSpaceOfferBuildsItsMessageFromTheConfiguredTexts) {
    auto storage = std::make_shared<sharetest::MemoryStorage>();
    storage->set("555", localShopIdKey);
    // Unlike the record's custom text, these prefixes already end in a blank, so the link is
    // appended directly: "Minha loja: " and "L" give "Minha loja: L".
    const auto configuration = nlohmann::json{{"texts", {{"shareText", "Minha loja: "}, {"checkoutText", "Meu carrinho: "}}}};
    auto properties = std::make_shared<StoredShareProperties>(storage, configuration);
    auto service = std::make_shared<FakeLinkService>();
    auto analytics = std::make_shared<CountingLinkAnalytics>();
    auto tracker = std::make_shared<RecordingSpaceTracker>();
    auto interactor = std::make_shared<ShareDigitalSpaceLinkInteractor>(properties, analytics, tracker, service,
                                                                        RovadaCore::Brand::zodod, true, false);
    auto screen = std::make_shared<sharetest::AnchorScreen>();

    auto data = record();
    interactor->onShareLinkClicked(screen, data);
    // Without a short link the long one is used.
    service->answer({"L", std::nullopt});
    sdk::test::drainMainQueue();
    ASSERT_TRUE(presentedSheet(screen));
    EXPECT_EQ(presentedSheet(screen)->activityItems()[0].text, "Veja: L");
    // One accepted and answered offer counts two link events here, whereas the custom-link
    // interactor above counts one. The transactional tracker still gets a single call.
    EXPECT_EQ(analytics->links, 2);
    ASSERT_EQ(tracker->calls.size(), 1u);
    // For this record with products the tracked id is "Kit", not the record's own id "abc".
    EXPECT_EQ(tracker->calls[0].id, "Kit");
    EXPECT_TRUE(tracker->calls[0].sharing);
    EXPECT_TRUE(tracker->calls[0].edited);
    EXPECT_FALSE(tracker->calls[0].custom);

    data->productCustomText = "";
    screen->dismiss(false);
    sdk::test::drainMainQueue();
    // This request and the next stay unanswered in the fake. The message is read straight from
    // buildMessage(), so no further sheet is needed.
    interactor->onShareLinkClicked(screen, data);
    // The custom text comes first, as in "Veja: L" above. Once it is empty, a record with products
    // uses the checkout text, and one without products uses the general share text.
    EXPECT_EQ(interactor->buildMessage("L", *data), "Meu carrinho: L");
    data->shareableProducts.clear();
    interactor->onShareLinkClicked(screen, data);
    EXPECT_EQ(interactor->buildMessage("L", *data), "Minha loja: L");

    interactor->onShareLinkDeclined();
    EXPECT_EQ(analytics->contents, 1);
    // The last recorded call is the decline, reported with sharing false.
    EXPECT_FALSE(tracker->calls.back().sharing);
}

TEST_F(ShareCustomLinkTest, TheDigitalSpaceDialogUsesRemoteTextsAndMarketButtons) {
    RovadaServices::language = RovadaCore::Language::brazil;
    // Building the dialog needs none of the interactor's collaborators, so all of them may be null
    // as long as no button is tapped.
    auto interactor = std::make_shared<ShareDigitalSpaceLinkInteractor>(nullptr, nullptr, nullptr, nullptr, std::nullopt,
                                                                        false, false);
    auto dialog = ShareDigitalSpaceLinkDialogBuilder(interactor, std::make_shared<FixedTexts>())
                      .build(std::make_shared<sharetest::AnchorScreen>(), record());
    EXPECT_EQ(dialog->title(), "Espaço Digital");
    // The marker shows that the body is also looked up in the provider, under another key. The
    // button titles below are not the marker, so they come from the market's language instead.
    EXPECT_EQ(dialog->body(), "Key not found");
    EXPECT_EQ(dialog->primaryButtonTitle(), "ENVIAR LINK");
    EXPECT_EQ(dialog->secondaryButtonTitle(), "NÃO, OBRIGADO");
    EXPECT_TRUE(dialog->definesPresentationContext);
    EXPECT_EQ(dialog->modalPresentationStyle, sdk::ModalPresentationStyle::overFullScreen);
}

TEST_F(ShareCustomLinkTest, StoredPropertiesReadTheShopIdTextsAndDigitalSpace) {
    auto storage = std::make_shared<sharetest::MemoryStorage>();
    // With no stored shop id and no configuration, the accessors report absence or empty text
    // rather than failing.
    StoredShareProperties none(storage, std::nullopt);
    EXPECT_FALSE(none.shopId());
    EXPECT_EQ(none.homeSharingMessage(), "");
    EXPECT_FALSE(none.hasDigitalSpace());
    storage->set("77", localShopIdKey);
    // The configuration has a link template but no "texts" section, so a digital space is reported
    // while the cart message stays empty.
    StoredShareProperties some(storage, nlohmann::json{{"id", "cfg"}, {"links", {{"redeZodod", "https://x/:id_consultora"}}}});
    EXPECT_EQ(some.configurationId(), "cfg");
    EXPECT_TRUE(some.hasDigitalSpace());
    EXPECT_EQ(some.cartSharingMessage(), "");
}

}  // namespace

}  // namespace share_custom_link_test
