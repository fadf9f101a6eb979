// PerformanceTracker.h — the host's performance traces: tasks opened by name, values, events and
// errors reported into them, and their end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <sdk/foundation/Error.h>

namespace RovadaCore {

class PerformanceTaskIdentifierConvertible {
public:
    virtual ~PerformanceTaskIdentifierConvertible() = default;
    virtual std::string taskIdentifier() const = 0;
};

// A plain text as a task name; gives itself.
class TaskIdentifier final : public PerformanceTaskIdentifierConvertible {
public:
    explicit TaskIdentifier(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string taskIdentifier() const override { return identifier_; }

private:
    std::string identifier_;
};

// One running task (held by shared_ptr). The frameworks call leave() once when the measured
// work has finished, also after reporting an error.
class PerformanceTask {
public:
    virtual ~PerformanceTask() = default;
    virtual void reportIntValue(std::int64_t value, std::string_view name) = 0;
    virtual void reportDoubleValue(double value, std::string_view name) = 0;
    virtual void reportStringValue(std::string_view value, std::string_view name) = 0;
    virtual void reportEvent(std::string_view name) = 0;
    virtual void reportError(const sdk::Error& error, std::string_view name) = 0;
    // Adds to a named counter of the task; the frameworks do not call it.
    virtual void incrementMetric(std::string_view name, std::int64_t by) = 0;
    virtual void leave() = 0;
};

class PerformanceTracker {
public:
    virtual ~PerformanceTracker() = default;
    // A running task named by the identifier, or nothing when the host's service gives none.
    virtual std::shared_ptr<PerformanceTask> startTask(const PerformanceTaskIdentifierConvertible& identifier) = 0;
    // A task inside the parent, or nothing when the service gives none or cannot use the parent.
    virtual std::shared_ptr<PerformanceTask> startTask(const PerformanceTaskIdentifierConvertible& identifier,
                                                       const std::shared_ptr<PerformanceTask>& parentTask) = 0;
};

}  // namespace RovadaCore
