// GrowthPathAdapterTest.cpp — the choice between the framework's growth path and the
// application's own screen, the framework's session, switches, tabs and environment.
#include <gtest/gtest.h>

#include <ZKDevelopment/ZKDevelopmentConfig.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/adapters/GrowthPathAdapter.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::growth_path_adapter_test {
namespace {

using namespace ZadovovTest;
using Tab = ZKDevelopment::Features::GrowthTab;

// Checks which growth screen opens and what the framework is given when it is the framework's.
// Tests write remote values, the stored country, sign-in and user, then ask the adapter for its
// choice, features, session or screen. The adapter receives the country as a function that reads
// this fixture's field when called, so a test may change it after construction, but the fixture
// must stay where it was built. Members are built in order, so the bundle and remote values are in
// place before the config and adapter, and are taken down after them.
struct GrowthFixture {
    ScopedInfo info;
    ScopedRemoteValues remote;
    VizCommon::Country country = VizCommon::Country::peru;
    ZVConfig config{nullptr, nullptr};
    GrowthPathAdapter adapter{[this] { return country; }, config};
};

TEST(GrowthPathAdapter, TheCountrysEntryOrTheDefaultChoosesTheFramework) {
    struct Case {
        const char* value;
        VizCommon::Country country;
        bool framework;
    };
    // Either a true entry for the country or a true default is enough: Chile with "CL": false and
    // "default": true still gets the framework, while Chile without an entry follows the false
    // default. A value that is not a boolean spoils the choice, so Peru's "yes" gives false
    // although the default is true. Empty text, broken JSON and an array also give false.
    const Case cases[] = {
        {R"({"PE": true, "default": false})", VizCommon::Country::peru, true},
        {R"({"PE": true, "default": false})", VizCommon::Country::chile, false},
        {R"({"CL": false, "default": true})", VizCommon::Country::chile, true},
        {R"({"AR": true})", VizCommon::Country::argentina, true},
        {R"({"PE": "yes", "default": true})", VizCommon::Country::peru, false},
        {"", VizCommon::Country::peru, false},
        {"not json", VizCommon::Country::mexico, false},
        {"[true]", VizCommon::Country::mexico, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + growthCountryCode(c.country));
        // A new fixture for each case replaces the shared remote values, so no switch carries over
        // from the case before.
        GrowthFixture f;
        f.country = c.country;
        f.remote["app_new_growth_path"] = c.value;
        EXPECT_EQ(f.adapter.shouldUseNewGrowthPath(), c.framework);
    }
}

TEST(GrowthPathAdapter, TheExtractSwitchGivesThreeScrollingTabs) {
    GrowthFixture f;
    EXPECT_EQ(f.adapter.makeFeatures().tabs, (std::vector<Tab>{Tab::growthPlan, Tab::benefits}));
    EXPECT_FALSE(f.adapter.makeFeatures().isScrollableTab);
    // Set on the same adapter after it has already answered: features are worked out again at each
    // call, not kept from the first.
    f.remote["pxr_growthpath_extract_ios"] = "true";
    // Vector equality checks the order as well, with the extract tab between the other two and not
    // at the end.
    EXPECT_EQ(f.adapter.makeFeatures().tabs, (std::vector<Tab>{Tab::growthPlan, Tab::extract, Tab::benefits}));
    EXPECT_TRUE(f.adapter.makeFeatures().isScrollableTab);
}

TEST(GrowthPathAdapter, SwitchesDefaultToFalse) {
    GrowthFixture f;
    // None of the keys is set here, and the remote provider answers an unset key with empty text,
    // which has to read as off.
    const auto features = f.adapter.makeFeatures();
    EXPECT_FALSE(features.isZizoEnabled);
    EXPECT_FALSE(features.isPointsByBrand);
    EXPECT_FALSE(features.hasEcommerce);
    EXPECT_FALSE(features.showBonusPoints);
    // The provider looks keys up by their exact text, so the differing prefixes and letter case of
    // these three keys matter.
    f.remote["PXZ_GROWTHPLAN_POINTS_BY_BRAND_IOS"] = "true";
    f.remote["PXR_GROWTHPLAN_ECOMMERCE_IOS"] = "true";
    f.remote["pxr_growthplan_bonus_points_ios"] = "true";
    const auto on = f.adapter.makeFeatures();
    EXPECT_TRUE(on.isPointsByBrand);
    EXPECT_TRUE(on.hasEcommerce);
    EXPECT_TRUE(on.showBonusPoints);
}

TEST(GrowthPathAdapter, TheBrandedSwitchIsATrueOrAListNamingTheStoredCountry) {
    struct Case {
        const char* value;
        const char* country;
        bool enabled;
    };
    // A plain true enables the switch without naming a country; a list enables it when it holds
    // the code of the stored country, whose letter case does not matter ("peru" and "CHILE" both
    // match). A single code outside a list, "PE", does not count.
    const Case cases[] = {{"true", "peru", true},       {"false", "peru", false},   {R"(["PE"])", "peru", true},
                          {R"(["PE"])", "chile", false}, {R"(["CL","PE"])", "CHILE", true}, {R"("PE")", "peru", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.country);
        GrowthFixture f;
        // This switch follows the country in the user defaults, not the fixture's field: that
        // field stays Peru in all the cases, yet ["PE"] with chile stored is off.
        storeCountry(c.country);
        f.remote["ENABLE_IOS"] = c.value;
        EXPECT_EQ(f.adapter.makeFeatures().isZizoEnabled, c.enabled);
    }
}

TEST(GrowthPathAdapter, TheSessionComesFromTheStoredSignInAndUser) {
    GrowthFixture f;
    // With nothing stored, the tokens are present but empty and the expiry is 0, whereas agsToken
    // is absent. These expectations need stores that hold no sign-in and no user.
    auto empty = GrowthPathAdapter::makeUserSession();
    EXPECT_EQ(empty.accessToken, std::optional<std::string>(""));
    EXPECT_EQ(empty.refreshToken, std::optional<std::string>(""));
    EXPECT_EQ(empty.expiresIn, std::optional<std::int64_t>(0));
    EXPECT_EQ(empty.userId, 0);
    EXPECT_FALSE(empty.isLeader);
    EXPECT_EQ(empty.completeCycle, 0);
    EXPECT_EQ(empty.structureCode, "");
    EXPECT_FALSE(empty.agsToken);

    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("access-1")), ZVPersistencyKey::accessToken);
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("refresh-1")), ZVPersistencyKey::refreshToken);
    // The stored number is handed on unchanged as expiresIn: 3600 goes in and 3600 comes out.
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::int64_t{3600}), ZVPersistencyKey::accessExpireTimestamp);
    auto user = consultant(42);
    // Replaces the builder's "ZK" profile with one that counts as a leader's.
    user.userProfileString = "LNN";
    storeCurrentUser(user);
    auto session = GrowthPathAdapter::makeUserSession();
    EXPECT_EQ(session.accessToken, std::optional<std::string>("access-1"));
    EXPECT_EQ(session.refreshToken, std::optional<std::string>("refresh-1"));
    EXPECT_EQ(session.expiresIn, std::optional<std::int64_t>(3600));
    EXPECT_EQ(session.userId, 42);
    EXPECT_TRUE(session.isLeader);
    EXPECT_EQ(session.completeCycle, 202405);
    // A leader profile that is a collaborator is no leader for the framework.
    user.isCollaborator = true;
    storeCurrentUser(user);
    EXPECT_FALSE(GrowthPathAdapter::makeUserSession().isLeader);
}

TEST(GrowthPathAdapter, EnvironmentsOfThePropertyList) {
    using E = ZKDevelopment::Environment;
    EXPECT_EQ(growthEnvironment("HML"), E::hml);
    EXPECT_EQ(growthEnvironment("QA"), E::qa);
    EXPECT_EQ(growthEnvironment("PRD"), E::prd);
    EXPECT_EQ(growthEnvironment("MOCKS"), E::dev);
    // Matching is case-sensitive, and text that is not recognised ends up as prd, just as a
    // missing value does.
    EXPECT_EQ(growthEnvironment("hml"), E::prd);
    EXPECT_EQ(growthEnvironment(std::nullopt), E::prd);
}

TEST(GrowthPathAdapter, TheFrameworkIsConfiguredAtEveryOpening) {
    GrowthFixture f;
    f.remote["app_new_growth_path"] = R"({"default": true})";
    f.remote["pxr_growthpath_extract_ios"] = "true";
    storeCurrentUser(consultant(77));
    EXPECT_TRUE(f.adapter.makeViewController());
    // A reference to the shared configuration, so the checks after the second opening see what
    // that opening wrote.
    auto& config = ZKDevelopment::ZKDevelopmentConfig::shared();
    ASSERT_TRUE(config.userSession);
    EXPECT_EQ(config.userSession->userId, 77);
    EXPECT_EQ(config.features.tabs.size(), 3u);
    // The fixture's property list is an empty object, so no environment is named and prd applies.
    EXPECT_EQ(config.environment, ZKDevelopment::Environment::prd);
    storeCurrentUser(consultant(78));
    EXPECT_TRUE(f.adapter.makeViewController());
    EXPECT_EQ(config.userSession->userId, 78);
    // The configuration outlives the fixture, so user 78 and the three tabs are cleared for later
    // tests.
    config.resetForTesting();
}

TEST(GrowthPathAdapter, TheOwnScreenIsNothingWhileItIsNotThere) {
    GrowthFixture f;
    f.remote["app_new_growth_path"] = R"({"default": false})";
    EXPECT_FALSE(f.adapter.makeViewController());
}

TEST(GrowthPathAdapter, CountryCodesForTheSwitch) {
    // No country has no code; the others give the upper-case codes used as keys in the switch's
    // JSON.
    EXPECT_EQ(growthCountryCode(VizCommon::Country::none), "");
    EXPECT_EQ(growthCountryCode(VizCommon::Country::argentina), "AR");
    EXPECT_EQ(growthCountryCode(VizCommon::Country::ecuador), "EC");
    EXPECT_EQ(growthCountryCode(VizCommon::Country::malaysia), "MY");
}

}  // namespace
}  // namespace Zadovov::growth_path_adapter_test
