// TransactionalDataTrackerTest.cpp — the user-action tracker over the real URL session against the
// local back end's receiver on 127.0.0.1: what arrives, what is kept while the receiver is down,
// and replays after the process restarts with events still queued.
#include <RovadaCore/TransactionalDataTracker.h>

#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

#include <sdk/data/Keychain.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/net/Reachability.h>
#include <sdk/testing/Testing.h>

#include "LocalBackend.h"
#include "TransactionalData/SecureCacheStorage.h"
#include "TransactionalData/TransactionalDataService.h"

namespace transactional_data_tracker_test {


using namespace RovadaCore;
using nlohmann::json;

namespace {

// Each test builds a tracker on the receiver's address, sends events through trackAndWait, then
// checks the callback's outcome against two records: the posts the receiver lists and the queue
// read back from secure storage. A refused connection queues nothing, so the tests that need
// queued events switch reachability off as well. The restart case spans two processes: the parent
// runs its own binary again, filtered to the child test, and hands over the data root and the
// receiver's address in environment variables.
constexpr const char* kChildRootVariable = "ZV_ROVADA_TEST_CHILD_ROOT";
constexpr const char* kChildReceiverVariable = "ZV_ROVADA_TEST_CHILD_RECEIVER";

// The local back end with its receiver, and the receiver's test controls.
class Receiver {
public:
    // A fixed port is passed only to bring a receiver back at an address already in use by a
    // tracker or by stored events; otherwise port() tells which one was taken.
    explicit Receiver(int port = 0) {
        LocalBackend::LocalBackendConfig config = LocalBackend::LocalBackendConfig::defaults();
        config.port = port;
        server_ = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        started_ = server_->start(error);
        // A fatal ASSERT cannot be used in a constructor, so a failed start is only recorded here
        // and each test stops itself by asserting started().
        EXPECT_TRUE(started_) << error;
    }
    bool started() const { return started_; }
    int port() const { return server_->port(); }
    std::string url() const { return server_->baseURL() + std::string(TransactionalDataReceiver::path); }
    void stop() { server_->stop(); }

    json received() const {
        auto res = server_->testClient().Get("/data-transactional-receiver/test/received");
        // A failed fetch looks the same as nothing received: the size checks then fail, and a
        // polling wait simply asks again.
        if (!res || res->status != 200) return json::array();
        return json::parse(res->body)["received"];
    }
    // The keys used here are requiredAuthorization, the header value a post must carry, and
    // statuses, handed out one per post in order.
    void answer(const json& answers) const {
        auto res = server_->testClient().Put("/data-transactional-receiver/test/answers", answers.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
    }

private:
    std::unique_ptr<LocalBackend::Server> server_;
    bool started_ = false;
};

TransactionalDataConfiguration configuration(const std::string& url) {
    std::map<std::string, std::string> headers{{"Content-Type", "application/json"}, {"os", "ios"}};
    // The header is worked out during this call, so a test that needs the token must create its
    // TokenSetting before calling configuration().
    headers["Authorization"] = TransactionalDataReceiver::authorizationHeader(false);
    return TransactionalDataConfiguration(sdk::URL::fromString(url), headers,
                                          {{"zkId", "42"}, {"country", "BR"}, {"sessionId", "s-1"}}, true);
}

// Turns the callback into a return value: nullopt means the post succeeded, anything else is the
// error the tracker reported.
std::optional<TransactionalDataError> trackAndWait(TransactionalDataTrackerProtocol& tracker,
                                                   const TransactionalDataEventConvertible& event,
                                                   std::optional<Brand> brand = std::nullopt) {
    std::mutex mutex;
    bool done = false;
    std::optional<TransactionalDataError> outcome;
    // The callback writes to this function's locals by reference, so the function must not return
    // before it has run. The mutex covers a callback arriving on another thread.
    tracker.track(event, brand, [&](std::optional<TransactionalDataError> e) {
        std::lock_guard lock(mutex);
        outcome = std::move(e);
        done = true;
    });
    // The main queue is run while waiting, because a callback delivered there would never arrive
    // if this thread just slept.
    sdk::test::runMainQueueUntil([&] {
        std::lock_guard lock(mutex);
        return done;
    });
    std::lock_guard lock(mutex);
    return outcome;
}

// Returns a copy of the persisted queue. A missing entry reads as an empty list, so empty() holds
// both when nothing was ever kept and when everything was replayed.
std::vector<TransactionalDataStorageRequest> storedQueue() {
    std::vector<TransactionalDataStorageRequest> stored;
    // The read runs on the service's own store queue, and sync returns only once it is done, so
    // the result is filled before it is returned.
    TransactionalDataService::storeQueue()->sync([&] {
        stored = SecureCacheStorage()
                     .getData<std::vector<TransactionalDataStorageRequest>>(TransactionalDataService::localStorageKey)
                     .value_or(std::vector<TransactionalDataStorageRequest>{});
    });
    return stored;
}

// The ASSERTs here leave only this helper, not the calling test, which goes on with the failure
// recorded. The null check catches an error that holds another alternative than HttpAdapterError.
void expectNoInternet(const std::optional<TransactionalDataError>& error) {
    ASSERT_TRUE(error.has_value());
    const auto* adapter = std::get_if<HttpAdapterError>(&*error);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->kind(), HttpAdapterError::Case::noInternet);
}

// Ties the token variable to a scope, so that it is removed even when an ASSERT leaves the test
// early.
class TokenSetting {
public:
    TokenSetting() { ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1); }
    ~TokenSetting() { ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN"); }
};

}  // namespace

TEST(TransactionalDataTracker, PostsTheEventToTheReceiver) {
    // Declared first and so destroyed last: the token stays set until the tracker and the receiver
    // are gone.
    TokenSetting token;
    Receiver receiver;
    ASSERT_TRUE(receiver.started());
    receiver.answer({{"requiredAuthorization", "Bearer receiver-token"}});
    auto tracker = TransactionalDataTrackerFactory::make(configuration(receiver.url()));
    ASSERT_NE(tracker, nullptr);
    auto error = trackAndWait(*tracker, ContentTransactionalDataEvent("RI_OPEN_MAGAZINE_WITH_DS", "m-1", 2024, std::nullopt),
                              Brand::vivozi);
    EXPECT_FALSE(error.has_value());
    auto received = receiver.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["status"], 200);
    EXPECT_EQ(received[0]["headers"]["brand"], "VIVOZI");
    // The token the receiver asked for was sent (the 200 above); the record keeps none.
    EXPECT_EQ(received[0]["headers"]["Authorization"], "<redacted>");
    EXPECT_EQ(received[0]["headers"]["Content-Type"], "application/json");
    // Comparing parsed JSON ignores key order. The body is the event's own fields merged with the
    // configuration's zkId, country and sessionId, and the nullopt last argument leaves no
    // magazineCycle key.
    EXPECT_EQ(json::parse(received[0]["body"].get<std::string>()),
              json::parse(R"({"action":"RI_OPEN_MAGAZINE_WITH_DS","itemId":"m-1","year":2024,
                              "zkId":"42","country":"BR","sessionId":"s-1"})"));
    EXPECT_TRUE(storedQueue().empty());
}

// An event whose text is not UTF-8 (an item named with a bad byte) is posted with each invalid
// sequence replaced by U+FFFD rather than dropped.
TEST(TransactionalDataTracker, AnEventWithTextThatIsNotUTF8IsPostedReplaced) {
    Receiver receiver;
    ASSERT_TRUE(receiver.started());
    auto tracker = TransactionalDataTrackerFactory::make(configuration(receiver.url()));
    // The byte ff occurs nowhere in valid UTF-8, so it counts as one invalid sequence; U+FFFD is
    // ef bf bd in UTF-8, so the 9-byte name arrives as 11 bytes.
    EXPECT_FALSE(trackAndWait(*tracker, ContentTransactionalDataEvent("RI_SHARE", "revista-\xff", 2024, std::nullopt)).has_value());
    auto received = receiver.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(json::parse(received[0]["body"].get<std::string>())["itemId"], "revista-\xef\xbf\xbd");
    EXPECT_TRUE(storedQueue().empty());
}

TEST(TransactionalDataTracker, RefusedPostsAreReportedAndNotKept) {
    Receiver receiver;
    ASSERT_TRUE(receiver.started());
    receiver.answer({{"statuses", {400, 500}}});
    auto tracker = TransactionalDataTrackerFactory::make(configuration(receiver.url()));
    for (int status : {400, 500}) {
        auto error = trackAndWait(*tracker, ActionTransactionalDataEvent("RI_HOME"));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(std::get<HttpAdapterError>(*error).code(), status);
    }
    EXPECT_TRUE(storedQueue().empty());
    // Exactly two posts for two events shows that neither refusal was followed by a second
    // attempt.
    EXPECT_EQ(receiver.received().size(), 2u);
}

TEST(TransactionalDataTracker, KeepsEventsWhileTheReceiverIsDownAndReplaysThem) {
    TokenSetting token;
    Receiver first;
    ASSERT_TRUE(first.started());
    // Port and address are taken while the server still runs; the tracker below keeps this address
    // across the stop and the later return.
    const int port = first.port();
    const std::string url = first.url();
    first.stop();

    auto tracker = TransactionalDataTrackerFactory::make(configuration(url));
    {
        // A receiver that refuses the connection is no answer at all, and is not kept.
        const auto error = trackAndWait(*tracker, ActionTransactionalDataEvent("RI_REFUSED"));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(std::get<HttpAdapterError>(*error), HttpAdapterError::unableToGetResponse());
        EXPECT_TRUE(storedQueue().empty());
    }
    {
        // The override ends with this block, so the network counts as present again before the
        // second receiver starts.
        sdk::ScopedReachabilityOverride offline(false);  // the phone has no network
        expectNoInternet(trackAndWait(*tracker, ActionTransactionalDataEvent("RI_OPEN_HOME"), Brand::home));
        expectNoInternet(trackAndWait(*tracker, ActionTransactionalDataEvent("RI_LEAVE_HOME")));
    }
    auto stored = storedQueue();
    // Only the two offline events are here, oldest first: entry 0 is RI_OPEN_HOME with its brand,
    // and RI_REFUSED has left no trace.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].url, url);
    EXPECT_EQ(stored[0].headers.count("Authorization"), 0u);  // never at rest
    EXPECT_EQ(stored[0].headers.at("brand"), "HOME");

    // The same port is needed because the tracker and the stored requests still point at the first
    // receiver's address.
    Receiver back(port);
    ASSERT_TRUE(back.started());
    back.answer({{"requiredAuthorization", "Bearer receiver-token"}});
    EXPECT_FALSE(trackAndWait(*tracker, ActionTransactionalDataEvent("RI_OPEN_PREFERENCES")).has_value());
    // No further track call is made: after the one successful post the two stored events follow by
    // themselves, 1 + 2 = 3. Both conditions are awaited, since a post may arrive before its entry
    // leaves the store.
    sdk::test::runMainQueueUntil([&] { return back.received().size() == 3 && storedQueue().empty(); });
    // A multiset leaves the order of arrival open but still counts duplicates, so one event sent
    // twice in place of another would show.
    std::multiset<std::string> actions;
    for (const auto& post : back.received()) {
        EXPECT_EQ(post["status"], 200);  // the replays carry the authorisation again
        actions.insert(json::parse(post["body"].get<std::string>())["action"].get<std::string>());
    }
    EXPECT_EQ(actions, (std::multiset<std::string>{"RI_OPEN_HOME", "RI_LEAVE_HOME", "RI_OPEN_PREFERENCES"}));
}

// The first half of the restart test, run by it in a process of its own.
TEST(TransactionalDataRestartChild, QueuesWhileTheReceiverIsDown) {
    const char* root = std::getenv(kChildRootVariable);
    const char* receiver = std::getenv(kChildReceiverVariable);
    // A skipped test also ends the process with status 0, so the parent would notice a missing
    // variable only by the size of the stored queue.
    if (!root || !receiver) GTEST_SKIP() << "run by TransactionalDataRestart only";
    ::setenv("ZV_DATA_ROOT", root, 1);
    // The resets come after the data root is set, so that what the stores load next belongs to the
    // parent's root.
    sdk::Keychain::resetForTesting();
    sdk::UserDefaults::resetStandardForTesting();
    auto tracker = TransactionalDataTrackerFactory::make(configuration(receiver));
    sdk::ScopedReachabilityOverride offline(false);
    // These values and the brand are what the parent test looks for after the replay; change them
    // in both places.
    expectNoInternet(trackAndWait(*tracker, ContentTransactionalDataEvent("RI_SHARE", "m-9", 2025, 7), Brand::consultant));
    EXPECT_EQ(storedQueue().size(), 1u);
}

TEST(TransactionalDataRestart, EventsQueuedBeforeARestartAreReplayedAfterIt) {
    Receiver first;
    ASSERT_TRUE(first.started());
    const int port = first.port();
    const std::string url = first.url();
    first.stop();

    // Another process queues an event while the receiver is down, and ends.
    std::vector<std::string> environment;
    for (char** e = environ; e && *e; ++e) environment.emplace_back(*e);
    environment.push_back(std::string(kChildRootVariable) + "=" + sdk::test::dataRoot());
    environment.push_back(std::string(kChildReceiverVariable) + "=" + url);
    std::vector<char*> envp;
    // Pointers are taken only after the last push_back, because a growing vector moves its strings
    // and would leave earlier pointers dangling. The list must end in a null pointer.
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    // On Linux this link names the running executable, so the child is this same test binary
    // wherever it was built.
    std::string program = "/proc/self/exe";
    // The filter also prevents recursion: an unfiltered child would reach this test too and start
    // a child of its own.
    std::string filter = "--gtest_filter=TransactionalDataRestartChild.QueuesWhileTheReceiverIsDown";
    std::vector<char*> argv{program.data(), filter.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number itself, with 0 for success.
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status, so this is checked before the status is read.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // This process starts afresh: the queue is read from the secure store.
    sdk::Keychain::resetForTesting();
    auto stored = storedQueue();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].headers.at("brand"), "CONSULTANT");

    Receiver back(port);
    ASSERT_TRUE(back.started());
    auto tracker = TransactionalDataTrackerFactory::make(configuration(url));
    EXPECT_FALSE(trackAndWait(*tracker, ActionTransactionalDataEvent("RI_OPEN_HOME")).has_value());
    sdk::test::runMainQueueUntil([&] { return back.received().size() == 2 && storedQueue().empty(); });
    // Without this flag the loop would pass without checking anything if the queued event never
    // came.
    bool replayed = false;
    for (const auto& post : back.received()) {
        auto body = json::parse(post["body"].get<std::string>());
        if (body["action"] == "RI_SHARE") {
            replayed = true;
            EXPECT_EQ(body, json::parse(R"({"action":"RI_SHARE","itemId":"m-9","year":2025,"magazineCycle":7,
                                           "zkId":"42","country":"BR","sessionId":"s-1"})"));
            EXPECT_EQ(post["headers"]["brand"], "CONSULTANT");
        }
    }
    EXPECT_TRUE(replayed);
}

}  // namespace transactional_data_tracker_test
