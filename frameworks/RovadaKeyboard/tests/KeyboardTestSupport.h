// KeyboardTestSupport.h — the local back end with the keyboard routes, the settings that point
// the keyboard at it, and a fake consultant.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <RovadaCore/TransactionalDataTracker.h>

#include <RovadaKeyboard/DependencyContainer.h>
#include <RovadaKeyboard/RovadaKeyboard.h>

#include "LocalBackend.h"

namespace RovadaKeyboard::test {

inline constexpr const char* kDevToken = "dev-keyboard-token";
inline constexpr const char* kPrdToken = "prd-keyboard-token";

class KeyboardBackEnd {
public:
    KeyboardBackEnd() {
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        EXPECT_TRUE(server_->start(error)) << error;
        setenv("ZV_INFO_KEYBOARD_BFF_HOST_DEV", server_->baseURL().c_str(), 1);
        setenv("ZV_INFO_KEYBOARD_BFF_HOST_PRD", (server_->baseURL() + "/").c_str(), 1);
        setenv("ZV_INFO_KEYBOARD_BFF_TOKEN_DEV", kDevToken, 1);
        setenv("ZV_INFO_KEYBOARD_BFF_TOKEN_PRD", kPrdToken, 1);
    }
    ~KeyboardBackEnd() {
        for (const char* name : {"ZV_INFO_KEYBOARD_BFF_HOST_DEV", "ZV_INFO_KEYBOARD_BFF_HOST_PRD",
                                 "ZV_INFO_KEYBOARD_BFF_TOKEN_DEV", "ZV_INFO_KEYBOARD_BFF_TOKEN_PRD"})
            unsetenv(name);
    }
    std::string baseURL() const { return server_->baseURL(); }
    int port() const { return server_->port(); }

    nlohmann::json received() const {
        auto res = server_->testClient().Get("/keyboard-extension-bff/test/received");
        if (!res || res->status != 200) return nlohmann::json::array();
        return nlohmann::json::parse(res->body)["received"];
    }
    void answer(const nlohmann::json& answers) const {
        auto res = server_->testClient().Put("/keyboard-extension-bff/test/answers", answers.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
    }

private:
    std::unique_ptr<LocalBackend::Server> server_;
};

class FakeConsultant final : public UserDataProvider {
public:
    FakeConsultant(std::optional<long long> code, std::optional<RovadaCore::Language> country)
        : code_(code), country_(country) {}
    std::optional<long long> consultantCode() const override { return code_; }
    std::optional<RovadaCore::Language> country() const override { return country_; }

private:
    std::optional<long long> code_;
    std::optional<RovadaCore::Language> country_;
};

// Every analytics event the keyboard tracked.
class RecordingAnalytics final : public RovadaCore::AnalyticsTracker {
public:
    std::vector<RovadaCore::AnalyticEvent> events;
    std::vector<std::string> screens;
    void track(const RovadaCore::AnalyticScreenView& screenView) override { screens.push_back(screenView.name()); }
    void track(const RovadaCore::AnalyticEventConvertible& event) override { events.push_back(event.asAnalyticEvent()); }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.label);
        return out;
    }
};

// Every user action the keyboard sent, as the dictionaries posted.
class RecordingUserActions final : public RovadaCore::TransactionalDataTrackerProtocol {
public:
    std::vector<nlohmann::json> events;
    void track(const RovadaCore::TransactionalDataEventConvertible& event, std::optional<RovadaCore::Brand> brand,
               Completion completion) override {
        auto dictionary = event.asTransactionalDataEvent()->asDictionary();
        events.push_back(dictionary ? nlohmann::json(*dictionary) : nlohmann::json());
        EXPECT_FALSE(brand.has_value());
        if (completion) completion(std::nullopt);
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.value("action", ""));
        return out;
    }
};

// The extension's controller as the framework sees it.
class FakeTraits final : public KeyboardTraitCollection {
public:
    bool fullAccess = true, inputModeSwitchKey = true, openParentApp_ = true;
    int inputLists = 0, parentApps = 0, settings = 0;
    bool hasFullAccess() const override { return fullAccess; }
    bool needsInputModeSwitchKey() const override { return inputModeSwitchKey; }
    bool canOpenParentApp() const override { return openParentApp_; }
    void handleInputListFrom(const std::shared_ptr<sdk::View>& view, sdk::ControlEvent event) override {
        ++inputLists;
        inputListEvents.emplace_back(view, event);
    }
    std::vector<std::pair<std::shared_ptr<sdk::View>, sdk::ControlEvent>> inputListEvents;
    void openParentApp() override { ++parentApps; }
    void openSettingsApp() override { ++settings; }
};

// Empties the keyboard's store before and after a test; scenes' user actions go to `userActions`.
struct ScopedKeyboardStore {
    std::shared_ptr<RecordingUserActions> userActions = std::make_shared<RecordingUserActions>();
    ScopedKeyboardStore() {
        RovadaKeyboard::reset();
        auto actions = userActions;
        DependencyContainer::setTransactionalDataTrackerFactory([actions] { return actions; });
    }
    ~ScopedKeyboardStore() {
        RovadaKeyboard::reset();
        DependencyContainer::resetTransactionalDataTrackerFactory();
    }
};

}  // namespace RovadaKeyboard::test
