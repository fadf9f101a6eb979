// ChatServiceTest.cpp — the chat service over the sdk chat client and the local back end's chat
// server: connecting authenticates the consultant, failures reach the connect completion, the
// challenge is answered, logout and the messages announcement.
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include "LocalBackend.h"
#include "IntegrationsTestSupport.h"
#include "features/integrations/chat/ZVChatService.h"
#include "platform/rest/clients/tests/RestTestSupport.h"

namespace Zadovov::chat_service_test {
namespace {

// Gives each test its own local back end and builds chat services that talk to it. connect() turns
// the asynchronous handshake into a plain return value, so a test can check the outcome as soon as
// the call comes back.
class ChatServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so a back end that can't
        // start shows its own error text instead of a chain of failed connections.
        ASSERT_TRUE(server_->start(error)) << error;
    }

    // A session of the demo consultant that the back end issued.
    const std::string& ana() {
        // Issued on first use and then kept, so repeated calls within one test present the same
        // session. GoogleTest builds a new fixture for each test, so a token doesn't reach another
        // test's server.
        if (ana_.empty()) ana_ = server_->issueAccessToken("1001");
        return ana_;
    }
    std::shared_ptr<ZVChatService> service() { return service("1001", ana()); }
    std::shared_ptr<ZVChatService> service(std::string userId, std::optional<std::string> token,
                                           std::string appId = "layer:///apps/local/zadovov") {
        // Both lambdas copy what they return, because the service outlives this function's
        // parameters. An empty token stands for a consultant without a session.
        auto authentication = std::make_shared<ZVChatAuthentication>(server_->baseURL() + "/chat/", [token] { return token; });
        return ZVChatService::make(appId, authentication, [userId] { return userId; });
    }

    // Counting the calls, rather than keeping a flag, lets a test tell a completion that didn't
    // come (0) from one that came twice (2).
    struct Outcome {
        int calls = 0;
        bool success = false;
        std::optional<ZVNetworkError> error;
    };
    Outcome connect(ZVChatService& chat) {
        Outcome outcome;
        // The completion writes into a local through a reference, so the queue is run below before
        // the outcome is returned by value.
        chat.connect([&](bool ok, const std::optional<ZVNetworkError>& e) {
            ++outcome.calls;
            outcome.success = ok;
            outcome.error = e;
        });
        sdk::test::runMainQueueUntil([&] { return outcome.calls > 0; });
        // The wait stops at the first completion. Draining afterwards lets a second one that is
        // already queued run too, which would raise calls to 2 and fail the tests that expect 1.
        sdk::test::drainMainQueue();
        return outcome;
    }

    std::unique_ptr<LocalBackend::Server> server_;
    std::string ana_;
};

TEST_F(ChatServiceTest, ConnectingAuthenticatesTheConsultantWithTheServersToken) {
    auto chat = service();
    Outcome outcome = connect(*chat);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_FALSE(outcome.error);
    ASSERT_TRUE(chat->identity());
    EXPECT_EQ(chat->identity()->userId, "1001");
    EXPECT_TRUE(chat->isAuthenticated());
}

// Runs one broken step per row. The "no nonce" row, for example, sets withholdNonce and has
// chatFailure false, so it expects one completion with success false and no error, while the other
// three rows expect a chat error.
TEST_F(ChatServiceTest, EveryBreakInTheFlowEndsTheConnectionUnauthenticated) {
    struct Case {
        const char* name;
        std::string userId;
        std::optional<std::string> token;
        bool refuseConnection;
        bool withholdNonce;
        bool chatFailure;  // false: the flow ends silently, with no error
    };
    const Case cases[] = {
        {"refused connection", "1001", ana(), true, false, true},
        {"no nonce", "1001", ana(), false, true, false},
        {"no session token", "1001", std::nullopt, false, false, true},
        {"a token the server does not know", "1001", "not-a-session", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chat = service(c.userId, c.token);
        // The controls are set before connect() so that the flow meets them, and each row builds
        // its own service so that one row's controls don't carry over to the next.
        chat->chatClient()->controls().refuseConnection = c.refuseConnection;
        chat->chatClient()->controls().withholdNonce = c.withholdNonce;
        Outcome outcome = connect(*chat);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.success);
        // Checks both directions: an error where none belongs fails just as a missing one does.
        EXPECT_EQ(outcome.error.has_value(), c.chatFailure);
        // The expectation above doesn't stop the test, so the optional is tested again before it
        // is dereferenced.
        if (c.chatFailure && outcome.error) {
            EXPECT_EQ(outcome.error->errorType, ZVServerError::chat);
        }
        EXPECT_FALSE(chat->isAuthenticated());
        EXPECT_FALSE(chat->identity());
    }
}

TEST_F(ChatServiceTest, WithoutAStoredConsultantTheChatSignsInAsZero) {
    // The token belongs to 1001 while the user id given is "0". The identity has to come out as
    // "0", so it follows the id closure and not the owner of the token.
    auto chat = service("0", ana());
    Outcome outcome = connect(*chat);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.error);
    ASSERT_TRUE(chat->identity());
    EXPECT_EQ(chat->identity()->userId, "0");
}

TEST_F(ChatServiceTest, AChallengeIsAnsweredAndChangesAreAnnounced) {
    auto chat = service();
    ASSERT_TRUE(connect(*chat).success);
    // The service asks again, as after its session expired: a fresh nonce is answered.
    chat->chatClient()->deauthenticate(nullptr);
    sdk::test::drainMainQueue();
    // Makes sure the sign-out took effect. Otherwise the wait below would end at once on the old
    // session and prove nothing about the challenge.
    ASSERT_FALSE(chat->isAuthenticated());
    chat->chatClient()->issueChallenge();
    sdk::test::runMainQueueUntil([&] { return chat->isAuthenticated(); });
    EXPECT_TRUE(chat->isAuthenticated());

    int announced = 0;
    // The observer counts into a local by reference, so it is removed before the test ends. No
    // queue is run between the posts and the check, which means the announcements must arrive
    // synchronously: two object changes and one direct post make 3.
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(kZVNewMessagesReceived, nullptr, nullptr,
                                                                      [&](const sdk::Notification&) { ++announced; });
    chat->chatClient()->changeObjects();
    chat->chatClient()->changeObjects();
    // The announcement is heard from any sender, not only from the service's own client.
    sdk::NotificationCenter::defaultCenter().post(sdk::chat::ChatClient::objectsDidChangeNotification);
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(announced, 3);
}

TEST_F(ChatServiceTest, LogoutDestroysTheSessionsWhenSigningOutFails) {
    auto idle = service();
    bool ok = false;
    idle->deauthenticate([&](bool success, const std::optional<ZVNetworkError>&) { ok = success; });
    EXPECT_TRUE(ok);  // not authenticated: at once, without the client

    auto chat = service();
    ASSERT_TRUE(connect(*chat).success);
    // Adds a second session beside the connected one, so the logout has more than its own session
    // to deal with once the client's sign-out is made to fail.
    chat->chatClient()->addSession(sdk::chat::Session{"tablet", sdk::chat::SessionState::authenticated, sdk::chat::Identity{"1001"}});
    chat->chatClient()->controls().failDeauthentication = true;
    int calls = 0;
    // The idle logout above left this true, so it is reset or the later check would pass without a
    // completion.
    ok = false;
    chat->deauthenticate([&](bool success, const std::optional<ZVNetworkError>&) {
        ++calls;
        ok = success;
    });
    sdk::test::runMainQueueUntil([&] { return calls > 0; });
    // Two sessions are involved, but the caller still hears back once, and with success although
    // the client's sign-out failed.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(chat->isAuthenticated());

    // An application id that is not a URL leaves no client: nothing connects, logout succeeds.
    auto none = service("1001", ana(), "not a url");
    EXPECT_EQ(none->chatClient(), nullptr);
    // This completion fails the test if it runs at all. The drain that follows gives a queued call
    // the chance to show up.
    none->connect([&](bool, const std::optional<ZVNetworkError>&) { ADD_FAILURE() << "no client, no completion"; });
    sdk::test::drainMainQueue();
}

// The chat service a REST service client makes: its configuration's application id and chat
// server, the session's token and the stored consultant; the client connects it for a consultant.
TEST_F(ChatServiceTest, TheServiceClientsChatConnectsAsTheStoredConsultant) {
    ZVModelEnvironment environment;
    environment.chatId = "layer:///apps/test/zadovov-chat";
    environment.defaultChatUrlServer = server_->baseURL() + "/chat/";
    auto storage = std::make_shared<test::MemoryStorage>();
    storage->save(sdk::PropertyValue(ana()), ZVSessionKey::accessToken);
    ZVServiceClient::Dependencies dependencies;
    dependencies.storage = storage;
    dependencies.environment = environment;
    auto client = ZVServiceClient::make(dependencies);
    ZVChatService::install(*client);
    ASSERT_TRUE(client->endpointMessages);
    // The endpoint is asked for its service through a cast to the concrete type, which gives
    // access to the client and the identity checked below.
    auto chat = std::dynamic_pointer_cast<ZVChatService>(client->endpointMessages->messagesService);
    ASSERT_TRUE(chat);
    ASSERT_TRUE(chat->chatClient());
    EXPECT_EQ(chat->chatClient()->appId(), environment.chatId);

    // The consultant is stored only after install(), yet the chat must sign in as 1001. The id
    // therefore has to be looked up when connecting, not captured when the service is made.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(ZadovovTest::consultant(1001).storedText()), std::string(kZVUserKey));
    client->endpointMessages->connect(nullptr);
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return chat->isAuthenticated(); }));
    ASSERT_TRUE(chat->identity());
    EXPECT_EQ(chat->identity()->userId, "1001");

    // The sign-out's logout and disconnect.
    bool loggedOut = false;
    client->endpointMessages->deauthenticate([&](bool ok, const std::optional<ZVNetworkError>&) { loggedOut = ok; });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return loggedOut; }));
    EXPECT_FALSE(chat->isAuthenticated());
    client->endpointMessages->disconnect(nullptr);
    EXPECT_FALSE(chat->chatClient()->isConnected());
    // The standard defaults are shared by the whole process, so the consultant is taken out again
    // for the tests that follow.
    sdk::UserDefaults::standard().removeObject(std::string(kZVUserKey));

    // An application id that is no URL gives no chat client.
    environment.chatId = "zadovov-chat";
    dependencies.environment = environment;
    auto plain = ZVServiceClient::make(dependencies);
    ZVChatService::install(*plain);
    // The service itself is still installed; only its client is null.
    EXPECT_FALSE(std::dynamic_pointer_cast<ZVChatService>(plain->endpointMessages->messagesService)->chatClient());
}

}  // namespace
}  // namespace Zadovov::chat_service_test
