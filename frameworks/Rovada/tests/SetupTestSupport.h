// SetupTestSupport.h — what the framework's tests share: state reset, a recording host tracker,
// a remote configuration of fixed values and a started local back end.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include <RovadaCore/ToggleSettings.h>

#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/TextManager.h>

#include "LocalBackend.h"

namespace RovadaTest {

// These objects are shared by the whole process, so whatever one test leaves in the services,
// settings, text overrides or standard defaults would otherwise show up in the next.
inline void resetState() {
    Rovada::RovadaServices::reset();
    Rovada::RovadaSettings::shared().reset();
    Rovada::RovadaTextManager::shared()->override({});
    sdk::UserDefaults::resetStandardForTesting();
}

// Resets on both sides: before, because an earlier test may have used no fixture, and after, so
// that nothing is left behind. A derived fixture with its own SetUp or TearDown has to call these
// too.
class ResetTest : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

class RecordingHostTracker final : public Rovada::RovadaAnalyticsTracker {
public:
    void track(const Rovada::RovadaAnalyticScreenView& screenView) override { screens.push_back(screenView); }
    void track(const Rovada::RovadaAnalyticEvent& event) override { events.push_back(event); }
    std::vector<Rovada::RovadaAnalyticScreenView> screens;
    std::vector<Rovada::RovadaAnalyticEvent> events;
};

class FixedRemoteConfig final : public RovadaCore::RovadaRemoteConfig {
public:
    explicit FixedRemoteConfig(std::map<std::string, std::string> values = {}) : values(std::move(values)) {}
    std::optional<std::string> getValue(std::string_view key) const override {
        // The map is keyed by std::string with the default ordering, so the view must become a
        // string before the lookup.
        auto found = values.find(std::string(key));
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    // Only the exact words count: "true" and "false" give a value, while "TRUE", "1" or a missing
    // key give nullopt.
    std::optional<bool> getToogle(std::string_view key) const override {
        auto value = getValue(key);
        if (!value) return std::nullopt;
        if (*value == "true") return true;
        if (*value == "false") return false;
        return std::nullopt;
    }
    // Completes before returning and leaves the values as they are; an empty completion is skipped
    // but the fetch is still counted.
    void fetch(std::function<void()> completion) override {
        ++fetches;
        if (completion) completion();
    }
    std::map<std::string, std::string> values;
    int fetches = 0;
};

inline std::shared_ptr<RovadaCore::ToggleSettings> toggles(std::map<std::string, std::string> values) {
    return std::make_shared<RovadaCore::ToggleSettings>(std::make_shared<FixedRemoteConfig>(std::move(values)));
}

// The local back end, started on an ephemeral loopback port.
class Backend {
public:
    Backend() : server_(LocalBackend::LocalBackendConfig::defaults()) {
        std::string error;
        started_ = server_.start(error);
        // A failed start is recorded without ending the test, so the test body still runs
        // afterwards.
        EXPECT_TRUE(started_) << error;
    }
    ~Backend() { server_.stop(); }
    int port() const { return server_.port(); }
    std::string url() const { return server_.baseURL(); }
    // With the test secret: what the test reads the recorders and queues answers with.
    httplib::Client control() const { return server_.testClient(); }
    // Queues answers of the conversion gateway: each a status and a body.
    void queueConversion(const std::vector<std::pair<int, std::string>>& answers) const {
        nlohmann::json list = nlohmann::json::array();
        // The pair {503, "x"} becomes {"status":503,"body":"x"}. The body travels as a string, so
        // a JSON body has to be serialized by the caller.
        for (const auto& [status, body] : answers) list.push_back({{"status", status}, {"body", body}});
        auto client = control();
        client.Put("/consultants-conversion-backend/test/answers", nlohmann::json{{"answers", list}}.dump(),
                   "application/json");
    }
    nlohmann::json received(const std::string& path) const {
        auto client = control();
        auto reply = client.Get(path);
        // Without a reply the result is an empty array, which a size check reads as nothing
        // received.
        if (!reply) return nlohmann::json::array();
        return nlohmann::json::parse(reply->body, nullptr, false)["received"];
    }

private:
    LocalBackend::Server server_;
    bool started_ = false;
};

}  // namespace RovadaTest
