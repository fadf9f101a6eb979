// AnalyticEventTest.cpp — the analytics records and their comparisons.
#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/PerformanceTracker.h>

#include <gtest/gtest.h>

namespace analytic_event_test {

using namespace RovadaCore;
using Kind = AnalyticEvent::AnalyticsEventsConstantType;

namespace {
AnalyticEvent event(AnalyticNumber value, std::optional<AnalyticsEventParameters> parameters = std::nullopt,
                    std::optional<std::string> name = std::nullopt) {
    return AnalyticEvent(Kind::share, std::move(name), "category", "action", "label", value, std::move(parameters));
}
}  // namespace

TEST(AnalyticEvent, ConstantTypesByRawValue) {
    EXPECT_EQ(AnalyticEvent::constantTypeFromRawValue(0), Kind::selectContent);
    EXPECT_EQ(AnalyticEvent::constantTypeFromRawValue(10), Kind::viewMagazine);
    EXPECT_EQ(AnalyticEvent::constantTypeFromRawValue(11), Kind::shareSocials);
    EXPECT_FALSE(AnalyticEvent::constantTypeFromRawValue(12).has_value());
    EXPECT_FALSE(AnalyticEvent::constantTypeFromRawValue(-1).has_value());
    EXPECT_EQ(AnalyticEvent::rawValue(Kind::menu), 3);
}

TEST(AnalyticEvent, EqualityTable) {
    struct Case { std::string_view name; AnalyticEvent a; AnalyticEvent b; bool equal; };
    const Case cases[] = {
        {"only the event name differs", event(1, std::nullopt, "a"), event(1, std::nullopt, "b"), true},
        {"only the item differs", event(1, AnalyticsEventParameters{{}, "magazine", "1", {}}),
         event(1, AnalyticsEventParameters{{{{"1", "x"}}}, "magazine", "2", "ok"}), true},
        {"values 1 and 2", event(1), event(2), false},
        {"integer and real of the same value", event(1), event(1.0), true},
        {"no content type equals no parameters", event(1, AnalyticsEventParameters{}), event(1), true},
        {"content types differ", event(1, AnalyticsEventParameters{{}, "a", {}, {}}), event(1, AnalyticsEventParameters{{}, "b", {}, {}}), false},
        {"content type against none", event(1, AnalyticsEventParameters{{}, "a", {}, {}}), event(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
    }
    EXPECT_NE(event(1), AnalyticEvent(Kind::login, std::nullopt, "category", "action", "label", 1, std::nullopt));
    EXPECT_EQ(event(7).asAnalyticEvent(), event(7));
}

TEST(AnalyticScreenView, EqualByNameOnly) {
    AnalyticScreenView a("Home", {{"1", "x"}}, std::nullopt);
    AnalyticScreenView b("Home", {{"2", "y"}}, "HomeViewController");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, AnalyticScreenView("Detail", {}, std::nullopt));
    a.className = "Changed";
    EXPECT_EQ(a.className, "Changed");
}

TEST(PerformanceTaskIdentifier, APlainTextGivesItself) {
    EXPECT_EQ(TaskIdentifier("fetchMagazine").taskIdentifier(), "fetchMagazine");
}

}  // namespace analytic_event_test
