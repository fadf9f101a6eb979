// AnalyticsHandlerTest.cpp — the framework's screens reach the registered analytics providers.
#include <gtest/gtest.h>

#include <ZKDevelopment/AnalyticsHandler.h>

namespace ZKDevelopment::analytics_handler_test {
namespace {

// Checks that screen views and events sent through the analytics handler arrive at a registered
// provider. A recording provider stores screen names and event actions in arrival order, and the
// test compares those lists after sending. It also pins the default values of an event that
// overrides nothing.
struct RecordingProvider final : VizCommon::VizAnalyticsProviderType {
    std::vector<std::string> screens;
    std::vector<std::string> actions;
    void setup() override {}
    void track(const std::string& screenName, const VizCommon::VizAnalyticsUserDimensions&) override {
        screens.push_back(screenName);
    }
    void track(const VizCommon::VizAnalyticsEventType& event, const VizCommon::VizAnalyticsUserDimensions&) override {
        actions.push_back(event.action());
    }
};

// Overrides nothing, so its category, label and leave flag come from GrowthAnalyticsEvent.
struct SampleEvent final : GrowthAnalyticsEvent {};

TEST(AnalyticsHandler, ScreensAndEventsReachEveryProvider) {
    // Nothing registered yet: the calls do nothing visible.
    AnalyticsHandler::shared().trackScreenView(GrowthAnalyticsScreen(GrowthAnalyticsScreen::Case::growthPlan));
    // Registered after the first screen view, so that earlier growth_plan call must not show up:
    // three views are sent and two are expected.
    auto provider = std::make_shared<RecordingProvider>();
    VizCommon::VizAnalyticsManager::shared().add(provider);
    AnalyticsHandler::shared().trackScreenView(GrowthAnalyticsScreen(GrowthAnalyticsScreen::Case::benefits));
    AnalyticsHandler::shared().trackScreenView(GrowthAnalyticsScreen(GrowthAnalyticsScreen::Case::growthPlan));
    AnalyticsHandler::shared().trackEvent(SampleEvent{});
    EXPECT_EQ(provider->screens, (std::vector<std::string>{"benefits", "growth_plan"}));
    // The action text is empty by default; the single entry is what shows that the event arrived.
    EXPECT_EQ(provider->actions, (std::vector<std::string>{""}));
    SampleEvent e;
    EXPECT_EQ(e.category(), "");
    EXPECT_FALSE(e.label());
    EXPECT_FALSE(e.shouldLeave());
}

}  // namespace
}  // namespace ZKDevelopment::analytics_handler_test
