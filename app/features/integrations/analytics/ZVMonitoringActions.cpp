// ZVMonitoringActions.cpp — entering and leaving the monitoring service's actions.
#include "features/integrations/analytics/ZVMonitoringActions.h"

namespace Zadovov {

// Keeps the running actions by event name, where one name may run several times at once. Each
// enter that gets an action from the service is meant to be closed by one leave, or passed on by
// one take.
ZVMonitoringActions& ZVMonitoringActions::shared() {
    static ZVMonitoringActions actions;
    return actions;
}

ZVMonitoringActions::ZVMonitoringActions(sdk::analytics::UserActionMonitor& monitor) : monitor_(&monitor) {}

void ZVMonitoringActions::enter(const ZVMonitoringEvent& event) {
    auto action = monitor_->enterAction(event.name);
    // Without an action nothing is stored and no events are reported.
    if (!action) return;
    for (const auto& name : event.events) action->reportEvent(name);
    running_.emplace(event.name, std::move(action));
}

void ZVMonitoringActions::leave(const ZVMonitoringEvent& event) {
    auto [first, last] = running_.equal_range(event.name);
    if (first == last) return;
    // A multimap adds an equal key behind the existing ones, so the last of the range is the
    // newest.
    auto latest = std::prev(last);
    latest->second->leaveAction();
    running_.erase(latest);
}

std::shared_ptr<sdk::analytics::UserAction> ZVMonitoringActions::take(const ZVMonitoringEvent& event) {
    auto [first, last] = running_.equal_range(event.name);
    if (first == last) return nullptr;
    auto latest = std::prev(last);
    // Moved out before the erase and not left here; that is now up to the receiver.
    auto action = std::move(latest->second);
    running_.erase(latest);
    return action;
}

std::size_t ZVMonitoringActions::runningCount() const { return running_.size(); }

}  // namespace Zadovov
