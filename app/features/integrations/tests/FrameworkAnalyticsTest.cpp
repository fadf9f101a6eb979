// FrameworkAnalyticsTest.cpp — the frameworks' analytics records as event-analytics calls, and
// their performance tasks as monitoring actions.
#include <gtest/gtest.h>

#include <sdk/analytics/Monitoring.h>

#include "features/integrations/analytics/RovadaAnalyticsProvider.h"
#include "features/integrations/analytics/ZadovovPerformanceTracker.h"

namespace Zadovov::framework_analytics_test {
namespace {

// Checks what the app's own services receive when a framework reports analytics events or runs
// performance tasks. The first three tests send an event through a provider built over this
// recorder, then read its name and parameters back from the recorded list; user properties are
// dropped because no test here looks at them. The last test starts tasks on the performance
// tracker and reads the outcome from the monitor, which is shared by the whole process and so is
// reset before use.
class RecordingTracker final : public Metrivo::MetrivoTrackerProtocol {
public:
    void track(const std::string& eventName, const Metrivo::MetrivoParams& params) override { events.emplace_back(eventName, params); }
    void setUserProperties(const std::string&, const std::optional<std::string>&) override {}
    std::vector<std::pair<std::string, Metrivo::MetrivoParams>> events;
};

using Type = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType;

TEST(RovadaAnalyticsProvider, ConstantsBeyondPromotionsAreSelectContent) {
    struct Case {
        std::optional<Type> type;
        const char* name;
    };
    // Of these types, the first three keep a name of their own, while the others, and an event
    // with no type, fall back to select_content. The event's own name, "ignored", must not show
    // up: share gives "select_content", not "ignored".
    const Case cases[] = {{Type::selectContent, "select_content"}, {Type::login, "login"},
                          {Type::viewPromotion, "view_promotion"}, {Type::share, "select_content"},
                          {Type::viewMagazine, "select_content"},  {Type::shareSocials, "select_content"},
                          {std::nullopt, "select_content"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tracker = std::make_shared<RecordingTracker>();
        RovadaAnalyticsProvider provider(tracker);
        provider.track(static_cast<const RovadaCore::AnalyticEventConvertible&>(
            RovadaCore::AnalyticEvent(c.type, "ignored", "cat", "act", "lab", 3, std::nullopt)));
        // Asserted rather than expected, because the next line indexes the list and would read
        // past its end if nothing had been recorded.
        ASSERT_EQ(tracker->events.size(), 1u);
        EXPECT_EQ(tracker->events[0].first, c.name);
    }
}

TEST(RovadaAnalyticsProvider, AnEventWithoutParametersStillSendsSeven) {
    auto tracker = std::make_shared<RecordingTracker>();
    RovadaAnalyticsProvider provider(tracker);
    provider.track(static_cast<const RovadaCore::AnalyticEventConvertible&>(
        RovadaCore::AnalyticEvent(Type::home, std::nullopt, "cat", "act", "lab", 7, std::nullopt)));
    ASSERT_EQ(tracker->events.size(), 1u);
    const auto& params = tracker->events[0].second;
    EXPECT_EQ(params.size(), 7u);
    // The key has to be there with an empty value: at() throws for a missing key, so this tells
    // "sent without a value" from "not sent". The same holds for item_id and status.
    EXPECT_FALSE(params.at("content_type").has_value());
    EXPECT_FALSE(params.at("item_id").has_value());
    EXPECT_FALSE(params.at("status").has_value());
    EXPECT_EQ(std::any_cast<std::string>(params.at("category")), "cat");
    // any_cast needs the exact stored type, so this also pins that a whole number from this event
    // arrives as std::int64_t. The Rovada event in the next test carries 1.5 and arrives as
    // double.
    EXPECT_EQ(std::any_cast<std::int64_t>(params.at("value")), 7);
    EXPECT_FALSE(params.count("impersonated"));
}

TEST(RovadaAnalyticsProvider, ParametersOfTheEventAreSentButNotItsDimensions) {
    auto tracker = std::make_shared<RecordingTracker>();
    RovadaAnalyticsProvider provider(tracker);
    // One dimension (cd1) followed by content type, item id and status. The same values are sent
    // twice below, first inside a Rovada event and then inside a RovadaCore event, and the two
    // differ in what becomes of the status.
    RovadaCore::AnalyticsEventParameters parameters{std::map<std::string, std::string>{{"cd1", "x"}}, "magazine", "m-1", "ok"};
    provider.track(Rovada::RovadaAnalyticEvent(std::nullopt, std::nullopt, "c", "a", "l", 1.5,
                                               std::make_shared<Rovada::RovadaAnalyticsEventParameters>(parameters)));
    ASSERT_EQ(tracker->events.size(), 1u);
    const auto& params = tracker->events[0].second;
    EXPECT_EQ(params.size(), 7u);
    EXPECT_EQ(std::any_cast<std::string>(params.at("content_type")), "magazine");
    EXPECT_EQ(std::any_cast<std::string>(params.at("item_id")), "m-1");
    // The framework's record carries no status.
    EXPECT_FALSE(params.at("status").has_value());
    EXPECT_EQ(std::any_cast<double>(params.at("value")), 1.5);
    EXPECT_FALSE(params.count("cd1"));

    // Clearing makes index 0 the second event. It also ends the life of what params refers to, so
    // the check below goes through the tracker again.
    tracker->events.clear();
    provider.track(static_cast<const RovadaCore::AnalyticEventConvertible&>(
        RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "c", "a", "l", 2, parameters)));
    EXPECT_EQ(std::any_cast<std::string>(tracker->events.at(0).second.at("status")), "ok");
}

TEST(ZadovovPerformanceTracker, TasksAreMonitoringActionsAndChildrenNeedOneOfThem) {
    auto& monitor = sdk::analytics::UserActionMonitor::shared();
    monitor.resetForTesting();
    ZadovovPerformanceTracker tracker;
    auto task = tracker.startTask(RovadaCore::TaskIdentifier("magazine load"));
    ASSERT_TRUE(task);
    auto child = tracker.startTask(RovadaCore::TaskIdentifier("download"), task);
    EXPECT_TRUE(child);
    struct Other final : RovadaCore::PerformanceTask {
        void reportIntValue(std::int64_t, std::string_view) override {}
        void reportDoubleValue(double, std::string_view) override {}
        void reportStringValue(std::string_view, std::string_view) override {}
        void reportEvent(std::string_view) override {}
        void reportError(const sdk::Error&, std::string_view) override {}
        void incrementMetric(std::string_view, std::int64_t) override {}
        void leave() override {}
    };
    // Other is a complete PerformanceTask, yet the tracker did not create it, so it is refused as
    // a parent and no task comes back.
    EXPECT_FALSE(tracker.startTask(RovadaCore::TaskIdentifier("x"), std::make_shared<Other>()));
    task->reportEvent("opened");
    task->leave();
    // The cast reaches the monitoring action behind the framework's interface. Its events can
    // still be read after leave().
    auto action = std::dynamic_pointer_cast<ZVMonitoringTask>(task)->action;
    EXPECT_TRUE(action->isLeft());
    EXPECT_EQ(action->reportedEvents(), std::vector<std::string>{"opened"});
    // The child "download" was started too, but does not appear among the monitor's entered
    // actions.
    EXPECT_EQ(monitor.enteredActions(), std::vector<std::string>{"magazine load"});
}

}  // namespace
}  // namespace Zadovov::framework_analytics_test
