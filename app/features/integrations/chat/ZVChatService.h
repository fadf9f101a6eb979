// ZVChatService.h — the consultant's connection to the chat messaging service: connect, answer
// the service's challenges with an identity token from the chat server, log out, and announce
// that messages changed. ZVChatAuthentication fetches the identity token for a nonce.
#pragma once

#include <sdk/chat/ChatClient.h>
#include <sdk/foundation/NotificationCenter.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/clients/ZVSessionGateway.h"
#include "platform/rest/errors/ZVNetworkError.h"

namespace Zadovov {

inline constexpr const char* kZVNewMessagesReceived = "ZVNewMessagesReceived";

// POSTs "user_id" and "nonce", form-encoded, to the chat server's "authenticate" with the
// consultant's session token as bearer; the answer's "identity_token" is the token.
class ZVChatAuthentication {
public:
    using Completion = std::function<void(std::optional<std::string> token, std::optional<ZVNetworkError> error)>;
    // `chatServer` ends with "/"; `sessionToken` gives the signed-in consultant's access token.
    ZVChatAuthentication(std::string chatServer, std::function<std::optional<std::string>()> sessionToken);

    // Without a nonce, a user (or for user "0"), or a session token nothing is sent and the
    // completion gets a chat failure; so does an answer without a token. Called once, on the main queue.
    void requestIdentityToken(const std::optional<std::string>& nonce, const std::optional<std::string>& userId,
                              Completion completion);

private:
    std::string chatServer_;
    std::function<std::optional<std::string>()> sessionToken_;
};

class ZVChatService final : public ZVMessagesService,
                            public sdk::chat::ChatClientDelegate,
                            public std::enable_shared_from_this<ZVChatService> {
public:
    // The consultant's code as decimal text, or "0" without a signed-in consultant.
    using UserId = std::function<std::string()>;

    // Without a chat client (an application id that is not a URL) connect and disconnect do
    // nothing and a logout succeeds.
    static std::shared_ptr<ZVChatService> make(const std::string& chatAppId, std::shared_ptr<ZVChatAuthentication> authentication,
                                               UserId userId);
    // The chat service a REST service client makes for its messages: the application id
    // ("chatId") and the chat server ("defaultChatUrlServer") of the client's environment
    // configuration, the session's access token and the stored consultant's code, read when needed.
    static std::shared_ptr<ZVChatService> make(const ZVServiceConfig& service);
    // Gives the client its messages sub-client over a new chat service of its own configuration.
    static void install(ZVServiceClient& client);
    ~ZVChatService() override;

    // ZVMessagesService: success true once authenticated; every failure is a chat error.
    void connect(Completion completion) override;
    void disconnect(Completion completion) override;
    // The logout.
    void deauthenticate(Completion completion) override;

    bool isAuthenticated() const;
    void ensureAuthenticated();
    void reloadMessages();

    const std::shared_ptr<sdk::chat::ChatClient>& chatClient() const { return client_; }
    const std::optional<sdk::chat::Identity>& identity() const { return identity_; }

    // ChatClientDelegate
    void didReceiveAuthenticationChallenge(sdk::chat::ChatClient& client, const std::string& nonce) override;

private:
    ZVChatService(std::shared_ptr<ZVChatAuthentication> authentication, UserId userId);
    // Nonce, identity token, authentication; the completion (when given) gets the outcome.
    void authenticate(Completion completion);
    void authenticateWithNonce(const std::string& nonce, Completion completion);

    std::shared_ptr<sdk::chat::ChatClient> client_;
    std::shared_ptr<ZVChatAuthentication> authentication_;
    UserId userId_;
    std::optional<sdk::chat::Identity> identity_;
    sdk::NotificationCenter::ObserverToken observer_;
};

}  // namespace Zadovov
