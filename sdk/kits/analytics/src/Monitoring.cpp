// Monitoring.cpp — trace and user-action recorders.
#include <sdk/analytics/Monitoring.h>

#include <sdk/analytics/AnalyticsLog.h>
#include <sdk/foundation/Clock.h>

namespace sdk::analytics {

// Measures named traces and follows user actions, logging both to AnalyticsLog. A trace takes its
// start time when constructed, gathers attributes and metrics, and on stop passes its result to
// the shared PerformanceMonitor, which redacts and keeps it. Traces come from startTrace, which
// gives none until configure has been called. User actions form a tree through enterChildAction,
// and leaving one leaves its children that are still alive. Each object guards its own state with
// its own mutex and calls other objects after releasing it.
PerformanceTrace::PerformanceTrace(std::string name) : name_(std::move(name)), startUptime_(Clock::shared().uptime()) {}

void PerformanceTrace::setAttribute(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    if (!stopped_) attributes_[key] = value;
}

void PerformanceTrace::incrementMetric(const std::string& name, std::int64_t by) {
    std::lock_guard lock(mutex_);
    // A new metric starts at 0, so increments of 1 and 4 give 5. Once stopped, the trace ignores
    // changes, and its fields still match what was handed over.
    if (!stopped_) metrics_[name] += by;
}

// The one way a trace reaches the finished list: a trace released without stop leaves only its
// name among the started ones.
void PerformanceTrace::stop() {
    FinishedTrace t;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        // Checked and set under one lock, so two threads stopping the same trace deliver it once.
        // A start at uptime 12.0 and a stop at 12.5 give a duration of 0.5.
        stopped_ = true;
        t = FinishedTrace{name_, Clock::shared().uptime() - startUptime_, attributes_, metrics_};
    }
    PerformanceMonitor::shared().finished(std::move(t));
}

bool PerformanceTrace::isStopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

PerformanceMonitor& PerformanceMonitor::shared() {
    // Kept for the whole process: screens torn down at exit still report to it.
    static PerformanceMonitor* monitor = new PerformanceMonitor;
    return *monitor;
}

void PerformanceMonitor::configure() {
    std::lock_guard lock(mutex_);
    configured_ = true;
}

bool PerformanceMonitor::isConfigured() const {
    std::lock_guard lock(mutex_);
    return configured_;
}

std::shared_ptr<PerformanceTrace> PerformanceMonitor::startTrace(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        // Callers must check for null before using the trace. The refused name is neither kept nor
        // logged.
        if (!configured_) return nullptr;
        started_.push_back(name);
    }
    AnalyticsLog::shared().record("performance", "traceStarted", {{"name", name}});
    // Made after the log call, so the time spent logging is not part of the measured duration.
    return std::make_shared<PerformanceTrace>(name);
}

void PerformanceMonitor::finished(FinishedTrace trace) {
    nlohmann::json attributes = AnalyticsLog::redact(nlohmann::json(trace.attributes));
    AnalyticsLog::shared().record("performance", "trace",
                                  {{"name", trace.name}, {"duration", trace.durationSeconds}, {"attributes", attributes},
                                   {"metrics", trace.metrics}});
    // Copies the redacted values back so that the kept trace agrees with the log entry. This
    // relies on redaction leaving a string under each key; get would throw for another type.
    for (auto& [k, v] : trace.attributes) v = attributes[k].get<std::string>();
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(trace));
}

std::vector<std::string> PerformanceMonitor::startedTraces() const {
    std::lock_guard lock(mutex_);
    return started_;
}

std::vector<FinishedTrace> PerformanceMonitor::finishedTraces() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void PerformanceMonitor::resetForTesting() {
    std::lock_guard lock(mutex_);
    // Traces need configure again after this. One started earlier can still be stopped and will
    // then appear in the finished list, because finished does not check the flag.
    configured_ = false;
    started_.clear();
    finished_.clear();
}

UserAction::UserAction(std::string name) : name_(std::move(name)) {}

void UserAction::reportEvent(const std::string& eventName) {
    {
        std::lock_guard lock(mutex_);
        if (left_) return;
        events_.push_back(eventName);
    }
    // name_ is read without the lock here and in the other methods; it is set in the constructor
    // and does not change afterwards.
    AnalyticsLog::shared().record("userActions", "event", {{"action", name_}, {"name", eventName}});
}

// Values and errors are only logged; reportedEvents() returns just the names given to reportEvent.
void UserAction::reportValue(const std::string& valueName, const std::string& value) {
    {
        std::lock_guard lock(mutex_);
        if (left_) return;
    }
    // The value is stored under its own name: "size" with "3" adds "name": "size" and "size": "3"
    // to the entry.
    AnalyticsLog::shared().record("userActions", "value", {{"action", name_}, {"name", valueName}, {valueName, value}});
}

void UserAction::reportError(const std::string& errorName, int code) {
    {
        std::lock_guard lock(mutex_);
        if (left_) return;
    }
    AnalyticsLog::shared().record("userActions", "error", {{"action", name_}, {"name", errorName}, {"code", code}});
}

std::shared_ptr<UserAction> UserAction::enterChildAction(const std::string& name) {
    auto child = std::make_shared<UserAction>(name);
    {
        std::lock_guard lock(mutex_);
        // Held weakly, so the parent does not keep a child alive: the caller owns it. A child
        // released early is skipped when the parent leaves, and no leave entry is written for it.
        children_.push_back(child);
    }
    AnalyticsLog::shared().record("userActions", "enter", {{"action", name}, {"parent", name_}});
    return child;
}

void UserAction::leaveAction() {
    std::vector<std::weak_ptr<UserAction>> children;
    {
        std::lock_guard lock(mutex_);
        if (left_) return;
        left_ = true;
        // The list is taken out under the lock and walked after it, so this action's mutex is not
        // held while the children lock theirs. left_ is already set, which makes a repeated call
        // return at once.
        children.swap(children_);
    }
    for (auto& weak : children) {
        // Children leave before the parent's own entry is written: for A holding B holding C, the
        // log shows C, B, A. A child that had already left returns early and is not logged twice.
        if (auto c = weak.lock()) c->leaveAction();
    }
    AnalyticsLog::shared().record("userActions", "leave", {{"action", name_}});
}

bool UserAction::isLeft() const {
    std::lock_guard lock(mutex_);
    return left_;
}

std::vector<std::string> UserAction::reportedEvents() const {
    std::lock_guard lock(mutex_);
    return events_;
}

UserActionMonitor& UserActionMonitor::shared() {
    // Kept for the whole process: screens torn down at exit still report to it.
    static UserActionMonitor* monitor = new UserActionMonitor;
    return *monitor;
}

std::shared_ptr<UserAction> UserActionMonitor::enterAction(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        // Holds the names of top-level actions in the order entered, including those since left.
        // Child actions are logged but not added here.
        entered_.push_back(name);
    }
    AnalyticsLog::shared().record("userActions", "enter", {{"action", name}});
    return std::make_shared<UserAction>(name);
}

void UserActionMonitor::identifyUser(const std::optional<std::string>& user) {
    AnalyticsLog::shared().record("userActions", "identifyUser", {{"user", user ? nlohmann::json(*user) : nlohmann::json(nullptr)}});
    std::lock_guard lock(mutex_);
    user_ = user;
}

std::optional<std::string> UserActionMonitor::identifiedUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

std::vector<std::string> UserActionMonitor::enteredActions() const {
    std::lock_guard lock(mutex_);
    return entered_;
}

void UserActionMonitor::resetForTesting() {
    std::lock_guard lock(mutex_);
    user_.reset();
    entered_.clear();
}

}  // namespace sdk::analytics
