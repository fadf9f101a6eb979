// ZizoHomeFakes.h — what the tests of the branded home and the post editor share: a remote
// configuration, recording host trackers and the framework-wide state the scenes' container reads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sdk/foundation/UserDefaults.h>

#include <Rovada/ConsultantSettings.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/RovadaAnalytics.h>

#include "SetupTestSupport.h"

namespace zizotest {

class FakeRemoteConfig final : public RovadaCore::RovadaRemoteConfig {
public:
    std::map<std::string, std::string> values;
    std::atomic<int> fetches{0};
    std::optional<std::string> getValue(std::string_view key) const override {
        std::lock_guard lock(mutex_);
        auto it = values.find(std::string(key));
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    std::optional<bool> getToogle(std::string_view key) const override {
        auto v = getValue(key);
        if (!v) return std::nullopt;
        return *v == "true";
    }
    void fetch(std::function<void()> completion) override {
        ++fetches;
        if (completion) completion();
    }
    void set(const std::string& key, const std::string& value) {
        std::lock_guard lock(mutex_);
        values[key] = value;
    }
    // "md_toggles" with the switches on for one brand entry.
    void setBrandToggles(const std::string& brandKey, const std::vector<std::string>& keys) {
        nlohmann::json entry = nlohmann::json::object();
        for (const auto& k : keys) entry[k] = "true";
        set("md_toggles", nlohmann::json{{brandKey, entry}}.dump());
    }

private:
    mutable std::mutex mutex_;
};

// The host's tracker: every record the framework hands it, back in the framework's own form.
class RecordingAnalytics final : public Rovada::RovadaAnalyticsTracker {
public:
    std::vector<RovadaCore::AnalyticEvent> events;
    std::vector<std::string> screens;
    void track(const Rovada::RovadaAnalyticScreenView& screenView) override { screens.push_back(screenView.name()); }
    void track(const Rovada::RovadaAnalyticEvent& event) override {
        auto converted = event.getAnalyticEvent();
        if (converted.parameters && event.parameters()) converted.parameters->status = event.parameters()->status();
        events.push_back(std::move(converted));
    }
};

// A trace; user actions may end theirs on another queue, so it keeps its records under a lock.
class RecordingTask final : public RovadaCore::PerformanceTask {
public:
    bool reported(const std::string& name) const {
        std::lock_guard lock(mutex_);
        return std::find(errors_.begin(), errors_.end(), name) != errors_.end();
    }
    // How many times the trace was ended.
    int left() const {
        std::lock_guard lock(mutex_);
        return left_;
    }
    void reportIntValue(std::int64_t, std::string_view) override {}
    void reportDoubleValue(double, std::string_view) override {}
    void reportStringValue(std::string_view, std::string_view) override {}
    void reportEvent(std::string_view) override {}
    void reportError(const sdk::Error&, std::string_view name) override {
        std::lock_guard lock(mutex_);
        errors_.emplace_back(name);
    }
    void incrementMetric(std::string_view, std::int64_t) override {}
    void leave() override {
        std::lock_guard lock(mutex_);
        ++left_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
    int left_ = 0;
};

class RecordingPerformance final : public RovadaCore::PerformanceTracker {
public:
    std::vector<std::string> started;
    std::vector<std::shared_ptr<RecordingTask>> tasks;
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id) override {
        started.push_back(id.taskIdentifier());
        tasks.push_back(std::make_shared<RecordingTask>());
        return tasks.back();
    }
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible& id,
                                                           const std::shared_ptr<RovadaCore::PerformanceTask>&) override {
        return startTask(id);
    }
};

// The settings gateway unreachable: the consultant's settings stay what the cache holds.
class UnreachableSettingsWorker final : public Rovada::SettingsWorkerProtocol {
public:
    std::atomic<int> requests{0};
    void fetchSettings(std::int64_t, Completion completion) override {
        ++requests;
        if (completion) completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet())));
    }
};

// The framework-wide state the branded home and the post editor read through the framework's
// container, set for one test: a mock environment, the host's brand "zodod", consultant 1234 in
// cycle 202405, remote toggles of the test's own, the standard preferences (emptied) as cache and
// flag store, and the host's analytics and performance trackers recording. Every value goes back
// to its initial one when the state is dropped.
class ZizoState {
public:
    ZizoState()
        : remote(std::make_shared<FakeRemoteConfig>()),
          toggles(std::make_shared<RovadaCore::ToggleSettings>(remote)) {
        RovadaTest::resetState();
        defaults = RovadaCore::standardUserDefaults();
        cache = std::make_shared<RovadaCore::CacheStorage>(defaults);
        keyPath = std::make_shared<RovadaCore::UserDefaultsKeyValueStorage>(defaults);
        Rovada::RovadaServices::environment = Rovada::RovadaEnvironment::mock;
        Rovada::RovadaSettings::shared().environment = Rovada::RovadaEnvironment::mock;
        Rovada::RovadaServices::brand = "zodod";
        Rovada::RovadaServices::setUserID("1234");
        Rovada::RovadaServices::cycle = 202405;
        Rovada::RovadaSettings::shared().togglesSettings = toggles;
        Rovada::RovadaServices::analyticsTracker = analytics;
        Rovada::RovadaSettings::shared().performanceTracker = performance;
    }
    ~ZizoState() {
        unsetenv("ZV_INFO_ROVADA_RECEIVER_ORIGIN_MOCK");
        RovadaTest::resetState();
    }
    ZizoState(const ZizoState&) = delete;
    ZizoState& operator=(const ZizoState&) = delete;

    // A container of the scenes, reading the state as it is now.
    std::shared_ptr<Rovada::DependencyContainer> container() const { return std::make_shared<Rovada::DependencyContainer>(); }

    // No host tracker from now on: containers made later send no events.
    void dropAnalytics() {
        analytics.reset();
        Rovada::RovadaServices::analyticsTracker.reset();
    }

    // User actions go to the local back end's receiver (call before the scene's container is made).
    void receiveUserActions() {
        if (!backend) backend = std::make_unique<RovadaTest::Backend>();
        setenv("ZV_INFO_ROVADA_RECEIVER_ORIGIN_MOCK", backend->url().c_str(), 1);
        remote->set("md_transactional_data", "true");
    }
    // The next posts the receiver takes fail with a server error.
    void failNextUserActions(int count) const {
        nlohmann::json statuses = nlohmann::json::array();
        for (int i = 0; i < count; ++i) statuses.push_back(503);
        auto client = backend->control();
        client.Put("/data-transactional-receiver/test/answers", nlohmann::json{{"statuses", statuses}}.dump(),
                   "application/json");
    }
    // The actions the receiver took, once it has taken at least `atLeast`.
    std::vector<std::string> userActions(std::size_t atLeast = 0) const {
        std::vector<std::string> actions;
        auto read = [&] {
            actions.clear();
            for (const auto& post : backend->received("/data-transactional-receiver/test/received")) {
                auto body = nlohmann::json::parse(post.value("body", ""), nullptr, false);
                actions.push_back(body.is_object() ? body.value("action", "") : "");
            }
            return actions.size() >= atLeast;
        };
        sdk::test::runMainQueueUntil(read);
        return actions;
    }

    // The framework's settings interactor over this cache and these toggles.
    std::shared_ptr<Rovada::SettingsInteractor> settingsInteractor() {
        return std::make_shared<Rovada::SettingsInteractor>(cache, settingsWorker, toggles,
                                                            std::make_shared<Rovada::UserDataProviding>());
    }

    std::shared_ptr<FakeRemoteConfig> remote;
    std::shared_ptr<RovadaCore::ToggleSettings> toggles;
    std::shared_ptr<sdk::UserDefaults> defaults;
    std::shared_ptr<RovadaCore::CacheStorage> cache;
    std::shared_ptr<RovadaCore::UserDefaultsKeyValueStorage> keyPath;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingPerformance> performance = std::make_shared<RecordingPerformance>();
    std::shared_ptr<UnreachableSettingsWorker> settingsWorker = std::make_shared<UnreachableSettingsWorker>();
    std::unique_ptr<RovadaTest::Backend> backend;
};

}  // namespace zizotest
