// FeatureToggleTest.cpp — remote reads through the remote-configuration client against a server
// on 127.0.0.1, the bounded fetch, Boolean texts, the beta-tester list and the analytics facade.
#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/FeatureToggle.h>
#include <VirazEdad/VizSessionManager.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <sdk/analytics/EventAnalytics.h>
#include <sdk/remoteconfig/RemoteConfig.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "CoreTestSupport.h"

namespace feature_toggle_test {

using namespace VirazEdad;
using sdk::remoteconfig::RemoteConfig;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;
using VirazEdadTest::ScopedLogCapture;

namespace {

// Tests the feature toggles and the analytics facade, with remote values fetched from a server on
// loopback. The fixture gives each test its own client and service, and serve publishes a document
// that the next setup fetches. Reads use the caller's default until a fetch has succeeded. The
// session manager and the analytics client are shared by the whole process, so the tests that use
// them also clear them.
std::string document(const nlohmann::json& entries) {
    return nlohmann::json{{"entries", entries}, {"state", "UPDATE"}}.dump();
}

class FeatureToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        // A new folder for each test, so values that the client stores in one cannot be read in
        // another.
        client = RemoteConfig::make(sdk::test::makeTempDir("remote-config"));
        client->configure(server.url(RemoteConfig::defaultDocumentPath));
        service = std::make_shared<VizRemoteConfigService>(client);
    }
    // The code set by a test lives in a process-wide session and would otherwise decide the beta
    // checks of the next one.
    void TearDown() override { VizSessionManager::shared().clearSession(); }

    void serve(const nlohmann::json& entries) {
        // The route is set again on each call, so a later document takes the place of the earlier
        // one.
        server.route("GET", std::string(RemoteConfig::defaultDocumentPath), CannedResponse::json(document(entries)));
    }
    // Waits for a fetch still running after its caller went on, so its completion ends here.
    // `outcomesExpected` counts the fetch lines (fetched or not) the test ends with.
    void finishLateFetch(ScopedLogCapture& capture, std::size_t outcomesExpected) {
        // Stopping the server ends the request that is still held back, so the test need not sit
        // through the thirty-second delay.
        server.stop();
        sdk::test::runMainQueueUntil([&] {
            std::size_t outcomes = 0;
            for (const auto& t : capture.output().texts()) {
                // A line counts once even if both texts were in it, since the boolean adds 0 or 1.
                outcomes += t.find("Config not fetched") != std::string::npos || t.find("Remote config fetched") != std::string::npos;
            }
            return outcomes >= outcomesExpected;
        });
    }

    LocalServer server;
    std::shared_ptr<RemoteConfig> client;
    std::shared_ptr<VizRemoteConfigService> service;
};

TEST_F(FeatureToggleTest, BeforeSetupEveryReadGivesTheDefault) {
    // The served value differs from the defaults used below, so a read that reached the server
    // would be noticed.
    serve({{"display_stories", "true"}});
    FeatureToggle toggle(service);
    EXPECT_EQ(toggle.getConfigValue("display_stories", "fallback"), "fallback");
    EXPECT_FALSE(toggle.isEnabled("display_stories", "false"));
    VizSessionManager::shared().setZKCode("123");
    // A switch whose text is "beta" depends on the tester list, and before setup that is the
    // built-in empty list.
    EXPECT_FALSE(toggle.isEnabled("display_stories", "beta")) << "the default list [] holds nobody";
    // Reading never starts a fetch; only setup does.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(FeatureToggleTest, SetupFetchesOnTheMainThreadAndReadsServerValuesOnly) {
    // The client knows a default of its own for this key, yet the read further down must return
    // the caller's text.
    client->setDefaults(sdk::PropertyDictionary{{"only_default", "from-defaults"}});
    serve({{"chat_zodod", "https://chat.test"}, {"minimum_version", "2.5"}, {"retries", "3"}, {"request_rating", "true"}});
    ScopedLogCapture capture;
    FeatureToggle toggle(service);
    toggle.setup();
    // The count is already right here because setup does not return on the main thread before the
    // fetch is over.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(capture.output().withMessage("Remote config fetched").size(), 1u);
    EXPECT_EQ(toggle.getConfigValue("chat_zodod", ""), "https://chat.test");
    EXPECT_EQ(toggle.getConfigValue("only_default", "mine"), "mine") << "built-in defaults are never consulted";
    EXPECT_EQ(service->getValue("minimum_version", 2.1), 2.5);
    EXPECT_EQ(service->getValue("retries", std::int64_t{1}), 3);
    // The type of the default picks the conversion. "2.5" reads as a double, but for an integer it
    // does not convert, so the default 7 comes back.
    EXPECT_EQ(service->getValue("minimum_version", std::int64_t{7}), 7) << "2.5 is no integer";
    EXPECT_EQ(service->getValue("chat_zodod", 1.5), 1.5) << "a text that is no number";
    EXPECT_TRUE(service->getValue("request_rating", false));
    EXPECT_FALSE(service->getValue("absent", false));

    VizRemoteConfigProvider provider(service);
    EXPECT_EQ(provider.getValue<std::string>("chat_zodod", "x"), "https://chat.test");

    // A second setup fetches again (expiration 0) and its values replace the first.
    serve({{"chat_zodod", "https://chat2.test"}});
    toggle.setup();
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(toggle.getConfigValue("chat_zodod", ""), "https://chat2.test");
    // The second document has no minimum_version, so the old 2.5 is gone: a fetch replaces the
    // whole set and does not merge.
    EXPECT_EQ(toggle.getConfigValue("minimum_version", "none"), "none");
}

TEST_F(FeatureToggleTest, SwitchTextsReadAsThePlatformReadsBooleans) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Leading spaces, a sign and leading zeros are skipped, then the next character decides: Y, T
    // or a digit from 1 to 9 means true. So "007" is true through its 7, while "-0" runs out of
    // characters. "beta-ish" is not the exact word "beta" and reads as a plain text.
    const Case cases[] = {{"TRUE", true},  {" yes", true},  {"+1", true},       {"007", true},  {"t", true},
                          {"0", false},    {"no", false},   {"", false},        {"false", false}, {"beta-ish", false},
                          {"-0", false},   {"  ", false}};
    nlohmann::json entries = nlohmann::json::object();
    for (std::size_t i = 0; i < std::size(cases); ++i) entries["flag_" + std::to_string(i)] = cases[i].text;
    serve(entries);
    FeatureToggle toggle(service);
    toggle.setup();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string("'") + cases[i].text + "'");
        // The default is "true", so each false must come from the served text and not from a
        // missing key.
        EXPECT_EQ(toggle.isEnabled("flag_" + std::to_string(i), "true"), cases[i].expected);
        EXPECT_EQ(FeatureToggle::textBoolValue(cases[i].text), cases[i].expected);
    }
    // A default goes through the same reading as a served text, so "yes" switches on.
    EXPECT_TRUE(toggle.isEnabled("missing", "yes"));
    EXPECT_FALSE(toggle.isEnabled("missing", "no"));
}

TEST_F(FeatureToggleTest, BetaSwitchesAreOnOnlyForAnExactlyListedCode) {
    // The space before 789 is on purpose part of the data: entries have to be trimmed before they
    // are compared.
    serve({{"md_new_cart", "beta"}, {"app_cb_beta_tester_list", "[123,456, 789]"}});
    ScopedLogCapture capture;
    FeatureToggle toggle(service);
    toggle.setup();
    struct Case {
        const char* code;
        bool expected;
    };
    // "12", "23" and "[123" all occur inside the list text, so a plain substring search would
    // wrongly let them in.
    for (const Case& c : {Case{"123", true}, Case{"456", true}, Case{"789", true}, Case{"12", false},
                          Case{"1234", false}, Case{"23", false}, Case{"[123", false}}) {
        SCOPED_TRACE(c.code);
        // The code is looked up at each read, so changing the session is enough and no new setup
        // is needed.
        VizSessionManager::shared().setZKCode(c.code);
        EXPECT_EQ(toggle.isEnabled("md_new_cart", "false"), c.expected);
    }
    // withMessage compares the whole message, so the line for 12 is not confused with those for
    // 123 or 1234.
    EXPECT_EQ(capture.output().withMessage("ZKCode: 12 - Beta: false").size(), 1u);
    EXPECT_EQ(capture.output().withMessage("ZKCode: 123 - Beta: true").size(), 1u);

    VizSessionManager::shared().clearSession();
    ::testing::internal::CaptureStdout();
    // With the session cleared there is no code to look for, and the switch is off whatever the
    // list holds.
    EXPECT_FALSE(toggle.isEnabled("md_new_cart", "false")) << "no code is no beta tester";
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(capture.output().withMessage("ZKCode:  - Beta: false").size(), 1u);
}

TEST(FeatureToggleList, CodesMatchWholeEntriesOfEveryListForm) {
    struct Case {
        const char* list;
        const char* code;
        bool expected;
    };
    // The list may be a JSON array of numbers or texts, bare words in brackets, or words with
    // commas alone. In each form a code must equal a whole entry, so "AR" does not match "AR-1".
    const Case cases[] = {
        {"[123]", "12", false},          {"[123]", "123", true},         {"[\"A1\",\"B2\"]", "B2", true},
        {"[\"A1\",\"B2\"]", "A", false}, {"[ 5 , 6 ]", "6", true},       {"[]", "", false},
        {"[]", "1", false},              {"AR-1,AR-2", "AR-2", true},    {"[AR-1, AR-2]", "AR-1", true},
        {"[AR-1, AR-2]", "AR", false},   {"", "1", false},               {"[1,2]", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " / " + c.code);
        EXPECT_EQ(FeatureToggle::listContainsCode(c.list, c.code), c.expected);
    }
}

TEST_F(FeatureToggleTest, AFailedFetchIsLoggedAndTheEarlierValuesStay) {
    serve({{"display_stories", "false"}});
    ScopedLogCapture capture;
    FeatureToggle toggle(service);
    toggle.setup();
    server.route("GET", std::string(RemoteConfig::defaultDocumentPath), CannedResponse::json("{}", 500));
    // The second fetch gets a 500 and must leave the values of the first one in place.
    toggle.setup();
    bool logged = false;
    for (const auto& line : capture.output().texts()) {
        // The reason follows the prefix and is not fixed, so the lines are searched for the prefix
        // instead of compared whole.
        logged = logged || line.find("] - ❌ Config not fetched. Error: ") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // The stored "false" differs from the default "true", which shows where the value came from.
    EXPECT_EQ(toggle.getConfigValue("display_stories", "true"), "false");
}

TEST_F(FeatureToggleTest, TheBlockingFetchGivesUpAfterItsLimit) {
    CannedResponse slow = CannedResponse::json(document({{"k", "v"}}));
    slow.delaySeconds = 30;
    server.route("GET", std::string(RemoteConfig::defaultDocumentPath), slow);
    ScopedLogCapture capture;
    // The limit is far below the server's delay of 30 seconds, so the wait always ends first.
    service->fetchWaitLimit = 0.2;
    FeatureToggle toggle(service);
    toggle.setup();  // returns although the server has not answered
    EXPECT_EQ(toggle.getConfigValue("k", "default"), "default");
    EXPECT_TRUE(capture.output().contains("Config not fetched. Error: no answer within 0.2 seconds"));
    // Two lines are expected: the one for giving up after 0.2 seconds and the one from the fetch
    // itself when the stopped server ends it. Waiting for both keeps the late completion inside
    // this test.
    finishLateFetch(capture, 2);
}

TEST_F(FeatureToggleTest, UnderTheTestHarnessTheFetchDoesNotWait) {
    CannedResponse slow = CannedResponse::json(document({{"k", "v"}}));
    slow.delaySeconds = 30;
    server.route("GET", std::string(RemoteConfig::defaultDocumentPath), slow);
    ScopedLogCapture capture;
    ::setenv(std::string(FeatureToggle::testHarnessVariable).c_str(), "/tmp/harness", 1);
    FeatureToggle toggle(service);
    // The variable is set just before this object is made and removed right after setup, so other
    // tests still wait for their fetch.
    toggle.setup();
    ::unsetenv(std::string(FeatureToggle::testHarnessVariable).c_str());
    EXPECT_FALSE(capture.output().contains("no answer within"));
    // One line only, because without a wait there is no giving up to log.
    finishLateFetch(capture, 1);
}

TEST_F(FeatureToggleTest, OffTheMainThreadTheFetchWaitsForItsCompletion) {
    serve({{"k", "from-server"}});
    FeatureToggle toggle(service);
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        toggle.setup();
        returned = true;
    });
    // The main queue is kept running while the worker waits in setup. Joining straight away would
    // stop the queue, and a completion that needs it could never arrive.
    sdk::test::runMainQueueUntil([&] { return returned.load(); });
    worker.join();
    // Read after the join, so setup has finished and the fetched value must be visible.
    EXPECT_EQ(toggle.getConfigValue("k", ""), "from-server");
}

TEST(FeatureToggleShared, SharedInstanceStartsUnboundAndIsOne) {
    auto& toggle = FeatureToggle::shared();
    EXPECT_EQ(&toggle, &FeatureToggle::shared());
    EXPECT_EQ(toggle.betaTesterListKey, "app_cb_beta_tester_list");
    EXPECT_EQ(toggle.betaTesterDefaultValue, "[]");
    EXPECT_EQ(toggle.betaTesterValue, "beta");
    // Nothing binds a service to the shared instance here, so the read falls back to the caller's
    // default.
    EXPECT_EQ(toggle.getConfigValue("anything", "the default"), "the default");
}

// Stands in for the real analytics service and keeps each event with the parameters it was finally
// given.
class RecordingAnalytics final : public AnalyticsProtocol {
public:
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<std::pair<std::string, sdk::PropertyDictionary>> events;
};

TEST(AnalyticsProvider, ImpersonatedEventsCarryTheImpersonationParametersUnderTheirOwn) {
    auto recorder = std::make_shared<RecordingAnalytics>();
    AnalyticsProvider provider(recorder);
    provider.setImpersonatedParameters({{"leader_code", sdk::PropertyValue("L-9")},
                                        {"screen", sdk::PropertyValue("leader-screen")},
                                        {"note", std::nullopt}});
    // A parameter without a value is kept as an empty property value; its key does not disappear.
    EXPECT_EQ(provider.impersonatedParameters.at("note"), sdk::PropertyValue());

    provider.logEvent("open_cart", {{"impersonated", "true"}, {"screen", "cart"}});
    provider.logEvent("open_cart", {{"impersonated", "false"}, {"screen", "cart"}});
    provider.logEvent("open_cart", {{"screen", "cart"}});
    // The check is for the text "true", so a Boolean under the same key does not bring in the
    // impersonation parameters.
    provider.logEvent("open_cart", {{"impersonated", true}});  // a Boolean, not the text "true"
    ASSERT_EQ(recorder->events.size(), 4u);
    const auto& merged = recorder->events[0].second;
    // When both sides have a key, the event's own value wins: "cart" stays and "leader-screen" is
    // left out, while leader_code is added.
    EXPECT_EQ(merged.at("screen"), sdk::PropertyValue("cart"));
    EXPECT_EQ(merged.at("leader_code"), sdk::PropertyValue("L-9"));
    EXPECT_EQ(recorder->events[1].second, (sdk::PropertyDictionary{{"impersonated", "false"}, {"screen", "cart"}}));
    EXPECT_EQ(recorder->events[2].second, (sdk::PropertyDictionary{{"screen", "cart"}}));
    EXPECT_EQ(recorder->events[3].second.count("leader_code"), 0u);

    // Without a service the event is dropped quietly, and the recorder still holds its four.
    provider.service = nullptr;
    provider.logEvent("dropped", {});
    EXPECT_EQ(recorder->events.size(), 4u);
}

TEST(AnalyticsProvider, EventServiceHandsEventsToTheClientAndLogsThem) {
    auto& client = sdk::analytics::EventAnalytics::shared();
    // The client is shared, so it is emptied before the test to make the count of one exact, and
    // again afterwards.
    client.resetForTesting();
    ScopedLogCapture capture;
    EventAnalyticsService service;
    service.logEvent("add_to_cart", {{"sku", "S1"}, {"quantity", 2}});
    auto events = client.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "add_to_cart");
    EXPECT_EQ(events[0].parameters.at("sku"), sdk::PropertyValue("S1"));
    EXPECT_TRUE(capture.output().contains("] - Analytics event: add_to_cart, with parameters: {"));
    EXPECT_EQ(&AnalyticsProvider::shared(), &AnalyticsProvider::shared());
    client.resetForTesting();
}

TEST(AnalyticsProvider, EventServiceLogLineCarriesNoSecretInTheClear) {
    auto& client = sdk::analytics::EventAnalytics::shared();
    client.resetForTesting();
    ScopedLogCapture capture;
    EventAnalyticsService service;
    // Two of the parameters have names that mark them as sensitive; sku is ordinary.
    service.logEvent("login", {{"password", "s3cret-pass"}, {"access_token", "tok-123"}, {"sku", "S1"}});
    const auto& out = capture.output();
    EXPECT_TRUE(out.contains("] - Analytics event: login, with parameters: {"));
    // The ordinary value must still be printed, which shows that the line carries the parameters
    // and that the two checks below do not pass just because everything was left out.
    EXPECT_TRUE(out.contains("S1"));
    EXPECT_FALSE(out.contains("s3cret-pass"));
    EXPECT_FALSE(out.contains("tok-123"));
    client.resetForTesting();
}

}  // namespace

}  // namespace feature_toggle_test
