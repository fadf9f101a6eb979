// MonitoringActionsTest.cpp — a measured action enters the monitoring service with its events and
// is left once; leaving an action that does not run does nothing.
#include <gtest/gtest.h>

#include "features/integrations/analytics/ZVMonitoringActions.h"

namespace Zadovov::monitoring_actions_test {
namespace {

TEST(ZVMonitoringActions, EnteringReportsTheEventsAndLeavingEndsTheAction) {
    auto& monitor = sdk::analytics::UserActionMonitor::shared();
    monitor.resetForTesting();
    ZVMonitoringActions actions(monitor);
    const ZVMonitoringEvent event{"Touch on catalog option at menu - catalog", {"Menu item title: Catálogo", "Country: AR"}};
    actions.enter(event);
    EXPECT_EQ(monitor.enteredActions(), std::vector<std::string>{event.name});
    EXPECT_EQ(actions.runningCount(), 1u);
    actions.leave(ZVMonitoringEvent{"another", {}});
    EXPECT_EQ(actions.runningCount(), 1u);
    actions.leave(event);
    actions.leave(event);
    EXPECT_EQ(actions.runningCount(), 0u);
}

}  // namespace
}  // namespace Zadovov::monitoring_actions_test
