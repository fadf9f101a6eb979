// DuridiTestSupport.h — the local back end for the magazine tests, its controls, and
// configurations to put into the settings.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <Duridi/DuridiConfiguration.h>

#include "LocalBackend.h"

namespace DuridiTest {

using nlohmann::json;

// Runs a local server for the length of a test and steers the library to it through environment
// variables. Tests then queue answers or demand an Authorization through the server's test paths,
// and read back what the gateway or receiver got. The variables belong to the whole process, so
// only one Backend should live at a time. The fixture at the end does the same kind of isolation
// for the settings singleton.
class Backend {
public:
    Backend() {
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // Not an ASSERT, which returns from the function and cannot be used in a constructor;
        // after a failed start the test is marked failed but goes on.
        EXPECT_TRUE(server_->start(error)) << error;
        // Every environment's gateway and receiver point at this server while the test runs.
        for (const char* env : {"DEV", "HML", "PRD"}) {
            ::setenv((std::string("ZV_INFO_DURIDI_GATEWAY_ORIGIN_") + env).c_str(), server_->baseURL().c_str(), 1);
            ::setenv((std::string("ZV_INFO_DURIDI_RECEIVER_ORIGIN_") + env).c_str(), server_->baseURL().c_str(), 1);
        }
    }
    // The variables are removed before server_ is destroyed, since members go after this body.
    // They are unset, not put back to earlier values.
    ~Backend() {
        for (const char* env : {"DEV", "HML", "PRD"}) {
            ::unsetenv((std::string("ZV_INFO_DURIDI_GATEWAY_ORIGIN_") + env).c_str());
            ::unsetenv((std::string("ZV_INFO_DURIDI_RECEIVER_ORIGIN_") + env).c_str());
        }
    }

    std::string baseURL() const { return server_->baseURL(); }

    json gatewayReceived() const { return get("/consultants-conversion-backend/test/received"); }
    void queueGatewayAnswers(const json& answers) const {
        auto res = server_->testClient().Put("/consultants-conversion-backend/test/answers", json{{"answers", answers}}.dump(),
                                             "application/json");
        // The result is tested before its status, because it holds no response when the connection
        // itself failed.
        EXPECT_TRUE(res && res->status == 200);
    }
    json receiverReceived() const { return get("/data-transactional-receiver/test/received"); }
    // The gateway, or the receiver, answers 401 to a request without exactly this Authorization.
    void requireGatewayAuthorization(const std::string& authorization) const {
        put("/consultants-conversion-backend/test/answers", json{{"requiredAuthorization", authorization}});
    }
    void requireReceiverAuthorization(const std::string& authorization) const {
        put("/data-transactional-receiver/test/answers", json{{"requiredAuthorization", authorization}});
    }

private:
    void put(const std::string& path, const json& body) const {
        auto res = server_->testClient().Put(path, body.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
    }
    // Any failure gives an empty array and does not fail the test, so this can be polled until the
    // expected count is reached.
    json get(const std::string& path) const {
        auto res = server_->testClient().Get(path);
        if (!res || res->status != 200) return json::array();
        // The last argument turns exceptions off: a body that is not JSON comes back as a
        // discarded value, which the next line turns into an empty array.
        auto parsed = json::parse(res->body, nullptr, false);
        return parsed.is_discarded() ? json::array() : parsed["received"];
    }
    std::unique_ptr<LocalBackend::Server> server_;
};

inline Duridi::DuridiConfiguration configuration(
    RovadaCore::Language language = RovadaCore::Language::brazil, RovadaCore::Brand brand = RovadaCore::Brand::zodod,
    Duridi::DuridiEnvironment environment = Duridi::DuridiEnvironment::development, std::int64_t userId = 12345,
    std::optional<std::string> shopId = std::nullopt, std::int64_t cycle = 5) {
    // What the parameters do not cover is passed empty; a test that needs more sets the field on
    // the returned value.
    return Duridi::DuridiConfiguration(language, brand, environment, nullptr, userId, std::move(shopId), cycle,
                                       std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// Starts each test with the settings as a new process has them.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Duridi::DuridiSettings::shared().resetForTesting(); }
    // Resetting afterwards as well keeps a test's settings from leaking into tests that do not use
    // this fixture.
    void TearDown() override { Duridi::DuridiSettings::shared().resetForTesting(); }
    // Replaces the configuration alone and leaves the trackers, storage and toggles as they are,
    // unlike DuridiSettings::setup.
    void configure(Duridi::DuridiConfiguration value) {
        Duridi::DuridiSettings::shared().configuration = std::move(value);
    }
};

}  // namespace DuridiTest
