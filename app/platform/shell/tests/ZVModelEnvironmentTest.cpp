// ZVModelEnvironmentTest.cpp — decoding of the environment file, its lookups and iteration.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>


#include "ShellTestSupport.h"
#include "platform/shell/ZVModelEnvironment.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_model_environment_test {
namespace {

// Feeds JSON texts and files to the environment model and checks what it keeps, what it replaces
// with a default and what it refuses. There are two ways in: decode works on a text, and load
// picks a file from the main bundle by build and lays the run-time settings over it. The current
// country and profile are looked up through the persistency coordinator, so those cases save a
// text there first. This helper reports a failed decode and goes on with an empty environment, so
// the caller can still read its fields.
ZVModelEnvironment decoded(const std::string& text) {
    auto env = ZVModelEnvironment::decode(text);
    EXPECT_TRUE(env);
    return env.value_or(ZVModelEnvironment{});
}

TEST(ZVModelEnvironment, DecodesTheRootWithDefaultsAndIgnoresUnknownKeys) {
    auto env = decoded(R"({"chatId":"chat","bugReporterToken":7,"defaultClientId":"app","extra":{"a":1}})");
    EXPECT_EQ(env.chatId, "chat");
    EXPECT_EQ(env.bugReporterToken, "");  // wrong type: default kept
    EXPECT_EQ(env.defaultClientId, "app");
    EXPECT_FALSE(env.defaultAuthorizationId);
    EXPECT_FALSE(env.countries);
    EXPECT_EQ(env.country(ZVCountryType::chile), nullptr);
    // The whole decode fails for text that is not JSON and for JSON whose root is not an object. A
    // wrong type further inside costs just that field, as the token above shows.
    EXPECT_FALSE(ZVModelEnvironment::decode("not json"));
    EXPECT_FALSE(ZVModelEnvironment::decode("[1,2]"));
}

TEST(ZVModelEnvironment, CountryKeysMatchExactly) {
    auto env = decoded(R"({"countries":{"PERU":{"urlApi":"https://pe"},"peru":{"urlApi":"https://lower"},
                           "CHILE":"not an object","none":{"urlApi":"https://none"}}})");
    ASSERT_TRUE(env.countries);
    // Four keys go in and two entries come out, "PERU" and "none". "peru" fails the exact match,
    // and the value of "CHILE" is not an object.
    EXPECT_EQ(env.countries->count(), 2u);
    EXPECT_EQ(env.country(ZVCountryType::peru)->urlApi, "https://pe");
    EXPECT_EQ(env.country(ZVCountryType::chile), nullptr);
}

TEST(ZVModelEnvironment, TheStoredCountryFindsItsEntryOrTheNoneEntry) {
    auto env = decoded(R"({"countries":{"CHILE":{"countryCodeISO":"CL","sensediaCountryCode":56},"none":{"urlApi":"x"}}})");
    // The stored text may differ in case from the file's key: "Chile" finds "CHILE". The tolerance
    // belongs to the stored text, since the file's own keys have to match exactly.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("Chile"), ZVPersistencyKey::country);
    ASSERT_NE(env.currentCountry(), nullptr);
    EXPECT_EQ(env.currentCountry()->countryCodeISO, "CL");
    EXPECT_EQ(env.currentCountry()->sensediaCountryCode, 56);
    // A text that names no country falls back to the "none" entry; its address "x" shows which
    // entry came back.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("atlantis"), ZVPersistencyKey::country);
    ASSERT_NE(env.currentCountry(), nullptr);
    EXPECT_EQ(env.currentCountry()->urlApi, "x");
    // "atlantis" is still stored here. With no "none" entry to fall back on, the lookup gives null
    // and does not settle for the one country present.
    auto withoutNone = decoded(R"({"countries":{"CHILE":{}}})");
    EXPECT_EQ(withoutNone.currentCountry(), nullptr);
}

TEST(ZVModelEnvironment, ProfilesDecodePermissionsOptionsAndFilters) {
    // One profile mixes good and bad items in several fields, because the fields differ in how
    // much a bad item costs: one entry, or the whole list.
    auto env = decoded(R"({"countries":{"CHILE":{"profiles":{
        "ZK":{"priority":3,"roles":[1,2],"functions":[1,"x"],
              "permissions":{"filterUser":true,"userDetail":"yes","unknown":true},
              "buttons":["metrics","notAnOption"],"menus":[],
              "groupFilters":{"situation":{"1":{"name":"Activa"},"x":{"name":"no"}}},
              "webviewUrls":{"newOrder":"https://order","notAWebview":"https://x","trainings":5}},
        "zk":{"priority":9}}}}})");
    ZVPersistencyCoordinator::save(sdk::PropertyValue("CHILE"), ZVPersistencyKey::country);
    // The stored profile is in lower case, yet the lookup has to reach "ZK". The priorities tell
    // the two entries apart: 3 belongs to "ZK", 9 to "zk".
    ZVPersistencyCoordinator::save(sdk::PropertyValue("zk"), ZVPersistencyKey::profile);
    const auto* profile = env.currentProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->priority, 3);
    EXPECT_EQ(profile->roles, (std::vector<std::int64_t>{1, 2}));
    // One mistyped item costs the whole list: [1,"x"] gives an empty list, not {1}.
    EXPECT_TRUE(profile->functions.empty());
    ASSERT_TRUE(profile->permissions);
    // Permissions are dropped one by one. "yes" is not a boolean and "unknown" names no
    // permission, so filterUser is what remains.
    EXPECT_EQ(profile->permissions->map, (std::map<ZVPermissionType, bool>{{ZVPermissionType::filterUser, true}}));
    // An option that is not recognised is kept with its text and marked unknown, so it still holds
    // its place in the list.
    EXPECT_EQ(profile->buttons, (std::vector<ZVProfileOption>{{ZVProfileOption::Kind::nativeOption, "metrics"},
                                                            {ZVProfileOption::Kind::unknown, "notAnOption"}}));
    EXPECT_TRUE(profile->menus.empty());
    ASSERT_TRUE(profile->groupFilters && profile->groupFilters->situation);
    // The keys are texts in the JSON and integers in the map: "1" becomes 1, and "x", which is no
    // number, is left out with its entry.
    EXPECT_EQ(profile->groupFilters->situation->map.size(), 1u);
    EXPECT_EQ(profile->groupFilters->situation->map.at(1).name, "Activa");
    ASSERT_TRUE(profile->webviewUrls);
    // Two entries fall away for different reasons: "notAWebview" is not a known name, and
    // "trainings" holds a number where text is needed.
    EXPECT_EQ(profile->webviewUrls->map, (std::map<std::string, std::string>{{"newOrder", "https://order"}}));
    // The "zk" key was not taken as a second spelling of "ZK", so it neither adds an entry nor
    // overwrites the first.
    EXPECT_EQ(env.country(ZVCountryType::chile)->profiles->map.size(), 1u);
}

TEST(ZVModelEnvironment, IndicatorsDecodeTheirHookFields) {
    auto env = decoded(R"({"countries":{"CHILE":{"profiles":{"ZK":{"indicators":[
        {"code":1,"type":"inverted","service":"goalLider","dynamic":true},
        {"code":2,"type":"sideways","service":"other"},
        {"name":"x"}]}}}}})");
    const auto& list = *env.country(ZVCountryType::chile)->profiles->profile(ZVProfileType::ZK)->indicators;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type, ZVModelIndicatorType::inverted);
    EXPECT_EQ(list[0].service, ZVModelServiceType::goalLider);
    EXPECT_TRUE(list[0].dynamic);
    // An unknown word for the type or the service empties that field but keeps the indicator,
    // which is why the list still has three items. A missing "dynamic" reads as false.
    EXPECT_FALSE(list[1].type);
    EXPECT_FALSE(list[1].service);
    EXPECT_FALSE(list[1].dynamic);
    // The code is optional: an indicator that has just a name stays in the list, so readers of the
    // code have to allow for its absence.
    EXPECT_FALSE(list[2].code);
}

TEST(ZVModelEnvironment, IndicatorMapsWalkInTheirOrder) {
    auto env = decoded(R"({"countries":{"CHILE":{"profiles":{"ZK":{
        "indicatorsTab":{"level2":[{"code":1}],"group":[{"code":2}],"multiplier":[{"code":3}],"bogus":[{"code":4}]},
        "indicatorsLead":{"sustainability":[{"code":5}],"active":[{"code":6},{"name":"no code"}],"billing":[{"code":7}]}}}}}})");
    const auto* profile = env.country(ZVCountryType::chile)->profiles->profile(ZVProfileType::ZK);
    auto tabs = profile->indicatorsTab->makeIterator();
    std::vector<ZVIndicatorKpiLevelType> order;
    while (auto pair = tabs.next()) order.push_back(pair->first);
    // The walk follows a fixed order of levels, not the order in the file, which lists level2
    // first and multiplier last. The "bogus" key is skipped.
    EXPECT_EQ(order, (std::vector<ZVIndicatorKpiLevelType>{ZVIndicatorKpiLevelType::multiplier, ZVIndicatorKpiLevelType::group,
                                                           ZVIndicatorKpiLevelType::level2}));
    // The loop above has already received one empty result. Asking again gives another, so a
    // finished iterator does not start over.
    EXPECT_FALSE(tabs.next());
    auto lead = profile->indicatorsLead->makeIterator();
    std::vector<ZVIndicatorLeadType> kinds;
    while (auto pair = lead.next()) kinds.push_back(pair->first);
    EXPECT_EQ(kinds, (std::vector<ZVIndicatorLeadType>{ZVIndicatorLeadType::active, ZVIndicatorLeadType::billing,
                                                       ZVIndicatorLeadType::sustainability}));
    // The codes come in another order than the walk above: active 6, sustainability 5, billing 7.
    // Building this list from the iterator would give 6, 7, 5. The item without a code adds
    // nothing.
    EXPECT_EQ(profile->indicatorsLead->allCodes(), (std::vector<std::int64_t>{6, 5, 7}));
    EXPECT_TRUE(ZVModelIndicatorsLead{}.allCodes().empty());
}

TEST(ZVModelEnvironment, LoadsTheBuildsFileAndTakesSecretsSuppliedAtRunTime) {
    ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"BUG_REPORTER_TOKEN", "run-time-token"},
                                                        {"CLIENT_SECRET_CHILE", "run-time-secret"}});
    // The file has an empty secret for CHILE and none for PERU. The JSON given to the bundle above
    // supplies the run-time settings, which fill the gaps.
    bundle.write("config-hm.json", R"({"bugReporterToken":"","countries":{"CHILE":{"clientSecret":""},"PERU":{}}})");
    EXPECT_FALSE(ZVModelEnvironment::load(AppEnvironment::prd));  // no config-pd in this bundle
    // Each build has its own file name: qa reads config-hm, dev reads config-dv and prd looks for
    // config-pd.
    auto env = ZVModelEnvironment::load(AppEnvironment::qa);
    ASSERT_TRUE(env);
    EXPECT_EQ(env->bugReporterToken, "run-time-token");
    EXPECT_EQ(env->country(ZVCountryType::chile)->clientSecret, "run-time-secret");
    // The setting carries the country in its name, so CLIENT_SECRET_CHILE does not spill over to
    // PERU.
    EXPECT_FALSE(env->country(ZVCountryType::peru)->clientSecret);
    bundle.write("config-dv.json", "{ broken");
    EXPECT_FALSE(ZVModelEnvironment::load(AppEnvironment::dev));
}

// Each service client loads the environment: the file is decoded once and again only when it
// changes, and the run-time settings still apply to every load.
TEST(ZVModelEnvironment, TheFileIsDecodedAgainOnlyWhenItChanges) {
    ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"CLIENT_SECRET_CHILE", "run-time-secret"}});
    bundle.write("config-hm.json", R"({"countries":{"CHILE":{"urlApi":"https://first.example/"}}})");
    // Repeated loads have to give the same result. The secret is checked in each round because it
    // is not in the file: a reused decoding handed out without the settings would lack it.
    for (int load = 0; load < 3; ++load) {
        auto env = ZVModelEnvironment::load(AppEnvironment::qa);
        ASSERT_TRUE(env);
        EXPECT_EQ(env->country(ZVCountryType::chile)->urlApi, "https://first.example/");
        EXPECT_EQ(env->country(ZVCountryType::chile)->clientSecret, "run-time-secret");
    }
    // The new text differs in length as well as in content, so a comparison of sizes can notice it
    // even if both writes get the same time stamp.
    bundle.write("config-hm.json", R"({"countries":{"CHILE":{"urlApi":"https://second.example/longer"},"PERU":{}}})");
    auto env = ZVModelEnvironment::load(AppEnvironment::qa);
    ASSERT_TRUE(env);
    EXPECT_EQ(env->country(ZVCountryType::chile)->urlApi, "https://second.example/longer");
    EXPECT_TRUE(env->country(ZVCountryType::peru));
    // A good decoding from just before does not stand in for a broken file: the load fails and the
    // earlier environment is not returned.
    bundle.write("config-hm.json", "{ broken");
    EXPECT_FALSE(ZVModelEnvironment::load(AppEnvironment::qa));
}

TEST(ZVModelEnvironment, RunTimeSettingsReplaceTheFilesAddressesForEveryCountry) {
    ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"ENVIRONMENT_URL_PRISMIC", "http://127.0.0.1:9/cms"},
                                                        {"ENVIRONMENT_URL_API", "http://127.0.0.1:9/"},
                                                        {"ENVIRONMENT_DEFAULT_URL_IMAGE", "http://127.0.0.1:9/images/"},
                                                        {"ENVIRONMENT_URL_TRACKING", ""}});
    bundle.write("config-hm.json", R"({"defaultUrlImage":"https://images.example/","defaultUrlIcon":"https://icons.example/",
        "countries":{"CHILE":{"urlApi":"https://api.example/","urlPrismic":"https://cms.example/api/v2",
                              "urlTracking":"https://tracking.example/"},"PERU":{}}})");
    auto env = ZVModelEnvironment::load(AppEnvironment::qa);
    ASSERT_TRUE(env);
    EXPECT_EQ(env->defaultUrlImage, "http://127.0.0.1:9/images/");
    EXPECT_EQ(env->defaultUrlIcon, "https://icons.example/");  // not set: the file's
    // The address settings have no country in their name and reach both entries. PERU has no
    // addresses in the file, so a setting adds a missing address as well as replacing one that is
    // there.
    for (auto country : {ZVCountryType::chile, ZVCountryType::peru}) {
        EXPECT_EQ(env->country(country)->urlPrismic, "http://127.0.0.1:9/cms");
        EXPECT_EQ(env->country(country)->urlApi, "http://127.0.0.1:9/");
    }
    // An empty setting leaves the file's address.
    EXPECT_EQ(env->country(ZVCountryType::chile)->urlTracking, "https://tracking.example/");
}

TEST(ZVModelEnvironment, TheBundledFilesDecodeWithoutSecrets) {
    for (auto name : {"config-dv", "config-hm", "config-pd"}) {
        SCOPED_TRACE(name);
        auto path = sdk::Bundle::main().path(name, "json");
        ASSERT_TRUE(path) << "not in the application's bundle";
        // The raw text is decoded here instead of calling load, because load lays run-time
        // settings over the file and the result would no longer show what the file itself holds.
        std::ifstream in(*path);
        std::stringstream text;
        text << in.rdbuf();
        auto env = ZVModelEnvironment::decode(text.str());
        ASSERT_TRUE(env);
        EXPECT_EQ(env->bugReporterToken, "");
        ASSERT_TRUE(env->countries);
        // An absent secret and an empty one both pass, since value_or turns the first into the
        // second.
        for (const auto& [country, entry] : env->countries->map) EXPECT_EQ(entry.clientSecret.value_or(""), "");
        EXPECT_NE(env->country(ZVCountryType::chile), nullptr);
    }
}

}  // namespace
}  // namespace Zadovov::zv_model_environment_test
