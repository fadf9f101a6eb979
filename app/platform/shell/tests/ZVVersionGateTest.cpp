// ZVVersionGateTest.cpp — the update alert, its answers and its once-a-day memory.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Window.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVVersionGate.h"

namespace Zadovov::zv_version_gate_test {
namespace {

// Exercises the version gate against a manual clock, a temporary main bundle and a presenter in a
// key window, so time, texts and stored date are under the test's control. The gate keeps its
// memory as a date text in the standard user defaults under "MinVersionSupported"; the tests write
// that key directly or tap an action, then read it back through lastAnswerDate. Time moves only
// when a test sets the clock, which makes the one-day limit exact. The Spanish table supplies the
// titles that the first test looks for.
struct GateFixture {
    sdk::test::ScopedManualClock clock{sdk::Date{1'800'000'000}};
    ZadovovTest::ScopedMainBundle bundle;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::ViewController> presenter = std::make_shared<sdk::ViewController>();
    GateFixture() {
        bundle.writeLanguageTable("es", {{"version_support_title", "Nueva versión"}, {"version_support_later", "Más tarde"},
                                         {"version_support_update", "Actualizar"}});
        window->setRootViewController(presenter);
        window->makeKeyAndVisible();
    }
};

TEST(ZVVersionGate, ShowsTheAlertAndRecordsTheAnswer) {
    GateFixture f;
    auto alert = ZVVersionGate::showMinimumVersionAlert(*f.presenter);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Nueva versión");
    // A fatal check, because the next line indexes the first action and must not run on an empty
    // list.
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "Actualizar");
    // Showing the alert stores nothing by itself; the date appears only once an action is tapped.
    EXPECT_FALSE(ZVVersionGate::lastAnswerDate());
    EXPECT_TRUE(alert->tapAction("Más tarde"));
    ASSERT_TRUE(ZVVersionGate::lastAnswerDate());
    EXPECT_EQ(ZVVersionGate::lastAnswerDate()->timeIntervalSince1970, 1'800'000'000);
}

TEST(ZVVersionGate, TheRememberedCheckWaitsADayAndMovesTheDateWhenSilent) {
    GateFixture f;
    EXPECT_TRUE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));  // no answer yet
    sdk::UserDefaults::standard().set(sdk::PropertyValue("2027-01-15T08:00:00+00:00"), "MinVersionSupported");
    // The text written above is the same instant as the fixture's clock, 1'800'000'000 seconds, so
    // the hour offsets below count from the fixture's start.
    const auto answered = *ZVVersionGate::lastAnswerDate();
    // Within the day: nothing shown, and the stored date moves to now.
    f.clock.clock().setNow(sdk::Date{answered.timeIntervalSince1970 + 23 * 3600});
    EXPECT_FALSE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));
    EXPECT_EQ(ZVVersionGate::lastAnswerDate()->timeIntervalSince1970, answered.timeIntervalSince1970 + 23 * 3600);
    // A day after the last check: the alert, and only an answer moves the date then.
    f.clock.clock().setNow(sdk::Date{answered.timeIntervalSince1970 + 47 * 3600});
    // The silent check moved the date to hour 23, so hour 47 is exactly 24 hours later: a full day
    // already counts as due.
    EXPECT_TRUE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));
    EXPECT_EQ(ZVVersionGate::lastAnswerDate()->timeIntervalSince1970, answered.timeIntervalSince1970 + 23 * 3600);
    // A text that cannot be read as a date counts as no answer, so the alert is due although the
    // clock has not moved.
    sdk::UserDefaults::standard().set(sdk::PropertyValue("last tuesday"), "MinVersionSupported");
    EXPECT_TRUE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));
}

// Each silent check within the day moves the date: checks 23 hours apart show nothing.
TEST(ZVVersionGate, ChecksTwentyThreeHoursApartShowNothing) {
    GateFixture f;
    sdk::UserDefaults::standard().set(sdk::PropertyValue("2027-01-15T08:00:00+00:00"), "MinVersionSupported");
    const auto answered = ZVVersionGate::lastAnswerDate()->timeIntervalSince1970;
    // The last check comes 69 hours after the first date but only 23 after the previous check, and
    // that shorter gap is what counts.
    for (double hours : {23.0, 46.0, 69.0}) {
        SCOPED_TRACE(hours);
        f.clock.clock().setNow(sdk::Date{answered + hours * 3600});
        EXPECT_FALSE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));
        EXPECT_EQ(ZVVersionGate::lastAnswerDate()->timeIntervalSince1970, answered + hours * 3600);
    }
}

// The stored date is read in each of the application's date formats.
TEST(ZVVersionGate, TheStoredDateIsReadInEachOfTheApplicationsFormats) {
    GateFixture f;
    struct Case {
        const char* text;
        bool read;
    } cases[] = {{"2027-01-15T08:00:00+00:00", true},  {"2027-01-15T08:00:00.000+00:00", true},
                 {"2027-01-15T08:00:00", true},        {"2027-01-15 08:00:00", true},
                 {"15/01/2027 08:00:00", true},        {"15/01/2027", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sdk::UserDefaults::standard().set(sdk::PropertyValue(c.text), "MinVersionSupported");
        // The last case has a day without a time, which is not accepted and gives no date.
        EXPECT_EQ(ZVVersionGate::lastAnswerDate().has_value(), c.read);
    }
}

}  // namespace
}  // namespace Zadovov::zv_version_gate_test
