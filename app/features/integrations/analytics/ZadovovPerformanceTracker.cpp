// ZadovovPerformanceTracker.cpp — monitoring actions behind the frameworks' tasks.
#include "features/integrations/analytics/ZadovovPerformanceTracker.h"

#include <iostream>

namespace Zadovov {

// Presents the monitor's user actions as the frameworks' performance tasks. startTask enters an
// action, or a child action of the given parent's, and wraps it in a ZVMonitoringTask; values,
// events and errors reported on the task then go to that action until leave ends it. A task is
// made here only around a non-null action, which is why the methods use it without a check.
void ZVMonitoringTask::reportIntValue(std::int64_t value, std::string_view name) {
    action->reportValue(std::string(name), std::to_string(value));
}
void ZVMonitoringTask::reportDoubleValue(double value, std::string_view name) {
    // std::to_string writes six decimals, so 0.1234567 is reported as "0.123457".
    action->reportValue(std::string(name), std::to_string(value));
}
void ZVMonitoringTask::reportStringValue(std::string_view value, std::string_view name) {
    action->reportValue(std::string(name), std::string(value));
}
void ZVMonitoringTask::reportEvent(std::string_view name) { action->reportEvent(std::string(name)); }
void ZVMonitoringTask::reportError(const sdk::Error& error, std::string_view name) {
    action->reportError(std::string(name), static_cast<int>(error.code));
}
void ZVMonitoringTask::incrementMetric(std::string_view, std::int64_t) { std::cout << "not currently supported" << std::endl; }
void ZVMonitoringTask::leave() { action->leaveAction(); }

std::shared_ptr<RovadaCore::PerformanceTask> ZadovovPerformanceTracker::startTask(
    const RovadaCore::PerformanceTaskIdentifierConvertible& identifier) {
    auto action = sdk::analytics::UserActionMonitor::shared().enterAction(identifier.taskIdentifier());
    return action ? std::make_shared<ZVMonitoringTask>(action) : nullptr;
}

std::shared_ptr<RovadaCore::PerformanceTask> ZadovovPerformanceTracker::startTask(
    const RovadaCore::PerformanceTaskIdentifierConvertible& identifier,
    const std::shared_ptr<RovadaCore::PerformanceTask>& parentTask) {
    // The cast gives null for a null parent as well as for another tracker's task, so both end
    // with no task.
    auto parent = std::dynamic_pointer_cast<ZVMonitoringTask>(parentTask);
    if (!parent) return nullptr;
    auto action = parent->action->enterChildAction(identifier.taskIdentifier());
    return action ? std::make_shared<ZVMonitoringTask>(action) : nullptr;
}

}  // namespace Zadovov
