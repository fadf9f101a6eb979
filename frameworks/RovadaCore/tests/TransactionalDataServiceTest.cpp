// TransactionalDataServiceTest.cpp — the user-action service over a scripted adapter and an
// in-memory store: what is posted, what is kept for a retry, how replays clear the queue, and
// a replay that ends while the process exits.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include <sdk/testing/Testing.h>

#include "TransactionalData/TransactionalDataService.h"

namespace transactional_data_service_test {

using namespace RovadaCore;
using nlohmann::json;

namespace {

// Every configuration in these tests posts here, and hand-written queue entries use the same
// string, since an entry with another address is not replayed. The .invalid domain is reserved and
// never resolves.
const std::string kReceiver = "https://receiver.test.invalid/data-transactional-receiver/user-action";

// Locks on each access because the tests read the store from their own thread while the service
// works on it from its store queue.
class MemoryStorage final : public CacheStorageProtocol {
public:
    void setEncoded(const sdk::Data& bytes, std::string_view key) override {
        std::lock_guard lock(mutex_);
        entries_[std::string(key)] = bytes;
    }
    // Returns a copy, so the caller may use the bytes after the lock is gone. An absent key gives
    // nullopt, which differs from a key that holds zero bytes.
    std::optional<sdk::Data> encoded(std::string_view key) const override {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(std::string(key));
        return it == entries_.end() ? std::nullopt : std::optional(it->second);
    }
    // Puts raw bytes under a key without any encoding, so a test can plant a queue that does not
    // parse.
    void setText(std::string_view text, std::string_view key) { setEncoded(sdk::Data(text.begin(), text.end()), key); }

private:
    mutable std::mutex mutex_;
    std::map<std::string, sdk::Data> entries_;
};

// Answers each request by the script, at once; held requests wait for release().
class ScriptedAdapter final : public HttpAdapterProtocol {
public:
    using Answer = std::function<std::optional<HttpAdapterError>(const sdk::URLRequest&)>;
    // Called by request() with mutex_ held. A script must therefore not call sent(), heldCount()
    // or any other locking method of this adapter: the mutex is not recursive.
    Answer answer = [](const sdk::URLRequest&) { return std::nullopt; };
    // Applies to requests that arrive later. Replies already held stay held after setHold(false),
    // until release() runs them.
    void setHold(bool hold) {
        std::lock_guard lock(mutex_);
        holdReplies_ = hold;
    }

    // The posts under test go through request(). This route and dataTask() fail at once, so a call
    // that strayed here would complete with an error and not leave a test waiting.
    TaskHandle requestReply(const URLRequestConvertible&, DataCompletion completion) const override {
        completion(sdk::failure(HttpAdapterError::unavailable()));
        return nullptr;
    }
    TaskHandle dataTask(const sdk::URL&, DataCompletion completion) const override {
        completion(sdk::failure(HttpAdapterError::unavailable()));
        return nullptr;
    }
    std::shared_ptr<const sdk::JSONDecoder> jsonDecoder() const override { return std::make_shared<sdk::JSONDecoder>(); }

    TaskHandle request(const URLRequestConvertible& convertible, NoReplyCompletion completion) const override {
        auto request = convertible.asURLRequest();
        // A convertible that yields no request is refused before it is recorded, so it never
        // counts in sent().
        if (!request) {
            completion(sdk::failure(HttpAdapterError::invalidURLRequest()));
            return nullptr;
        }
        std::optional<HttpAdapterError> error;
        std::function<void()> finish;
        {
            std::lock_guard lock(mutex_);
            sent_.push_back(*request);
            // The answer is fixed when the request arrives, not when it is released. A replay held
            // while online() is in force still succeeds if offline() is called before release().
            error = answer(*request);
            finish = [completion, error] {
                if (error) {
                    completion(sdk::failure(*error));
                } else {
                    completion(sdk::Unit{});
                }
            };
            // The request is already in sent_ at this point, so a held request counts as sent
            // although its completion has not run.
            if (holdReplies_) {
                held_.push_back(std::move(finish));
                return nullptr;
            }
        }
        // Runs after the lock is dropped: a completion may lead to another request() on this same
        // thread, for instance the first replay after a successful post, and that would deadlock
        // on mutex_.
        finish();
        return nullptr;
    }

    std::vector<sdk::URLRequest> sent() const {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    std::size_t heldCount() const {
        std::lock_guard lock(mutex_);
        return held_.size();
    }
    // Swaps the list out and runs it unlocked, so only replies held at the time of the call are
    // let go. A request made by one of these completions lands in the fresh held_ and waits for
    // the next release(): releasing a trigger leaves its replay held, and heldCount() goes from 1
    // to 0 and back to 1.
    void release() {
        std::deque<std::function<void()>> held;
        {
            std::lock_guard lock(mutex_);
            held.swap(held_);
        }
        for (auto& f : held) f();
    }

private:
    mutable std::mutex mutex_;
    bool holdReplies_ = false;
    mutable std::vector<sdk::URLRequest> sent_;
    mutable std::deque<std::function<void()>> held_;
};

sdk::Error transport(long code) { return sdk::Error{sdk::URLError::domain, code, "", {}}; }

// Collects the results of tracked events. A nullopt entry is a success, so the list's size tells
// how many completions ran and its content how they ended.
struct Outcomes {
    std::mutex mutex;
    std::vector<std::optional<TransactionalDataError>> list;
    // The returned closure holds a plain pointer to this object, so the object must outlive the
    // completion. Tests wait for size() to reach the expected count before it leaves scope.
    TransactionalDataTrackerProtocol::Completion completion() {
        return [this](std::optional<TransactionalDataError> e) {
            std::lock_guard lock(mutex);
            list.push_back(std::move(e));
        };
    }
    std::size_t size() {
        std::lock_guard lock(mutex);
        return list.size();
    }
};

class TransactionalDataServiceTest : public ::testing::Test {
protected:
    // Must run first in each test, since service and tracker are null until then. The adapter and
    // the storage exist already, so a test can fill the store before its first post.
    void make(std::size_t cap = TransactionalDataService::defaultMaximumStoredRequests, bool enabled = true) {
        TransactionalDataConfiguration configuration(
            sdk::URL::fromString(kReceiver),
            {{"Authorization", "Bearer first"}, {"Content-Type", "application/json"}, {"os", "ios"}},
            {{"zkId", "42"}}, enabled);
        service = std::make_shared<TransactionalDataService>(adapter, storage, configuration, cap);
        tracker = std::make_shared<TransactionalDataTracker>(service);
    }
    // A second service of the same receiver over the same store, as two screens of one process have.
    std::shared_ptr<TransactionalDataService> makeAnother() {
        TransactionalDataConfiguration configuration(
            sdk::URL::fromString(kReceiver),
            {{"Authorization", "Bearer first"}, {"Content-Type", "application/json"}, {"os", "ios"}},
            {{"zkId", "42"}}, true);
        return std::make_shared<TransactionalDataService>(adapter, storage, configuration);
    }
    // Counts posts and replays alike, by looking for the quoted action in the body. The quotes
    // keep "one" from matching inside a longer word. Each recorded request must have a body, as it
    // is read without a check.
    std::size_t sentWith(const std::string& action) {
        std::size_t n = 0;
        for (const auto& r : adapter->sent()) {
            const std::string body(r.httpBody->begin(), r.httpBody->end());
            if (body.find("\"" + action + "\"") != std::string::npos) ++n;
        }
        return n;
    }

    // Tracks one event and waits for its completion and for the store to settle.
    std::optional<TransactionalDataError> track(const std::string& action, std::optional<Brand> brand = std::nullopt) {
        // Lives on this stack frame while the completion points to it, which is why the wait for
        // one result comes before anything else. As settle() follows, the method returns only
        // after any replay pass is over, and so it cannot be used while a reply is held.
        Outcomes outcome;
        tracker->track(ActionTransactionalDataEvent(action), brand, outcome.completion());
        sdk::test::runMainQueueUntil([&] { return outcome.size() == 1; });
        settle();
        std::lock_guard lock(outcome.mutex);
        return outcome.list.front();
    }
    // Waits until no replay pass runs. The sync inside the loop lets work already on the store
    // queue finish before isSending() is read, so a pass about to start is not missed; the last
    // sync drains what was queued in the meantime. A held replay keeps isSending() true, so
    // release() has to come first.
    void settle() {
        sdk::test::runMainQueueUntil([&] {
            TransactionalDataService::storeQueue()->sync([] {});
            return !service->isSending();
        });
        TransactionalDataService::storeQueue()->sync([] {});
    }
    void offline() {
        adapter->answer = [](const sdk::URLRequest&) { return HttpAdapterError::noInternet(); };
    }
    void online() {
        adapter->answer = [](const sdk::URLRequest&) { return std::nullopt; };
    }
    // Lists the queue in stored order. It works only for bodies that are objects with a string
    // "action": for a hand-made body such as {} the conversion to a string throws.
    std::vector<std::string> storedActions() {
        std::vector<std::string> actions;
        for (const auto& stored : service->storedRequests()) {
            actions.push_back(json::parse(std::string(stored.body.begin(), stored.body.end()))["action"]);
        }
        return actions;
    }

    // GoogleTest builds a new fixture for each test, so requests and stored entries do not carry
    // over. The store queue is reached through the class and is shared by all services.
    std::shared_ptr<ScriptedAdapter> adapter = std::make_shared<ScriptedAdapter>();
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<TransactionalDataService> service;
    std::shared_ptr<TransactionalDataTracker> tracker;
};

}  // namespace

// With nothing stored, the post itself must be the only request.
TEST_F(TransactionalDataServiceTest, ASuccessfulPostWithAnEmptyQueueStartsNoPass) {
    make();
    EXPECT_FALSE(track("RI_OPEN_HOME").has_value());
    ASSERT_EQ(adapter->sent().size(), 1u);
    const auto sent = adapter->sent().front();
    EXPECT_EQ(sent.httpMethod, "post");
    EXPECT_EQ(sent.url->absoluteString(), kReceiver);
    EXPECT_EQ(sent.value("brand"), "ZODOD");  // no brand given
    EXPECT_EQ(sent.value("Authorization"), "Bearer first");
    // The body joins the event's action with the configuration's "zkId" parameter. Both sides are
    // parsed, so the order of keys does not matter.
    EXPECT_EQ(json::parse(std::string(sent.httpBody->begin(), sent.httpBody->end())),
              json::parse(R"({"action":"RI_OPEN_HOME","zkId":"42"})"));
    EXPECT_FALSE(service->isSending());
    EXPECT_TRUE(service->storedRequests().empty());
}

TEST_F(TransactionalDataServiceTest, TheBrandHeaderFollowsEachPost) {
    make();
    track("A", Brand::vivozi);
    track("B", Brand::consultant);
    ASSERT_EQ(adapter->sent().size(), 2u);
    EXPECT_EQ(adapter->sent()[0].value("brand"), "VIVOZI");
    EXPECT_EQ(adapter->sent()[1].value("brand"), "CONSULTANT");
    // The brand is not only on the request: after a post it stays in the service's configuration,
    // where the latest one replaces the one before.
    EXPECT_EQ(service->configuration().headers.at("brand"), "CONSULTANT");
}

// Runs each error through one service and one store. No post succeeds here, so no replay empties
// the queue and the stored count can only grow.
TEST_F(TransactionalDataServiceTest, ConnectivityFailuresAreKeptWithoutTheAuthorization) {
    make();
    struct Case { std::string_view name; HttpAdapterError error; bool kept; };
    const Case cases[] = {
        {"no internet", HttpAdapterError::noInternet(), true},
        // Of the adapter's own cases only no internet is kept: no answer at all is not.
        {"connection lost", HttpAdapterError::unableToGetResponse(transport(sdk::URLError::networkConnectionLost)), false},
        {"cannot connect", HttpAdapterError::unableToGetResponse(transport(sdk::URLError::cannotConnectToHost)), false},
        {"timed out", HttpAdapterError::unableToGetResponse(transport(sdk::URLError::timedOut)), false},
        {"no response", HttpAdapterError::unableToGetResponse(), false},
        {"status 400", HttpAdapterError::statusError(400, "bad request"), false},
        {"status 500", HttpAdapterError::statusError(500, "internal server error"), false},
        {"unauthorized", HttpAdapterError::unauthorized(), false},
        {"cancelled", HttpAdapterError::cancelled(), false},
        // The transport's own error, handed on from a transfer broken after its answer began.
        {"lost in the body", HttpAdapterError::brokenTransfer(transport(sdk::URLError::networkConnectionLost)), true},
        {"no internet in the body", HttpAdapterError::brokenTransfer(transport(sdk::URLError::notConnectedToInternet)), true},
        {"cannot connect, handed on", HttpAdapterError::brokenTransfer(transport(sdk::URLError::cannotConnectToHost)), true},
        {"timed out in the body", HttpAdapterError::brokenTransfer(transport(sdk::URLError::timedOut)), false},
        {"too long a body", HttpAdapterError::brokenTransfer(transport(sdk::URLError::dataLengthExceedsMaximum)), false},
        {"another domain", HttpAdapterError::brokenTransfer(sdk::Error{"NSPOSIXErrorDomain", sdk::URLError::networkConnectionLost, "", {}}), false},
    };
    std::size_t expectedStored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Captures the case by reference, which holds because the loop waits for the post to
        // finish before it moves to the next case.
        adapter->answer = [&](const sdk::URLRequest&) { return c.error; };
        std::size_t storedWhenCompleted = 0;
        Outcomes outcome;
        tracker->track(ActionTransactionalDataEvent(std::string(c.name)), Brand::home,
                       [&](std::optional<TransactionalDataError> e) {
                           // Reads the store from inside the completion, to catch the state at the
                           // moment the caller is told. A key that was never written counts as an
                           // empty queue.
                           storedWhenCompleted = storage->getData<std::vector<TransactionalDataStorageRequest>>(
                                                             TransactionalDataService::localStorageKey)
                                                     .value_or(std::vector<TransactionalDataStorageRequest>{})
                                                     .size();
                           outcome.completion()(std::move(e));
                       });
        sdk::test::runMainQueueUntil([&] { return outcome.size() == 1; });
        settle();
        ASSERT_TRUE(outcome.list.front().has_value());
        EXPECT_EQ(std::get<HttpAdapterError>(*outcome.list.front()), c.error);  // the adapter's error unchanged
        // The expected total runs along with the table: 1 after "no internet", still 1 through the
        // next eight cases, then 2, 3 and 4 for the broken transfers that are kept, and 4 to the
        // end.
        if (c.kept) ++expectedStored;
        EXPECT_EQ(storedWhenCompleted, expectedStored);  // kept before the caller hears of it
    }
    auto stored = service->storedRequests();
    ASSERT_EQ(stored.size(), expectedStored);
    // Repeats the total as a plain number, so a changed flag in the table does not go through
    // unnoticed.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].url, kReceiver);
    // The comparison is exact, so it also shows that "Authorization" is left out of the store. A
    // replay gets that header from the service.
    EXPECT_EQ(stored[0].headers, (std::map<std::string, std::string>{
                                     {"Content-Type", "application/json"}, {"brand", "HOME"}, {"os", "ios"}}));
    EXPECT_EQ(json::parse(std::string(stored[0].body.begin(), stored[0].body.end())),
              json::parse(R"({"action":"no internet","zkId":"42"})"));
}

TEST_F(TransactionalDataServiceTest, AnEventWithoutABodyIsPostedButNotKept) {
    make();
    // Converts to an event whose dictionary is absent, so there is nothing to encode as a body.
    class Broken final : public TransactionalDataEventConvertible, public DictionaryConvertible {
    public:
        std::shared_ptr<const DictionaryConvertible> asTransactionalDataEvent() const override {
            return std::make_shared<Broken>();
        }
        std::optional<JSONDictionary> asDictionary() const override { return std::nullopt; }
    };
    offline();
    Outcomes outcome;
    tracker->track(Broken(), std::nullopt, outcome.completion());
    sdk::test::runMainQueueUntil([&] { return outcome.size() == 1; });
    settle();
    ASSERT_TRUE(outcome.list.front().has_value());
    EXPECT_EQ(std::get<HttpAdapterError>(*outcome.list.front()), HttpAdapterError::noInternet());
    ASSERT_EQ(adapter->sent().size(), 1u);
    EXPECT_EQ(adapter->sent().front().httpMethod, "post");
    EXPECT_FALSE(adapter->sent().front().httpBody.has_value());
    EXPECT_TRUE(service->storedRequests().empty());  // nothing to replay without a body
}

// The completion must still run, and without an error. The adapter is set offline so that a post
// that slipped through would show both as an error and as a stored entry.
TEST_F(TransactionalDataServiceTest, NothingIsSentOrKeptWhileTheSwitchIsOff) {
    make(TransactionalDataService::defaultMaximumStoredRequests, /*enabled=*/false);
    offline();
    EXPECT_FALSE(track("A").has_value());
    EXPECT_TRUE(adapter->sent().empty());
    EXPECT_TRUE(service->storedRequests().empty());
}

TEST_F(TransactionalDataServiceTest, ASuccessfulPostReplaysTheQueue) {
    make();
    offline();
    track("one");
    track("two");
    track("three");
    ASSERT_EQ(storedActions(), (std::vector<std::string>{"one", "two", "three"}));

    // Back online, except for the second stored post, which still finds no connection.
    adapter->answer = [](const sdk::URLRequest& r) -> std::optional<HttpAdapterError> {
        const std::string body(r.httpBody->begin(), r.httpBody->end());
        if (body.find("\"two\"") != std::string::npos) return HttpAdapterError::noInternet();
        return std::nullopt;
    };
    EXPECT_FALSE(track("four").has_value());
    // Three failed posts, the trigger, then one replay for each of the three entries: 7 in all.
    // "three" is sent although "two" failed before it.
    EXPECT_EQ(adapter->sent().size(), 3u + 1u + 3u);
    EXPECT_EQ(storedActions(), (std::vector<std::string>{"two"}));
    EXPECT_FALSE(service->isSending());
    // Replays carry the brand they were posted with and the service's authorisation.
    for (std::size_t i = 4; i < 7; ++i) {
        EXPECT_EQ(adapter->sent()[i].value("Authorization"), "Bearer first");
        EXPECT_EQ(adapter->sent()[i].value("brand"), "ZODOD");
    }
}

// Stored entries carry no identity of their own, so removal goes by equality. Both copies are
// sent, which with the trigger makes 3 requests, and nothing is left behind.
TEST_F(TransactionalDataServiceTest, OneReplayRemovesEveryEqualEntry) {
    make();
    TransactionalDataStorageRequest entry{kReceiver, {{"brand", "ZODOD"}}, sdk::Data{'{', '}'}};
    storage->set(std::vector{entry, entry}, TransactionalDataService::localStorageKey);
    track("now");
    EXPECT_TRUE(service->storedRequests().empty());
    EXPECT_EQ(adapter->sent().size(), 3u);
}

// Holds the pass open at a known point, with the replay of "early" sent but unanswered, and posts
// twice in that window.
TEST_F(TransactionalDataServiceTest, APostDuringAPassStartsNothing) {
    make();
    offline();
    track("early");
    online();
    // Set before the trigger, so that its own reply is held first and the start of the pass can be
    // stepped through.
    adapter->setHold(true);
    Outcomes first;
    // Calls the tracker directly: the fixture's track() would wait for a completion that comes
    // only after release().
    tracker->track(ActionTransactionalDataEvent("trigger"), std::nullopt, first.completion());
    // Release the trigger alone: the pass starts and its replay waits.
    sdk::test::runMainQueueUntil([&] { return adapter->heldCount() == 1; });
    adapter->release();
    // The held reply is now the replay of "early", not the trigger, and isSending() confirms that
    // a pass is under way.
    sdk::test::runMainQueueUntil([&] { return adapter->heldCount() == 1 && service->isSending(); });

    // While the pass runs: a failed post is kept, a successful one starts no second pass.
    adapter->setHold(false);
    offline();
    Outcomes during;
    tracker->track(ActionTransactionalDataEvent("during"), std::nullopt, during.completion());
    sdk::test::runMainQueueUntil([&] { return during.size() == 1; });
    online();
    std::size_t before = adapter->sent().size();
    Outcomes second;
    tracker->track(ActionTransactionalDataEvent("second"), std::nullopt, second.completion());
    sdk::test::runMainQueueUntil([&] { return second.size() == 1; });
    // Lets work queued by the finished post run before the count is taken; without it a second
    // pass could start just after the check.
    TransactionalDataService::storeQueue()->sync([] {});
    EXPECT_EQ(adapter->sent().size(), before + 1);  // only the post itself
    EXPECT_TRUE(service->isSending());

    adapter->release();  // the early replay answers
    settle();
    // The pass removes "early", which it replayed, but does not pick up "during", which was stored
    // after it began. That entry waits for the next successful post.
    EXPECT_EQ(storedActions(), (std::vector<std::string>{"during"}));
    EXPECT_FALSE(track("later").has_value());
    EXPECT_TRUE(service->storedRequests().empty());
}

// Uses the same stepping as the test above, but the post that comes during the pass belongs to
// another service object.
TEST_F(TransactionalDataServiceTest, TwoServicesOverOneStoreReplayAStoredEventOnce) {
    make();
    offline();
    track("early");
    online();
    adapter->setHold(true);
    Outcomes first;
    tracker->track(ActionTransactionalDataEvent("trigger"), std::nullopt, first.completion());
    sdk::test::runMainQueueUntil([&] { return adapter->heldCount() == 1; });
    adapter->release();
    // The first service's pass is replaying "early", its answer held.
    sdk::test::runMainQueueUntil([&] { return adapter->heldCount() == 1 && service->isSending(); });

    // A post of the second service succeeds meanwhile: its pass must not send "early" again.
    adapter->setHold(false);
    // This service has the same receiver, adapter and store, so "early" is still in the queue it
    // sees: the entry leaves the store only when its replay succeeds.
    auto another = std::make_shared<TransactionalDataTracker>(makeAnother());
    Outcomes second;
    another->track(ActionTransactionalDataEvent("second"), std::nullopt, second.completion());
    sdk::test::runMainQueueUntil([&] { return second.size() == 1; });
    TransactionalDataService::storeQueue()->sync([] {});
    EXPECT_EQ(sentWith("early"), 2u);  // the failed post and one replay

    adapter->release();
    // Watches the first service, whose pass holds the replay of "early". The count is then taken
    // again, because the release must not set off another replay either.
    settle();
    EXPECT_TRUE(service->storedRequests().empty());
    EXPECT_EQ(sentWith("early"), 2u);
}

// Five failures into a queue of three: the oldest entries make room, so "a" and "b" go and the
// rest keep their order.
TEST_F(TransactionalDataServiceTest, TheQueueHasACap) {
    make(/*cap=*/3);
    offline();
    for (const char* action : {"a", "b", "c", "d", "e"}) track(action);
    EXPECT_EQ(storedActions(), (std::vector<std::string>{"c", "d", "e"}));
}

TEST_F(TransactionalDataServiceTest, AFailedReplayLeavesItsEntryInPlace) {
    make();
    offline();
    track("flaky");
    // The replay keeps finding no connection while the triggering posts go through.
    adapter->answer = [](const sdk::URLRequest& r) -> std::optional<HttpAdapterError> {
        // The body is optional on a request, so it is checked before it is read.
        if (!r.httpBody) return std::nullopt;
        const std::string body(r.httpBody->begin(), r.httpBody->end());
        if (body.find("flaky") != std::string::npos) return HttpAdapterError::noInternet();
        if (body.find("refused") != std::string::npos) return HttpAdapterError::statusError(400, "bad request");
        return std::nullopt;
    };
    for (const char* trigger : {"t1", "t2", "t3", "t4", "t5", "t6"}) {
        SCOPED_TRACE(trigger);
        track(trigger);
        EXPECT_EQ(storedActions(), (std::vector<std::string>{"flaky"}));  // no count, never dropped
    }
    // One failed post and one replay for each of the six triggers: 1 + 6 = 7.
    EXPECT_EQ(sentWith("flaky"), 7u);

    // Whatever the replay's error (a refusal, an address that is no URL), the entry stays unchanged.
    TransactionalDataStorageRequest refused{kReceiver, {}, sdk::Data{'"', 'r', 'e', 'f', 'u', 's', 'e', 'd', '"'}};
    TransactionalDataStorageRequest notAURL{"not a url", {}, sdk::Data{'{', '}'}};
    // Replaces the whole queue, so "flaky" is gone from here on.
    storage->set(std::vector{refused, notAURL}, TransactionalDataService::localStorageKey);
    track("t7");
    EXPECT_EQ(service->storedRequests(), (std::vector{refused, notAURL}));
    online();
    track("t8");
    // The adapter now accepts everything, so "refused" is delivered and removed. The other entry
    // stays, as its address never becomes a request.
    EXPECT_EQ(service->storedRequests(), std::vector{notAURL});
}

// A queue that does not parse must not block new entries, nor be lost: its bytes move unchanged to
// a second key and a new queue starts with "fresh".
TEST_F(TransactionalDataServiceTest, AnUnreadableQueueIsKeptAside) {
    make();
    storage->setText("{broken", TransactionalDataService::localStorageKey);
    offline();
    track("fresh");
    EXPECT_EQ(storedActions(), (std::vector<std::string>{"fresh"}));
    auto aside = storage->encoded(TransactionalDataService::unreadableStorageKey);
    ASSERT_TRUE(aside);
    EXPECT_EQ(std::string(aside->begin(), aside->end()), "{broken");
}

TEST_F(TransactionalDataServiceTest, ReplaysGoOnlyToTheServicesOwnReceiverWithItsCurrentToken) {
    make();
    TransactionalDataStorageRequest mine{kReceiver, {{"brand", "ZODOD"}}, sdk::Data{'{', '}'}};
    // Differs from the first entry in both address and body, so the two cannot be taken for equal.
    TransactionalDataStorageRequest other{"https://elsewhere.test.invalid/collect", {{"brand", "ZODOD"}},
                                          sdk::Data{'[', ']'}};
    storage->set(std::vector{mine, other}, TransactionalDataService::localStorageKey);
    track("now");
    auto sent = adapter->sent();
    // The trigger and one replay. The entry for the other address is neither sent nor removed, as
    // the last check shows.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].url->absoluteString(), kReceiver);
    // The stored entry has no such header, so the token was added at replay time from the
    // service's configuration.
    EXPECT_EQ(sent[1].value("Authorization"), "Bearer first");
    EXPECT_EQ(service->storedRequests(), std::vector{other});
}

TEST(TransactionalDataStorageRequest, JSONFormAndEquality) {
    TransactionalDataStorageRequest stored{"https://r.test/x", {{"brand", "ZODOD"}}, sdk::Data{'h', 'i'}};
    auto tree = sdk::JSONEncoder().encodeTree(stored);
    ASSERT_TRUE(tree);
    // The body is stored as base64: the bytes 'h' and 'i' give "aGk=", with one padding character
    // because two bytes do not fill a group of three.
    EXPECT_EQ(tree.value()["body"], "aGk=");
    auto back = sdk::json::decode<TransactionalDataStorageRequest>(tree.value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), stored);
    EXPECT_EQ(tree.value().size(), 3u);  // "url", "headers" and "body" only
    // Each text has one defect: the first three lack "url", "headers" or "body" in turn, the
    // fourth has a header that is not a string, and the fifth a body that is not base64.
    for (std::string_view text : {R"({"headers":{},"body":""})", R"({"url":"u","body":""})", R"({"url":"u","headers":{}})",
                                  R"({"url":"u","headers":{"a":1},"body":""})", R"({"url":"u","headers":{},"body":"!!"})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(sdk::json::decode<TransactionalDataStorageRequest>(json::parse(text)));
    }
    auto request = stored.asURLRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->httpMethod, "post");
    EXPECT_EQ(request->timeoutInterval, 60.0);
    EXPECT_EQ(request->value("brand"), "ZODOD");
    EXPECT_EQ(request->httpBody, stored.body);
    // An address that does not parse yields no request, which is how such an entry stays in the
    // queue without being sent.
    EXPECT_FALSE((TransactionalDataStorageRequest{"not a url", {}, {}}).asURLRequest());
}


namespace {

// The exit probe's state: a forked process exits while a worker of it replays the retry queue.
struct ExitProbe {
    std::mutex mutex;
    std::condition_variable released;
    // Guarded by mutex and paired with the condition variable. The flag next to it needs no lock:
    // the worker writes it and the exit hook reads it only after the join.
    bool exiting = false;
    bool held = false;
    std::thread worker;
};
// A plain pointer to an object that is never deleted, so the probe's state is still there when the
// exit hook runs and no static destructor can take it away first.
ExitProbe* gExitProbe = nullptr;

// Registered before the store's state is first made, so it runs after that state would be
// destroyed at exit; it lets the worker go, and ends the process with the worker's outcome.
void releaseExitProbe() {
    {
        // Set under the lock, so the worker cannot check the flag, find it false, and then miss
        // the notification before it begins to wait.
        std::lock_guard lock(gExitProbe->mutex);
        gExitProbe->exiting = true;
    }
    gExitProbe->released.notify_all();
    if (gExitProbe->worker.joinable()) gExitProbe->worker.join();
    // Ends the process here, without running further exit handlers or destructors. Status 0 means
    // the replay went through, 3 that it did not; runExitProbe() uses 4 for a failed set-up.
    std::_Exit(gExitProbe->held ? 0 : 3);
}

// In the child: stores one event while offline, then, once the process exits, replays it.
[[noreturn]] void runExitProbe() {
    gExitProbe = new ExitProbe();
    // Exit handlers and static destructors run in reverse order, so this line has to stay ahead of
    // the first use of the service. Further down, the hook would run while the store's state is
    // still alive, and the probe would show nothing.
    std::atexit(releaseExitProbe);
    auto adapter = std::make_shared<ScriptedAdapter>();
    auto storage = std::make_shared<MemoryStorage>();
    adapter->answer = [](const sdk::URLRequest&) { return HttpAdapterError::noInternet(); };
    TransactionalDataConfiguration configuration(sdk::URL::fromString(kReceiver), {{"Authorization", "Bearer first"}},
                                                 {}, true);
    auto service = std::make_shared<TransactionalDataService>(adapter, storage, configuration);
    auto tracker = std::make_shared<TransactionalDataTracker>(service);
    std::promise<void> stored;
    tracker->track(ActionTransactionalDataEvent("RI_OFFLINE"), std::nullopt,
                   [&stored](std::optional<TransactionalDataError>) { stored.set_value(); });
    // The main thread blocks on the future and runs no main queue, so the completion has to arrive
    // without it. The second condition checks that there is an entry to replay.
    if (stored.get_future().wait_for(std::chrono::seconds(10)) != std::future_status::ready ||
        service->storedRequests().size() != 1) {
        std::_Exit(4);
    }
    // Owns its own references to the adapter, the tracker and the service, and starts before exit
    // but does nothing until the hook sets the flag.
    gExitProbe->worker = std::thread([adapter, tracker, service] {
        {
            std::unique_lock lock(gExitProbe->mutex);
            // The predicate covers spurious wake-ups, and also the case where the flag was set
            // before this wait began.
            gExitProbe->released.wait(lock, [] { return gExitProbe->exiting; });
        }
        adapter->answer = [](const sdk::URLRequest&) { return std::nullopt; };
        // Shared with the completion, because the worker may give up after ten seconds and return
        // while the completion is still to come.
        auto sent = std::make_shared<std::promise<void>>();
        tracker->track(ActionTransactionalDataEvent("RI_ONLINE"), std::nullopt,
                       [sent](std::optional<TransactionalDataError>) { sent->set_value(); });
        // Returning early leaves held false, which the hook reports as status 3.
        if (sent->get_future().wait_for(std::chrono::seconds(10)) != std::future_status::ready) return;
        // The replay pass ends on the store queue; the queue is empty once it has.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!service->isSending() && service->storedRequests().empty()) {
                // Exactly three requests: the failed post, the online post and one replay. With an
                // empty queue but another count the probe still fails.
                gExitProbe->held = adapter->sent().size() == 3;
                return;
            }
            std::this_thread::yield();
        }
    });
    // Does not unwind this frame, so the local objects are not destroyed. The process ends inside
    // releaseExitProbe(), after the worker has been joined.
    std::exit(0);
}

}  // namespace

constexpr const char* kExitProbeVariable = "ZV_TRANSACTIONAL_EXIT_PROBE";

// The probe runs in a fresh process of this test program (this case alone, the variable set),
// so the store's state is first made there, after the probe's exit hook.
TEST(TransactionalDataServiceExit, AReplayThatEndsWhileTheProcessExitsStillHasItsQueue) {
    // Only the spawned child has the variable, and for it this call does not return. The parent
    // goes on to start that child.
    if (std::getenv(kExitProbeVariable)) runExitProbe();
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) entries.emplace_back(*e);
    entries.push_back(std::string(kExitProbeVariable) + "=1");
    entries.push_back("MALLOC_PERTURB_=165");  // freed memory is scribbled over, so a use of it shows
    std::vector<char*> envp;
    // Taken only after the last push_back: growing the vector moves the strings, and pointers into
    // them would no longer be valid.
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // The Linux link to the running executable, so the child is this same test program whatever
    // path it was started from.
    std::string program = "/proc/self/exe";
    // Has to match this test's suite and name exactly. After a rename without this string, the
    // child would not reach the probe.
    std::string filter = "--gtest_filter=TransactionalDataServiceExit.AReplayThatEndsWhileTheProcessExitsStillHasItsQueue";
    char* argv[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    pid_t waited = 0;
    // Longer than the child's own limits together: three waits of ten seconds each, so a slow
    // child reports its own status before it is given up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With WNOHANG, waitpid returns 0 while the child still runs, its pid once it has ended, and
    // -1 on an error.
    while ((waited = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // waits on a process, not on the clock under test
    }
    // Still running at the deadline: the child is killed and then waited for, so that it is not
    // left behind as a zombie.
    if (waited == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the exiting process hung";
    }
    // A crash during exit ends the child by a signal, and the message then gives its number. The
    // exit status has a meaning only after this check.
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace transactional_data_service_test
