// ZVFeatureTest.cpp — switch names, the remote-configuration provider over the real client
// against the local back end, the stale marker and deployment values.
#include <set>

#include <gtest/gtest.h>

#include <LocalBackend.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/remoteconfig/RemoteConfig.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVFeature.h"

namespace Zadovov::zv_feature_test {
namespace {

// Checks the feature switches and the path by which their values reach the app.
// RemoteConfigServiceProvider adapts a RemoteConfigType client: a recording double shows exactly
// what it passes on, and one test runs the whole chain of wrapper, provider and real client
// against the local server. The remaining tests cover the stale marker, shared by instances
// through the preferences, and the deployment values, which depend on settings, tables and the
// environment.
TEST(ZVFeature, HasThirtySevenSwitchesNamedByTheirRemoteKeys) {
    EXPECT_EQ(ZVFeature::allCases().size(), 37u);
    // Constant names and remote keys can differ widely, as enableZizo and ENABLE_IOS do. The key
    // text is the contract with the server, including its case.
    EXPECT_EQ(ZVFeature::fromRawValue("ENABLE_IOS"), ZVFeature::enableZizo);
    EXPECT_EQ(ZVFeature::loginModule.rawValue(), "app_enable_login_module");
    EXPECT_EQ(ZVFeature::bugReporter.rawValue(), "enable_bugReporter");
    EXPECT_EQ(ZVFeature::pxzGrowthplanEcommerce.rawValue(), "PXR_GROWTHPLAN_ECOMMERCE_IOS");
    EXPECT_EQ(ZVFeature::pxrGrowthPlanOnlineSelling.rawValue(), "PXR_GROWTHPLAN_ONLINE_SELLING_IOS");
    EXPECT_FALSE(ZVFeature::fromRawValue("enable_ios"));
    EXPECT_FALSE(ZVFeature::fromRawValue(""));
    // A set drops duplicates, so reaching 37 names again below proves that no two switches share a
    // key.
    std::set<std::string_view> names;
    for (auto f : ZVFeature::allCases()) {
        names.insert(f.rawValue());
        EXPECT_EQ(ZVFeature::fromRawValue(f.rawValue()), f);
    }
    EXPECT_EQ(names.size(), 37u);
}

// Records what the provider hands the client.
class RecordingRemoteConfig final : public RemoteConfigType {
public:
    std::optional<std::string> stringValue(const std::string& key) const override {
        auto it = texts.find(key);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    std::string dataValue(const std::string& key) const override { return stringValue(key).value_or(""); }
    // Completes before returning, so tests using this double need no queue. Setting error
    // beforehand turns the fetch into a failure.
    void fetchAndActivate(FetchAndActivateCompletion completion) override {
        ++fetches;
        completion(!error, error);
    }
    void setDefaults(const std::optional<sdk::PropertyDictionary>& d) override { defaults.push_back(d); }
    double minimumFetchInterval() const override { return interval; }
    void setMinimumFetchInterval(double seconds) override {
        interval = seconds;
        ++settingsWrites;
    }

    std::map<std::string, std::string> texts;
    // Keeps each call's argument in order, which shows both how often the provider called and what
    // it passed.
    std::vector<std::optional<sdk::PropertyDictionary>> defaults;
    std::optional<sdk::Error> error;
    // Starts away from 0 so that a later write of 0 is visible.
    double interval = 43200;
    // Counts writes even when the value stays the same, which interval alone could not show.
    int settingsWrites = 0;
    int fetches = 0;
};

TEST(RemoteConfigServiceProvider, ConvertsDefaultsAndDropsThemAllWhenOneIsNotAPropertyValue) {
    auto client = std::make_shared<RecordingRemoteConfig>();
    RemoteConfigServiceProvider provider(client);
    // An empty std::any stands for no value and is merely left out, while an empty string is a
    // real value and is kept.
    provider.setDefaults({{"minimum_version", 2.1}, {"request_rating", false}, {"chat_zodod", std::string()},
                          {"absent", std::any()}});
    ASSERT_EQ(client->defaults.size(), 1u);
    EXPECT_EQ(*client->defaults[0], (sdk::PropertyDictionary{{"minimum_version", 2.1},
                                                             {"request_rating", false},
                                                             {"chat_zodod", std::string()}}));
    struct NotAPropertyValue {};
    // One value that cannot be converted costs the whole set: the client is still called, but with
    // an empty dictionary, and the valid minimum_version is lost too.
    provider.setDefaults({{"minimum_version", 2.1}, {"odd", NotAPropertyValue{}}});
    ASSERT_EQ(client->defaults.size(), 2u);
    EXPECT_EQ(*client->defaults[1], sdk::PropertyDictionary{});
}

TEST(RemoteConfigServiceProvider, AnAbsentIntervalLeavesTheSettingsAlone) {
    auto client = std::make_shared<RecordingRemoteConfig>();
    RemoteConfigServiceProvider provider(client);
    provider.setMinimumFetchInterval(std::nullopt);
    EXPECT_EQ(client->settingsWrites, 0);
    // Zero is a real interval and is written, unlike the absent one above.
    provider.setMinimumFetchInterval(0);
    EXPECT_EQ(client->interval, 0);
    // The client has nothing for this key; the provider turns that into empty text.
    EXPECT_EQ(provider.stringValue("missing"), "");
}

TEST(RemoteConfigServiceProvider, PassesTheClientsErrorOnUnchanged) {
    auto client = std::make_shared<RecordingRemoteConfig>();
    client->error = sdk::Error{"sdk.remoteconfig.RemoteConfigError", 8003, "boom", {}};
    RemoteConfigServiceProvider provider(client);
    std::optional<VizCommon::VizConfigFetchError> seen;
    // An empty error would also mean success, so a separate flag shows that the callback ran.
    bool called = false;
    provider.fetch([&](const std::optional<VizCommon::VizConfigFetchError>& e) {
        called = true;
        seen = e;
    });
    ASSERT_TRUE(called);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->code, 8003);
    EXPECT_EQ(seen->localizedDescription, "boom");
}

TEST(RemoteConfigServiceProvider, FetchesTheLocalBackEndsDocumentThroughTheRealClient) {
    LocalBackend::Server server(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    auto client = sdk::remoteconfig::RemoteConfig::make(sdk::test::makeTempDir("rc"));
    // Needs the running server, since the document's address is built from its base URL.
    client->configure(server.baseURL() + std::string(sdk::remoteconfig::RemoteConfig::defaultDocumentPath));
    auto provider = std::make_shared<RemoteConfigServiceProvider>(std::make_shared<SdkRemoteConfig>(client));
    // make() hands over a smart pointer; release() gives up its ownership so that the shared
    // pointer takes over.
    auto wrapper = std::shared_ptr<VizCommon::VizConfigWrapper>(VizCommon::VizConfigWrapper::make().release());
    wrapper->setProvider(provider);
    wrapper->setDefaults({{"request_rating", true}});
    // The fallback passed in is false, so true can only come from the default set through the
    // wrapper.
    EXPECT_TRUE(wrapper->isOn(std::string_view("request_rating"), false));  // the default, before any fetch

    bool done = false;
    std::optional<VizCommon::VizConfigFetchError> outcome;
    // The interval of 0 travels through the provider into the client's settings, as checked below,
    // and keeps a minimum wait from holding back the fetch.
    wrapper->fetch(0, [&](const std::optional<VizCommon::VizConfigFetchError>& e) {
        outcome = e;
        done = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done; }));
    // The message is evaluated only when the check fails, that is when outcome holds an error, so
    // the dereference is valid.
    EXPECT_FALSE(outcome) << outcome->localizedDescription;
    EXPECT_EQ(client->configSettings().minimumFetchInterval, 0);
    // Shows that values really came from the server and not just from the defaults.
    EXPECT_FALSE(client->allKeys(sdk::remoteconfig::RemoteConfigSource::remote).empty());
}

TEST(RemoteConfigUpdate, TheMarkerIsOnePreferenceForEveryInstance) {
    // Without a preference store of its own this instance uses the standard one, so both objects
    // read and write the same marker.
    RemoteConfigUpdate first(nullptr);
    RemoteConfigUpdate second(std::make_shared<StandardUserDefaults>());
    EXPECT_EQ(first.updateTopic(), "ZODOD_PUSH_RC");
    EXPECT_EQ(first.configState(), "CONFIG_STATE");
    EXPECT_EQ(first.configStale(), "CONFIG_STALE");
    EXPECT_FALSE(second.isStale());
    first.setStale(true);
    EXPECT_TRUE(second.isStale());
    // The marker is kept under the configStale text, not under configState.
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("CONFIG_STALE"));
    second.setStale(false);
    EXPECT_FALSE(first.isStale());
}

TEST(RemoteSecrets, SettingsSuppliedAtRunTimeWinThenRemoteSecretsThenDefault) {
    // These settings stand for those supplied at run time; ENVIRONMENT set to HML selects the keys
    // ending in _debug.
    ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"ENVIRONMENT", "HML"},
                                                        {"malaysia_training_secret_debug", "from-run-time"}});
    bundle.writeLanguageTable("es", {{"malaysia_training_url_debug", "https://training.debug"}}, "RemoteSecrets");
    bundle.writeLanguageTable("es", {{"malaysia_training_url_prod", "https://training.prod"},
                                     {"malaysia_training_secret_prod", ""}}, "Default");
    // This key exists only in the RemoteSecrets table, the next one only in Default, and the third
    // only in the run-time settings, so each lookup proves one source.
    EXPECT_EQ(RemoteSecrets::lookup("malaysia_training_url_debug"), "https://training.debug");
    EXPECT_EQ(RemoteSecrets::lookup("malaysia_training_url_prod"), "https://training.prod");
    EXPECT_EQ(RemoteSecrets::lookup("malaysia_training_secret_debug"), "from-run-time");
    // A key found in no source comes back as itself, so callers cannot take a non-empty result as
    // proof of a value.
    EXPECT_EQ(RemoteSecrets::lookup("unknown_key"), "unknown_key");
    auto training = RemoteSecrets::malaysiaTraining();
    EXPECT_EQ(training.url, "https://training.debug");
    EXPECT_EQ(training.secret, "from-run-time");
}

TEST(RemoteSecrets, AMissingEnvironmentNeverSelectsTheDebugValues) {
    // No ENVIRONMENT is given, and both addresses sit in the same table, so the choice of the prod
    // one comes from the environment rule and not from what happens to be available.
    ZadovovTest::ScopedMainBundle bundle;
    bundle.writeLanguageTable("es", {{"malaysia_training_url_debug", "https://training.debug"},
                                     {"malaysia_training_url_prod", "https://training.prod"}}, "Default");
    EXPECT_EQ(RemoteSecrets::malaysiaTraining().url, "https://training.prod");
}

}  // namespace
}  // namespace Zadovov::zv_feature_test
