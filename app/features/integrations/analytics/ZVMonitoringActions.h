// ZVMonitoringActions.h — the running monitoring actions of measured user actions: entering one
// starts the service's action of that name with its events, leaving it ends it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sdk/analytics/Monitoring.h>

#include "platform/uikit/MenuNavigation.h"

namespace Zadovov {

class ZVMonitoringActions {
public:
    static ZVMonitoringActions& shared();
    explicit ZVMonitoringActions(sdk::analytics::UserActionMonitor& monitor = sdk::analytics::UserActionMonitor::shared());

    // Enters the action (the service may give none) and reports the event's events on it.
    void enter(const ZVMonitoringEvent& event);
    // Leaves the most recent running action of that name; nothing when none runs.
    void leave(const ZVMonitoringEvent& event);
    // Hands over the most recent running action of that name to a holder that leaves it itself,
    // and forgets it here; nothing when none runs.
    std::shared_ptr<sdk::analytics::UserAction> take(const ZVMonitoringEvent& event);
    std::size_t runningCount() const;

private:
    sdk::analytics::UserActionMonitor* monitor_;
    std::multimap<std::string, std::shared_ptr<sdk::analytics::UserAction>> running_;
};

}  // namespace Zadovov
