// WellnessAdapterTest.cpp — the wellness kit configured at every opening, and the screen the
// remote switch chooses, shown by the menu's entry.
#include <gtest/gtest.h>

#include <functional>

#include "IntegrationsTestSupport.h"
#include "features/integrations/adapters/WellnessAdapter.h"
#include <sdk/ui/Label.h>

#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::wellness_adapter_test {
namespace {

using namespace ZadovovTest;

// The tests drive the wellness adapter from stored session data to the kit's shared configuration,
// then on to the screens the kit builds. A fixture supplies scoped settings and remote values, and
// a test stores country, user or token before asking for a screen, because the configuration is
// filled when the screen is made. The menu action is checked through the navigation stack it
// changes, and the screens' texts are read by walking their view tree.
struct WellnessFixture {
    ScopedInfo info;
    ScopedRemoteValues remote;
    ZVConfig config{nullptr, nullptr};
    WellnessAdapter adapter{config};
    // The kit's configuration is one shared object, so it is reset for each fixture; otherwise the
    // configurations count and the user data of an earlier test would leak into the next one.
    WellnessFixture() { Wellness::WellnessConfig::shared().resetForTesting(); }
};

TEST(WellnessAdapter, ConfiguresTheKitWithTheStoredSession) {
    WellnessFixture f;
    // Country, user and token must be in place before makeViewController. The stored name
    // "COLOMBIA" reaches the kit as the code "CO".
    storeCountry("COLOMBIA");
    storeCurrentUser(consultant(808));
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("auth-1")), ZVPersistencyKey::authorizationToken);
    ASSERT_TRUE(f.adapter.makeViewController());
    const auto& config = Wellness::WellnessConfig::shared();
    // One call to makeViewController configures the kit exactly once.
    EXPECT_EQ(config.configurations, 1);
    EXPECT_EQ(config.country, "CO");
    EXPECT_EQ(config.accessToken, "auth-1");
    EXPECT_EQ(config.environment, Wellness::Environment::prd);  // no "ENVIRONMENT"
    EXPECT_FALSE(config.features);
    EXPECT_EQ(config.graphQLClient, Wellness::GraphQLClient::shared());
    // The consultant's numeric code 808 travels as the text "808".
    EXPECT_EQ(config.userData, (Wellness::UserData{"Ana Demo", "ana@demo.test", "808"}));
}

TEST(WellnessAdapter, AUserWithoutMainEmailGivesNoUserData) {
    WellnessFixture f;
    auto user = consultant(808);
    // The e-mail is the only detail taken away, so the missing user data below can be put down to
    // it alone: the kit gets no user rather than a partly filled one.
    user.mainEmail.reset();
    storeCurrentUser(user);
    f.adapter.makeViewController();
    EXPECT_FALSE(Wellness::WellnessConfig::shared().userData);
    EXPECT_EQ(Wellness::WellnessConfig::shared().accessToken, "");
}

TEST(WellnessAdapter, EnvironmentPositions) {
    EXPECT_EQ(wellnessEnvironmentPosition("MOCKS"), 0);
    EXPECT_EQ(wellnessEnvironmentPosition("HML"), 1);
    EXPECT_EQ(wellnessEnvironmentPosition("QA"), 2);
    EXPECT_EQ(wellnessEnvironmentPosition("PRD"), 3);
    // Matching is case-sensitive: "qa" is not "QA" (2) and falls to 3, the same position as "PRD"
    // and as no value at all.
    EXPECT_EQ(wellnessEnvironmentPosition("qa"), 3);
    EXPECT_EQ(wellnessEnvironmentPosition(std::nullopt), 3);
}

TEST(WellnessMenuItemAction, TheClassicOffersArePushedWithTheEntrysTitle) {
    WellnessFixture f;
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    WellnessMenuItemAction::execute(f.adapter, navigation, "Bienestar");
    // Work queued on the main queue is run before the stack is read. The two controllers expected
    // are the root and the pushed offers screen.
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto offers = std::dynamic_pointer_cast<Wellness::OffersViewController>(navigation->topViewController());
    ASSERT_TRUE(offers);
    EXPECT_EQ(offers->title(), "Bienestar");
}

TEST(WellnessMenuItemAction, TheNewHomeStartsItsCoordinatorOnlyWithANavigationController) {
    WellnessFixture f;
    // The switch is given as text, and it has to be set before execute, which picks the screen.
    f.remote["pxz_wellness_new_layout_ios"] = "true";
    WellnessMenuItemAction::execute(f.adapter, nullptr, "Bienestar");
    EXPECT_EQ(Wellness::WellnessConfig::shared().configurations, 1);  // configured, never shown

    // The same action with a real navigation controller pushes the new home above the root, which
    // shows that only the missing controller held it back before.
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    WellnessMenuItemAction::execute(f.adapter, navigation, "Bienestar");
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Wellness::OffersHomeViewController>(navigation->topViewController()));
}

// The screen's texts in the order they stand, wherever the screen's layout puts them.
std::vector<std::string> labelTexts(const std::shared_ptr<sdk::View>& root) {
    std::vector<std::string> texts;
    // The collector is a std::function because it calls itself by name. It visits a view before
    // its children and the children in order, so for a title followed by a greeting the title gets
    // index 0. The views must not be null.
    std::function<void(const std::shared_ptr<sdk::View>&)> collect = [&](const std::shared_ptr<sdk::View>& v) {
        if (auto label = std::dynamic_pointer_cast<sdk::Label>(v)) texts.push_back(label->text());
        for (const auto& child : v->subviews()) collect(child);
    };
    collect(root);
    return texts;
}

TEST(WellnessKit, TheScreensShowTheOffersAndTheConsultant) {
    WellnessFixture f;
    storeCurrentUser(consultant(808));
    auto screen = f.adapter.makeViewController();
    screen->loadViewIfNeeded();
    const auto texts = labelTexts(screen->view());
    // The size is asserted first, since the indexed reads below would run past the end of a
    // shorter list. Index 0 holds the screen's title, so the greeting is at 1 and the first offer
    // at 2.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[1], "Hola, Ana Demo");
    EXPECT_EQ(texts[2], "Bienestar integral");
}

// The kit speaks the stored country's language: a Malaysian consultant reads it in English.
TEST(WellnessKit, TheScreensSpeakTheStoredCountrysLanguage) {
    struct Case {
        const char* country;
        const char* title;
        const char* greeting;
        const char* firstOffer;
    };
    const Case cases[] = {{"MALAYSIA", "Offers", "Hi, Ana Demo", "Whole wellness"},
                          {"BRAZIL", "Ofertas", "Olá, Ana Demo", "Bem-estar integral"},
                          {"MEXICO", "Ofertas", "Hola, Ana Demo", "Bienestar integral"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // A new fixture for each country resets the shared configuration, so no country's texts
        // can come from the round before.
        WellnessFixture f;
        // The country is stored before the screen is made. With "BRAZIL", for example, the same
        // consultant is greeted with "Olá, Ana Demo" and not "Hola, Ana Demo".
        storeCountry(c.country);
        storeCurrentUser(consultant(808));
        auto screen = f.adapter.makeViewController();
        screen->loadViewIfNeeded();
        const auto texts = labelTexts(screen->view());
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[0], c.title);
        EXPECT_EQ(texts[1], c.greeting);
        EXPECT_EQ(texts[2], c.firstOffer);
    }
}

}  // namespace
}  // namespace Zadovov::wellness_adapter_test
