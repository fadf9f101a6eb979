// Monitoring.h — the outside performance-monitoring service (named traces per request, with
// attributes and metrics) and the application-performance-monitoring service (user actions
// entered and left, named events reported on them, the user's identity).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sdk::analytics {

class PerformanceTrace {
public:
    explicit PerformanceTrace(std::string name);
    const std::string& name() const { return name_; }
    void setAttribute(const std::string& key, const std::string& value);
    void incrementMetric(const std::string& name, std::int64_t by = 1);
    // Records the trace with its duration on the sdk clock; later calls do nothing.
    void stop();
    bool isStopped() const;

private:
    mutable std::mutex mutex_;
    std::string name_;
    double startUptime_;
    bool stopped_ = false;
    std::map<std::string, std::string> attributes_;
    std::map<std::string, std::int64_t> metrics_;
};

struct FinishedTrace {
    std::string name;
    double durationSeconds = 0;
    std::map<std::string, std::string> attributes;
    std::map<std::string, std::int64_t> metrics;
    bool operator==(const FinishedTrace&) const = default;
};

class PerformanceMonitor {
public:
    static PerformanceMonitor& shared();

    // Nothing is traced until the service is set up.
    void configure();
    bool isConfigured() const;
    // A started trace; nothing when the service is not set up.
    std::shared_ptr<PerformanceTrace> startTrace(const std::string& name);

    std::vector<std::string> startedTraces() const;
    std::vector<FinishedTrace> finishedTraces() const;
    void resetForTesting();

private:
    friend class PerformanceTrace;
    void finished(FinishedTrace trace);
    mutable std::mutex mutex_;
    bool configured_ = false;
    std::vector<std::string> started_;
    std::vector<FinishedTrace> finished_;
};

class UserAction {
public:
    explicit UserAction(std::string name);
    const std::string& name() const { return name_; }
    void reportEvent(const std::string& eventName);
    void reportValue(const std::string& valueName, const std::string& value);
    void reportError(const std::string& errorName, int code);
    // A child action, left with or before this one.
    std::shared_ptr<UserAction> enterChildAction(const std::string& name);
    // Ends the action; reports after this are dropped; a second leave does nothing.
    void leaveAction();
    bool isLeft() const;
    std::vector<std::string> reportedEvents() const;

private:
    mutable std::mutex mutex_;
    std::string name_;
    bool left_ = false;
    std::vector<std::string> events_;
    std::vector<std::weak_ptr<UserAction>> children_;
};

class UserActionMonitor {
public:
    static UserActionMonitor& shared();

    std::shared_ptr<UserAction> enterAction(const std::string& name);
    void identifyUser(const std::optional<std::string>& user);
    std::optional<std::string> identifiedUser() const;
    std::vector<std::string> enteredActions() const;
    void resetForTesting();

private:
    mutable std::mutex mutex_;
    std::optional<std::string> user_;
    std::vector<std::string> entered_;
};

}  // namespace sdk::analytics
