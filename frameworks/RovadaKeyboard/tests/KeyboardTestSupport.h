// KeyboardTestSupport.h — the local back end with the keyboard routes, the settings that point
// the keyboard at it, and a fake consultant.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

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
        httplib::Client client("127.0.0.1", server_->port());
        auto res = client.Get("/keyboard-extension-bff/test/received");
        if (!res || res->status != 200) return nlohmann::json::array();
        return nlohmann::json::parse(res->body)["received"];
    }
    void answer(const nlohmann::json& answers) const {
        httplib::Client client("127.0.0.1", server_->port());
        auto res = client.Put("/keyboard-extension-bff/test/answers", answers.dump(), "application/json");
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

// Empties the keyboard's store before and after a test.
struct ScopedKeyboardStore {
    ScopedKeyboardStore() { RovadaKeyboard::reset(); }
    ~ScopedKeyboardStore() { RovadaKeyboard::reset(); }
};

}  // namespace RovadaKeyboard::test
