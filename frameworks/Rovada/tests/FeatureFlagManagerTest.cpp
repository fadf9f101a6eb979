// FeatureFlagManagerTest.cpp — the developer flag screen driven like a user: the sorted rows
// and their values, a switch and "Apply" overriding only the switched flags over the host's
// remote configuration, and "Cancel" leaving the settings as they were.
#include <Rovada/FeatureFlagManager.h>

#include <gtest/gtest.h>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "SetupTestSupport.h"

namespace feature_flag_manager_test {

using namespace Rovada;
using RovadaCore::Brand;
using RovadaCore::FeatureToggle;

namespace {

class FeatureFlagManagerTest : public RovadaTest::ResetTest {
protected:
    void SetUp() override {
        RovadaTest::ResetTest::SetUp();
        host = std::make_shared<RovadaTest::FixedRemoteConfig>(std::map<std::string, std::string>{
            {"md_toggles", R"({"ZODOD":{"md_use_short_link":"true","md_show_banner_chatbot":"true"}})"},
            {"md_transactional_data", "true"},
            {"md_home_content_cache_time", "15"}});
        RovadaSettings::shared().hostRemoteConfig = host;
        RovadaSettings::shared().togglesSettings = std::make_shared<RovadaCore::ToggleSettings>(host);
    }
    std::shared_ptr<FeatureFlagManagerViewController> open() {
        auto screen = std::static_pointer_cast<FeatureFlagManagerViewController>(FeatureFlagManagerFactory::make());
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        navigation = std::make_shared<sdk::NavigationController>(screen);
        root->present(navigation, false);
        sdk::test::drainMainQueue();
        screen->tableView->setFrame(sdk::Rect{sdk::Point{}, sdk::Size{320, 2000}});
        screen->tableView->layoutIfNeeded();
        return screen;
    }
    std::shared_ptr<FeatureFlagTableViewCell> row(FeatureFlagManagerViewController& screen, const std::string& key) {
        for (int i = 0; i < static_cast<int>(screen.featureFlags.size()); ++i) {
            auto cell = std::dynamic_pointer_cast<FeatureFlagTableViewCell>(screen.tableView->cellForRow({0, i}));
            if (cell && cell->textLabel()->text() == key) return cell;
        }
        return nullptr;
    }
    std::shared_ptr<RovadaTest::FixedRemoteConfig> host;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{sdk::Point{}, sdk::Size{320, 640}});
    std::shared_ptr<sdk::ViewController> root = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
};

TEST_F(FeatureFlagManagerTest, ElevenRowsSortedByKeyWithTheMainBrandsValues) {
    auto screen = open();
    ASSERT_EQ(screen->featureFlags.size(), 11u);
    EXPECT_EQ(screen->featureFlags.front().key, "md_create_your_posts");
    EXPECT_TRUE(std::is_sorted(screen->featureFlags.begin(), screen->featureFlags.end(),
                               [](const auto& a, const auto& b) { return a.key < b.key; }));
    for (const auto& flag : screen->featureFlags) {
        SCOPED_TRACE(flag.key);
        EXPECT_EQ(flag.value, flag.key == "md_use_short_link");
    }
    auto cell = row(*screen, "md_use_short_link");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->flagSwitch->isOn());
    EXPECT_EQ(screen->navigationItem().title, "Feature Flags");
}

TEST_F(FeatureFlagManagerTest, ApplyOverridesOnlyTheListedFlagsForEveryBrand) {
    auto screen = open();
    auto keyboard = row(*screen, "md_enable_keyboard");
    ASSERT_TRUE(keyboard);
    keyboard->flagSwitch->toggle();
    screen->navigationItem().rightBarButtonItem()->action();
    sdk::test::drainMainQueue();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    auto toggles = RovadaSettings::shared().togglesSettings;
    for (auto brand : {Brand::zodod, Brand::vivozi, Brand::home, Brand::consultant}) {
        EXPECT_TRUE(toggles->isEnable(FeatureToggle::Brand::Flag::vizKeyboard, brand));
    }
    // Keys the screen did not override keep the host's answers.
    EXPECT_TRUE(toggles->isEnable(FeatureToggle::Flag::transactionalData));
    EXPECT_EQ(toggles->remoteValue(FeatureToggle::RemoteValue::homeContentCacheTime), "15");
    EXPECT_TRUE(toggles->isEnable(RovadaCore::ToggleKey("md_show_banner_chatbot"), Brand::zodod));
    EXPECT_TRUE(toggles->isEnable(FeatureToggle::Brand::Flag::useShortLink, Brand::vivozi));
}

TEST_F(FeatureFlagManagerTest, CancelLeavesTheSettingsAsTheyWere) {
    const auto before = RovadaSettings::shared().togglesSettings;
    auto screen = open();
    row(*screen, "md_enable_keyboard")->flagSwitch->toggle();
    screen->navigationItem().leftBarButtonItem()->action();
    sdk::test::drainMainQueue();
    EXPECT_EQ(RovadaSettings::shared().togglesSettings, before);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace

}  // namespace feature_flag_manager_test
