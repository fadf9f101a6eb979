// ZizoHomeRequestsTest.cpp — the branded home's requests: the content query byte for byte, the
// section records, the catalogue-share address, key and reply, and the worker over the real
// URL session against the local back end.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include "LocalBackend.h"
#include "ZizoHome/ZizoHomeRequests.h"

namespace zizo_home_requests_test {

using namespace Rovada;
using RovadaCore::Brand;

namespace {

// Reads a recorded reply of the local back end whole into a string. The stream's state is not
// checked: a name that cannot be opened gives an empty string, and the test notices only when its
// expectations on the reply fail.
std::string fixture(const std::string& name) {
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/zizo/" + name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The tests of queries, addresses and decoding run without a server. Those that go through the
// worker call startBackend() first, and only after that do backend and control hold anything.
class ZizoHomeRequestsTest : public ::testing::Test {
protected:
    // Brand, language and environment are process-wide values that the tests assign directly, so
    // they are reset on both sides of each test and the order of the tests does not matter.
    void SetUp() override { RovadaServices::reset(); }
    void TearDown() override {
        RovadaServices::reset();
        // The environment outlives a test. The list names each variable this fixture or one of its
        // tests sets, so a test that sets another one has to add it here or the value leaks into
        // the tests after it.
        for (const char* k : {"ZV_INFO_ROVADA_MOCK_ENDPOINT", "ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT",
                              "ZV_INFO_ROVADA_CATALOG_SHARE_HOST_DEV", "ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_DEV",
                              "ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_PRD", "ZV_INFO_ROVADA_CATALOG_SHARE_HOST_HML"})
            unsetenv(k);
    }
    // Returns void because a fatal gtest assertion leaves its function with a bare return. It must
    // run before a worker is asked for anything, since it decides where the requests go.
    void startBackend() {
        // The server is started first: the client and the three addresses below are taken from it.
        backend = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
        control = std::make_unique<httplib::Client>(backend->testClient());
        // setenv copies its value, so the temporary string may die at the end of the statement.
        // The final 1 replaces a value that is already set.
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend->baseURL() + "/consultants-conversion-backend").c_str(), 1);
        setenv("ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT", (backend->baseURL() + "/graphql-consultants").c_str(), 1);
        // The mock environment takes the catalogue's DEV settings, as the key test below shows for
        // the key, so the DEV host is the one to point at the local server.
        setenv("ZV_INFO_ROVADA_CATALOG_SHARE_HOST_DEV", backend->baseURL().c_str(), 1);
        RovadaServices::environment = RovadaEnvironment::mock;
    }
    // Asks the server for its log of received requests. When no reply comes the result is a null
    // JSON value, whose size is 0, so the size assertions in the callers stop the test before it
    // indexes an entry.
    nlohmann::json received(const std::string& path) {
        auto r = control->Get(path);
        return r ? nlohmann::json::parse(r->body, nullptr, false)["received"] : nlohmann::json();
    }
    // Members are destroyed in reverse order: the client goes before the server it talks to, and
    // both outlive TearDown.
    std::unique_ptr<LocalBackend::Server> backend;
    std::unique_ptr<httplib::Client> control;
};

TEST_F(ZizoHomeRequestsTest, TheContentQueryIsWrittenPieceByPiece) {
    ZizoHomeContentRequest request(1234, Brand::home, "202405");
    // The comparison is on text, so blanks and field order count too. The user id is a bare number
    // and the brand a bare upper-case word, while the cycle is a quoted string; its quotes carry
    // backslashes because the whole query is itself a JSON string.
    EXPECT_EQ(
        request.query(),
        R"({"query": "query { myDisclosureTexts(brand: HOME) { key text } shareableLink(brand: HOME, type: CSP, userId: 1234) { link } allContent(brand: HOME, userId: 1234, cycle: \"202405\") { id name headerTitle linkMoreTitle sectionDuridi items { id name type imageThumb imageMini imageFull fileUrl productCustomLink productCustomText isMagazine viewUrl viewShopUrl downloadUrl coverUrl customLinkType year cycle badge { text } skus { product amount } } } }"})");
    // A second brand shows that the word comes from the argument. The comma in the searched text
    // ends the name, so a longer brand name would not match.
    EXPECT_NE(ZizoHomeContentRequest(1, Brand::varavo, "1").query().find("allContent(brand: VARAVO,"), std::string::npos);
    EXPECT_EQ(request.method(), RovadaCore::HttpMethod::post);
    EXPECT_FALSE(request.parameters());
}

TEST_F(ZizoHomeRequestsTest, SectionTitlesFallBackToTheNameAndTheSeeAllTextsFollowTheLanguage) {
    // Header title and link text start empty, which forces the view model onto its fallbacks: the
    // section's name for the title and a text of the current language for the button.
    HomeContentSection section{"s", "Nome", "", "", false, {}};
    // An item without pictures stays in the model's content; only its imageUrl is empty.
    ContentItem noImage;
    noImage.id = "1";
    noImage.name = "Sem imagem";
    section.items = {noImage};
    struct Case {
        RovadaCore::Language language;
        bool magazine;
        const char* seeAll;
    };
    const Case cases[] = {
        {RovadaCore::Language::brazil, true, "Ver todas as revistas"}, {RovadaCore::Language::brazil, false, "Ver todos"},
        {RovadaCore::Language::malaysia, true, "See All Magazines"},   {RovadaCore::Language::malaysia, false, "See All"},
        {RovadaCore::Language::chile, true, "Ver todas las revistas"}, {RovadaCore::Language::peru, false, "Ver todo"},
    };
    // The language is set before each model is built, because the model takes it from
    // RovadaServices and not from an argument.
    for (const auto& c : cases) {
        RovadaServices::language = c.language;
        section.sectionDuridi = c.magazine;
        ZizoHomeContentSectionViewModel model(section);
        EXPECT_EQ(model.seeAllButtonTitle, c.seeAll);
        EXPECT_EQ(model.title, "Nome");
        EXPECT_EQ(model.isMagazineSection, c.magazine);
        ASSERT_EQ(model.content.size(), 1u);
        EXPECT_FALSE(model.content[0].imageUrl);
    }
    section.name = "";
    section.linkMoreTitle = "Mais";
    EXPECT_EQ(ZizoHomeContentSectionViewModel(section).title, "");
    EXPECT_EQ(ZizoHomeContentSectionViewModel(section).seeAllButtonTitle, "Mais");
}

TEST_F(ZizoHomeRequestsTest, TheCatalogueAddressEncodesEveryValueAndTheKeyIsARunTimeSetting) {
    // Two different keys make a mix-up between environments visible: qa and mock must send the DEV
    // one, production the PRD one.
    setenv("ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_DEV", "dev-key", 1);
    setenv("ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_PRD", "prd-key", 1);
    ChatbotContentRequest plain(RovadaEnvironment::qa, "BR", "123", "abc");
    auto url = plain.url();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path(), "/zkd-panel-catalog-share-api/BR/config/code/123");
    EXPECT_EQ(url->query(), "digitalStore=abc");
    EXPECT_EQ(plain.headers(), (RovadaCore::HTTPHeaders{{"x-api-key", "dev-key"}}));
    EXPECT_EQ(ChatbotContentRequest(RovadaEnvironment::mock, "BR", "1", "a").headers().at("x-api-key"), "dev-key");
    EXPECT_EQ(ChatbotContentRequest(RovadaEnvironment::production, "BR", "1", "a").headers().at("x-api-key"), "prd-key");
    // No HML key is set here. The header is still present, with an empty value; at() would throw
    // if it were left out.
    EXPECT_EQ(ChatbotContentRequest(RovadaEnvironment::hml, "BR", "1", "a").headers().at("x-api-key"), "");

    // Values that would change the path or the query stay inside their own part.
    ChatbotContentRequest hostile(RovadaEnvironment::development, "BR/../admin", "12 3?x=1", "a&b=c#d");
    auto hostileURL = hostile.url();
    ASSERT_TRUE(hostileURL);
    EXPECT_EQ(hostileURL->absoluteString().find("/admin/"), std::string::npos);
    // Traced by part: the slashes of the country become %2F, so it remains one path segment; in
    // the code the blank becomes %20, the question mark %3F and the equals sign %3D; in the store
    // name & = # become %26 %3D %23.
    EXPECT_EQ(hostileURL->absoluteString(),
              "https://api-dev.zadovov.com/zkd-panel-catalog-share-api/BR%2F..%2Fadmin/config/code/12%203%3Fx%3D1"
              "?digitalStore=a%26b%3Dc%23d");
    EXPECT_EQ(hostileURL->query(), "digitalStore=a%26b%3Dc%23d");
    // A raw # in the store name would have cut the address there and turned the rest into a
    // fragment.
    EXPECT_FALSE(hostileURL->fragment());

    // The setting is a bare host name. baseURL() puts the https scheme in front and the service's
    // path, with its closing slash, behind it.
    setenv("ZV_INFO_ROVADA_CATALOG_SHARE_HOST_HML", "catalog-hml.example.test", 1);
    EXPECT_EQ(ChatbotContentRequest(RovadaEnvironment::hml, "CL", "9", "s").baseURL(),
              "https://catalog-hml.example.test/zkd-panel-catalog-share-api/");
}

TEST_F(ZizoHomeRequestsTest, TheCatalogueReplyPrefersTheShortLink) {
    auto both = sdk::json::decodeText<ChatbotContentResponse>(R"({"id":"x","url":{"short":"s","original":"o"}})");
    ASSERT_TRUE(both);
    EXPECT_EQ(both.value().link(), "s");
    // Neither the missing id nor the unknown "extra" key makes the decoding fail, and without a
    // short address link() falls back to the original one.
    auto original = sdk::json::decodeText<ChatbotContentResponse>(R"({"url":{"original":"o"},"extra":1})");
    EXPECT_EQ(original.value().link(), "o");
    // A null url is a valid reply that merely has no link, so the caller must test link() and not
    // only the success of the decoding.
    auto none = sdk::json::decodeText<ChatbotContentResponse>(R"({"id":"x","url":null})");
    EXPECT_FALSE(none.value().link());
}

TEST_F(ZizoHomeRequestsTest, TheWorkerLoadsTheContentOverTheLocalGatewayOnTheMainQueue) {
    startBackend();
    // The nested braces build an object whose "answers" is a list with one entry. The reply body
    // travels as a string inside it, not as nested JSON.
    const auto body = nlohmann::json{{"answers", {{{"status", 200}, {"body", fixture("home_content.json")}}}}};
    ASSERT_TRUE(control->Put("/consultants-conversion-backend/test/answers", body.dump(), "application/json"));
    RovadaServices::brand = "vivozi";

    ZizoHomeWorker worker;
    // The completion writes onMain and reply first and done last, so once the wait sees done the
    // other two are ready. It captures these locals by reference, which is why the test has to
    // wait for it.
    std::atomic<bool> done{false};
    bool onMain = false;
    std::optional<ZizoHomeContentResponse> reply;
    worker.fetchContent(1234, Brand::vivozi, "202405", [&](auto result) {
        onMain = sdk::DispatchQueue::isMainThread();
        if (result) reply = result.value().data;
        done = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    EXPECT_TRUE(onMain);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->allContent.size(), 2u);
    EXPECT_EQ(reply->allContent[0].items.size(), 4u);
    EXPECT_EQ(reply->shareableLink.link, "https://zdv.link/s/1234");
    EXPECT_FALSE(reply->shareableLink.shortLink);

    // The log shows what really went over the wire. Comparing the body with a freshly built
    // request ties this test to the exact text checked in the query test.
    auto posts = received("/consultants-conversion-backend/test/received");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["body"], ZizoHomeContentRequest(1234, Brand::vivozi, "202405").query());
    EXPECT_EQ(posts[0]["headers"].value("brand", ""), "VIVOZI");
    EXPECT_EQ(posts[0]["headers"].value("Content-Type", ""), "application/json");
}

TEST_F(ZizoHomeRequestsTest, AContentReplyWithoutItsLinkFailsWhole) {
    startBackend();
    // Two scripted answers, one for each fetch below. The first is a 200 with sound lists but a
    // null shareableLink, which must fail the decoding as a whole; the second is a 503, which must
    // come back as an adapter error.
    const auto answers = nlohmann::json{{"answers",
                                         {{{"status", 200},
                                           {"body", R"({"data":{"shareableLink":null,"allContent":[],"myDisclosureTexts":[]}})"}},
                                          {{"status", 503}, {"body", "{}"}}}}};
    ASSERT_TRUE(control->Put("/consultants-conversion-backend/test/answers", answers.dump(), "application/json"));
    ZizoHomeWorker worker;
    std::vector<std::string> failures;
    // Each pass waits for its completion before the next request starts, which keeps the answers
    // and the recorded failures in the same order.
    for (int i = 0; i < 2; ++i) {
        std::atomic<bool> done{false};
        worker.fetchContent(1, Brand::zodod, "1", [&](auto result) {
            // adapterError() tells the two kinds of failure apart: it is filled for the refused
            // status and empty when the reply arrived but could not be decoded.
            if (!result) failures.push_back(result.error().adapterError() ? "adapter" : "decoding");
            done = true;
        });
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    }
    EXPECT_EQ(failures, (std::vector<std::string>{"decoding", "adapter"}));
}

TEST_F(ZizoHomeRequestsTest, TheCatalogueLinkComesFromTheLocalServiceOnlyWithItsKey) {
    startBackend();
    ZizoHomeWorker worker;
    // Turns one asynchronous call into a pair of reply and error, of which the completion fills
    // exactly one. It uses EXPECT and not ASSERT because a fatal assertion cannot stand in a
    // lambda that returns a value.
    auto fetch = [&](const std::string& code) {
        std::atomic<bool> done{false};
        std::optional<ChatbotContentResponse> reply;
        std::optional<RovadaCore::HttpRequestError> error;
        worker.fetchChatbotBanner(RovadaEnvironment::mock, "BR", code, "loja 1", [&](auto result) {
            if (result) reply = result.value();
            else error = result.error();
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        return std::make_pair(reply, error);
    };
    // No key is set yet, so the local service refuses this call with 403.
    auto [forbidden, forbiddenError] = fetch("1234");
    EXPECT_FALSE(forbidden);
    ASSERT_TRUE(forbiddenError && forbiddenError->adapterError());
    EXPECT_EQ(forbiddenError->adapterError()->statusCode(), 403);

    // The key is set between two calls of the same worker. That the next call succeeds shows that
    // the key is read for each request and not kept from construction.
    setenv("ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_DEV", "3f0c1d9e-6a52-4b7e-9d1a-2c7e5b8f4a10", 1);
    auto [reply, error] = fetch("1234");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->link(), "https://zdv.link/c/abc");
    auto [original, _] = fetch("5678");
    ASSERT_TRUE(original);
    EXPECT_EQ(original->link(), "https://catalogo.zadovov.com/BR/5678");

    auto gets = received("/zizo/test/received");
    // The refused call is in the log too: entry 0 is the one without a key, entries 1 and 2 are
    // the two that succeeded.
    ASSERT_EQ(gets.size(), 3u);
    EXPECT_EQ(gets[1]["path"], "/zkd-panel-catalog-share-api/BR/config/code/1234");
    // The log holds the query decoded, so the blank in the store name appears as a plain blank
    // here.
    EXPECT_EQ(gets[1]["query"], "digitalStore=loja 1");
    // The service answers 403 to any other key: the key sent was the one set, and is not recorded.
    EXPECT_EQ(gets[0]["status"], 403);
    EXPECT_EQ(gets[1]["status"], 200);
    EXPECT_EQ(gets[1]["headers"].value("x-api-key", ""), "<redacted>");
}

TEST_F(ZizoHomeRequestsTest, TheBannersAreTheComponentsQueryOfTheBrandAndCountryAndDecodeTheFullBanners) {
    startBackend();
    // Empties the log so that the single post counted below can only be this test's own.
    ASSERT_TRUE(control->Delete("/graphql-consultants/test/received"));
    ZizoHomeWorker worker;
    auto fetch = [&](const std::string& brand, const std::string& country) {
        std::atomic<bool> done{false};
        // Two layers with two meanings: the optional says whether the completion ran, the Result
        // inside says whether the request succeeded.
        std::optional<sdk::Result<SFComponentsResponse, RovadaCore::HttpRequestError>> outcome;
        worker.fetchHomeBanners(brand, country, [&](auto result) {
            outcome = std::move(result);
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        return outcome;
    };
    auto reply = fetch("VIVOZI", "AR");
    ASSERT_TRUE(reply && *reply);
    const auto& components = reply->value().data.components;
    ASSERT_EQ(components.size(), 1u);
    ASSERT_EQ(components[0].bannerFull.size(), 4u);
    EXPECT_EQ(components[0].bannerFull[0].actionId.kind, SFBannerType::Kind::csp);
    EXPECT_EQ(components[0].bannerFull[0].imageDescription, "Crea tus posteos");  // Argentina's Spanish
    EXPECT_EQ(components[0].bannerFull[2].actionId.kind, SFBannerType::Kind::external);

    // What reached the gateway is the home's components query of that brand and country.
    auto posts = received("/graphql-consultants/test/received");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["path"], "/graphql-consultants/graphql");
    EXPECT_EQ(posts[0]["body"], SFHomeComponentsRequest("VIVOZI", "AR").query());
    // The recorded body is a string that holds JSON, so it is parsed a second time to reach its
    // variables.
    const auto body = nlohmann::json::parse(posts[0]["body"].get<std::string>(), nullptr, false);
    // The content id ends in the brand, while the country travels as a variable of its own.
    EXPECT_EQ(body["variables"]["cid"], "sales-experience-md-home-VIVOZI");
    EXPECT_EQ(body["variables"]["country"], "AR");
    EXPECT_EQ(posts[0]["headers"].value("Content-Type", ""), "application/json");

    // A query without its country is refused by the gateway, and the worker hands on the failure.
    auto refused = fetch("VIVOZI", "");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);

    // The banner type decodes from a bare JSON string, hence the quotes inside the literal. An
    // unknown value is an error that names the value, not a silent default.
    auto invalid = sdk::json::decodeText<SFBannerType>(R"("dance")");
    ASSERT_FALSE(invalid);
    EXPECT_NE(invalid.error().debugDescription.find("Invalid actionType value: dance"), std::string::npos);
}

}  // namespace

}  // namespace zizo_home_requests_test
