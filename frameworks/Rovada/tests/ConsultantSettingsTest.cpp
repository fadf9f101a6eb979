// ConsultantSettingsTest.cpp — the settings query over the real URL session against the local
// conversion gateway: the body byte for byte, what is stored (never the video host's
// credentials), the lifetime test and the brand themes.
#include <Rovada/ConsultantSettings.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/DependencyContainer.h>

#include "ConversionGatewayTest.h"

namespace consultant_settings_test {

using namespace Rovada;

namespace {

// Runs the settings interactor against a local gateway whose replies are queued in advance, then
// compares what the caller receives with what ends up in storage. The usual path is to queue
// replies, build an interactor, call the fetch helper, which waits for the callback, and read the
// stored settings and shop id. This reply feeds several tests: its first bundle carries every
// record, its second only a brand. The interactors of a test share one container and so one cache,
// while the video credentials live in a holder for the whole process and are cleared before each
// test.
constexpr const char* kReply = R"({"data":{"settings":{"configurations":[
  {"brand":"ZODOD","vimeo":{"clientId":"vid","clientSecret":"vsecret","clientToken":"vtoken"},
   "links":{"redeZodod":"https://rede/:id_consultora","mspImage":"https://img/msp.png"},
   "suitshare":{"domainSuitshare":3,"spaceSuitshare":4,"expirationDate":"2030-01-01"},
   "texts":{"shareText":"Compartilhe"}},
  {"brand":"VIVOZI"}]},"shop":{"id":"shop-9"}}})";

class ConsultantSettingsTest : public RovadaTest::ConversionGatewayTest {
protected:
    // The base set-up runs first, then the test's own state: leftover credentials are removed so
    // that a later lookup can only find those of this test's reply, and the user id is set to
    // match the 123 that fetch() passes.
    void SetUp() override {
        RovadaTest::ConversionGatewayTest::SetUp();
        VideoCredentials::shared().clear();
        RovadaServices::setUserID("123");
    }
    // Each call makes a new interactor with its own remote toggles, but over the container's
    // cache, so what one has stored another can read.
    std::shared_ptr<SettingsInteractor> interactor(std::map<std::string, std::string> remote = {}) {
        auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
        return std::make_shared<SettingsInteractor>(container.cacheStorage(), std::make_shared<SettingsWorker>(adapter),
                                                    RovadaTest::toggles(std::move(remote)),
                                                    container.userDataProvider());
    }
    // Turns the callback into a return value by running the main queue until it has fired. The
    // lambda writes to locals by reference, so the wait must finish before this returns.
    sdk::Result<std::optional<std::vector<BrandSettings>>, sdk::Error> fetch(SettingsInteractor& settings) {
        std::atomic<bool> done{false};
        std::optional<sdk::Result<std::optional<std::vector<BrandSettings>>, sdk::Error>> outcome;
        settings.fetchSettings(123, false, [&](auto result) {
            outcome = std::move(result);
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        return std::move(*outcome);
    }
    DependencyContainer container;
};

// The caller gets the credentials, the stored copy does not: the same bundle is checked in the
// result, through storedSettings(), in the raw stored bytes and in the credentials holder.
TEST_F(ConsultantSettingsTest, TheReplyIsStoredWithoutTheVideoHostsCredentials) {
    backend.queueConversion({{200, kReply}});
    auto settings = interactor();
    auto result = fetch(*settings);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result.value());
    ASSERT_EQ(result.value()->size(), 2u);
    EXPECT_EQ((*result.value())[0].vimeo->clientSecret, "vsecret");

    auto posts = backend.received("/consultants-conversion-backend/test/received");
    ASSERT_EQ(posts.size(), 1u);
    // Compared as one exact string, so a changed field order or even a space in the query fails
    // here. The user id appears in it as the bare number 123.
    EXPECT_EQ(posts[0]["body"],
              R"({"query":"query { settings(filter: { featureFlags: { tabs: true } } ) { configurations { brand vimeo { clientId clientToken clientSecret } links { checkoutRedeZodod redeZodod mspImage keyboardBanner liveshoppingBanner liveshoppingImage customSpecialContentBanner customSpecialContentImage } suitshare { domainSuitshare spaceSuitshare expirationDate } texts { shareText checkoutText liveshoppingShareText liveshoppingTitleText customSpecialContentShareText customSpecialContentTitleText } } } shop(brand: ZODOD, userId: 123) { id } }"})");
    EXPECT_EQ(posts[0]["headers"]["brand"], "ZODOD");

    const auto stored = settings->storedSettings();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[0].vimeo.has_value());
    EXPECT_EQ(stored[0].links->mspImage, "https://img/msp.png");
    EXPECT_EQ(settings->storedShopId(), "shop-9");
    // Reads the defaults entry directly, past the decoder, because a decoded bundle without
    // credentials would not prove that their text is missing from the bytes. The entry may be held
    // as data or as a string, so both forms are handled.
    auto raw = sdk::UserDefaults::standard().object("rovada_storage_md_settings");
    ASSERT_TRUE(raw);
    const auto text = raw->data() ? std::string(raw->data()->begin(), raw->data()->end())
                                  : (raw->string() ? *raw->string() : std::string());
    EXPECT_EQ(text.find("vsecret"), std::string::npos);
    EXPECT_EQ(text.find("vtoken"), std::string::npos);
    // The credentials left out of storage are still reachable by brand for as long as the holder
    // keeps them.
    EXPECT_EQ(VideoCredentials::shared().forBrand(RovadaCore::Brand::zodod)->clientToken, "vtoken");
}

TEST_F(ConsultantSettingsTest, AFailedRequestLeavesTheStoredValuesAndReportsTheFailure) {
    // Four replies, used up in order by the four fetches: a full one, a server error, one with
    // neither settings nor shop id, and one with an empty list and a new shop id.
    backend.queueConversion({{200, kReply}, {500, "oops"}, {200, R"({"data":{"shop":{}}})"},
                             {200, R"({"data":{"settings":{"configurations":[]},"shop":{"id":"shop-10"}}})"}});
    auto settings = interactor();
    ASSERT_TRUE(fetch(*settings));
    // The 500 reply comes back as a failure, and both stored values stay as the first fetch left
    // them.
    EXPECT_FALSE(fetch(*settings));
    EXPECT_EQ(settings->storedSettings().size(), 2u);
    EXPECT_EQ(settings->storedShopId(), "shop-9");

    auto withoutSettings = fetch(*settings);  // no configurations, shop without id
    ASSERT_TRUE(withoutSettings);
    // The request succeeded but carried no configurations, so the result is a success holding
    // nothing, and the old values are kept: two bundles and shop-9.
    EXPECT_FALSE(withoutSettings.value().has_value());
    EXPECT_EQ(settings->storedSettings().size(), 2u);
    EXPECT_EQ(settings->storedShopId(), "shop-9");

    auto empty = fetch(*settings);
    ASSERT_TRUE(empty && empty.value());
    // An empty list is a real answer, unlike a missing one: it replaces the two stored bundles
    // with none, and the new shop id is stored with it.
    EXPECT_TRUE(empty.value()->empty());
    EXPECT_TRUE(settings->storedSettings().empty());
    EXPECT_EQ(settings->storedShopId(), "shop-10");
}

TEST_F(ConsultantSettingsTest, AMatchingUserEnvironmentWithinTheLifetimeAnswersFromTheCache) {
    // Time moves only through advance(), so the age of the cache is exact and nothing here depends
    // on how fast the test runs.
    sdk::test::ScopedManualClock clock;
    backend.queueConversion({{200, kReply}});
    auto settings = interactor({{"md_settings_cache_time", "30"}});
    ASSERT_TRUE(fetch(*settings));
    // The cache may answer only for the user it was filled for, so the environment is stored with
    // the same id, 123, that the next fetch asks for.
    container.cacheStorage()->set(UserEnvironment{123, RovadaCore::Language::brazil}, UserEnvironment::cacheKey);

    // The lifetime of 30 counts minutes while the clock advances in seconds: at 29 * 60 the cache
    // is still fresh, and the further 2 * 60 below brings it to 31 minutes, past the limit.
    clock.clock().advance(29 * 60);
    EXPECT_FALSE(settings->cacheIsExpired());
    bool answered = false;
    // Called directly and not through the helper, which runs the main queue and would hide whether
    // the answer came at once.
    settings->fetchSettings(123, false, [&](auto result) {
        answered = true;
        EXPECT_TRUE(result && result.value() && result.value()->size() == 2u);
    });
    EXPECT_TRUE(answered);  // on the caller's thread, before returning
    // Still the single request of the first fetch, so the second answer did not go to the gateway.
    EXPECT_EQ(backend.received("/consultants-conversion-backend/test/received").size(), 1u);
    clock.clock().advance(2 * 60);
    EXPECT_TRUE(settings->cacheIsExpired());

    // A lifetime that is empty or not a number reads as 0 and does not raise an error.
    for (const char* lifetime : {"", "abc"}) {
        SCOPED_TRACE(lifetime);
        EXPECT_EQ(interactor({{"md_settings_cache_time", lifetime}})->cacheTime(), 0);
    }
}

// Three ways to end up with no themes: the toggle is missing, its text is not JSON, or an element
// lacks its color. The valid list then becomes selector models in the same order, with name,
// header and color carried over unchanged.
TEST_F(ConsultantSettingsTest, ThemesAreReadOnlyWhenEveryElementHasItsThreeKeys) {
    EXPECT_FALSE(interactor()->getThemes().has_value());
    EXPECT_FALSE(interactor({{"md_brand_tabs", "not json"}})->getThemes().has_value());
    EXPECT_FALSE(interactor({{"md_brand_tabs", R"([{"name":"ZODOD","header":"Zodod"}])"}})->getThemes().has_value());
    auto themes = interactor({{"md_brand_tabs", R"([{"name":"ZODOD","header":"Zodod","color":"#FF6600"},
                                                     {"name":"HOME","header":"Casa","color":"#00AA00"}])"}})
                      ->getThemes();
    ASSERT_TRUE(themes);
    EXPECT_EQ(selectorModels(*themes),
              (std::vector<SelectorModel>{{"ZODOD", "Zodod", "#FF6600"}, {"HOME", "Casa", "#00AA00"}}));
}

}  // namespace

}  // namespace consultant_settings_test
