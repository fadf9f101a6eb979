// LoginMetrivoManagerTest.cpp — the user properties of the stored consultant, in order and read
// at the call, the screen view with the session's country, and events with their parameters.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "AuthTestSupport.h"
#include "platform/authentication/login/LoginMetrivoManager.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov::test::login_metrivo_manager_test {
namespace {

class RecordingTracker final : public Metrivo::MetrivoTrackerProtocol {
public:
    void track(const std::string& eventName, const Metrivo::MetrivoParams& params) override {
        std::map<std::string, std::string> texts;
        for (const auto& [k, v] : params) texts[k] = std::any_cast<std::string>(v);
        events.emplace_back(eventName, texts);
    }
    void setUserProperties(const std::string& with, const std::optional<std::string>& value) override {
        properties.emplace_back(with, value);
    }
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    std::vector<std::pair<std::string, std::optional<std::string>>> properties;
};

class LoginMetrivoManagerTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        service = ZVService::make();
        manager = std::make_shared<LoginMetrivoManager>(tracker, service);
        storeCountry("CHILE");
    }
    static void storeUser(const std::string& json) { sdk::UserDefaults::standard().set(sdk::PropertyValue(json), "ZVUserKey"); }

    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<ZVService> service;
    std::shared_ptr<LoginMetrivoManager> manager;
};

using Properties = std::vector<std::pair<std::string, std::optional<std::string>>>;

TEST_F(LoginMetrivoManagerTest, TheTenPropertiesOfTheStoredConsultantInOrder) {
    storeUser(R"({"code": 1001, "userProfileString": "LNN",
                  "currentCycle": {"dolmCycle": {"number": 202412}},
                  "structures": [{"code": 12, "name": "Sector Norte", "parent": {"code": 3, "name": "Gerencia Sur"}},
                                 {"code": 34, "name": "Otro"}]})");
    service->userLevel = "gold";
    manager->setUserProperties();
    EXPECT_EQ(tracker->properties, (Properties{{"salesManagement", "Gerencia Sur"}, {"directSalesId", "1001"},
                                               {"country", "CL"}, {"region", std::nullopt}, {"cycle", "202412"},
                                               {"group", std::nullopt}, {"sector", "Sector Norte"}, {"sectorId", "12"},
                                               {"level", "gold"}, {"position", "LNN"}}));
}

TEST_F(LoginMetrivoManagerTest, WhatTheStoredConsultantLacksIsCleared) {
    struct Case { const char* name; std::optional<std::string> json; Properties expected; };
    const Case cases[] = {
        {"no structures, no cycle, an unknown profile", std::string(R"({"code": 7, "userProfileString": "??"})"),
         {{"salesManagement", std::nullopt}, {"directSalesId", "7"}, {"country", "CL"}, {"region", std::nullopt},
          {"cycle", std::nullopt}, {"group", std::nullopt}, {"sector", std::nullopt}, {"sectorId", std::nullopt},
          {"level", std::nullopt}, {"position", "ZK"}}},
        {"a cycle without its back-end cycle, a structure without parent",
         std::string(R"({"code": 8, "currentCycle": {}, "structures": [{"code": 5}]})"),
         {{"salesManagement", std::nullopt}, {"directSalesId", "8"}, {"country", "CL"}, {"region", std::nullopt},
          {"cycle", "0"}, {"group", std::nullopt}, {"sector", std::nullopt}, {"sectorId", "5"},
          {"level", std::nullopt}, {"position", "ZK"}}},
        {"nobody stored", std::nullopt,
         {{"salesManagement", std::nullopt}, {"directSalesId", std::nullopt}, {"country", "CL"}, {"region", std::nullopt},
          {"cycle", std::nullopt}, {"group", std::nullopt}, {"sector", std::nullopt}, {"sectorId", std::nullopt},
          {"level", std::nullopt}, {"position", std::nullopt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tracker->properties.clear();
        if (c.json) storeUser(*c.json);
        else sdk::UserDefaults::standard().removeObject("ZVUserKey");
        manager->setUserProperties();
        EXPECT_EQ(tracker->properties, c.expected);
    }
}

TEST_F(LoginMetrivoManagerTest, ScreenViewsCarryTheSessionsCountryAndEventsTheirParameters) {
    manager->logScreenView("Login", "LoginViewController");
    using Answer = Metrivo::MetrivoParamsAnswersConstants;
    manager->logEvent(Metrivo::MetrivoEventsConstants::login,
                      LoginMetrivoManager::parameters(Answer::screen, Answer::login, Answer::view, "success"));
    ASSERT_EQ(tracker->events.size(), 2u);
    EXPECT_EQ(tracker->events[0].first, "screen_view");
    EXPECT_EQ(tracker->events[0].second, (std::map<std::string, std::string>{
                                             {"screen_name", "Login"}, {"screen_class", "LoginViewController"}, {"country", "CL"}}));
    EXPECT_EQ(tracker->events[1].first, "login");
    EXPECT_EQ(tracker->events[1].second, (std::map<std::string, std::string>{
                                             {"content_type", "screen"}, {"category", "login"}, {"action", "view"}, {"label", "success"}}));
}

}  // namespace
}  // namespace Zadovov::test::login_metrivo_manager_test
