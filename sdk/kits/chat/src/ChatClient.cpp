// ChatClient.cpp — the chat client's connection, nonces, identity-token check and sessions.
#include <sdk/chat/ChatClient.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>

#include <algorithm>
#include <cctype>

namespace sdk::chat {
namespace {

// Each failure in this file has its own code, 1 to 6, so callers can tell them apart without
// reading the text.
Error chatError(long code, std::string text) { return Error{kErrorDomain, code, std::move(text), {}}; }

// Work is queued and never run inside the caller, so a method that uses this returns before its
// completion or delegate call happens.
void onMain(std::function<void()> work) { DispatchQueue::main().async(std::move(work)); }

}  // namespace

std::shared_ptr<ChatClient> ChatClient::make(const std::string& appId, std::weak_ptr<ChatClientDelegate> delegate) {
    const auto colon = appId.find(':');
    // Needs text on both sides of the first colon: "chat:x" passes, while "chat", ":x" and "chat:"
    // give null.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= appId.size()) return nullptr;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = appId[i];
        // The cast to unsigned char is needed because isalnum is undefined for negative char
        // values, which non-ASCII bytes can be.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return nullptr;
    }
    if (appId.find_first_of(" \t\r\n") != std::string::npos) return nullptr;
    // The constructor is private, so make_shared can't reach it. The shared_ptr made here is also
    // what lets weak_from_this() work in the other methods.
    return std::shared_ptr<ChatClient>(new ChatClient(appId, std::move(delegate)));
}

ChatClient::ChatClient(std::string appId, std::weak_ptr<ChatClientDelegate> delegate)
    : appId_(std::move(appId)), delegate_(std::move(delegate)) {
    // currentSession() calls back() without a check, so the list must never be empty; this first
    // entry starts that rule and destroySession() keeps it.
    sessions_.push_back(Session{"session-" + std::to_string(++sessionCount_), SessionState::unauthenticated, std::nullopt});
}

// Numbers come from the full list of issued nonces, which never shrinks, so using one up can't
// lead to a repeat. The second list holds those authenticate() will still accept.
std::string ChatClient::nextNonce() {
    std::string nonce = "nonce-" + std::to_string(nonces_.size() + 1);
    nonces_.push_back(nonce);
    unusedNonces_.push_back(nonce);
    return nonce;
}

void ChatClient::connect(std::function<void(bool, std::optional<Error>)> completion) {
    if (connected_) {
        // Even with nothing to do the completion is queued, so callers see the same order of
        // events in both cases.
        onMain([completion] { if (completion) completion(true, std::nullopt); });
        return;
    }
    // Set before queuing, so isConnecting() is true as soon as connect() returns. The block clears
    // it on success and refusal alike.
    connecting_ = true;
    // The queued block holds the client weakly, so pending work doesn't keep it alive and does
    // nothing once it is gone.
    std::weak_ptr<ChatClient> weak = weak_from_this();
    onMain([weak, completion] {
        auto self = weak.lock();
        if (!self) return;
        self->connecting_ = false;
        // Controls are read when the block runs, so a change made after connect() but before the
        // main queue gets there still counts.
        if (self->controls_.refuseConnection) {
            if (completion) completion(false, chatError(1, "The chat service refused the connection."));
            return;
        }
        self->connected_ = true;
        if (completion) completion(true, std::nullopt);
    });
}

void ChatClient::requestAuthenticationNonce(std::function<void(std::optional<std::string>, std::optional<Error>)> completion) {
    std::weak_ptr<ChatClient> weak = weak_from_this();
    onMain([weak, completion] {
        auto self = weak.lock();
        if (!self) return;
        // Returning here, before nextNonce(), means a request without a completion uses up no
        // nonce.
        if (!completion) return;
        if (!self->connected_) return completion(std::nullopt, chatError(2, "The chat client is not connected."));
        if (self->controls_.withholdNonce) return completion(std::nullopt, std::nullopt);
        completion(self->nextNonce(), std::nullopt);
    });
}

// The user id is whatever stands between the prefix and an unused nonce. With nonce-1 unused,
// "chat-identity-u7-nonce-1" leaves "u7-nonce-1"; removing "-nonce-1" gives user "u7". User ids
// may contain dashes, as the nonce is matched from the end.
void ChatClient::authenticate(const std::string& identityToken, std::function<void(std::optional<Identity>, std::optional<Error>)> completion) {
    std::weak_ptr<ChatClient> weak = weak_from_this();
    onMain([weak, identityToken, completion] {
        auto self = weak.lock();
        if (!self) return;
        static const std::string prefix = "chat-identity-";
        std::optional<Identity> identity;
        if (self->connected_ && identityToken.rfind(prefix, 0) == 0) {
            for (auto it = self->unusedNonces_.begin(); it != self->unusedNonces_.end(); ++it) {
                const std::string suffix = "-" + *it;
                const std::string rest = identityToken.substr(prefix.size());
                // The strict ">" refuses a token with an empty user id. The leading dash in the
                // suffix makes the whole nonce match, so "-nonce-11" isn't taken for nonce-1.
                if (rest.size() > suffix.size() && rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) == 0) {
                    identity = Identity{rest.substr(0, rest.size() - suffix.size())};
                    // Erasing makes the nonce valid once only. It also invalidates the iterator,
                    // so the loop has to stop right here.
                    self->unusedNonces_.erase(it);
                    break;
                }
            }
        }
        if (!identity) {
            if (completion) completion(std::nullopt, chatError(3, "The identity token was not accepted."));
            return;
        }
        auto& session = self->sessions_.back();
        session.state = SessionState::authenticated;
        session.identity = identity;
        // The session is updated before the delegate hears of it, and the delegate before the
        // completion. Both get the local identity, so a delegate that changes the sessions doesn't
        // alter what the completion receives.
        if (auto delegate = self->delegate_.lock()) delegate->didAuthenticateAsUserId(*self, identity->userId);
        if (completion) completion(identity, std::nullopt);
    });
}

void ChatClient::deauthenticate(std::function<void(bool, std::optional<Error>)> completion) {
    std::weak_ptr<ChatClient> weak = weak_from_this();
    onMain([weak, completion] {
        auto self = weak.lock();
        if (!self) return;
        if (self->controls_.failDeauthentication) {
            if (completion) completion(false, chatError(4, "The chat service could not sign the client out."));
            return;
        }
        // Signs out every session, not just the current one. The entries and their ids stay.
        for (auto& session : self->sessions_) {
            session.state = SessionState::unauthenticated;
            session.identity.reset();
        }
        if (auto delegate = self->delegate_.lock()) delegate->didDeauthenticate(*self);
        if (completion) completion(true, std::nullopt);
    });
}

void ChatClient::disconnect() {
    // Remembered before the flags are cleared, so the delegate hears only of a real change and
    // already finds isConnected() false. Unlike the other delegate calls here, this one runs
    // within the caller. Sessions and unused nonces are kept.
    const bool was = connected_ || connecting_;
    connected_ = false;
    connecting_ = false;
    if (!was) return;
    if (auto delegate = delegate_.lock()) delegate->didDisconnect(*this);
}

std::optional<Error> ChatClient::destroySession(const std::string& sessionId) {
    if (controls_.refuseSessionDestruction) return chatError(5, "The session could not be destroyed.");
    auto it = std::find_if(sessions_.begin(), sessions_.end(), [&](const Session& s) { return s.id == sessionId; });
    if (it == sessions_.end()) return chatError(6, "No such session.");
    sessions_.erase(it);
    // Destroying the last session puts a fresh unauthenticated one in its place under the next
    // number, for example session-2 after session-1.
    if (sessions_.empty()) sessions_.push_back(Session{"session-" + std::to_string(++sessionCount_), SessionState::unauthenticated, std::nullopt});
    return std::nullopt;
}

void ChatClient::issueChallenge() {
    // The nonce is issued at once, so it shows in issuedNonces() before the delegate is told.
    // Neither the connection nor withholdNonce is consulted, though authenticate() will take the
    // nonce only while connected.
    const std::string nonce = nextNonce();
    std::weak_ptr<ChatClient> weak = weak_from_this();
    onMain([weak, nonce] {
        auto self = weak.lock();
        if (!self) return;
        if (auto delegate = self->delegate_.lock()) delegate->didReceiveAuthenticationChallenge(*self, nonce);
    });
}

void ChatClient::changeObjects() { NotificationCenter::defaultCenter().post(objectsDidChangeNotification, this); }

}  // namespace sdk::chat
