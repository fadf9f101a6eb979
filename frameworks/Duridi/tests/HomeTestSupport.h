// HomeTestSupport.h — recorders of what the homes report (analytics, performance tasks) and
// remote values to steer them.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/ToggleSettings.h>

namespace DuridiTest {

// Stands in for the analytics, performance and remote configuration services, so that tests can
// read what a home reported and choose the values it is given. The two recorders append in the
// order of the calls and leave their lists open to the test. Performance traces can end on another
// thread, so they are guarded, while screens, events and remote values are plain containers
// without a lock.
class RecordingAnalytics final : public RovadaCore::AnalyticsTracker {
public:
    std::vector<std::string> screens;
    std::vector<RovadaCore::AnalyticEvent> events;
    void track(const RovadaCore::AnalyticScreenView& view) override { screens.push_back(view.name()); }
    void track(const RovadaCore::AnalyticEventConvertible& event) override { events.push_back(event.asAnalyticEvent()); }
};

// Hands out a new Task for each trace started and keeps a shared pointer to it, so a test can
// still inspect the trace after the screen has gone.
class RecordingPerformance final : public RovadaCore::PerformanceTracker {
public:
    // A trace may be ended on the queue of the request it measures while the test reads it on the
    // main thread: its state is atomic or under its lock.
    struct Task final : RovadaCore::PerformanceTask {
        std::string name;  // set before the trace is handed out
        std::atomic<bool> left{false};
        std::atomic<int> leaves{0};
        void reportIntValue(std::int64_t, std::string_view) override {}
        void reportDoubleValue(double, std::string_view) override {}
        void reportStringValue(std::string_view, std::string_view) override {}
        void reportEvent(std::string_view) override {}
        // Keeps the name given with the error and drops the error itself.
        void reportError(const sdk::Error&, std::string_view n) override {
            std::lock_guard lock(mutex_);
            errors_.emplace_back(n);
        }
        void incrementMetric(std::string_view, std::int64_t) override {}
        // left is set before the count goes up, so a reader on another thread may see left as true
        // and leaves still at 0. A trace ended twice shows as leaves being 2.
        void leave() override {
            left = true;
            ++leaves;
        }
        std::vector<std::string> errors() const {
            std::lock_guard lock(mutex_);
            return errors_;
        }

    private:
        mutable std::mutex mutex_;
        std::vector<std::string> errors_;
    };
    std::mutex mutex;
    std::vector<std::shared_ptr<Task>> tasks;
    // The name is written before the task is listed or returned, and under the lock, so names()
    // never meets a half-made task.
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id) override {
        std::lock_guard lock(mutex);
        auto task = std::make_shared<Task>();
        task->name = id.taskIdentifier();
        tasks.push_back(task);
        return task;
    }
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id,
                                                           const std::shared_ptr<RovadaCore::PerformanceTask>&) override {
        // The parent is ignored. No lock is taken here, because the call takes it itself and
        // std::mutex cannot be locked twice by one thread.
        return startTask(id);
    }
    // True also when no trace was started, so waiting on it ends at once in that case.
    bool allLeft() {
        std::lock_guard lock(mutex);
        for (auto& t : tasks) {
            if (!t->left) return false;
        }
        return true;
    }
    // Lists traces in the order they were started, whether they have ended or not.
    std::vector<std::string> names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (auto& t : tasks) out.push_back(t->name);
        return out;
    }
};

// Answers from two maps the test fills directly; a missing key gives an empty optional, not an
// empty text or false.
class RemoteValues final : public RovadaCore::RovadaRemoteConfig {
public:
    std::map<std::string, std::string> values;
    std::map<std::string, bool> toggles;
    std::optional<std::string> getValue(std::string_view key) const override {
        auto it = values.find(std::string(key));
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<bool> getToogle(std::string_view key) const override {
        auto it = toggles.find(std::string(key));
        return it == toggles.end() ? std::nullopt : std::optional(it->second);
    }
    void fetch(std::function<void()> completion) override {
        // Completes before fetch returns, and an empty completion is skipped.
        if (completion) completion();
    }
};

}  // namespace DuridiTest
