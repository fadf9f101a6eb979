// ZVLoginHandlerTest.cpp — a sign-in is recorded and announced only once its configuration
// succeeded, and each sign-in answers only its own caller.
#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>

#include "platform/graphql/clients/ZVLoginHandler.h"

namespace Zadovov::zv_login_handler_test {
namespace {

class FakeConfigurator final : public CurrentUserConfiguratorType {
public:
    void setHandlers(std::function<void(const std::string&)> onFailure, std::function<void()> onSuccess) override {
        failure = std::move(onFailure);
        success = std::move(onSuccess);
    }
    void configure(int64_t code) override { configured.push_back(code); }
    std::function<void(const std::string&)> failure;
    std::function<void()> success;
    std::vector<int64_t> configured;
};

class ZVLoginHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::UserDefaults::standard().removeObject("userIdLogged");
        sdk::NotificationCenter::defaultCenter().addObserver(this, "userDidLogin", [this](const sdk::Notification&) { ++posted; });
    }
    void TearDown() override { sdk::NotificationCenter::defaultCenter().removeObserver(this); }
    int posted = 0;
};

TEST_F(ZVLoginHandlerTest, ASuccessfulConfigurationRecordsAndAnnouncesTheLoginOnce) {
    auto configurator = std::make_shared<FakeConfigurator>();
    std::vector<std::optional<std::string>> answers;
    ZVLoginHandler::handleLogin(1001, configurator, [&](const auto& text) { answers.push_back(text); });
    EXPECT_EQ(configurator->configured, std::vector<int64_t>{1001});
    EXPECT_EQ(posted, 0);  // nothing before the configuration's result
    EXPECT_FALSE(sdk::UserDefaults::standard().object("userIdLogged"));
    configurator->success();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(sdk::UserDefaults::standard().integer("userIdLogged"), 1001);
    EXPECT_EQ(posted, 1);
}

TEST_F(ZVLoginHandlerTest, AFailedConfigurationRecordsNothingAndHandsOnItsText) {
    auto configurator = std::make_shared<FakeConfigurator>();
    std::vector<std::optional<std::string>> first, second;
    ZVLoginHandler::handleLogin(1, configurator, [&](const auto& text) { first.push_back(text); });
    ZVLoginHandler::handleLogin(2, configurator, [&](const auto& text) { second.push_back(text); });
    configurator->failure("error_commecialStructure_selection");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::optional<std::string>>{std::string("error_commecialStructure_selection")}));
    EXPECT_FALSE(sdk::UserDefaults::standard().object("userIdLogged"));
    EXPECT_EQ(posted, 0);
}

}  // namespace
}  // namespace Zadovov::zv_login_handler_test
