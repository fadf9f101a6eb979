// VizProfileServiceTest.cpp — the profile request over the real URL session against servers on
// 127.0.0.1: what is sent, and what each answer becomes.
#include <VizProfile/VizProfileRepository.h>

#include <gtest/gtest.h>

#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "LocalBackend.h"
#include "Secret.h"

namespace viz_profile_service_test {

using namespace VizProfile;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

namespace {

// Drives the profile repository through the real URL session against a local server, then checks
// both what the server recorded and what the answer became. SetUp points the shared configuration
// at the server, load() performs one request and waits for its completion on the main queue, and
// the tests inspect the result. The configuration is shared by the whole process, so whatever
// changes it has to put it back.
class ProfileServiceTest : public ::testing::Test {
protected:
    // Fixture members are constructed before SetUp runs, so the server's address can already be
    // asked for here.
    void SetUp() override { VizProfileConfig::shared().configure(Environment::mock(server.baseURL(), "key-1")); }
    // The shared configuration outlives the fixture; without this, later tests would still point
    // at a server that has been destroyed.
    void TearDown() override { VizProfileConfig::shared().configure(Environment::prd()); }

    // Turns the asynchronous call into a blocking one. The optional stays empty until the
    // completion fills it, so callers test it before reading the result.
    std::optional<ProfileResult> load(const VizProfileRequest& request) {
        auto provider = std::make_shared<VizProfileRepository::Provider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy,
                                                                         10.0, std::nullopt);
        VizProfileRepository repository(provider);
        std::optional<ProfileResult> out;
        // Counted separately because a second completion would simply replace the value in the
        // optional and go unnoticed.
        int calls = 0;
        repository.loadItems(request, [&](ProfileResult r) {
            ++calls;
            out.emplace(std::move(r));
        });
        sdk::test::runMainQueueUntil([&] { return out.has_value(); });
        // Runs what is still queued, so a second completion waiting behind the first is counted
        // before the check below.
        sdk::test::drainMainQueue();
        EXPECT_EQ(calls, 1);
        return out;
    }

    // Declared before the server, so it is in force before the server is constructed and is lifted
    // only after the server is gone.
    sdk::ScopedReachabilityOverride online{true};
    LocalServer server;
};

// The base request that tests copy and then alter. The code is in lower case here, while the query
// is expected to carry it as ZK, and chile as CL.
VizProfileRequest consultant() {
    VizProfileRequest r;
    r.code = "zk";
    r.flavor = Brand::varavo;
    r.country = VizCommon::Country::chile;
    r.canImpersonate = true;
    r.isImpersonated = false;
    r.level = "Oro";
    return r;
}

}  // namespace

TEST_F(ProfileServiceTest, SendsTheQueryInDescendingOrderWithTheGatewayKey) {
    // The additional member "x" has to be ignored: the answer must still decode.
    server.route("GET", "/menu-service/profile",
                 CannedResponse::json(R"({"level":{"color":"#112233"},"menus":[{"id":"impersonate","label":"Acceder"}],"x":1})"));
    auto result = load(consultant());
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->value().level.color, "#112233");
    EXPECT_EQ(result->value().menus, (std::vector<ButtonInfo>{{"impersonate", "Acceder"}}));
    auto sent = server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    // The whole string is compared, which fixes the order of the names from profile back to
    // canImpersonate, the upper-case code and the booleans written as words.
    EXPECT_EQ(sent->query, "profile=ZK&level=Oro&isImpersonated=false&flavor=varavo&country=CL&canImpersonate=true");
    EXPECT_EQ(sent->header("x-api-key"), "key-1");
}

TEST_F(ProfileServiceTest, LeavesTheLevelOutWhileImpersonatedAndSendsBlanksAsEmptyValues) {
    server.route("GET", "/menu-service/profile", CannedResponse::json(R"({"level":{"color":"#112233"},"menus":[]})"));
    auto impersonated = consultant();
    impersonated.isImpersonated = true;
    ASSERT_TRUE(load(impersonated)->isSuccess());
    // An empty optional means the parameter is absent, although the request still holds "Oro".
    // Further down, "" means the parameter is present without a value.
    EXPECT_FALSE(server.lastRequest()->queryValue("level"));

    auto noLevel = consultant();
    noLevel.level.reset();
    noLevel.country = VizCommon::Country::none;
    VizProfileConfig::shared().configure(Environment::mock(server.baseURL(), ""));
    ASSERT_TRUE(load(noLevel)->isSuccess());
    EXPECT_EQ(server.lastRequest()->queryValue("level"), "");
    EXPECT_EQ(server.lastRequest()->queryValue("country"), "");
    // An empty key travels as an empty field, which the test server does not record.
    EXPECT_NE(server.lastRequest()->header("x-api-key"), "key-1");
}

TEST_F(ProfileServiceTest, BodiesThatDoNotMatchAndErrorStatusesAreFailures) {
    struct Case {
        const char* name;
        CannedResponse answer;
    };
    // The last body would decode, so only its status 500 can turn it into a failure.
    const Case cases[] = {
        {"no menus", CannedResponse::json(R"({"level":{"color":"#112233"}})")},
        {"no colour", CannedResponse::json(R"({"level":{},"menus":[]})")},
        {"button without label", CannedResponse::json(R"({"level":{"color":"#1"},"menus":[{"id":"impersonate"}]})")},
        {"not json", CannedResponse::text("<html>")},
        {"server error", CannedResponse::json(R"({"level":{"color":"#112233"},"menus":[]})", 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", "/menu-service/profile", c.answer);
        auto result = load(consultant());
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isFailure());
    }
}

TEST_F(ProfileServiceTest, AnAddressThatIsNotAURLFailsAtOnceWithoutTraffic) {
    // The bracket opens an IPv6 host that is never closed, so no URL can be made from this text.
    VizProfileConfig::shared().configure(Environment::mock("http://[bad", "k"));
    auto provider = std::make_shared<VizProfileRepository::Provider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0,
                                                                     std::nullopt);
    VizProfileRepository repository(provider);
    std::optional<ProfileResult> out;
    repository.loadItems(consultant(), [&](ProfileResult r) { out.emplace(std::move(r)); });
    // The main queue is not run in between, so the completion must have been called inside
    // loadItems itself. load() would hide that by waiting.
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->isFailure());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST(ProfileServiceLocalBackend, TheBundledBackEndAnswersTheProfileResource) {
    sdk::ScopedReachabilityOverride online{true};
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    VizProfileConfig::shared().configure(Environment::mock(backend.baseURL(), "local"));
    auto provider = std::make_shared<VizProfileRepository::Provider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0,
                                                                     std::nullopt);
    VizProfileRepository repository(provider);
    std::optional<ProfileResult> out;
    repository.loadItems(consultant(), [&](ProfileResult r) { out.emplace(std::move(r)); });
    sdk::test::runMainQueueUntil([&] { return out.has_value(); });
    // Restored before the assertion, because a failing ASSERT_TRUE leaves the test at once and
    // would skip the reset.
    VizProfileConfig::shared().configure(Environment::prd());
    ASSERT_TRUE(out && out->isSuccess());
    EXPECT_EQ(out->value().level.color, "#7F28C4");
}

TEST(ProfileGatewayKey, TheKeyIsASettingReadAtRunTimeAndMayBeStoredAsAnXorSequence) {
    // The second half of the bytes masks the first half, place by place: 'a' ^ 1 combined with 1
    // gives 'a' again, and 'b' ^ 2 combined with 2 gives 'b'.
    EXPECT_EQ(Secret::decode({'a' ^ 1, 'b' ^ 2, 1, 2}), "ab");
    // C3 opens a two-byte UTF-8 sequence that 28 cannot continue, so the replacement character is
    // expected in its place, followed by the parenthesis.
    EXPECT_EQ(Secret::decode({0xC3 ^ 0x00, 0x28, 0x00, 0x00}), "\xEF\xBF\xBD(");
    setenv("ZV_INFO_MENU_SERVICE_API_KEY_PRD", "xor:6162" "0000", 1);
    EXPECT_EQ(gatewayKey(Environment::prd()), "ab");
    setenv("ZV_INFO_MENU_SERVICE_API_KEY_PRD", "plain-key", 1);
    // A value without the prefix is used as it stands. The new value shows on the next call, so
    // the key must not be cached between calls.
    EXPECT_EQ(gatewayKey(Environment::prd()), "plain-key");
    unsetenv("ZV_INFO_MENU_SERVICE_API_KEY_PRD");
    EXPECT_EQ(gatewayKey(Environment::prd()), "");
    // A mock brings its own key and does not need the variable that was just removed.
    EXPECT_EQ(gatewayKey(Environment::mock("u", "k")), "k");
}

}  // namespace viz_profile_service_test
