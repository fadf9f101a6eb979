// ChatClient.h — the outside chat messaging client: connects to the chat service of an
// application id, asks it for authentication nonces, authenticates with an identity token that
// the application's chat server signed for a nonce, and keeps the client's sessions. The service
// itself is not on this machine; the client acts for its callers as the service would and can be
// driven (refused connections, withheld nonces, challenges, changed objects) through Controls.
#pragma once

#include <sdk/foundation/Error.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::chat {

inline constexpr const char* kErrorDomain = "sdk.chat";

enum class SessionState { unauthenticated = 0, authenticated = 1 };

struct Identity {
    std::string userId;
};

struct Session {
    std::string id;
    SessionState state = SessionState::unauthenticated;
    std::optional<Identity> identity;
};

class ChatClient;

class ChatClientDelegate {
public:
    virtual ~ChatClientDelegate() = default;
    // The service asks for (new) authentication with this nonce.
    virtual void didReceiveAuthenticationChallenge(ChatClient& client, const std::string& nonce) = 0;
    virtual void didDisconnect(ChatClient&) {}
    virtual void didDeauthenticate(ChatClient&) {}
    virtual void didAuthenticateAsUserId(ChatClient&, const std::string&) {}
    virtual void didFailOperation(ChatClient&, const Error&) {}
};

class ChatClient : public std::enable_shared_from_this<ChatClient> {
public:
    // Posted on the default centre, with the client as object, when its objects change.
    static constexpr const char* objectsDidChangeNotification = "sdk.chat.objectsDidChange";

    // A client for an application id that is a URL ("scheme:..."); nothing for any other text.
    static std::shared_ptr<ChatClient> make(const std::string& appId, std::weak_ptr<ChatClientDelegate> delegate);

    // Every completion runs on the main queue, once.
    void connect(std::function<void(bool success, std::optional<Error> error)> completion);
    void requestAuthenticationNonce(std::function<void(std::optional<std::string> nonce, std::optional<Error> error)> completion);
    // The token must be "chat-identity-<user>-<nonce>" for a nonce this client was given and not
    // yet used; the identity is then that user's.
    void authenticate(const std::string& identityToken,
                      std::function<void(std::optional<Identity> identity, std::optional<Error> error)> completion);
    void deauthenticate(std::function<void(bool success, std::optional<Error> error)> completion);
    void disconnect();

    bool isConnected() const { return connected_; }
    bool isConnecting() const { return connecting_; }
    const std::string& appId() const { return appId_; }
    // The session in use; one exists from creation on.
    const Session& currentSession() const { return sessions_.back(); }
    const std::vector<Session>& sessions() const { return sessions_; }
    // Removes the session with that id; an error when there is none or destroying is refused.
    std::optional<Error> destroySession(const std::string& sessionId);

    // What a test or a walk drives.
    struct Controls {
        bool refuseConnection = false;  // connect reports no success with an error
        bool withholdNonce = false;     // nonce requests give neither nonce nor error
        bool failDeauthentication = false;
        bool refuseSessionDestruction = false;
    };
    Controls& controls() { return controls_; }
    // The service challenges the client: a fresh nonce goes to the delegate (on the main queue).
    void issueChallenge();
    // The service's objects changed: posts objectsDidChangeNotification.
    void changeObjects();
    // A further session, as the service keeps one per device sign-in.
    void addSession(Session session) { sessions_.push_back(std::move(session)); }
    // Nonces handed out so far.
    const std::vector<std::string>& issuedNonces() const { return nonces_; }

private:
    ChatClient(std::string appId, std::weak_ptr<ChatClientDelegate> delegate);
    std::string nextNonce();

    std::string appId_;
    std::weak_ptr<ChatClientDelegate> delegate_;
    std::vector<Session> sessions_;
    std::vector<std::string> nonces_;
    std::vector<std::string> unusedNonces_;
    Controls controls_;
    bool connected_ = false;
    bool connecting_ = false;
    int sessionCount_ = 0;
};

}  // namespace sdk::chat
