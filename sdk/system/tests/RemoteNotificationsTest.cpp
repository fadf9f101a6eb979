// RemoteNotificationsTest.cpp — registration answers and remote-notification arrival.
#include <sdk/system/RemoteNotifications.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>

namespace remote_notifications_test {

namespace {

using sdk::RemoteNotifications;

// Checks how push registration is answered and how an arriving notification is handled, all on the
// one shared RemoteNotifications object. Each registration test keeps a Received on its stack and
// installs handlers that write into it, then makes the answer come and runs the main queue until
// it shows up. Answers are queued rather than given inline, so nothing may be expected in the
// record before that run.
struct Received {
    std::vector<sdk::Data> tokens;
    std::vector<sdk::Error> errors;
    bool onMain = true;
};

// The handlers keep a reference to r, so r has to outlive any answer that can still reach them.
void install(Received& r) {
    RemoteNotifications::shared().setTokenHandler(
        [&](const sdk::Data& t) {
            // Combined with the earlier value, so a single token delivered off the main thread
            // leaves the flag false for good.
            r.onMain = r.onMain && sdk::DispatchQueue::isMainThread();
            r.tokens.push_back(t);
        },
        [&](const sdk::Error& e) { r.errors.push_back(e); });
}

TEST(RemoteNotifications, TheSuppliedTokenReachesTheHandlerOnTheMainQueue) {
    auto& remote = RemoteNotifications::shared();
    Received received;
    install(received);
    remote.registerForRemoteNotifications();
    EXPECT_EQ(remote.registrationRequests(), 1);
    // Asking is not enough: the registered state turns true after a token has been delivered.
    EXPECT_FALSE(remote.isRegisteredForRemoteNotifications());
    remote.deliverDeviceToken({0xde, 0xad, 0x01});
    EXPECT_TRUE(received.tokens.empty());  // delivered on the main queue, not inline
    sdk::test::runMainQueueUntil([&] { return received.tokens.size() == 1; });
    EXPECT_EQ(received.tokens[0], (sdk::Data{0xde, 0xad, 0x01}));
    EXPECT_TRUE(received.onMain);
    EXPECT_TRUE(remote.isRegisteredForRemoteNotifications());
    // Each byte gives two lower-case digits with its leading zero kept, so 0x01 ends the string as
    // "01".
    EXPECT_EQ(RemoteNotifications::hexString(received.tokens[0]), "dead01");
}

TEST(RemoteNotifications, AFailureReachesTheFailureHandler) {
    Received received;
    install(received);
    // With an automatic answer set, the register call below brings on the failure by itself and no
    // deliver call is needed.
    RemoteNotifications::shared().setAutomaticAnswer(sdk::failure(sdk::Error{"NSCocoaErrorDomain", 3010, "no push", {}}));
    RemoteNotifications::shared().registerForRemoteNotifications();
    sdk::test::runMainQueueUntil([&] { return received.errors.size() == 1; });
    EXPECT_EQ(received.errors[0].code, 3010);
    EXPECT_TRUE(received.tokens.empty());
    EXPECT_FALSE(RemoteNotifications::shared().isRegisteredForRemoteNotifications());
}

TEST(RemoteNotifications, AnAnswerThatCameBeforeTheHandlerIsHandedOverLater) {
    RemoteNotifications::shared().deliverDeviceToken({1, 2});
    // Running the queue dry here makes sure the token arrives while this test has no handler in
    // place, so that installing one later has to hand it over.
    sdk::test::drainMainQueue();
    Received received;
    install(received);
    sdk::test::runMainQueueUntil([&] { return received.tokens.size() == 1; });
}

TEST(RemoteNotifications, ARemoteNotificationsFetchCompletionCountsOnce) {
    auto& remote = RemoteNotifications::shared();
    // No handler is set yet, which the false result reports.
    EXPECT_FALSE(remote.deliverRemoteNotification({}));
    sdk::PropertyDictionary seen;
    remote.setNotificationHandler([&](const sdk::PropertyDictionary& info, RemoteNotifications::FetchCompletion done) {
        seen = info;
        done(sdk::BackgroundFetchResult::newData);
        // The second answer must not count: both the sender's callback and the recorded fetch
        // results end up with newData alone.
        done(sdk::BackgroundFetchResult::failed);
    });
    std::vector<sdk::BackgroundFetchResult> results;
    EXPECT_TRUE(remote.deliverRemoteNotification({{"CONFIG_STATE", "STALE"}},
                                                 [&](sdk::BackgroundFetchResult r) { results.push_back(r); }));
    sdk::test::runMainQueueUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, std::vector<sdk::BackgroundFetchResult>{sdk::BackgroundFetchResult::newData});
    EXPECT_EQ(remote.fetchResults(), results);
    EXPECT_EQ(*seen.at("CONFIG_STATE").string(), "STALE");
}

}  // namespace

}  // namespace remote_notifications_test
