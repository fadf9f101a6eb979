// ZVChatService.cpp — the chat connection's flow and the identity-token request.
#include "features/integrations/chat/ZVChatService.h"

#include <nlohmann/json.hpp>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLSession.h>


#include "platform/authentication/user/ZVUserBuilders.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {
namespace {

// Signs the consultant in to chat through a chain of callbacks: connect opens the connection,
// authenticate asks the client for a nonce, and authenticateWithNonce trades it for an identity
// token at the chat server and hands that to the client. A challenge brings its own nonce and
// joins at the last step. Each step holds the service weakly, so the sign-in stops without an
// answer once the service is gone. Failures reach the completion as chat errors, while a missing
// nonce or token gives false with no error.
ZVNetworkError chatFailure(std::string message, std::optional<std::int64_t> status = std::nullopt) {
    return ZVNetworkError(ZVServerError::chat, std::move(message), status);
}

// A form value: letters, digits and "-._~" as they are, every other byte percent-encoded.
std::string formEncoded(const std::string& text) {
    // "&", "=" and "+" are outside the kept set, so a nonce "a+b=" travels as "a%2Bb%3D" and
    // cannot be mistaken for a field separator or a space.
    static const sdk::CharacterSet kept = sdk::CharacterSet::alphanumerics().inserting("-._~");
    return sdk::addingPercentEncoding(text, kept);
}

std::shared_ptr<sdk::URLSession> chatSession() {
    // One session serves every token request. Its handlers run on the main queue, the same queue
    // the early exits of requestIdentityToken answer on.
    static auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::ephemeral(), nullptr, sdk::URLSession::mainQueue());
    return session;
}

}  // namespace

ZVChatAuthentication::ZVChatAuthentication(std::string chatServer, std::function<std::optional<std::string>()> sessionToken)
    : chatServer_(std::move(chatServer)), sessionToken_(std::move(sessionToken)) {}

void ZVChatAuthentication::requestIdentityToken(const std::optional<std::string>& nonce, const std::optional<std::string>& userId,
                                                Completion completion) {
    // Early failures are dispatched instead of called directly, so the completion does not run
    // before requestIdentityToken has returned.
    auto fail = [completion](std::string message) {
        sdk::DispatchQueue::main().async([completion, message] {
            if (completion) completion(std::nullopt, chatFailure(message));
        });
    };
    // Without a nonce or a consultant there is nothing to ask for: no token and no error.
    if (!nonce || !userId) {
        sdk::DispatchQueue::main().async([completion] {
            if (completion) completion(std::nullopt, std::nullopt);
        });
        return;
    }
    // Read for each request and not kept, so a token renewed in the session is used by the next
    // one. An empty token counts as no session.
    const auto token = sessionToken_ ? sessionToken_() : std::nullopt;
    if (!token || token->empty()) return fail("No session to authenticate the chat with.");
    auto url = sdk::URL::fromString(chatServer_ + "authenticate");
    if (!url) return fail("The chat server's address is not valid.");

    sdk::URLRequest request(*url);
    request.httpMethod = "POST";
    request.setHTTPBody("user_id=" + formEncoded(*userId) + "&nonce=" + formEncoded(*nonce));
    request.setValue(std::string("application/x-www-form-urlencoded; charset=utf-8"), "Content-Type");
    // Her session token goes along: the chat server issues identity tokens only to a signed-in consultant, never to whoever names a user.
    request.setValue("Bearer " + *token, "Authorization");
    chatSession()
        ->dataTask(request,
                   [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                                std::optional<sdk::Error> error) {
                       if (!completion) return;
                       if (error) return completion(std::nullopt, chatFailure(error->localizedDescription));
                       // A response that is not HTTP leaves the status at 0, which the range check
                       // below turns into a refusal.
                       std::int64_t status = 0;
                       if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) status = http->statusCode();
                       if (status < 200 || status >= 300) return completion(std::nullopt, chatFailure("The chat server refused the token.", status));
                       // A missing body is parsed as empty text. The token must be a JSON string:
                       // {"identity_token": 5} counts as a reply without one.
                       auto json = sdk::json::parseOrDiscarded(data ? std::string(data->begin(), data->end()) : std::string());
                       // A reply without a token gives no token and no error.
                       if (!json.is_object() || !json.contains("identity_token") || !json["identity_token"].is_string())
                           return completion(std::nullopt, std::nullopt);
                       completion(json["identity_token"].get<std::string>(), std::nullopt);
                   })
        ->resume();
}

ZVChatService::ZVChatService(std::shared_ptr<ZVChatAuthentication> authentication, UserId userId)
    : authentication_(std::move(authentication)), userId_(std::move(userId)) {}

std::shared_ptr<ZVChatService> ZVChatService::make(const std::string& chatAppId, std::shared_ptr<ZVChatAuthentication> authentication,
                                                   UserId userId) {
    // The constructor is private, so std::make_shared cannot call it. The shared pointer has to
    // exist before the next line, which passes the service to its client.
    std::shared_ptr<ZVChatService> service(new ZVChatService(std::move(authentication), std::move(userId)));
    service->client_ = sdk::chat::ChatClient::make(chatAppId, service);
    if (service->client_) {
        // The observer must not own the service: a strong capture would keep it alive from the
        // notification centre, and the destructor that removes the observer would not run.
        std::weak_ptr<ZVChatService> weak = service;
        service->observer_ = sdk::NotificationCenter::defaultCenter().addObserver(
            sdk::chat::ChatClient::objectsDidChangeNotification, nullptr, nullptr, [weak](const sdk::Notification&) {
                if (auto self = weak.lock()) self->reloadMessages();
            });
    }
    return service;
}

std::shared_ptr<ZVChatService> ZVChatService::make(const ZVServiceConfig& service) {
    const auto& environment = service.modelEnvironment;
    auto storage = service.storagePointer();
    auto authentication = std::make_shared<ZVChatAuthentication>(
        environment ? environment->defaultChatUrlServer : std::string(),
        [storage]() -> std::optional<std::string> { return storage ? storage->string(ZVSessionKey::accessToken) : std::nullopt; });
    return make(environment ? environment->chatId : std::string(), std::move(authentication), [] {
        const auto user = loadStoredUser();
        return user ? std::to_string(user->code) : std::string("0");
    });
}

void ZVChatService::install(ZVServiceClient& client) {
    client.endpointMessages = std::make_shared<ZVServiceClientMessages>(make(client));
}

ZVChatService::~ZVChatService() {
    if (observer_) sdk::NotificationCenter::defaultCenter().removeObserver(observer_);
}

void ZVChatService::reloadMessages() { sdk::NotificationCenter::defaultCenter().post(kZVNewMessagesReceived); }

// The completion gets its success only after the whole sign-in, not when the connection opens.
// Without a client it is not called at all.
void ZVChatService::connect(Completion completion) {
    std::weak_ptr<ZVChatService> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, completion] {
        auto self = weak.lock();
        if (!self || !self->client_) return;
        self->client_->connect([weak, completion](bool success, std::optional<sdk::Error> error) {
            auto self = weak.lock();
            if (!self) return;
            if (!success || error) {
                if (completion) completion(false, chatFailure("The chat service could not be reached."));
                return;
            }
            self->authenticate(completion);
        });
    });
}

// Needs a non-null client_; connect and ensureAuthenticated both check it before they come here.
void ZVChatService::authenticate(Completion completion) {
    std::weak_ptr<ZVChatService> weak = weak_from_this();
    client_->requestAuthenticationNonce([weak, completion](std::optional<std::string> nonce, std::optional<sdk::Error> error) {
        auto self = weak.lock();
        if (!self) return;
        if (error) {
            if (completion) completion(false, chatFailure(error->localizedDescription));
            return;
        }
        // No nonce without an error ends the connection's sign-in with no error.
        if (!nonce) {
            if (completion) completion(false, std::nullopt);
            return;
        }
        self->authenticateWithNonce(*nonce, completion);
    });
}

void ZVChatService::authenticateWithNonce(const std::string& nonce, Completion completion) {
    std::weak_ptr<ZVChatService> weak = weak_from_this();
    // The user is read at each sign-in, so a consultant who signed in after this service was made
    // is the one named to the chat server.
    const std::string userId = userId_ ? userId_() : std::string("0");
    authentication_->requestIdentityToken(nonce, userId, [weak, completion](std::optional<std::string> token, std::optional<ZVNetworkError> error) {
        auto self = weak.lock();
        if (!self) return;
        // Already a chat error made by the token request, so it is passed on with its status
        // instead of being wrapped again.
        if (error) {
            if (completion) completion(false, error);
            return;
        }
        // No token without an error: the sign-in ends with no error and no identity.
        if (!token) {
            if (completion) completion(false, std::nullopt);
            return;
        }
        self->client_->authenticate(*token, [weak, completion](std::optional<sdk::chat::Identity> identity, std::optional<sdk::Error> error) {
            auto self = weak.lock();
            if (!self) return;
            if (!identity || error) {
                if (completion) completion(false, chatFailure(error ? error->localizedDescription : "The chat service refused the identity."));
                return;
            }
            // Set only after the client accepts the token. A later sign-in that fails leaves the
            // earlier identity in place; deauthenticate is what clears it.
            self->identity_ = identity;
            if (completion) completion(true, std::nullopt);
        });
    });
}

// Looks through all of the client's sessions, so an authenticated one counts even when it is not
// the current one. ensureAuthenticated asks the narrower question, about the current session
// alone.
bool ZVChatService::isAuthenticated() const {
    if (!client_) return false;
    for (const auto& session : client_->sessions())
        if (session.state == sdk::chat::SessionState::authenticated) return true;
    return false;
}

// Does only the step that is lacking: a connected client whose current session is not
// authenticated just signs in, one still connecting is left alone, and a disconnected one goes
// through connect. The null completions mean that no outcome is reported.
void ZVChatService::ensureAuthenticated() {
    if (!client_) return;
    if (client_->isConnected()) {
        if (client_->currentSession().state != sdk::chat::SessionState::authenticated) authenticate(nullptr);
        return;
    }
    if (client_->isConnecting()) return;
    connect(nullptr);
}

// The challenge already carries a nonce, so asking the client for one is skipped.
void ZVChatService::didReceiveAuthenticationChallenge(sdk::chat::ChatClient&, const std::string& nonce) {
    authenticateWithNonce(nonce, nullptr);
}

// Answers before returning, with success even without a client. The identity is left as it was.
void ZVChatService::disconnect(Completion completion) {
    if (client_) client_->disconnect();
    if (completion) completion(true, std::nullopt);
}

// Ends the chat session in two stages: the client's own deauthentication first, then, if that
// fails, destroying its sessions one by one. With no authenticated session, or no client, it
// succeeds at once.
void ZVChatService::deauthenticate(Completion completion) {
    if (!isAuthenticated()) {
        if (completion) completion(true, std::nullopt);
        return;
    }
    std::weak_ptr<ZVChatService> weak = weak_from_this();
    client_->deauthenticate([weak, completion](bool success, std::optional<sdk::Error> error) {
        auto self = weak.lock();
        // Mend: answered even when the service has gone, since a sign-out waits for this answer
        // before it shows the signed-out navigation.
        if (!self) {
            if (!completion) return;
            if (success && !error) return completion(true, std::nullopt);
            return completion(false, chatFailure(error ? error->localizedDescription : "The chat session could not be ended."));
        }
        // Forgotten before the result is looked at, so a logout that fails still leaves no
        // identity behind.
        self->identity_.reset();
        if (success && !error) {
            if (completion) completion(true, std::nullopt);
            return;
        }
        // The ids are copied first so that the loop does not walk the client's session list while
        // sessions are being destroyed. The first failure stops the loop and is reported; if all
        // go, the logout counts as a success despite the failed deauthentication.
        std::vector<std::string> ids;
        for (const auto& session : self->client_->sessions()) ids.push_back(session.id);
        for (const auto& id : ids) {
            if (auto failure = self->client_->destroySession(id)) {
                if (completion) completion(false, chatFailure(failure->localizedDescription));
                return;
            }
        }
        if (completion) completion(true, std::nullopt);
    });
}

}  // namespace Zadovov
