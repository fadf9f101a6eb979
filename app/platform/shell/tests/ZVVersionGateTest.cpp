// ZVVersionGateTest.cpp — the update alert, its answers and its once-a-day memory.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Window.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVVersionGate.h"

namespace Zadovov::zv_version_gate_test {
namespace {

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
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "Actualizar");
    EXPECT_FALSE(ZVVersionGate::lastAnswerDate());
    EXPECT_TRUE(alert->tapAction("Más tarde"));
    ASSERT_TRUE(ZVVersionGate::lastAnswerDate());
    EXPECT_EQ(ZVVersionGate::lastAnswerDate()->timeIntervalSince1970, 1'800'000'000);
}

TEST(ZVVersionGate, TheRememberedCheckWaitsADayAndDoesNotMoveTheDateWhenSilent) {
    GateFixture f;
    EXPECT_TRUE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));  // no answer yet
    sdk::UserDefaults::standard().set(sdk::PropertyValue("2027-01-15T08:00:00+00:00"), "MinVersionSupported");
    const auto answered = *ZVVersionGate::lastAnswerDate();
    f.clock.clock().setNow(sdk::Date{answered.timeIntervalSince1970 + 23 * 3600});
    EXPECT_FALSE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));
    EXPECT_EQ(ZVVersionGate::lastAnswerDate(), answered);
    f.clock.clock().setNow(sdk::Date{answered.timeIntervalSince1970 + 24 * 3600});
    EXPECT_TRUE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));
    EXPECT_EQ(ZVVersionGate::lastAnswerDate(), answered);  // only an answer moves it
    sdk::UserDefaults::standard().set(sdk::PropertyValue("last tuesday"), "MinVersionSupported");
    EXPECT_TRUE(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter));
}

// A consultant who reaches the check more often than once a day is still asked once a day: were
// each silent check to move the date, an unsupported version would never be pointed out to her.
TEST(ZVVersionGate, ACheckEveryTwentyThreeHoursStillAsksOnceADay) {
    GateFixture f;
    sdk::UserDefaults::standard().set(sdk::PropertyValue("2027-01-15T08:00:00+00:00"), "MinVersionSupported");
    const auto answered = ZVVersionGate::lastAnswerDate()->timeIntervalSince1970;
    struct Case {
        double hoursAfterAnswer;
        bool shown;
    };
    for (const auto& c : {Case{23, false}, Case{46, true}}) {
        SCOPED_TRACE(c.hoursAfterAnswer);
        f.clock.clock().setNow(sdk::Date{answered + c.hoursAfterAnswer * 3600});
        EXPECT_EQ(ZVVersionGate::showMinimumVersionAlertIfDue(*f.presenter) != nullptr, c.shown);
    }
}

}  // namespace
}  // namespace Zadovov::zv_version_gate_test
