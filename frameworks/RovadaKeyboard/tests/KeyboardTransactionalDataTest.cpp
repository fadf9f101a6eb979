#include <RovadaKeyboard/KeyboardTransactionalData.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/testing/Testing.h>

#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::keyboard_transactional_data_test {
namespace {

using nlohmann::json;
using test::FakeConsultant;
using test::ScopedKeyboardStore;

struct ScopedZone {
    explicit ScopedZone(const char* identifier) { sdk::TimeZone::setCurrent(sdk::TimeZone::make(identifier)); }
    ~ScopedZone() { sdk::TimeZone::setCurrent(std::nullopt); }
};

// 2026-03-10T15:00:00Z, which is 12:00 in a zone three hours behind GMT.
constexpr double kNoonUTCMinus3 = 1773154800.0;

TEST(KeyboardTransactionalData, DateAndOffsetFollowTheDeviceZone) {
    sdk::test::ScopedManualClock clock(sdk::Date{kNoonUTCMinus3 + 0.0004});
    {
        ScopedZone zone("America/Sao_Paulo");
        EXPECT_EQ(formattedTimezoneOffset(), "-03:00");
        // 12:00:00.000 of that day as if it were UTC.
        EXPECT_EQ(currentDateWithOffsetInMilliseconds(), std::to_string(static_cast<long long>(kNoonUTCMinus3 - 3 * 3600) * 1000));
    }
    ScopedZone utc("UTC");
    EXPECT_EQ(formattedTimezoneOffset(), "+00:00");
    EXPECT_EQ(currentDateWithOffsetInMilliseconds(), std::to_string(static_cast<long long>(kNoonUTCMinus3) * 1000));
    ScopedZone india("Asia/Kolkata");
    EXPECT_EQ(formattedTimezoneOffset(), "+05:30");
}

TEST(KeyboardTransactionalData, ParametersAreReadWhenEachEventIsBuilt) {
    ScopedKeyboardStore store;
    auto parameters = transactionalDataParameters();
    EXPECT_EQ(parameters["shopId"], "");
    EXPECT_EQ(parameters["zkId"], "");
    EXPECT_EQ(parameters["country"], "XX");
    EXPECT_EQ(parameters["sessionId"], RovadaKeyboard::sessionId());
    EXPECT_EQ(parameters.size(), 6u);

    RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(0, std::nullopt);
    RovadaKeyboard::digitalSpaceShop = DigitalSpaceShop{std::nullopt};
    parameters = transactionalDataParameters();
    EXPECT_EQ(parameters["zkId"], "0");
    EXPECT_EQ(parameters["country"], "XX");
    EXPECT_EQ(parameters["shopId"], "");

    RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(77, RovadaCore::Language::peru);
    RovadaKeyboard::digitalSpaceShop = DigitalSpaceShop{"loja"};
    parameters = transactionalDataParameters();
    EXPECT_EQ(parameters["zkId"], "77");
    EXPECT_EQ(parameters["country"], "PE");
    EXPECT_EQ(parameters["shopId"], "loja");
}

TEST(KeyboardTransactionalData, SessionIdIsOneUpperCaseUUIDPerProcess) {
    const auto& id = RovadaKeyboard::sessionId();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[i], '-');
    for (char c : id) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << id;
    RovadaKeyboard::reset();
    EXPECT_EQ(RovadaKeyboard::sessionId(), id);
}

TEST(KeyboardTransactionalData, ConfigurationFollowsTheEnvironment) {
    ScopedKeyboardStore store;
    setenv("ZV_INFO_KEYBOARD_RECEIVER_HOST_DEV", "https://dev.gateway.test", 1);
    setenv("ZV_INFO_KEYBOARD_RECEIVER_HOST_PRD", "https://prd.gateway.test/", 1);
    setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "dev-receiver", 1);
    setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD", "prd-receiver", 1);
    auto dev = defaultTransactionalDataConfiguration();
    EXPECT_EQ(dev.url()->description(), "https://dev.gateway.test/data-transactional-receiver/user-action");
    EXPECT_EQ(dev.headers, (std::map<std::string, std::string>{
                               {"Authorization", "Bearer dev-receiver"}, {"Content-Type", "application/json"}, {"os", "ios"}}));
    EXPECT_TRUE(dev.shouldSendTransactionalEvents());
    RovadaKeyboard::environment = RovadaKeyboardEnvironment::production;
    auto prd = defaultTransactionalDataConfiguration();
    EXPECT_EQ(prd.url()->description(), "https://prd.gateway.test/data-transactional-receiver/user-action");
    EXPECT_EQ(prd.headers["Authorization"], "Bearer prd-receiver");
    for (const char* name : {"ZV_INFO_KEYBOARD_RECEIVER_HOST_DEV", "ZV_INFO_KEYBOARD_RECEIVER_HOST_PRD",
                             "ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD"})
        unsetenv(name);
    EXPECT_EQ(defaultTransactionalDataConfiguration().url(), std::nullopt);
}

TEST(KeyboardTransactionalDataTracker, PostsEachEventWithTheValuesOfItsMoment) {
    ScopedKeyboardStore store;
    ScopedZone zone("America/Sao_Paulo");
    LocalBackend::Server server(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    setenv("ZV_INFO_KEYBOARD_RECEIVER_HOST_DEV", server.baseURL().c_str(), 1);
    setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "dev-receiver", 1);
    // The receiver takes only posts under the development token.
    ASSERT_TRUE(server.testClient().Put("/data-transactional-receiver/test/answers",
                                        R"({"requiredAuthorization":"Bearer dev-receiver"})", "application/json"));

    RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(42, RovadaCore::Language::brazil);
    auto tracker = KeyboardTransactionalDataTracker::makeDefault();
    auto track = [&](const std::string& action) {
        bool done = false;
        std::optional<RovadaCore::TransactionalDataError> failure;
        // The tracker completes on its own queue: the answer is handed to the main queue,
        // where the test reads it.
        tracker->track(RovadaCore::ActionTransactionalDataEvent(action), RovadaCore::Brand::zodod,
                       [&](std::optional<RovadaCore::TransactionalDataError> e) {
                           sdk::DispatchQueue::main().async([&, e = std::move(e)]() mutable {
                               failure = std::move(e);
                               done = true;
                           });
                       });
        sdk::test::runMainQueueUntil([&] { return done; });
        EXPECT_FALSE(failure.has_value());
    };
    track("KEYBOARD_OPEN");
    RovadaKeyboard::digitalSpaceShop = DigitalSpaceShop{"loja-ana"};
    track("KEYBOARD_SHARE");

    auto res = server.testClient().Get("/data-transactional-receiver/test/received");
    ASSERT_TRUE(res);
    auto received = json::parse(res->body)["received"];
    ASSERT_EQ(received.size(), 2u);
    auto first = json::parse(received[0]["body"].get<std::string>());
    auto second = json::parse(received[1]["body"].get<std::string>());
    EXPECT_EQ(first["action"], "KEYBOARD_OPEN");
    EXPECT_EQ(first["shopId"], "");
    EXPECT_EQ(second["shopId"], "loja-ana");
    EXPECT_EQ(second["zkId"], "42");
    EXPECT_EQ(second["country"], "BR");
    EXPECT_EQ(second["timezoneOffset"], "-03:00");
    EXPECT_EQ(second["sessionId"], RovadaKeyboard::sessionId());
    EXPECT_TRUE(second.contains("date"));
    EXPECT_EQ(received[0]["status"], 200);
    EXPECT_EQ(received[1]["status"], 200) << "taken under the development token";
    EXPECT_EQ(received[1]["headers"]["os"], "ios");
    EXPECT_EQ(received[1]["headers"]["brand"], "ZODOD");
    unsetenv("ZV_INFO_KEYBOARD_RECEIVER_HOST_DEV");
    unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
}

}  // namespace
}  // namespace RovadaKeyboard::keyboard_transactional_data_test
