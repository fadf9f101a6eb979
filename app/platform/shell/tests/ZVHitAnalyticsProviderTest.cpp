// ZVHitAnalyticsProviderTest.cpp — the fan-out's hit provider: its tracker and settings, and
// screens and events sent as hits with their custom dimensions.
#include <gtest/gtest.h>

#include <sdk/analytics/HitTracker.h>

#include "platform/shell/ZVHitEvents.h"

namespace Zadovov::zv_hit_analytics_provider_test {
namespace {

// Runs the hit provider against the shared hit service and reads back what its tracker recorded.
// The event type below has fixed texts and a value that each event sets for itself, so rounding
// and range can be checked. The provider gets its tracker when the manager that holds it is set
// up, so the steps go in order: reset, an early screen, add, setup, then tracking. The reset comes
// first because the service is shared by the whole process.
struct Event final : VizCommon::VizAnalyticsEventType {
    std::string category() const override { return "Menu click"; }
    std::string action() const override { return "Home"; }
    std::optional<std::string> label() const override { return "Bottom bar (iOS)"; }
    std::optional<double> value() const override { return v; }
    std::optional<double> v;
};

TEST(ZVHitAnalyticsProvider, SendsScreensAndEventsWithTheirCustomDimensions) {
    auto& service = sdk::analytics::HitAnalytics::shared();
    service.resetForTesting();
    auto provider = std::make_shared<ZVHitAnalyticsProvider>("UA-1", true, 2.0, 4);
    provider->track("Before setup", {});  // no tracker yet: nothing is sent
    EXPECT_EQ(service.defaultTracker(), nullptr);
    auto manager = VizCommon::VizAnalyticsManager::make();
    manager->add(provider);
    manager->setup();
    ASSERT_NE(service.defaultTracker(), nullptr);
    EXPECT_EQ(service.defaultTracker()->trackingId(), "UA-1");
    EXPECT_DOUBLE_EQ(service.dispatchInterval(), 2.0);
    EXPECT_EQ(service.logLevel(), 4);

    // A dimension is kept when its key is an integer and its value is text. Key 1 with "CL"
    // passes; the text key and key 2 with the number 42 are dropped, so one entry is left.
    VizCommon::VizAnalyticsUserDimensions dimensions{{std::int64_t{1}, std::string("CL")},
                                                     {std::string("named"), std::string("ignored")},
                                                     {std::int64_t{2}, 42}};
    provider->track("Home", dimensions);
    Event event;
    event.v = 3.6;
    provider->track(event, dimensions);
    Event huge;
    huge.v = 1e300;
    provider->track(huge, {});
    auto hits = service.defaultTracker()->hits();
    // Three hits, not four: the screen tracked before setup was not held back and sent later.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].type, sdk::analytics::Hit::Type::screenView);
    EXPECT_EQ(hits[0].screenName, "Home");
    EXPECT_EQ(hits[0].customDimensions, (std::map<int, std::string>{{1, "CL"}}));
    EXPECT_EQ(hits[1].category, "Menu click");
    EXPECT_EQ(hits[1].label, "Bottom bar (iOS)");
    // The value is rounded, not cut off: 3.6 becomes 4.
    EXPECT_EQ(hits[1].value, 4);
    EXPECT_EQ(hits[2].value, std::nullopt);  // a value beyond the hit's range is left out
    EXPECT_TRUE(hits[2].customDimensions.empty());
}

}  // namespace
}  // namespace Zadovov::zv_hit_analytics_provider_test
