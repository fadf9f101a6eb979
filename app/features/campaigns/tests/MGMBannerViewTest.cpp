// MGMBannerViewTest.cpp — the invitation link and text per stored country, the banner's texts,
// and a tap sharing the text through the share sheet with the monitored action.
#include <gtest/gtest.h>

#include <sdk/analytics/Monitoring.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Storyboard.h>

#include "features/campaigns/MGMBannerView.h"
#include "features/campaigns/ZVCampaignsScenes.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov::mgm_banner_view_test {
namespace {

// Checks the invitation link and text as plain functions of country, person code and environment,
// then the banner that shows and shares them. storeCountry writes the "country" entry of the
// standard user defaults, which decides the banner's texts, so a test has to store it before it
// makes the banner. That entry, the stored user and the action monitor are shared by the whole
// process, so the tap test sets or resets each of them before it acts.
void storeCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

TEST(MGMBannerView, TheLinkCarriesTheCountryTheBrandAndThePersonCode) {
    // The country goes into the link in lower case, so "PERU" is expected as "peru".
    const auto prd = invitationLink("PERU", 123, AppEnvironment::prd);
    EXPECT_EQ(prd, *infoString(kRegistrationSiteProductionKey) +
                       "document?country=peru&company=zodod&campaign=mgm&indicativePersonCode=123");
    // The three environments other than production lead to the same quality site. A person code of
    // 0 is still written out, not dropped.
    for (auto env : {AppEnvironment::mocks, AppEnvironment::dev, AppEnvironment::qa}) {
        EXPECT_EQ(invitationLink("chile", 0, env), *infoString(kRegistrationSiteQualityKey) +
                                                       "document?country=chile&company=zodod&campaign=mgm&indicativePersonCode=0");
    }
    // An empty country keeps its parameter with nothing after the equals sign. The accented "PERÚ"
    // becomes "perú", lowered as a letter and put in the link without percent-encoding.
    EXPECT_NE(invitationLink("", 5, AppEnvironment::prd).find("document?country=&company"), std::string::npos);
    EXPECT_NE(invitationLink("PERÚ", 5, AppEnvironment::prd).find("document?country=perú&company"), std::string::npos);
}

TEST(MGMBannerView, TheTextFollowsTheCountry) {
    struct Case {
        std::string country, text;
    };
    // "L" takes the place of the link, so each text ends in it. Chile has its own sentence and the
    // other rows share one, with the country capitalised: "PERU" gives "Peru". The empty country
    // leaves the two spaces around the name side by side.
    const Case cases[] = {
        {"PERU", "¡Hola! Regístrate en la mayor red de Consultoras de Belleza de Peru haciendo clic en el enlace a continuación: L"},
        {"chile", "¡Hola! Te invito a ser parte de la Maelis más grande de Chile. Registrate aquí: L"},
        {"", "¡Hola! Regístrate en la mayor red de Consultoras de Belleza de  haciendo clic en el enlace a continuación: L"},
        // Letters beyond ASCII change case as letters, never byte by byte.
        {"ÉCUADOR", "¡Hola! Regístrate en la mayor red de Consultoras de Belleza de Écuador haciendo clic en el enlace a continuación: L"},
        {"perú", "¡Hola! Regístrate en la mayor red de Consultoras de Belleza de Perú haciendo clic en el enlace a continuación: L"},
    };
    for (const auto& c : cases) EXPECT_EQ(invitationText(c.country, "L"), c.text) << c.country;
}

TEST(MGMBannerView, TitleDescriptionAndImageFollowTheStoredCountry) {
    struct Case {
        std::string country, title, description;
    };
    // The title and the description fall back separately: Colombia has its own title but the
    // common description, while Argentina takes the common form of both.
    const Case cases[] = {
        {"chile", "profile.banner_indication_title_chile", "profile.banner_indication_description_chile"},
        {"COLOMBIA", "profile.banner_indication_title_colombia", "profile.banner_indication_description"},
        {"ARGENTINA", "profile.banner_indication_title", "profile.banner_indication_description"},
    };
    for (const auto& c : cases) {
        storeCountry(c.country);
        auto banner = MGMBannerView::make(sdk::Rect(0, 0, 335, 84));
        EXPECT_EQ(banner->titleLabel->text(), localizedForStoredCountry(c.title)) << c.country;
        EXPECT_EQ(banner->descriptionLabel->text(), localizedForStoredCountry(c.description)) << c.country;
    }
}

TEST(MGMBannerView, ATapSharesTheInvitationAndRecordsTheAction) {
    storeCountry("ARGENTINA");
    storeCurrentUser(ZVUser(1001));
    // The recorded actions are compared as a whole list further down, so entries left by earlier
    // tests would break the match.
    sdk::analytics::UserActionMonitor::shared().resetForTesting();
    registerCampaignsScenes();
    auto banner = sdk::Nib::instantiate<MGMBannerView>("MGMBannerView");
    ASSERT_TRUE(banner);
    banner->shareInvitation();  // in no screen yet: nothing happens
    EXPECT_TRUE(sdk::analytics::UserActionMonitor::shared().enteredActions().empty());
    auto screen = std::make_shared<sdk::ViewController>();
    screen->loadViewIfNeeded();
    // Inside a screen's view the banner has a controller to present from, so the same call that
    // did nothing above now opens the sheet.
    screen->view()->addSubview(banner);
    banner->shareInvitation();
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->view()->accessibilityIdentifier, "mgm.share");
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    const auto& text = sheet->activityItems()[0].text;
    // rfind with position 0 only matches at the start, which makes this a "begins with" check.
    EXPECT_EQ(text.rfind("¡Hola! Regístrate en la mayor red de Consultoras de Belleza de Argentina ", 0), 0u) << text;
    EXPECT_NE(text.find("document?country=argentina&company=zodod&campaign=mgm&indicativePersonCode=1001"), std::string::npos);
    // Exactly one entry: the call made outside a screen recorded nothing.
    EXPECT_EQ(sdk::analytics::UserActionMonitor::shared().enteredActions(), std::vector<std::string>{"Share MGM Link"});
    sheet->finish(std::nullopt, false);
    // The stored user outlives the test, so it is cleared here to keep later tests from inheriting
    // person 1001.
    storeCurrentUser(std::nullopt);
}

}  // namespace
}  // namespace Zadovov::mgm_banner_view_test
