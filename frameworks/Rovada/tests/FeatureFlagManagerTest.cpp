// FeatureFlagManagerTest.cpp — the developer flag screen driven like a user: the sorted rows
// and their values, a switch and "Apply" replacing the remote configuration by the switched set
// alone, and "Cancel" leaving the settings as they were.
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

TEST_F(FeatureFlagManagerTest, ApplyPutsTheSwitchedSetInPlaceOfTheRemoteConfiguration) {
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
    // The listed flags keep the values shown, now for every brand.
    EXPECT_TRUE(toggles->isEnable(FeatureToggle::Brand::Flag::useShortLink, Brand::vivozi));
    EXPECT_FALSE(toggles->isEnable(FeatureToggle::Brand::Flag::liveShopping, Brand::zodod));
    // Nothing of the host's configuration answers any more: a global flag reads off, a per-brand
    // flag the screen does not list reads off, and every remote value is the override document.
    EXPECT_FALSE(toggles->isEnable(FeatureToggle::Flag::transactionalData));
    EXPECT_FALSE(toggles->isEnable(RovadaCore::ToggleKey("md_show_banner_chatbot"), Brand::zodod));
    const auto lifetime = toggles->remoteValue(FeatureToggle::RemoteValue::homeContentCacheTime);
    const auto document = nlohmann::json::parse(lifetime, nullptr, false);
    ASSERT_TRUE(document.is_object());
    for (const char* brand : {"ZODOD", "VIVOZI", "HOME", "CONSULTANT"}) {
        SCOPED_TRACE(brand);
        ASSERT_TRUE(document.contains(brand));
        EXPECT_EQ(document[brand].size(), 11u);
        EXPECT_EQ(document[brand]["md_enable_keyboard"], "true");
    }
}

TEST(FeatureFlagManagerRemote, FetchLeavesTheSetAsItIsAndCallsNothing) {
    FeatureFlagManagerRemote remote({{"md_enable_keyboard", "true"}, {"md_use_short_link", "false"}});
    bool called = false;
    remote.fetch([&] { called = true; });
    sdk::test::drainMainQueue();
    EXPECT_FALSE(called);
    struct Case {
        const char* key;
        std::optional<bool> toggle;
    };
    const Case cases[] = {{"md_enable_keyboard", true}, {"md_use_short_link", false}, {"md_transactional_data", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(remote.getToogle(c.key), c.toggle);
        EXPECT_EQ(remote.getValue(c.key), remote.getValue("md_toggles"));
    }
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
