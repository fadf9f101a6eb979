// ZVProfileV2ViewModelTest.cpp — the profile page's rows by the remote switch, the permission,
// whose profile it is, the signed-in role and the country.
#include <gtest/gtest.h>

#include "features/profile/profile/ZVProfileV2ViewModel.h"

namespace Zadovov::profile::zv_profile_v2_view_model_test {
namespace {

using O = ZVProfileOption;

ZVUser userOf(std::int64_t code, const std::string& role) {
    ZVUser user(code);
    user.userProfileString = role;
    return user;
}

ZVProfileV2ViewModel page(ZVUser viewed, std::optional<ZVUser> signedIn, ZVCountryType country, bool personal, bool metrics) {
    ZVProfileV2ViewModel m(std::move(viewed));
    m.currentUser = std::move(signedIn);
    m.country = [country] { return country; };
    m.showPersonalData = [personal] { return personal; };
    m.maySeeMetrics = [metrics](const ZVUser&) { return metrics; };
    return m;
}

}  // namespace

TEST(ZVProfileV2ViewModel, RowsFollowTheirRules) {
    struct Case {
        const char* name;
        ZVUser viewed;
        std::optional<ZVUser> signedIn;
        ZVCountryType country;
        bool personal, metrics;
        std::vector<O> rows;
    } cases[] = {
        {"own profile of a consultant", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::argentina, false, false,
         {O::orders, O::changePassword, O::QRGenerator, O::bills}},
        {"with personal data and metrics", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::chile, true, true,
         {O::personalInformation, O::orders, O::changePassword, O::indicators, O::QRGenerator, O::bills}},
        {"Ecuador has no bills", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::ecuador, false, false,
         {O::orders, O::changePassword, O::QRGenerator}},
        {"a leader outside Mexico viewing her consultant", userOf(2, "ZK"), userOf(1, "LIDER"), ZVCountryType::chile, false, false,
         {O::orders, O::changePassword}},
        {"a leader of Mexico", userOf(2, "ZK"), userOf(1, "LIDER"), ZVCountryType::mexico, false, false,
         {O::orders, O::changePassword, O::bills}},
        {"a GDN profile viewed by a manager", userOf(2, "GDN"), userOf(1, "GN"), ZVCountryType::peru, false, false,
         {O::orders, O::changePassword, O::bills}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = page(c.viewed, c.signedIn, c.country, c.personal, c.metrics);
        m.loadOptions();
        EXPECT_EQ(m.items, c.rows);
    }
    auto nobody = page(userOf(1, "ZK"), std::nullopt, ZVCountryType::argentina, false, false);
    nobody.items = {O::orders};
    nobody.loadOptions();
    EXPECT_EQ(nobody.items, std::vector<O>{O::orders});
    EXPECT_EQ(profileOption::title(O::personalInformation), "Datos personales");
}

TEST(ZVProfileV2ViewModel, InvitationBannerByTheSwitchesRoleAndCountry) {
    using S = ZVConfig::MGMBannerSettings;
    ZVUser leader = userOf(1, "LIDER");
    struct Case {
        const char* name;
        S settings;
        ZVUser viewed;
        ZVCountryType country;
        bool visible;
    } cases[] = {
        {"all off", S{}, userOf(1, "ZK"), ZVCountryType::argentina, false},
        {"consultant shown", S{true, true, false, false}, userOf(1, "ZK"), ZVCountryType::argentina, true},
        {"consultant switch without show", S{false, true, true, true}, userOf(1, "ZK"), ZVCountryType::argentina, false},
        {"unknown role counts as consultant", S{true, true, false, false}, userOf(1, "??"), ZVCountryType::mexico, true},
        {"leader not shown to consultants", S{true, true, false, false}, leader, ZVCountryType::argentina, false},
        {"leader shown", S{true, false, true, false}, leader, ZVCountryType::argentina, true},
        {"manager in Mexico", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::mexico, true},
        {"manager in Peru", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::peru, false},
        {"manager in Chile", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::chile, false},
        {"manager in Colombia", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::colombia, false},
    };
    for (const auto& c : cases) {
        auto m = page(c.viewed, std::nullopt, c.country, false, false);
        m.mgmBannerSettings = [s = c.settings] { return s; };
        EXPECT_EQ(m.isMGMBannerVisible(), c.visible) << c.name;
    }
}

}  // namespace Zadovov::profile::zv_profile_v2_view_model_test
