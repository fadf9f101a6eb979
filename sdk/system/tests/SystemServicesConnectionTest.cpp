// SystemServicesConnectionTest.cpp — the application object's URL opening, push registration and answers go through the services.
#include <sdk/system/SystemServices.h>

#include <gtest/gtest.h>

#include <sdk/system/RemoteNotifications.h>
#include <sdk/system/URLOpener.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>

namespace system_services_connection_test {

namespace {

// Checks that an Application connected to the system services opens URLs and registers for push
// through them, and that the answers travel back to its delegate. PushDelegate records what the
// application passes on, while the test plays the platform's side by delivering to the shared
// RemoteNotifications. The delegate is set and the services are connected before anything is asked
// or delivered.
class PushDelegate : public sdk::ApplicationDelegate {
public:
    std::vector<std::vector<std::uint8_t>> tokens;
    std::vector<nlohmann::json> notifications;
    void didRegisterForRemoteNotifications(sdk::Application&, const std::vector<std::uint8_t>& token) override {
        tokens.push_back(token);
    }
    void didReceiveRemoteNotification(sdk::Application&, const nlohmann::json& userInfo, std::function<void(int)> done) override {
        notifications.push_back(userInfo);
        // The plain 0 comes out at the sender's end as BackgroundFetchResult::newData, which the
        // test checks last.
        done(0);
    }
};

TEST(SystemServices, TheApplicationOpensURLsAndReceivesPushAnswersThroughTheServices) {
    auto& app = sdk::Application::shared();
    app.resetForTesting();
    auto delegate = std::make_shared<PushDelegate>();
    app.setDelegate(delegate);
    sdk::SystemServices::connect(app);

    EXPECT_TRUE(app.canOpenURL("tel:+5491155550000"));
    EXPECT_FALSE(app.canOpenURL("whatsapp://send"));
    bool opened = false;
    app.open("tel:+5491155550000", [&](bool ok) { opened = ok; });
    sdk::test::drainMainQueue();
    EXPECT_TRUE(opened);
    EXPECT_EQ(sdk::URLOpener::shared().openedURLs().size(), 1u);

    // The count belongs to a shared object, so the test compares against its value just before the
    // call and not against a fixed number.
    const int before = sdk::RemoteNotifications::shared().registrationRequests();
    app.registerForRemoteNotifications();
    EXPECT_EQ(sdk::RemoteNotifications::shared().registrationRequests(), before + 1);
    sdk::RemoteNotifications::shared().deliverDeviceToken({0xab});
    std::vector<sdk::BackgroundFetchResult> results;
    sdk::RemoteNotifications::shared().deliverRemoteNotification({{"CONFIG_STATE", "1"}},
                                                                 [&](sdk::BackgroundFetchResult r) { results.push_back(r); });
    // Token and notification take separate ways to the delegate, so the wait covers both before
    // either record is read.
    sdk::test::runMainQueueUntil([&] { return !delegate->tokens.empty() && !results.empty(); });
    EXPECT_EQ(delegate->tokens[0], (std::vector<std::uint8_t>{0xab}));
    ASSERT_EQ(delegate->notifications.size(), 1u);
    EXPECT_EQ(delegate->notifications[0]["CONFIG_STATE"], "1");
    EXPECT_EQ(results, std::vector<sdk::BackgroundFetchResult>{sdk::BackgroundFetchResult::newData});
    // The application is shared, so this test's delegate is taken off it before the final reset.
    app.setDelegate(nullptr);
    app.resetForTesting();
}

}  // namespace

}  // namespace system_services_connection_test
