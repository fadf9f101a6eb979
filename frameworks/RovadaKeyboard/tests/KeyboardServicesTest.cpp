/*
 * These tests run the keyboard's requests, services and response decoding, with a local back end
 * standing at the other end of the network calls. A service call goes through waitFor, which runs
 * the main queue until the completion arrives and hands back its result; the test then inspects
 * that result and often the request the back end recorded. Country, language, brand, user id and
 * token come from the shared RovadaKeyboard settings at the moment they are read, so a test sets
 * those before it calls a service. Where no gateway address is configured, the call still has to
 * end in a failure delivered through the completion.
 */
#include <RovadaKeyboard/KeyboardServices.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "FixtureDays.h"
#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::keyboard_services_test {
namespace {

using nlohmann::json;
using test::FakeConsultant;
using test::KeyboardBackEnd;
using test::ScopedKeyboardStore;

// Runs the main queue until the completion came; checks it came once and on the main thread.
template <class R>
R waitFor(const std::function<void(std::function<void(R)>)>& start) {
    // The completion captures these locals by reference, so it must not be called after waitFor
    // has returned.
    std::optional<R> value;
    int calls = 0;
    bool onCallerStack = true;
    start([&](R r) {
        ++calls;
        // This also holds for failures found before anything is sent: the result must arrive later
        // through the queue, so callers can finish their own setup first.
        EXPECT_FALSE(onCallerStack) << "completed before the call returned";
        // emplace also works for result types that cannot be default constructed or assigned,
        // which is why the value sits in an optional.
        value.emplace(std::move(r));
    });
    onCallerStack = false;
    sdk::test::runMainQueueUntil([&] { return value.has_value(); });
    // Work still queued gets its turn here, so a second completion would be counted before the
    // check below.
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    return *value;
}

std::string header(const json& request, const std::string& name) {
    for (const auto& [key, value] : request["headers"].items())
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                // std::tolower is undefined for negative values other than EOF, hence the casts.
                // The length test before it matters as well, because this form of std::equal reads
                // as many characters from name as key has.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return value.get<std::string>();
    return "<none>";
}

using HomeResult = sdk::Result<HomeContentResponse, RovadaCore::HttpRequestError>;
using SectionResult = sdk::Result<ContentSectionResponse, RovadaCore::HttpRequestError>;
using LinkResult = sdk::Result<ShortenLinkResponse, RovadaCore::HttpRequestError>;

// One request object is kept throughout while the settings around it change, so values cached at
// construction would make the later expectations fail.
TEST(KeyboardRequest, HeadersFollowTheStoreAtEveryRead) {
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    HomeContentRequest request("/home");

    auto headers = request.headers();
    EXPECT_EQ(headers["Authorization"], std::string("Bearer ") + test::kDevToken);
    EXPECT_EQ(headers["country"], "BR");
    EXPECT_EQ(headers["Content-Type"], "application/json");
    EXPECT_EQ(headers["brand"], "ZODOD");
    EXPECT_EQ(headers["userId"], "");
    EXPECT_EQ(headers["language"], "pt-br");
    EXPECT_EQ(environmentString(), "dev");

    struct Case { RovadaCore::Language country; const char* code; const char* language; };
    // The pairs show that the language header combines a language with the lower-case country:
    // "MY" goes with "en-my" and "MX" with "es-mx".
    for (const Case& c : {Case{RovadaCore::Language::malaysia, "MY", "en-my"}, Case{RovadaCore::Language::mexico, "MX", "es-mx"}}) {
        RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(1234567, c.country);
        RovadaKeyboard::brand = RovadaCore::Brand::consultant;
        // Switching the environment also switches the token, from kDevToken above to kPrdToken
        // below.
        RovadaKeyboard::environment = RovadaKeyboardEnvironment::production;
        headers = request.headers();
        EXPECT_EQ(headers["country"], c.code);
        EXPECT_EQ(headers["language"], c.language);
        EXPECT_EQ(headers["userId"], "1234567");
        EXPECT_EQ(headers["brand"], "CONSULTANT");
        EXPECT_EQ(headers["Authorization"], std::string("Bearer ") + test::kPrdToken);
    }
    EXPECT_EQ(environmentString(), "prd");
    // The address is read after the switch to production: gateway address, fixed prefix, then the
    // path given to the request.
    EXPECT_EQ(request.url()->description(), backEnd.baseURL() + "/keyboard-extension-bff/home");
}

TEST(KeyboardRequest, WithoutConfiguredGatewayNothingIsSentAndTheCallerHearsInvalidRequest) {
    ScopedKeyboardStore store;
    // Host and token are looked up separately. Without the host there is no URL, and without the
    // token the Authorization header is left out.
    unsetenv("ZV_INFO_KEYBOARD_BFF_HOST_DEV");
    unsetenv("ZV_INFO_KEYBOARD_BFF_TOKEN_DEV");
    HomeContentRequest request("/home");
    EXPECT_EQ(request.url(), std::nullopt);
    // Counting the key shows that it is absent, which comparing its value with an empty text would
    // not prove.
    EXPECT_EQ(request.headers().count("Authorization"), 0u);

    HomeContentService service;
    auto result = waitFor<HomeResult>([&](auto done) { service.fetchHomeContent(done); });
    ASSERT_TRUE(result.isFailure());
    // adapterError() returns a pointer, so it is checked before being dereferenced.
    ASSERT_NE(result.error().adapterError(), nullptr);
    EXPECT_EQ(result.error().adapterError()->kind(), RovadaCore::HttpAdapterError::Case::invalidURLRequest);
}

TEST(HomeContentService, LoadsTheHomeWithTheKeyboardHeaders) {
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    // The back end takes the home only under the development token.
    backEnd.answer({{"requiredAuthorization", std::string("Bearer ") + test::kDevToken}});
    RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(42, RovadaCore::Language::chile);
    HomeContentService service;
    auto result = waitFor<HomeResult>([&](auto done) { service.fetchHomeContent(done); });
    ASSERT_TRUE(result.isSuccess());
    const auto& home = result.value();
    // The size is asserted first because the next check indexes the list.
    ASSERT_EQ(home.content.size(), 3u);
    // The back end answers a Chilean consultant in Spanish.
    EXPECT_EQ(home.content[0], (HomeContentSection{"123", "Textos listos"}));
    EXPECT_EQ(home.shop, DigitalSpaceShop{"tienda-ana"});
    EXPECT_EQ(home.configuration.featureFlags.enableKeyboard, true);
    EXPECT_EQ(home.configuration.links.homeDigitalSpace, "https://mitienda.example/consultora/:id_consultora");

    auto received = backEnd.received();
    // Exactly one request may go out for one fetch, so a hidden retry or a second call would fail
    // here.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["method"], "GET");
    EXPECT_EQ(received[0]["path"], "/keyboard-extension-bff/home");
    EXPECT_EQ(received[0]["query"], "");
    EXPECT_EQ(received[0]["body"], "");
    EXPECT_EQ(received[0]["status"], 200);
    EXPECT_EQ(header(received[0], "Authorization"), "<redacted>") << "sent, and not recorded";
    EXPECT_EQ(header(received[0], "country"), "CL");
    EXPECT_EQ(header(received[0], "language"), "es-cl");
    EXPECT_EQ(header(received[0], "userId"), "42");
    EXPECT_EQ(header(received[0], "brand"), "ZODOD");
    EXPECT_EQ(header(received[0], "Content-Type"), "application/json");
}

TEST(HomeContentResponse, RequiresSectionsAndConfigurationButNotTheShop) {
    // The four groups are present but empty and still decode, so their own members may be absent.
    const json configuration = {{"featureFlags", json::object()}, {"texts", json::object()},
                                {"links", json::object()}, {"suitshare", json::object()}};
    auto decoded = sdk::json::decode<HomeContentResponse>(json{{"sections", json::array()}, {"shop", nullptr},
                                                              {"configuration", configuration}});
    ASSERT_TRUE(decoded.isSuccess());
    EXPECT_EQ(decoded.value().shop, std::nullopt);
    // This body lacks the configuration and the next one lacks the sections; either gap fails the
    // decoding.
    EXPECT_TRUE(sdk::json::decode<HomeContentResponse>(json{{"sections", json::array()}}).isFailure());
    EXPECT_TRUE(sdk::json::decode<HomeContentResponse>(json{{"configuration", configuration}}).isFailure());
}

TEST(ContentSectionService, SendsTheFolderRequestWithTheShopOnlyWhenThereIsOne) {
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    ContentSectionService service;
    struct Case { std::optional<std::string> shop; std::string query; };
    // An empty shop id is treated like a missing one: both give an empty query, and "abc" gives
    // "shopId=abc".
    for (const auto& c : {Case{std::nullopt, ""}, Case{"", ""}, Case{"abc", "shopId=abc"}}) {
        auto result = waitFor<SectionResult>(
            [&](auto done) { service.fetchContent(HomeContentSection{"123", "Textos"}, c.shop, done); });
        ASSERT_TRUE(result.isSuccess());
        ASSERT_EQ(result.value().items.size(), 3u);
        EXPECT_EQ(result.value().items[2].year, 2026);
        EXPECT_EQ(result.value().items[2].skus, (std::vector<ContentProduct>{{"A100", 2}}));
        // The loop shares one back end, so the requests pile up and the last entry belongs to this
        // case.
        auto last = backEnd.received().back();
        EXPECT_EQ(last["path"], "/keyboard-extension-bff/folder/123");
        EXPECT_EQ(last["query"], c.query);
    }
    // The magazines are those of the cycle the magazine home shows.
    auto magazines = waitFor<SectionResult>([&](auto done) { service.fetchContent({"789", "Revistas"}, std::nullopt, done); });
    ASSERT_TRUE(magazines.isSuccess());
    ASSERT_EQ(magazines.value().items.size(), 2u);
    for (const auto& magazine : magazines.value().items) {
        EXPECT_EQ(magazine.type, ContentItemType::magazine);
        // The served cycle packs year and cycle into one number as year * 100 + cycle: 202607
        // would split into year 2026 and cycle 7.
        EXPECT_EQ(magazine.year, LocalBackend::servedCycle() / 100);
        EXPECT_EQ(magazine.cycle, LocalBackend::servedCycle() % 100);
        ASSERT_TRUE(magazine.viewUrl);
        EXPECT_NE(magazine.viewUrl->find("/duridi/pages/"), std::string::npos);
    }
    auto empty = waitFor<SectionResult>([&](auto done) { service.fetchContent({"empty", "Vacía"}, std::nullopt, done); });
    // A section without content is a success with an empty list, not a failure.
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.value().items.empty());
}

TEST(ContentSectionService, SectionIdIsOnePathSegment) {
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    ContentSectionRequest request({"../home?x=1#y z", "Odd"}, std::nullopt);
    // Slash, question mark, hash and space are escaped, while dots and the equals sign stay.
    // Unescaped, the slash would let the id lead out of /folder, and the question mark or hash
    // would cut the path short.
    EXPECT_EQ(request.endpoint(), "/folder/..%2Fhome%3Fx=1%23y%20z");
    ContentSectionService service;
    auto result = waitFor<SectionResult>([&](auto done) { service.fetchContent({"../home", "Odd"}, std::nullopt, done); });
    ASSERT_TRUE(result.isFailure());
    ASSERT_NE(result.error().adapterError(), nullptr);
    // The back end finds no such folder and answers 404. Had the id been resolved as a path, it
    // would have reached the home instead.
    EXPECT_EQ(result.error().adapterError()->statusCode(), 404);
    auto received = backEnd.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["path"], "/keyboard-extension-bff/folder/..%2Fhome");
}

TEST(ContentSectionService, FailuresReachTheCaller) {
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    ContentSectionService service;
    // A server error keeps its status code, so the caller can read 500 from the adapter error.
    backEnd.answer({{"statuses", {500}}});
    auto status = waitFor<SectionResult>([&](auto done) { service.fetchContent({"123", "T"}, std::nullopt, done); });
    ASSERT_TRUE(status.isFailure());
    EXPECT_EQ(status.error().adapterError()->statusCode(), 500);

    // The service sends its own token, which does not match this one. The refusal arrives as a
    // separate error kind, not just as a status to compare.
    backEnd.answer({{"requiredAuthorization", "Bearer other"}});
    auto unauthorized = waitFor<SectionResult>([&](auto done) { service.fetchContent({"123", "T"}, std::nullopt, done); });
    ASSERT_TRUE(unauthorized.isFailure());
    EXPECT_EQ(unauthorized.error().adapterError()->kind(), RovadaCore::HttpAdapterError::Case::unauthorized);
}

TEST(ContentSectionResponse, OneBadItemFailsTheWholeAnswer) {
    struct Case { const char* name; json body; bool decodes; };
    // The list itself is required and may not be null, but it may be empty, and unknown members
    // beside it are ignored. An item of an unknown type is not skipped: the whole decoding fails.
    const Case cases[] = {
        {"empty object", json::object(), false},
        {"null list", {{"keyboardContentByCategory", nullptr}}, false},
        {"extra members", {{"keyboardContentByCategory", json::array()}, {"other", 1}}, true},
        {"unknown type", {{"keyboardContentByCategory", {{{"id", "1"}, {"type", "audio"}}}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk::json::decode<ContentSectionResponse>(c.body).isSuccess(), c.decodes);
    }
}

// A download counts as a success once an HTTP answer has arrived, even a 404 with an HTML body.
// Callers must therefore check isSuccessfulStatus() before they treat the bytes as a picture.
TEST(ContentSectionService, DownloadsBytesWhateverTheStatusAndCanBeCancelled) {
    sdk::test::LocalServer server;
    server.route("GET", "/missing.png", sdk::test::CannedResponse::text("<html>not here</html>", 404));
    auto slow = sdk::test::CannedResponse::text("late", 200);
    // Five seconds of delay leave room for the cancellation to come before the answer.
    slow.delaySeconds = 5;
    server.route("GET", "/slow.png", slow);
    ContentSectionService service;
    using Bytes = sdk::Result<DownloadedData, sdk::Error>;

    auto missing = waitFor<Bytes>([&](auto done) { service.downloadData(*sdk::URL::fromString(server.url("/missing.png")), done); });
    ASSERT_TRUE(missing.isSuccess());
    EXPECT_EQ(std::string(missing.value().data.begin(), missing.value().data.end()), "<html>not here</html>");
    EXPECT_EQ(missing.value().statusCode, 404);
    EXPECT_FALSE(missing.value().isSuccessfulStatus());

    auto cancelled = waitFor<Bytes>([&](auto done) {
        auto task = service.downloadData(*sdk::URL::fromString(server.url("/slow.png")), done);
        // Cancelling still calls the completion, with the cancelled error. The call is made while
        // start is running, yet waitFor requires the completion to come after start has returned.
        task->cancel();
    });
    ASSERT_TRUE(cancelled.isFailure());
    EXPECT_EQ(cancelled.error().code, sdk::URLError::cancelled);
}

TEST(ShortenLinkService, SendsHomeAndMagazineLinksAsTheBackEndExpects) {
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    ShortenLinkService service;

    // A plain text is sent as type "HOME_ED" with the link and the shop id, even when the shop id
    // is empty.
    auto home = waitFor<LinkResult>([&](auto done) { service.fetchShortenLink(std::string("https://minhaloja.example/ana"), "", done); });
    ASSERT_TRUE(home.isSuccess());
    EXPECT_EQ(home.value().link, backEnd.baseURL() + "/s/1");
    auto sent = backEnd.received().back();
    EXPECT_EQ(sent["method"], "POST");
    EXPECT_EQ(sent["path"], "/keyboard-extension-bff/shortenLink");
    EXPECT_EQ(header(sent, "Content-Type"), "application/json");
    EXPECT_EQ(json::parse(sent["body"].get<std::string>()),
              (json{{"type", "HOME_ED"}, {"linkParams", {{"url", "https://minhaloja.example/ana"}, {"shopId", ""}}}}));

    ContentItem magazine;
    magazine.id = "m1";
    magazine.year = 2024;
    magazine.cycle = 7;
    // An empty viewShopUrl still takes precedence over viewUrl, so the url sent below is "".
    // Falling back to viewUrl needs viewShopUrl to be absent.
    magazine.viewShopUrl = "";
    magazine.viewUrl = "https://revista.example";
    auto ri = waitFor<LinkResult>([&](auto done) { service.fetchShortenLink(magazine, "loja", done); });
    ASSERT_TRUE(ri.isSuccess());
    sent = backEnd.received().back();
    // Year and cycle travel as texts, so 2024 becomes "2024" and 7 becomes "7". Comparing parsed
    // JSON ignores member order, which is why the raw body is compared as well.
    EXPECT_EQ(json::parse(sent["body"].get<std::string>()),
              (json{{"type", "RI"},
                    {"linkParams", {{"id", "m1"}, {"name", ""}, {"year", "2024"}, {"cycle", "7"}, {"url", ""}, {"shopId", "loja"}}}}));
    // Written in the records' field order.
    EXPECT_EQ(sent["body"].get<std::string>(),
              R"({"type":"RI","linkParams":{"id":"m1","name":"","year":"2024","cycle":"7","url":"","shopId":"loja"}})");

    // The same magazine is sent again, so the failure comes from the prepared status and not from
    // the content.
    backEnd.answer({{"statuses", {500}}});
    auto failed = waitFor<LinkResult>([&](auto done) { service.fetchShortenLink(magazine, "loja", done); });
    ASSERT_TRUE(failed.isFailure());
    EXPECT_EQ(failed.error().adapterError()->statusCode(), 500);
}

TEST(ShortenLinkService, ABodyThatCannotBeWrittenAsJSONIsLeftOff) {
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    ShortenLinkService service;

    ContentItem magazine;
    magazine.id = "m1";
    // The byte 0xff cannot occur in UTF-8, so the name cannot be written as JSON text.
    magazine.name = std::string("Revista \xff");
    magazine.viewUrl = "https://revista.example";
    auto result = waitFor<LinkResult>([&](auto done) { service.fetchShortenLink(magazine, "loja", done); });
    auto sent = backEnd.received().back();
    EXPECT_EQ(sent["method"], "POST");
    EXPECT_EQ(sent["path"], "/keyboard-extension-bff/shortenLink");
    // The POST still goes out, with an empty body, instead of the call ending before it is sent.
    EXPECT_EQ(sent["body"], "");
    // The back end refuses a request without its link; that answer is what the caller gets.
    EXPECT_TRUE(result.isFailure());
}

// A magazine with just an id gets empty texts for its name and url. Once viewUrl is set and
// viewShopUrl is still absent, the url comes from viewUrl.
TEST(ShortenLinkParams, MagazineFieldsFallBackToEmptyTexts) {
    ContentItem bare;
    bare.id = "x";
    EXPECT_EQ(ShortenLinkDuridiParams(bare, "s"), (ShortenLinkDuridiParams{bare, "s"}));
    ShortenLinkDuridiParams params(bare, "s");
    EXPECT_EQ(params.name, "");
    EXPECT_EQ(params.url, "");
    bare.viewUrl = "https://view";
    EXPECT_EQ(ShortenLinkDuridiParams(bare, "s").url, "https://view");
    EXPECT_EQ(shortenLinkType::fromRawValue("RI"), ShortenLinkType::duridi);
    // Raw values are matched with regard to case, so "ri" gives no type.
    EXPECT_EQ(shortenLinkType::fromRawValue("ri"), std::nullopt);
}

// The link sits one level down, inside "shortenLink". Neither an empty inner object nor a
// top-level "link" is accepted.
TEST(ShortenLinkResponse, NeedsBothKeys) {
    EXPECT_EQ(sdk::json::decode<ShortenLinkResponse>(json{{"shortenLink", {{"link", "a"}}}}).value().link, "a");
    EXPECT_TRUE(sdk::json::decode<ShortenLinkResponse>(json{{"shortenLink", json::object()}}).isFailure());
    EXPECT_TRUE(sdk::json::decode<ShortenLinkResponse>(json{{"link", "a"}}).isFailure());
}

// No back end is set up here, so the request has no valid address. The text "u" is not the cause,
// since it would merely travel in the body. Through waitFor the test also requires this early
// failure to come once and after the call has returned, like an answer from the network.
TEST(ShortenLinkService, InvalidAddressStillCompletesOnTheMainQueue) {
    ScopedKeyboardStore store;
    ShortenLinkService service;
    auto result = waitFor<LinkResult>([&](auto done) { service.fetchShortenLink(std::string("u"), "s", done); });
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().adapterError()->kind(), RovadaCore::HttpAdapterError::Case::invalidURLRequest);
}

}  // namespace
}  // namespace RovadaKeyboard::keyboard_services_test
