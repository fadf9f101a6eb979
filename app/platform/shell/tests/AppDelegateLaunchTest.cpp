// AppDelegateLaunchTest.cpp — the launch sequence end to end: its steps in order, the areas'
// hooks at their places, hit analytics, the audio session, and the splash it ends on.
#include <gtest/gtest.h>

#include <sdk/analytics/EventAnalytics.h>
#include <sdk/analytics/HitTracker.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/push/Messaging.h>
#include <sdk/system/AudioSession.h>
#include <sdk/system/UserNotificationCenter.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Window.h>

#include "ShellTestSupport.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov::app_delegate_launch_test {
namespace {

// The shared configuration's analytics manager in these tests, installed before anything makes
// that configuration: its events reach the event-analytics back end as they are, and its user
// properties leave a mark of their own and a "country" that a later property replaces.
class ShellMetrivoManager final : public MetrivoProtocol {
public:
    // The event constant is turned into its text name here and the parameters go through
    // unchanged, so an event logged through the configuration can be read back from
    // EventAnalytics.
    void logEvent(Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) override {
        eventAnalyticsTracker()->track(std::string(Metrivo::metrivoEventsConstants::event(event)), parameters);
    }
    void logScreenView(const std::string&, const std::string&) override {}
    void setUserProperties() override {
        eventAnalyticsTracker()->setUserProperties("managerProperties", std::string("set"));
        // Uses the same key that the sign-in handling sets, so the order of the two writes shows
        // in the result: were this one last, "country" would read "the manager's".
        eventAnalyticsTracker()->setUserProperties("country", std::string("the manager's"));
    }
};
// A namespace-scope constant is initialised before main runs any test, so the maker is in place
// before a test body can first ask for the shared configuration. The bool exists to give the
// lambda something to initialise.
const bool managerInstalled = [] {
    ZVConfig::metrivoManagerMaker() = [] { return std::make_shared<ShellMetrivoManager>(); };
    return true;
}();

nlohmann::json info(bool withAnalytics) {
    nlohmann::json out{{"CFBundleShortVersionString", "2.1"},
                       {"DROV_APPLICATION_ID", "app-1"},
                       {"DROV_ACCESS_TOKEN", "token-1"},
                       {"MKP_id_application", "7"},
                       {"MKP_cd_application", "ZV"}};
    // Left out entirely rather than set to a blank, so the launch without analytics meets a
    // missing key.
    if (withAnalytics) out["TRAVIK_ANALYTICS_ID"] = "UA-launch";
    return out;
}

// The hooks capture the fixture and append to its `calls`. Tests hold the returned delegate in a
// local, which goes away before the fixture does.
struct LaunchFixture : ::testing::Test {
    std::shared_ptr<AppDelegate> launch(bool withAnalytics = true) {
        // Call launch once per test. On a second call the new bundle would be built first and the
        // old one destroyed afterwards, and that destructor resets the main path the new bundle
        // had just set.
        bundle = std::make_unique<ZadovovTest::ScopedMainBundle>(info(withAnalytics));
        // The hit analytics and the router are process-wide, so whatever an earlier test left in
        // them is dropped before the delegate is made.
        sdk::analytics::HitAnalytics::shared().resetForTesting();
        ZVRouter::setShared(nullptr);
        ZVLaunchHooks hooks;
        hooks.configureSellingFramework = [this](AppDelegate& d) {
            calls.push_back("selling");
            d.shouldRotate = false;
        };
        hooks.configureNotificationCenter = [this](sdk::UserNotificationCenter&) { calls.push_back("notificationCenter"); };
        hooks.updateMarketingPushAttributes = [this] { calls.push_back("marketingAttributes"); };
        hooks.registerCartRouter = [this] { calls.push_back("cartRouter"); };
        hooks.configureMenuEnvironment = [this] { calls.push_back("menu"); };
        hooks.configureDataDeletion = [this] { calls.push_back("dataDeletion"); };
        // This hook is a list of callbacks, unlike the others; one entry here gives one "areas" in
        // `calls`.
        hooks.configureServices = {[this] { calls.push_back("areas"); }};
        auto delegate = std::make_shared<AppDelegate>(std::move(hooks));
        // A non-fatal check, because ASSERT macros return without a value and cannot be used in a
        // function that returns the delegate.
        EXPECT_TRUE(delegate->didFinishLaunching(sdk::Application::shared(), {}));
        return delegate;
    }
    // Kept as a member so that the property list is still readable after launch returns, as
    // MarketingPushSettings::fromInfo() needs in the first test.
    std::unique_ptr<ZadovovTest::ScopedMainBundle> bundle;
    std::vector<std::string> calls;
};

TEST_F(LaunchFixture, RunsItsStepsInOrderWithTheAreasHooksInTheirPlaces) {
    auto delegate = launch();
    EXPECT_EQ(delegate->launchSteps(),
              (std::vector<std::string>{"window", "platform", "appearance", "notifications", "bugReporter", "designSystem",
                                        "graphQL", "remoteConfigProvider", "documentDatabase", "frameworkEnvironments",
                                        "remoteConfigDefaults", "sellingFramework", "pushNotifications", "hitAnalytics",
                                        "cartRouter", "audioSession", "menuAndDataDeletion", "areas", "coordinator"}));
    // The step list is the delegate's own record, while this one proves that the hooks really ran,
    // once each and in order. The two do not match one to one: "menuAndDataDeletion" is a single
    // step but covers the "menu" and "dataDeletion" hooks.
    EXPECT_EQ(calls, (std::vector<std::string>{"selling", "notificationCenter", "marketingAttributes", "cartRouter", "menu",
                                               "dataDeletion", "areas"}));
    EXPECT_EQ(delegate->analyticsID, "UA-launch");
    EXPECT_EQ(AppDelegate::MarketingPushSettings::fromInfo(),
              (AppDelegate::MarketingPushSettings{"app-1", "token-1", "", "", "7", "ZV"}));
    // Hit analytics: the tracker of the property list's identifier with its settings.
    auto& hits = sdk::analytics::HitAnalytics::shared();
    // Fatal, since the next line dereferences the tracker.
    ASSERT_NE(hits.defaultTracker(), nullptr);
    EXPECT_EQ(hits.defaultTracker()->trackingId(), "UA-launch");
    EXPECT_TRUE(hits.trackUncaughtExceptions());
    EXPECT_DOUBLE_EQ(hits.dispatchInterval(), 2.0);
    EXPECT_EQ(hits.logLevel(), 4);
    // The audio session.
    auto& audio = sdk::AudioSession::sharedInstance();
    EXPECT_EQ(audio.category(), sdk::AudioSession::Category::ambient);
    EXPECT_EQ(audio.mode(), sdk::AudioSession::Mode::moviePlayback);
    EXPECT_EQ(audio.categoryOptions(), sdk::AudioSession::mixWithOthers);
    // The window shows the splash.
    sdk::test::drainMainQueue();
    ASSERT_NE(delegate->window, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ZVSplashViewController>(delegate->window->rootViewController()), nullptr);
}

TEST_F(LaunchFixture, ASignInSetsTheManagersUserPropertiesBeforeTheCountryAndTheProfile) {
    // Without the manager installed above, "managerProperties" would never be set and the at()
    // below would throw instead of giving a readable failure.
    ASSERT_TRUE(managerInstalled);
    auto delegate = launch();
    ZVConfig::shared().didFetchRemoteConfigInfo = true;
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("PERU")), "country");
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("LNN")), "profile");
    // Done after the launch and just before the sign-in, so the properties read below come from
    // the sign-in alone.
    sdk::analytics::EventAnalytics::shared().resetForTesting();
    // The properties are read straight after this with no draining of the main queue, so the
    // sign-in handling has to finish inside the post.
    sdk::NotificationCenter::defaultCenter().post("userDidLogin");
    const auto properties = sdk::analytics::EventAnalytics::shared().userProperties();
    EXPECT_EQ(properties.at("managerProperties"), "set");
    // The stored "PERU" ends up as the localized country name, which also shows that this write
    // came after the manager's own "country".
    EXPECT_EQ(properties.at("country"), localized("country", ZVCountryType::peru));
    EXPECT_EQ(properties.at("profile"), "LNN");
    // The standard defaults outlive the test, so both keys are taken out again for the tests that
    // follow.
    sdk::UserDefaults::standard().removeObject("country");
    sdk::UserDefaults::standard().removeObject("profile");
}

TEST_F(LaunchFixture, ARefusedAudioSessionAndAMissingTrackingIdentifierDoNotStopTheLaunch) {
    // Has to be armed before launch, because the refusal applies to the next setting made and the
    // session is configured during the launch.
    sdk::AudioSession::sharedInstance().failNextSettingForTesting(sdk::Error{"audio", 1, "busy", {}});
    auto delegate = launch(false);
    EXPECT_FALSE(delegate->analyticsID);
    EXPECT_EQ(sdk::analytics::HitAnalytics::shared().defaultTracker(), nullptr);
    EXPECT_EQ(sdk::AudioSession::sharedInstance().settingsApplied(), 0);
    // "coordinator" is the last step in the order checked above, so finding it here means the
    // launch went on past both "hitAnalytics" and "audioSession".
    EXPECT_EQ(delegate->launchSteps().back(), "coordinator");
    EXPECT_NE(delegate->rootCoordinator, nullptr);
}

TEST(AppDelegatePush, TokensReachTheWrapperTheServiceAndTheMessagingClientInOrder) {
    sdk::push::Messaging::shared().resetForTesting();
    // Declared before the delegate, so it is destroyed after it; the hooks below hold it by
    // reference.
    std::vector<std::string> calls;
    ZVLaunchHooks hooks;
    hooks.setPushToken = [&](const std::optional<std::string>& t) { calls.push_back("token " + t.value_or("<none>")); };
    hooks.recordPushToken = [&](bool active) { calls.push_back(active ? "active" : "inactive"); };
    // Records the length and not the bytes: the three-byte token gives "register 3". The bytes
    // themselves are compared through Messaging.
    hooks.registerDeviceToken = [&](const std::vector<std::uint8_t>& t) { calls.push_back("register " + std::to_string(t.size())); };
    hooks.sendPushEnabledEvent = [&] { calls.push_back("enabled event"); };
    auto delegate = std::make_shared<AppDelegate>(std::move(hooks));
    auto& app = sdk::Application::shared();
    const std::vector<std::uint8_t> token{1, 2, 3};
    delegate->didRegisterForRemoteNotifications(app, token);
    EXPECT_EQ(sdk::push::Messaging::shared().apnsToken(), token);
    delegate->didFailToRegisterForRemoteNotifications(app, sdk::Error{"push", 3, "denied", {}});
    delegate->messagingDidReceiveRegistrationToken(sdk::push::Messaging::shared(), std::string("fcm-1"));
    // The topic subscription is looked up after the queue has drained, so it may be made there or
    // directly.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(sdk::push::Messaging::shared().subscribedTopics().count("ZODOD_PUSH_RC"));
    ZVConfig::shared().didFetchRemoteConfigInfo = true;
    delegate->handleLogin();
    delegate->handleLogout();
    // The whole list is compared, so a repeated, missing or swapped call fails as well. "enabled
    // event" and "active" are each expected twice, and "inactive" comes last because the sign-out
    // is the last call made.
    EXPECT_EQ(calls, (std::vector<std::string>{"register 3", "enabled event", "enabled event", "token fcm-1", "active",
                                               "active", "inactive"}));
}

TEST(AppDelegatePush, EveryPushIsRecordedAsViewedBeforeItIsHandled) {
    sdk::analytics::EventAnalytics::shared().resetForTesting();
    // Made without any hooks, so handling a push must work when none is set.
    auto delegate = std::make_shared<AppDelegate>();
    int completions = 0;
    delegate->didReceiveRemoteNotification(sdk::Application::shared(), nlohmann::json{{"CONFIG_STATE", 1}},
                                           [&](int) { ++completions; });
    // Checked without draining the queue: the completion must have run exactly once by the time
    // the call returns.
    EXPECT_EQ(completions, 1);
    auto events = sdk::analytics::EventAnalytics::shared().events();
    // Fatal, so that events[0] is never read from an empty list; it also rules out a second event
    // for the same push.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "view_content");
    EXPECT_EQ(events[0].parameters.at("content_type"), sdk::PropertyValue("push"));
    // The payload carries nothing but CONFIG_STATE, and the label is still sent, as the text
    // "null". A label left out would make at() throw.
    EXPECT_EQ(events[0].parameters.at("label"), sdk::PropertyValue("null"));
    EXPECT_EQ(events[0].parameters.at("impersonated"), sdk::PropertyValue("false"));
}

}  // namespace
}  // namespace Zadovov::app_delegate_launch_test
