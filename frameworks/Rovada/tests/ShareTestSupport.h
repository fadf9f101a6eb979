// ShareTestSupport.h — recorders of the analytics, user-action and performance trackers that the
// sharing and media tests read, and a view controller that provides a share anchor.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/ToggleSettings.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <Rovada/ShareTypes.h>

#include <sdk/ui/ViewController.h>

namespace sharetest {

// Views and events go into separate vectors in call order, so their relative order is not kept.
// There is no lock here, so calls must not overlap.
class RecordingAnalytics final : public RovadaCore::AnalyticsTracker {
public:
    void track(const RovadaCore::AnalyticScreenView& screenView) override { screenViews.push_back(screenView); }
    // The event is converted during the call and its result stored, because the argument may be a
    // temporary.
    void track(const RovadaCore::AnalyticEventConvertible& event) override { events.push_back(event.asAnalyticEvent()); }
    std::vector<RovadaCore::AnalyticScreenView> screenViews;
    std::vector<RovadaCore::AnalyticEvent> events;
};

struct TrackedEvent {
    RovadaCore::JSONDictionary dictionary;
    std::optional<RovadaCore::Brand> brand;
    // A missing key reads as an empty string, but a present value must hold a string, since its
    // type is not checked here as it is in itemId.
    std::string action() const {
        auto it = dictionary.find("action");
        return it == dictionary.end() ? std::string() : it->second.get<std::string>();
    }
    // Gives nullopt both for a missing key and for a value that is not a string, so a test can
    // tell "no id" from an empty id.
    std::optional<std::string> itemId() const {
        auto it = dictionary.find("itemId");
        if (it == dictionary.end() || !it->second.is_string()) return std::nullopt;
        return it->second.get<std::string>();
    }
};

// Completes inside track itself, so a test can assert on the outcome as soon as the sending call
// returns, without running a queue.
class RecordingTransactional final : public RovadaCore::TransactionalDataTrackerProtocol {
public:
    void track(const RovadaCore::TransactionalDataEventConvertible& event, std::optional<RovadaCore::Brand> brand,
               Completion completion) override {
        // The lock is still held when completion runs below. A completion must not track on this
        // recorder again, because std::mutex is not recursive.
        std::lock_guard lock(mutex);
        TrackedEvent tracked;
        // An event that yields no record, or a record without a dictionary, is still stored, with
        // an empty dictionary. The count grows and action() gives "".
        if (auto record = event.asTransactionalDataEvent()) tracked.dictionary = record->asDictionary().value_or(RovadaCore::JSONDictionary{});
        tracked.brand = brand;
        events.push_back(tracked);
        if (failWith) completion(RovadaCore::TransactionalDataError(*failWith));
        else completion(std::nullopt);
    }
    std::mutex mutex;
    std::vector<TrackedEvent> events;
    // Stays in force until a test clears it, so each later track fails too. The event is stored
    // before the failure is reported.
    std::optional<RovadaCore::HttpAdapterError> failWith;
};

// Keeps what the tests assert on and ignores the other reports. leaves is a counter rather than a
// flag, so leaving twice would show as 2.
class RecordingTask final : public RovadaCore::PerformanceTask {
public:
    void reportIntValue(std::int64_t, std::string_view) override {}
    void reportDoubleValue(double, std::string_view) override {}
    void reportStringValue(std::string_view, std::string_view) override {}
    void reportEvent(std::string_view) override {}
    void reportError(const sdk::Error&, std::string_view name) override { errors.emplace_back(name); }
    void incrementMetric(std::string_view, std::int64_t) override {}
    void leave() override { ++leaves; }
    std::string name;
    std::vector<std::string> errors;
    int leaves = 0;
};

// The task handed out is the same object that tasks keeps, so errors and leaves reported later are
// visible to the test.
class RecordingPerformance final : public RovadaCore::PerformanceTracker {
public:
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id) override {
        auto task = std::make_shared<RecordingTask>();
        task->name = id.taskIdentifier();
        tasks.push_back(task);
        return task;
    }
    // The second task is dropped: such a task lands in the same list as any other.
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id,
                                                           const std::shared_ptr<RovadaCore::PerformanceTask>&) override {
        return startTask(id);
    }
    std::vector<std::shared_ptr<RecordingTask>> tasks;
};

// Flags and texts live in separate maps, so one key can hold both, and a key set just as text
// reads as false through boolean().
class MemoryStorage final : public RovadaCore::KeyValueStorage {
public:
    bool boolean(std::string_view key) const override {
        auto it = flags.find(std::string(key));
        return it != flags.end() && it->second;
    }
    std::optional<std::string> string(std::string_view key) const override {
        auto it = texts.find(std::string(key));
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    using RovadaCore::KeyValueStorage::set;
    // These two overrides would hide the base class's other set overloads; the using-declaration
    // above keeps them callable.
    void set(bool value, std::string_view key) override { flags[std::string(key)] = value; }
    // Between these two overloads a bare string literal as value picks bool, because pointer to
    // bool is a standard conversion. Pass a std::string or string_view for text.
    void set(std::string_view value, std::string_view key) override { texts[std::string(key)] = std::string(value); }
    std::map<std::string, bool> flags;
    std::map<std::string, std::string> texts;
};

// Answers off or empty to everything except the customLink flag, which follows the field and can
// be switched during a test.
class FixedToggles final : public RovadaCore::ToggleSettingsProtocol {
public:
    bool isEnable(RovadaCore::FeatureToggle::Flag flag) const override {
        return flag == RovadaCore::FeatureToggle::Flag::customLink ? customLink : false;
    }
    bool isEnable(const RovadaCore::RovadaCoreToggles&) const override { return false; }
    std::string remoteValue(RovadaCore::FeatureToggle::RemoteValue) const override { return {}; }
    std::string remoteValue(const RovadaCore::RovadaCoreToggles&) const override { return {}; }
    bool isEnable(RovadaCore::FeatureToggle::Brand::Flag, std::string_view) const override { return false; }
    bool isEnable(const RovadaCore::RovadaCoreToggles&, RovadaCore::Brand) const override { return false; }
    // Completes at once. The check is needed because calling an empty std::function throws.
    void fetch(std::function<void()> completion) override {
        if (completion) completion();
    }
    bool customLink = false;
};

// The anchor is a value-initialised rectangle, so it needs no laid-out view.
class AnchorScreen final : public sdk::ViewController, public Rovada::ShareViewSourceProvider {
public:
    Rovada::ShareViewSource shareViewSource() const override { return {Rovada::ShareViewSource::Rect{{}}}; }
};

}  // namespace sharetest
