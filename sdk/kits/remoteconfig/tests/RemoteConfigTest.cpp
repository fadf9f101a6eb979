// RemoteConfigTest.cpp — defaults, typed reads, fetch and activate against a local server,
// failed fetches, throttling by expiration and the stored active values.
#include <gtest/gtest.h>

#include <optional>

#include <sdk/foundation/FileManager.h>
#include <sdk/remoteconfig/RemoteConfig.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

namespace remote_config_test {

using namespace sdk::remoteconfig;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

namespace {

// Exercises the remote configuration client against a local server, a manual clock and a temporary
// storage directory. Small helpers turn the asynchronous calls into blocking ones by running the
// main queue until the callback has come. The tests follow values through their stages: defaults
// answer first, a fetch brings in a document, and activation makes it visible. The server's
// request count shows whether a call went to the network or was answered from what the client
// already held.
constexpr const char* kDocument = R"({"state":"UPDATE","entries":{
  "minimum_version":"2.4","request_rating":"true","display_stories":"false",
  "app_enable_login_module":"true","app_cb_beta_tester_list":"[123,456]"}})";

// Keeps both arguments of the fetch callback, so a test can check them after the callback has
// returned.
struct FetchOutcome {
    RemoteConfigFetchStatus status;
    std::optional<sdk::Error> error;
};

// Starts a fetch and blocks until its callback has run. An expiration of 0 forces a request,
// unless a document sent ahead can be used.
FetchOutcome fetch(RemoteConfig& config, double expiration) {
    std::optional<FetchOutcome> outcome;
    config.fetch(expiration, [&](RemoteConfigFetchStatus s, std::optional<sdk::Error> e) { outcome = FetchOutcome{s, e}; });
    // The callback writes to a local of this function through a reference, so the wait must come
    // before the return.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    return *outcome;
}

// Returns whether activation changed the active values; the callback's error is dropped.
bool activate(RemoteConfig& config) {
    std::optional<bool> changed;
    config.activate([&](bool c, std::optional<sdk::Error>) { changed = c; });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return changed.has_value(); }));
    return *changed;
}

// Takes no expiration, unlike fetch above: the client's settings decide whether a request is due.
RemoteConfigFetchAndActivateStatus fetchAndActivate(RemoteConfig& config) {
    std::optional<RemoteConfigFetchAndActivateStatus> status;
    config.fetchAndActivate([&](RemoteConfigFetchAndActivateStatus s, std::optional<sdk::Error>) { status = s; });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return status.has_value(); }));
    return *status;
}

// Gives each test its own server, storage directory and configured client. Members are destroyed
// in reverse order, so the fixture lets go of the client before the server and the clock
// disappear.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.isRunning());
        server.route("GET", std::string(RemoteConfig::defaultDocumentPath), CannedResponse::json(kDocument));
        config = makeConfig();
    }
    std::shared_ptr<RemoteConfig> makeConfig() {
        auto c = RemoteConfig::make(storage);
        c->configure(server.url(RemoteConfig::defaultDocumentPath));
        // The first three defaults differ from the served values (2.1 against "2.4", false against
        // "true", true against "false"), so a read shows which side answered. The document lacks
        // "chat_zodod", which therefore shows the fallback to a default after activation.
        c->setDefaults(sdk::PropertyDictionary{{"minimum_version", 2.1}, {"request_rating", false},
                                               {"display_stories", true}, {"chat_zodod", ""}});
        return c;
    }

    sdk::test::ScopedManualClock clock;
    LocalServer server;
    std::string storage = sdk::test::makeTempDir("remote-config");
    std::shared_ptr<RemoteConfig> config;
};

}  // namespace

// Checks that one stored text can be read as string, boolean, number and JSON, and that a read
// that does not fit gives false, 0 or no value instead of an error.
TEST(RemoteConfigValue, TypedReads) {
    struct Case {
        const char* text;
        bool boolValue;
        double numberValue;
        bool isJSON;
    };
    // The readings are independent of each other. "TRUE" is a true boolean but not JSON, whose
    // literals are lower case; " +3.5" reads as 3.5 but is not JSON, which allows no leading plus;
    // "2.1" and "-4" are numbers other than zero, yet false as booleans.
    const Case cases[] = {
        {"true", true, 0, true},   {"TRUE", true, 0, false}, {"1", true, 1, true},   {"yes", true, 0, false},
        {"Y", true, 0, false},     {"t", true, 0, false},    {"on", true, 0, false}, {"false", false, 0, true},
        {"0", false, 0, true},     {"no", false, 0, false},  {"", false, 0, false},  {"2.1", false, 2.1, true},
        {" +3.5", false, 3.5, false}, {"-4", false, -4, true}, {"beta", false, 0, false},
        {R"(["CL","PE"])", false, 0, true}, {R"({"show":true})", false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RemoteConfigValue value(c.text, RemoteConfigSource::remote);
        EXPECT_EQ(value.stringValue(), c.text);
        EXPECT_EQ(value.boolValue(), c.boolValue);
        EXPECT_DOUBLE_EQ(value.numberValue(), c.numberValue);
        EXPECT_EQ(value.jsonValue().has_value(), c.isJSON);
        EXPECT_EQ(value.dataValue(), c.text);
    }
    // A value built from nothing differs from the empty text in the table: its string is absent,
    // whereas the empty text is present and has length zero.
    RemoteConfigValue none;
    EXPECT_EQ(none.source(), RemoteConfigSource::static_);
    EXPECT_FALSE(none.stringValue().has_value());
    EXPECT_FALSE(none.boolValue());
}

// Walks one key through both stages: the default answers before the fetch and still after it, and
// the served value answers once activated.
TEST_F(RemoteConfigTest, DefaultsAnswerUntilFetchedValuesAreActivated) {
    EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::noFetchYet);
    EXPECT_EQ(config->configValue("minimum_version").stringValue(), "2.1");
    EXPECT_EQ(config->configValue("minimum_version").source(), RemoteConfigSource::default_);
    EXPECT_EQ(config->configValue("request_rating").stringValue(), "false");
    EXPECT_EQ(config->configValue("chat_zodod").stringValue(), "");
    EXPECT_EQ(config->configValue("unknown").source(), RemoteConfigSource::static_);

    auto outcome = fetch(*config, 0);
    EXPECT_EQ(outcome.status, RemoteConfigFetchStatus::success);
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest()->method, "GET");
    // The clock is not advanced in this test, so the fetch time can be compared for exact
    // equality.
    EXPECT_EQ(config->lastFetchTime(), clock.clock().now());
    // Fetched, not yet active.
    EXPECT_EQ(config->configValue("minimum_version").source(), RemoteConfigSource::default_);
    EXPECT_TRUE(config->allKeys(RemoteConfigSource::remote).empty());

    EXPECT_TRUE(activate(*config));
    EXPECT_EQ(config->configValue("minimum_version").source(), RemoteConfigSource::remote);
    // The document carries this value as the text "2.4"; the number is read from that text.
    EXPECT_DOUBLE_EQ(config->configValue("minimum_version").numberValue(), 2.4);
    EXPECT_TRUE(config->configValue("app_enable_login_module").boolValue());
    EXPECT_EQ(config->configValue("app_cb_beta_tester_list").stringValue(), "[123,456]");
    // A key the server does not send still has its default.
    EXPECT_EQ(config->configValue("chat_zodod").source(), RemoteConfigSource::default_);
    // These are the five keys of the served document; "chat_zodod" is missing because its value
    // comes from the defaults.
    EXPECT_EQ(config->allKeys(RemoteConfigSource::remote),
              (std::set<std::string>{"app_cb_beta_tester_list", "app_enable_login_module", "display_stories",
                                     "minimum_version", "request_rating"}));
    // Nothing new to activate.
    EXPECT_FALSE(activate(*config));
}

// Starts from an activated document, so that each failure afterwards has something it could
// wrongly overwrite.
TEST_F(RemoteConfigTest, FailedFetchesKeepTheDefaultsAndTheActiveValues) {
    ASSERT_EQ(fetchAndActivate(*config), RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    struct Case {
        const char* name;
        CannedResponse response;
        RemoteConfigFetchStatus status;
    };
    // The rows fail at different stages: 500 at the status check, the next three while the body is
    // parsed, and 429 in its own branch. The nested row sends 50000 opening brackets and must end
    // as an ordinary failure, not exhaust the stack.
    const Case cases[] = {
        {"server error", CannedResponse::empty(500), RemoteConfigFetchStatus::failure},
        {"malformed", CannedResponse::text("not json"), RemoteConfigFetchStatus::failure},
        {"entries not an object", CannedResponse::json(R"({"entries":["a"]})"), RemoteConfigFetchStatus::failure},
        {"entry nested too deeply",
         CannedResponse::json("{\"entries\":{\"k\":" + std::string(50000, '[') + std::string(50000, ']') + "}}"),
         RemoteConfigFetchStatus::failure},
        {"throttled", CannedResponse::empty(429), RemoteConfigFetchStatus::throttled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", std::string(RemoteConfig::defaultDocumentPath), c.response);
        // With an expiration of 0 the earlier successful fetch cannot answer, so the new response
        // is really requested.
        auto outcome = fetch(*config, 0);
        EXPECT_EQ(outcome.status, c.status);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->domain, errorDomain);
        EXPECT_EQ(config->lastFetchStatus(), c.status);
        // The result is ignored on purpose: what counts is that activating after a failure leaves
        // the values below as they were.
        activate(*config);
        EXPECT_EQ(config->configValue("minimum_version").stringValue(), "2.4");
        EXPECT_EQ(config->configValue("chat_zodod").stringValue(), "");
    }

    // No server at all: the same.
    std::string url = server.url(RemoteConfig::defaultDocumentPath);
    // With the server stopped there is no HTTP status at all, so this failure takes the transport
    // error path of the fetch.
    server.stop();
    auto outcome = fetch(*config, 0);
    EXPECT_EQ(outcome.status, RemoteConfigFetchStatus::failure);
    EXPECT_EQ(outcome.error->code, ErrorCode::internalError);
    // "true" is the activated value; falling back to the default would give "false".
    EXPECT_EQ(config->configValue("request_rating").stringValue(), "true");
}

// The fixture's server is running, so its count of 0 shows that the fetch failed before anything
// was sent to it.
TEST_F(RemoteConfigTest, WithoutAServerAddressAFetchFails) {
    auto unconfigured = RemoteConfig::make(sdk::test::makeTempDir("unconfigured"));
    auto outcome = fetch(*unconfigured, 0);
    EXPECT_EQ(outcome.status, RemoteConfigFetchStatus::failure);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->code, ErrorCode::notConfigured);
    EXPECT_EQ(server.requestCount(), 0u);
}

// Follows the age of the last successful fetch across the limit, with the request count telling a
// reused answer from a new one.
TEST_F(RemoteConfigTest, AFetchWithinTheExpirationOfTheLastOneSendsNothing) {
    EXPECT_EQ(fetch(*config, 3600).status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requestCount(), 1u);
    // At an age of 3599 seconds the last fetch still answers for an expiration of 3600. One more
    // second below makes the age equal to the expiration, and that already counts as expired.
    clock.advance(3599);
    EXPECT_EQ(fetch(*config, 3600).status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requestCount(), 1u);
    // The fetched values are still there to activate.
    EXPECT_TRUE(activate(*config));
    clock.advance(1);
    EXPECT_EQ(fetch(*config, 3600).status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requestCount(), 2u);
    // An expiration of 0 always asks the server.
    EXPECT_EQ(fetch(*config, 0).status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requestCount(), 3u);

    // fetchAndActivate uses the minimum fetch interval of the settings.
    config->setConfigSettings(RemoteConfigSettings{600, 60});
    // The last fetch happened at this same clock time, so its age of 0 is below 600 and no request
    // is made. After the advance of 600 the age reaches the interval and request 4 goes out.
    EXPECT_EQ(fetchAndActivate(*config), RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData);
    clock.advance(600);
    EXPECT_EQ(fetchAndActivate(*config), RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_EQ(server.requestCount(), 4u);
    // A failed fetch does not count as the last successful one.
    server.route("GET", std::string(RemoteConfig::defaultDocumentPath), CannedResponse::empty(503));
    clock.advance(600);
    // The last success is now 600 seconds old, so this call sends request 5 and fails. The second
    // call sends request 6 although the clock stood still, because the failure did not restart the
    // interval.
    EXPECT_EQ(fetchAndActivate(*config), RemoteConfigFetchAndActivateStatus::error);
    EXPECT_EQ(fetchAndActivate(*config), RemoteConfigFetchAndActivateStatus::error);
    EXPECT_EQ(server.requestCount(), 6u);
}

// Calling prefetch twice must lead to one request, and until a fetch takes the document, neither
// status, fetch time nor values may show it.
TEST_F(RemoteConfigTest, ADocumentSentAheadIsTheNextFetchsAnswerAndChangesNothingBefore) {
    config->prefetch();
    config->prefetch();  // one at a time
    // This waits for the request to reach the server, not for the answer to reach the client; the
    // fetch below copes with either state.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::noFetchYet);
    EXPECT_FALSE(config->lastFetchTime().has_value());
    EXPECT_EQ(config->configValue("minimum_version").stringValue(), "2.1");

    // The status says fetched from remote although the count stays at 1: a document sent ahead
    // counts as this fetch's own answer.
    EXPECT_EQ(fetchAndActivate(*config), RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(config->configValue("minimum_version").stringValue(), "2.4");
    EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::success);
    // Taken once: the next fetch asks the server again.
    EXPECT_EQ(fetch(*config, 0).status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requestCount(), 2u);
}

// Covers the case where fetch is called while the early request is still under way: it must join
// that request, not send a second one.
TEST_F(RemoteConfigTest, AFetchWaitsForTheDocumentSentAheadWhenItHasNotCome) {
    CannedResponse slow = CannedResponse::json(kDocument);
    // The delay keeps the answer outstanding when fetch is called right after prefetch.
    slow.delaySeconds = 0.2;
    server.route("GET", std::string(RemoteConfig::defaultDocumentPath), slow);
    config->prefetch();
    EXPECT_EQ(fetch(*config, 0).status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(activate(*config));
    EXPECT_EQ(config->configValue("request_rating").stringValue(), "true");
}

// Checks that an unusable early document costs one extra request but never makes the fetch itself
// fail.
TEST_F(RemoteConfigTest, ADocumentSentAheadIsNotTakenWhenFailedTooOldOrFromAnotherAddress) {
    struct Case {
        const char* name;
        CannedResponse ahead;
        double ageSeconds;
        bool moved;
    };
    // Each row spoils the early document in one way: a failed answer, an age one second above the
    // maximum, or a changed address.
    const Case cases[] = {
        {"failed", CannedResponse::empty(500), 0, false},
        {"too old", CannedResponse::json(kDocument), RemoteConfig::defaultPrefetchMaximumAge + 1, false},
        {"another address", CannedResponse::json(kDocument), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client with its own directory keeps one row's stored state from reaching the next.
        auto client = RemoteConfig::make(sdk::test::makeTempDir("ahead"));
        client->configure(server.url(RemoteConfig::defaultDocumentPath));
        // The server counts across rows, so each row compares with the count at its start.
        const auto before = server.requestCount();
        server.route("GET", std::string(RemoteConfig::defaultDocumentPath), c.ahead);
        client->prefetch();
        // The early request must have arrived before the route is replaced, or it would receive
        // the good document meant for the later fetch.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() == before + 1; }));
        server.route("GET", std::string(RemoteConfig::defaultDocumentPath), CannedResponse::json(kDocument));
        server.route("GET", "/elsewhere", CannedResponse::json(R"({"entries":{"minimum_version":"9.0"}})"));
        if (c.moved) client->configure(server.url("/elsewhere"));
        clock.advance(c.ageSeconds);
        EXPECT_EQ(fetch(*client, 0).status, RemoteConfigFetchStatus::success);
        // One request came from prefetch and one from the fetch that could not use its document.
        EXPECT_EQ(server.requestCount(), before + 2);
        activate(*client);
        // "9.0" is served only at the second address, so it proves that the early document from
        // the first address was not used.
        EXPECT_EQ(client->configValue("minimum_version").stringValue(), c.moved ? "9.0" : "2.4");
    }
    // Without a server address nothing is sent.
    RemoteConfig::make(sdk::test::makeTempDir("unconfigured-ahead"))->prefetch();
    // Three rows with two requests each make 6, so the prefetch without an address added none.
    EXPECT_EQ(server.requestCount(), 6u);
}

// Replaces the client by a second one over the same directory, as a restart of the program would.
TEST_F(RemoteConfigTest, ActiveValuesSurviveANewRun) {
    ASSERT_EQ(fetchAndActivate(*config), RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    auto fetchedAt = config->lastFetchTime();
    config.reset();
    // With the server stopped, and no address or defaults given to the new client, the values
    // below can come only from storage.
    server.stop();

    auto next = RemoteConfig::make(storage);
    EXPECT_EQ(next->configValue("display_stories").stringValue(), "false");
    EXPECT_EQ(next->configValue("display_stories").source(), RemoteConfigSource::remote);
    EXPECT_EQ(next->lastFetchStatus(), RemoteConfigFetchStatus::success);
    EXPECT_EQ(next->lastFetchTime(), fetchedAt);
}

// The broken file is written before the client is made, and the client must then start as if it
// had never fetched.
TEST_F(RemoteConfigTest, AStoredStateThatCannotBeReadCountsAsNone) {
    std::string dir = sdk::test::makeTempDir("corrupt");
    ASSERT_TRUE(sdk::FileManager::writeAtomically(dir + "/RemoteConfigState.json", "{not json"));
    auto fresh = RemoteConfig::make(dir);
    EXPECT_EQ(fresh->lastFetchStatus(), RemoteConfigFetchStatus::noFetchYet);
    EXPECT_TRUE(fresh->allKeys(RemoteConfigSource::remote).empty());
}

// 1e300 is a valid JSON number but too large for a date. The time alone is dropped; the active
// values stored beside it must survive.
TEST_F(RemoteConfigTest, AStoredFetchTimeBeyondTheCalendarCountsAsNone) {
    std::string dir = sdk::test::makeTempDir("far-date");
    ASSERT_TRUE(sdk::FileManager::writeAtomically(dir + "/RemoteConfigState.json",
                                                  R"({"active":{"a":"1"},"lastFetchTime":1e300,"lastFetchStatus":"success"})"));
    auto stored = RemoteConfig::make(dir);
    EXPECT_FALSE(stored->lastFetchTime().has_value());
    EXPECT_EQ(stored->configValue("a").stringValue(), "1");
}

// Loads defaults of several JSON types and checks their text form: 2.1 gives "2.1", false gives
// "false", an array gives compact JSON, and a string comes without quotes.
TEST_F(RemoteConfigTest, DefaultsFromAFile) {
    std::string path = sdk::test::makeTempDir("defaults") + "/RemoteConfigDefaults.json";
    ASSERT_TRUE(sdk::FileManager::writeAtomically(
        path, R"({"minimum_version": 2.1, "request_rating": false, "show_destacadas": ["CB"], "tracking_order": "https://t"})"));
    ASSERT_TRUE(config->setDefaults(path));
    EXPECT_EQ(config->configValue("minimum_version").stringValue(), "2.1");
    EXPECT_EQ(config->configValue("request_rating").stringValue(), "false");
    EXPECT_EQ(config->configValue("show_destacadas").stringValue(), R"(["CB"])");
    EXPECT_EQ(config->configValue("tracking_order").stringValue(), "https://t");
    // The file replaced the map's defaults.
    EXPECT_EQ(config->configValue("chat_zodod").source(), RemoteConfigSource::static_);
    // A missing file is reported by the return value and leaves the earlier defaults alone, so the
    // four keys of the loaded file are still there.
    EXPECT_FALSE(config->setDefaults(path + ".missing"));
    EXPECT_EQ(config->allKeys(RemoteConfigSource::default_).size(), 4u);
}

}  // namespace remote_config_test
