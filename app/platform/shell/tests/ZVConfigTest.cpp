// ZVConfigTest.cpp — defaults, the fetch interval and the stale marker, remuneration periods,
// per-country lists, typed readings with their defaults, versions and analytics properties.
#include <gtest/gtest.h>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/foundation/UserDefaults.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov::zv_config_test {
namespace {

using ZadovovTest::FakeConfigProvider;

// Keeps the last value set for each property, so a test that sets one twice reads the newer value.
// An empty value is still stored as an entry, which differs from a property that was not set at
// all.
class RecordingTracker final : public Metrivo::MetrivoTrackerProtocol {
public:
    void track(const std::string&, const Metrivo::MetrivoParams&) override {}
    void setUserProperties(const std::string& with, const std::optional<std::string>& value) override {
        properties[with] = value;
    }
    std::map<std::string, std::optional<std::string>> properties;
};

// Built afresh inside each test or case, so provider values do not carry over. config stays last
// because its initialiser uses the three members above it.
struct ConfigFixture {
    std::shared_ptr<FakeConfigProvider> provider = std::make_shared<FakeConfigProvider>();
    std::shared_ptr<RemoteConfigUpdate> update = std::make_shared<RemoteConfigUpdate>(nullptr);
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    ZVConfig config{update, nullptr, ZadovovTest::makeWrapper(provider), tracker};
};

TEST(ZVConfig, RegistersExactlyTheFourDefaults) {
    ConfigFixture f;
    f.config.setDefaults();
    // The count and the four lookups together make the set exact. The casts check the types as
    // well: any_cast throws if, say, minimum_version were registered as text and not as a double.
    ASSERT_EQ(f.provider->defaults.size(), 4u);
    EXPECT_EQ(std::any_cast<double>(f.provider->defaults.at("minimum_version")), 2.1);
    EXPECT_FALSE(std::any_cast<bool>(f.provider->defaults.at("request_rating")));
    EXPECT_TRUE(std::any_cast<bool>(f.provider->defaults.at("display_stories")));
    EXPECT_EQ(std::any_cast<std::string>(f.provider->defaults.at("chat_zodod")), "");
}

TEST(ZVConfig, FetchIntervalFollowsSignInAndTheStaleMarker) {
    struct Case {
        const char* name;
        bool signedIn;
        bool stale;
        double interval;
    };
    for (const Case& c : {Case{"nobody signed in", false, false, 0}, Case{"signed in, fresh", true, false, 3600},
                          Case{"signed in, stale", true, true, 0}}) {
        SCOPED_TRACE(c.name);
        // The marker lives in the standard defaults and outlasts the fixture, so the previous
        // case's marker is removed before the next configuration is built. Otherwise the presence
        // check at the end of the loop would see an old entry.
        sdk::UserDefaults::standard().removeObject("CONFIG_STALE");
        ConfigFixture f;
        if (c.stale) f.update->setStale(true);
        f.config.isUserLogged = c.signedIn;
        bool completed = false;
        f.config.fetchRemoteConfig([&](const auto&) { completed = true; });
        EXPECT_TRUE(completed);
        ASSERT_EQ(f.provider->intervals.size(), 1u);
        EXPECT_EQ(f.provider->intervals[0], c.interval);
        EXPECT_FALSE(f.update->isStale());
        // The marker is written only when the fresh-values path is taken.
        EXPECT_EQ(sdk::UserDefaults::standard().object("CONFIG_STALE").has_value(), c.interval == 0);
        EXPECT_FALSE(f.config.didFetchRemoteConfigInfo);
    }
}

TEST(ZVConfig, AFetchErrorReachesOnlyTheCaller) {
    ConfigFixture f;
    f.provider->fetchError = VizCommon::VizConfigFetchError{std::nullopt, "x", 1, "failed"};
    std::optional<VizCommon::VizConfigFetchError> seen;
    f.config.fetchRemoteConfig([&](const auto& e) { seen = e; });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->localizedDescription, "failed");
}

// Noon keeps the date well away from midnight, so a small shift between time zones does not move
// it to another day. The result is dereferenced unchecked, so callers must pass a date that
// exists.
sdk::Date dayOf(int year, int month, int day) {
    sdk::DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = 12;
    return *sdk::Calendar::current().date(c);
}

TEST(ZVConfig, RemunerationPeriods) {
    ConfigFixture f;
    // The bare word true switches the calculation on without looking at dates or groups. The JSON
    // forms below need both a start day that has been reached and a matching group.
    f.provider->values["remuneration_calculation"] = "true";
    EXPECT_TRUE(f.config.isRemunerationCalculationActive(dayOf(2024, 3, 15), "10", "20"));

    // The day comes first in the date: 01/03/2024 is the first of March. Read as the third of
    // January, it would make the 28 February check true. The start day itself counts, and one of
    // the two codes passed in, here "10", is enough.
    f.provider->values["remuneration_calculation"] = R"({"ativacao":[{"data":"01/03/2024","gruposetor":["10"]}]})";
    EXPECT_TRUE(f.config.isRemunerationCalculationActive(dayOf(2024, 3, 15), "10", "20"));
    EXPECT_TRUE(f.config.isRemunerationCalculationActive(dayOf(2024, 3, 1), "10", "20"));
    EXPECT_FALSE(f.config.isRemunerationCalculationActive(dayOf(2024, 2, 28), "10", "20"));
    EXPECT_FALSE(f.config.isRemunerationCalculationActive(dayOf(2024, 3, 15), "11", "21"));

    // The second entry alone would match, yet the answer is false: one date in the wrong format
    // invalidates the whole value and is not just skipped.
    f.provider->values["remuneration_calculation"] =
        R"({"ativacao":[{"data":"2024-03-01","gruposetor":["10"]},{"data":"01/03/2024","gruposetor":["10"]}]})";
    EXPECT_FALSE(f.config.isRemunerationCalculationActive(dayOf(2024, 3, 15), "10", "20"));

    // An entry without groups does not spoil the value as a malformed date does. The later entry
    // names "20", which is the second code passed in.
    f.provider->values["remuneration_calculation"] =
        R"({"ativacao":[{"data":"01/03/2024","gruposetor":[]},{"data":"01/03/2024","gruposetor":["20"]}]})";
    EXPECT_TRUE(f.config.isRemunerationCalculationActive(dayOf(2024, 3, 15), "10", "20"));
}

TEST(ZVConfig, RemunerationDaysAreTheHelperCalendarsWhateverTheDeviceZone) {
    // Two in the morning in UTC on the first of March is still the last day of February in Lima.
    sdk::TimeZone::setCurrent(sdk::TimeZone::make("America/Lima"));
    // The helper is reset after each change of zone, so that nothing it prepared under the former
    // one is used. The checks in between are EXPECTs, which let the test go on to restore the zone
    // even when one fails.
    DateHelper::resetForTesting();
    ConfigFixture f;
    f.provider->values["remuneration_calculation"] = R"({"ativacao":[{"data":"01/03/2024","gruposetor":["10"]}]})";
    const sdk::Date firstOfMarchUTC{1709258400};  // 2024-03-01T02:00:00Z
    // Lima is five hours behind UTC, so its clocks show 21:00 on 29 February. The period is active
    // all the same, because the day is not taken from the device's zone. One day earlier, 86400
    // seconds, it is not.
    EXPECT_TRUE(f.config.isRemunerationCalculationActive(firstOfMarchUTC, "10", "20"));
    EXPECT_FALSE(f.config.isRemunerationCalculationActive(sdk::Date{1709258400 - 86400}, "10", "20"));
    sdk::TimeZone::setCurrent(std::nullopt);
    DateHelper::resetForTesting();
}

TEST(ZVConfig, PerCountryListsUseTheStoredCountrysCode) {
    ConfigFixture f;
    f.provider->values["ENABLE_IOS"] = R"(["PE"])";
    // No country is stored yet, so a list has nothing to match and the answer is false. Once
    // "peru" is stored its code PE is found. A bare "PE" is valid JSON but not a list, and counts
    // as off.
    EXPECT_FALSE(f.config.isEnabledForCurrentCountry());
    ZVPersistencyCoordinator::save(sdk::PropertyValue("peru"), ZVPersistencyKey::country);
    EXPECT_TRUE(f.config.isEnabledForCurrentCountry());
    f.provider->values["ENABLE_IOS"] = R"("PE")";
    EXPECT_FALSE(f.config.isEnabledForCurrentCountry());
    f.provider->values["ENABLE_NEW_TERMS_AND_CONDITIONS_IOS"] = R"(["CL","PE"])";
    EXPECT_TRUE(f.config.isNewTermsEnabledForCurrentCountry());
}

TEST(ZVConfig, ReadingsGiveTheirDefaultsForMissingOrMalformedValues) {
    ConfigFixture f;
    EXPECT_FALSE(f.config.requestRating());
    EXPECT_TRUE(f.config.isEditOrderEnabled());
    EXPECT_TRUE(f.config.growthPlanOnlineSelling());
    EXPECT_EQ(f.config.showGanancia(), ZVConfig::ShowGanancia{});
    EXPECT_EQ(f.config.mgmBannerSettings(), ZVConfig::MGMBannerSettings{});
    EXPECT_TRUE(f.config.indicatorsRemuneration().empty());
    EXPECT_EQ(f.config.statusCalculator(), "");
    EXPECT_TRUE(f.config.loginSentrel().empty());

    // One missing key discards the whole object, so the result equals the defaults and does not
    // mix in the three values that were given.
    f.provider->values["show_mgm_banner"] = R"({"show":true,"ShowToCB":true,"ShowToLeader":false})";  // one missing
    EXPECT_EQ(f.config.mgmBannerSettings(), ZVConfig::MGMBannerSettings{});
    f.provider->values["show_mgm_banner"] = R"({"show":true,"ShowToCB":true,"ShowToLeader":false,"ShowToManager":true})";
    EXPECT_EQ(f.config.mgmBannerSettings(), (ZVConfig::MGMBannerSettings{true, true, false, true}));
    // Only the word true counts as on for this reading; "1" leaves it false.
    f.provider->values["request_rating"] = "1";
    EXPECT_FALSE(f.config.requestRating());
    f.provider->values["request_rating"] = "true";
    EXPECT_TRUE(f.config.requestRating());
    f.provider->values["indicators_remuneration"] = R"([{"name":"Ventas","code":3}])";
    EXPECT_EQ(f.config.indicatorsRemuneration(), (std::vector<ZVConfig::IndicatorRemuneration>{{"Ventas", 3}}));
    // The object is looked up by profile. A profile it does not name, such as "other", comes out
    // false here, in line with the default entry, and text that is not JSON turns the feature off
    // for zk too.
    f.provider->values["app_new_growth_path"] = R"({"zk":true,"default":false})";
    EXPECT_TRUE(f.config.isNewGrowthPathEnabled("zk"));
    EXPECT_FALSE(f.config.isNewGrowthPathEnabled("other"));
    f.provider->values["app_new_growth_path"] = "not json";
    EXPECT_FALSE(f.config.isNewGrowthPathEnabled("zk"));
    // The second argument is the answer only while the provider has no value. Once "false" is
    // there it wins over the caller's true.
    EXPECT_TRUE(f.config.isOn(ZVFeature::bugReporter, true));
    f.provider->values["enable_bugReporter"] = "false";
    EXPECT_FALSE(f.config.isOn(ZVFeature::bugReporter, true));
}

TEST(ZVConfig, ReadingsWithoutABackEndGiveTheirDefaults) {
    // This wrapper is made without a provider, which is why ConfigFixture is not used. The
    // readings must then fall back to their defaults, and a fetch must still call its completion,
    // with providerNotFound, so that a caller is not left waiting.
    auto wrapper = std::shared_ptr<VizCommon::VizConfigWrapper>(VizCommon::VizConfigWrapper::make().release());
    ZVConfig config(std::make_shared<RemoteConfigUpdate>(nullptr), nullptr, wrapper);
    config.setDefaults();  // nothing to register with
    EXPECT_TRUE(config.isEditOrderEnabled());
    EXPECT_FALSE(config.isOn(ZVFeature::loginModule, false));
    std::optional<VizCommon::VizConfigFetchError> error;
    config.fetchRemoteConfig([&](const auto& e) { error = e; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->wrapperError, VizCommon::VizError::providerNotFound);
}

TEST(ZVConfig, VersionsCompareComponentByComponent) {
    // Components are compared as numbers, so 10 is greater than 9 although "10" sorts before "9"
    // as text. Missing components count as zero, which makes 2.1 equal to 2.1.0 and an empty
    // version equal to 0.
    EXPECT_GT(compareVersions("2.10", "2.9"), 0);
    EXPECT_LT(compareVersions("2.9", "2.10"), 0);
    EXPECT_EQ(compareVersions("2.1", "2.1.0"), 0);
    EXPECT_GT(compareVersions("3", "2.99.99"), 0);
    EXPECT_EQ(compareVersions("", "0"), 0);

    ConfigFixture f;
    f.provider->values["minimum_version"] = "2.1";
    // The minimum itself is supported, also when written 2.1.0. 2.0.9 fails at its second
    // component, 0 against 1, and the 9 after it no longer matters.
    EXPECT_TRUE(f.config.isVersionSupported("2.1.0"));
    EXPECT_TRUE(f.config.isVersionSupported("2.10"));
    EXPECT_FALSE(f.config.isVersionSupported("2.0.9"));
    f.provider->values["minimum_version"] = "2.10";
    EXPECT_FALSE(f.config.isVersionSupported("2.9"));
}

TEST(ZVConfig, SetsTheAnalyticsCountryAndProfile) {
    ZadovovTest::ScopedMainBundle bundle;
    bundle.writeCountryTable("CL", {{"country", "Chile"}});
    ConfigFixture f;
    ZVPersistencyCoordinator::save(sdk::PropertyValue("chile"), ZVPersistencyKey::country);
    ZVPersistencyCoordinator::save(sdk::PropertyValue("lider"), ZVPersistencyKey::profile);
    f.config.setAnalyticsCountry();
    f.config.setAnalyticsProfile();
    // The country is sent as the table's display name, not as the stored "chile", so the bundle
    // with its table must stay alive during the test. A known profile is sent as LIDER, an unknown
    // one as "none", which replaces the earlier value.
    EXPECT_EQ(f.tracker->properties.at("country"), "Chile");
    EXPECT_EQ(f.tracker->properties.at("profile"), "LIDER");
    ZVPersistencyCoordinator::save(sdk::PropertyValue("nobody"), ZVPersistencyKey::profile);
    f.config.setAnalyticsProfile();
    EXPECT_EQ(f.tracker->properties.at("profile"), "none");
}

TEST(ZVCoResponsible, IsAChoiceOnlyWithANameAndAPositiveCode) {
    // A code of -1 with an empty name is the state without a choice. In the chosen case the two
    // optional fields are filled as well.
    EXPECT_FALSE((ZVCoResponsible{-1, "", std::nullopt, std::nullopt}.isChosen()));
    EXPECT_TRUE((ZVCoResponsible{7, "Ana", 1, 2}.isChosen()));
}

}  // namespace
}  // namespace Zadovov::zv_config_test
