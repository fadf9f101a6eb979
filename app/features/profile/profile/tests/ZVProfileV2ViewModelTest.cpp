// ZVProfileV2ViewModelTest.cpp — the profile page's rows by the remote switch, the permission,
// whose profile it is, the signed-in role and the country; what they publish, and what a
// selected row runs.
#include <gtest/gtest.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVProfileV2ViewModel.h"

namespace Zadovov::profile::zv_profile_v2_view_model_test {
namespace {

using O = ZVProfileOption;

ZVUser userOf(std::int64_t code, const std::string& role) {
    ZVUser user(code);
    user.userProfileString = role;
    return user;
}

// Builds a page whose outside inputs are all given by the caller. The closures capture copies,
// since the model goes on calling them after this function has returned. An empty signedIn stands
// for nobody being signed in.
std::shared_ptr<ZVProfileV2ViewModel> page(ZVUser viewed, std::optional<ZVUser> signedIn, ZVCountryType country, bool personal,
                                           bool metrics) {
    auto m = std::make_shared<ZVProfileV2ViewModel>(std::move(viewed));
    m->currentUser = std::move(signedIn);
    m->country = [country] { return country; };
    m->showPersonalData = [personal] { return personal; };
    m->maySeeMetrics = [metrics](const ZVUser&) { return metrics; };
    return m;
}

}  // namespace

// Read together, the cases show the rules. Personal data and indicators follow their switches. The
// QR row appears where viewed and signed-in codes are equal. Bills are absent in Ecuador, and for
// a leader outside Mexico unless the viewed profile is GDN: in Chile a LIDER viewing a ZK gets two
// rows, viewing a GDN gets three.
TEST(ZVProfileV2ViewModel, RowsFollowTheirRules) {
    struct Case {
        const char* name;
        // The viewed user decides whose rows these are and the signed-in one who is looking; code
        // 1 on both sides makes it an own profile, 2 against 1 someone else's.
        ZVUser viewed;
        std::optional<ZVUser> signedIn;
        ZVCountryType country;
        bool personal, metrics;
        // The expected rows are compared in order as well as in content: indicators, for instance,
        // belong between change password and QR.
        std::vector<O> rows;
    } cases[] = {
        {"own profile of a consultant", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::argentina, false, false,
         {O::orders, O::changePassword, O::QRGenerator, O::bills}},
        {"own profile with metrics", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::argentina, false, true,
         {O::orders, O::changePassword, O::indicators, O::QRGenerator, O::bills}},
        {"with personal data and metrics", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::chile, true, true,
         {O::personalInformation, O::orders, O::changePassword, O::indicators, O::QRGenerator, O::bills}},
        {"Ecuador has no bills", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::ecuador, false, true,
         {O::orders, O::changePassword, O::indicators, O::QRGenerator}},
        {"a leader outside Mexico viewing her consultant", userOf(2, "ZK"), userOf(1, "LIDER"), ZVCountryType::chile, false, false,
         {O::orders, O::changePassword}},
        {"a leader outside Mexico viewing a GDN profile", userOf(2, "GDN"), userOf(1, "LIDER"), ZVCountryType::chile, false, false,
         {O::orders, O::changePassword, O::bills}},
        {"a leader of Mexico", userOf(2, "ZK"), userOf(1, "LIDER"), ZVCountryType::mexico, false, false,
         {O::orders, O::changePassword, O::bills}},
        {"an LNN leader of Mexico", userOf(2, "ZK"), userOf(1, "LNN"), ZVCountryType::mexico, false, false,
         {O::orders, O::changePassword, O::bills}},
        {"a GDN profile viewed by a manager", userOf(2, "GDN"), userOf(1, "GN"), ZVCountryType::peru, false, false,
         {O::orders, O::changePassword, O::bills}},
        {"a signed-in profile the page does not know counts as a consultant's", userOf(2, "ZK"), userOf(1, "??"),
         ZVCountryType::colombia, false, false, {O::orders, O::changePassword, O::bills}},
        {"the same in Ecuador", userOf(2, "ZK"), userOf(1, "??"), ZVCountryType::ecuador, false, false, {O::orders, O::changePassword}},
        {"Malaysia's own profile", userOf(1, "ZK"), userOf(1, "ZK"), ZVCountryType::malaysia, false, false,
         {O::orders, O::changePassword, O::QRGenerator, O::bills}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = page(c.viewed, c.signedIn, c.country, c.personal, c.metrics);
        int published = 0;
        // Set before loadOptions(), because the count must include the publication that call
        // makes.
        m->onDataSourceChanged = [&] { ++published; };
        m->loadOptions();
        EXPECT_EQ(m->options(), c.rows);
        // One load publishes once, however many rows it builds; a notification per row would give
        // 4 for the first case.
        EXPECT_EQ(published, 1);
        // One section, titled "profile.more_information", with the rows in their order; no row
        // of the page shows the "new" badge.
        EXPECT_EQ(m->dataSourceBindable->items.size(), c.rows.size());
        EXPECT_EQ(m->dataSourceBindable->orderedSectionTitles(), std::vector<std::string>{profileText("profile.more_information")});
        for (const auto& item : m->items) EXPECT_TRUE(item->hideNewContent);
    }
    // The loop compares options, not their texts, so the wording of this title is fixed
    // separately.
    EXPECT_EQ(profileOption::title(O::personalInformation), "Datos personales");
}

// Without a stored signed-in user the rows built are not published: the table keeps what it had.
TEST(ZVProfileV2ViewModel, WithoutASignedInUserNothingIsPublished) {
    // Personal data and metrics are both allowed, so the missing signed-in user is the one reason
    // left for an empty page.
    auto nobody = page(userOf(1, "ZK"), std::nullopt, ZVCountryType::argentina, true, true);
    int published = 0;
    nobody->onDataSourceChanged = [&] { ++published; };
    nobody->loadOptions();
    // The model's own list and the bound data source are checked separately, as the table reads
    // the latter. Both start empty here and must stay so.
    EXPECT_TRUE(nobody->items.empty());
    EXPECT_TRUE(nobody->dataSourceBindable->items.empty());
    EXPECT_EQ(published, 0);
}

// A new cell view model is for the indicators row with its badge hidden.
TEST(ZVProfileV2ViewModel, ACellViewModelStartsOnTheIndicatorsWithItsBadgeHidden) {
    // Built without arguments, so the two checks see the defaults of the type.
    ZVProfileOptionCellViewModel cell;
    EXPECT_EQ(cell.option, O::indicators);
    EXPECT_TRUE(cell.hideNewContent);
}

TEST(ZVProfileV2ViewModel, EachRowRunsItsCallbackWithTheViewedConsultant) {
    // The viewed and signed-in codes are both 7, and both switches are on in a country with bills.
    // That gives all six rows, so each callback has a row to run it.
    auto m = page(userOf(7, "ZK"), userOf(7, "ZK"), ZVCountryType::argentina, true, true);
    std::vector<std::string> ran;
    m->onPersonalInformationPressed = [&](const ZVUser& u) { ran.push_back("personal " + std::to_string(u.code)); };
    m->onOrdersPressed = [&](const ZVUser& u) { ran.push_back("orders " + std::to_string(u.code)); };
    m->onChangePasswordPressed = [&] { ran.push_back("password"); };
    // The flag is written as a suffix, which lets the one list of texts check the user and the
    // own-profile flag together.
    m->onIndicatorsPressed = [&](const ZVUser& u, bool own) { ran.push_back("indicators " + std::to_string(u.code) + (own ? " own" : "")); };
    m->onMyQrPressed = [&] { ran.push_back("qr"); };
    m->onBillsPressed = [&](const ZVUser& u) { ran.push_back("bills " + std::to_string(u.code)); };
    m->loadOptions();
    // Selects the rows from top to bottom, so the order of the texts ties each row to its
    // callback: a swapped pair or a callback run twice changes the list.
    for (int row = 0; row < static_cast<int>(m->items.size()); ++row) m->didSelectOption(sdk::IndexPath{0, row});
    EXPECT_EQ(ran, (std::vector<std::string>{"personal 7", "orders 7", "password", "indicators 7 own", "qr", "bills 7"}));
    // Now someone else's profile, 8 viewed by 2, where the indicators must be told that it is not
    // her own.
    auto member = page(userOf(8, "ZK"), userOf(2, "LIDER"), ZVCountryType::mexico, false, true);
    // Starts as true, the opposite of what is expected, so the test also fails if the callback is
    // never run.
    bool own = true;
    member->onIndicatorsPressed = [&](const ZVUser&, bool isOwn) { own = isOwn; };
    member->loadOptions();
    // Without personal data the rows begin with orders at 0 and change password at 1, which puts
    // the indicators at 2.
    member->didSelectOption(sdk::IndexPath{0, 2});
    EXPECT_FALSE(own);
}

// The first setting switches the whole banner; the next three allow it for consultants, leaders
// and managers. With the first one off the others have no effect. Managers have a country
// condition too: the same settings show the banner in Mexico and Argentina and hide it in Peru,
// Chile and Colombia.
TEST(ZVProfileV2ViewModel, InvitationBannerByTheSwitchesRoleAndCountry) {
    using S = ZVConfig::MGMBannerSettings;
    // Shared by the two leader cases, whose settings differ only in which role is allowed, so the
    // role switch alone changes the result.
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
        {"manager in Argentina", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::argentina, true},
        {"manager in Peru", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::peru, false},
        {"manager in Chile", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::chile, false},
        {"manager in Colombia", S{true, false, false, true}, userOf(1, "GN"), ZVCountryType::colombia, false},
    };
    for (const auto& c : cases) {
        // Nobody is signed in for any of these cases: the banner is decided from the viewed user's
        // role, unlike the rows, which are not published without a signed-in user.
        auto m = page(c.viewed, std::nullopt, c.country, false, false);
        // The closure owns a copy of the settings, so the model does not depend on the table of
        // cases.
        m->mgmBannerSettings = [s = c.settings] { return s; };
        EXPECT_EQ(m->isMGMBannerVisible(), c.visible) << c.name;
    }
}

}  // namespace Zadovov::profile::zv_profile_v2_view_model_test
