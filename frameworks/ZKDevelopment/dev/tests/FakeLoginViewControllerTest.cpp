// FakeLoginViewControllerTest.cpp — the developer entry screen, part of the library in the
// development configuration: menus, persisted country, the consultant code and openings.
#if __has_include("FakeLoginViewController.h")  // a build without the development screens tests none
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "FakeLoginViewController.h"
#include "GrowthComponent.h"
#include "GrowthPathTabBarController.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::fake_login_view_controller_test {
namespace {

// Drives the developer entry screen through its own controls and checks what reaches the stored
// country, the shared configuration and the navigation stack. SetUp configures consultant 777,
// Peru and HML before it builds the screen, because the screen takes its starting values from
// there. The stored country and the configuration outlive a single screen, so a test that needs
// another state changes them itself. The opening test drains the main queue after a tap before it
// looks at the top controller.
class FakeLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("http://127.0.0.1:9");
        ZKDevelopmentConfig::shared().configure(test::session(777), VizCommon::Country::peru, Environment::hml);
        screen = std::make_shared<FakeLoginViewController>();
        nav = std::make_shared<sdk::NavigationController>(screen);
        nav->loadViewIfNeeded();
        screen->loadViewIfNeeded();
    }
    std::shared_ptr<FakeLoginViewController> screen;
    std::shared_ptr<sdk::NavigationController> nav;
};

TEST_F(FakeLoginTest, StartsFromThePersistedCountryAndTheConfiguredSession) {
    EXPECT_EQ(screen->textField->text(), "777");
    // The code is typed into the design system's field, under its title.
    EXPECT_EQ(screen->textField->titleLabel()->text(), "Código da consultora:");
    EXPECT_EQ(screen->countrySelectButton->selectedTitle(), "🇵🇪 Peru");
    EXPECT_EQ(screen->environmentSelectButton->selectedTitle(), "HML");
    // One item for each of the seven country titles the screen declares.
    EXPECT_EQ(screen->countrySelectButton->items.size(), 7u);
}

TEST_F(FakeLoginTest, PickingACountryPersistsItAtOnce) {
    ASSERT_TRUE(screen->countrySelectButton->pick("🇪🇨 Equador"));
    // No access button has been tapped yet, so the pick alone must have written the country.
    EXPECT_EQ(storedCountry(), VizCommon::Country::ecuador);
    screen->countrySelectButton->pick("🇧🇷 Brasil");
    EXPECT_EQ(storedCountry(), VizCommon::Country::brazil);
    EXPECT_FALSE(screen->countrySelectButton->pick("Atlantis"));
}

TEST_F(FakeLoginTest, OpeningAppliesTheCodeCountryAndEnvironment) {
    screen->environmentSelectButton->pick("PROD");
    screen->countrySelectButton->pick("🇨🇱 Chile");
    screen->textField->setText("12345");
    ASSERT_TRUE(sdk::finder::tap(screen->accessButton));
    sdk::test::drainMainQueue();
    // A reference to the shared object, so the checks after the second tap read the new values.
    const auto& config = ZKDevelopmentConfig::shared();
    EXPECT_EQ(config.userSession->userId, 12345);
    EXPECT_FALSE(config.userSession->isLeader);
    EXPECT_EQ(config.environment, Environment::prd);
    EXPECT_EQ(storedCountry(), VizCommon::Country::chile);
    EXPECT_TRUE(std::dynamic_pointer_cast<GrowthPathTabBarController>(nav->topViewController()));
    EXPECT_EQ(nav->topViewController()->title(), "Camino de Crecimiento");

    // Text that is not a whole number counts as code 0, not as its leading 12, and the card still
    // opens.
    screen->textField->setText("12a");
    sdk::finder::tap(screen->accessHomeThermometerButton);
    sdk::test::drainMainQueue();
    EXPECT_EQ(config.userSession->userId, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<GrowthPathComponentViewController>(nav->topViewController()));
    sdk::test::drainMainQueue();
}

TEST_F(FakeLoginTest, WithoutASessionNothingOpens) {
    // SetUp has already configured a session, so it is cleared and a second screen is built
    // without one.
    ZKDevelopmentConfig::shared().resetForTesting();
    auto bare = std::make_shared<FakeLoginViewController>();
    auto bareNav = std::make_shared<sdk::NavigationController>(bare);
    bare->loadViewIfNeeded();
    EXPECT_EQ(bare->textField->text(), "0");
    sdk::finder::tap(bare->accessButton);
    sdk::finder::tap(bare->accessHomeThermometerButton);
    // Nothing was pushed: the root screen is still on top.
    EXPECT_EQ(bareNav->topViewController(), bare);
}

}  // namespace
}  // namespace ZKDevelopment::fake_login_view_controller_test
#endif
