// ChatClientTest.cpp — the chat client's connection, nonces, identity tokens, challenges and sessions.
#include <sdk/chat/ChatClient.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

namespace chat_client_test {

using namespace sdk;
using namespace sdk::chat;

namespace {

// Runs a chat client through gtest cases, with a delegate that records what it is told so that a
// test can compare it afterwards. Requests are asynchronous: a test starts one, drains the main
// queue, then reads the locals its completion filled in by reference. Those locals must therefore
// outlive the drain. Failures are driven through the flags in the client's controls(), set before
// the request they affect.
struct Delegate final : ChatClientDelegate {
    std::vector<std::string> challenges;
    std::vector<std::string> authenticatedAs;
    int disconnects = 0;
    void didReceiveAuthenticationChallenge(ChatClient&, const std::string& nonce) override { challenges.push_back(nonce); }
    void didAuthenticateAsUserId(ChatClient&, const std::string& user) override { authenticatedAs.push_back(user); }
    void didDisconnect(ChatClient&) override { ++disconnects; }
};

// Connects and drains before returning, because the completion writes to the local `done`, which
// is gone once this returns. A failed connection marks the test as failed but still hands back the
// client, since gtest's ASSERT macros cannot be used in a function that returns a value.
std::shared_ptr<ChatClient> connected(const std::shared_ptr<Delegate>& delegate) {
    auto client = ChatClient::make("layer:///apps/staging/zadovov", delegate);
    bool done = false;
    client->connect([&](bool ok, std::optional<Error>) { done = ok; });
    test::drainMainQueue();
    EXPECT_TRUE(done);
    return client;
}

TEST(ChatClientTest, OnlyAnApplicationIdThatIsAURLMakesAClient) {
    EXPECT_NE(ChatClient::make("layer:///apps/staging/x", {}), nullptr);
    EXPECT_NE(ChatClient::make("https://chat.example/app", {}), nullptr);
    for (const char* bad : {"", "no-scheme", ":///x", "layer:", "la yer:///x", "layer:///a b"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ChatClient::make(bad, {}), nullptr);
    }
}

TEST(ChatClientTest, ANonceSignedForAUserAuthenticatesTheSessionOnce) {
    auto delegate = std::make_shared<Delegate>();
    auto client = connected(delegate);
    std::optional<std::string> nonce;
    client->requestAuthenticationNonce([&](std::optional<std::string> n, std::optional<Error>) { nonce = n; });
    test::drainMainQueue();
    // Stops the test here when no nonce came, as *nonce is dereferenced below.
    ASSERT_TRUE(nonce);

    std::optional<Identity> identity;
    std::optional<Error> error;
    // The token carries the user id and then the nonce, so "chat-identity-1001-" plus the nonce
    // must yield the user id "1001".
    client->authenticate("chat-identity-1001-" + *nonce, [&](std::optional<Identity> i, std::optional<Error> e) {
        identity = i;
        error = e;
    });
    test::drainMainQueue();
    ASSERT_TRUE(identity);
    EXPECT_FALSE(error);
    EXPECT_EQ(identity->userId, "1001");
    EXPECT_EQ(client->currentSession().state, SessionState::authenticated);
    EXPECT_EQ(delegate->authenticatedAs, std::vector<std::string>{"1001"});

    // The nonce is spent; a token not signed for one of the client's nonces is refused.
    for (const std::string& token : {"chat-identity-1001-" + *nonce, std::string("chat-identity-1001-nonce-99"), std::string("garbage")}) {
        SCOPED_TRACE(token);
        // Both results are cleared on each pass: an identity left from the successful call would
        // fail the check, and an error left from the previous token would pass it even if the
        // completion never ran.
        identity.reset();
        error.reset();
        client->authenticate(token, [&](std::optional<Identity> i, std::optional<Error> e) {
            identity = i;
            error = e;
        });
        test::drainMainQueue();
        EXPECT_FALSE(identity);
        EXPECT_TRUE(error);
    }
}

TEST(ChatClientTest, DrivenFailuresAndChallenges) {
    auto delegate = std::make_shared<Delegate>();
    auto refused = ChatClient::make("layer:///apps/x", delegate);
    refused->controls().refuseConnection = true;
    int calls = 0;
    // Starts as true so that only a completion reporting false can satisfy the check below.
    bool success = true;
    refused->connect([&](bool ok, std::optional<Error> e) {
        ++calls;
        success = ok;
        EXPECT_TRUE(e);
    });
    // Checked before the drain, while the attempt is still pending; the refusal arrives only when
    // the queue runs.
    EXPECT_TRUE(refused->isConnecting());
    test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(success);
    EXPECT_FALSE(refused->isConnected());

    auto client = connected(delegate);
    client->controls().withholdNonce = true;
    // A withheld nonce gives neither a nonce nor an error, so this flag is the only proof that the
    // completion ran.
    bool answered = false;
    client->requestAuthenticationNonce([&](std::optional<std::string> n, std::optional<Error> e) {
        answered = true;
        EXPECT_FALSE(n);
        EXPECT_FALSE(e);
    });
    test::drainMainQueue();
    EXPECT_TRUE(answered);

    client->issueChallenge();
    test::drainMainQueue();
    ASSERT_EQ(delegate->challenges.size(), 1u);

    int changes = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(ChatClient::objectsDidChangeNotification, client.get(), nullptr,
                                                                 [&](const Notification&) { ++changes; });
    client->changeObjects();
    // No drain comes before this check: the observer has to run within changeObjects() itself.
    EXPECT_EQ(changes, 1);
    // The observer holds `changes` by reference, so it is removed before that local goes out of
    // scope.
    NotificationCenter::defaultCenter().removeObserver(token);

    client->disconnect();
    EXPECT_FALSE(client->isConnected());
    // The delegate also served the refused client, so a count of 1 shows that a refused connection
    // is not reported as a disconnect.
    EXPECT_EQ(delegate->disconnects, 1);
}

TEST(ChatClientTest, SessionsAreDeauthenticatedOrDestroyed) {
    auto client = connected(std::make_shared<Delegate>());
    client->addSession(Session{"other", SessionState::authenticated, Identity{"1001"}});
    client->controls().failDeauthentication = true;
    bool ok = true;
    client->deauthenticate([&](bool success, std::optional<Error>) { ok = success; });
    test::drainMainQueue();
    EXPECT_FALSE(ok);
    EXPECT_EQ(client->sessions().size(), 2u);
    // The result tests true for an id that no session has, and false for the two sessions that
    // exist.
    EXPECT_TRUE(client->destroySession("missing"));
    EXPECT_FALSE(client->destroySession("other"));
    EXPECT_FALSE(client->destroySession(client->sessions().front().id));
    // A client always has a session to use.
    ASSERT_EQ(client->sessions().size(), 1u);
    EXPECT_EQ(client->currentSession().state, SessionState::unauthenticated);
}

}  // namespace

}  // namespace chat_client_test
