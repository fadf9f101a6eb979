// HomeBannersTest.cpp — the components gateway's address, headers (the bearer token a run-time
// setting) and body byte for byte, the reply's decoding with its skipping rule and banner
// actions, and the home's new banners fetched from the local components gateway.
#include <Rovada/HomeBanners.h>

#include <gtest/gtest.h>
#include <sdk/foundation/Bundle.h>

#include <atomic>
#include <cstdlib>

#include <sdk/foundation/JSONCoder.h>

#include "SetupTestSupport.h"

namespace home_banners_test {

using namespace Rovada;

namespace {

sdk::Data bytes(std::string_view text) { return sdk::Data(text.begin(), text.end()); }

// Environment variables belong to the whole process, so a token or address set by one test would
// reach the next. They are removed in TearDown, which gtest also runs after a failed ASSERT.
class HomeBannersTest : public RovadaTest::ResetTest {
protected:
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_COMPONENTS_TOKEN");
        unsetenv("ZV_INFO_ROVADA_COMPONENTS_TOKEN_PRD");
        unsetenv("ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT");
        RovadaTest::ResetTest::TearDown();
    }
};

TEST_F(HomeBannersTest, TheRequestGoesToTheEnvironmentsGatewayWithTheConfiguredToken) {
    // One request object serves the whole test: url() and headers() look up the environment, the
    // token settings and the consultant at each call, so later changes show without building it
    // anew.
    SFHomeComponentsRequest request("ZODOD", "BR");
    RovadaServices::environment = RovadaEnvironment::qa;
    EXPECT_EQ(request.url()->absoluteString(), "https://components-dev.api.zadovov.com/graphql-consultants/graphql");
    RovadaServices::environment = RovadaEnvironment::mock;
    EXPECT_EQ(request.url()->absoluteString(), "http://127.0.0.1:4000/graphql");
    // No consultant and no token setting: the two headers, with the token shipped for the environment
    // in the framework's property list.
    const auto shipped = [](std::string_view key) {
        // Reads the property list directly, past the code under test. A missing key or a value
        // that is not a string gives an empty string.
        auto value = sdk::Bundle::forModule("Rovada").object(key);
        return value && value->string() ? std::string(*value->string()) : std::string();
    };
    const std::string productionToken = shipped(ComponentsGateway::productionTokenSetting);
    const std::string nonProductionToken = shipped(ComponentsGateway::tokenSetting);
    // The whole map is compared, so an additional header, such as a consultant's, would fail here.
    EXPECT_EQ(request.headers(), (RovadaCore::HTTPHeaders{{"Content-Type", "application/json"},
                                                          {"Authorization", "Bearer " + nonProductionToken}}));
    // If a token were missing, both sides of the header comparison would read "Bearer " and still
    // agree. The lengths rule that out without writing the tokens into the test.
    EXPECT_EQ(nonProductionToken.size(), 264u);
    EXPECT_EQ(productionToken.size(), 259u);
    RovadaServices::environment = RovadaEnvironment::production;
    EXPECT_EQ(request.headers().at("Authorization"), "Bearer " + productionToken);
    RovadaServices::environment = RovadaEnvironment::mock;
    // A token setting in the process environment wins over the shipped value. Each environment has
    // its own variable: mock takes the one without a suffix, production the one ending in _PRD.
    setenv("ZV_INFO_ROVADA_COMPONENTS_TOKEN", "non-prod", 1);
    setenv("ZV_INFO_ROVADA_COMPONENTS_TOKEN_PRD", "prod", 1);
    EXPECT_EQ(request.headers().at("Authorization"), "Bearer non-prod");
    RovadaServices::environment = RovadaEnvironment::production;
    EXPECT_EQ(request.headers().at("Authorization"), "Bearer prod");
    RovadaCore::QVConsultantUser consultant;
    consultant.zkId = 9;
    // Each entry of the tree can give a header named after its level: the entry with value 20 and
    // level 2 becomes lvl2: 20. With just zkId and the tree filled in, no consultantlevel header
    // goes out.
    consultant.commercialStructureTree = {{"A", 10, 1}, {"B", 20, 2}};
    RovadaSettings::shared().consultantUser = consultant;
    auto headers = request.headers();
    EXPECT_EQ(headers.at("consultantid"), "9");
    EXPECT_EQ(headers.count("consultantlevel"), 0u);
    EXPECT_EQ(headers.at("lvl2"), "20");

    // The comparison covers line breaks and the two-space indentation as well as the values. The
    // brand becomes the tail of cid, here sales-experience-md-home-ZODOD, and the country is a
    // variable of its own.
    const std::string expected = std::string("{\n  \"query\":\"") + std::string(SFHomeComponentsRequest::graphQLText) +
                                 "\",\n  \"variables\":{\n    \"cid\":\"sales-experience-md-home-ZODOD\",\n    "
                                 "\"country\":\"BR\"\n  }\n}";
    EXPECT_EQ(request.query(), expected);
    // The expected body is built from the same constant, so a changed query text would pass the
    // comparison above; the fixed length catches an edit that adds or drops characters.
    EXPECT_EQ(SFHomeComponentsRequest::graphQLText.size(), 375u);
    // A quote in the brand and a backslash in the country must be escaped for the body to stay
    // valid JSON. With exceptions turned off, a parse failure comes back as a discarded value,
    // which the ASSERT checks before the body is indexed.
    auto body = nlohmann::json::parse(SFHomeComponentsRequest("Z\"Y", "B\\R").query(), nullptr, false);
    ASSERT_FALSE(body.is_discarded());
    EXPECT_EQ(body["variables"]["country"], "B\\R");
}

TEST_F(HomeBannersTest, InvalidBannersAreSkippedAndActionsBecomeTheirBanners) {
    // Seven banners go in and four come out. The first list loses the one without an image, the
    // one whose action differs from keyboard in case, and the one pointing to localhost, leaving
    // two; the second list keeps both of its own, and the empty third adds nothing.
    auto reply = sdk::JSONDecoder().decode<SFComponentsResponse>(bytes(R"({"data":{"components":[
        {"entity":"e","banner_full":[
          {"action_banner":"a","type":"t","action_id":"keyboard","image":"https://img/1.png","image_description":"um"},
          {"action_banner":"a","type":"t","action_id":"csp","image_description":"sem imagem"},
          {"action_banner":"a","type":"t","action_id":"KEYBOARD","image":"https://img/x.png","image_description":"x"},
          {"action_banner":"a","type":"t","action_id":"https://localhost/x","image":"https://img/y.png","image_description":"y"},
          {"action_banner":"a","type":"t","action_id":"https://www.zadovov.com/p","image":"https://img/3.png","image_description":"tres"}]},
        {"entity":"e","banner_full":[
          {"action_banner":"a","type":"t","action_id":"chatbot_whatsapp","image":"https://img/4.png","image_description":"quatro"},
          {"action_banner":"a","type":"t","action_id":"internal","image":"https://img/5.png","image_description":"cinco"}]},
        {"entity":"e","banner_full":[]}]}})"));
    ASSERT_TRUE(reply);
    auto banners = homeBanners(reply.value());
    ASSERT_EQ(banners.size(), 4u);
    EXPECT_EQ(banners[0].id.kind, HomeBannerIdentifier::Kind::keyboardOnboarding);
    // The lists of all components are joined in reply order, so the web banner, fifth in its list,
    // moves up to index 1 and keeps its address as the identifier's value.
    EXPECT_EQ(banners[1].id, (HomeBannerIdentifier{HomeBannerIdentifier::Kind::webView, "https://www.zadovov.com/p"}));
    EXPECT_EQ(banners[2].id.kind, HomeBannerIdentifier::Kind::chatbot);
    EXPECT_EQ(banners[3].id.kind, HomeBannerIdentifier::Kind::deepLink);
    EXPECT_EQ(banners[1].label, "tres");
    // Leniency stops at single banners: a component without banner_full fails the decoding of the
    // whole reply, while an empty list, as above, is accepted.
    EXPECT_FALSE(sdk::JSONDecoder().decode<SFComponentsResponse>(bytes(R"({"data":{"components":[{"entity":"e"}]}})")));
}

TEST_F(HomeBannersTest, TheHomesBannersComeFromTheLocalComponentsGatewayWithTheToken) {
    RovadaTest::Backend backend;
    setenv("ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT", (backend.url() + "/graphql-consultants").c_str(), 1);
    setenv("ZV_INFO_ROVADA_COMPONENTS_TOKEN", "components-token", 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    auto control = backend.control();
    // Makes the local gateway demand exactly this Authorization value, so the 200 further down
    // proves which token was sent.
    control.Put("/graphql-consultants/test/answers", R"({"requiredAuthorization":"Bearer components-token"})",
                "application/json");
    std::atomic<bool> done{false};
    std::optional<std::vector<HomeBanner>> banners;
    HomeService().fetchHomeBanners("ZODOD", "BR", [&](auto list) {
        // The list is stored before done is set, so once the wait sees done the result is in
        // place.
        banners = std::move(list);
        done = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    ASSERT_TRUE(banners);
    ASSERT_EQ(banners->size(), 4u);
    EXPECT_EQ((*banners)[0].id.kind, HomeBannerIdentifier::Kind::createYourPosts);
    EXPECT_EQ((*banners)[3].id.kind, HomeBannerIdentifier::Kind::chatbot);  // kept only when her link came
    auto posts = backend.received("/graphql-consultants/test/received");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["status"], 200);
    EXPECT_EQ(posts[0]["body"], SFHomeComponentsRequest("ZODOD", "BR").query());

    // Without the setting the shipped token goes out; this gateway wants another and refuses: no banners.
    unsetenv("ZV_INFO_ROVADA_COMPONENTS_TOKEN");
    // Without this reset the next wait would return at once and the checks would look at the
    // previous fetch's list.
    done = false;
    HomeService().fetchHomeBanners("ZODOD", "BR", [&](auto list) {
        banners = std::move(list);
        done = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    // A refused fetch reports an empty optional rather than an empty list, and it replaces the
    // list kept from the first fetch.
    EXPECT_FALSE(banners.has_value());
    posts = backend.received("/graphql-consultants/test/received");
    // The gateway's record grows over the test, so each fetch is found at the next index: 0
    // accepted, 1 refused, 2 accepted.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1]["status"], 401);
    // A gateway that wants the shipped token takes the same request: that is the token that went out.
    control.Put("/graphql-consultants/test/answers",
                nlohmann::json{{"requiredAuthorization",
                                "Bearer " + *sdk::Bundle::forModule("Rovada").object(ComponentsGateway::tokenSetting)->string()}}
                    .dump(),
                "application/json");
    done = false;
    HomeService().fetchHomeBanners("ZODOD", "BR", [&](auto list) {
        banners = std::move(list);
        done = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    EXPECT_TRUE(banners.has_value());
    posts = backend.received("/graphql-consultants/test/received");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[2]["status"], 200);
    // The record masks the token, so the test cannot compare it here and relies on the 200 and 401
    // statuses instead.
    EXPECT_EQ(posts[2]["headers"]["Authorization"], "<redacted>");
}

}  // namespace

}  // namespace home_banners_test
