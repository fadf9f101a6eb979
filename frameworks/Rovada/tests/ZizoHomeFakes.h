// ZizoHomeFakes.h — stand-ins of the branded home's services for tests: remote configuration,
// trackers and a scene container over a preference suite of its own.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sdk/foundation/UserDefaults.h>

#include <Rovada/ConsultantSettings.h>

#include "ZizoHome/ZizoDependencies.h"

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

class RecordingAnalytics final : public RovadaCore::AnalyticsTracker {
public:
    std::vector<RovadaCore::AnalyticEvent> events;
    std::vector<std::string> screens;
    void track(const RovadaCore::AnalyticScreenView& screenView) override { screens.push_back(screenView.name()); }
    void track(const RovadaCore::AnalyticEventConvertible& event) override { events.push_back(event.asAnalyticEvent()); }
};

class RecordingTask final : public RovadaCore::PerformanceTask {
public:
    std::vector<std::string> errors;
    int left = 0;
    void reportIntValue(std::int64_t, std::string_view) override {}
    void reportDoubleValue(double, std::string_view) override {}
    void reportStringValue(std::string_view, std::string_view) override {}
    void reportEvent(std::string_view) override {}
    void reportError(const sdk::Error&, std::string_view name) override { errors.emplace_back(name); }
    void incrementMetric(std::string_view, std::int64_t) override {}
    void leave() override { ++left; }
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

class RecordingTransactional final : public RovadaCore::TransactionalDataTrackerProtocol {
public:
    std::vector<std::string> actions;
    std::optional<RovadaCore::TransactionalDataError> failWith;
    void track(const RovadaCore::TransactionalDataEventConvertible& event, std::optional<RovadaCore::Brand>,
               Completion completion) override {
        auto dictionary = event.asTransactionalDataEvent()->asDictionary();
        actions.push_back(dictionary ? (*dictionary)["action"].get<std::string>() : "");
        if (completion) completion(failWith);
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

class FakeUser final : public Rovada::UserDataProvider {
public:
    std::int64_t userId() const override { return 1234; }
    Rovada::ShareableLink homeDigitalSpaceLink() const override { return {}; }
};

class FakeCycle final : public Rovada::CycleInterval {
public:
    std::int64_t number = 202405;
    std::optional<sdk::Date> start, end;
    std::int64_t cycle() const override { return number; }
    std::optional<sdk::Date> cycleStartDate() const override { return start; }
    std::optional<sdk::Date> cycleEndDate() const override { return end; }
};

class FakeDependencies final : public Rovada::zizo::ZizoDependencies {
public:
    explicit FakeDependencies(const std::string& suite)
        : remote(std::make_shared<FakeRemoteConfig>()),
          toggles(std::make_shared<RovadaCore::ToggleSettings>(remote)),
          defaults(sdk::UserDefaults::suite(suite)),
          cache(std::make_shared<RovadaCore::CacheStorage>(defaults)),
          keyPath(std::make_shared<RovadaCore::UserDefaultsKeyValueStorage>(defaults)) {}

    std::shared_ptr<FakeRemoteConfig> remote;
    std::shared_ptr<RovadaCore::ToggleSettings> toggles;
    std::shared_ptr<sdk::UserDefaults> defaults;
    std::shared_ptr<RovadaCore::CacheStorage> cache;
    std::shared_ptr<RovadaCore::UserDefaultsKeyValueStorage> keyPath;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<RecordingPerformance> performance;
    std::shared_ptr<RecordingTransactional> transactional;
    std::string hostBrand = "zodod";
    std::string user = "1234";
    std::shared_ptr<FakeCycle> cycle = std::make_shared<FakeCycle>();
    std::vector<Rovada::MyDisclosureText> texts;

    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker() const override { return analytics; }
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker() const override { return performance; }
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker() const override {
        return transactional;
    }
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings() const override { return toggles; }
    std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage() const override { return cache; }
    std::shared_ptr<RovadaCore::KeyValueStorage> keyPathStorage() const override { return keyPath; }
    std::shared_ptr<RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider() const override { return nullptr; }
    std::string brandProvider() const override { return hostBrand; }
    std::string userId() const override { return user; }
    Rovada::RovadaEnvironment environment() const override { return Rovada::RovadaEnvironment::mock; }
    std::shared_ptr<Rovada::CycleInterval> cycleInterval() const override { return cycle; }
    void overrideTexts(const std::vector<Rovada::MyDisclosureText>& t) override { texts = t; }

    // The framework's settings interactor over this cache and these toggles.
    std::shared_ptr<Rovada::SettingsInteractor> settingsInteractor() {
        return std::make_shared<Rovada::SettingsInteractor>(cache, settingsWorker, toggles, std::make_shared<FakeUser>());
    }
    std::shared_ptr<UnreachableSettingsWorker> settingsWorker = std::make_shared<UnreachableSettingsWorker>();
};

}  // namespace zizotest
