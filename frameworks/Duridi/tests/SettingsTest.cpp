// SettingsTest.cpp — the shop settings fetch against the local back end's gateway: the body,
// the cache per user and its freshness, and the shop id written into the configuration.
#include <Duridi/Settings.h>

#include <gtest/gtest.h>

#include <RovadaCore/ToggleSettings.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "DuridiTestSupport.h"

namespace settings_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Remote configuration held in a map the tests fill. A key that was not set gives nullopt, which
// differs from a key set to an empty text; toggles are never set, and a fetch completes at once in
// the caller's own call.
class RemoteValues final : public RovadaCore::RovadaRemoteConfig {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> getValue(std::string_view key) const override {
        auto it = values.find(std::string(key));
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<bool> getToogle(std::string_view) const override { return std::nullopt; }
    void fetch(std::function<void()> completion) override {
        if (completion) completion();
    }
};

class ShopSettingsTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        // These three entries make up the stored cache. They live in the standard defaults under a
        // prefix, so a record from an earlier test could answer a fetch that should reach the
        // gateway.
        for (auto key : {SettingsInteractor::contentKey, SettingsInteractor::lastUpdatedKey, SettingsInteractor::userIdKey}) {
            sdk::UserDefaults::standard().removeObject("rovada_storage_" + std::string(key));
        }
        remote = std::make_shared<RemoteValues>();
        DuridiSettings::shared().toggleSettings = std::make_shared<RovadaCore::ToggleSettings>(remote);
    }

    // A new interactor on the real HTTP adapter. The cache is in the defaults and not in the
    // object, so two interactors made here see the same record.
    std::shared_ptr<SettingsInteractor> interactor() {
        auto worker = std::make_shared<SettingsWorker>(
            std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
        return SettingsInteractor::make(worker);
    }

    // Turns the callback into a return value. The outer optional says whether a reply came; the
    // result inside is false when the fetch failed, so tests check both with outcome && *outcome,
    // or dereference once to reach the result.
    std::optional<SettingsResult> fetch(SettingsInteractor& target, std::int64_t user, const std::string& brand) {
        std::optional<SettingsResult> outcome;
        std::mutex mutex;
        target.fetchSettings(user, brand, [&](SettingsResult result) {
            // The same lock guards the write here and the polling below, so the two may run on
            // different threads.
            std::lock_guard lock(mutex);
            outcome = std::move(result);
        });
        sdk::test::runMainQueueUntil([&] {
            std::lock_guard lock(mutex);
            return outcome.has_value();
        });
        // Lets whatever the reply put on the main queue finish before the caller looks at the
        // configuration or the store.
        sdk::test::drainMainQueue();
        return outcome;
    }

    DuridiTest::Backend backend;
    std::shared_ptr<RemoteValues> remote;
};

}  // namespace

// Brand and user id go into the query without quotes, the brand in capitals: "vivozi" with 7
// becomes brand: VIVOZI, userId: 7.
TEST(SettingsRequestBody, BrandAndUserAreWrittenBare) {
    EXPECT_EQ(SettingsRequest(7, "vivozi").query(), R"({"query":"query { shop(brand: VIVOZI, userId: 7) { id } }"})");
    EXPECT_EQ(SettingsRequest(123, "ZODOD").query(), R"({"query":"query { shop(brand: ZODOD, userId: 123) { id } }"})");
    EXPECT_TRUE(SettingsRequest(1, "ZODOD").asURLRequest());
    // Because the brand is written bare, brackets or a # in it would alter the query itself; such
    // a brand yields no request.
    EXPECT_FALSE(SettingsRequest(1, "ZODOD) { x } #").asURLRequest());
    EXPECT_EQ(RIFeatureToggle::fromRawValue("ri_magazine_share")->value(), RIFeatureToggle::Case::buttonShareMagazine);
    // The raw value must match exactly; one trailing space is enough to give no toggle.
    EXPECT_FALSE(RIFeatureToggle::fromRawValue("ri_magazine_share "));
}

TEST_F(ShopSettingsTest, AFetchStoresTheShopAndWritesItIntoTheConfiguration) {
    configure(configuration());
    // Thirty minutes, so the record stays fresh throughout this test and the repeated requests
    // below are not due to its age.
    remote->values["ri_settings_cache_time"] = "30";
    auto target = interactor();
    auto outcome = fetch(*target, 12345, "ZODOD");
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(outcome->value().shopID, "shop-42");
    EXPECT_EQ(DuridiSettings::shared().configuration->shopId, "shop-42");
    auto received = backend.gatewayReceived();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["body"], R"({"query":"query { shop(brand: ZODOD, userId: 12345) { id } }"})");
    EXPECT_EQ(received[0]["headers"]["userId"], "12345");

    // No user id is stored with the cache: even fresh, it answers no consultant, and the same
    // one is asked for again.
    EXPECT_FALSE(sdk::UserDefaults::standard().object("rovada_storage_" + std::string(SettingsInteractor::userIdKey)));
    outcome = fetch(*target, 12345, "ZODOD");
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(outcome->value().shopID, "shop-42");
    EXPECT_EQ(backend.gatewayReceived().size(), 2u);

    // Another consultant is asked for again; her reply rewrites the record.
    backend.queueGatewayAnswers(json::array({{{"status", 200}, {"body", R"({"data":{"shop":{"id":"other"}}})"}}}));
    outcome = fetch(*interactor(), 999, "ZODOD");
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(outcome->value().shopID, "other");
    EXPECT_EQ(backend.gatewayReceived().size(), 3u);

    // The user id 0, the stored one when none is stored, gets the fresh record at once, with no
    // request, and the configuration is left as it is.
    DuridiSettings::shared().configuration->shopId = "kept";
    outcome = fetch(*interactor(), 0, "ZODOD");
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(outcome->value().shopID, "other");
    EXPECT_EQ(backend.gatewayReceived().size(), 3u);
    EXPECT_EQ(DuridiSettings::shared().configuration->shopId, "kept");
    // The stored record is the shop id alone.
    const auto stored = sdk::UserDefaults::standard().data("rovada_storage_" + std::string(SettingsInteractor::contentKey));
    ASSERT_TRUE(stored);
    // Compared as parsed JSON, so spacing does not matter but an extra field would fail.
    EXPECT_EQ(json::parse(std::string(stored->begin(), stored->end())), json({{"shopID", "other"}}));
}

TEST_F(ShopSettingsTest, AShopFetchedLateGoesIntoTheConfigurationHeldNow) {
    configure(configuration());
    // Made under the first configuration and used under the second. An interactor that kept a copy
    // from its making would bring back the old language along with the shop id.
    auto target = interactor();
    // A newer configuration arrives before the reply is written.
    configure(configuration(RovadaCore::Language::mexico));
    auto outcome = fetch(*target, 12345, "ZODOD");
    ASSERT_TRUE(outcome && *outcome);
    ASSERT_TRUE(DuridiSettings::shared().configuration);
    EXPECT_EQ(DuridiSettings::shared().configuration->language, RovadaCore::Language::mexico);
    EXPECT_EQ(DuridiSettings::shared().configuration->shopId, "shop-42");
}

// An empty text, a text that is no number and zero all mean no lifetime, and none of them makes
// the fetch itself fail.
TEST_F(ShopSettingsTest, WithoutACacheTimeEveryCallAsksAgain) {
    for (const char* value : {"", "abc", "0"}) {
        remote->values["ri_settings_cache_time"] = value;
        auto outcome = fetch(*interactor(), 12345, "ZODOD");
        ASSERT_TRUE(outcome && *outcome) << value;
    }
    // One request for each of the three values.
    EXPECT_EQ(backend.gatewayReceived().size(), 3u);
}

// The lifetime may carry a sign, and the record still answers at its very last instant.
TEST_F(ShopSettingsTest, TheCacheLastsItsSignedMinutesToTheirEnd) {
    // Set up before the first fetch, so the record's time and its later age come from the same
    // clock, which the test moves by hand.
    sdk::test::ScopedManualClock clock;
    remote->values["ri_settings_cache_time"] = "+30";
    // User id 0 matches the absent stored id, so the cache may answer; with another id each fetch
    // would go to the gateway and show nothing about age.
    ASSERT_TRUE(*fetch(*interactor(), 0, "ZODOD"));
    // "+30" reads as 30 minutes, or 1800 seconds. At an age of exactly 1800 the record still
    // answers and the count stays at 1; one second more, 1801, brings the second request.
    clock.advance(30 * 60);
    ASSERT_TRUE(*fetch(*interactor(), 0, "ZODOD"));
    EXPECT_EQ(backend.gatewayReceived().size(), 1u);
    clock.advance(1);
    ASSERT_TRUE(*fetch(*interactor(), 0, "ZODOD"));
    EXPECT_EQ(backend.gatewayReceived().size(), 2u);
}

TEST_F(ShopSettingsTest, AbsentIdIsAnEmptyShopAndFailuresChangeNothing) {
    auto value = configuration();
    value.shopId = "kept";
    configure(value);
    remote->values["ri_settings_cache_time"] = "30";
    // Used in this order by the three fetches below: a server error, a shop that is a list instead
    // of an object, and a shop whose id is null. The first two are failures; the third is a
    // success with an empty id.
    backend.queueGatewayAnswers(json::array({
        {{"status", 500}, {"body", "{}"}},
        {{"status", 200}, {"body", R"({"data":{"shop":[]}})"}},
        {{"status", 200}, {"body", R"({"data":{"shop":{"id":null}}})"}},
    }));
    EXPECT_FALSE(*fetch(*interactor(), 12345, "ZODOD"));
    EXPECT_FALSE(*fetch(*interactor(), 12345, "ZODOD"));
    EXPECT_EQ(DuridiSettings::shared().configuration->shopId, "kept");
    // Neither failure left a record behind, so the third fetch has to ask the gateway.
    EXPECT_FALSE(sdk::UserDefaults::standard().object("rovada_storage_ri_settings_content"));
    auto outcome = fetch(*interactor(), 12345, "ZODOD");
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(outcome->value().shopID, "");
    // An empty id from a successful reply is written like any other and replaces "kept".
    EXPECT_EQ(DuridiSettings::shared().configuration->shopId, "");
}

// The request cannot be built, so the failure reaches the callback as an invalid URL request
// before anything is sent.
TEST_F(ShopSettingsTest, ABrandThatIsNoPlainNameSendsNothing) {
    auto outcome = fetch(*interactor(), 12345, "ZODOD) { secret }");
    ASSERT_TRUE(outcome);
    ASSERT_FALSE(*outcome);
    // Checked first because the next line dereferences it.
    ASSERT_TRUE(outcome->error().adapterError());
    EXPECT_EQ(*outcome->error().adapterError(), RovadaCore::HttpAdapterError::invalidURLRequest());
    EXPECT_TRUE(backend.gatewayReceived().empty());
}

}  // namespace settings_test
