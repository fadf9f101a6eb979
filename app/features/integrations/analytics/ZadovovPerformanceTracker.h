// ZadovovPerformanceTracker.h — the frameworks' performance tasks as monitoring actions.
#pragma once

#include <memory>

#include <RovadaCore/PerformanceTracker.h>
#include <sdk/analytics/Monitoring.h>

namespace Zadovov {

// One running monitoring action as the frameworks' task.
class ZVMonitoringTask final : public RovadaCore::PerformanceTask {
public:
    explicit ZVMonitoringTask(std::shared_ptr<sdk::analytics::UserAction> action) : action(std::move(action)) {}
    void reportIntValue(std::int64_t value, std::string_view name) override;
    void reportDoubleValue(double value, std::string_view name) override;
    void reportStringValue(std::string_view value, std::string_view name) override;
    void reportEvent(std::string_view name) override;
    void reportError(const sdk::Error& error, std::string_view name) override;
    // Not supported by the service: writes "not currently supported".
    void incrementMetric(std::string_view name, std::int64_t by) override;
    void leave() override;

    const std::shared_ptr<sdk::analytics::UserAction> action;
};

class ZadovovPerformanceTracker final : public RovadaCore::PerformanceTracker {
public:
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& identifier) override;
    // Nothing unless the parent is one of this tracker's tasks.
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& identifier,
                                                           const std::shared_ptr<RovadaCore::PerformanceTask>& parentTask) override;
};

}  // namespace Zadovov
