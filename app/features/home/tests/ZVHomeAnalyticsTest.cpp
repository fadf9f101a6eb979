// ZVHomeAnalyticsTest.cpp — what the home tells the analytics channels and the session service:
// the bell's tap on the event channel, and on loading the user's refresh, her dimensions for the
// hit stream and her identity for the monitoring service.
#include <gtest/gtest.h>

#include <Hovera/HomeNavigationController.h>
#include <VizDS/Components.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/analytics/Monitoring.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/home/ZVHomeViewController.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace Zadovov::zv_home_analytics_test {
namespace {

using sdk::finder::findByIdentifier;

// The session service as the home sees it: signed in, impersonating or not, counting the
// refreshes of the stored user.
struct FakeService final : ZVServiceProtocol {
    bool impersonated = false;
    int refreshes = 0;
    bool isUserLogged() const override { return true; }
    bool isImpersonated() const override { return impersonated; }
    void setDidLogin(bool) override {}
    void setCurrentlyAskingForToken(bool) override {}
    void clearSession() override {}
    void refreshToken(Completion completion) override { completion(std::nullopt); }
    void renewToken(Completion completion) override { completion(std::nullopt); }
    void logout(Completion completion) override { completion(std::nullopt); }
    std::optional<ZVStoredUser> storedUser() const override { return std::nullopt; }
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override { completion(std::nullopt); }
    void searchVersionNews(const std::string&, const std::string&, std::function<void(std::optional<int>)> completion) override {
        completion(std::nullopt);
    }
    void fetchUserLogin(Completion completion) override {
        ++refreshes;
        if (completion) completion(std::nullopt);
    }
};

class ZVHomeAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = sharedService();
        setSharedService(service);
        sdk::analytics::EventAnalytics::shared().resetForTesting();
        sdk::analytics::UserActionMonitor::shared().resetForTesting();
        sdk::UserDefaults::standard().removeObject("ZVUserKey");
    }
    void TearDown() override {
        setSharedService(previous);
        sdk::UserDefaults::standard().removeObject("ZVUserKey");
    }
    static void storeUser(const ZVUser& user) { sdk::UserDefaults::standard().set(user.storedText(), "ZVUserKey"); }
    // The events of that name the event-analytics kit recorded.
    static std::vector<sdk::PropertyDictionary> recorded(const std::string& name) {
        std::vector<sdk::PropertyDictionary> out;
        for (const auto& event : sdk::analytics::EventAnalytics::shared().events())
            if (event.name == name) out.push_back(event.parameters);
        return out;
    }
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    std::shared_ptr<ZVServiceProtocol> previous;
};

sdk::PropertyDictionary topBar(const std::string& label, bool impersonated) {
    return {{"content_type", sdk::PropertyValue(std::string("top_bar"))},
            {"category", sdk::PropertyValue(std::string("top_bar"))},
            {"action", sdk::PropertyValue(std::string("click"))},
            {"label", sdk::PropertyValue(label)},
            {"impersonated", sdk::PropertyValue(std::string(impersonated ? "true" : "false"))}};
}

// A tap on the bell the home places (in the home tab's bar, or in a plain bar) opens the inbox and
// sends "select_content" of the top bar with the label "notifications" and the impersonation.
TEST_F(ZVHomeAnalyticsTest, ATapOnThePlacedBellSendsTheTopBarEvent) {
    for (const bool homeTab : {true, false}) {
        SCOPED_TRACE(homeTab ? "home tab" : "plain bar");
        sdk::analytics::EventAnalytics::shared().resetForTesting();
        service->impersonated = !homeTab;
        auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
        std::shared_ptr<sdk::NavigationController> navigation =
            homeTab ? std::make_shared<Hovera::HomeNavigationController>(screen) : std::make_shared<sdk::NavigationController>(screen);
        auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();
        auto bell = findByIdentifier(navigation->navigationBar(), homeTab ? "notificationsBarButtonItem" : "home.notifications");
        ASSERT_TRUE(bell) << sdk::describe(navigation->navigationBar());
        // The bell stands at the bar's trailing side.
        const auto inBar = bell->convert(bell->bounds(), navigation->navigationBar());
        EXPECT_GT(inBar.midX(), navigation->navigationBar()->bounds().width() / 2);
        EXPECT_TRUE(recorded("select_content").empty());
        ASSERT_TRUE(sdk::finder::tap(bell));
        sdk::test::runMainQueueUntil([&] { return navigation->viewControllers().size() == 2u; });
        EXPECT_EQ(navigation->viewControllers().size(), 2u);
        EXPECT_EQ(recorded("select_content"), (std::vector<sdk::PropertyDictionary>{topBar("notifications", !homeTab)}));
    }
}

// Loading the home with a stored consultant: she is fetched again once, her first structure's
// dimensions go to the hit stream and the monitoring service knows her by her code.
TEST_F(ZVHomeAnalyticsTest, LoadingRefreshesTheUserAndSetsHerDimensionsAndMonitoringIdentity) {
    ZVUser user(1001);
    ZVDolmModelCommercialStructure sector;
    sector.code = 12;
    sector.name = std::string("Sector Palermo");
    sector.parent = std::make_shared<ZVDolmModelSellerCommercialStructure>();
    sector.parent->name = std::string("Gerencia Centro");
    user.structures = std::vector<ZVDolmModelCommercialStructure>{sector};
    storeUser(user);
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
    std::vector<ZVHomeAnalyticsUser> sent;
    screen->updateAnalyticsUser = [&](const ZVHomeAnalyticsUser& record) { sent.push_back(record); };
    screen->countryCodeISO = [] { return std::string("AR"); };
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    window->setRootViewController(std::make_shared<Hovera::HomeNavigationController>(screen));
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    EXPECT_EQ(service->refreshes, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].user.code, 1001);
    EXPECT_EQ(sent[0].structureCode, 12);
    EXPECT_FALSE(sent[0].hasNoStructures);
    EXPECT_EQ(sent[0].structureName, "Sector Palermo");
    EXPECT_EQ(sent[0].parentStructureName, "Gerencia Centro");
    EXPECT_EQ(sent[0].countryCodeISO, "AR");
    EXPECT_EQ(sdk::analytics::UserActionMonitor::shared().identifiedUser(), "1001");
    // Appearing again loads nothing of this again.
    screen->viewWillAppear(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(service->refreshes, 1);
    EXPECT_EQ(sent.size(), 1u);
}

// Without structures she still has her dimensions, with absent values; without a stored user
// neither the dimensions nor the identity are set; with the user refresh off nobody is fetched.
TEST_F(ZVHomeAnalyticsTest, WithoutStructuresWithoutAUserOrWithoutTheRefresh) {
    struct Case {
        const char* name;
        bool stored;
        bool loadUser;
        int refreshes;
        std::size_t dimensions;
    };
    const Case cases[] = {{"no structures", true, true, 1, 1}, {"no stored user", false, true, 1, 0}, {"refresh off", true, false, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::analytics::UserActionMonitor::shared().resetForTesting();
        sdk::UserDefaults::standard().removeObject("ZVUserKey");
        if (c.stored) storeUser(ZVUser(7007));
        service->refreshes = 0;
        ZVHomeSettingsZodod settings;
        settings.loadUser = c.loadUser;
        auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr, settings));
        std::vector<ZVHomeAnalyticsUser> sent;
        screen->updateAnalyticsUser = [&](const ZVHomeAnalyticsUser& record) { sent.push_back(record); };
        screen->view();
        sdk::test::drainMainQueue();
        EXPECT_EQ(service->refreshes, c.refreshes);
        ASSERT_EQ(sent.size(), c.dimensions);
        if (!sent.empty()) {
            EXPECT_TRUE(sent[0].hasNoStructures);
            EXPECT_EQ(sent[0].structureCode, std::nullopt);
            EXPECT_EQ(sent[0].structureName, std::nullopt);
            EXPECT_EQ(sent[0].parentStructureName, std::nullopt);
        }
        EXPECT_EQ(sdk::analytics::UserActionMonitor::shared().identifiedUser(),
                  c.stored ? std::optional<std::string>("7007") : std::nullopt);
    }
}

}  // namespace
}  // namespace Zadovov::zv_home_analytics_test
